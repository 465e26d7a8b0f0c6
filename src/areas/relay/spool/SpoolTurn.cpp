#include "areas/relay/spool/SpoolTurn.h"

#include "app/log/AppLogger.h"
#include "areas/relay/spool/SpoolException.h"

#include <QtCore/QMetaObject>
#include <QtCore/QObject>

#include <utility>

namespace zt {

SpoolTurn::SpoolTurn(QObject* context) : m_context(context) {}

SpoolTurn::~SpoolTurn()
{
    m_waiting.clear();
    m_posted.reset();
    try {
        m_commit.commit();
    } catch (const std::exception& error) {
        appLogger().error(QStringLiteral("Очереди не приняли события: ") +
                          SpoolException::detailOf(error));
    }
}

SpoolCommit& SpoolTurn::commit()
{
    if (!m_posted)
        post();
    return m_commit;
}

void SpoolTurn::post()
{
    m_posted = std::make_shared<int>(0);
    // A later turn: every entry the loop hands over before it comes back joins this one sync.
    QMetaObject::invokeMethod(
        m_context,
        [this, posted = std::weak_ptr<int>(m_posted)] {
            if (!posted.expired())
                settle();
        },
        Qt::QueuedConnection);
}

void SpoolTurn::whenSettled(Settled step)
{
    if (m_commit.isEmpty() && m_waiting.empty()) {
        step(nullptr);
        return;
    }
    m_waiting.push_back(std::move(step));
}

void SpoolTurn::settle()
{
    m_posted.reset();
    std::exception_ptr failure;
    try {
        m_commit.commit();
    } catch (...) {
        failure = std::current_exception();
    }
    // A step that stages again opens the next turn, which posts a run of its own.
    for (const Settled& step : std::exchange(m_waiting, {}))
        step(failure);
}

} // namespace zt
