#pragma once

#include "api/envelope/PagedResult.h"
#include "areas/journal/JournalEventType.h"
#include "base/ValueType.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

// What the object card's log tab holds while it is shown.
struct ObjectLogsTabState
{
    std::optional<QDate> startDate;
    std::optional<QDate> endDate;
    std::optional<QString> typeId;
    // The type filter's choices.
    QList<JournalEventType> types;
    // The page shown, counted from 0.
    int page = 0;
    // The last page received. Rows as received: a hub's come from the journal, a device's from
    // its command log, so the table reads them by key rather than as one record type.
    JsonPage result;
    // A page request runs; the first one starts with the tab.
    bool loading = true;
    // An export runs: the export control is disabled meanwhile.
    bool exporting = false;

    ZT_VALUE(ObjectLogsTabState, startDate, endDate, typeId, types, page, result, loading,
             exporting);
};

// The start date as "yyyy-MM-dd" + "T00:00:00"; none without one.
std::optional<QString> deviceLogExportFromParam(const ObjectLogsTabState& state);
// The end date as "yyyy-MM-dd" + "T23:59:59"; none without one.
std::optional<QString> deviceLogExportToParam(const ObjectLogsTabState& state);

} // namespace zt
