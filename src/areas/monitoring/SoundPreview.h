#pragma once

#include "app/platform/AudioEngine.h"

#include <QtCore/QFuture>
#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <functional>
#include <optional>

namespace zt {

class SoundService;

// Listening to sounds before choosing one: one sound at a time, once at full volume. It is not
// told when a sound ends by itself; the sound counts as previewed until it is pressed again,
// another is previewed, or the preview goes.
class SoundPreview : public QObject
{
public:
    enum class Outcome
    {
        // A second press on the previewed sound only stopped it.
        stopped,
        playing,
        // The sound could not be loaded or played; nothing is previewed.
        unavailable,
    };

    explicit SoundPreview(SoundService& sounds, QObject* parent = nullptr);
    ~SoundPreview() override;

    // Stops what is previewed; then, unless that was this sound, plays it: a built-in key's
    // asset, anything else as a file.
    QFuture<Outcome> toggle(const QString& keyOrPath);
    void stop();

    // The key or path that sounds now.
    const std::optional<QString>& previewKey() const { return m_key; }
    // Told whenever previewKey() changes.
    void onChanged(std::function<void()> changed) { m_changed = std::move(changed); }

private:
    void setPreviewed(std::optional<VoiceHandle> handle, std::optional<QString> key);

    QPointer<SoundService> m_sounds;
    std::optional<VoiceHandle> m_handle;
    std::optional<QString> m_key;
    // Moves on with every start and stop, so that a voice which arrives after either is
    // stopped rather than taken for the preview.
    int m_generation = 0;
    std::function<void()> m_changed;
};

} // namespace zt
