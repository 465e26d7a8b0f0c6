#pragma once

#include "areas/monitoring/ObjectContactsBundle.h"

#include <QtCore/QFuture>
#include <QtCore/QJsonValue>
#include <QtCore/QString>

#include <optional>

namespace zt {

struct DeviceApiClients;
struct IncidentContactsKey;

// The reads of an incident's object on the main client of the device calls. An answer outside
// 2xx fails, as do transport failures; a 2xx answer that holds no list gives empty lists.

// GET "noda/<device>/contacts" with "notifyOnly" true and, when given, "partitionNum". The list
// is the answer's own when it is one, else the first list found inside it ("data" first).
QFuture<QList<QJsonObject>> fetchDeviceContacts(const DeviceApiClients& clients,
                                                const QString& deviceId,
                                                std::optional<int> partitionNum = std::nullopt);
// The contacts first, then the teams (fetchResponseGroupsRaw): of the virtual object for a key of
// kind "virtual-object" (none, and no request, without its id), of the device otherwise. Either
// failing fails both.
QFuture<ObjectContactsBundle> fetchObjectContactsBundle(const DeviceApiClients& clients,
                                                        const IncidentContactsKey& key);

} // namespace zt
