#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

// A built-in alarm sound: the key the operator's choice is saved as, and the asset it plays.
struct SystemSound
{
    QString key;
    QString asset;

    bool operator==(const SystemSound&) const = default;
};

// The sound the alarm falls back to when the chosen one cannot play; also "sound_1".
inline const QString notificationSoundAsset = QStringLiteral("assets/sounds/notification.mp3");

// The ten built-in sounds, "sound_1" … "sound_10", in the order the chooser lists them.
const QList<SystemSound>& systemSounds();

// The asset of a built-in key; none for anything else (an own file's path, say).
std::optional<QString> systemSoundAsset(const QString& key);

} // namespace zt
