#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

// A wide tile of the about tab or the quick-edit dialog with its label in the action's colour;
// without an action the label is faded and the tile inert.
class ActionTileButton : public Surface
{
public:
    ActionTileButton(const QString& label, const QColor& colour, std::function<void()> onTap,
                     QWidget* parent = nullptr);

    QColor labelColour() const;
    QString labelText() const;

private:
    QLabel* m_label;
};

} // namespace zt
