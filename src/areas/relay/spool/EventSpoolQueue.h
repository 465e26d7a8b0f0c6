#pragma once

#include "areas/relay/spool/SpoolSequence.h"
#include "areas/relay/spool/SpooledEvent.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>

#include <deque>
#include <optional>
#include <set>

namespace zt {

class Clock;
class SpoolCommit;

// The events waiting for one receiver, one JSON file each in its own folder, so that they
// outlive restarts of the console and outages of the receiver. The console's one event loop
// calls it; each call finishes its file work before it returns.
//
// From prepare() on the queue is the only writer of its folder and keeps the names of its
// records in memory: counting and taking the oldest then cost no listing of the folder, which
// with thousands of records waiting would cost more than the write itself.
class EventSpoolQueue
{
public:
    static constexpr int seenIdLimit = 5000;
    static constexpr int growthWarningCount = 10000;

    // folder is spool::spoolFolder(base, receiver id); clock names the records.
    EventSpoolQueue(QString folder, const Clock& clock);

    const QString& directory() const { return m_directory; }

    // Before any other use: creates the folder, deletes the left-overs of interrupted writes and
    // learns the ids already queued. Throws SpoolException when the folder cannot be created or
    // listed; the channel then does not start.
    void prepare();

    // False, writing nothing, when an event with the same id is queued or was sent since the
    // queue was prepared. True once the record is on disk. Throws SpoolException when it
    // cannot be written: the event is then not queued.
    bool enqueue(const CmsEvent& event);
    // The same, with the record written and renamed now and made durable by commit, together
    // with the other records of the turn (SpoolTurn). True when it was written: it counts and is
    // read only once the commit has succeeded; from now on a second event with its id is
    // refused, until a failing commit forgets it again and leaves it unqueued. Throws
    // SpoolException when it cannot be written. The queue must outlive the commit.
    bool stage(const CmsEvent& event, SpoolCommit& commit);

    // The number of records; 0 when the folder does not exist. Before prepare() it counts the
    // folder's files.
    int count() const;

    // The oldest n records, oldest first. A record that cannot be read is logged, deleted and
    // left out, so the answer may hold fewer than n even when more are queued.
    QList<SpooledEvent> read(int n);

    // Deletes a delivered record. Its id stays known, so a repeat is still refused.
    void remove(const SpooledEvent& record);
    // The same, but its file stays for whoever deletes it (spool::removeRecord) once the
    // delivery is recorded; until then a restart of the queue sends it again.
    void release(const SpooledEvent& record);

    // SIA DC-09 numbers its frames, and a receiver tells a repeat from a new event by account,
    // sequence and payload. So the receiver's sequence goes on across restarts, and a record
    // keeps the number it was first sent under for every resend.
    //
    // The record's number: the one it carries, or the receiver's next. A new number is on disk
    // before it is returned, first as the receiver's last, then in the record: a crash between
    // the two skips a number but never gives one out twice. Throws SpoolException.
    int sequenceFor(SpooledEvent& record);
    // The receiver's next number for a frame that is not queued (a link test), on disk first.
    // Throws SpoolException.
    int takeSequence();

private:
    void remember(const QString& id);
    void checkGrowth();
    QStringList oldestIds(int n) const;

    QString m_directory;
    const Clock& m_clock;
    // Insertion order in m_seenOrder, membership in m_seenIds; at most seenIdLimit.
    QSet<QString> m_seenIds;
    std::deque<QString> m_seenOrder;
    // The ids of records staged and not yet committed: refused as repeats all the same.
    QSet<QString> m_stagedIds;
    // The record ids in the folder, in name order, thus oldest first; none before prepare().
    std::optional<std::set<QString>> m_records;
    int m_nameCounter = 0;
    bool m_growthWarned = false;
    SpoolSequence m_sequence;
};

} // namespace zt
