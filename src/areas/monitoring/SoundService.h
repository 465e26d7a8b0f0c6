#pragma once

#include "app/platform/AudioEngine.h"
#include "app/state/Provider.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QPromise>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zt {

template <class T> class Waiters;

// The console's one way to the audio engine: starts it on first use, loads each sound once and
// keeps it, and plays, stops and sets the volume of voices. Built-in sounds are named by their
// asset path ("assets/sounds/…"), own files by their path; both share one cache. A load that
// fails is not kept, so the next call tries again.
class SoundService : public QObject
{
public:
    explicit SoundService(std::shared_ptr<AudioEngine> engine);
    ~SoundService() override;

    // Starts the engine unless it runs; a failed start is tried again by the next call.
    QFuture<void> ensureInitialized();

    // None when the sound cannot be loaded or the engine cannot play it.
    QFuture<std::optional<VoiceHandle>> playAsset(const QString& assetPath, double volume = 1.0,
                                                  bool looping = false);
    QFuture<std::optional<VoiceHandle>> playFile(const QString& path, double volume = 1.0,
                                                 bool looping = false);
    QFuture<std::optional<AudioSource>> loadAssetCached(const QString& assetPath);
    QFuture<std::optional<AudioSource>> loadFileCached(const QString& path);
    // The length in milliseconds of an asset (a path beginning with "assets/") or a file; none
    // when it cannot be loaded or the engine cannot tell.
    QFuture<std::optional<qint64>> soundDuration(const QString& path);

    void stop(VoiceHandle voice);
    // Ignored before the engine runs, and when the engine refuses it.
    void setVolume(VoiceHandle voice, double volume);

    // Calls back with each voice that stopped sounding by itself (it played to its end, or the
    // output failed or stalled; AudioEngine::setVoiceEndedHandler), as long as context lives.
    // A voice ended by stop() or dispose() is not told.
    void whenVoiceEnds(QObject* context, std::function<void(VoiceHandle)> callback);

    // Shuts the engine down when it runs and forgets the loaded sounds; the next play starts
    // it again.
    void dispose();

private:
    enum class SourceKind
    {
        asset,
        file
    };
    using LoadWaiters = Waiters<std::optional<AudioSource>>;

    struct EndListener
    {
        QPointer<QObject> context;
        std::function<void(VoiceHandle)> callback;
    };

    QFuture<std::optional<AudioSource>> loadCached(const QString& key, SourceKind kind);
    void voiceEnded(VoiceHandle voice);
    QFuture<std::optional<VoiceHandle>> playLoaded(QFuture<std::optional<AudioSource>> source,
                                                   double volume, bool looping);

    std::shared_ptr<AudioEngine> m_engine;
    bool m_initialised = false;
    // Callers waiting for a start in progress.
    std::vector<std::shared_ptr<QPromise<void>>> m_starting;
    QHash<QString, AudioSource> m_cache;
    // Loads in progress, so that two callers of one sound share one load.
    QHash<QString, std::shared_ptr<LoadWaiters>> m_loading;
    std::vector<EndListener> m_endListeners;
};

extern const Provider<SoundService> soundServiceProvider;

} // namespace zt
