#pragma once

#include <QtCore/QFuture>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QPromise>

#include <exception>
#include <memory>
#include <type_traits>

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

// The future's value, or the fallback's when it fails or is cancelled. Qt 6.4's onFailed alone
// reads the result of a cancelled future that has none and falls over; a request is cancelled
// whenever its client goes with it in flight (at sign-out, or when a test tears its session
// down), so the cancel is settled first.
template <class T, class F> QFuture<T> valueOr(QFuture<T> future, F fallback)
{
    return future.onCanceled(fallback).onFailed(fallback);
}

// The owner of a continuation was destroyed before the future it waited for was done.
class OwnerGone : public std::exception
{
public:
    const char* what() const noexcept override { return "the owner of this step is gone"; }
};

namespace detail {
template <class F, class R, class... Args> struct Guarded
{
    QPointer<QObject> owner;
    F step;
    R operator()(Args... args)
    {
        if (!owner)
            throw OwnerGone();
        return step(std::forward<Args>(args)...);
    }
};

// The same, for an owner that says itself when it is gone (a released screen).
template <class F, class R, class... Args> struct GuardedByFlag
{
    std::shared_ptr<const bool> alive;
    F step;
    R operator()(Args... args)
    {
        if (!*alive)
            throw OwnerGone();
        return step(std::forward<Args>(args)...);
    }
};

template <class F, class R, class C, class... Args>
GuardedByFlag<F, R, Args...> makeFlagGuarded(std::shared_ptr<const bool> alive, F step,
                                             R (C::*)(Args...) const)
{
    return {std::move(alive), std::move(step)};
}

template <class F, class R, class C, class... Args>
GuardedByFlag<F, R, Args...> makeFlagGuarded(std::shared_ptr<const bool> alive, F step,
                                             R (C::*)(Args...))
{
    return {std::move(alive), std::move(step)};
}

template <class F, class R, class C, class... Args>
Guarded<F, R, Args...> makeGuarded(QObject* owner, F step, R (C::*)(Args...) const)
{
    return {owner, std::move(step)};
}

template <class F, class R, class C, class... Args>
Guarded<F, R, Args...> makeGuarded(QObject* owner, F step, R (C::*)(Args...))
{
    return {owner, std::move(step)};
}
} // namespace detail

// A continuation that runs only while its owner exists; when the owner is gone it fails with
// OwnerGone instead. For QFuture::then without a context: Qt's then(context, ...) asserts when
// the context dies first, which happens whenever a scope is torn down with a request in flight.
// The continuation runs on the thread that completed the future (the UI thread for requests).
template <class F> auto guarded(QObject* owner, F step)
{
    return detail::makeGuarded(owner, std::move(step), &F::operator());
}

// A continuation that runs only while *alive is true.
template <class F> auto guardedBy(std::shared_ptr<const bool> alive, F step)
{
    return detail::makeFlagGuarded(std::move(alive), std::move(step), &F::operator());
}

} // namespace zt
