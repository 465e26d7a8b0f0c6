#pragma once

#include "app/state/Provider.h"
#include "areas/devices/settings/DeviceSettingsNotifier.h"
#include "areas/devices/settings/OpvRestoreState.h"

#include <QtCore/QFuture>

namespace zt {

// The OPV output's hold and cutoff of one device: the service's mirror and the user's edits.
class OpvRestoreNotifier : public DeviceSettingsNotifier<OpvRestoreState>
{
public:
    using DeviceSettingsNotifier::DeviceSettingsNotifier;

    // GET the mirror; the edits start from it. A refusal, a body that is no setting, or a
    // failed request sets loadError "Failed to load the OPV setting".
    QFuture<void> load();
    void setRestore(bool restore);
    // Held to 0..255; sends nothing.
    void setCutoffMinutes(int minutes);
    // PUT only the changed keys. False at once while saving, without a mirror or with nothing
    // changed. Success makes the answer the new mirror ("Setting applied by the panel");
    // any failure puts the edits back to the mirror with its text (opvSaveErrorText, "No
    // connection to the server" without an answer).
    QFuture<bool> save();

protected:
    OpvRestoreState initialState() const override;
    void firstLoad() override;

private:
    void revertEdits(const QString& why);
};

extern const NotifierFamily<OpvRestoreNotifier, QString> opvRestoreProvider;

// The text of a refused write by its status.
QString opvSaveErrorText(int status);

} // namespace zt
