#pragma once

#include "areas/journal/JournalDayGroups.h"
#include "base/ValueType.h"
#include "l10n/AppLocale.h"

#include <QtCore/QDateTime>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

#include <optional>

namespace zt {

struct MonitoredObject;
struct ObjectLogsTabState;

// Live events by device id, newest first (DeviceLiveStates::deviceEvents).
using DeviceEventLists = QMap<QString, QList<QJsonObject>>;

// A row's "createDate" in local time: an ISO-8601 text with or without a zone, or a number (or
// a text holding one) since the epoch; none for anything else.
std::optional<QDateTime> deviceLogRowTime(const QJsonObject& row);

// Live events are shown on the first page of all types only.
bool deviceLogShowsLive(const ObjectLogsTabState& state);

// The live events that belong to the object, in the lists' order: those of a device whose id is
// the object's device id or id, or whose "hubNumber" is the object's number; for a virtual
// object only those without "partitionNum" or of its partition (1 when it has none); and within
// the tab's period, both days whole (an event whose date does not read passes). None while the
// tab shows another page or one type.
QList<QJsonObject> deviceLogLiveRows(const MonitoredObject& object, const ObjectLogsTabState& state,
                                     const DeviceEventLists& events);

// The live rows, then the page's rows whose "id" is not among the live rows' ids.
QList<QJsonObject> deviceLogVisibleRows(const QList<QJsonObject>& live,
                                        const QList<QJsonObject>& page);

// What the table shows: the rows newest first, dateless ones last, and the list's lines, a
// day's title before its first row.
struct DeviceLogView
{
    QList<QJsonObject> rows;
    // A title line's event is -1; a row line's is its index in rows.
    QList<JournalListItem> lines;

    ZT_VALUE(DeviceLogView, rows, lines);
};

// Groups the rows by their local day, newest first; rows without a readable date come last
// under "NO DATE".
DeviceLogView groupDeviceLogByDay(const QList<QJsonObject>& rows, AppLocale locale);

// What the tab shows for the state and the live events, as every build computes it.
DeviceLogView deviceLogView(const MonitoredObject& object, const ObjectLogsTabState& state,
                            const DeviceEventLists& events, AppLocale locale);

// "ВТОРНИК, 5 МАЙ 2026 Г." / "СЕЙСЕНБІ, 2026 Ж. 5 МАМЫР" / "TUESDAY, 5 MAY 2026": the
// journal's day title in capitals, with the stand-alone month name.
QString deviceLogDayTitle(const QDate& day, AppLocale locale);

// "Page 3 of 5" with a known count, else "Page 3"; page counts from 0.
QString deviceLogPageText(int page, int totalPage, AppLocale locale);

} // namespace zt
