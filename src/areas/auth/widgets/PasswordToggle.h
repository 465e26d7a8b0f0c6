#pragma once

#include "kit/components/Surface.h"

class QLineEdit;

namespace zt {

class AppIcon;

// The eye at the end of a password field: "eye" and "Show password" while the password is
// masked, "eyeClosed" and "Hide password" while it is shown. The form decides what a press
// does and says what is shown.
class PasswordToggle : public Surface
{
public:
    explicit PasswordToggle(QWidget* parent = nullptr);

    void showClear(bool clear);
    QString iconName() const;

private:
    AppIcon* m_icon;
};

// The look of a password edit: a monospace font and the bullet as its mask, whatever the
// style's own mask character is.
void givePasswordLook(QLineEdit& edit);

} // namespace zt
