/*
 * Turns a status text into one of the console's states. The text is brought to one spelling and
 * looked up whole in a table; what is not found becomes unknown, with a log warning the first time
 * that text is seen.
 */
#include "kit/SecurityStatusView.h"

#include "app/log/AppLogger.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QString>

namespace zt {

namespace {

// Each spelling once; older hubs say "STAY" or "ARM" where newer ones say "NIGHT_MODE" or
// "ARMED", and a hub that is starting up counts as online.
const QHash<QString, SecurityStatusView>& statusAliases()
{
    using S = SecurityStatusView;
    // Built once, at the first call. Keys must be in upper case with underscores, since the lookup
    // key is brought to that form and any other entry would never match.
    static const QHash<QString, SecurityStatusView> aliases{
        {QStringLiteral("ARMED"), S::armed},
        {QStringLiteral("SECURITY_ACTIVE"), S::armed},
        {QStringLiteral("ARM"), S::armed},
        {QStringLiteral("DISARMED"), S::disarmed},
        {QStringLiteral("SECURITY_DISABLED"), S::disarmed},
        {QStringLiteral("DISARM"), S::disarmed},
        {QStringLiteral("STAY"), S::nightMode},
        {QStringLiteral("STAY_HOME"), S::nightMode},
        {QStringLiteral("NIGHT_MODE"), S::nightMode},
        {QStringLiteral("NIGHTMODE"), S::nightMode},
        {QStringLiteral("PARTLY_ARMED"), S::partlyArmed},
        {QStringLiteral("PARTLY"), S::partlyArmed},
        {QStringLiteral("EXIT_DELAY"), S::exitDelay},
        {QStringLiteral("ENTRY_DELAY"), S::entryDelay},
        {QStringLiteral("DISARMED_DELAY"), S::disarmedDelay},
        {QStringLiteral("ALARM"), S::alarm},
        {QStringLiteral("FIRE"), S::fire},
        {QStringLiteral("FIRE_ALARM"), S::fire},
        {QStringLiteral("SLEEP"), S::sleep},
        {QStringLiteral("SLEEP_MODE"), S::sleep},
        {QStringLiteral("SLEEPING"), S::sleep},
        {QStringLiteral("OFFLINE_LOST"), S::offline},
        {QStringLiteral("OFFLINE"), S::offline},
        {QStringLiteral("LOST"), S::offline},
        {QStringLiteral("ONLINE"), S::online},
        {QStringLiteral("ALIVE"), S::online},
        {QStringLiteral("STARTUP"), S::online},
        {QStringLiteral("BOOTING"), S::online},
    };
    return aliases;
}

} // namespace

SecurityStatusView parseSecurityStatus(QStringView code)
{
    // "night-mode" becomes "NIGHT_MODE" and is found. Spaces are not trimmed, so "ARMED" with a
    // space after it is unknown.
    QString key = code.toString().toUpper();
    key.replace(QLatin1Char('-'), QLatin1Char('_'));
    const auto found = statusAliases().constFind(key);
    if (found != statusAliases().constEnd())
        return *found;
    // Every live message repeats the status: one warning for each text is enough to see it.
    static QSet<QString> warned;
    // The set remembers the text as it came, not the normalised key, so "foo" and "FOO" warn once
    // each. An empty text gives unknown without a warning.
    if (!code.isEmpty() && !warned.contains(code.toString())) {
        warned.insert(code.toString());
        appLogger().warning(QStringLiteral("Неизвестный статус охраны прибора: ") +
                            code.toString());
    }
    return SecurityStatusView::unknown;
}

} // namespace zt
