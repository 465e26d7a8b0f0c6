#include "areas/monitoring/AlarmSoundController.h"

#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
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
    // Whatever starts the voice now makes a pending restart needless.
    m_restartTimer.reset();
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
        if (m_listeningTo != service) {
            service->whenVoiceEnds(this, [this](VoiceHandle voice) { voiceEnded(voice); });
            m_listeningTo = service;
        }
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
            if (!handle) {
                // Also a new incident's play while the sound is away keeps the tries going.
                if (self->m_recovering)
                    self->retryRestartLater();
                return false;
            }
            if (self->m_playing && self->state() > 0) {
                self->m_recovering = false;
                self->m_restartFailureLogged = false;
                self->m_voice = handle;
                self->m_voiceStartedMs = self->ref().read(timeSourceProvider).nowMs();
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

void AlarmSoundController::voiceEnded(VoiceHandle voice)
{
    // A stop, a mute or the end of a burst has let go of its voice already: only the voice of
    // an alarm that should still sound gets past here.
    if (m_voice != voice || isDisposed())
        return;
    m_voice.reset();
    if (!m_playing || !(state() > 0))
        return;
    m_recovering = true;
    TimeSource& time = ref().read(timeSourceProvider);
    const qint64 lived = time.nowMs() - m_voiceStartedMs;
    if (lived >= restartHoldOffMs) {
        restartVoice();
        return;
    }
    m_restartTimer = time.startOneShot(int(restartHoldOffMs - lived), [this] { restartVoice(); });
}

void AlarmSoundController::restartVoice()
{
    if (!m_playing || m_voice || m_starting || !(state() > 0))
        return;
    // The engine has said why the voice ended; the restarts themselves are not logged, since
    // while the sound server is away they come every few seconds.
    QPointer<AlarmSoundController> self = this;
    startVoice().then([self](QFuture<bool> started) {
        try {
            started.waitForFinished();
        } catch (const std::exception& failure) {
            if (!self || self->isDisposed())
                return;
            if (!std::exchange(self->m_restartFailureLogged, true))
                appLogger().warning(QStringLiteral("sound: the alarm could not start again: %1")
                                        .arg(QString::fromLocal8Bit(failure.what())));
            self->retryRestartLater();
        }
    });
}

void AlarmSoundController::retryRestartLater()
{
    if (!m_playing || m_voice || m_starting || !(state() > 0))
        return;
    m_restartTimer =
        ref().read(timeSourceProvider).startOneShot(restartRetryMs, [this] { restartVoice(); });
}

void AlarmSoundController::stopVoice()
{
    m_restartTimer.reset();
    if (const std::optional<VoiceHandle> voice = std::exchange(m_voice, std::nullopt))
        sounds().stop(*voice);
}

void AlarmSoundController::stop()
{
    m_stopTimer.reset();
    m_playing = false;
    m_recovering = false;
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
