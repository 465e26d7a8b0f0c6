/*
 * Names the transport that has a fixed label; serial leaves the switch and yields none.
 */
#include "areas/relay/model/RelayTransportKind.h"

namespace zt {

std::optional<QString> transportLabel(RelayTransportKind kind)
{
    switch (kind) {
    case RelayTransportKind::tcp:
        return QStringLiteral("TCP/IP");
    case RelayTransportKind::serial:
        break;
    }
    return std::nullopt;
}

} // namespace zt
