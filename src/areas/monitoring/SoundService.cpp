/*
 * Shares one audio engine and one cache of loaded sounds among its callers. A play request goes
 * from the cache, or a load in progress, or a new load that first starts the engine, to
 * playLoaded, which turns the source into a voice. Callers who arrive during a start or a load
 * wait for that one and get the same outcome. The engine reports ended voices back through a
 * handler that the constructor sets and the destructor removes.
 */
#include "areas/monitoring/SoundService.h"

#include "app/async/Futures.h"
#include "app/async/Waiters.h"
#include "app/platform/PlatformProviders.h"

#include <algorithm>

namespace zt {

const Provider<SoundService> soundServiceProvider{
    "soundServiceProvider", [](Ref& ref) {
        // Held by pointer: the engine must outlive every step of the service, whatever order
        // the scope releases them in.
        auto engine =
            std::static_pointer_cast<AudioEngine>(ref.readElement(audioEngineProvider).value());
        auto service = std::make_shared<SoundService>(std::move(engine));
        // Weak, so that the clean-up step does not itself keep the service alive.
        ref.onDispose([weak = std::weak_ptr<SoundService>(service)] {
            if (auto alive = weak.lock())
                alive->dispose();
        });
        return service;
    }};

SoundService::SoundService(std::shared_ptr<AudioEngine> engine) : m_engine(std::move(engine))
{
    m_engine->setVoiceEndedHandler([this](VoiceHandle voice) { voiceEnded(voice); });
}

SoundService::~SoundService()
{
    // The engine may outlive the service.
    m_engine->setVoiceEndedHandler({});
}

QFuture<void> SoundService::ensureInitialized()
{
    if (m_initialised)
        return readyFuture();
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    m_starting.push_back(promise);
    // Only the first waiter starts the engine; the others just join the list.
    if (m_starting.size() == 1) {
        m_engine->initialise().then(guarded(this, [this](QFuture<void> done) {
            // Emptied before anyone is told, so that a call made in answer to a failure finds no
            // waiters and starts the engine again.
            const auto waiting = std::exchange(m_starting, {});
            std::exception_ptr failure;
            try {
                done.waitForFinished();
                m_initialised = true;
            } catch (...) {
                failure = std::current_exception();
            }
            for (const auto& waiter : waiting) {
                if (failure)
                    waiter->setException(failure);
                // Needed after an exception as well: a promise that was started has to be
                // finished.
                waiter->finish();
            }
        }));
    }
    return promise->future();
}

QFuture<std::optional<AudioSource>> SoundService::loadAssetCached(const QString& assetPath)
{
    return loadCached(assetPath, SourceKind::asset);
}

QFuture<std::optional<AudioSource>> SoundService::loadFileCached(const QString& path)
{
    return loadCached(path, SourceKind::file);
}

QFuture<std::optional<AudioSource>> SoundService::loadCached(const QString& key, SourceKind kind)
{
    if (const auto cached = m_cache.constFind(key); cached != m_cache.cend())
        return readyFuture(std::optional<AudioSource>(*cached));
    // Creates an empty entry for a new key, which marks the first caller. The reference must not
    // be used once the load has started, as the take() below removes the entry it points to.
    std::shared_ptr<LoadWaiters>& loading = m_loading[key];
    const bool first = !loading;
    if (first)
        loading = std::make_shared<LoadWaiters>();
    // Added before the load starts: an engine that answers at once resolves it right away.
    QFuture<std::optional<AudioSource>> mine = loading->add();
    if (!first)
        return mine;
    ensureInitialized()
        .then(guarded(this,
                      [this, key, kind] {
                          return kind == SourceKind::asset ? m_engine->loadAsset(key)
                                                           : m_engine->loadFile(key);
                      }))
        .unwrap()
        .then(guarded(this, [this, key](QFuture<std::optional<AudioSource>> done) {
            // Out of the table before the waiters are told, so that a caller who tries again after
            // a failure begins a new load instead of joining a finished one.
            const std::shared_ptr<LoadWaiters> waiting = m_loading.take(key);
            try {
                const std::optional<AudioSource> source = done.result();
                // An absent source is passed on but not cached, so the next call loads again.
                if (source)
                    m_cache.insert(key, *source);
                waiting->resolve(source);
            } catch (...) {
                waiting->fail(std::current_exception());
            }
        }));
    return mine;
}

QFuture<std::optional<VoiceHandle>>
SoundService::playLoaded(QFuture<std::optional<AudioSource>> source, double volume, bool looping)
{
    return source.then(guarded(this, [this, volume, looping](std::optional<AudioSource> loaded) {
        if (!loaded)
            return std::optional<VoiceHandle>();
        // Volumes outside the range are pulled to its edge: 1.5 plays as 1.0, -0.2 as 0.0.
        return m_engine->play(*loaded, std::clamp(volume, 0.0, 1.0), looping);
    }));
}

QFuture<std::optional<VoiceHandle>> SoundService::playAsset(const QString& assetPath, double volume,
                                                            bool looping)
{
    return playLoaded(loadAssetCached(assetPath), volume, looping);
}

QFuture<std::optional<VoiceHandle>> SoundService::playFile(const QString& path, double volume,
                                                           bool looping)
{
    return playLoaded(loadFileCached(path), volume, looping);
}

QFuture<std::optional<qint64>> SoundService::soundDuration(const QString& path)
{
    // Only the prefix decides here; a built-in key such as "sound_3" would be taken for a file, so
    // callers pass its asset path.
    QFuture<std::optional<AudioSource>> source =
        path.startsWith(QLatin1String("assets/")) ? loadAssetCached(path) : loadFileCached(path);
    return source.then(guarded(this, [this](std::optional<AudioSource> loaded) {
        return loaded ? m_engine->lengthMs(*loaded) : std::nullopt;
    }));
}

void SoundService::stop(VoiceHandle voice)
{
    // Without a running engine there is no voice to stop; this also covers a stop that comes after
    // dispose().
    if (m_initialised)
        m_engine->stop(voice);
}

void SoundService::setVolume(VoiceHandle voice, double volume)
{
    if (!m_initialised)
        return;
    try {
        m_engine->setVolume(voice, std::clamp(volume, 0.0, 1.0));
    } catch (...) {
        // A voice the engine has forgotten keeps no volume worth reporting.
    }
}

void SoundService::whenVoiceEnds(QObject* context, std::function<void(VoiceHandle)> callback)
{
    m_endListeners.push_back({context, std::move(callback)});
}

void SoundService::voiceEnded(VoiceHandle voice)
{
    // Listeners are never removed explicitly; those whose context has been destroyed are cleared
    // out here.
    std::erase_if(m_endListeners, [](const EndListener& listener) { return !listener.context; });
    // From a copy: a listener may add another.
    const std::vector<EndListener> listeners = m_endListeners;
    for (const EndListener& listener : listeners) {
        // Checked again for each one, because an earlier callback in this round may have destroyed
        // the context.
        if (listener.context)
            listener.callback(voice);
    }
}

void SoundService::dispose()
{
    m_cache.clear();
    // Lowers the flag and reads its old value in one step, so a second dispose() does not shut the
    // engine down twice. End listeners are kept and hear voices again after a restart.
    if (!std::exchange(m_initialised, false))
        return;
    m_engine->shutdown();
}

} // namespace zt
