#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

class AppIcon;

// A flat text button of a panel's header or notice line, with an optional icon before its
// label: the label in the accent while it can be pressed, grey and out of the Tab order while it
// cannot. Space and Enter press it when it has the keyboard.
class PanelTextButton : public Surface
{
public:
    PanelTextButton(const QString& label, std::function<void()> onPress, QWidget* parent,
                    const QString& icon = {});

    void setLabel(const QString& label);
    void setActive(bool active);

    QString label() const;
    bool isActive() const { return m_active; }
    QColor labelColour() const;

private:
    void paintLabel();

    QLabel* m_label;
    AppIcon* m_icon = nullptr;
    bool m_active = true;
};

} // namespace zt
