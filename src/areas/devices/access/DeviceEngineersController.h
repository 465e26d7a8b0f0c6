#pragma once

#include "areas/devices/access/DeviceAccessController.h"
#include "areas/devices/access/DeviceAccessStates.h"
#include "areas/devices/access/DeviceEngineersApi.h"

#include <QtCore/QFuture>

namespace zt {

// The engineers of one device as its tab shows them.
class DeviceEngineersController : public DeviceAccessController
{
public:
    DeviceEngineersController(DeviceEngineersApi api, QString deviceId);

    const DeviceEngineersState& state() const { return m_state; }
    const QString& deviceId() const { return m_deviceId; }
    // Another device: its list is loaded once the first load has run.
    void setDeviceId(const QString& deviceId);

    // Loading with the error cleared, then the list, or the describeSaveError text of the
    // failure with the list as it was. Only the newest load lands.
    QFuture<void> load();
    // "Refresh": nothing while a load runs.
    void refresh();
    // Sends the unassignment (asked for by the tab): "The engineer was unassigned." and a
    // reload, or the describeSaveError text and no reload.
    QFuture<void> unassign(const EngineerAssignment& assignment);

    DeviceEngineersApi& api() { return m_api; }

private:
    void set(DeviceEngineersState next);

    DeviceEngineersApi m_api;
    QString m_deviceId;
    DeviceEngineersState m_state;
    quint64 m_load = 0;
    // Set by the first load: a device change before it loads nothing of its own.
    bool m_started = false;
};

// The assign dialog's company list, choice and assignment.
class AssignEngineerController : public DeviceAccessController
{
public:
    AssignEngineerController(DeviceEngineersApi api, QString deviceId);

    const AssignEngineerState& state() const { return m_state; }

    // The company's engineers, or the describeSaveError text; no retry.
    QFuture<void> load();
    void choose(const QString& email);
    void clearError();
    // "Assign": without a choice "Select an engineer." and nothing sent; otherwise saving, the
    // assignment, and the chosen e-mail (saving stays on), or the describeSaveError text, saving
    // off and none. Nothing while loading or saving.
    QFuture<std::optional<QString>> assign();

private:
    void set(AssignEngineerState next);

    DeviceEngineersApi m_api;
    QString m_deviceId;
    AssignEngineerState m_state;
};

} // namespace zt
