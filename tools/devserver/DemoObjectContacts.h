#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <functional>
#include <optional>

namespace zt::dev {

class DevServer;

// The contact persons of the objects behind the demo incidents:
// GET "noda/<device>/contacts" (with "notifyOnly" and "partitionNum" as filters), POST to it and
// PUT and DELETE of "noda/<device>/contacts/<contact>", which store what they get as it came.
// Their response teams are DemoObjectTeams'.
class DemoObjectContacts
{
    Q_DISABLE_COPY_MOVE(DemoObjectContacts)

public:
    using Gate = DemoAccess::Gate;

    DemoObjectContacts() = default;

    // The pharmacy of the demo fire incident (device "n-20", with the keeper of its store room,
    // partition 2), a shop with two partitions (device "n-30"), whose second partition is the
    // virtual object "vo-31", and the devices of the generated objects list.
    void addDemoData();

    // Contact records as the service keeps them: "partitionNum" (absent or null for the whole
    // object; a number, or a text holding one) and "notifyOnIncident" (only false clears it)
    // are what the filters look at.
    void setContacts(const QString& deviceId, QJsonArray contacts);

    void install(DevServer& server, const DemoAccess& access);

private:
    using Handler = std::function<CannedReply(const ReceivedRequest&)>;

    void route(const QByteArray& method, const QString& path, Handler handler);
    void installContacts(const QString& deviceId);
    CannedReply contacts(const QString& deviceId, const ReceivedRequest& request) const;
    CannedReply createContact(const QString& deviceId, const ReceivedRequest& request);
    CannedReply changeContact(const QString& deviceId, const ReceivedRequest& request);

    QHash<QString, QJsonArray> m_contacts;
    int m_lastContactNumber = 0;
    DevServer* m_server = nullptr;
    QString m_prefix;
    Gate m_gate;
};

} // namespace zt::dev
