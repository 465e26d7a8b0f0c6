#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

// A line of text in its colour that runs its action when tapped or pressed from the keyboard;
// without an action it is drawn at 40 % and takes neither the mouse nor the keyboard.
class ObjectActionLink : public Surface
{
public:
    static constexpr double kInactiveOpacity = 0.4;

    ObjectActionLink(const QString& label, const QColor& colour, std::function<void()> action,
                     QWidget* parent = nullptr);

    QString labelText() const;
    bool isActive() const { return m_active; }
    QColor textColour() const;

private:
    QLabel* m_label;
    bool m_active;
};

} // namespace zt
