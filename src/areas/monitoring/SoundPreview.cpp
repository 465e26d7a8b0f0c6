/*
 * Plays one sound at a time and reports changes of the previewed key. Each toggle first stops the
 * old sound, then asks the service for a voice that arrives later; the generation number taken in
 * between tells whether that voice is still wanted. The key is set only once the voice is there,
 * so it stays empty during loading.
 */
#include "areas/monitoring/SoundPreview.h"

#include "app/async/Futures.h"
#include "areas/monitoring/SoundService.h"
#include "areas/monitoring/SystemSounds.h"

namespace zt {

SoundPreview::SoundPreview(SoundService& sounds, QObject* parent)
    : QObject(parent), m_sounds(&sounds)
{
}

SoundPreview::~SoundPreview()
{
    // Dropped first, as stop() would otherwise call the listener while the preview is being
    // destroyed.
    m_changed = {};
    stop();
}

QFuture<SoundPreview::Outcome> SoundPreview::toggle(const QString& keyOrPath)
{
    // Read before stop(), which clears the key.
    const bool was = m_key == keyOrPath;
    stop();
    if (was || !m_sounds)
        return readyFuture(was ? Outcome::stopped : Outcome::unavailable);
    // Taken after stop() has raised the number, so only a later toggle or stop makes it stale.
    const int generation = m_generation;
    const std::optional<QString> asset = systemSoundAsset(keyOrPath);
    QFuture<std::optional<VoiceHandle>> voice =
        asset ? m_sounds->playAsset(*asset, 1.0, false) : m_sounds->playFile(keyOrPath, 1.0, false);
    QPointer<SoundService> sounds = m_sounds;
    QPointer<SoundPreview> self = this;
    return voice.then([self, sounds, generation, keyOrPath](std::optional<VoiceHandle> handle) {
        // Stopped, or gone, while the sound was loading: the late voice must not sound on.
        if (!self || generation != self->m_generation) {
            if (handle && sounds)
                sounds->stop(*handle);
            return Outcome::stopped;
        }
        if (!handle)
            return Outcome::unavailable;
        self->setPreviewed(handle, keyOrPath);
        return Outcome::playing;
    });
}

void SoundPreview::stop()
{
    ++m_generation;
    if (m_handle && m_sounds)
        m_sounds->stop(*m_handle);
    setPreviewed(std::nullopt, std::nullopt);
}

void SoundPreview::setPreviewed(std::optional<VoiceHandle> handle, std::optional<QString> key)
{
    m_handle = handle;
    const bool changed = m_key != key;
    m_key = std::move(key);
    if (changed && m_changed)
        m_changed();
}

} // namespace zt
