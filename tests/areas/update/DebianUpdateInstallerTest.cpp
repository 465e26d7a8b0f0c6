#include "areas/update/DebianUpdateInstaller.h"
#include "support/Await.h"
#include "support/TestMain.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

using namespace zt;
using namespace zt::testing;

namespace debianinstaller {

// The file is closed before it is made executable and used, because Linux does not execute a file
// that is open for writing.
bool writeExecutable(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace debianinstaller

using namespace debianinstaller;

class DebianUpdateInstallerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Self-update needs both an install command that can be found, by absolute path or on the
    // search path, and an installed program that is the one now running. Each refusing row breaks
    // one of the two.
    void offersSelfUpdateOnlyToThePackagedConsole_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<bool>("canSelfUpdate");

        // The test program itself plays the installed console, since it is the program that is
        // running.
        const QString self = QCoreApplication::applicationFilePath();
        QTest::newRow("command on the path, running the installed program")
            << QStringLiteral("sh") << self << true;
        QTest::newRow("absolute command") << QStringLiteral("/bin/sh") << self << true;
        // "link" is a marker, not a path: the test replaces it with a link in its temporary
        // folder, which does not exist while the rows are built.
        QTest::newRow("installed program through a link")
            << QStringLiteral("sh") << QStringLiteral("link") << true;
        QTest::newRow("command missing") << QStringLiteral("no-such-command-zt") << self << false;
        QTest::newRow("absolute command missing")
            << QStringLiteral("/no/such/pkexec") << self << false;
        QTest::newRow("running another program than the installed one")
            << QStringLiteral("sh") << QStringLiteral("/usr/bin/zorvel-travik-elsewhere") << false;
        QTest::newRow("no installed program") << QStringLiteral("sh") << QString() << false;
    }

    void offersSelfUpdateOnlyToThePackagedConsole()
    {
        QFETCH(QString, command);
        QFETCH(QString, installed);
        QFETCH(bool, canSelfUpdate);

        QTemporaryDir dir;
        if (installed == QStringLiteral("link")) {
            installed = dir.path() + QStringLiteral("/zorvel-travik");
            // The link has another path than the running program but leads to the same file, so
            // this row passes only if links are followed before the two are compared.
            QVERIFY(QFile::link(QCoreApplication::applicationFilePath(), installed));
        }
        const DebianUpdateInstaller installer({.installCommand = {command},
                                               .installedProgramPath = installed,
                                               .shell = QStringLiteral("/bin/sh")});
        QCOMPARE(installer.canSelfUpdate(), canSelfUpdate);
    }

    // The helper is written for the owner alone and runs on its own: the console comes back.
    void startsTheHelperDetached()
    {
        QTemporaryDir dir;
        const QString folder = dir.path();
        const QString package = folder + QStringLiteral("/Zorvel_Travik_Setup_3.1.deb");
        QFile packageFile(package);
        QVERIFY(packageFile.open(QIODevice::WriteOnly));
        packageFile.write("bytes");
        packageFile.close();
        const QString fakeInstaller = folder + QStringLiteral("/fake-install");
        // Ends with 0, so the helper takes its successful way: it starts the console and removes
        // the package and itself.
        QVERIFY(writeExecutable(fakeInstaller, "#!/bin/sh\nexit 0\n"));
        const QString console = folder + QStringLiteral("/console");
        // Leaves a file named "started" in its own folder, the only trace by which the test can
        // see the detached console.
        QVERIFY(writeExecutable(console, "#!/bin/sh\ntouch \"$(dirname \"$0\")/started\"\n"));
        QProcess running;
        // Plays the console that is closing. The helper waits for this process id before it
        // installs, and the process ends by itself after 0.2 seconds.
        running.start(QStringLiteral("sleep"), {QStringLiteral("0.2")});
        QVERIFY(running.waitForStarted());

        DebianUpdateInstaller installer({.installCommand = {fakeInstaller},
                                         .installedProgramPath = console,
                                         .shell = QStringLiteral("/bin/sh")});
        QCOMPARE(installer.installerFileName(QStringLiteral("3.1")),
                 QStringLiteral("Zorvel_Travik_Setup_3.1.deb"));
        // The digest is taken from the same bytes that were written to the package; with another
        // one the helper would delete the package and not install it.
        const std::optional<UpdateFailure> failure = installer.start(
            {.installerPath = package,
             .version = QStringLiteral("3.1"),
             .sha256 = QString::fromLatin1(
                 QCryptographicHash::hash("bytes", QCryptographicHash::Sha256).toHex()),
             .folder = folder,
             .executablePath = console,
             .processId = running.processId()});
        QVERIFY2(!failure, failure ? failure->what() : "");
        const QString helper = folder + QStringLiteral("/zorvel_travik_update.sh");
        // Qt reports the rights of the owner and those of the current user separately. The test
        // owns the file, so both sets appear, and the exact comparison rules out rights for the
        // group or others.
        QCOMPARE(QFile::permissions(helper), QFile::ReadOwner | QFile::WriteOwner |
                                                 QFile::ExeOwner | QFile::ReadUser |
                                                 QFile::WriteUser | QFile::ExeUser);

        // Waiting also runs the event loop, which lets Qt collect the ended sleep process. Until
        // then its id would still answer the helper's kill -0.
        QVERIFY(awaitUntil([&] { return QFile::exists(folder + QStringLiteral("/started")); }));
        // Removing itself is the last thing the helper does, so once its file is gone the package
        // can be checked without another wait.
        QVERIFY(awaitUntil([&] { return !QFile::exists(helper); }));
        QVERIFY(!QFile::exists(package));
    }

    // An empty folder stands for the test's temporary one. The rows fail at different points: the
    // shell cannot be started, the script has no folder to be written to, or its text is refused
    // because of the line break.
    void failsWhenTheHelperCannotRun_data()
    {
        QTest::addColumn<QString>("shell");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("executable");

        QTest::newRow("no shell") << QStringLiteral("/no/such/sh") << QString()
                                  << QStringLiteral("/usr/bin/zorvel-travik");
        QTest::newRow("no folder") << QStringLiteral("/bin/sh") << QStringLiteral("/no/such/folder")
                                   << QStringLiteral("/usr/bin/zorvel-travik");
        QTest::newRow("line break in the program's path")
            << QStringLiteral("/bin/sh") << QString() << QStringLiteral("/usr/bin/a\nb");
    }

    void failsWhenTheHelperCannotRun()
    {
        QFETCH(QString, shell);
        QFETCH(QString, folder);
        QFETCH(QString, executable);

        QTemporaryDir dir;
        if (folder.isEmpty())
            folder = dir.path();
        DebianUpdateInstaller installer({.installCommand = {QStringLiteral("true")},
                                         .installedProgramPath = executable,
                                         .shell = shell});
        const std::optional<UpdateFailure> failure =
            installer.start({.installerPath = folder + QStringLiteral("/p.deb"),
                             .version = QStringLiteral("1"),
                             .sha256 = QStringLiteral("ab"),
                             .folder = folder,
                             .executablePath = executable,
                             .processId = 999999});
        // start() reports these cases through its return value, and the same kind covers all
        // three, so a caller cannot tell them apart by kind.
        QVERIFY(failure);
        QCOMPARE(failure->kind(), UpdateFailureKind::installer);
    }
};

ZT_TEST_MAIN(DebianUpdateInstallerTest)
#include "DebianUpdateInstallerTest.moc"
