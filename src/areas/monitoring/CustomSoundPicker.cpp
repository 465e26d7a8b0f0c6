/*
 * Takes one file from the desktop's dialog to the list of own sounds. The cheap checks come first,
 * then a trial load, and only a file that loaded is added. Both the dialog and the load answer
 * later, so what was true at the start is checked again when they do.
 */
#include "areas/monitoring/CustomSoundPicker.h"

#include "app/async/Futures.h"
#include "app/platform/PlatformProviders.h"
#include "areas/monitoring/CustomSoundFile.h"
#include "areas/monitoring/MonitoringPrefsNotifier.h"
#include "areas/monitoring/SoundService.h"
#include "areas/monitoring/texts/AlarmSoundTexts.h"

#include <QtCore/QPointer>

namespace zt {

using PickAnswer = std::optional<CustomSoundRefused>;

QFuture<PickAnswer> pickCustomSoundFile(ProviderScope& scope)
{
    MonitoringPrefsNotifier& prefs = scope.notifier(monitoringPrefsProvider);
    if (prefs.state().customSounds.size() >= kMaxCustomSounds)
        return readyFuture<PickAnswer>(CustomSoundRefused(CustomSoundRefused::Reason::listFull));
    // Guarded pointers, since the notifier or the service may be gone by the time the operator has
    // chosen a file.
    QPointer<MonitoringPrefsNotifier> owner = &prefs;
    QPointer<SoundService> sounds = &scope.read(soundServiceProvider);
    return scope.read(fileOpenDialogProvider)
        .chooseFile(AlarmSoundTexts::chooseAudioFile(), customSoundExtensions())
        .then([owner, sounds](std::optional<QUrl> chosen) -> QFuture<PickAnswer> {
            if (!owner || !sounds || !chosen || !chosen->isLocalFile())
                return readyFuture<PickAnswer>(std::nullopt);
            const QString path = customSoundPath(chosen->toLocalFile());
            // Asked before the file itself is checked: a listed sound whose file has since
            // vanished answers none here, not notAudio.
            if (owner->state().customSounds.contains(path))
                return readyFuture<PickAnswer>(std::nullopt);
            if (std::optional<CustomSoundRefused> problem = customSoundFileProblem(path))
                return readyFuture<PickAnswer>(*problem);
            // Loaded once here so that a file the engine cannot play is never listed; the
            // alarm then finds it in the service's cache.
            return sounds->loadFileCached(path).then(
                [owner, path](std::optional<AudioSource> loaded) -> PickAnswer {
                    if (!loaded)
                        return CustomSoundRefused(CustomSoundRefused::Reason::unplayable);
                    // The list may have filled while the dialog was open.
                    if (!owner || !owner->addCustomSound(path)) {
                        // An add that did not happen counts as a full list only if the path is
                        // still not listed. A path that was listed during the load, or a notifier
                        // that is gone, ends with no refusal.
                        if (owner && !owner->state().customSounds.contains(path))
                            return CustomSoundRefused(CustomSoundRefused::Reason::listFull);
                    }
                    return std::nullopt;
                });
        })
        .unwrap();
}

} // namespace zt
