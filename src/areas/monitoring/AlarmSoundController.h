#pragma once

#include "app/platform/AudioEngine.h"
#include "app/state/Provider.h"

#include <QtCore/QFuture>
#include <QtCore/QPointer>

#include <memory>
#include <optional>

namespace zt {

class PendingTimer;
class SoundService;

// The alarm: the operator's chosen sound, looped, optionally for a limited time. Its state is
// the alarm volume, 0.0 … 1.0, kept under "audio_volume". A voice that stops sounding by itself
// while the alarm is on and audible is started again: the incident that raised the alarm is
// still waiting. When no voice can start then (the sound server is away), the start is tried
// again every restartRetryMs for as long as the alarm is on, so that the alarm sounds again
// soon after the desktop's sound returns.
class AlarmSoundController : public Notifier<double>
{
public:
    AlarmSoundController();
    ~AlarmSoundController() override;

    // True when the alarm sounds or is being started. A limited play never shortens an
    // unlimited one; an unlimited play turns a limited one into an unlimited one.
    virtual QFuture<bool> play(std::optional<int> stopAfterMs = std::nullopt);
    virtual void stop();
    QFuture<void> setVolume(double volume);
    bool isPlaying() const;

    // A voice that ended within this time of its start is started again only once this time
    // has passed since its start, so that an output that fails at once cannot spin.
    static constexpr int restartHoldOffMs = 1000;
    // Between two tries to start again a voice that ended, while none can start.
    static constexpr int restartRetryMs = 2000;

protected:
    double build() override;

private:
    // Loads and starts the chosen sound, falling back to the notification sound; true when a
    // voice sounds or another start is already under way.
    QFuture<bool> startVoice();
    // Silences the alarm and leaves it on.
    void stopVoice();
    void voiceEnded(VoiceHandle voice);
    void restartVoice();
    void retryRestartLater();
    SoundService& sounds();

    // The alarm is on; it may have no voice (at volume 0, or when no sound could play).
    bool m_playing = false;
    bool m_starting = false;
    std::optional<VoiceHandle> m_voice;
    qint64 m_voiceStartedMs = 0;
    // Ends a limited play.
    std::unique_ptr<PendingTimer> m_stopTimer;
    // Starts an ended voice again after the hold-off, or tries again after a failed restart.
    std::unique_ptr<PendingTimer> m_restartTimer;
    // A voice of the alarm ended by itself and none sounds since: failed starts are tried again.
    bool m_recovering = false;
    // A failure of the restarts is logged once until a voice sounds again.
    bool m_restartFailureLogged = false;
    // The service whose ended voices this alarm hears.
    QPointer<SoundService> m_listeningTo;
};

extern const NotifierProvider<AlarmSoundController> alarmSoundProvider;

// Reads the controller and stops the alarm.
void stopAlarmSound(ProviderScope& scope);

} // namespace zt
