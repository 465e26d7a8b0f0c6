/*
 * Reads and changes an object's response teams over HTTP. Both changes share one request builder
 * and differ only in the last path word, while reading goes through the raw groups and converts
 * them to typed columns. Each path starts from objectDevicePath, so virtual objects and devices
 * differ only in that prefix.
 */
#include "areas/objects/teams/ObjectTeamsApi.h"

#include "api/ApiClients.h"
#include "api/envelope/ResponseEnvelope.h"
#include "api/http/PathSegment.h"
#include "api/http/SendAndRead.h"
#include "app/async/Futures.h"
#include "areas/objects/teams/ObjectDevicePath.h"

#include <stdexcept>

namespace zt {

const Provider<ObjectTeamsApi> objectTeamsApiProvider{
    "objectTeamsApiProvider",
    [](Ref& ref) { return std::make_shared<ObjectTeamsApi>(ref.read(httpClientProvider)); }};

// Only a reference is kept, so the client must outlive this object.
ObjectTeamsApi::ObjectTeamsApi(HttpClient& client) : m_client(client) {}

QFuture<ObjectResponseTeams>
ObjectTeamsApi::fetchObjectResponseTeams(const ObjectTeamsTarget& target)
{
    return fetchResponseGroupsRaw(m_client, objectDevicePath(target.id, target.virtualObject))
        .then([](const ResponseGroupsRaw& groups) {
            return ObjectResponseTeams::fromGroups(groups);
        });
}

QFuture<void> ObjectTeamsApi::addObjectResponseTeam(const ObjectTeamsTarget& target,
                                                    const QString& teamId, TeamColumn column)
{
    return change(target, teamId, column, QStringLiteral("add"));
}

QFuture<void> ObjectTeamsApi::removeObjectResponseTeam(const ObjectTeamsTarget& target,
                                                       const QString& teamId, TeamColumn column)
{
    return change(target, teamId, column, QStringLiteral("remove"));
}

QFuture<void> ObjectTeamsApi::change(const ObjectTeamsTarget& target, const QString& teamId,
                                     TeamColumn column, const QString& action)
{
    // An empty segment would name the list of groups instead of one team.
    if (teamId.isEmpty())
        return failedFuture<void>(std::invalid_argument("a response team without an id"));
    // For device "12", team "7", the primary column and "add" this gives
    // "noda/12/group/7/active/add"; the backup column would put "reserve" in place of "active".
    const QString path = objectDevicePath(target.id, target.virtualObject) +
                         QStringLiteral("/group/") + pathSegment(teamId) + u'/' +
                         teamColumnCode(column) + u'/' + action;
    return sendAndRead(m_client, HttpRequest::post(path), [](const HttpResponse& response) {
        // A refusal raised here fails the returned future, which is how the controller learns that
        // the assignment did not change.
        checkResponseEnvelope(response, QStringLiteral("Could not change the response teams"));
    });
}

} // namespace zt
