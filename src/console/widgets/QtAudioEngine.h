#pragma once

#include "app/platform/AudioEngine.h"
#include "console/widgets/SoundDecoding.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtMultimedia/QAudio>

#include <memory>

class QAudioSink;
class QTemporaryDir;

namespace zt {

class PcmVoiceDevice;
class SoundServerClientVoice;
class RepeatingTimer;
class TimeSource;

// The audio engine over Qt Multimedia. Each sound is decoded once (MP3, WAV, OGG) into samples
// kept in memory; each voice is a QAudioSink that reads them, round and round for a looping
// voice. The loop is ours because Qt 6.4's GStreamer player, asked to loop, falls silent after
// a play or two while its stream stays "running". A watchdog on the time source ends a voice
// whose output stops moving, and every voice that ends by itself is told to the handler. The
// program's own sounds are Qt resources; they are copied out once to a private folder, since
// the decoder reads files. A desktop without a media backend is told in the log once; the
// console then runs silent: nothing here blocks or throws.
//
// When Qt's output is dead (the sound server restarted, which Qt 6.4 does not get over, or was
// never reached), a voice plays through the sound server's own client instead
// (SoundServerClientVoice); each play tries Qt's output first. The loss of the output is logged
// once, and once more when a voice is heard moving again.
class QtAudioEngine : public QObject, public AudioEngine
{
public:
    // A load that the backend has not answered within loadTimeoutMs counts as failed.
    explicit QtAudioEngine(TimeSource& time, int loadTimeoutMs = 5000);
    QtAudioEngine();
    ~QtAudioEngine() override;

    QFuture<void> initialise() override;
    void shutdown() override;
    QFuture<std::optional<AudioSource>> loadAsset(const QString& assetPath) override;
    QFuture<std::optional<AudioSource>> loadFile(const QString& path) override;
    std::optional<VoiceHandle> play(const AudioSource& source, double volume,
                                    bool looping) override;
    void stop(VoiceHandle voice) override;
    void setVolume(VoiceHandle voice, double volume) override;
    std::optional<qint64> lengthMs(const AudioSource& source) const override;
    void setVoiceEndedHandler(VoiceEnded handler) override;

    // How often the watchdog looks at every voice; a voice whose output has not moved for three
    // looks in a row has stalled.
    static constexpr int watchdogIntervalMs = 1000;

private:
    struct Source
    {
        QString file;
        DecodedSound sound;
    };
    // Either a sink of Qt's output, or the sound server's client.
    struct Voice
    {
        QAudioSink* sink = nullptr;
        PcmVoiceDevice* samples = nullptr;
        SoundServerClientVoice* client = nullptr;
        // What the output has taken, as of the last look, and how many looks saw it.
        qint64 progress = 0;
        int looks = 0;
        int stillLooks = 0;
    };

    QFuture<std::optional<AudioSource>> decode(const QString& file);
    // A voice of Qt's output; none, with the reason, when the output refuses it.
    std::optional<VoiceHandle> playOnQtOutput(const Source& source, double volume, bool looping,
                                              QString& refusal);
    std::optional<VoiceHandle> playThroughClient(const Source& source, double volume, bool looping);
    static qint64 progressOf(const Voice& voice);
    // The output failed: logged once until a voice is heard again.
    void outputLost(const QString& why);
    void outputHeard();
    void voiceStateChanged(VoiceHandle voice, QAudio::State state);
    void lookAtVoices();
    // Forgets the voice and silences its output.
    void dropVoice(VoiceHandle voice);
    // Drops a voice that stopped by itself and tells the handler, after the current step.
    void endVoice(VoiceHandle voice);
    bool backendAvailable();
    // Logs a sound problem of the desktop the first time it shows.
    void warnOnce(const QString& line);

    TimeSource& m_time;
    int m_loadTimeoutMs;
    std::unique_ptr<QTemporaryDir> m_unpacked;
    QHash<int, Source> m_sources;
    QHash<VoiceHandle, Voice> m_voices;
    QList<QPointer<SoundDecoding>> m_decodings;
    std::unique_ptr<RepeatingTimer> m_watchdog;
    VoiceEnded m_voiceEnded;
    int m_nextSource = 1;
    VoiceHandle m_nextVoice = 1;
    std::optional<bool> m_backend;
    QSet<QString> m_warned;
    bool m_outputLost = false;
    // The sound server's client is not installed: it is not tried again.
    bool m_clientMissing = false;
};

} // namespace zt
