#pragma once

#include "areas/auth/widgets/PasswordToggle.h"
#include "kit/screen/Screen.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zt {

class AppIcon;
class AuthErrorBox;
class AuthTextField;
class SignInButton;
class Surface;

// The sign-in form of "/": login and password, "stay signed in", the error of the last
// attempt, the button and the way to registration. It never navigates on success: once the
// session state holds a session the router leaves "/" by itself.
class SignInForm : public Screen
{
public:
    explicit SignInForm(ProviderScope& scope, QWidget* parent = nullptr);

    // Only the button signs in; Enter in the fields does not.
    void submitSignIn();

    void setPasswordVisible(bool visible);
    bool isPasswordVisible() const { return m_passwordVisible; }
    void setRememberMe(bool remember);
    bool remembersMe() const { return m_rememberMe; }
    bool isBusy() const { return m_busy; }
    // The message of the error box; empty while the box is hidden.
    QString shownError() const;

    QLineEdit* loginField() const;
    QLineEdit* passwordField() const;
    PasswordToggle* passwordToggle() const { return m_passwordToggle; }
    QString passwordToggleIcon() const;
    Surface* rememberRow() const { return m_rememberRow; }
    Surface* rememberBox() const { return m_rememberBox; }
    AppIcon* rememberTick() const { return m_rememberTick; }
    // The note that the session lives for this run only; null where sessions are remembered.
    QLabel* sessionNote() const { return m_sessionNote; }
    SignInButton* signInButton() const { return m_button; }
    QPushButton* registrationLink() const { return m_registrationLink; }

protected:
    void start() override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildTitle();
    QWidget* buildRememberRow();
    void finishAttempt();
    void focusFieldToFix();
    void bringControlsIntoView();
    void render();

    ProviderScope& m_scope;
    bool m_passwordVisible = false;
    bool m_rememberMe = false;
    bool m_busy = false;
    std::optional<QString> m_error;

    AuthTextField* m_login;
    AuthTextField* m_password;
    PasswordToggle* m_passwordToggle;
    Surface* m_rememberRow = nullptr;
    Surface* m_rememberBox = nullptr;
    AppIcon* m_rememberTick = nullptr;
    QLabel* m_sessionNote = nullptr;
    QWidget* m_noteSlot = nullptr;
    AuthErrorBox* m_errorBox;
    QWidget* m_errorGap;
    SignInButton* m_button;
    QPushButton* m_registrationLink;
};

} // namespace zt
