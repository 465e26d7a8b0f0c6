#pragma once

#include "app/platform/AudioEngine.h"

#include <QtCore/QHash>
#include <QtCore/QObject>

#include <functional>
#include <memory>

class QMediaPlayer;
class QTemporaryDir;

namespace zt {

// The audio engine over Qt Multimedia: a QMediaPlayer with its QAudioOutput per voice, which
// plays MP3 as well as WAV and OGG. The program's own sounds are Qt resources; they are copied
// out once to a private folder, since not every media backend reads resources. A desktop
// without a sound device or a media backend is told once in the log; the console then runs
// silent: nothing here blocks or throws.
class QtAudioEngine : public QObject, public AudioEngine
{
public:
    // A load that the backend has not answered within loadTimeoutMs counts as failed.
    explicit QtAudioEngine(int loadTimeoutMs = 5000);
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

private:
    struct Source
    {
        QString file;
        std::optional<qint64> lengthMs;
    };

    // Opens the file in a player without output until the backend has read it.
    QFuture<std::optional<AudioSource>> probe(const QString& file);
    void dropVoice(VoiceHandle voice);
    bool backendAvailable();
    // Logs a sound problem of the desktop the first time it shows.
    void warnOnce(const QString& line);

    int m_loadTimeoutMs;
    std::unique_ptr<QTemporaryDir> m_unpacked;
    QHash<int, Source> m_sources;
    QHash<VoiceHandle, QMediaPlayer*> m_voices;
    // Loads in progress, each with the step that answers it (false: failed).
    QHash<QMediaPlayer*, std::function<void(bool)>> m_probes;
    int m_nextSource = 1;
    VoiceHandle m_nextVoice = 1;
    std::optional<bool> m_backend;
    bool m_warned = false;
};

} // namespace zt
