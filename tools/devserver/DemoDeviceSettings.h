#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace zt::dev {

class DevServer;

// The settings of the maker's devices: their outputs and the OPV output's hold and cutoff.
// GET "noda/<id>/outputs" answers the outputs under "data"; GET ".../outputs/refresh" the same
// after the device took two seconds to report; PUT ".../outputs/<n>" stores the body as output
// n and answers it. GET "noda/<id>/opv-restore" answers the mirror ("restore",
// "cutoffMinutes", "updatedAt", "updatedBy"); PUT changes the keys it carries and stamps the
// mirror. A body that is no object is refused with 400. Every device of the objects list and
// the pharmacy's "n-20" have the pharmacy's outputs.
class DemoDeviceSettings
{
    Q_DISABLE_COPY_MOVE(DemoDeviceSettings)

public:
    static constexpr int kRefreshDelayMs = 2000;

    DemoDeviceSettings() = default;

    void addDemoData();
    // Three ordinary outputs (one with an unknown tactic and a zone source), a lamp, a siren,
    // a START output in mode 6 and the OPV output.
    static QJsonArray pharmacyOutputs();
    static QJsonObject pharmacyOpvMirror();

    void setOutputs(const QString& deviceId, QJsonArray outputs);
    QJsonArray outputs(const QString& deviceId) const;
    QJsonObject opvMirror(const QString& deviceId) const;

    void install(DevServer& server, const DemoAccess& access);

private:
    void installDevice(const QString& deviceId);
    CannedReply writeOutput(const QString& deviceId, const ReceivedRequest& request);
    CannedReply writeOpv(const QString& deviceId, const ReceivedRequest& request);

    QHash<QString, QJsonArray> m_outputs;
    QHash<QString, QJsonObject> m_opv;
    DevServer* m_server = nullptr;
    DemoAccess::Gate m_gate;
    QString m_prefix;
};

} // namespace zt::dev
