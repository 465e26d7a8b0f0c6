#pragma once

#include "app/state/Provider.h"
#include "areas/journal/JournalExportFormat.h"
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

    // Puts the four texts in place; the range reaches today when its end date is empty or is
    // today's. Nothing is reloaded.
    void setJournalTimeRange(const JournalTimeRange& range);
    // Reloads 350 ms after the last call, so that a run of quick changes asks once.
    void scheduleJournalReload();
    // Asks for the first page of the current filter at once, and cancels a waiting reload. The
    // entries shown stay until the answer replaces them; a failure keeps them and sets the error
    // text. Only the latest reload's answer is taken.
    void reloadJournal();

    static constexpr int reloadDelayMs = 350;

    // STAND-IN (filter panel branch): the filter operations the panel calls, declared here
    // with their bodies in JournalFilterNotifierStandIns.cpp until the notifier's own land;
    // at the join this block and that file give way to them.
    void selectJournalEventType(const QString& typeId);
    void toggleJournalEventCode(const QString& code);
    void setJournalObjectNumber(const QString& text);
    void resetJournalFilter();
    void loadJournalEventTypes();
    void loadEventCodeDictionary();
    // The message to show, none on success.
    QFuture<std::optional<QString>> saveJournalExport(JournalExportFormat format);
    // END STAND-IN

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

// STAND-IN (filter panel branch): the id of the first dictionary type named exactly code, else
// "". END STAND-IN
QString eventTypeIdForName(const JournalState& state, const QString& code);

// A message meant for the forwarding engine only: its "payload" is an object whose "relayOnly"
// is the JSON value true (not a text, not a number).
bool isRelayOnlyMessage(const QJsonObject& message);

} // namespace zt
