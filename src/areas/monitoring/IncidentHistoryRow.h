#pragma once

#include "areas/monitoring/IncidentHistoryEntry.h"
#include "base/Enumeration.h"
#include "base/ValueType.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

ZT_ENUM(IncidentHistoryRowKind, dayCaption, entry)

// One line of an incident's history timeline: a day caption, or an entry with its time as
// shown and the colour of its severity.
struct IncidentHistoryRow
{
    using Kind = IncidentHistoryRowKind;

    Kind kind = Kind::entry;
    // "dd.MM.yy", or "—" for entries whose date does not read; for a caption only.
    QString caption;
    // "HH:mm:ss", or the entry's createDate as sent when it does not read; for an entry only.
    QString time;
    // The entry's index in the history; for an entry only.
    qsizetype entry = -1;
    // 0xAARRGGBB; for an entry only.
    quint32 colour = 0;

    ZT_VALUE(IncidentHistoryRow, kind, caption, time, entry, colour);
};

// The entries in the order given, each day's first one after a caption of its day: a caption
// whenever the day differs from the entry before's. Times are shown in the zone they are
// written in.
QList<IncidentHistoryRow> incidentHistoryRows(const QList<IncidentHistoryEntry>& entries);

// "CRITICAL" and "ERROR" red, "WARNING" yellow, "SUCCESS" green, any other grey.
quint32 incidentHistorySeverityColour(const QString& severity);

} // namespace zt
