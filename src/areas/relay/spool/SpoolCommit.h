#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <vector>

namespace zt {

// The records written and renamed into the receivers' queues, made durable together: one sync
// for all of them instead of two for each, which with 16 receivers is what kept the console's
// loop waiting on the disk. A record counts as queued, and may be sent, only once commit() has
// returned. SpoolTurn gathers into one of these everything staged in a turn of the event loop.
class SpoolCommit
{
public:
    SpoolCommit() = default;
    SpoolCommit(const SpoolCommit&) = delete;
    SpoolCommit& operator=(const SpoolCommit&) = delete;

    // A record written into folder at path, not yet synced; committed runs once it is durable,
    // dropped once a failed sync has deleted it again.
    void add(const QString& folder, const QString& path, std::function<void()> committed,
             std::function<void()> dropped = {});
    // Runs once every record is durable, after their own steps; for what is told of them.
    void afterCommit(std::function<void()> step);
    bool isEmpty() const { return m_paths.isEmpty(); }

    // One sync per file system touched (none when no record was added), then each record's step and
    // each after-commit step, in the order they were added. Throws SpoolException when the sync
    // fails: every record is then deleted again (a failing delete is left for the next start, which
    // sends it), each record's dropped step runs and none of the others does. Either way nothing
    // is left to commit.
    void commit();

private:
    QStringList m_folders;
    QStringList m_paths;
    std::vector<std::function<void()>> m_committed;
    std::vector<std::function<void()>> m_dropped;
    std::vector<std::function<void()>> m_after;
};

} // namespace zt
