#include "areas/journal/JournalDayGroups.h"

#include "base/IsoDateTimeFields.h"
#include "base/TextForm.h"

#include <QtCore/QLocale>

#include <algorithm>
#include <limits>
#include <vector>

namespace zt {

namespace {

QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

struct DatedEntry
{
    qsizetype index;
    // What sorts the entries; unreadable dates at the very beginning of time, so they go last.
    qint64 sortKey;
    QDate day;
};

} // namespace

QString JournalListItem::toString() const
{
    return TextForm(*this).str();
}

QString journalDayHeaderLabel(const QDate& date, AppLocale locale)
{
    const QLocale qt = qtLocaleOf(locale);
    const QString weekday = capitalised(qt.toString(date, QStringLiteral("dddd")));
    const QString month = capitalised(qt.standaloneMonthName(date.month(), QLocale::LongFormat));
    const QString day = QString::number(date.day());
    const QString year = QString::number(date.year());
    switch (locale) {
    case AppLocale::ru:
        return QStringLiteral("%1, %2 %3 %4 г.").arg(weekday, day, month, year);
    case AppLocale::kk:
        return QStringLiteral("%1, %2 ж. %3 %4").arg(weekday, year, day, month);
    case AppLocale::en:
        break;
    }
    return QStringLiteral("%1, %2 %3 %4").arg(weekday, day, month, year);
}

QList<JournalListItem> groupJournalEventsByDay(const JournalEntries& events, AppLocale locale)
{
    std::vector<DatedEntry> dated;
    dated.reserve(size_t(events.size()));
    // Read from the text's fields: building a date-time of the console's zone for each of
    // 100,000 entries costs more than the rest of the grouping. A time without a zone is the
    // console's local time, whose offset the journal's two weeks share.
    const qint64 localOffsetMs = qint64(QDateTime::currentDateTime().offsetFromUtc()) * 1000;
    for (qsizetype i = 0; i < events.size(); ++i) {
        const std::optional<IsoDateTimeFields> fields =
            readIsoDateTimeFields(events.at(i).createDate);
        if (fields && (!fields->offsetSeconds || isKnownUtcOffset(*fields->offsetSeconds))) {
            const qint64 wallMs =
                fields->date.toJulianDay() * 86'400'000LL + fields->time.msecsSinceStartOfDay();
            const qint64 offsetMs =
                fields->offsetSeconds ? qint64(*fields->offsetSeconds) * 1000 : localOffsetMs;
            // The day is the one written, in the zone written, not the console's.
            dated.push_back({i, wallMs - offsetMs, fields->date});
        } else {
            dated.push_back({i, std::numeric_limits<qint64>::min(), QDate()});
        }
    }
    std::stable_sort(dated.begin(), dated.end(), [](const DatedEntry& a, const DatedEntry& b) {
        return a.sortKey > b.sortKey;
    });

    QList<JournalListItem> items;
    items.reserve(qsizetype(dated.size()) + 32);
    QDate lastDay;
    for (const DatedEntry& entry : dated) {
        if (entry.day.isValid() && entry.day != lastDay) {
            items.append({journalDayHeaderLabel(entry.day, locale), -1});
            lastDay = entry.day;
        }
        items.append({QString(), entry.index});
    }
    return items;
}

} // namespace zt
