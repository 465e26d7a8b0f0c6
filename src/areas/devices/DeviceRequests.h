#pragma once

#include "areas/devices/DeviceApiClients.h"
#include "areas/devices/DeviceListItem.h"

#include <QtCore/QFuture>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The device card's requests about one device. With noda set the path is "noda/<id>/..." on the
// main client, else "api/v1/devices/<id>/..." on the command back end; the id is one encoded
// path segment either way.
//
// The state lists (runtime) do not look at the status: an answer below 500 is searched for its
// list (extractMapList), which for a refusal as a rule gives none. The record lists (users,
// configuration and their refreshes) fail on any answer of 400 and more, with its status, so
// that a refusal is told as one rather than as a device without records. 500 and more and
// transport failures fail every list with the client's error.
QFuture<QList<QJsonObject>> fetchDeviceUsers(const DeviceApiClients& clients,
                                             const QString& deviceId, bool noda);
// A hub device's runtime lists have no "/runtime" suffix.
QFuture<QList<QJsonObject>> fetchPartitionsRuntime(const DeviceApiClients& clients,
                                                   const QString& deviceId, bool noda);
QFuture<QList<QJsonObject>> fetchPartitionsConfig(const DeviceApiClients& clients,
                                                  const QString& deviceId, bool noda);
// A GET, unlike the zones' refresh.
QFuture<QList<QJsonObject>> refreshPartitionsConfig(const DeviceApiClients& clients,
                                                    const QString& deviceId, bool noda);
QFuture<QList<QJsonObject>> fetchZonesRuntime(const DeviceApiClients& clients,
                                              const QString& deviceId, bool noda);
// With a partition on the noda path: the zones of that partition of a virtual object,
// "noda/virtual-objects/<id>/partition/<p>/zones/config".
QFuture<QList<QJsonObject>> fetchZonesConfig(const DeviceApiClients& clients,
                                             const QString& deviceId, bool noda,
                                             std::optional<int> partition = std::nullopt);
// A POST without body, unlike the partitions' refresh.
QFuture<QList<QJsonObject>> refreshZonesConfig(const DeviceApiClients& clients,
                                               const QString& deviceId, bool noda);

// The device's own event history, newest page only: GET "api/v1/noda-event-history" with the
// query deviceId, page 0 and size 50 on the command back end, whatever the device's kind. A
// refusal fails with its status, as the record lists do, so that it is not told as no events.
QFuture<QList<QJsonObject>> fetchDeviceEventHistory(const DeviceApiClients& clients,
                                                    const QString& deviceId);

// The devices of a hub: GET "api/v1/devices/hub" with the query "hubId" on the command back end,
// each map of the answer as a DeviceListItem. A status of 400 or above fails (checkDeviceResponse).
QFuture<QList<DeviceListItem>> fetchHubDevices(const DeviceApiClients& clients,
                                               const QString& hubId);

// The arming commands, checked with checkCommandResponse. A partition goes as the query
// "partitionNum" on the noda path; on the command back end arm takes it as the body
// {"partition": n} (an empty object for the whole device), disarm and stay as the query "p".
QFuture<void> armDevice(const DeviceApiClients& clients, const QString& deviceId, bool noda,
                        std::optional<int> partition = std::nullopt);
QFuture<void> disarmDevice(const DeviceApiClients& clients, const QString& deviceId, bool noda,
                           std::optional<int> partition = std::nullopt);
QFuture<void> stayArmDevice(const DeviceApiClients& clients, const QString& deviceId, bool noda,
                            std::optional<int> partition = std::nullopt);
// Raises an alarm on a device of the noda path ("source" names this console); hubs have none.
QFuture<void> sendDeviceAlarm(const DeviceApiClients& clients, const QString& deviceId);

// The device asked to report its users again: GET ".../users/refresh", its list read as the
// other lists are.
QFuture<QList<QJsonObject>> refreshDeviceUsers(const DeviceApiClients& clients,
                                               const QString& deviceId, bool noda);

// A device user's removal and PIN are changes on the device itself, checked as its commands
// are (checkCommandResponse): only 2xx counts, so a refusal such as 403, 404 or 409 fails.
// DELETE ".../users/<n>".
QFuture<void> deleteDeviceUser(const DeviceApiClients& clients, const QString& deviceId, bool noda,
                               int user);
// PUT ".../users/<n>/pin" {"pin": pin}.
QFuture<void> setDeviceUserPin(const DeviceApiClients& clients, const QString& deviceId, bool noda,
                               int user, const QString& pin);

// PUT ".../users/<n>" with the user's whole record. A user is kept on the device itself, so
// the save is checked as the commands are (checkCommandResponse): a refusal is not a saved user.
QFuture<void> saveDeviceUser(const DeviceApiClients& clients, const QString& deviceId, bool noda,
                             int user, const QJsonObject& fields);
// The zone and group editor's saves and the bypass pass only for 2xx
// (checkDeviceChangeResponse): a refused or redirected save is not told as saved.
// PUT ".../partitions/<n>/config".
QFuture<void> savePartitionConfig(const DeviceApiClients& clients, const QString& deviceId,
                                  bool noda, int partition, const QJsonObject& fields);
// PUT ".../zones/<n>/config"; a virtual object's zone goes to its partition on the main client,
// "noda/virtual-objects/<id>/partition/<p>/zones/<n>/config".
QFuture<void> saveZoneConfig(const DeviceApiClients& clients, const QString& deviceId, bool noda,
                             int zone, const QJsonObject& fields,
                             std::optional<int> partition = std::nullopt);
// Only on the noda path: POST "noda/<id>/zones/<n>/bypass" {"on": on}.
QFuture<void> bypassZone(const DeviceApiClients& clients, const QString& deviceId, int zone,
                         bool on);

} // namespace zt
