#include "areas/monitoring/AlarmSoundController.h"

#include "app/async/Futures.h"
#include "app/prefs/PreferenceKeys.h"
#include "app/prefs/PreferenceStoreProvider.h"
#include "app/time/PendingTimer.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/monitoring/MonitoringPrefsNotifier.h"
#include "areas/monitoring/SoundService.h"
#include "areas/monitoring/SystemSounds.h"

#include <QtCore/QPointer>

#include <algorithm>
#include <cmath>

namespace zt {

// Not a provider of the session: an alarm that sounds goes on through a sign-out, and the
// alerts channel stops it.
const NotifierProvider<AlarmSoundController> alarmSoundProvider{"alarmSoundProvider"};

namespace {
double alarmVolumeWithin(double volume)
{
    return std::clamp(volume, 0.0, 1.0);
}
} // namespace

AlarmSoundController::AlarmSoundController() = default;

AlarmSoundController::~AlarmSoundController() = default;

double AlarmSoundController::build()
{
    const std::optional<double> saved =
        ref().read(preferenceStoreProvider).getDouble(prefkeys::audioVolume);
    // A hand-edited file may hold anything; the alarm plays within its range.
    return saved && std::isfinite(*saved) ? alarmVolumeWithin(*saved) : 1.0;
}

bool AlarmSoundController::isPlaying() const
{
    return m_playing;
}

SoundService& AlarmSoundController::sounds()
{
    return ref().read(soundServiceProvider);
}

QFuture<bool> AlarmSoundController::play(std::optional<int> stopAfterMs)
{
    // A burst never shortens an alarm that sounds until stopped.
    if (stopAfterMs && m_playing && !m_stopTimer)
        return readyFuture(m_voice.has_value() || m_starting);

    m_stopTimer.reset();
    if (stopAfterMs)
        m_stopTimer = ref().read(timeSourceProvider).startOneShot(*stopAfterMs, [this] { stop(); });

    if (m_playing && (m_voice || m_starting))
        return readyFuture(true);
    stopVoice();
    m_playing = true;
    return startVoice();
}

QFuture<bool> AlarmSoundController::startVoice()
{
    if (m_starting)
        return readyFuture(true);
    if (!(state() > 0))
        return readyFuture(false);
    m_starting = true;

    const QString chosen = ref().read(monitoringPrefsProvider).sound;
    const double volume = state();
    QPointer<SoundService> service;
    QFuture<std::optional<VoiceHandle>> first;
    try {
        service = &sounds();
        const std::optional<QString> asset = systemSoundAsset(chosen);
        first = asset ? service->playAsset(*asset, volume, true)
                      : service->playFile(chosen, volume, true);
    } catch (...) {
        m_starting = false;
        return failedFuture<bool>(std::current_exception());
    }

    QPointer<AlarmSoundController> self = this;
    return first
        .then([service, volume](std::optional<VoiceHandle> handle) {
            if (handle || !service)
                return readyFuture(handle);
            return service->playAsset(notificationSoundAsset, volume, true);
        })
        .unwrap()
        .then([self, service](QFuture<std::optional<VoiceHandle>> done) {
            // A voice that arrives after the controller is gone must not loop on unheard.
            if (!self || self->isDisposed()) {
                const std::optional<VoiceHandle> orphan = done.result();
                if (orphan && service)
                    service->stop(*orphan);
                return false;
            }
            self->m_starting = false;
            const std::optional<VoiceHandle> handle = done.result();
            if (!handle)
                return false;
            if (self->m_playing && self->state() > 0) {
                self->m_voice = handle;
                if (service)
                    service->setVolume(*handle, self->state());
                return true;
            }
            // Stopped or muted while the sound was loading.
            if (service)
                service->stop(*handle);
            return false;
        });
}

void AlarmSoundController::stopVoice()
{
    if (const std::optional<VoiceHandle> voice = std::exchange(m_voice, std::nullopt))
        sounds().stop(*voice);
}

void AlarmSoundController::stop()
{
    m_stopTimer.reset();
    m_playing = false;
    stopVoice();
}

QFuture<void> AlarmSoundController::setVolume(double volume)
{
    if (std::isnan(volume))
        return readyFuture();
    const double next = alarmVolumeWithin(volume);
    setState(next);
    if (!(next > 0))
        stopVoice();
    else if (m_voice)
        sounds().setVolume(*m_voice, next);
    else if (m_playing)
        startVoice();
    ref().read(preferenceStoreProvider).setDouble(prefkeys::audioVolume, next);
    return readyFuture();
}

void stopAlarmSound(ProviderScope& scope)
{
    scope.notifier(alarmSoundProvider).stop();
}

} // namespace zt
