#include "areas/update/widgets/UpdateDialogWidgets.h"

#include "areas/update/widgets/UpdateConfirmDialog.h"
#include "areas/update/widgets/UpdateDownloadDialog.h"

#include <QtCore/QPointer>

namespace zt {

UpdateDialogs updateDialogsOver(QWidget* anchor, ProviderScope& scope)
{
    // The banner that was pressed may go (a sign-in leads into the shell) while the dialogs
    // stay over the same window.
    QPointer<QWidget> host(anchor ? anchor->window() : nullptr);
    ProviderScope* in = &scope;
    UpdateDialogs dialogs;
    dialogs.showDownload = [host, in](const QString& version, std::function<void()> onCancel) {
        QPointer<UpdateDownloadDialog> dialog =
            UpdateDownloadDialog::open(host, *in, version, std::move(onCancel));
        return UpdateDialogs::CloseDialog([dialog] {
            if (dialog) {
                dialog->hide();
                dialog->deleteLater();
            }
        });
    };
    dialogs.confirmInstall = [host](const QString& version, AdminPrompt prompt,
                                    bool canSelfUpdate) {
        return UpdateConfirmDialog::ask(host, version, prompt, canSelfUpdate);
    };
    return dialogs;
}

} // namespace zt
