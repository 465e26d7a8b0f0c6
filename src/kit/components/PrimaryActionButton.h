#pragma once

#include "kit/components/DialogActionButton.h"

namespace zt {

// The filled button of full width that ends a settings panel, in the accent colour, which it
// follows while it is shown. Without an action it takes no click and no key and shows the
// accent at 35 % opacity.
class PrimaryActionButton : public DialogActionButton
{
public:
    static constexpr double kDisabledOpacity = 0.35;

    explicit PrimaryActionButton(const QString& text, std::function<void()> onPressed = {},
                                 QWidget* parent = nullptr);

    // Whether it takes clicks: only with an action, and while not set inactive (a Save with
    // nothing changed yet).
    bool isActive() const { return m_hasAction && m_active; }
    void setActive(bool active);

private:
    void paintAccent();

    bool m_hasAction;
    bool m_active = true;
};

} // namespace zt
