#include "support/FakeUpdate.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

class UpdateBannerNotifierTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checksRunAtOnceAndEveryHour()
    {
        UpdateRig update;
        // The second start must change nothing: one check has run after both calls, and one more,
        // not two, follows when the interval ends.
        update.notifier().startUpdateChecks();
        update.notifier().startUpdateChecks();
        QCOMPARE(update.releases.checks, 1);
        // Stops one millisecond short of the interval and then adds that millisecond, which pins
        // the moment of the second check exactly.
        update.time->advanceMs(UpdateBannerNotifier::kCheckIntervalMs - 1);
        QCOMPARE(update.releases.checks, 1);
        update.time->advanceMs(1);
        QCOMPARE(update.releases.checks, 2);
    }

    // What a check does to a banner that already offered 1.5.0 and was put off or failed.
    void aCheckAfterLaterOrAFailure_data()
    {
        // "later" picks between putting the offer off and a failed download, "afterMs" is how far
        // the clock moves before the next check, "found" is the version that check returns, and
        // "held" is the version the state has afterwards, empty for none.
        QTest::addColumn<bool>("later");
        QTest::addColumn<qint64>("afterMs");
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("held");
        QTest::addColumn<UpdateStage>("stage");
        const qint64 tenMinutes = 10 * 60 * 1000;
        QTest::newRow("later, same version 10 min on") << true << tenMinutes << "1.5.0"
                                                       << "" << UpdateStage::idle;
        // Putting off applies to one version: 1.5.1 is offered after ten minutes, although 1.5.0
        // would still be held back.
        QTest::newRow("later, newer version 10 min on") << true << tenMinutes << "1.5.1"
                                                        << "1.5.1" << UpdateStage::idle;
        // The window is open-ended at its limit: at exactly kDismissWindowMs the same version is
        // offered again.
        QTest::newRow("later, same version at 3,595 s")
            << true << UpdateBannerNotifier::kDismissWindowMs << "1.5.0"
            << "1.5.0" << UpdateStage::idle;
        // Finding the failed version once more keeps the error on show, while another version in
        // the next row starts afresh from idle.
        QTest::newRow("failed, same version") << false << 0LL << "1.5.0"
                                              << "1.5.0" << UpdateStage::error;
        QTest::newRow("failed, another version") << false << 0LL << "1.5.1"
                                                 << "1.5.1" << UpdateStage::idle;
    }
    void aCheckAfterLaterOrAFailure()
    {
        QFETCH(bool, later);
        QFETCH(qint64, afterMs);
        QFETCH(QString, found);
        QFETCH(QString, held);
        QFETCH(UpdateStage, stage);
        UpdateRig update;
        if (later) {
            update.check(testRelease("1.5.0"));
            update.notifier().dismissUpdate();
            // The release leaves the state at once when it is put off, so a release seen after the
            // next check must come from that check.
            QVERIFY(!update.state().release);
        } else {
            ScriptedDialogs dialogs;
            update.startDownload(dialogs);
            update.releases.failDownload(UpdateFailureKind::transfer);
            QTRY_COMPARE(update.state().stage, UpdateStage::error);
        }
        update.time->advanceMs(afterMs);
        update.check(testRelease(found));
        // A state without a release is mapped to an empty text, to match the empty "held" of the
        // first row.
        QCOMPARE(update.state().release ? update.state().release->version : QString(), held);
        QCOMPARE(update.state().stage, stage);
        QVERIFY(!update.state().errorText);
    }

    void laterOffersTheSameVersionAgainAnHourOn()
    {
        UpdateRig update;
        update.check(testRelease("1.5.0"));
        update.notifier().dismissUpdate();
        // The answer is queued before the clock moves, because the check that takes it is set off
        // by that move.
        update.releases.answers.append(testRelease("1.5.0"));
        update.time->advanceMs(UpdateBannerNotifier::kLaterRecheckMs);
        QTRY_VERIFY(update.state().release.has_value());
        // startUpdateChecks() is not called here, so the second check does not come from the
        // hourly round but from the putting off itself.
        QCOMPARE(update.releases.checks, 2);
    }

    void aReleaseFoundStaysWhenALaterCheckFindsNothing()
    {
        UpdateRig update;
        update.check(testRelease("1.5.0"));
        // An empty answer can mean a failed check as well as nothing newer, so it must not take
        // away a release already found.
        update.check(std::nullopt);
        QCOMPARE(update.state().release->version, QString("1.5.0"));
    }

    void noCheckRunsWhileDownloading()
    {
        UpdateRig update;
        ScriptedDialogs dialogs;
        update.startDownload(dialogs);
        QCOMPARE(update.state().stage, UpdateStage::downloading);
        // Counted after the download has begun, so the comparison covers only the call below. That
        // call must still finish its future, or a caller waiting for it would hang.
        const int checks = update.releases.checks;
        QVERIFY(await(update.notifier().checkForUpdate()));
        QCOMPARE(update.releases.checks, checks);
    }

    // How a download ends: the stage, the dialog closed, and whether the installation followed.
    void downloadEnds_data()
    {
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<UpdateStage>("stage");
        QTest::addColumn<int>("installersStarted");
        // The stage stays "ready" even once the installer has been started; there is no further
        // stage for a running installation in this table.
        QTest::newRow("verified, installed") << "ok" << UpdateStage::ready << 1;
        QTest::newRow("cancelled") << "cancel" << UpdateStage::idle << 0;
        QTest::newRow("transfer failed") << "transfer" << UpdateStage::error << 0;
        QTest::newRow("digest differs") << "mismatch" << UpdateStage::error << 0;
        QTest::newRow("folder refused") << "folder" << UpdateStage::error << 0;
    }
    void downloadEnds()
    {
        QFETCH(QString, outcome);
        QFETCH(UpdateStage, stage);
        QFETCH(int, installersStarted);
        UpdateRig update;
        ScriptedDialogs dialogs;
        // Has to be in place before startDownload(), because a refused folder ends the attempt
        // before any file is requested, as the empty downloadedTo at the end confirms.
        if (outcome == "folder")
            update.releases.folderFailure =
                UpdateFailure(UpdateFailureKind::folder, QStringLiteral("not ours"));
        update.startDownload(dialogs);
        QCOMPARE(dialogs.downloadOpened, 1);
        if (outcome == "ok")
            update.releases.finishDownload("/tmp/zt-update-test/Zorvel_Travik_Setup_1.5.0.deb");
        else if (outcome == "cancel")
            dialogs.cancel();
        else if (outcome == "transfer")
            update.releases.failDownload(UpdateFailureKind::transfer);
        else if (outcome == "mismatch")
            update.releases.failDownload(UpdateFailureKind::checksumMismatch);
        QTRY_COMPARE(update.state().stage, stage);
        // The dialog is closed once whatever the outcome, so none of these endings may leave it
        // open or close it twice.
        QTRY_COMPARE(dialogs.downloadClosed, 1);
        QTRY_COMPARE(update.installer->started.size(), installersStarted);
        QVERIFY(!update.state().errorText);
        // The release is still held after a cancelled or failed download, so the banner keeps what
        // it needs for another attempt.
        QCOMPARE(update.state().release->version, QString("1.5.0"));
        if (outcome == "folder")
            QVERIFY(update.releases.downloadedTo.isEmpty());
        else
            QCOMPARE(update.releases.downloadedTo,
                     QString("/tmp/zt-update-test/Zorvel_Travik_Setup_1.5.0.deb"));
    }

    void theInstallationStartsTheHelperStopsTheServicesAndClosesTheWindow()
    {
        UpdateRig update;
        ScriptedDialogs dialogs;
        update.startDownload(dialogs);
        update.releases.finishDownload("/tmp/zt-update-test/Zorvel_Travik_Setup_1.5.0.deb");
        // The only wait in this test: verification, helper start and stopping the services are
        // checked below without waiting, so they must all be done by the time the window closes.
        QTRY_VERIFY(update.window->closed);
        QCOMPARE(dialogs.confirmations, QList<bool>{true});
        // The file is verified at installation time, since it may have changed on disk after the
        // download.
        QCOMPARE(update.releases.verifications, 1);
        QCOMPARE(update.stopped, QStringList{"one"});
        // value(0) gives a default request if none was started, so the comparisons below fail
        // normally, where at(0) would go out of range.
        const InstallRequest request = update.installer->started.value(0);
        QCOMPARE(request.installerPath,
                 QString("/tmp/zt-update-test/Zorvel_Travik_Setup_1.5.0.deb"));
        QCOMPARE(request.folder, QString("/tmp/zt-update-test"));
        QCOMPARE(request.version, QString("1.5.0"));
        QCOMPARE(request.processId, QCoreApplication::applicationPid());
        QVERIFY(!update.window->preventClose);
    }

    // The answers to the confirmation, and what can still stop the installation after a yes.
    void confirmation_data()
    {
        // "trouble" names the step made to fail after a yes, empty for none; "closed" tells
        // whether the window closed, and "opened" counts the addresses handed to the opener.
        QTest::addColumn<InstallAnswer>("answer");
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<UpdateStage>("stage");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<int>("opened");
        QTest::newRow("cancel") << InstallAnswer::cancel << "" << UpdateStage::ready << false << 0;
        // Choosing the manual way opens the address but leaves the console running and the stage
        // at "ready".
        QTest::newRow("download manually")
            << InstallAnswer::downloadManually << "" << UpdateStage::ready << false << 1;
        QTest::newRow("install, file changed since")
            << InstallAnswer::install << "verify" << UpdateStage::error << false << 0;
        QTest::newRow("install, helper not started")
            << InstallAnswer::install << "start" << UpdateStage::error << false << 0;
        QTest::newRow("install") << InstallAnswer::install << "" << UpdateStage::ready << true << 0;
    }
    void confirmation()
    {
        QFETCH(InstallAnswer, answer);
        QFETCH(QString, trouble);
        QFETCH(UpdateStage, stage);
        QFETCH(bool, closed);
        QFETCH(int, opened);
        UpdateRig update;
        ScriptedDialogs dialogs;
        // Set before the download, because the confirmation follows a finished download without
        // another call from the test.
        dialogs.answer = answer;
        if (trouble == "verify")
            update.releases.verifyFailure =
                UpdateFailure(UpdateFailureKind::checksumMismatch, QStringLiteral("changed"));
        if (trouble == "start")
            update.installer->startFailure =
                UpdateFailure(UpdateFailureKind::installer, QStringLiteral("no shell"));
        update.startDownload(dialogs);
        update.releases.finishDownload("/tmp/zt-update-test/Zorvel_Travik_Setup_1.5.0.deb");
        QTRY_COMPARE(dialogs.confirmations.size(), 1);
        QTRY_COMPARE(update.state().stage, stage);
        // Some rows expect that nothing more happens, which cannot be waited for. The pause gives
        // a wrongly started installation time to show itself before the checks.
        QTest::qWait(20);
        QCOMPARE(update.window->closed, closed);
        QCOMPARE(update.opener->opened.size(), opened);
        // Nothing reaches the installer unless the answer is install and the file verifies. In the
        // "start" row the list is not empty, as the request is recorded even though starting
        // fails.
        QCOMPARE(update.installer->started.isEmpty(),
                 trouble == "verify" || answer != InstallAnswer::install);
        // The services are stopped only when the window closes too, so a changed file or a helper
        // that fails to start leaves them running.
        QCOMPARE(update.stopped.isEmpty(), !closed);
        if (stage == UpdateStage::error)
            QVERIFY(!update.state().errorText);
    }

    void aConsoleThatCannotInstallItselfIsAskedSo()
    {
        UpdateRig update;
        // Makes the confirmation receive false, where the installation test above sees true, so
        // the dialog can tell the user that installing from here is not possible.
        update.installer->canSelf = false;
        ScriptedDialogs dialogs;
        dialogs.answer = InstallAnswer::downloadManually;
        update.startDownload(dialogs);
        update.releases.finishDownload("/tmp/zt-update-test/Zorvel_Travik_Setup_1.5.0.deb");
        QTRY_COMPARE(dialogs.confirmations, QList<bool>{false});
        QTRY_COMPARE(update.opener->opened,
                     QList<QUrl>{QUrl("https://127.0.0.1/zorvel-travik-releases/p.deb")});
    }

    // The dialog redraws once per whole percent; an unknown size keeps it preparing.
    void progressIsPublishedPerWholePercent()
    {
        UpdateRig update;
        ScriptedDialogs dialogs;
        update.startDownload(dialogs);
        // The listener writes into this list by reference, so it is declared before the
        // subscription and outlives it.
        QList<UpdateProgress> shown;
        Subscription listening = update.scope.listen(
            updateProgressProvider,
            [&shown](const UpdateProgress&, const UpdateProgress& next) { shown.append(next); });
        QCOMPARE(update.scope.read(updateProgressProvider), UpdateProgress{});
        // 0.102 gives 10 percent and is published; 0.107 is still 10 and is dropped; 0.110 gives
        // 11 and is published. The unknown size that follows is shown as -1.
        for (double fraction : {0.102, 0.107, 0.110})
            update.releases.progress(fraction);
        update.releases.progress(std::nullopt);
        QCOMPARE(shown, (QList<UpdateProgress>{{0.102, 10}, {0.110, 11}, {std::nullopt, -1}}));
    }

    void downloadManuallyOpensOnlyAHeldReleasesHttpsAddress()
    {
        UpdateRig update;
        // Without a held release the call does nothing, so it may be made at any time.
        update.notifier().openInstallerDownloadPage();
        QVERIFY(update.opener->opened.isEmpty());
        ReleaseInfo plain = testRelease("1.5.0");
        plain.download_url = "http://127.0.0.1/p.deb";
        // The check itself takes over the plain http address; it is the opening that refuses it.
        update.check(plain);
        update.notifier().openInstallerDownloadPage();
        QVERIFY(update.opener->opened.isEmpty());
        // The newer version replaces the held one, and with an https address the same call now
        // opens it, exactly once over all three attempts.
        update.check(testRelease("1.5.1"));
        update.notifier().openInstallerDownloadPage();
        QCOMPARE(update.opener->opened,
                 QList<QUrl>{QUrl("https://127.0.0.1/zorvel-travik-releases/p.deb")});
    }
};

ZT_TEST_MAIN(UpdateBannerNotifierTest)
#include "UpdateBannerNotifierTest.moc"
