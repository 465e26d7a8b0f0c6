/*
 * Flattens an incident's history into timeline rows, putting a day caption wherever the day
 * changes. Entry rows hold an index into the list they were built from, so they are only
 * meaningful together with that same list in that same order.
 */
#include "areas/monitoring/IncidentHistoryRow.h"

#include "areas/journal/JournalRowLook.h"
#include "areas/monitoring/ShownDateTime.h"
#include "base/TextForm.h"

namespace zt {

QString IncidentHistoryRow::toString() const
{
    return TextForm(*this).str();
}

// The OR sets the alpha byte to opaque: a colour of 0x00112233 comes out as 0xFF112233.
quint32 incidentHistorySeverityColour(const QString& severity)
{
    // The journal's rows and the history's dots share one colour per severity.
    return 0xFF000000 | journalSeverityColour(severity);
}

QList<IncidentHistoryRow> incidentHistoryRows(const QList<IncidentHistoryEntry>& entries)
{
    QList<IncidentHistoryRow> rows;
    // Room for the worst case, in which every entry starts a day of its own.
    rows.reserve(entries.size() * 2);
    // Starts absent, so the first entry gets a caption even when that caption is "—".
    std::optional<QString> lastCaption;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const IncidentHistoryEntry& entry = entries.at(i);
        const std::optional<QDateTime> when = parseShownDateTime(entry.createDate);
        const QString caption =
            when ? when->toString(QStringLiteral("dd.MM.yy")) : QStringLiteral("—");
        // Only the previous caption is compared. Two entries of 02.03.24 followed by one of
        // 01.03.24 give five rows, and a day that comes back later is captioned again.
        if (caption != lastCaption) {
            IncidentHistoryRow captionRow;
            captionRow.kind = IncidentHistoryRow::Kind::dayCaption;
            captionRow.caption = caption;
            rows.append(std::move(captionRow));
            lastCaption = caption;
        }
        IncidentHistoryRow entryRow;
        entryRow.time = when ? when->toString(QStringLiteral("HH:mm:ss")) : entry.createDate;
        entryRow.entry = i;
        entryRow.colour = incidentHistorySeverityColour(entry.severity);
        rows.append(std::move(entryRow));
    }
    return rows;
}

} // namespace zt
