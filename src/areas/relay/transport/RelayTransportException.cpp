/*
 * Builds the transport failure, which keeps its kind for callers and hands the kind's text to the
 * base class, and wraps it in a future for calls that fail at once.
 */
#include "areas/relay/transport/RelayTransportException.h"

#include <QtCore/QPromise>

#include <exception>
#include <utility>

namespace zt {

RelayTransportException::RelayTransportException(RelayTransportFailure kind, QString message)
    : Failure("RelayTransportException", enumText(kind), std::move(message)), m_kind(kind)
{
}

QFuture<void> failedTransportFuture(RelayTransportFailure kind, const QString& message)
{
    QPromise<void> promise;
    promise.start();
    // Stored before finish(), since a finished future takes no exception.
    promise.setException(std::make_exception_ptr(RelayTransportException(kind, message)));
    promise.finish();
    return promise.future();
}

} // namespace zt
