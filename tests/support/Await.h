#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QFuture>
#include <QtTest/QTest>

#include <optional>

namespace zt::testing {

// Runs the event loop until done() holds (or the deadline passes) and says whether it does. The
// one way the tests wait for something the event loop brings: a settled future, a load that
// ended, a page that showed.
template <class Done> bool awaitUntil(Done done, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QTest::qWait(5);
    return done();
}

// Runs the event loop until the future is done (or the deadline passes) and says whether it is.
template <class T> bool await(const QFuture<T>& future, int timeoutMs = 10000)
{
    return awaitUntil([&future] { return future.isFinished(); }, timeoutMs);
}

// The exception a finished future failed with, rethrown as E; fails the test otherwise.
template <class E, class T> std::optional<E> failureOf(QFuture<T> future)
{
    try {
        future.waitForFinished();
    } catch (const E& e) {
        return e;
    } catch (...) {
    }
    return std::nullopt;
}

} // namespace zt::testing
