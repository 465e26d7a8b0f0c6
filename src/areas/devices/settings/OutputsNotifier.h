#pragma once

#include "app/state/Provider.h"
#include "areas/devices/settings/DeviceSettingsNotifier.h"
#include "areas/devices/settings/OutputsSettingsState.h"

#include <QtCore/QFuture>
#include <QtCore/QJsonObject>
#include <QtCore/QList>

namespace zt {

// The outputs of one device. First the list, then the group and zone names of its labels.
class OutputsNotifier : public DeviceSettingsNotifier<OutputsSettingsState>
{
public:
    using DeviceSettingsNotifier::DeviceSettingsNotifier;

    // GET the list. A refusal, an unreadable list or a failed request sets loadError "Failed to
    // load device outputs" and keeps the list held before.
    QFuture<void> load();
    // The device is asked for its outputs: a successful answer replaces the list, with the
    // message "Configuration refreshed from the device"; any failure gives "The device did not
    // respond…" and keeps the list. Dropped while a refresh runs.
    void refreshFromDevice();
    // Writes one output (the path numbered from 0): on success the list is reloaded before
    // saving clears, with "Output N updated" (N from 1); a refusal or failure gives "Failed to
    // update output N". False at once, sending nothing, while a write runs.
    QFuture<bool> save(const QJsonObject& body, int outputNum);
    // The group names, then the zone names; a failure of either leaves its map as it was and
    // says nothing.
    QFuture<void> loadLabels();

protected:
    OutputsSettingsState initialState() const override;
    void firstLoad() override;
};

extern const NotifierFamily<OutputsNotifier, QString> outputsSettingsProvider;

// The names of zones for labels: the number from "zoneNum", "zoneId" or "num", the name
// trimmed; zones without a number or a name are left out, a later zone of the same number
// replaces an earlier one.
QMap<int, QString> readZoneNames(const QList<QJsonObject>& zones);

} // namespace zt
