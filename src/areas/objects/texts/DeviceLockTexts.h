/*
 * Words the service lock that keeps a device from being armed: the card showing its state, the
 * buttons that change it, the results and the confirmation questions. The state may be read,
 * unreadable, or taken from the server's copy, and each case has its own phrase. Locking asks for
 * more than unlocking: it has a warning and an acknowledgement, while unlocking has a single note.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The service lock card of the control tab and its confirmation.
struct DeviceLockTexts
{
    // The neutral heading, which holds whether or not a lock is set; locked and notLocked give the
    // actual state.
    static constexpr Text title{"Блокировка прибора", "Аспапты бұғаттау", "Device lock"};
    static constexpr Text unlock{"Снять блокировку", "Бұғаттауды алу", "Unlock"};
    static constexpr Text lock{"Заблокировать", "Бұғаттау", "Lock"};
    // Sets the limits of the lock: it stops arming only. Disarming and the fire and 24-hour zones
    // go on working, which the operator needs to know before using it.
    static constexpr Text explanation{
        "Пока блокировка активна, прибор не встаёт под охрану. Снятие с охраны, пожарные и "
        "24-часовые зоны работают всегда.",
        "Бұғаттау белсенді болғанда аспап күзетке қойылмайды. Күзеттен алу, өрт және 24 "
        "сағаттық аймақтар әрқашан жұмыс істейді.",
        "While the lock is active the device cannot be armed. Disarming, fire and 24-hour zones "
        "keep working."};
    // For the case where no state was obtained at all, unlike notConfirmed, where there is still a
    // copy to show.
    static constexpr Text readFailed{
        "Не удалось получить состояние блокировки. Прибор не ответил — попробуйте позже.",
        "Бұғаттау күйін алу мүмкін болмады. Құрылғы жауап бермеді — кейінірек қайталаңыз.",
        "Could not read the lock state. The device did not respond — try again later."};
    // States the present condition; lockedToast below reports a change that has just been made.
    static constexpr Text locked{"Блокировка активна", "Бұғаттау белсенді", "Lock is active"};
    static constexpr Text notLocked{"Блокировки нет", "Бұғаттау жоқ", "No lock"};
    // The locked partition numbers follow.
    static constexpr Text lockedPartitions{
        "Заблокированы разделы: ", "Бұғатталған бөлімдер: ", "Locked partitions: "};
    // The alternative to lockedPartitions. It is complete in itself and takes no partition numbers
    // after it.
    static constexpr Text wholeDeviceLocked{"Заблокирован весь прибор", "Бүкіл аспап бұғатталған",
                                            "The whole device is locked"};
    // Qualifies a state that is being displayed: the value comes from the server and the device
    // has not confirmed it, so it may differ from the real one.
    static constexpr Text notConfirmed{
        "Прибор состояние не подтвердил — показана серверная копия",
        "Аспап күйді растаған жоқ — сервердегі көшірме көрсетілген",
        "The device did not confirm the state — showing the server copy"};
    static constexpr Text lockedToast{"Прибор заблокирован.", "Аспап бұғатталды.",
                                      "The device is locked."};
    static constexpr Text unlockedToast{"Блокировка снята.", "Бұғаттау алынды.",
                                        "The lock is removed."};
    // Covers both directions, since it speaks of changing the lock and names neither locking nor
    // unlocking.
    static constexpr Text changeFailed{
        "Не удалось изменить блокировку прибора. Попробуйте позже.",
        "Құрылғы бұғаттауын өзгерту мүмкін болмады. Кейінірек қайталаңыз.",
        "Could not change the device lock. Try again later."};

    static constexpr Text lockQuestion{"Заблокировать прибор?", "Аспапты бұғаттау керек пе?",
                                       "Lock the device?"};
    // Says what the lock costs the object, and that the effect lasts until someone removes it.
    static constexpr Text lockWarning{
        "Объект не сможет встать под охрану, пока блокировка не будет снята.",
        "Бұғаттау алынғанша нысан күзетке қойыла алмайды.",
        "The site will not be able to arm until the lock is removed."};
    // Written in the first person because it is the user's own statement, agreeing that arming
    // requests will be rejected.
    static constexpr Text lockAcknowledgement{
        "Я понимаю: запросы на постановку под охрану будут отклонены",
        "Түсінемін: күзетке қою сұраныстары қабылданбайды",
        "I understand: arming requests will be rejected"};
    static constexpr Text unlockQuestion{"Снять блокировку?", "Бұғаттауды алу керек пе?",
                                         "Remove the lock?"};
    // Only says that arming becomes possible again; removing the lock does not arm the object.
    static constexpr Text unlockNote{"Объект снова сможет встать под охрану.",
                                     "Нысан қайтадан күзетке қойыла алады.",
                                     "The site will be able to arm again."};
};

} // namespace zt
