#pragma once

#include <QtCore/QFuture>
#include <QtCore/QPromise>

#include <exception>
#include <memory>
#include <vector>

namespace zt {

// Hands each caller a future of its own for one shared outcome. A QFuture takes a single
// continuation (a second then() replaces the first), so one future must never be shared by
// callers that each attach their own.
template <class T> class Waiters
{
public:
    QFuture<T> add()
    {
        auto promise = std::make_shared<QPromise<T>>();
        promise->start();
        m_promises.push_back(promise);
        return promise->future();
    }

    bool empty() const { return m_promises.empty(); }

    void resolve(const T& value)
    {
        for (const auto& promise : take()) {
            promise->addResult(value);
            promise->finish();
        }
    }

    void fail(const std::exception_ptr& error)
    {
        for (const auto& promise : take()) {
            promise->setException(error);
            promise->finish();
        }
    }

private:
    std::vector<std::shared_ptr<QPromise<T>>> take()
    {
        auto promises = std::move(m_promises);
        m_promises.clear();
        return promises;
    }

    std::vector<std::shared_ptr<QPromise<T>>> m_promises;
};

} // namespace zt
