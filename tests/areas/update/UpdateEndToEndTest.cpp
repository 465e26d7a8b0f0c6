// The whole update against the service double as the release host: the check offers the
// double's release, the download reports its progress, the package is verified, the operator
// confirms, the Debian helper starts and, once the console's process has ended, runs the
// installer (a fake one here) and starts the console again (a fake one too); the console writes
// its stopped services into the update log and closes its window. A manifest whose digest is
// wrong or missing is refused and nothing is installed.
#include "areas/update/DebianUpdateInstaller.h"
#include "areas/update/ReleaseDouble.h"
#include "areas/update/ReleaseService.h"
#include "areas/update/UpdateLog.h"
#include "devserver/DemoReleases.h"
#include "support/FakeUpdate.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

using namespace zt;
using namespace zt::testing;

namespace updateroad {

// Closing first gets the buffered text to disk before the mode is set. The owner's execute bit is
// needed because the scripts are started as programs, and a file made by open alone does not have
// it.
bool writeScript(const QString& path, const QByteArray& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text);
    file.close();
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A missing or unreadable file reads as empty bytes, so a comparison with the expected text fails
// plainly instead of needing its own check.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The Debian installer with a fake install command, and the console it waits for and starts
// again replaced by a short-lived process and a script that leaves a mark.
class FakeConsoleInstaller : public UpdateInstaller
{
public:
    // The test's own executable serves as the installed program, so that path names a file that
    // exists. The install command lies in the update folder and has to be put there before the
    // helper runs.
    FakeConsoleInstaller(const QString& folder, qint64 fakeConsolePid)
        : m_real({.installCommand = {folder + "/fake-install"},
                  .installedProgramPath = QCoreApplication::applicationFilePath(),
                  .shell = QStringLiteral("/bin/sh")}),
          m_folder(folder), m_pid(fakeConsolePid)
    {
    }

    QString installerFileName(const QString& version) const override
    {
        return m_real.installerFileName(version);
    }
    bool canSelfUpdate() const override { return m_real.canSelfUpdate(); }
    AdminPrompt adminPrompt() const override { return m_real.adminPrompt(); }
    QByteArray logLineEnd() const override { return m_real.logLineEnd(); }
    // Keeps the request exactly as it came, then hands on a copy with two fields replaced. Without
    // the other process id the helper would wait for the test itself to end, and without the other
    // path it would start the test again in place of a console.
    std::optional<UpdateFailure> start(const InstallRequest& request) override
    {
        asked = request;
        InstallRequest faked = request;
        faked.processId = m_pid;
        faked.executablePath = m_folder + "/console";
        return m_real.start(faked);
    }

    // Empty until start is called, so it also tells whether the installation was reached at all.
    std::optional<InstallRequest> asked;

private:
    DebianUpdateInstaller m_real;
    QString m_folder;
    qint64 m_pid;
};

// Members are built from top to bottom and destroyed in reverse: folder needs temp, and the scope
// goes before the host, installer, window and list that its overrides use. The overrides capture
// this, so a Road has to stay where it was made.
struct Road
{
    ServiceDouble host;
    QTemporaryDir temp;
    QString folder = temp.path() + "/update";
    QProcess fakeConsole;
    std::shared_ptr<FakeConsoleInstaller> installer;
    std::shared_ptr<FakeWindowManager> window = std::make_shared<FakeWindowManager>();
    QStringList stopped;
    std::unique_ptr<ProviderScope> scope;
    ScriptedDialogs dialogs;

    Road()
    {
        // A real process that ends by itself after half a second. The wait for its start has to
        // come before processId is read, because QProcess gives 0 while nothing runs.
        fakeConsole.start(QStringLiteral("sleep"), {QStringLiteral("0.5")});
        fakeConsole.waitForStarted();
        installer = std::make_shared<FakeConsoleInstaller>(folder, fakeConsole.processId());
        const ServiceConfig config = releaseConfigFor(host);
        scope = host.start({
            releaseServiceProvider.overrideWith([this, config](Ref&) {
                return std::make_shared<ReleaseService>(releaseServiceFor(config, folder));
            }),
            updateInstallerProvider.overrideWithValue(installer),
            windowManagerProvider.overrideWithValue(window),
            updateShutdownStepsProvider.overrideWith([this](Ref&) {
                // Makes a stop action that notes its name and is finished at once. The name is
                // captured by value, as the action runs long after this function has returned.
                auto stop = [this](QString name) {
                    return [this, name] {
                        stopped << name;
                        return QtFuture::makeReadyFuture();
                    };
                };
                // The middle service reports that it was never created, so its stop must not run.
                // The expected order is therefore the first name and then the third.
                return std::make_shared<UpdateShutdownSteps>(UpdateShutdownSteps{
                    {"канал тревог", [] { return true; }, stop("канал тревог")},
                    {"приёмники ПЦН", [] { return false; }, stop("приёмники ПЦН")},
                    {"аудио", [] { return true; }, stop("аудио")}});
            }),
        });
    }

    // The update folder exists once the download has begun: the fake installer and console go
    // there, where the helper finds them.
    bool placeFakes()
    {
        // The fake installer writes its arguments one to a line into "installed", and the fake
        // console adds a line to "console-started". Both find their folder through their own path,
        // so the working directory they are started in does not matter.
        return writeScript(
                   folder + "/fake-install",
                   "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/installed\"\n") &&
               writeScript(folder + "/console",
                           "#!/bin/sh\necho started >> \"$(dirname \"$0\")/console-started\"\n");
    }

    UpdateBannerNotifier& update() { return scope->notifier(updateBannerProvider); }
    const UpdateBannerState& state() { return scope->read(updateBannerProvider); }
};

} // namespace updateroad

using namespace updateroad;

class UpdateEndToEndTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QCoreApplication::setApplicationVersion(QStringLiteral("0.1.0")); }

    void theDoublesReleaseIsDownloadedVerifiedAndInstalled()
    {
        Road road;
        // The folder is made ahead of the download so the scripts can be in place in time. The
        // mode is set separately because mkpath leaves it to the umask, and prepareUpdateFolder
        // refuses a folder with rights for the group or others.
        QVERIFY(QDir().mkpath(road.folder));
        QVERIFY(QFile::setPermissions(road.folder,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(road.placeFakes());
        QVERIFY(road.installer->canSelfUpdate());
        dev::DemoReleases& releases = releasesOf(road.host);

        // The check has to finish first: it puts into the state the release that the download then
        // works on.
        QVERIFY(await(road.update().checkForUpdate()));
        QVERIFY(road.state().release);
        QCOMPARE(road.state().release->version, releases.version());

        QList<std::optional<double>> progress;
        // Listening starts before the download so that early reports are not missed, and the
        // subscription is held to the end of the test. A fraction may have no value, hence the
        // list of optionals.
        Subscription listening = road.scope->listen(
            updateProgressProvider, [&progress](const UpdateProgress&, const UpdateProgress& next) {
                progress.append(next.fraction);
            });
        road.update().downloadAndInstallUpdate(road.dialogs.dialogs());
        // The download call is not awaited. The closed window is the sign that the chain of
        // download, check, confirmation, helper start and service stops has run through.
        QVERIFY(awaitUntil([&] { return road.window->closed; }, 20000));
        QCOMPARE(road.dialogs.downloadOpened, 1);
        QCOMPARE(road.dialogs.downloadClosed, 1);
        QCOMPARE(road.dialogs.confirmations, QList<bool>{true});
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last(), std::optional<double>(1.0));

        const QString package =
            road.folder + "/" + road.installer->installerFileName(releases.version());
        // A failed check leaves the test here, so the lines below never read an empty request.
        QVERIFY(road.installer->asked);
        QCOMPARE(road.installer->asked->installerPath, package);
        QCOMPARE(road.installer->asked->sha256, releases.packageSha256());
        // Compares order as well as content: the services are stopped in the order of the table,
        // and the one never created is passed over.
        QCOMPARE(road.stopped, (QStringList{"канал тревог", "аудио"}));

        // The helper waits for the (fake) console to end, installs and starts it again.
        QVERIFY(awaitUntil([&] { return QFile::exists(road.folder + "/console-started"); }, 20000));
        // With one argument to a line, the path and a single line break prove that the installer
        // was given the package and nothing else.
        QCOMPARE(readAll(road.folder + "/installed"), (package + "\n").toUtf8());
        const QString log = QString::fromUtf8(readAll(road.folder + "/" + updateLogFileName));
        QVERIFY2(log.contains("выключение: канал тревог — "), qPrintable(log));
        QVERIFY(!log.contains("приёмники ПЦН"));
        QVERIFY(log.contains("приложение закрывается на установку"));
        // Code 0 is the exit status of the fake installer's only command, the printf that wrote
        // "installed".
        QVERIFY(log.contains("установщик завершился с кодом 0"));
        // The package may still be there when the console's mark appears, so its removal is waited
        // for and not checked once.
        QVERIFY(awaitUntil([&] { return !QFile::exists(package); }));
    }

    void aManifestWithAWrongOrNoDigestIsRefused_data()
    {
        // An optional tells a manifest without a digest from one whose digest is present but
        // empty. The wrong digest has 64 hexadecimal digits, the length of a SHA-256, so its form
        // is not what is wrong with it.
        QTest::addColumn<std::optional<QString>>("digest");
        QTest::newRow("wrong") << std::optional<QString>(QString(64, u'0'));
        QTest::newRow("none") << std::optional<QString>();
        QTest::newRow("empty") << std::optional<QString>(QString());
    }
    void aManifestWithAWrongOrNoDigestIsRefused()
    {
        QFETCH(std::optional<QString>, digest);
        Road road;
        // The digest is changed before the check, so the release offered already comes from the
        // altered manifest. The fake scripts are not placed, as the installer is never to be
        // started here.
        releasesOf(road.host).setDigest(digest);
        QVERIFY(await(road.update().checkForUpdate()));
        QVERIFY(road.state().release);
        road.update().downloadAndInstallUpdate(road.dialogs.dialogs());
        // The release is still offered and the refusal comes only once the download is asked for.
        // It shows as the error stage.
        QVERIFY(awaitUntil([&] { return road.state().stage == UpdateStage::error; }, 20000));
        QCOMPARE(road.dialogs.downloadClosed, 1);
        // No confirmation was asked for, so the refusal comes before the operator has a say. The
        // checks below make sure that no request reached the installer, no package stayed under
        // its final name and the console's window is still open.
        QVERIFY(road.dialogs.confirmations.isEmpty());
        QVERIFY(!road.installer->asked);
        QVERIFY(!QFile::exists(road.folder + "/" +
                               road.installer->installerFileName(releasesOf(road.host).version())));
        QVERIFY(!road.window->closed);
    }
};

ZT_TEST_MAIN(UpdateEndToEndTest)
#include "UpdateEndToEndTest.moc"
