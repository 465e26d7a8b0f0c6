#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QMap>
#include <QtCore/QString>

namespace zt::dev {

class DevServer;

// The arming scenarios of the maker's devices, one list of up to 32 slots a device:
// GET "noda/<id>/schedules" answers {"data": [...]} in slot order; PUT ".../schedules/<slot>"
// stores the body under that slot (0 to 31, else 400) with the time and author of the change
// and answers the stored scenario (or a "data" of null, on demand); DELETE ".../schedules/<slot>"
// clears the slot; POST ".../schedules/refresh" answers the list after two seconds, as a device
// read over the air does. The pharmacy's "n-20" and every device of the objects list start with
// the same scenarios.
class DemoDeviceSchedules
{
    Q_DISABLE_COPY_MOVE(DemoDeviceSchedules)

public:
    static inline const QString pharmacyDevice = QStringLiteral("n-20");
    static constexpr int syncDelayMs = 2000;

    DemoDeviceSchedules() = default;

    // The pharmacy's scenarios: weekdays with a disarm time, a night one, a one-time one with a
    // date, and a disabled one without a name.
    void addDemoData();
    // Replaces the device's list as it is sent, malformed entries included; a new device's
    // routes follow at once when the server is running.
    void setSchedules(const QString& deviceId, const QJsonArray& entries);
    // All 32 slots of the device used.
    void fillAllSlots(const QString& deviceId);
    QJsonArray schedules(const QString& deviceId) const;
    // Writes answer {"data": null} instead of the stored scenario.
    void setAnswerWithoutScenario(bool without) { m_answerWithoutScenario = without; }

    void install(DevServer& server, const DemoAccess& access);

private:
    void installDevice(const QString& deviceId);
    CannedReply list(const QString& deviceId) const;
    CannedReply store(const QString& deviceId, const ReceivedRequest& request);
    CannedReply clear(const QString& deviceId, const ReceivedRequest& request);
    std::optional<int> slotOf(const QString& deviceId, const ReceivedRequest& request) const;
    QString root(const QString& deviceId) const;

    QHash<QString, QJsonArray> m_lists;
    bool m_answerWithoutScenario = false;
    DevServer* m_server = nullptr;
    DemoAccess::Gate m_gate;
    QString m_prefix;
};

} // namespace zt::dev
