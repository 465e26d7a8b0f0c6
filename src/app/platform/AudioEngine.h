#pragma once

#include <QtCore/QFuture>
#include <QtCore/QString>

#include <functional>
#include <optional>

namespace zt {

// One playing of a source, named by the engine that plays it.
using VoiceHandle = int;

// A sound the engine has loaded and can play as often as asked; named by the engine.
struct AudioSource
{
    int id = 0;

    bool operator==(const AudioSource&) const = default;
};

// The desktop's sound output. Everything runs on the UI thread; a step that the desktop cannot
// do (no output device, an unreadable file) answers none or does nothing rather than throwing,
// so a console without sound still runs.
class AudioEngine
{
public:
    virtual ~AudioEngine() = default;

    // Opens the engine; nothing else is asked of it before this is done.
    virtual QFuture<void> initialise() = 0;
    // Stops every voice and forgets every source.
    virtual void shutdown() = 0;

    // A sound the program carries, by its path among the assets ("assets/sounds/x.mp3"); none
    // when there is no such asset or it cannot be decoded.
    virtual QFuture<std::optional<AudioSource>> loadAsset(const QString& assetPath) = 0;
    // A sound file on disk; none when it is missing, unreadable or cannot be decoded.
    virtual QFuture<std::optional<AudioSource>> loadFile(const QString& path) = 0;

    // Starts a voice of the source at volume 0.0 … 1.0, once or over and over; none when the
    // engine cannot play it. A looping voice sounds until it is stopped, unless it ends as
    // told below.
    virtual std::optional<VoiceHandle> play(const AudioSource& source, double volume,
                                            bool looping) = 0;
    // A voice the engine no longer knows (it ended, or was stopped) is ignored by both.
    virtual void stop(VoiceHandle voice) = 0;
    virtual void setVolume(VoiceHandle voice, double volume) = 0;

    // The source's length in milliseconds; none when the engine cannot tell.
    virtual std::optional<qint64> lengthMs(const AudioSource& source) const = 0;

    // Told of each voice that stopped sounding by itself: a voice played once reached its end,
    // or the output failed, went away or stopped moving. The engine has forgotten the voice by
    // then. A voice ended by stop() or shutdown() is not told. Called on the UI thread, never
    // from inside play(). One handler; a new one replaces it, an empty one clears it.
    using VoiceEnded = std::function<void(VoiceHandle)>;
    virtual void setVoiceEndedHandler(VoiceEnded handler) = 0;
};

} // namespace zt
