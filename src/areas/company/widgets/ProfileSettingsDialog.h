#pragma once

#include "app/state/ProviderScope.h"
#include "kit/components/OverlayDialog.h"

class QLabel;
class QLineEdit;

namespace zt {

class DialogActionButton;
class SmallSpinner;

// The signed-in user's "Employee profile" over the whole window: the first and last name to
// edit, the e-mail and IIN as the service holds them. "Save changes" sends the trimmed names
// and closes the dialog once they are stored; a failure leaves the dialog open with what was
// typed and says so in a toast. Escape, "Close" and a click beside the card close it; closed
// while a save runs, it neither closes again nor shows a toast when the answer comes.
class ProfileSettingsDialog : public OverlayDialog
{
public:
    static constexpr int kWidth = 480;

    // Shows the dialog over the context's window; nothing without one.
    static ProfileSettingsDialog* open(ProviderScope& scope, QWidget* context);

    ProfileSettingsDialog(ProviderScope& scope, QWidget* host);

    QLineEdit* firstNameField() const { return m_firstName; }
    QLineEdit* lastNameField() const { return m_lastName; }
    QLabel* emailValue() const { return m_email; }
    QLabel* iinValue() const { return m_iin; }
    DialogActionButton* saveButton() const { return m_save; }
    DialogActionButton* closeButton() const { return m_close; }
    bool isBusy() const { return m_busy; }

    void save();

protected:
    void dismiss() override;

private:
    void setBusy(bool busy);

    ProviderScope& m_scope;
    QLineEdit* m_firstName;
    QLineEdit* m_lastName;
    QLabel* m_email;
    QLabel* m_iin;
    DialogActionButton* m_save;
    DialogActionButton* m_close;
    SmallSpinner* m_spinner;
    bool m_busy = false;
    bool m_closed = false;
};

} // namespace zt
