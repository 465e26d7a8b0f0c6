#pragma once

#include "areas/journal/JournalEntries.h"
#include "base/ValueType.h"
#include "l10n/AppLocale.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

// One line of the journal table: a day's header band, or an entry given by its place in the
// state's entries (so that 100,000 lines hold no copies of the entries).
struct JournalListItem
{
    // Empty for an entry.
    QString dayHeader;
    // The entry's index in JournalState::events; -1 for a header.
    qsizetype event = -1;

    bool isHeader() const { return event < 0; }

    ZT_VALUE(JournalListItem, dayHeader, event);
};

// The entries by creation date, newest first, with a header before each calendar day's first
// entry. An entry whose date does not read sorts last, under no header of its own; dates are
// taken in the zone they are written in.
QList<JournalListItem> groupJournalEventsByDay(const JournalEntries& events, AppLocale locale);

// "Понедельник, 5 Январь 2026 г." / "Дүйсенбі, 2026 ж. 5 Қаңтар" / "Monday, 5 January 2026":
// the full weekday and the stand-alone month name, each with its first letter upper-cased.
QString journalDayHeaderLabel(const QDate& date, AppLocale locale);

} // namespace zt
