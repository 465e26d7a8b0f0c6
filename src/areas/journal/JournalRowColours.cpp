/*
 * Picks an entry's colour by ordered tests in which the first match wins: a severity decides
 * alone, and category and alarm level count only without one.
 */
#include "areas/journal/JournalRowColours.h"

#include "areas/journal/JournalEvent.h"

namespace zt {

quint32 severityColour(const QString& severity)
{
    const QString key = severity.toUpper();
    if (key == u"CRITICAL" || key == u"ERROR")
        return journalColours::alarmRed;
    if (key == u"WARNING")
        return journalColours::warningYellow;
    if (key == u"SUCCESS")
        return journalColours::successGreen;
    return journalColours::neutralGrey;
}

quint32 rowColour(const JournalEvent& event)
{
    const QString severity = event.severityKey();
    // Even an unlisted severity ends the search here: "INFO" on an "ALARM" entry gives grey, not
    // red.
    if (!severity.isEmpty())
        return severityColour(severity);
    const QString category = event.typeKey();
    // No alarm type becomes an empty text, which matches no level.
    const QString level = event.alarmType.value_or(QString()).toUpper();
    if (category == u"ALARM" || level == u"HIGH")
        return journalColours::alarmRed;
    if (category == u"INCIDENTS" || category == u"SERVICE" || level == u"MEDIUM")
        return journalColours::warningYellow;
    // Reached only when the level is neither "HIGH" nor "MEDIUM", so a "NORMAL" entry of medium
    // level is yellow.
    if (category == u"SECURITY_DEACTIVATE" || category == u"NORMAL")
        return journalColours::successGreen;
    return journalColours::neutralGrey;
}

} // namespace zt
