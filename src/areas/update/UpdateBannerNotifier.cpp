/*
 * Drives an update from the periodic check to the closing of the window, with the stage in
 * UpdateBannerState deciding what may run. A check puts a release into the state;
 * downloadAndInstallUpdate fetches its installer, stores the path as installerFile and goes
 * straight on to installUpdate, which asks, verifies the file again, starts the installer and only
 * then shuts the console down. A cancelled download returns to idle, while other failures of these
 * steps go through fail to the error stage, from which a download can start again. Each chain ends
 * by swallowing OwnerGone.
 */
#include "areas/update/UpdateBannerNotifier.h"

#include "api/envelope/ErrorTextForm.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "app/platform/PlatformProviders.h"
#include "app/platform/UrlOpener.h"
#include "app/platform/WindowManager.h"
#include "app/time/PendingTimer.h"
#include "app/time/RepeatingTimer.h"
#include "app/time/TimeSource.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/update/ReleaseService.h"
#include "areas/update/UpdateInstaller.h"
#include "areas/update/UpdateLog.h"
#include "areas/update/UpdateShutdown.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace zt {

const NotifierProvider<UpdateBannerNotifier> updateBannerProvider{"updateBannerProvider"};
const NotifierProvider<UpdateProgressNotifier> updateProgressProvider{"updateProgressProvider"};

namespace {

// An exception_ptr cannot be inspected directly, so it is rethrown to learn its type. The pointer
// must not be null, which std::rethrow_exception does not allow; the caller passes the exception
// it has just caught.
bool isCancellation(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const UpdateFailure& failure) {
        return failure.kind() == UpdateFailureKind::cancelled;
    } catch (...) {
        return false;
    }
}

} // namespace

void UpdateProgressNotifier::reset()
{
    // Without this a second download would open its dialog on the percentage where the one before
    // it stopped.
    setState({});
}

void UpdateProgressNotifier::onDownloadProgress(std::optional<double> fraction)
{
    // The cast cuts off instead of rounding: 0.426 gives 42, and a following 0.429 gives 42 again
    // and is dropped. An unknown fraction becomes -1, the value reset leaves behind, so unknown
    // reports publish nothing until a known one has come.
    const int percent = fraction ? static_cast<int>(*fraction * 100) : -1;
    if (percent == state().lastPercent)
        return;
    setState({fraction, percent});
}

UpdateBannerNotifier::~UpdateBannerNotifier()
{
    // A download still under way has nobody to report to.
    if (m_token)
        m_token->cancel();
}

void UpdateBannerNotifier::startUpdateChecks()
{
    // The timer doubles as the mark that the checks have been started.
    if (m_checkTimer)
        return;
    m_checkTimer = ref().read(timeSourceProvider).startRepeating(kCheckIntervalMs, [this] {
        checkForUpdate();
    });
    checkForUpdate();
}

QFuture<void> UpdateBannerNotifier::checkForUpdate()
{
    // Replacing the release while its installer is downloading or waiting would pair that file
    // with another manifest's version and digest.
    if (state().stage == UpdateStage::downloading || state().stage == UpdateStage::ready)
        return readyFuture();
    QFuture<std::optional<ReleaseInfo>> fetched;
    // A throw while the request is being set up counts as a failed check: it is logged and the
    // banner's state stays as it was.
    try {
        fetched = ref().read(releaseServiceProvider).fetchNewerRelease();
    } catch (...) {
        appLogger().warning(QStringLiteral("Проверка обновления не удалась: ") +
                            loggedErrorText(std::current_exception()));
        return readyFuture();
    }
    return fetched
        .then(guarded(
            this,
            [this](QFuture<std::optional<ReleaseInfo>> done) {
                std::optional<ReleaseInfo> release;
                try {
                    release = done.result();
                } catch (...) {
                    appLogger().warning(QStringLiteral("Проверка обновления не удалась: ") +
                                        loggedErrorText(std::current_exception()));
                    return;
                }
                // None stands for an up-to-date console and for a failed fetch alike, so a release
                // already on offer is kept.
                if (!release || isDisposed())
                    return;
                const UpdateBannerState& now = state();
                // A download or an installer ready may have begun while the check ran.
                if (now.stage == UpdateStage::downloading || now.stage == UpdateStage::ready)
                    return;
                // A version put off stays hidden for 3595 s. An hourly check 1200 s after "Later"
                // is dropped here, while the recheck at 3600 s is past the window and offers the
                // version again. Another version passes at once.
                if (now.dismissedVersion == release->version && now.dismissedAt) {
                    const qint64 since =
                        now.dismissedAt->msecsTo(ref().read(timeSourceProvider).now());
                    if (since < kDismissWindowMs)
                        return;
                }
                UpdateBannerState next = now;
                // An error belongs to the release it happened with. The same version found again
                // keeps the error stage; a different one, or any release after "Later" has dropped
                // the old one, starts from idle.
                if (next.stage == UpdateStage::error &&
                    (!next.release || next.release->version != release->version)) {
                    next.stage = UpdateStage::idle;
                    next.errorText.reset();
                }
                next.release = std::move(release);
                setState(std::move(next));
            }))
        .onFailed([](const OwnerGone&) {});
}

void UpdateBannerNotifier::dismissUpdate()
{
    UpdateBannerState next = state();
    // The version is saved before the release is dropped below. With no release held, the version
    // put off earlier is kept and only its time is renewed.
    if (next.release)
        next.dismissedVersion = next.release->version;
    next.dismissedAt = ref().read(timeSourceProvider).now();
    next.release.reset();
    setState(std::move(next));
    m_recheckTimer.reset();
    // One recheck timer is held at a time, so a second "Later" replaces the first and the hour
    // counts from the last press.
    m_recheckTimer = ref().read(timeSourceProvider).startOneShot(kLaterRecheckMs, [this] {
        m_recheckTimer.reset();
        if (!isDisposed())
            checkForUpdate();
    });
}

void UpdateBannerNotifier::openInstallerDownloadPage()
{
    const std::optional<ReleaseInfo>& release = state().release;
    if (!release)
        return;
    // The manifest was taken only with an https address on the release host; an address of any
    // other kind is never handed to the desktop.
    const QUrl address(release->download_url, QUrl::StrictMode);
    if (!address.isValid() || address.scheme() != u"https") {
        appLogger().warning(QStringLiteral("Адрес установщика не открыт: ") +
                            release->download_url);
        return;
    }
    ref().read(urlOpenerProvider).open(address);
}

void UpdateBannerNotifier::closeDownloadDialog()
{
    if (!m_dialogOpen)
        return;
    // Flag and call are cleared before the call runs, so if closing the dialog leads back here,
    // there is nothing left to close. The member is emptied by hand because a moved-from
    // std::function has no specified content.
    m_dialogOpen = false;
    UpdateDialogs::CloseDialog close = std::move(m_closeDialog);
    m_closeDialog = {};
    if (close)
        close();
}

void UpdateBannerNotifier::fail(const QString& why)
{
    appLogger().warning(why);
    // The reason goes to the log alone: with errorText cleared the banner shows its default text.
    // The release is kept, so "Retry" still has something to download.
    UpdateBannerState next = state();
    next.stage = UpdateStage::error;
    next.errorText.reset();
    setState(std::move(next));
}

QFuture<void> UpdateBannerNotifier::downloadAndInstallUpdate(UpdateDialogs dialogs)
{
    if (!state().release || isDisposed() || state().stage == UpdateStage::downloading)
        return readyFuture();
    // A copy, because the state is replaced below and "Later" may drop the release from it while
    // the download runs.
    const ReleaseInfo release = *state().release;
    auto token = std::make_shared<DownloadCancelToken>();
    m_token = token;

    UpdateBannerState starting = state();
    // The stage changes before the dialog opens or the transfer begins, so a second press returns
    // at the test above. Clearing installerFile keeps installUpdate from taking up an earlier file
    // meanwhile.
    starting.stage = UpdateStage::downloading;
    starting.errorText.reset();
    starting.installerFile.reset();
    setState(std::move(starting));
    UpdateProgressNotifier& progress = ref().notifier(updateProgressProvider);
    progress.reset();

    m_dialogs = std::move(dialogs);
    if (m_dialogs.showDownload) {
        m_dialogOpen = true;
        // "Cancel" only cancels the token; the dialog closes when the download has ended and the
        // continuation below runs.
        m_closeDialog = m_dialogs.showDownload(release.version, [token] { token->cancel(); });
    }

    ReleaseService& service = ref().read(releaseServiceProvider);
    QFuture<QString> downloaded;
    // A folder that cannot be prepared becomes a failed future, so it takes the same way out as a
    // broken transfer: dialog closed, reason logged, error stage set.
    try {
        const QString folder = service.prepareFolder();
        const QString path = QDir(folder).filePath(
            ref().read(updateInstallerProvider).installerFileName(release.version));
        // A report may arrive after the progress notifier is gone; the QPointer is null by then
        // and the report is dropped.
        QPointer<UpdateProgressNotifier> shown(&progress);
        downloaded = service.downloadInstaller(release, path, token,
                                               [shown](std::optional<double> fraction) {
                                                   if (shown)
                                                       shown->onDownloadProgress(fraction);
                                               });
    } catch (...) {
        downloaded = failedFuture<QString>(std::current_exception());
    }
    // The continuation returns a future itself, and unwrap makes the caller's future finish only
    // once the installation step has finished too.
    return downloaded
        .then(guarded(this,
                      [this, token](QFuture<QString> done) -> QFuture<void> {
                          // Only this run's own token is cleared, never one that a later run has
                          // put in its place.
                          if (m_token == token)
                              m_token.reset();
                          QString file;
                          try {
                              file = done.result();
                          } catch (...) {
                              const std::exception_ptr error = std::current_exception();
                              closeDownloadDialog();
                              if (isCancellation(error)) {
                                  // The operator's own cancel is no error: nothing is logged, and
                                  // a release still held is on offer again.
                                  UpdateBannerState next = state();
                                  next.stage = UpdateStage::idle;
                                  setState(std::move(next));
                              } else {
                                  fail(QStringLiteral("Обновление не скачано: ") +
                                       loggedErrorText(error));
                              }
                              return readyFuture();
                          }
                          closeDownloadDialog();
                          UpdateBannerState next = state();
                          // The path must be in the state before installUpdate is called, since
                          // that returns at once without it. If the operator then answers cancel,
                          // the stage stays ready and "Install" can ask again.
                          next.installerFile = file;
                          next.stage = UpdateStage::ready;
                          setState(std::move(next));
                          return installUpdate(m_dialogs);
                      }))
        .unwrap()
        .onFailed([](const OwnerGone&) {});
}

QFuture<void> UpdateBannerNotifier::installUpdate(UpdateDialogs dialogs)
{
    const UpdateBannerState& now = state();
    // While a confirmation is open m_installing is set, so a second press cannot open another.
    if (!now.installerFile || m_installing)
        return readyFuture();
    UpdateInstaller& installer = ref().read(updateInstallerProvider);
    const QString version = now.release ? now.release->version : QString();
    m_dialogs = std::move(dialogs);
    QFuture<InstallAnswer> asked =
        m_dialogs.confirmInstall
            ? m_dialogs.confirmInstall(version, installer.adminPrompt(), installer.canSelfUpdate())
            : readyFuture(InstallAnswer::cancel);
    m_installing = true;
    return asked
        .then(guarded(
            this,
            [this](QFuture<InstallAnswer> done) -> QFuture<void> {
                // Lowered before the answer is looked at, so that after a cancel or a failed
                // dialog "Install" can ask again.
                m_installing = false;
                // An answer that fails to arrive leaves this value in place, and nothing is
                // installed.
                InstallAnswer answer = InstallAnswer::cancel;
                try {
                    answer = done.result();
                } catch (...) {
                    appLogger().warning(QStringLiteral("Подтверждение установки не получено: ") +
                                        loggedErrorText(std::current_exception()));
                }
                if (answer == InstallAnswer::downloadManually)
                    openInstallerDownloadPage();
                // A manual download also leaves here, after its page was opened, with the stage
                // still ready.
                if (answer != InstallAnswer::install || isDisposed())
                    return readyFuture();
                // The state is read anew, because "Later" may have dropped the release while the
                // question was open.
                const UpdateBannerState& now = state();
                if (!now.installerFile || !now.release)
                    return readyFuture();
                const QString file = *now.installerFile;
                // The file waited in the folder since its download: it is installed only if it
                // is still the one the manifest names.
                if (const auto changed =
                        ref().read(releaseServiceProvider).verifyInstaller(file, *now.release)) {
                    // The path is removed first and fail then adds the error stage to that state.
                    // Without a path installUpdate does nothing, so the rejected file cannot be
                    // offered again and a new download is needed.
                    UpdateBannerState next = state();
                    next.installerFile.reset();
                    setState(std::move(next));
                    fail(QStringLiteral("Инсталлятор не прошёл повторную проверку: ") +
                         changed->toString());
                    return readyFuture();
                }
                UpdateInstaller& installer = ref().read(updateInstallerProvider);
                InstallRequest request;
                request.installerPath = file;
                request.version = now.release->version;
                // ReleaseInfo keeps the manifest's case, so "AB12" is passed on as "ab12".
                request.sha256 = now.release->sha256.value_or(QString()).toLower();
                request.folder = QFileInfo(file).absolutePath();
                request.executablePath = QCoreApplication::applicationFilePath();
                request.processId = QCoreApplication::applicationPid();
                // The shutdown comes only after the installer has started; on a refusal the
                // console keeps running and shows the error stage.
                if (const auto refused = installer.start(request)) {
                    fail(QStringLiteral("Скрипт обновления не запущен: ") + refused->toString());
                    return readyFuture();
                }
                appLogger().info(QStringLiteral("Скрипт обновления запущен для версии ") +
                                 request.version);
                // Copied into the callback, since shutdown lines may be written after this
                // function has returned and the request is gone.
                const QString folder = request.folder;
                const QByteArray lineEnd = installer.logLineEnd();
                QFuture<void> stopped =
                    shutdownForUpdate(ref().read(updateShutdownStepsProvider),
                                      [folder, lineEnd](const QString& line) {
                                          appendUpdateLog(folder, line, lineEnd);
                                      });
                // The finished future is not read, so the window closes even when the shutdown has
                // failed.
                return stopped.then(guarded(this, [this](QFuture<void>) {
                    WindowManager& window = ref().read(windowManagerProvider);
                    // Lifted before close(), which it could otherwise hold back.
                    window.setPreventClose(false);
                    window.close();
                }));
            }))
        .unwrap()
        .onFailed([](const OwnerGone&) {});
}

} // namespace zt
