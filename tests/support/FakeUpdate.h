/*
 * Scripts an update from the check to the start of the installer without network, real dialogs or
 * real time. UpdateRig puts the fakes into a ProviderScope, so the notifier under test reaches
 * them through its usual providers. check() queues a release and has the notifier find it;
 * startDownload() goes on until the download hangs on a promise, which the test settles through
 * ScriptedReleases. The dialogs are handed over per download, while the other fakes live in the
 * rig.
 */
#pragma once

#include "app/platform/PlatformProviders.h"
#include "app/prefs/PreferenceStoreProvider.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/update/ReleaseService.h"
#include "areas/update/UpdateBannerNotifier.h"
#include "areas/update/UpdateInstaller.h"
#include "areas/update/UpdateShutdown.h"
#include "support/Await.h"
#include "support/FakeTime.h"
#include "support/FakeUrlOpener.h"
#include "support/FakeWindowManager.h"

#include <QtCore/QPromise>
#include <QtTest/QTest>

// The update's surroundings as its tests script them: the release host, the installer, the
// dialogs, the window and the services stopped before it closes.
namespace zt::testing {

inline ReleaseInfo testRelease(const QString& version, const QString& sha = QStringLiteral("ab"))
{
    return {version, "https://127.0.0.1/zorvel-travik-releases/p.deb", {}, sha};
}

// The release host as a test scripts it: each check takes the next answer (none when they run
// out), each download waits for the test to settle it.
struct ScriptedReleases
{
    QList<std::optional<ReleaseInfo>> answers;
    int checks = 0;
    std::shared_ptr<QPromise<QString>> download;
    QString downloadedTo;
    DownloadProgress progress;
    std::shared_ptr<DownloadCancelToken> token;
    std::optional<UpdateFailure> verifyFailure;
    int verifications = 0;
    std::optional<UpdateFailure> folderFailure;

    // The closures capture this and read the fields when called, so a test may change an answer or
    // a failure after the service is built. The struct must stay in place for as long as the
    // service is used.
    ReleaseService service()
    {
        ReleaseService s;
        s.fetchNewerRelease = [this] {
            ++checks;
            // A queued empty answer and an exhausted list give the same result, an empty optional.
            // With one release queued, the first check gets it and the second gets nothing.
            return QtFuture::makeReadyFuture(answers.isEmpty() ? std::optional<ReleaseInfo>()
                                                               : answers.takeFirst());
        };
        s.downloadInstaller = [this](const ReleaseInfo&, const QString& path,
                                     std::shared_ptr<DownloadCancelToken> cancel,
                                     DownloadProgress report) {
            // Each download overwrites these fields, so finishDownload() and failDownload() reach
            // only the latest one.
            downloadedTo = path;
            progress = std::move(report);
            token = cancel;
            download = std::make_shared<QPromise<QString>>();
            download->start();
            // The cancel callback holds its own pointer: it settles the download it was registered
            // for, even when a later one has replaced the member.
            auto pending = download;
            cancel->onCancel([pending] {
                // The exception goes in before finish(), because a finished promise takes no
                // further outcome.
                pending->setException(std::make_exception_ptr(
                    UpdateFailure(UpdateFailureKind::cancelled, QStringLiteral("cancelled"))));
                pending->finish();
            });
            return download->future();
        };
        s.verifyInstaller = [this](const QString&, const ReleaseInfo&) {
            ++verifications;
            return verifyFailure;
        };
        s.prepareFolder = [this] {
            // A folder failure is thrown, whereas a verification failure is returned as a value.
            if (folderFailure)
                throw *folderFailure;
            return QStringLiteral("/tmp/zt-update-test");
        };
        return s;
    }

    // Needs a download to have begun, as the promise is null until then; the same holds for
    // failDownload().
    void finishDownload(const QString& file)
    {
        download->addResult(file);
        download->finish();
    }
    void failDownload(UpdateFailureKind kind)
    {
        download->setException(std::make_exception_ptr(UpdateFailure(kind, QStringLiteral("x"))));
        download->finish();
    }
};

struct RecordingInstaller : UpdateInstaller
{
    bool canSelf = true;
    std::optional<UpdateFailure> startFailure;
    QList<InstallRequest> started;

    QString installerFileName(const QString& version) const override
    {
        return "Zorvel_Travik_Setup_" + version + ".deb";
    }
    bool canSelfUpdate() const override { return canSelf; }
    AdminPrompt adminPrompt() const override { return AdminPrompt::desktop; }
    QByteArray logLineEnd() const override { return "\n"; }
    std::optional<UpdateFailure> start(const InstallRequest& request) override
    {
        // Recorded before the outcome is given, so a start that fails is listed in started too.
        started.append(request);
        return startFailure;
    }
};

// What the dialogs were asked and how the operator answers.
struct ScriptedDialogs
{
    int downloadOpened = 0;
    int downloadClosed = 0;
    // Holds the callback of the last download dialog, for the test to call as the operator would;
    // empty until one has opened.
    std::function<void()> cancel;
    InstallAnswer answer = InstallAnswer::install;
    // One entry for each confirmation asked, holding the canSelfUpdate flag it was asked with.
    QList<bool> confirmations;

    UpdateDialogs dialogs()
    {
        UpdateDialogs d;
        d.showDownload = [this](const QString&, std::function<void()> onCancel) {
            ++downloadOpened;
            cancel = std::move(onCancel);
            // Counts calls and not dialogs: closing the same one twice gives 2.
            return UpdateDialogs::CloseDialog([this] { ++downloadClosed; });
        };
        d.confirmInstall = [this](const QString&, AdminPrompt, bool canSelfUpdate) {
            confirmations.append(canSelfUpdate);
            // Answered at once with the value answer has at that moment, so it must be set before
            // the flow gets here.
            return QtFuture::makeReadyFuture(answer);
        };
        return d;
    }
};

// Order matters among the members: scope comes last because its overrides use the fakes above it,
// which also means it is destroyed before them. Several overrides capture this, so the rig must
// stay where it was built.
struct UpdateRig
{
    std::shared_ptr<FakeTime> time = std::make_shared<FakeTime>();
    ScriptedReleases releases;
    std::shared_ptr<RecordingInstaller> installer = std::make_shared<RecordingInstaller>();
    std::shared_ptr<FakeUrlOpener> opener = std::make_shared<FakeUrlOpener>();
    std::shared_ptr<FakeWindowManager> window = std::make_shared<FakeWindowManager>();
    QStringList stopped;
    ProviderScope scope{{
        preferenceStoreProvider.overrideWithValue(PreferenceStore::inMemory({})),
        timeSourceProvider.overrideWithValue(time),
        releaseServiceProvider.overrideWith(
            [this](Ref&) { return std::make_shared<ReleaseService>(releases.service()); }),
        updateInstallerProvider.overrideWithValue(installer),
        urlOpenerProvider.overrideWithValue(opener),
        windowManagerProvider.overrideWithValue(window),
        updateShutdownStepsProvider.overrideWith([this](Ref&) {
            // A single step stands for all services to stop; its name in stopped shows that it
            // ran, and it is finished at once.
            return std::make_shared<UpdateShutdownSteps>(
                UpdateShutdownSteps{{"one", [] { return true; },
                                     [this] {
                                         stopped << "one";
                                         return QtFuture::makeReadyFuture();
                                     }}});
        }),
    }};

    UpdateBannerNotifier& notifier() { return scope.notifier(updateBannerProvider); }
    const UpdateBannerState& state() { return scope.read(updateBannerProvider); }
    void check(std::optional<ReleaseInfo> answer)
    {
        // Joins the end of the queue, so any answer left over from before would be taken first.
        releases.answers.append(std::move(answer));
        QVERIFY(await(notifier().checkForUpdate()));
    }
    // Offers the version and runs its download up to the point where it waits for the host.
    void startDownload(ScriptedDialogs& dialogs, const QString& version = "1.5.0")
    {
        check(testRelease(version));
        // Not awaited, since the download stays pending until the test settles it. The closures
        // refer to dialogs, which must live until the flow ends.
        notifier().downloadAndInstallUpdate(dialogs.dialogs());
    }
};

} // namespace zt::testing
