#pragma once

#include "app/platform/AudioEngine.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPromise>
#include <QtCore/QSet>
#include <QtCore/QStringList>

#include <memory>
#include <stdexcept>
#include <vector>

namespace zt::testing {

// The audio engine as a record. Every built-in asset loads; a file loads only when the test
// lists it in files. A test may hold the loads back (holdLoads) to see what happens while a
// sound is coming, then let them through with releaseLoads(), and end a voice as the desktop
// would (endVoice).
class FakeSoundEngine : public AudioEngine
{
public:
    struct Voice
    {
        VoiceHandle handle = 0;
        QString path;
        double volume = 0;
        bool looping = false;
        bool stopped = false;
    };

    QFuture<void> initialise() override
    {
        steps << QStringLiteral("initialise");
        if (failInitialise) {
            QPromise<void> promise;
            promise.start();
            promise.setException(std::make_exception_ptr(std::runtime_error("no sound")));
            promise.finish();
            return promise.future();
        }
        initialised = true;
        return QtFuture::makeReadyFuture();
    }
    void shutdown() override
    {
        steps << QStringLiteral("shutdown");
        for (Voice& voice : voices)
            voice.stopped = true;
        initialised = false;
    }

    QFuture<std::optional<AudioSource>> loadAsset(const QString& assetPath) override
    {
        return load(QStringLiteral("loadAsset"), assetPath, !unreadable.contains(assetPath));
    }
    QFuture<std::optional<AudioSource>> loadFile(const QString& path) override
    {
        return load(QStringLiteral("loadFile"), path,
                    files.contains(path) && !unreadable.contains(path));
    }

    std::optional<VoiceHandle> play(const AudioSource& source, double volume, bool looping) override
    {
        const QString path = m_sources.value(source.id);
        steps << QStringLiteral("play %1").arg(path);
        // As the desktop's engine does, a file taken off files since it was loaded (moved or
        // deleted on disk) plays nothing.
        if (refusePlay || (m_fileSources.contains(source.id) && !files.contains(path)))
            return std::nullopt;
        const VoiceHandle handle = m_nextVoice++;
        voices.append({handle, path, volume, looping, false});
        return handle;
    }
    void stop(VoiceHandle voice) override
    {
        steps << QStringLiteral("stop %1").arg(voice);
        if (Voice* found = find(voice))
            found->stopped = true;
    }
    void setVolume(VoiceHandle voice, double volume) override
    {
        steps << QStringLiteral("setVolume %1 %2").arg(voice).arg(volume);
        if (Voice* found = find(voice); found && !found->stopped)
            found->volume = volume;
    }
    std::optional<qint64> lengthMs(const AudioSource& source) const override
    {
        return lengths.value(m_sources.value(source.id), std::optional<qint64>(1500));
    }
    void setVoiceEndedHandler(VoiceEnded handler) override { m_voiceEnded = std::move(handler); }

    // The voice stops sounding by itself (its output failed or stalled, or it played to its
    // end) and the engine tells so. A test may also tell of a voice that was stopped before,
    // as a late report would.
    void endVoice(VoiceHandle voice)
    {
        if (Voice* found = find(voice))
            found->stopped = true;
        if (m_voiceEnded)
            m_voiceEnded(voice);
    }

    // Completes every held load as it would have been answered.
    void releaseLoads()
    {
        for (const Held& held : std::exchange(m_held, {})) {
            held.promise->addResult(held.result);
            held.promise->finish();
        }
    }
    int heldLoads() const { return int(m_held.size()); }

    // The voices that still sound.
    QList<Voice> sounding() const
    {
        QList<Voice> out;
        for (const Voice& voice : voices) {
            if (!voice.stopped)
                out.append(voice);
        }
        return out;
    }
    bool isSounding() const { return !sounding().isEmpty(); }
    // The path of the one voice that sounds; empty when none or more than one sound.
    QString soundingPath() const
    {
        const QList<Voice> now = sounding();
        return now.size() == 1 ? now.first().path : QString();
    }
    int loadsOf(const QString& path) const
    {
        return int(steps.count(QStringLiteral("loadAsset ") + path) +
                   steps.count(QStringLiteral("loadFile ") + path));
    }

    // What the engine is told, in order: "initialise", "loadAsset P", "loadFile P", "play P",
    // "stop H", "setVolume H V", "shutdown".
    QStringList steps;
    QList<Voice> voices;
    bool initialised = false;

    // Readable own files, by path; taking one off makes it missing, even once loaded.
    QSet<QString> files;
    // Assets or files that cannot be decoded.
    QSet<QString> unreadable;
    // Lengths by path; any other source is 1.5 s long.
    QHash<QString, std::optional<qint64>> lengths;
    bool holdLoads = false;
    bool failInitialise = false;
    // The engine loads but plays nothing (no output device).
    bool refusePlay = false;

private:
    struct Held
    {
        std::shared_ptr<QPromise<std::optional<AudioSource>>> promise;
        std::optional<AudioSource> result;
    };

    QFuture<std::optional<AudioSource>> load(const QString& step, const QString& path,
                                             bool readable)
    {
        steps << QStringLiteral("%1 %2").arg(step, path);
        std::optional<AudioSource> result;
        if (readable) {
            result = AudioSource{m_nextSource++};
            m_sources.insert(result->id, path);
            if (step == QLatin1String("loadFile"))
                m_fileSources.insert(result->id);
        }
        auto promise = std::make_shared<QPromise<std::optional<AudioSource>>>();
        promise->start();
        if (holdLoads) {
            m_held.push_back({promise, result});
            return promise->future();
        }
        promise->addResult(result);
        promise->finish();
        return promise->future();
    }

    Voice* find(VoiceHandle handle)
    {
        for (Voice& voice : voices) {
            if (voice.handle == handle)
                return &voice;
        }
        return nullptr;
    }

    QHash<int, QString> m_sources;
    QSet<int> m_fileSources;
    std::vector<Held> m_held;
    VoiceEnded m_voiceEnded;
    int m_nextSource = 1;
    VoiceHandle m_nextVoice = 1;
};

} // namespace zt::testing
