/*
 * Chains asynchronous steps so that they never overlap. A row advances by having each settled step
 * start the row again at the next index, until the count is reached or the engine is disposed.
 */
#include "areas/relay/engine/EngineSteps.h"

#include "app/state/Notifier.h"

#include <utility>

namespace zt {

EngineSteps::EngineSteps(const NotifierBase& engine, std::shared_ptr<bool> alive)
    : m_engine(&engine), m_alive(std::move(alive))
{
}

QFuture<void> EngineSteps::afterwards(QFuture<void> previous,
                                      std::function<QFuture<void>()> step) const
{
    // Taking the future itself, not its result, lets the continuation run after a failure too. The
    // alive guard comes first because m_engine is a plain pointer.
    return previous
        .then(guardedBy(m_alive,
                        [engine = m_engine, step = std::move(step)](QFuture<void>) {
                            return engine->isDisposed() ? readyFuture() : step();
                        }))
        .unwrap();
}

QFuture<void> EngineSteps::oneAfterAnother(qsizetype count,
                                           std::function<QFuture<void>(qsizetype)> step,
                                           qsizetype from) const
{
    if (from >= count || m_engine->isDisposed())
        return readyFuture();
    // A throwing step becomes a failed future, so the row goes on.
    QFuture<void> current = called<void>([&] { return step(from); });
    // By value: the row does not depend on the object that started it.
    return afterwards(current, [steps = *this, count, step = std::move(step), from] {
        return steps.oneAfterAnother(count, step, from + 1);
    });
}

} // namespace zt
