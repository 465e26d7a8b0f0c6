#include "areas/update/PowerShellUpdateScript.h"

#include "areas/update/UpdateHelperFiles.h"
#include "areas/update/UpdateLog.h"
#include "base/TextForm.h"

#include <QtCore/QStringList>

namespace zt {

namespace {

// A PowerShell single-quoted string: nothing in it is interpreted, and a ' is written twice.
QString psLiteral(const QString& value)
{
    QString doubled = value;
    doubled.replace(u'\'', QStringLiteral("''"));
    return u'\'' + doubled + u'\'';
}

} // namespace

QString PowerShellScriptInputs::toString() const
{
    return TextForm(*this).str();
}

QString consoleProcessName(const QString& executablePath)
{
    const qsizetype cut =
        std::max(executablePath.lastIndexOf(u'\\'), executablePath.lastIndexOf(u'/'));
    QString name = executablePath.mid(cut + 1);
    if (name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

QString powerShellUpdateScript(const PowerShellScriptInputs& inputs)
{
    const QString folder = inputs.folder + u'\\';
    const QString log = psLiteral(folder + updateLogFileName);
    const QString installerLog = folder + installerLogFileName;
    const QString script = psLiteral(folder + powerShellScriptFileName);
    const QString installer = psLiteral(inputs.installerPath);
    const QString console = psLiteral(inputs.executablePath);
    const QString name = psLiteral(consoleProcessName(inputs.executablePath));
    // PowerShell 5.1 joins -ArgumentList with blanks and no quotes, so the log switch carries
    // its own double quotes to stay one argument when the folder's path holds a blank.
    const QString logSwitch = psLiteral(u'"' + QStringLiteral("/LOG=") + installerLog + u'"');
    // The paths go into the line as one literal: in a double-quoted string $(...), $name and the
    // backtick of a user's folder name would be run or expanded.
    const QString failedLine =
        psLiteral(QStringLiteral("установка НЕ выполнена. Подробности: ") + installerLog +
                  QStringLiteral(". Инсталлятор оставлен: ") + inputs.installerPath);
    const QStringList lines{
        QString(QChar(0xFEFF)),
        QStringLiteral("$log = ") + log,
        QStringLiteral("function Note($m) { \"$(Get-Date -Format 'HH:mm:ss') $m\" | Out-File "
                       "-FilePath $log -Append -Encoding utf8 }"),
        QString(),
        QStringLiteral("Note 'старт скрипта обновления'"),
        QString(),
        // The console's own id, written in: PowerShell's $PID would be the script's.
        QStringLiteral("try { Wait-Process -Id ") + QString::number(inputs.processId) +
            QStringLiteral(" -Timeout 60 -ErrorAction Stop } catch { }"),
        QStringLiteral("for ($i = 0; $i -lt 60; $i++) {"),
        QStringLiteral("  if (-not (Get-Process -Name ") + name +
            QStringLiteral(" -ErrorAction SilentlyContinue)) { break }"),
        QStringLiteral("  Start-Sleep -Milliseconds 500"),
        QStringLiteral("}"),
        QStringLiteral("if (Get-Process -Name ") + name +
            QStringLiteral(" -ErrorAction SilentlyContinue) {"),
        QStringLiteral("  Note 'приложение не закрылось само — снимаем процесс'"),
        QStringLiteral("  Stop-Process -Name ") + name +
            QStringLiteral(" -Force -ErrorAction SilentlyContinue"),
        QStringLiteral("  Start-Sleep -Seconds 2"),
        QStringLiteral("} else {"),
        QStringLiteral("  Note 'приложение закрылось'"),
        QStringLiteral("}"),
        QString(),
        QStringLiteral("try {"),
        // Without -Wait, and with the handle read at once: with -Wait -PassThru PowerShell 5.1
        // may report the exit code as $null.
        QStringLiteral("  $p = Start-Process -FilePath ") + installer +
            QStringLiteral(" -ArgumentList '/VERYSILENT','/SUPPRESSMSGBOXES','/NORESTART',"
                           "'/CLOSEAPPLICATIONS','/NORESTARTAPPLICATIONS',") +
            logSwitch + QStringLiteral(" -PassThru"),
        QStringLiteral("  $null = $p.Handle"),
        QStringLiteral("  $p.WaitForExit()"),
        QStringLiteral("  $code = $p.ExitCode"),
        QStringLiteral("  Note \"установщик завершился с кодом $code\""),
        QStringLiteral("} catch {"),
        QStringLiteral("  Note \"установщик не запустился: $_\""),
        QStringLiteral("  Start-Process -FilePath ") + console,
        QStringLiteral("  exit 1"),
        QStringLiteral("}"),
        QStringLiteral("if ($code -ne 0) {"),
        QStringLiteral("  Note ") + failedLine,
        QStringLiteral("  Start-Process -FilePath ") + console,
        QStringLiteral("  exit $code"),
        QStringLiteral("}"),
        QStringLiteral("Note 'запуск приложения'"),
        QStringLiteral("Start-Process -FilePath ") + console,
        QStringLiteral("Remove-Item -LiteralPath ") + installer +
            QStringLiteral(" -Force -ErrorAction SilentlyContinue"),
        QStringLiteral("Note 'готово'"),
        QStringLiteral("Remove-Item -LiteralPath ") + script +
            QStringLiteral(" -Force -ErrorAction SilentlyContinue"),
    };
    return lines.join(u'\n') + u'\n';
}

} // namespace zt
