/*
 * Fetches an object's group lists and unpacks them without interpreting the records. The status is
 * checked before parsing, because the parser answers an unexpected body with empty lists instead
 * of an error.
 */
#include "areas/objects/teams/ResponseGroupsRaw.h"

#include "api/envelope/JsonValues.h"
#include "api/envelope/ResponseEnvelope.h"
#include "api/http/SendAndRead.h"
#include "base/TextForm.h"

namespace zt {

QString ResponseGroupsRaw::toString() const
{
    return TextForm(*this).str();
}

ResponseGroupsRaw parseResponseGroups(const QJsonValue& body)
{
    if (!body.isObject())
        return {};
    QJsonObject map = body.toObject();
    const QJsonValue data = map.value(QStringLiteral("data"));
    // The inner object replaces the whole map, so the two levels are never mixed: once "data" is
    // an object, a "reserveGroups" beside it is ignored.
    if (data.isObject())
        map = data.toObject();
    return {asMapList(map.value(QStringLiteral("activeGroups"))),
            asMapList(map.value(QStringLiteral("reserveGroups")))};
}

QFuture<ResponseGroupsRaw> fetchResponseGroupsRaw(HttpClient& client, const QString& objectPath)
{
    return sendAndRead(client, HttpRequest::get(objectPath + QStringLiteral("/groups")),
                       [](const HttpResponse& response) {
                           if (response.status < 200 || response.status > 299)
                               checkResponseEnvelope(
                                   response, QStringLiteral("Could not load the response teams"));
                           return parseResponseGroups(response.json());
                       });
}

} // namespace zt
