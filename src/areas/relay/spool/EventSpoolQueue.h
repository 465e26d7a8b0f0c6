#pragma once

#include "areas/relay/spool/SpooledEvent.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>

#include <deque>
#include <optional>
#include <set>

namespace zt {

class Clock;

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

    // The number of records; 0 when the folder does not exist. Before prepare() it counts the
    // folder's files.
    int count() const;

    // The oldest n records, oldest first. A record that cannot be read is logged, deleted and
    // left out, so the answer may hold fewer than n even when more are queued.
    QList<SpooledEvent> read(int n);

    // Deletes a delivered record. Its id stays known, so a repeat is still refused.
    void remove(const SpooledEvent& record);

private:
    void remember(const QString& id);
    void checkGrowth();
    QStringList oldestIds(int n) const;

    QString m_directory;
    const Clock& m_clock;
    // Insertion order in m_seenOrder, membership in m_seenIds; at most seenIdLimit.
    QSet<QString> m_seenIds;
    std::deque<QString> m_seenOrder;
    // The record ids in the folder, in name order, thus oldest first; none before prepare().
    std::optional<std::set<QString>> m_records;
    int m_nameCounter = 0;
    bool m_growthWarned = false;
};

} // namespace zt
