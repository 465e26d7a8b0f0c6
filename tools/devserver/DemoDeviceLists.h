#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"
#include "devserver/DemoDeviceConfigWrites.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QMap>
#include <QtCore/QString>

#include <optional>

namespace zt::dev {

class DevServer;

// What the demo devices list about themselves: their users, partitions and zones, read on the
// service for the pharmacy's noda ("noda/<id>/users", ".../partitions/runtime", ...) and on
// the command back end for the hubs' devices ("api/v1/devices/<id>/users", ".../partitions",
// ...), and the devices of a hub ("api/v1/devices/hub" with "hubId"). The lists come in the
// envelopes the real back ends use, a different one per list, so that the console's readers
// meet each: a bare list, "data", "items", and a page's "content" under "data".
//
// The configuration lists hold disabled slots out of order; some runtime records name their
// number by "id" alone; the users carry their cards under "tmCard", "tmCardId" or "tmKey" and
// their "enabled" as a bool, a number or a text; the partition names hold a null name. A
// refresh from the device renames partition 1, so that a re-read shows. A user is saved with
// PUT ".../users/<n>" (storeDeviceUser), deleted with DELETE ".../users/<n>" and given a PIN
// with PUT ".../users/<n>/pin" on both back ends; a noda
// takes a zone's or partition's icon as the multipart field "file" at
// "noda/<id>/zones/<n>/icon", keeps it on the record as a relative "iconUrl" below iconsBase
// (served behind the sign-in) and answers another picture's address. The users carry their
// mask as "permissionMask" or "permissions" and keys the console does not read ("hasPin",
// "updatedAt"). A test scripts a refusal,
// a dropped connection or a slow answer of any of these with DevServer::enqueue. The zone and
// group editor's writes and a zone's bypass are configWrites(), whose records the lists show.
class DemoDeviceLists
{
public:
    // One icon the double took.
    struct IconUpload
    {
        // After the base: "noda/n-20/zones/3/icon".
        QString path;
        QByteArray fileName;
        QByteArray contentType;
        qint64 size = 0;
    };

    // Where the uploaded icons are served: "/files/config-icons/<id>/zones/<n>".
    static inline const QString iconsBase = QStringLiteral("/files/config-icons/");

    // The command back end's base path on the service host, as the console is built with.
    static inline const QString commandBase = QStringLiteral("/embrix-backend/");

    void install(DevServer& server, const DemoAccess& access);

    // The devices of a demo hub (the bank's and disarmedHub), under the keys the command back end
    // uses ("deviceId", "title", "hubNumber", "status"); none for another hub.
    static QJsonArray hubDevices(const QString& hubId);
    // The warehouse's hub: the command back end answers 500 for its devices, so that the card
    // shows the devices its object row carries.
    static inline const QString unlistedHub = QStringLiteral("h-30");
    // A disarmed, online hub of the generated list (its fifth row, "Кафе «Өрлеу»"): the command
    // back end lists the equipment its row carries, each device with the demo configuration, so
    // that a hub device's zones and users can be changed, as the armed bank's and the offline
    // warehouse's cannot. Its first device is disarmedHubDevice.
    static inline const QString disarmedHub = QStringLiteral("h-4004");
    static constexpr int disarmedHubIndex = 4;
    static inline const QString disarmedHubDevice = QStringLiteral("d0040");

    // A noda of the caller's making beside the demo devices, under "noda/<id>/" as theirs are:
    // these zones (configuration and runtime, each record naming its "zoneNum") and users in
    // place of the demo lists; its partitions are the demo ones. Setting the same id again
    // replaces its lists. A bench holds a device of the size it measures this way.
    void setNoda(const QString& deviceId, const QJsonArray& zoneConfig,
                 const QJsonArray& zoneRuntime, const QJsonArray& users);

    // The users a device lists now, and the PIN last set for one of them.
    QJsonArray users(const QString& deviceId) const;
    std::optional<QString> pin(const QString& deviceId, int user) const;
    const QList<IconUpload>& iconUploads() const { return m_iconUploads; }
    DemoDeviceConfigWrites& configWrites() { return m_writes; }
    // The name partition 1 takes once a device's configuration was read again from it.
    static inline const QString rereadName = QStringLiteral("Торговый зал (перечитано)");

private:
    void installDevice(const QString& base, const QString& middle, const QString& deviceId,
                       bool noda);
    CannedReply userChange(const QString& deviceId, const QString& rest,
                           const ReceivedRequest& request);
    CannedReply iconUpload(const QString& path, const ReceivedRequest& request);
    // The records with the address of the icon uploaded for each, where one was.
    QJsonArray iconsOn(const QString& deviceId, const QString& kind, QJsonArray records) const;
    CannedReply storedIcon(const ReceivedRequest& request) const;

    // One uploaded icon; the version grows with every upload.
    struct StoredIcon
    {
        QByteArray bytes;
        QByteArray contentType;
        int version = 0;
    };

    // The zones of a device set with setNoda.
    struct HeldZones
    {
        QJsonArray config;
        QJsonArray runtime;
    };

    QHash<QString, QJsonArray> m_users;
    QHash<QString, HeldZones> m_heldZones;
    QHash<QString, QMap<int, QString>> m_pins;
    // The devices whose configuration was read again from the device.
    QHash<QString, bool> m_reread;
    QList<IconUpload> m_iconUploads;
    // By device, then by "zones/<n>" or "partitions/<n>".
    QHash<QString, QHash<QString, StoredIcon>> m_icons;
    DemoDeviceConfigWrites m_writes;

    DevServer* m_server = nullptr;
    DemoAccess::Gate m_gate;
    QString m_prefix;
};

} // namespace zt::dev
