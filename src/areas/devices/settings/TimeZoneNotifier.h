#pragma once

#include "app/state/Provider.h"
#include "areas/devices/settings/DeviceSettingsNotifier.h"
#include "areas/devices/settings/TimeZoneState.h"

#include <QtCore/QFuture>

namespace zt {

// One device's time zone pick and its write.
class TimeZoneNotifier : public DeviceSettingsNotifier<TimeZoneState>
{
public:
    using DeviceSettingsNotifier::DeviceSettingsNotifier;

    // Kept within -12..14.
    void select(int offset);
    // Sends the pick: true once the device took it, with "Device time zone: …"; a refusal or a
    // failure says why by the status ("No connection to the server" without any answer). The
    // pick stays either way. False at once, sending nothing, without a pick or while a write
    // runs.
    QFuture<bool> save();

protected:
    TimeZoneState initialState() const override;
    void firstLoad() override {}
};

extern const NotifierFamily<TimeZoneNotifier, QString> timeZoneProvider;

// The text of a refused change by the status of the answer.
QString describeTimeZoneFailure(int status);

} // namespace zt
