#pragma once

#include "app/async/Futures.h"
#include "app/state/Notifier.h"

#include <QtCore/QFuture>

#include <exception>
#include <functional>

namespace zt {

// The two steps every notifier's call goes through.

// A call that refuses before its request leaves fails its future, as one that failed on the
// way does, so that every caller has one place to handle both.
template <class T> QFuture<T> requestOf(const std::function<QFuture<T>()>& call)
{
    try {
        return call();
    } catch (...) {
        return failedFuture<T>(std::current_exception());
    }
}

// Runs the step with the outcome while the notifier is in use. Once a sign-out or a company
// switch has disposed of it, the outcome is dropped. The future it gives never fails.
template <class T>
QFuture<void> whileInUse(NotifierBase* owner, QFuture<T> future,
                         std::function<void(QFuture<T>&)> step)
{
    return future
        .then(guarded(owner,
                      [owner, step](QFuture<T> done) {
                          if (!owner->isDisposed())
                              step(done);
                      }))
        .onFailed([] {});
}

} // namespace zt
