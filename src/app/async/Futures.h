#pragma once

#include <QtCore/QFuture>
#include <QtCore/QPromise>

#include <exception>

namespace zt {

template <class T> QFuture<T> readyFuture(T value)
{
    return QtFuture::makeReadyFuture(std::move(value));
}

inline QFuture<void> readyFuture()
{
    return QtFuture::makeReadyFuture();
}

// A future that has already failed; its waiters see the exception.
template <class T> QFuture<T> failedFuture(std::exception_ptr error)
{
    QPromise<T> promise;
    promise.start();
    promise.setException(error);
    promise.finish();
    return promise.future();
}

template <class T, class E> QFuture<T> failedFuture(const E& error)
{
    return failedFuture<T>(std::make_exception_ptr(error));
}

} // namespace zt
