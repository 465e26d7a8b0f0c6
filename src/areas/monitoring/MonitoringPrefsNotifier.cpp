/*
 * Loads the monitoring preferences from the store and keeps the published state and the store in
 * step. Each change copies the state, alters the copy, publishes it and then saves the keys
 * concerned.
 */
#include "areas/monitoring/MonitoringPrefsNotifier.h"

#include "app/prefs/PreferenceStoreProvider.h"
#include "areas/monitoring/MonitoringKeys.h"

namespace zt {

const NotifierProvider<MonitoringPrefsNotifier> monitoringPrefsProvider{"monitoringPrefsProvider"};

namespace {

// A hand-edited file may list anything; the console works with what it could have written.
QStringList customSoundsWithin(const QStringList& stored)
{
    // Goes in stored order, so the first five distinct paths stay: a, blank, a, b gives a, b.
    QStringList kept;
    for (const QString& path : stored) {
        if (kept.size() == kMaxCustomSounds)
            break;
        if (!path.trimmed().isEmpty() && !kept.contains(path))
            kept.append(path);
    }
    return kept;
}

} // namespace

MonitoringPrefs MonitoringPrefsNotifier::build()
{
    const PreferenceStore& store = ref().read(preferenceStoreProvider);
    MonitoringPrefs prefs;
    prefs.vestaDesktopHandling = store.getBool(prefkeys::vestaDesktop).value_or(true);
    const QString sound = store.getString(prefkeys::sound).value_or(prefs.sound);
    // A missing or blank stored sound leaves the default, "sound_1", in place.
    if (!sound.trimmed().isEmpty())
        prefs.sound = sound;
    prefs.customSounds =
        customSoundsWithin(store.getStringList(prefkeys::customSounds).value_or(QStringList{}));
    return prefs;
}

void MonitoringPrefsNotifier::setVestaDesktop(bool enabled)
{
    MonitoringPrefs next = state();
    next.vestaDesktopHandling = enabled;
    setState(next);
    ref().read(preferenceStoreProvider).setBool(prefkeys::vestaDesktop, enabled);
}

void MonitoringPrefsNotifier::selectAlarmSound(const QString& soundKey)
{
    MonitoringPrefs next = state();
    next.sound = soundKey;
    setState(next);
    ref().read(preferenceStoreProvider).setString(prefkeys::sound, soundKey);
}

bool MonitoringPrefsNotifier::addCustomSound(const QString& path)
{
    MonitoringPrefs next = state();
    // A refused path returns before anything is published or saved.
    if (path.isEmpty() || next.customSounds.contains(path) ||
        next.customSounds.size() >= kMaxCustomSounds)
        return false;
    next.customSounds.append(path);
    setState(next);
    ref().read(preferenceStoreProvider).setStringList(prefkeys::customSounds, next.customSounds);
    return true;
}

void MonitoringPrefsNotifier::removeCustomSound(const QString& path)
{
    MonitoringPrefs next = state();
    next.customSounds.removeAll(path);
    // Otherwise the alarm would keep pointing at a file no longer listed.
    if (next.sound == path)
        next.sound = MonitoringPrefs{}.sound;
    setState(next);
    // Both keys are saved, since the removal may have changed the sound too.
    PreferenceStore& store = ref().read(preferenceStoreProvider);
    store.setStringList(prefkeys::customSounds, next.customSounds);
    store.setString(prefkeys::sound, next.sound);
}

} // namespace zt
