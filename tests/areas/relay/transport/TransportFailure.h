#pragma once

#include "areas/relay/transport/RelayTransportException.h"
#include "support/Await.h"

#include <QtCore/QFuture>

#include <optional>

namespace zt::testing {

// The transport's failure of a finished future, or none when it finished well or not at all.
inline std::optional<RelayTransportException> transportFailureOf(const QFuture<void>& future)
{
    if (!await(future))
        return std::nullopt;
    try {
        QFuture<void>(future).waitForFinished();
    } catch (const RelayTransportException& e) {
        return e;
    }
    return std::nullopt;
}

} // namespace zt::testing
