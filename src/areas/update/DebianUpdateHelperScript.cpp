/*
 * Builds the text of a shell script that replaces the installed console after it has ended.
 * debianUpdateHelperScript() first refuses inputs it cannot write, then appends the script piece
 * by piece: quoted variables, the note and start_console functions, the wait, the digest check,
 * the installation and the clean-up. It only returns the text; DebianUpdateInstaller writes it to
 * disk and runs it. The order of the pieces is the order of execution, so variables and functions
 * have to come before the steps that use them.
 */
#include "areas/update/DebianUpdateHelperScript.h"

#include "areas/update/UpdateHelperFiles.h"
#include "areas/update/UpdateLog.h"
#include "base/TextForm.h"

#include <algorithm>

namespace zt {

namespace {

// A POSIX single-quoted word: nothing in it is interpreted; a ' ends the quote, is written
// escaped and the quote opens again.
QString shLiteral(const QString& value)
{
    QString escaped = value;
    // For example, it's becomes 'it'\''s', which the shell reads back as one word.
    escaped.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + escaped + u'\'';
}

bool holdsControl(const QString& value)
{
    return std::any_of(value.cbegin(), value.cend(),
                       [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

// The first word of the command must not be empty because the script looks it up by name before
// running it. An empty digest passes here, and the script itself then cancels the installation.
bool writable(const DebianHelperInputs& inputs)
{
    if (inputs.installCommand.isEmpty() || inputs.installCommand.constFirst().isEmpty() ||
        inputs.processId <= 0 || inputs.waitSeconds < 0 || inputs.forceWaitSeconds < 0) {
        return false;
    }
    QStringList values{inputs.packagePath, inputs.sha256, inputs.folder, inputs.executablePath};
    values += inputs.installCommand;
    return std::none_of(values.cbegin(), values.cend(), holdsControl);
}

} // namespace

QString DebianHelperInputs::toString() const
{
    return TextForm(*this).str();
}

std::optional<QString> debianUpdateHelperScript(const DebianHelperInputs& inputs)
{
    // A process id of 0 or below would name a whole process group for kill.
    if (!writable(inputs))
        return std::nullopt;
    const QString folder = inputs.folder + u'/';
    const QString installerLog = folder + installerLogFileName;
    QStringList command;
    // Each word is quoted on its own, so a word with spaces stays one argument after the join.
    for (const QString& word : inputs.installCommand)
        command.append(shLiteral(word));
    const QString program = inputs.installCommand.constFirst();
    const QString failedLine = QStringLiteral("установка НЕ выполнена. Подробности: ") +
                               installerLog + QStringLiteral(". Инсталлятор оставлен: ") +
                               inputs.packagePath;

    QString s;
    s += QStringLiteral("#!/bin/sh\n"
                        "# Installs a downloaded release of the console once the console has "
                        "ended, then starts it again.\n");
    s += QStringLiteral("log=") + shLiteral(folder + updateLogFileName) + u'\n';
    s += QStringLiteral("installer_log=") + shLiteral(installerLog) + u'\n';
    s += QStringLiteral("package=") + shLiteral(inputs.packagePath) + u'\n';
    // sha256sum prints lower-case hex and the script compares plain strings, so an upper-case
    // digest would never match.
    s += QStringLiteral("expected=") + shLiteral(inputs.sha256.toLower()) + u'\n';
    s += QStringLiteral("console=") + shLiteral(inputs.executablePath) + u'\n';
    // This must be the same path that DebianUpdateInstaller::start() writes the script to, since
    // the script deletes itself through it.
    s += QStringLiteral("helper=") + shLiteral(folder + shellHelperFileName) + u'\n';
    s += QStringLiteral("console_pid=") + QString::number(inputs.processId) + u'\n';
    // The message is passed to printf as an argument and not as the format, so a percent sign in
    // it is printed as it stands.
    s += QStringLiteral("\n"
                        "note() {\n"
                        "    printf '%s %s\\n' \"$(date +%H:%M:%S)\" \"$1\" >> \"$log\"\n"
                        "}\n"
                        "\n"
                        "# In a session of its own and with no stream of the helper's, so that "
                        "the console outlives it.\n"
                        "start_console() {\n"
                        "    if command -v setsid >/dev/null 2>&1; then\n"
                        "        setsid \"$console\" >/dev/null 2>&1 </dev/null &\n"
                        "    else\n"
                        "        nohup \"$console\" >/dev/null 2>&1 </dev/null &\n"
                        "    fi\n"
                        "}\n"
                        "\n"
                        "note 'старт скрипта обновления'\n"
                        "\n"
                        "polls=0\n");
    // One poll takes half a second, so the default 60 seconds become 120 polls. kill -0 sends no
    // signal and only tells whether the process is there, which ends the loop early once the
    // console has closed.
    s += QStringLiteral("while [ \"$polls\" -lt ") + QString::number(inputs.waitSeconds * 2) +
         QStringLiteral(" ] && kill -0 \"$console_pid\" 2>/dev/null; do\n");
    s += QStringLiteral("    sleep 0.5\n"
                        "    polls=$((polls + 1))\n"
                        "done\n"
                        "if kill -0 \"$console_pid\" 2>/dev/null; then\n"
                        "    note 'приложение не закрылось само — снимаем процесс'\n"
                        "    kill -9 \"$console_pid\" 2>/dev/null\n");
    // Gives the killed process time to disappear before its files are replaced.
    s += QStringLiteral("    sleep ") + QString::number(inputs.forceWaitSeconds) + u'\n';
    // A package that cannot be read gives an empty digest and takes the same branch as a wrong
    // one. The test for an empty expected value is needed because two empty strings would
    // otherwise compare as equal. The console is started again before the script exits, as on the
    // other failure paths.
    s += QStringLiteral("else\n"
                        "    note 'приложение закрылось'\n"
                        "fi\n"
                        "\n"
                        "# Checked once more right before it is installed: the package waited in "
                        "the folder while the console closed.\n"
                        "actual=$(sha256sum < \"$package\" 2>/dev/null | cut -d ' ' -f 1)\n"
                        "if [ -z \"$expected\" ] || [ \"$actual\" != \"$expected\" ]; then\n"
                        "    note 'контрольная сумма пакета не совпадает — установка отменена, "
                        "пакет удалён'\n"
                        "    rm -f -- \"$package\"\n"
                        "    start_console\n"
                        "    exit 1\n"
                        "fi\n"
                        "\n");
    // Looking the command up first gives the update log a clear reason; on this path the package
    // stays in the folder.
    s += QStringLiteral("if ! command -v ") + shLiteral(program) +
         QStringLiteral(" >/dev/null 2>&1; then\n");
    s += QStringLiteral("    note ") +
         shLiteral(QStringLiteral("установщик не запустился: команда не найдена: ") + program) +
         u'\n';
    s += QStringLiteral("    start_console\n"
                        "    exit 1\n"
                        "fi\n");
    // The package goes last, after the quoted words, as in 'pkexec' '/usr/bin/apt-get' 'install'
    // '-y' '--reinstall' "$package". The exit code has to be saved at once, because the next
    // command, even note, would overwrite it.
    s += command.join(u' ') + QStringLiteral(" \"$package\" >\"$installer_log\" 2>&1 </dev/null\n"
                                             "code=$?\n"
                                             "note \"установщик завершился с кодом $code\"\n"
                                             "if [ \"$code\" -ne 0 ]; then\n");
    s += QStringLiteral("    note ") + shLiteral(failedLine) + u'\n';
    // After a failed installation the package is kept, as the logged line says, and the
    // installer's code becomes the script's own. Only the successful path removes the package and,
    // as its last step, the helper.
    s += QStringLiteral("    start_console\n"
                        "    exit \"$code\"\n"
                        "fi\n"
                        "note 'запуск приложения'\n"
                        "start_console\n"
                        "rm -f -- \"$package\"\n"
                        "note 'готово'\n"
                        "rm -f -- \"$helper\"\n");
    return s;
}

} // namespace zt
