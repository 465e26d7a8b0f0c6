/*
 * Builds the table of built-in sounds on first use and looks keys up in it; the table then lives
 * until the program ends, so the returned reference stays valid.
 */
#include "areas/monitoring/SystemSounds.h"

namespace zt {

const QList<SystemSound>& systemSounds()
{
    static const QList<SystemSound> sounds = [] {
        // Set apart from the loop because its asset does not follow the numbered pattern.
        QList<SystemSound> out{{QStringLiteral("sound_1"), notificationSoundAsset}};
        for (int n = 2; n <= 10; ++n)
            out.append({QStringLiteral("sound_%1").arg(n),
                        QStringLiteral("assets/sounds/sound_%1.mp3").arg(n)});
        return out;
    }();
    return sounds;
}

std::optional<QString> systemSoundAsset(const QString& key)
{
    for (const SystemSound& sound : systemSounds()) {
        if (sound.key == key)
            return sound.asset;
    }
    return std::nullopt;
}

} // namespace zt
