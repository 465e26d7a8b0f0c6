#pragma once

#include "api/session/UserProfile.h"
#include "app/state/ProviderScope.h"
#include "kit/components/OverlayDialog.h"

#include <optional>

class QLabel;
class QLineEdit;

namespace zt {

class DialogActionButton;
class Surface;

// The signed-in user's "Employee profile" over the whole window: a header with the initials,
// the first and the last name to edit side by side, and the e-mail and IIN as the service holds
// them, locked. The names are filled once, as the dialog opens; a profile that arrives later
// changes the header and the locked rows only, never what is being typed. "Save changes" sends
// the trimmed names and closes the dialog once they are stored; a failure leaves the dialog
// open with what was typed and says so in a toast. Escape, the close button and a click beside
// the card close it at any time; closed while a save runs, it tells nothing of the answer.
class ProfileSettingsDialog : public OverlayDialog
{
public:
    static constexpr int kWidth = 480;

    // Shows the dialog over the context's window; nothing without one.
    static ProfileSettingsDialog* open(ProviderScope& scope, QWidget* context);

    ProfileSettingsDialog(ProviderScope& scope, QWidget* host);

    QLineEdit* firstNameField() const { return m_firstName; }
    QLineEdit* lastNameField() const { return m_lastName; }
    QLabel* initialsValue() const { return m_initials; }
    QLabel* emailValue() const { return m_email; }
    QLabel* iinValue() const { return m_iin; }
    DialogActionButton* saveButton() const { return m_save; }
    Surface* closeButton() const { return m_close; }
    bool isBusy() const { return m_busy; }

    void save();

protected:
    void dismiss() override;

private:
    void showProfile(const std::optional<UserProfile>& profile);
    void setBusy(bool busy);

    ProviderScope& m_scope;
    QLabel* m_initials;
    QLineEdit* m_firstName;
    QLineEdit* m_lastName;
    QLabel* m_email;
    QLabel* m_iin;
    DialogActionButton* m_save;
    Surface* m_close;
    Subscription m_profileWatch;
    bool m_busy = false;
    bool m_closed = false;
};

} // namespace zt
