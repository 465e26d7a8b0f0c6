#pragma once

#include "areas/relay/spool/SpoolCommit.h"

#include <exception>
#include <functional>
#include <memory>
#include <vector>

class QObject;

namespace zt {

// The spool's commit of one turn of the event loop. The entries the alerts channel reads
// together are routed in one turn; their records, for every receiver, join one SpoolCommit
// that runs from a call posted when the first of them was staged, so that a burst costs one
// sync instead of one per entry. What waits on those records (a routed entry's outcome, an event
// sent by hand) is told once the commit has settled, in the order it asked.
class SpoolTurn
{
public:
    // failure: none when every record of the turn is durable; else why they are not, and they
    // have been deleted again.
    using Settled = std::function<void(const std::exception_ptr& failure)>;

    // The commit's run is posted to context's thread and dropped should context go first.
    explicit SpoolTurn(QObject* context);
    // Commits what is staged, so that no written record stays without its sync, but tells no
    // one: whoever waits on it is ending too.
    ~SpoolTurn();
    SpoolTurn(const SpoolTurn&) = delete;
    SpoolTurn& operator=(const SpoolTurn&) = delete;

    // The commit of this turn, to stage records into; the first use in a turn posts its run.
    SpoolCommit& commit();
    // step runs once everything staged so far has settled; at once when nothing is staged.
    void whenSettled(Settled step);
    // True while records are staged and not yet committed.
    bool isPending() const { return !m_commit.isEmpty(); }
    // Commits now what is staged, and tells whoever waits: before a queue that holds staged
    // records goes away.
    void settle();

private:
    void post();

    QObject* m_context;
    SpoolCommit m_commit;
    std::vector<Settled> m_waiting;
    // A posted run that finds another token, or none, has been overtaken by settle().
    std::shared_ptr<int> m_posted;
};

} // namespace zt
