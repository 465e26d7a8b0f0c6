/*
 * Checks the shell script that debianUpdateHelperScript builds, first as text and then by running
 * it. The text tests change some fields of shPlainInputs() and look for exact lines or for a
 * refusal. The run test sets up a package, a fake installer and a fake console in a temporary
 * folder, with a sleep process as the console that is about to close. It then runs the script with
 * /bin/sh and compares its exit code, its log and the files it leaves behind.
 */
#include "areas/update/DebianUpdateHelperScript.h"
#include "support/Await.h"
#include "support/TestMain.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

using namespace zt;
using namespace zt::testing;

namespace debianhelper {

// The digest is in upper case on purpose: writesTheFixedParts expects it lowered in the script.
// The two wait fields are left at their defaults.
DebianHelperInputs shPlainInputs()
{
    return {.packagePath = QStringLiteral("/tmp/u/Zorvel_Travik_Setup_1.2.deb"),
            .sha256 = QStringLiteral("ABC123"),
            .folder = QStringLiteral("/tmp/u"),
            .executablePath = QStringLiteral("/usr/bin/zorvel-travik"),
            .processId = 321,
            .installCommand = {QStringLiteral("pkexec"), QStringLiteral("/usr/bin/apt-get"),
                               QStringLiteral("install"), QStringLiteral("-y"),
                               QStringLiteral("--reinstall")}};
}

// Returns false on a short write as well as on a failed open. Executable files get read, write and
// execute rights for the owner alone; others keep the rights they were created with.
bool writeFile(const QString& path, const QByteArray& bytes, bool executable)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    // Closing flushes the buffered bytes and gives up the write handle. Linux refuses to execute a
    // file that is still open for writing.
    file.close();
    return !executable ||
           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A missing file and an empty one both give empty bytes, so a caller that needs to tell them apart
// checks QFile::exists itself.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The update log's texts without their times, after checking that each has one.
QStringList loggedTexts(const QString& path)
{
    // Takes "12:34:56 готово" apart into its time and the text "готово", which is the captured
    // group.
    static const QRegularExpression timed(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d (.*)$"));
    QStringList texts;
    const QStringList lines = QString::fromUtf8(readFile(path)).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = timed.match(line);
        // A line without a time is kept with a prefix instead of being dropped, so the later
        // comparison fails and shows which line it was.
        texts.append(match.hasMatch() ? match.captured(1) : QStringLiteral("untimed: ") + line);
    }
    return texts;
}

// Chooses the install command of a run: a fake script that ends with installerCode, or a path at
// which nothing was created. In the second case installerCode plays no part.
enum class Installer
{
    exits,
    missing
};

} // namespace debianhelper

using namespace debianhelper;

// Lets the test data columns carry these types. The macro specialises a Qt template, so it stands
// outside the namespaces and spells the type names in full.
Q_DECLARE_METATYPE(debianhelper::Installer)
Q_DECLARE_METATYPE(zt::DebianHelperInputs)

class DebianUpdateHelperScriptTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void quotesEveryValueAsALiteral_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("expectedLine");

        QTest::newRow("plain") << QStringLiteral("/tmp/u")
                               << QStringLiteral("log='/tmp/u/zorvel_travik_update.log'");
        // A single-quoted shell string cannot hold an apostrophe, so the quote is closed, an
        // escaped apostrophe is added and the quote is opened again: o'b becomes 'o'\''b'.
        QTest::newRow("apostrophe")
            << QStringLiteral("/home/o'brien/tmp")
            << QStringLiteral("log='/home/o'\\''brien/tmp/zorvel_travik_update.log'");
        QTest::newRow("blank") << QStringLiteral("/tmp/a b")
                               << QStringLiteral("installer_log='/tmp/a b/zorvel_travik_inno.log'");
        // Inside single quotes the shell expands neither $ nor backticks, so the folder must come
        // out unchanged.
        QTest::newRow("command substitution and backtick")
            << QStringLiteral("/tmp/$(touch x)`id`$HOME")
            << QStringLiteral("helper='/tmp/$(touch x)`id`$HOME/zorvel_travik_update.sh'");
        // Here the paths sit inside a longer message that is quoted as one word, and both must be
        // escaped there. The four leading blanks count, because lines are compared whole.
        QTest::newRow("failure line")
            << QStringLiteral("/tmp/o'b")
            << QStringLiteral("    note 'установка НЕ выполнена. Подробности: "
                              "/tmp/o'\\''b/zorvel_travik_inno.log. Инсталлятор "
                              "оставлен: /tmp/o'\\''b/p.deb'");
    }

    void quotesEveryValueAsALiteral()
    {
        QFETCH(QString, folder);
        QFETCH(QString, expectedLine);

        DebianHelperInputs inputs = shPlainInputs();
        inputs.folder = folder;
        // The package follows the folder, so the failure line holds the awkward characters twice,
        // once for the log and once for p.deb.
        inputs.packagePath = folder + QStringLiteral("/p.deb");
        const std::optional<QString> script = debianUpdateHelperScript(inputs);
        QVERIFY(script);
        QVERIFY2(script->split(u'\n').contains(expectedLine), qPrintable(*script));
    }

    void writesTheFixedParts()
    {
        const QString script = debianUpdateHelperScript(shPlainInputs()).value();
        QVERIFY(script.startsWith(QStringLiteral("#!/bin/sh\n")));
        QVERIFY(script.endsWith(QStringLiteral("rm -f -- \"$helper\"\n")));
        // A carriage return would become part of the shell's words, and a byte order mark before
        // "#!" would keep the system from recognising the interpreter line.
        QVERIFY(!script.contains(u'\r'));
        QVERIFY(!script.contains(QChar(0xFEFF)));
        const QStringList lines = script.split(u'\n');
        QVERIFY(lines.contains(QStringLiteral("expected='abc123'")));
        QVERIFY(lines.contains(QStringLiteral("console_pid=321")));
        // kill -0 sends no signal and only tells whether the process can still be signalled. The
        // loop therefore ends when the console is gone or after 120 polls, whichever comes first.
        QVERIFY(lines.contains(QStringLiteral("while [ \"$polls\" -lt 120 ] && kill -0 "
                                              "\"$console_pid\" 2>/dev/null; do")));
        QVERIFY(lines.contains(QStringLiteral("    sleep 2")));
        // The package is added as the last argument, from a quoted variable so that blanks do not
        // split it. Output and errors share one log, and input from /dev/null gives an installer
        // that asks a question end of file instead of a wait.
        QVERIFY(lines.contains(
            QStringLiteral("'pkexec' '/usr/bin/apt-get' 'install' '-y' '--reinstall' \"$package\" "
                           ">\"$installer_log\" 2>&1 </dev/null")));
    }

    // Apart from the last row, each starts again from shPlainInputs(), so a refusal can only come
    // from the one field that the row spoils.
    void refusesWhatCannotBeWritten_data()
    {
        QTest::addColumn<DebianHelperInputs>("inputs");

        DebianHelperInputs inputs = shPlainInputs();
        inputs.folder = QStringLiteral("/tmp/a\nrm -rf ~");
        QTest::newRow("line break in the folder") << inputs;
        inputs = shPlainInputs();
        inputs.packagePath = QStringLiteral("/tmp/u/p\r.deb");
        QTest::newRow("carriage return in the package") << inputs;
        inputs = shPlainInputs();
        // A nul ends a path or an argument for the system, so no script line could name this
        // program.
        inputs.executablePath = QStringLiteral("/usr/bin/a") + QChar(0) + QStringLiteral("b");
        QTest::newRow("nul in the program") << inputs;
        inputs = shPlainInputs();
        inputs.installCommand = {};
        QTest::newRow("no command") << inputs;
        inputs = shPlainInputs();
        inputs.processId = 0;
        // kill would take 0 for the helper's own process group.
        QTest::newRow("process id 0") << inputs;
        // kill reads a negative number as a process group, and -1 as every process it may signal.
        inputs.processId = -1;
        QTest::newRow("negative process id") << inputs;
    }

    void refusesWhatCannotBeWritten()
    {
        QFETCH(DebianHelperInputs, inputs);
        QVERIFY(!debianUpdateHelperScript(inputs));
    }

    // The %1 in the texts stands for the run's folder, which does not exist yet while the rows are
    // built. The helper passes on the installer's exit code when the installer ran, and ends with
    // 1 when it could not start or the digest differs.
    void runsTheInstallation_data()
    {
        QTest::addColumn<Installer>("installer");
        QTest::addColumn<int>("installerCode");
        QTest::addColumn<bool>("digestMatches");
        QTest::addColumn<bool>("consoleStubborn");
        QTest::addColumn<int>("helperCode");
        QTest::addColumn<bool>("packageKept");
        QTest::addColumn<QStringList>("texts");

        const QString start = QStringLiteral("старт скрипта обновления");
        const QString closed = QStringLiteral("приложение закрылось");
        const QString forced = QStringLiteral("приложение не закрылось само — снимаем процесс");
        const QString failed = QStringLiteral("установка НЕ выполнена. Подробности: %1/"
                                              "zorvel_travik_inno.log. Инсталлятор оставлен: "
                                              "%1/Zorvel_Travik_Setup_1.2.deb");
        QTest::newRow("installed")
            << Installer::exits << 0 << true << false << 0 << false
            << QStringList{start, closed, QStringLiteral("установщик завершился с кодом 0"),
                           QStringLiteral("запуск приложения"), QStringLiteral("готово")};
        // The forced stop changes only the second log text; the installation then goes on as in
        // the first row.
        QTest::newRow("installed after stopping the console by force")
            << Installer::exits << 0 << true << true << 0 << false
            << QStringList{start, forced, QStringLiteral("установщик завершился с кодом 0"),
                           QStringLiteral("запуск приложения"), QStringLiteral("готово")};
        QTest::newRow("installer fails")
            << Installer::exits << 2 << true << false << 2 << true
            << QStringList{start, closed, QStringLiteral("установщик завершился с кодом 2"),
                           failed};
        // pkexec's answer when the operator dismisses the password prompt.
        QTest::newRow("administrator prompt dismissed")
            << Installer::exits << 126 << true << false << 126 << true
            << QStringList{start, closed, QStringLiteral("установщик завершился с кодом 126"),
                           failed};
        QTest::newRow("installer missing")
            << Installer::missing << 0 << true << false << 1 << true
            << QStringList{start, closed,
                           QStringLiteral("установщик не запустился: команда не найдена: "
                                          "%1/no-such-installer")};
        // The package is deleted here although the helper fails, unlike in the other failing rows,
        // where it stays for the operator to find.
        QTest::newRow("package changed since its download")
            << Installer::exits << 0 << false << false << 1 << false
            << QStringList{start, closed,
                           QStringLiteral("контрольная сумма пакета не совпадает — установка "
                                          "отменена, пакет удалён")};
    }

    // Runs the script for one row, then checks the exit code, the log, the single restart of the
    // console, the files left and what the installer was given.
    void runsTheInstallation()
    {
        QFETCH(Installer, installer);
        QFETCH(int, installerCode);
        QFETCH(bool, digestMatches);
        QFETCH(bool, consoleStubborn);
        QFETCH(int, helperCode);
        QFETCH(bool, packageKept);
        QFETCH(QStringList, texts);

        QTemporaryDir dir;
        // Every path of the run holds what a shell would otherwise read as code.
        const QString folder = dir.path() + QStringLiteral("/o'b $(touch pwned) `id` $HOME");
        QVERIFY(QDir().mkpath(folder));
        const QString package = folder + QStringLiteral("/Zorvel_Travik_Setup_1.2.deb");
        const QByteArray packageBytes = "the package's bytes";
        QVERIFY(writeFile(package, packageBytes, false));
        const QString installerPath = folder + QStringLiteral("/fake-install");
        // The fake installer writes its arguments one per line next to itself and prints a line
        // for the installer log. "$0" is quoted because its folder holds blanks and shell
        // characters.
        QVERIFY(writeFile(installerPath,
                          "#!/bin/sh\n"
                          "printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/installer-arguments\"\n"
                          "echo 'the installer speaks'\n"
                          "exit " +
                              QByteArray::number(installerCode) + "\n",
                          true));
        // The fake console appends a line at each start, so a second start would show as a second
        // line.
        const QString console = folder + QStringLiteral("/console");
        QVERIFY(writeFile(
            console, "#!/bin/sh\necho started >> \"$(dirname \"$0\")/console-started\"\n", true));

        QProcess running;
        // The ordinary console ends after 0.3 seconds, well within the 10 second wait. The
        // stubborn one sleeps 30 seconds against a wait of 1, so the helper has to stop it.
        running.start(QStringLiteral("sleep"),
                      {consoleStubborn ? QStringLiteral("30") : QStringLiteral("0.3")});
        QVERIFY(running.waitForStarted());

        // The wrong digest is 2 + 62 = 64 hex digits, as long as a real SHA-256, so it fails by
        // its value and not by its form.
        const QString digest =
            digestMatches
                ? QString::fromLatin1(
                      QCryptographicHash::hash(packageBytes, QCryptographicHash::Sha256).toHex())
                : QStringLiteral("00") + QString(62, u'f');
        const QStringList command =
            installer == Installer::missing
                ? QStringList{folder + QStringLiteral("/no-such-installer")}
                : QStringList{installerPath, QStringLiteral("install"), QStringLiteral("-y")};
        // The digest is passed in upper case, so a matching row also shows that case makes no
        // difference.
        const std::optional<QString> script =
            debianUpdateHelperScript({.packagePath = package,
                                      .sha256 = digest.toUpper(),
                                      .folder = folder,
                                      .executablePath = console,
                                      .processId = running.processId(),
                                      .installCommand = command,
                                      .waitSeconds = consoleStubborn ? 1 : 10,
                                      .forceWaitSeconds = 0});
        QVERIFY(script);
        const QString helperPath = folder + QStringLiteral("/zorvel_travik_update.sh");
        QVERIFY(writeFile(helperPath, script->toUtf8(), true));

        QProcess helper;
        helper.setProcessChannelMode(QProcess::ForwardedChannels);
        helper.start(QStringLiteral("/bin/sh"), {helperPath});
        // The event loop runs meanwhile, so the stopped console does not linger unreaped.
        QVERIFY(awaitUntil([&] { return helper.state() == QProcess::NotRunning; }, 20000));
        QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
        QCOMPARE(helper.exitCode(), helperCode);
        // Holds for both kinds of console: one has ended by itself, the other was stopped by the
        // helper.
        QVERIFY(awaitUntil([&] { return running.state() == QProcess::NotRunning; }));

        QStringList expected;
        // QString::arg warns when a text has no place for its value, so only texts with %1 are
        // filled in. It replaces both occurrences in the failure text.
        for (const QString& text : texts)
            expected.append(text.contains(QStringLiteral("%1")) ? text.arg(folder) : text);
        QCOMPARE(loggedTexts(folder + QStringLiteral("/zorvel_travik_update.log")), expected);
        // The console comes back in every case, once.
        QVERIFY(awaitUntil([&] { return QFile::exists(folder + "/console-started"); }, 5000));
        // Gives the console time to finish writing its line, and a second start time to show up.
        QTest::qWait(100);
        QCOMPARE(readFile(folder + QStringLiteral("/console-started")), QByteArray("started\n"));
        QCOMPARE(QFile::exists(package), packageKept);
        // The script removes itself only at the end of a successful run; after a failure it stays
        // in the folder.
        QCOMPARE(QFile::exists(helperPath), helperCode != 0);
        // A substitution run by the shell would have created this file in the working directory,
        // which the helper inherits from the test.
        QVERIFY(!QFile::exists(QDir::currentPath() + QStringLiteral("/pwned")));
        QVERIFY(!QFile::exists(folder + QStringLiteral("/pwned")));

        const bool installerRan = installer == Installer::exits && digestMatches;
        const QByteArray arguments = readFile(folder + QStringLiteral("/installer-arguments"));
        if (installerRan) {
            // The package path arrives as one line, so it was passed as a single argument despite
            // its blanks, quotes and dollar signs.
            QCOMPARE(arguments, ("install\n-y\n" + package + u'\n').toUtf8());
            QCOMPARE(readFile(folder + QStringLiteral("/zorvel_travik_inno.log")),
                     QByteArray("the installer speaks\n"));
        } else {
            QVERIFY(!QFile::exists(folder + QStringLiteral("/installer-arguments")));
        }
    }
};

ZT_TEST_MAIN(DebianUpdateHelperScriptTest)
#include "DebianUpdateHelperScriptTest.moc"
