/*
 * Reads one access-list entry into a value type. A missing key is no failure: it gives an empty
 * text, or false for the flag.
 */
#include "areas/devices/access/ClientUser.h"

#include "api/envelope/JsonValues.h"
#include "base/TextForm.h"

namespace zt {

ClientUser ClientUser::fromJson(const QJsonObject& map)
{
    return {.email = jsonText(map.value(QStringLiteral("userEmail"))),
            .invitedAt = jsonText(map.value(QStringLiteral("invitedAt"))),
            .clientAdmin = map.value(QStringLiteral("clientAdmin")).toBool(false)};
}

QString ClientUser::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
