#pragma once

#include "app/state/Provider.h"

#include <QtCore/QFuture>

#include <optional>

namespace zt {

// The alarm: the operator's chosen sound, looped, optionally for a limited time. Its state is
// the alarm volume, 0.0 … 1.0, kept under "audio_volume".
class AlarmSoundController : public Notifier<double>
{
public:
    // True when the alarm sounds or is being started. A limited play never shortens an
    // unlimited one; an unlimited play turns a limited one into an unlimited one.
    virtual QFuture<bool> play(std::optional<int> stopAfterMs = std::nullopt);
    virtual void stop();
    QFuture<void> setVolume(double volume);
    bool isPlaying() const;

protected:
    double build() override;
};

extern const NotifierProvider<AlarmSoundController> alarmSoundProvider;

// Reads the controller and stops the alarm.
void stopAlarmSound(ProviderScope& scope);

} // namespace zt
