#pragma once

#include "kit/components/Surface.h"

#include <functional>
#include <optional>

class QLabel;

namespace zt {

class AppIcon;

// The round icon buttons of the code rules screens: the icon in the accent while the button can
// be pressed, grey and out of the Tab order while it cannot; the tooltip names what it does.
class RuleIconButton : public Surface
{
public:
    static constexpr int kSize = 30;

    RuleIconButton(const QString& iconName, const QString& tooltip, std::function<void()> onPress,
                   QWidget* parent = nullptr);

    void setActive(bool active);
    bool isActive() const { return m_active; }
    void setIconName(const QString& iconName);
    QColor iconColour() const;

private:
    AppIcon* m_icon;
    bool m_active = true;
};

// A text button of the code rules screens, with an optional icon before its label, both in the
// accent, or white on an accent ground where the button is the one thing to do; grey and out of
// the Tab order while it cannot be pressed.
class RuleTextButton : public Surface
{
public:
    static constexpr int kHeight = 32;

    RuleTextButton(const QString& label, std::optional<QString> iconName,
                   std::function<void()> onPress, QWidget* parent = nullptr, bool filled = false);

    void setActive(bool active);
    bool isActive() const { return m_active; }
    QString label() const;
    QColor labelColour() const;

private:
    void paintLook();

    QLabel* m_label;
    AppIcon* m_icon = nullptr;
    bool m_active = true;
    bool m_filled;
};

// Sets the label's text colour in every state of its palette, the disabled one included.
void setRuleLabelColour(QLabel& label, const QColor& colour);

} // namespace zt
