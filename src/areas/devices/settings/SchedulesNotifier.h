#pragma once

#include "app/state/Provider.h"
#include "areas/devices/settings/DeviceSettingsNotifier.h"
#include "areas/devices/settings/SchedulesState.h"

#include <QtCore/QFuture>

namespace zt {

// The arming scenarios of one device: first the list, then the partition names of its labels.
// A save or a delete shares `saving`, a sync `refreshing`; each is dropped while it or the other
// runs, and its outcome goes to `message`.
class SchedulesNotifier : public DeviceSettingsNotifier<SchedulesState>
{
public:
    using DeviceSettingsNotifier::DeviceSettingsNotifier;

    // GET the list: any failure sets loadError "Failed to load the schedule" and keeps the list
    // held before.
    QFuture<void> load();
    // The service reads the 32 slots from the device again and its list replaces the one shown,
    // with "Schedule synced with the device". Nothing while a sync or a save runs.
    void syncWithDevice();
    // Validates the scenario (a refusal is the message, nothing is sent), then writes it to its
    // slot: the stored scenario the answer carries, or the one sent when it carries none,
    // replaces every scenario of that slot. False at once while a save or delete runs.
    QFuture<bool> save(const ArmingSchedule& schedule);
    // Clears the slot; on success every scenario of it leaves the list.
    QFuture<bool> remove(qint64 slot);
    // The partition names; a failure leaves them as they were and says nothing.
    QFuture<void> loadPartitionNames();

protected:
    SchedulesState initialState() const override;
    void firstLoad() override;

private:
    QFuture<bool> write(QFuture<HttpResponse> answer, const Text& fallback,
                        std::function<void(SchedulesState&, const HttpResponse&)> applied);
};

extern const NotifierFamily<SchedulesNotifier, QString> schedulesProvider;

} // namespace zt
