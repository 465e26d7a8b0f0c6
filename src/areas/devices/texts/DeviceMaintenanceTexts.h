/*
 * Fixed wording, held as compile-time constants, for resetting a fire alarm, rebooting a device
 * and wiping it to factory settings. Each entry is one Text built from three literals in the order
 * Russian, Kazakh, English; the order is positional, so swapped languages still compile. The
 * wording follows an operation from its title and question through its warnings to the message for
 * its outcome. Nothing here holds state or picks a message, so the caller has to match the entry
 * to the operation and its result.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// What the fire reset, reboot and factory reset sections of a device's settings say. "Cancel"
// is the common one, "DANGER ZONE" the settings menu's group.
struct DeviceMaintenanceTexts
{
    static constexpr Text fireReset{"Сброс пожарной тревоги", "Өрт дабылын тастау", "Fire reset"};
    // The question states the extent of the action: only the alarm state of the fire zones is
    // cleared. Erasing configuration belongs to the factory reset, so the two warnings must not be
    // merged.
    static constexpr Text fireResetQuestion{
        "Сбросить пожарную тревогу на приборе? Состояние тревоги пожарных зон будет очищено.",
        "Аспаптағы өрт дабылын тастау керек пе? Өрт аймақтарының дабыл күйі тазартылады.",
        "Reset the fire alarm on the device? The alarm state of the fire zones will be cleared."};
    // The full sentence with the reason nothing can be reset; noFireAlarm below is the short form
    // of the same state. A change of meaning in one needs the same change in the other.
    static constexpr Text noFireZones{
        "Нет зон в состоянии пожарной тревоги — сбрасывать нечего.",
        "Өрт дабылы күйіндегі аймақтар жоқ — тастайтын ештеңе жоқ.",
        "There are no zones in a fire alarm state — nothing to reset."};
    static constexpr Text noFireAlarm{"Нет пожарной тревоги", "Өрт дабылы жоқ", "No fire alarm"};
    static constexpr Text ok{"OK", "OK", "OK"};
    static constexpr Text rebootDevice{"Перезагрузить прибор", "Аспапты қайта жүктеу",
                                       "Reboot device"};
    // Announces the loss of connection beforehand, so that a device dropping offline after the
    // answer is expected and not taken for a failure.
    static constexpr Text rebootQuestion{
        "Прибор перезагрузится и ненадолго будет не в сети. Продолжить?",
        "Аспап қайта жүктеліп, қысқа уақыт желіде болмайды. Жалғастыру керек пе?",
        "The device will reboot and be briefly offline. Continue?"};
    // Names no operation, so it fits any action that an armed device blocks. The entries ending in
    // Disarm further down carry the same rule but name the action that was attempted.
    static constexpr Text disarmFirst{"Недоступно: сначала снимите прибор с охраны.",
                                      "Қолжетімсіз: алдымен аспапты күзеттен алыңыз.",
                                      "Unavailable: disarm the device first."};
    static constexpr Text factoryReset{"Сброс к заводским настройкам",
                                       "Зауыттық баптауларға қайтару", "Factory reset"};
    static constexpr Text factoryResetAbout{
        "Стирает конфигурацию прибора и перезагружает его. Требуется подтверждение.",
        "Аспап конфигурациясын өшіріп, оны қайта жүктейді. Растау қажет.",
        "Wipes the device configuration and reboots it. Confirmation required."};

    // The trailing space is part of the string: the site's name can be appended directly, and
    // without the space the two would run together. This works as a prefix because the label comes
    // first in all three languages.
    static constexpr Text sitePrefix{"Объект: ", "Нысан: ", "Site: "};
    // Adjacent literals are joined by the compiler, so the space before a closing quote is what
    // separates the words across the break. A comma ends a language: dropping one would glue two
    // translations together and leave two strings instead of three. The list of what is lost
    // complements survivesHint, which tells what is kept, so an item should appear in only one of
    // them.
    static constexpr Text erasedHint{
        "Зоны, группы, пользователи, выходы и получатели SMS будут стёрты с прибора — аналог "
        "аппаратной перемычки J11. Прибор перезагрузится и несколько секунд будет не в сети.",
        "Аймақтар, топтар, пайдаланушылар, шығыстар және SMS алушылары аспаптан өшіріледі — "
        "J11 аппараттық секіргішінің баламасы. Аспап қайта жүктеліп, бірнеше секунд желіде "
        "болмайды.",
        "Zones, groups, users, outputs and SMS recipients will be erased from the device — the "
        "equivalent of the J11 hardware jumper. The device will reboot and stay offline for a "
        "few seconds."};
    static constexpr Text cannotBeUndone{"Это действие нельзя отменить.",
                                         "Бұл әрекетті болдырмау мүмкін емес.",
                                         "This action cannot be undone."};
    // The engineer code of the build in place of %1.
    static constexpr Text survivesHint{
        "Аутентификация и OTA сохраняются: повторная настройка не нужна, прибор вернётся сам. "
        "После сброса код инженера — %1, часовой пояс — UTC+5.",
        "Аутентификация мен OTA сақталады: қайта баптау қажет емес, аспап өзі оралады. "
        "Қалпына келтіруден кейін инженер коды — %1, уақыт белдеуі — UTC+5.",
        "Authentication and OTA survive the reset: no re-provisioning is needed, the device "
        "comes back on its own. After the reset the engineer code is %1 and the time zone is "
        "UTC+5."};
    // CONFIRM stays in Latin capitals in all three languages, so a single comparison can serve
    // them all. Translating the word or changing its case in one language would ask the user for
    // something different from the other two.
    static constexpr Text typeToConfirm{"Для подтверждения введите CONFIRM заглавными буквами:",
                                        "Растау үшін бас әріптермен CONFIRM деп теріңіз:",
                                        "To confirm, type CONFIRM in capital letters:"};
    static constexpr Text resetTheDevice{"Сбросить прибор", "Аспапты қалпына келтіру",
                                         "Reset the device"};

    // Reports that the command was sent, not that the zones have been cleared. rebootSent is
    // worded with the same caution, while factoryResetDone states a finished result, so they are
    // not interchangeable.
    static constexpr Text fireResetSent{"Команда сброса пожарной тревоги отправлена",
                                        "Өрт дабылын тастау командасы жіберілді",
                                        "Fire reset command sent"};
    static constexpr Text rebootSent{"Команда перезагрузки отправлена",
                                     "Қайта жүктеу командасы жіберілді", "Reboot command sent"};
    static constexpr Text factoryResetDone{"Прибор сброшен к заводским настройкам",
                                           "Аспап зауыттық баптауларға қайтарылды",
                                           "The device has been reset to factory settings"};
    // The break is between the application and the server, so this says nothing about the device.
    // deviceDidNotRespond is the message for a device that stayed silent, and it sends the user to
    // check the device instead.
    static constexpr Text noConnection{"Нет связи с сервером", "Сервермен байланыс жоқ",
                                       "No connection to the server"};
    static constexpr Text deviceNotFound{"Прибор не найден", "Аспап табылмады", "Device not found"};
    static constexpr Text deviceDidNotRespond{
        "Прибор не ответил — проверьте, что он на связи",
        "Аспап жауап бермеді — оның желіде екенін тексеріңіз",
        "The device did not respond — check that it is online"};
    // The device itself turned the command down because of the PIN. That differs from
    // factoryResetAdminsOnly, where the user's role is the obstacle and another PIN would not
    // help.
    static constexpr Text factoryResetWrongPin{
        "Прибор отклонил команду: не подошёл мастер-PIN",
        "Аспап команданы қабылдамады: мастер-PIN сәйкес келмеді",
        "The device rejected the command: wrong master PIN"};
    static constexpr Text factoryResetAdminsOnly{
        "Недостаточно прав: заводской сброс доступен только администратору",
        "Құқық жеткіліксіз: зауыттық қалпына келтіру тек әкімшіге қолжетімді",
        "Not enough permissions: factory reset is available to administrators only"};
    static constexpr Text factoryResetDisarm{"Снимите прибор с охраны, чтобы выполнить сброс",
                                             "Қалпына келтіру үшін аспапты күзеттен алыңыз",
                                             "Disarm the device to perform the reset"};
    // Gives no cause, which keeps it true for a failure that none of the more specific factory
    // reset messages describes. fireResetFailed and rebootFailed have the same form for their
    // operations.
    static constexpr Text factoryResetFailed{"Не удалось выполнить заводской сброс",
                                             "Зауыттық қалпына келтіруді орындау мүмкін болмады",
                                             "Failed to perform the factory reset"};
    // Permissions are the only stated reason for refusal here and in rebootRefused. The factory
    // reset splits refusal into a wrong PIN and a missing administrator role.
    static constexpr Text fireResetRefused{
        "Прибор отклонил сброс пожарной тревоги: недостаточно прав",
        "Аспап өрт дабылын тастауды қабылдамады: құқық жеткіліксіз",
        "The device rejected the fire reset: not enough permissions"};
    // Names the fire reset in full, because factoryResetDisarm says only "the reset" and would
    // leave open which of the two was blocked.
    static constexpr Text fireResetDisarm{
        "Снимите прибор с охраны, чтобы выполнить сброс пожарной тревоги",
        "Өрт дабылын тастау үшін аспапты күзеттен алыңыз",
        "Disarm the device to perform the fire reset"};
    static constexpr Text fireResetFailed{"Не удалось выполнить сброс пожарной тревоги",
                                          "Өрт дабылын тастауды орындау мүмкін болмады",
                                          "Failed to perform the fire reset"};
    static constexpr Text rebootRefused{"Прибор отклонил перезагрузку: недостаточно прав",
                                        "Аспап қайта жүктеуді қабылдамады: құқық жеткіліксіз",
                                        "The device rejected the reboot: not enough permissions"};
    // Unlike rebootRefused, this describes a condition the user can remove: once the device is
    // disarmed, the same request can be repeated.
    static constexpr Text rebootDisarm{"Снимите прибор с охраны, чтобы перезагрузить его",
                                       "Қайта жүктеу үшін аспапты күзеттен алыңыз",
                                       "Disarm the device to reboot it"};
    static constexpr Text rebootFailed{"Не удалось перезагрузить прибор",
                                       "Аспапты қайта жүктеу мүмкін болмады",
                                       "Failed to reboot the device"};
};

} // namespace zt
