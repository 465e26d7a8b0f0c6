#pragma once

#include "kit/components/Surface.h"

#include <functional>

namespace zt {

class AppIcon;

// A small square action of the notes tab ("Edit", "Delete"): the icon in its colour with the
// label as its tooltip; without a tap action it is greyed out and does nothing.
class NoteActionButton : public Surface
{
public:
    NoteActionButton(const QString& label, const QString& icon, const QColor& colour,
                     std::function<void()> onTap = {}, QWidget* parent = nullptr);

    QColor iconColour() const;
    AppIcon* icon() const { return m_icon; }

private:
    AppIcon* m_icon;
};

} // namespace zt
