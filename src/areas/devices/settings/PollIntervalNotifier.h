#pragma once

#include "app/state/Provider.h"
#include "areas/devices/settings/DeviceSettingsNotifier.h"
#include "areas/devices/settings/PollIntervalState.h"

#include <QtCore/QFuture>

namespace zt {

// How the service polls one device, and the user's edits of it until a save sends them.
class PollIntervalNotifier : public DeviceSettingsNotifier<PollIntervalState>
{
public:
    using DeviceSettingsNotifier::DeviceSettingsNotifier;

    // Reads the configuration; every read drops the earlier load error first. A forced read
    // (the first one, "Retry") puts the configuration's values in place of the edits; an
    // unforced one (the status card's refresh) keeps edits that differ from the configuration
    // held. Any failure sets loadError and keeps the configuration held.
    QFuture<void> load(bool force);
    // The user's own move, clamped to 15 to 600.
    void setIntervalSeconds(qint64 seconds);
    void setEnabled(bool enabled);
    // Sends the edits; the answer's configuration takes their place, with the text of its apply
    // state. A failure keeps the edits and says why by its status. False at once while a save
    // runs.
    QFuture<bool> save();

protected:
    PollIntervalState initialState() const override;
    void firstLoad() override;
};

extern const NotifierFamily<PollIntervalNotifier, QString> pollIntervalProvider;

} // namespace zt
