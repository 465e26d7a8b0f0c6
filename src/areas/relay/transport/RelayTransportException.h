#pragma once

#include "base/Enumeration.h"
#include "base/Failure.h"

#include <QtCore/QFuture>
#include <QtCore/QString>

namespace zt {

// Why a transport refused: the link could not be opened, a write did not go through whole, or
// the transport is not open (never opened, or closed).
ZT_ENUM(RelayTransportFailure, openFailed, writeFailed, notOpen)

// The failure of one transport call, logged whole as
// "RelayTransportException(RelayTransportFailure.openFailed): M"; the message, in the current
// language, is what the exchange log shows after "No connection: " or "Send error: ".
class RelayTransportException : public Failure
{
public:
    RelayTransportException(RelayTransportFailure kind, QString message);

    RelayTransportFailure kind() const { return m_kind; }

    bool operator==(const RelayTransportException&) const = default;

private:
    RelayTransportFailure m_kind;
};

// A future that has already failed with the exception.
QFuture<void> failedTransportFuture(RelayTransportFailure kind, const QString& message);

} // namespace zt
