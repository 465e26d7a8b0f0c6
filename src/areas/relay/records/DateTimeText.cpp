#include "areas/relay/records/DateTimeText.h"

#include "base/TimeTexts.h"

namespace zt {

namespace {

// The form the time is written in: local as it is, any other converted to UTC.
QDateTime writtenForm(const QDateTime& time)
{
    return time.timeSpec() == Qt::LocalTime ? time : time.toUTC();
}

} // namespace

QString isoDateTimeText(const QDateTime& time)
{
    return writtenForm(time).toString(Qt::ISODateWithMs);
}

std::optional<QDateTime> parseWritableIsoDateTime(const QString& text)
{
    const std::optional<QDateTime> time = parseIsoDateTime(text);
    if (!time)
        return std::nullopt;
    // ISO-8601 text has four-digit years. A time whose offset carries it out of them, such as
    // 9999-12-31T23:59:59-14:00, could be read but never written back, and the spool would then
    // throw its event away as a broken record.
    const int year = writtenForm(*time).date().year();
    if (year < 1 || year > 9999)
        return std::nullopt;
    return time;
}

} // namespace zt
