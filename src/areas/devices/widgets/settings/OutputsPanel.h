#pragma once

#include "app/state/ProviderScope.h"
#include "areas/devices/settings/OutputsSettingsState.h"
#include "areas/devices/settings/SettingsBody.h"
#include "areas/devices/widgets/settings/SettingsPanelFrame.h"

#include <QtCore/QFuture>

namespace zt {

class OutputTile;

// The outputs section of an object's settings, given the device id and whether the object is
// armed: "Refresh from device" in its toolbar, the armed notice, and the list of the device's
// outputs (or its progress, retry or empty view). A tile's tap and "Edit" open the output's
// editor, or for the OPV output its dialog, after which the list is loaded again only when the
// dialog answers true; neither is offered while read-only (armed, or a write runs).
class OutputsPanel : public SettingsPanelFrame
{
public:
    OutputsPanel(ProviderScope& scope, QString deviceId, bool armed, QWidget* parent = nullptr);

    const QString& deviceId() const { return m_deviceId; }
    QList<OutputTile*> tiles() const { return m_tiles; }
    SettingsBody shownBody() const { return m_shown; }
    // The open dialog of an output, for the caller that waits for it.
    QFuture<bool> openOutput(const DeviceOutput& output);

private:
    void render(const OutputsSettingsState& state);
    QWidget* content(const OutputsSettingsState& state, bool readOnly);

    ProviderScope& m_scope;
    QString m_deviceId;
    QList<OutputTile*> m_tiles;
    SettingsBody m_shown = SettingsBody::progress;
    // What the shown list was drawn from, so that a state that changes nothing of it keeps it
    // (and its scroll) in place.
    std::optional<QList<DeviceOutput>> m_listed;
    bool m_listedReadOnly = false;
    Subscription m_watch;
    Subscription m_toasts;
};

} // namespace zt
