#pragma once

#include "areas/auth/RegistrationFields.h"
#include "areas/auth/RegistrationProblem.h"
#include "areas/auth/widgets/PasswordToggle.h"
#include "kit/screen/Screen.h"

#include <optional>

class QLineEdit;
class QPushButton;

namespace zt {

class AuthErrorBox;
class AuthTextField;
class SignInButton;

// The engineer registration form of "/register": name, e-mail, the ten digits after "+7", an
// optional IIN and the password twice. Only the button sends: Enter or Space on it, or a click;
// Enter in a field does not. A failed rule or call is one message in the error box, and the
// field a rule is about is marked and takes the keys. On success the session state holds the
// new session and the router leaves "/register"; the form never navigates by itself.
class RegistrationForm : public Screen
{
public:
    explicit RegistrationForm(ProviderScope& scope, QWidget* parent = nullptr);

    void submitRegistration();

    RegistrationFields fields() const;
    void setPasswordVisible(bool visible);
    bool isPasswordVisible() const { return m_passwordVisible; }
    bool isBusy() const { return m_busy; }
    // The message of the error box; empty while the box is hidden.
    QString shownError() const;

    AuthTextField* field(RegistrationField which) const;
    QLineEdit* edit(RegistrationField which) const;
    PasswordToggle* passwordToggle() const { return m_passwordToggle; }
    SignInButton* signUpButton() const { return m_button; }
    QPushButton* signInLink() const { return m_signInLink; }

protected:
    void start() override;
    void showEvent(QShowEvent* event) override;

private:
    AuthTextField* addField(const QString& caption, const QString& hint, RegistrationField which);
    void fail(const QString& message, std::optional<RegistrationField> about);
    void finishAttempt();
    void bringControlsIntoView();
    void render();

    ProviderScope& m_scope;
    bool m_passwordVisible = false;
    bool m_busy = false;
    std::optional<QString> m_error;

    AuthTextField* m_fields[7] = {};
    PasswordToggle* m_passwordToggle;
    AuthErrorBox* m_errorBox;
    QWidget* m_errorGap;
    SignInButton* m_button;
    QPushButton* m_signInLink;
};

} // namespace zt
