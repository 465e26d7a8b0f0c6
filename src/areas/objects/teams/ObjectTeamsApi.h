#pragma once

#include "app/state/Provider.h"
#include "areas/objects/teams/ObjectResponseTeams.h"

#include <QtCore/QFuture>
#include <QtCore/QString>

namespace zt {

class HttpClient;

// An object's response teams on the main client, under objectDevicePath of the target.
class ObjectTeamsApi
{
public:
    explicit ObjectTeamsApi(HttpClient& client);

    // GET "<object>/groups": the assignment. An answer outside 2xx fails with HttpFailure, as do
    // transport failures and answers of 500 and more.
    QFuture<ObjectResponseTeams> fetchObjectResponseTeams(const ObjectTeamsTarget& target);
    // POST "<object>/group/<team>/<active|reserve>/add" and ".../remove", without a body. Done
    // only for a 2xx answer whose envelope code is absent or 0; a refusal fails with HttpFailure,
    // so that it is never taken for a change the service made. A team without an id fails at
    // once, with nothing sent.
    QFuture<void> addObjectResponseTeam(const ObjectTeamsTarget& target, const QString& teamId,
                                        TeamColumn column);
    QFuture<void> removeObjectResponseTeam(const ObjectTeamsTarget& target, const QString& teamId,
                                           TeamColumn column);

private:
    QFuture<void> change(const ObjectTeamsTarget& target, const QString& teamId, TeamColumn column,
                         const QString& action);

    HttpClient& m_client;
};

extern const Provider<ObjectTeamsApi> objectTeamsApiProvider;

} // namespace zt
