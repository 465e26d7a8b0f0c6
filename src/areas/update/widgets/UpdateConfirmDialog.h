#pragma once

#include "areas/update/UpdateDialogs.h"
#include "kit/components/OverlayDialog.h"

class QLabel;

namespace zt {

class DialogActionButton;

// "Install the update?": the console closes, installs and restarts. A click beside it, Escape or
// "Cancel" answers cancel, which is also what Enter presses at first: installing takes a
// deliberate choice. A console that cannot install itself offers the manual download instead.
class UpdateConfirmDialog : public OverlayQuestion<InstallAnswer>
{
public:
    static QFuture<InstallAnswer> ask(QWidget* anchor, const QString& version, AdminPrompt prompt,
                                      bool canSelfUpdate);

    UpdateConfirmDialog(QWidget* host, const QString& version, AdminPrompt prompt,
                        bool canSelfUpdate);

    QString titleText() const;
    QString bodyText() const;
    DialogActionButton* cancelButton() const { return m_cancel; }
    DialogActionButton* confirmButton() const { return m_confirm; }

private:
    QLabel* m_title;
    QLabel* m_body;
    DialogActionButton* m_cancel;
    DialogActionButton* m_confirm;
};

} // namespace zt
