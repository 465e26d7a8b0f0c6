#pragma once

#include "app/state/Provider.h"
#include "app/time/PendingTimer.h"
#include "areas/devices/settings/BacklightState.h"
#include "areas/devices/settings/DeviceSettingsNotifier.h"

#include <QtCore/QFuture>

#include <memory>

namespace zt {

// One device's backlight. Every change goes to the device at once as its own write; the
// device answers slowly, so writes never overlap: while one is out, and for 3 s after it, any
// other is dropped (the panel disables its controls meanwhile), and the brightness waits.
class BacklightNotifier : public DeviceSettingsNotifier<BacklightState>
{
public:
    static constexpr int kBrightnessDelayMs = 500;
    static constexpr int kCooldownMs = 3000;

    using DeviceSettingsNotifier::DeviceSettingsNotifier;

    QFuture<void> loadBacklight();
    // Sends one change; dropped while a write is out or cooling down. A pending brightness is
    // cancelled. Success stores the answer and puts the slider at its level; a refusal or a
    // failure keeps the setting, puts the slider back at the stored level and says why. The
    // cooldown follows either way.
    QFuture<void> saveBacklight(const BacklightChange& change);
    // The preset shown on the device (no complete custom colour stored) is not sent again.
    void selectPreset(NodaRgbPreset preset);
    // A custom colour equal to the stored one is not sent again.
    void selectCustomColour(int red, int green, int blue);
    // The slider moved: the level, kept within 0..100, goes 500 ms after the last move, once no
    // write is out or cooling down; only the latest level goes.
    void setBrightness(int level);
    // Says so again, even when the last message said the same.
    void reportColourAlreadySet();

    bool brightnessPending() const { return m_brightnessTimer != nullptr; }

protected:
    BacklightState initialState() const override;
    void firstLoad() override;

private:
    void scheduleBrightnessSave();
    void startSaveCooldown();
    void failBacklightSave(const QString& text);
    void stopTimers();

    std::unique_ptr<PendingTimer> m_brightnessTimer;
    std::unique_ptr<PendingTimer> m_cooldownTimer;
    bool m_disposeHooked = false;
};

extern const NotifierFamily<BacklightNotifier, QString> backlightProvider;

// The text of a refused write by the status of the answer.
QString describeBacklightFailure(int status);

} // namespace zt
