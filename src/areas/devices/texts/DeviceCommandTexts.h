/*
 * Supplies the wording for device commands: their labels, the confirmations of a reboot and of an
 * alarm reset, and the messages for a command that was sent or that failed. The strings are
 * compile-time constants in Russian, Kazakh and English, and none has a %1 marker, so a
 * translation can be shown as it is. DeviceConfigTexts refers to sessionExpired, sent and failed
 * instead of copying them, so rewording any of these three also changes the configuration screen.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// What the commands tab of the object card and its command failures say.
struct DeviceCommandTexts
{
    static constexpr Text readOnly{"Доступ только на просмотр — команды приборам недоступны",
                                   "Тек қарауға қатынау — аспап командалары қолжетімсіз",
                                   "Read-only access — device commands are unavailable"};
    static constexpr Text selectDevice{"Выберите устройство", "Құрылғыны таңдаңыз",
                                       "Select a device"};
    static constexpr Text stateRequests{"Запросы состояния", "Күй сұраныстары", "State requests"};
    // Russian and Kazakh shorten the word for synchronising, and the full stop belongs to that
    // abbreviation. English is written out.
    static constexpr Text syncTime{"Синхр. время", "Уақытты синхр.", "Sync time"};
    static constexpr Text emergency{"Экстренная операция", "Шұғыл операция", "Emergency operation"};
    static constexpr Text alarmReset{"Сброс тревоги", "Дабылды тастау", "Alarm reset"};
    // The name is typed again in rebootTitle and quoted in rebootQuestion, not inserted there, so
    // renaming the command means editing all three. alarmReset is tied to its title and question
    // in the same way.
    static constexpr Text reboot{"Перезагрузка", "Қайта қосу", "Reboot"};
    static constexpr Text rebootTitle{"Подтверждение: Перезагрузка", "Растау: қайта қосу",
                                      "Confirm: reboot"};
    static constexpr Text rebootQuestion{
        "Выполнить команду «Перезагрузка»? Это изменит состояние хаба.",
        "«Қайта қосу» командасын орындау керек пе? Бұл хаб күйін өзгертеді.",
        "Execute the «Reboot» command? This will change the hub state."};
    // The alarm reset question leaves out the warning about the hub's state that rebootQuestion
    // carries, so the two cannot be made from one template by swapping the command's name.
    static constexpr Text alarmResetTitle{"Подтверждение: Сброс тревоги", "Растау: дабылды тастау",
                                          "Confirm: alarm reset"};
    static constexpr Text alarmResetQuestion{"Выполнить команду «Сброс тревоги»?",
                                             "«Дабылды тастау» командасын орындау керек пе?",
                                             "Execute the «Alarm reset» command?"};
    static constexpr Text execute{"Выполнить", "Орындау", "Execute"};
    static constexpr Text sent{"Команда отправлена.", "Команда жіберілді.", "Command sent."};
    // States the failure without a cause. The causes are separate texts, from sessionExpired to
    // connectionError.
    static constexpr Text failed{"Команда не выполнена.", "Команда орындалмады.",
                                 "The command failed."};
    static constexpr Text bannerTitle{"Ошибка выполнения команды", "Команданы орындау қатесі",
                                      "Command execution error"};
    static constexpr Text sessionExpired{"Сессия истекла или токен недействителен.",
                                         "Сеанс мерзімі бітті немесе токен жарамсыз.",
                                         "The session has expired or the token is invalid."};
    static constexpr Text noRights{"Недостаточно прав для выполнения операции.",
                                   "Операцияны орындауға құқық жеткіліксіз.",
                                   "Insufficient rights to perform the operation."};
    // One text serves two cases, a missing device and a missing command, and does not tell which
    // it was. DeviceConfigTexts::notFound is unrelated: it is a function that needs a title.
    static constexpr Text notFound{"Устройство или команда не найдены.",
                                   "Құрылғы немесе команда табылмады.",
                                   "Device or command not found."};
    static constexpr Text serverError{"Ошибка сервера. Попробуйте позже.",
                                      "Сервер қатесі. Кейінірек қайталаңыз.",
                                      "Server error. Please try again later."};
    static constexpr Text connectionError{"Ошибка соединения с сервером.",
                                          "Сервермен байланыс қатесі.", "Connection error."};
    static constexpr Text couldNotExecute{"Не удалось выполнить команду.",
                                          "Команданы орындау мүмкін болмады.",
                                          "Could not execute the command."};
};

} // namespace zt
