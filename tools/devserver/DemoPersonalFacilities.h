#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

#include <optional>

namespace zt::dev {

class DevServer;

// The facilities of a personal account: GET "noda/mine" answers {"devices", "virtualObjects"}
// under "data" to a session of the personal account (one without a company), and empty lists
// to a company's session. Until cleared, a scripted refusal answers in their place, as the
// service refuses: {"code", "message"} with its status.
class DemoPersonalFacilities
{
    Q_DISABLE_COPY_MOVE(DemoPersonalFacilities)

public:
    DemoPersonalFacilities() = default;

    // Devices with "connectivity" in several letter cases, one with only "isConnected", one
    // with the service's own status words, with and without the pictures the double serves;
    // virtual objects bound to them, one without a title, with known and unknown
    // "partitionState" codes.
    void addDemoData();
    // Replaces the answer's lists; a test gives its own.
    void setFacilities(QJsonArray devices, QJsonArray virtualObjects);
    QJsonArray devices() const { return m_devices; }
    QJsonArray virtualObjects() const { return m_virtualObjects; }
    void setRefusal(std::optional<CannedReply> refusal) { m_refusal = std::move(refusal); }
    // A refusal as the service words it.
    static CannedReply refusal(int status, int code, const QString& message);

    void install(DevServer& server, const DemoAccess& access);

private:
    CannedReply mine(const ReceivedRequest& request, const DemoAccess& access) const;

    QJsonArray m_devices;
    QJsonArray m_virtualObjects;
    std::optional<CannedReply> m_refusal;
};

} // namespace zt::dev
