#pragma once

#include "app/state/Provider.h"
#include "areas/journal/JournalExportFormat.h"
#include "areas/journal/JournalFilterRequest.h"
#include "areas/journal/JournalState.h"
#include "areas/journal/JournalTimeBounds.h"
#include "areas/journal/JournalTimeRange.h"

#include <QtCore/QDate>
#include <QtCore/QFuture>
#include <QtCore/QJsonObject>

#include <memory>
#include <optional>

namespace zt {

class PendingTimer;

// The journal's state. The alerts channel may create it before the journal is ever opened, to
// merge live entries; signing out and switching company start it again from its first state.
class JournalFilterNotifier : public Notifier<JournalState>
{
public:
    // A whole "JOURNAL_ENTRY_CREATED" message: its payload goes first in the list when it reads
    // as an entry, is not listed yet and passes the filter; anything else is dropped silently.
    void onJournalEntryCreated(const QJsonObject& message);
    bool journalEntryMatchesFilter(const JournalEvent& entry) const;
    // The end date in effect: today's while the end follows today, else toDate.
    QString journalFilterEndDate() const;

    // The request for one page of the current filter, the end date being the one in effect.
    JournalFilterRequest buildJournalFilter(int page = 0) const;

    // Puts the four texts in place; the end follows today when its end date is empty or is
    // today's. Nothing is reloaded.
    void setJournalTimeRange(const JournalTimeRange& range);
    // The filter setters of the panel: each changes its field and reloads 350 ms after the last
    // change. Selecting the selected type keeps it.
    void selectJournalEventType(const QString& typeId);
    // In upper case: out of the codes when it is in, else added at the end; "" and "UNKNOWN"
    // change nothing and reload nothing.
    void toggleJournalEventCode(const QString& code);
    // Kept as typed, blanks included.
    void setJournalObjectNumber(const QString& number);
    // "Reset all": no type, number or codes, the last seven days up to today's end, then a
    // reload at once. The dictionaries stay.
    void resetJournalFilter();
    // Reloads 350 ms after the last call, so that a run of quick changes asks once.
    void scheduleJournalReload();
    // Asks for the first page of the current filter at once, and cancels a waiting reload. The
    // entries shown stay until the answer replaces them; a failure keeps them and sets the error
    // text. An answer to any page asked for before the latest reload is dropped, so that lists
    // of two filters never mix, and loading stays set until the latest request answers.
    void reloadJournal();
    // The next page, appended after the entries held when it answers (live ones included).
    // Nothing while a page is loading or when every page is loaded; a failure puts page back,
    // so that the next scroll to the end asks for it again.
    void loadMoreJournal();
    // The event-type dictionary; a failure keeps the one held and says nothing.
    void loadJournalEventTypes();
    // The event-code dictionary, only while none is held; a failure keeps it empty quietly.
    void loadEventCodeDictionary();

    // Asks the service for the journal of the current filter in that format and writes it where
    // the user chooses in the save dialog, through a temporary file so that a failure leaves a
    // file being replaced as it was. exporting is set throughout. The result is the message to
    // show: "Export cancelled", a failure's text, or none when the file was saved.
    QFuture<std::optional<QString>> saveJournalExport(JournalExportFormat format);

    static constexpr int reloadDelayMs = 350;

protected:
    // From seven days before today at 00:00 to today at 23:59, nothing else chosen.
    JournalState build() override;

private:
    QDate today() const;
    const JournalTimeBounds& timeBounds() const;

    // What the filter's time range reads as, read again only when a bound or the date it ends
    // on changes, not for every live entry.
    mutable std::optional<JournalTimeBounds> m_bounds;
    // Today's date, and the instants (ms since the epoch) in which it stays today.
    mutable std::optional<QDate> m_today;
    mutable qint64 m_todayFromMs = 0;
    mutable qint64 m_todayUntilMs = 0;
    std::unique_ptr<PendingTimer> m_pendingReload;
    // Counts the reloads: an answer to a page asked for under an older count is stale.
    quint64 m_lastReload = 0;
};

extern const NotifierProvider<JournalFilterNotifier> journalFilterProvider;

// The live-entry filter, in this order: the object number (trimmed) as a substring of the
// entry's, the codes, the type (by name, id or description of the selected dictionary type;
// no such type rejects every entry), and the time range, whose end admits the whole last
// minute. A bound that does not read is ignored; an entry without a readable createDate passes
// the time test. today is the date an end that follows today stands for.
bool journalEntryMatchesFilter(const JournalState& state, const JournalEvent& entry,
                               const QDate& today);
// The same with the time range read beforehand (journalTimeBounds).
bool journalEntryMatchesFilter(const JournalState& state, const JournalEvent& entry,
                               const JournalTimeBounds& bounds);
QString journalFilterEndDate(const JournalState& state, const QDate& today);

// A message meant for the forwarding engine only: its "payload" is an object whose "relayOnly"
// is the JSON value true (not a text, not a number).
bool isRelayOnlyMessage(const QJsonObject& message);

// The id of the first dictionary type named exactly code; "" when there is none.
QString eventTypeIdForName(const JournalState& state, const QString& code);

} // namespace zt
