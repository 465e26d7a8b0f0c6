/*
 * Builds the failure's text form from the kind's name and the detail, and leaves the message
 * empty.
 */
#include "app/platform/GeolocationFailure.h"

namespace zt {

namespace {
QString kindName(GeolocationFailure::Kind kind)
{
    switch (kind) {
    case GeolocationFailure::Kind::refused:
        return QStringLiteral("refused");
    case GeolocationFailure::Kind::serviceOff:
        return QStringLiteral("serviceOff");
    // Leaves the switch for the shared return, which also gives a value outside the enumeration a
    // name.
    case GeolocationFailure::Kind::failed:
        break;
    }
    return QStringLiteral("failed");
}
} // namespace

GeolocationFailure::GeolocationFailure(Kind kind, const QString& detail)
    : Failure(QString(), QStringLiteral("GeolocationFailure(%1): %2").arg(kindName(kind), detail)),
      m_kind(kind), m_detail(detail)
{
}

} // namespace zt
