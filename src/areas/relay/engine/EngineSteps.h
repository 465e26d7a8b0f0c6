#pragma once

#include "app/async/Futures.h"

#include <QtCore/QFuture>

#include <exception>
#include <functional>
#include <memory>

namespace zt {

class NotifierBase;

// The engine's asynchronous steps in a row. A step runs once the one before it has settled,
// whatever its outcome, and not at all once the engine is disposed or destroyed meanwhile.
class EngineSteps
{
public:
    // alive turns false when the engine's destructor begins.
    EngineSteps(const NotifierBase& engine, std::shared_ptr<bool> alive);

    // Runs step once previous has settled; the answer settles with step's own future.
    QFuture<void> afterwards(QFuture<void> previous, std::function<QFuture<void>()> step) const;
    // The steps from..count-1, each once the one before has settled.
    QFuture<void> oneAfterAnother(qsizetype count, std::function<QFuture<void>(qsizetype)> step,
                                  qsizetype from = 0) const;

    // A call that throws before it has a future fails its future instead.
    template <class T, class Call> static QFuture<T> called(Call call)
    {
        try {
            return call();
        } catch (...) {
            return failedFuture<T>(std::current_exception());
        }
    }

private:
    const NotifierBase* m_engine;
    std::shared_ptr<bool> m_alive;
};

} // namespace zt
