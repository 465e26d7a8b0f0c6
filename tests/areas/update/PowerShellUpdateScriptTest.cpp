/*
 * Pins down the PowerShell script that finishes an update once the console has closed. One test
 * compares the whole script for plain paths; another picks single lines by number for paths that
 * need careful quoting. A third checks how the process name is derived from the executable's path,
 * and the last lets WindowsUpdateInstaller write the script and reads its raw bytes. A line added
 * to or removed from the script therefore affects the full text, the line numbers and the count of
 * line breaks together.
 */
#include "areas/update/PowerShellUpdateScript.h"
#include "areas/update/WindowsUpdateInstaller.h"
#include "support/TestMain.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using namespace zt;

namespace powershellscript {

// The expected script below spells this path out instead of using the constant, so a change here
// has to be repeated there.
const QString kTemp = QStringLiteral(R"(C:\Users\op\AppData\Local\Temp)");

// Paths without blanks or apostrophes, so the expected text shows the script with no escaping. The
// process id 4242 reappears in the Wait-Process line.
PowerShellScriptInputs psPlainInputs()
{
    return {.installerPath = kTemp + QStringLiteral(R"(\Zorvel_Travik_Setup_1.4.2.exe)"),
            .folder = kTemp,
            .executablePath = QStringLiteral(R"(C:\Program Files\Zorvel Travik\zorvel-travik.exe)"),
            .processId = 4242};
}

// The script's lines, numbered from 1 as they stand in the file.
QString lineOf(const QString& script, int number)
{
    return script.split(u'\n').value(number - 1);
}

} // namespace powershellscript

using namespace powershellscript;

class PowerShellUpdateScriptTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The script waits up to 60 seconds for the process id, swallowing the error if that process
    // is already gone. It then looks for the name up to 60 times, 500 ms apart, about 30 seconds
    // more, before it stops the process by force. If the installer cannot start or returns a code
    // other than 0, the old console is started again and the installer file is kept; on success
    // the installer and the script are deleted.
    void writesTheWholeScriptForAPlainFolder()
    {
        // The raw string opens with a line break, which puts the mark on a line of its own. Within
        // the script, -PassThru is what yields $p, and reading $p.Handle early keeps the exit code
        // available after the process has ended.
        const QString expected = QString(QChar(0xFEFF)) + QStringLiteral(R"(
$log = 'C:\Users\op\AppData\Local\Temp\zorvel_travik_update.log'
function Note($m) { "$(Get-Date -Format 'HH:mm:ss') $m" | Out-File -FilePath $log -Append -Encoding utf8 }

Note 'старт скрипта обновления'

try { Wait-Process -Id 4242 -Timeout 60 -ErrorAction Stop } catch { }
for ($i = 0; $i -lt 60; $i++) {
  if (-not (Get-Process -Name 'zorvel-travik' -ErrorAction SilentlyContinue)) { break }
  Start-Sleep -Milliseconds 500
}
if (Get-Process -Name 'zorvel-travik' -ErrorAction SilentlyContinue) {
  Note 'приложение не закрылось само — снимаем процесс'
  Stop-Process -Name 'zorvel-travik' -Force -ErrorAction SilentlyContinue
  Start-Sleep -Seconds 2
} else {
  Note 'приложение закрылось'
}

try {
  $p = Start-Process -FilePath 'C:\Users\op\AppData\Local\Temp\Zorvel_Travik_Setup_1.4.2.exe' -ArgumentList '/VERYSILENT','/SUPPRESSMSGBOXES','/NORESTART','/CLOSEAPPLICATIONS','/NORESTARTAPPLICATIONS','"/LOG=C:\Users\op\AppData\Local\Temp\zorvel_travik_inno.log"' -PassThru
  $null = $p.Handle
  $p.WaitForExit()
  $code = $p.ExitCode
  Note "установщик завершился с кодом $code"
} catch {
  Note "установщик не запустился: $_"
  Start-Process -FilePath 'C:\Program Files\Zorvel Travik\zorvel-travik.exe'
  exit 1
}
if ($code -ne 0) {
  Note 'установка НЕ выполнена. Подробности: C:\Users\op\AppData\Local\Temp\zorvel_travik_inno.log. Инсталлятор оставлен: C:\Users\op\AppData\Local\Temp\Zorvel_Travik_Setup_1.4.2.exe'
  Start-Process -FilePath 'C:\Program Files\Zorvel Travik\zorvel-travik.exe'
  exit $code
}
Note 'запуск приложения'
Start-Process -FilePath 'C:\Program Files\Zorvel Travik\zorvel-travik.exe'
Remove-Item -LiteralPath 'C:\Users\op\AppData\Local\Temp\Zorvel_Travik_Setup_1.4.2.exe' -Force -ErrorAction SilentlyContinue
Note 'готово'
Remove-Item -LiteralPath 'C:\Users\op\AppData\Local\Temp\zorvel_travik_update.ps1' -Force -ErrorAction SilentlyContinue
)");
        QCOMPARE(powerShellUpdateScript(psPlainInputs()), expected);
    }

    void quotesEveryPathAsALiteral_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("executable");
        // Counted as lineOf counts, from 1 with the mark's line included. Inserting a line into
        // the script shifts the numbers of the rows behind it.
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("expected");

        // Inside a single-quoted PowerShell string an apostrophe is written twice, so O'Brien has
        // to appear as O''Brien.
        const QString apostrophe = QStringLiteral(R"(C:\Users\O'Brien\Temp)");
        const QString blank = QStringLiteral(R"(C:\Temp dir)");
        // A subexpression, a backtick escape and a variable, all of which PowerShell would expand
        // inside double quotes. Single quotes keep them as plain characters.
        const QString code = QStringLiteral(R"(C:\Users\$(calc)`n$env:X\Temp)");
        const QString exe = QStringLiteral(R"(C:\Apps\zorvel-travik.exe)");
        QTest::newRow("apostrophe: the update log")
            << apostrophe << exe << 2
            << QStringLiteral(R"($log = 'C:\Users\O''Brien\Temp\zorvel_travik_update.log')");
        // Two layers of quoting meet here: the single quotes belong to PowerShell and need the
        // doubled apostrophe, while the double quotes inside are passed on to the installer.
        QTest::newRow("apostrophe: the installer's log switch")
            << apostrophe << exe << 21
            << QStringLiteral(
                   R"(  $p = Start-Process -FilePath 'C:\Users\O''Brien\Temp\Zorvel_Travik_Setup_2.0.exe' -ArgumentList '/VERYSILENT','/SUPPRESSMSGBOXES','/NORESTART','/CLOSEAPPLICATIONS','/NORESTARTAPPLICATIONS','"/LOG=C:\Users\O''Brien\Temp\zorvel_travik_inno.log"' -PassThru)");
        QTest::newRow("apostrophe: the line of a failed installation")
            << apostrophe << exe << 32
            << QStringLiteral(
                   R"(  Note 'установка НЕ выполнена. Подробности: C:\Users\O''Brien\Temp\zorvel_travik_inno.log. Инсталлятор оставлен: C:\Users\O''Brien\Temp\Zorvel_Travik_Setup_2.0.exe')");
        // The process name comes from the executable's path and needs its own escaping: it's.exe
        // becomes 'it''s'.
        QTest::newRow("apostrophe: the console's path and name")
            << apostrophe << QStringLiteral(R"(C:\Users\O'Brien\Apps\it's.exe)") << 14
            << QStringLiteral(
                   R"(  Stop-Process -Name 'it''s' -Force -ErrorAction SilentlyContinue)");
        QTest::newRow("apostrophe: the console started again")
            << apostrophe << QStringLiteral(R"(C:\Users\O'Brien\Apps\it's.exe)") << 37
            << QStringLiteral(R"(Start-Process -FilePath 'C:\Users\O''Brien\Apps\it''s.exe')");
        QTest::newRow("apostrophe: the script removes itself")
            << apostrophe << exe << 40
            << QStringLiteral(
                   R"(Remove-Item -LiteralPath 'C:\Users\O''Brien\Temp\zorvel_travik_update.ps1' -Force -ErrorAction SilentlyContinue)");
        // Start-Process joins its arguments with blanks and adds no quotes. Without the inner
        // double quotes the installer would receive /LOG=C:\Temp and dir\zorvel_travik_inno.log as
        // two arguments.
        QTest::newRow("blank: the log switch stays one argument")
            << blank << exe << 21
            << QStringLiteral(
                   R"(  $p = Start-Process -FilePath 'C:\Temp dir\Zorvel_Travik_Setup_2.0.exe' -ArgumentList '/VERYSILENT','/SUPPRESSMSGBOXES','/NORESTART','/CLOSEAPPLICATIONS','/NORESTARTAPPLICATIONS','"/LOG=C:\Temp dir\zorvel_travik_inno.log"' -PassThru)");
        QTest::newRow("code in a folder's name stays text in the log")
            << code << exe << 2
            << QStringLiteral(R"($log = 'C:\Users\$(calc)`n$env:X\Temp\zorvel_travik_update.log')");
        // Here the paths stand in the middle of a message. The whole message has to be
        // single-quoted, unlike the notes that insert $code or $_ on purpose.
        QTest::newRow("code in a folder's name stays text in the failure line")
            << code << exe << 32
            << QStringLiteral(
                   R"(  Note 'установка НЕ выполнена. Подробности: C:\Users\$(calc)`n$env:X\Temp\zorvel_travik_inno.log. Инсталлятор оставлен: C:\Users\$(calc)`n$env:X\Temp\Zorvel_Travik_Setup_2.0.exe')");
        // The extension is dropped whatever its case, while the name keeps its capitals.
        // Get-Process ignores case when it matches names.
        QTest::newRow("extension in capitals")
            << blank << QStringLiteral(R"(C:\APPS\ZORVEL-TRAVIK.EXE)") << 9
            << QStringLiteral("  if (-not (Get-Process -Name 'ZORVEL-TRAVIK' -ErrorAction "
                              "SilentlyContinue)) { break }");
    }

    void quotesEveryPathAsALiteral()
    {
        QFETCH(QString, folder);
        QFETCH(QString, executable);
        QFETCH(int, line);
        QFETCH(QString, expected);

        // The installer's path is built from the same folder, so one row's special characters
        // reach the log, installer and script paths alike.
        const QString script = powerShellUpdateScript(
            {.installerPath = folder + QStringLiteral(R"(\Zorvel_Travik_Setup_2.0.exe)"),
             .folder = folder,
             .executablePath = executable,
             .processId = 7});
        QCOMPARE(lineOf(script, line), expected);
    }

    // Get-Process and Stop-Process expect the name without folder or .exe, so a wrong result here
    // would make the script miss a console that is still running.
    void namesTheConsoleProcess_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");

        QTest::newRow("backslashes")
            << QStringLiteral(R"(C:\A\zorvel-travik.exe)") << QStringLiteral("zorvel-travik");
        QTest::newRow("capitals") << QStringLiteral(R"(C:\A\Zorvel.EXE)")
                                  << QStringLiteral("Zorvel");
        QTest::newRow("mixed case") << QStringLiteral("C:/A/b.ExE") << QStringLiteral("b");
        // Both separators count, and the last one of either kind decides: C:/A\B/c.exe gives c.
        QTest::newRow("slashes and backslashes")
            << QStringLiteral(R"(C:/A\B/c.exe)") << QStringLiteral("c");
        QTest::newRow("no extension")
            << QStringLiteral("/usr/bin/zorvel-travik") << QStringLiteral("zorvel-travik");
        // The ending is removed only at the very end of the name, so a.exe.bak stays whole.
        QTest::newRow("only the final .exe")
            << QStringLiteral(R"(C:\A\a.exe.bak)") << QStringLiteral("a.exe.bak");
        QTest::newRow("no folder") << QStringLiteral("run.exe") << QStringLiteral("run");
    }

    void namesTheConsoleProcess()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(consoleProcessName(path), name);
    }

    // Windows PowerShell reads a script as UTF-8 only after the byte-order mark; the script's
    // own lines end with LF alone.
    void writesTheScriptAsUtf8WithTheMark()
    {
        QTemporaryDir dir;
        WindowsUpdateInstaller installer;
        // No setup.exe is created in the folder, and the script is written all the same. The
        // executable's path uses forward slashes on purpose, for the last check below.
        const InstallRequest request{.installerPath = dir.path() + QStringLiteral("/setup.exe"),
                                     .version = QStringLiteral("2.0"),
                                     .sha256 = QStringLiteral("ab"),
                                     .folder = dir.path(),
                                     .executablePath = QStringLiteral("C:/A/zorvel-travik.exe"),
                                     .processId = 9};
        // No command interpreter here: the script is written and its start fails.
        const std::optional<UpdateFailure> failure = installer.start(request);
        QVERIFY(failure);
        QCOMPARE(failure->kind(), UpdateFailureKind::installer);

        // The script is still there after the failed start, which is what lets the test read it.
        QFile file(dir.path() + QStringLiteral("/zorvel_travik_update.ps1"));
        // Opened without the Text flag, so line endings arrive unchanged and the search for a
        // carriage return below means something.
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF\n$log = '"));
        QVERIFY(bytes.endsWith("-Force -ErrorAction SilentlyContinue\n"));
        QVERIFY(!bytes.contains('\r'));
        QCOMPARE(bytes.count('\n'), 40);
        QVERIFY(bytes.contains(QStringLiteral("Note 'старт скрипта обновления'\n").toUtf8()));
        // The script reads Windows paths whatever separator Qt handed out.
        QVERIFY(bytes.contains("-Name 'zorvel-travik'"));
        // The request gave C:/A/zorvel-travik.exe; the doubled backslashes are C++ escapes, so the
        // script holds C:\A\zorvel-travik.exe.
        QVERIFY(bytes.contains("Start-Process -FilePath 'C:\\A\\zorvel-travik.exe'"));
    }
};

ZT_TEST_MAIN(PowerShellUpdateScriptTest)
#include "PowerShellUpdateScriptTest.moc"
