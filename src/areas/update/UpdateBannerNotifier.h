#pragma once

#include "app/state/Provider.h"
#include "areas/update/InstallerDownload.h"
#include "areas/update/UpdateBannerState.h"
#include "areas/update/UpdateDialogs.h"

#include <QtCore/QFuture>

#include <memory>

namespace zt {

class PendingTimer;
class RepeatingTimer;

// The download dialog's progress, apart from the banner's state so that the banner does not
// rebuild on every report and the dialog redraws at most once per whole percent.
class UpdateProgressNotifier : public Notifier<UpdateProgress>
{
public:
    // Before a download: none, nothing shown yet.
    void reset();
    // Publishes the fraction only when its whole percentage differs from the one shown last.
    void onDownloadProgress(std::optional<double> fraction);

protected:
    UpdateProgress build() override { return {}; }
};

// The update from the offer to the installation: the release check at start and every hour, the
// banner's stages, the download with its dialog, the confirmation, the installer and the ordered
// shutdown. It lives as long as the console; the banners of the sign-in pages and of the shell
// show the same one.
class UpdateBannerNotifier : public Notifier<UpdateBannerState>
{
public:
    static constexpr int kCheckIntervalMs = 3600 * 1000;
    static constexpr int kLaterRecheckMs = 3600 * 1000;
    // Just under an hour, so that the check an hour after "Later" offers the version again.
    static constexpr qint64 kDismissWindowMs = 3595 * 1000;

    ~UpdateBannerNotifier() override;

    // The first call checks at once and then every hour; later calls do nothing.
    void startUpdateChecks();
    // Never fails; does nothing while a download runs or an installer is ready.
    QFuture<void> checkForUpdate();
    // "Later": hides the banner and checks again in an hour.
    void dismissUpdate();
    // "Download manually": the release's installer address in the browser.
    void openInstallerDownloadPage();
    // "Update" and "Retry", with the dialogs of the banner pressed. Never fails.
    QFuture<void> downloadAndInstallUpdate(UpdateDialogs dialogs);
    // "Install": confirms, checks the file once more, starts the installer, stops the console's
    // services and closes the window. Never fails.
    QFuture<void> installUpdate(UpdateDialogs dialogs);

protected:
    UpdateBannerState build() override { return {}; }

private:
    void closeDownloadDialog();
    void fail(const QString& why);

    std::unique_ptr<RepeatingTimer> m_checkTimer;
    std::unique_ptr<PendingTimer> m_recheckTimer;
    std::shared_ptr<DownloadCancelToken> m_token;
    UpdateDialogs::CloseDialog m_closeDialog;
    // The dialogs of the run under way: the confirmation follows the download at once.
    UpdateDialogs m_dialogs;
    bool m_dialogOpen = false;
    bool m_installing = false;
};

// Both live in the root scope for the console's lifetime.
extern const NotifierProvider<UpdateBannerNotifier> updateBannerProvider;
extern const NotifierProvider<UpdateProgressNotifier> updateProgressProvider;

} // namespace zt
