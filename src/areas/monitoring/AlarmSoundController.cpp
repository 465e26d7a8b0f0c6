#include "areas/monitoring/AlarmSoundController.h"

#include "app/async/Futures.h"

// A silent controller so that the queues link and build before the sound player is in place;
// the real controller replaces this file whole.

namespace zt {

const NotifierProvider<AlarmSoundController> alarmSoundProvider{"alarmSoundProvider"};

QFuture<bool> AlarmSoundController::play(std::optional<int>)
{
    return readyFuture(false);
}

void AlarmSoundController::stop() {}

QFuture<void> AlarmSoundController::setVolume(double volume)
{
    setState(volume);
    return readyFuture();
}

bool AlarmSoundController::isPlaying() const
{
    return false;
}

double AlarmSoundController::build()
{
    return 1.0;
}

void stopAlarmSound(ProviderScope& scope)
{
    scope.notifier(alarmSoundProvider).stop();
}

} // namespace zt
