/*
 * Wording for showing a device's time zone and changing it. The zone names run from the furthest
 * ahead of UTC to the furthest behind, with one place standing for each whole-hour offset. A name
 * and a UTC label are put together in the message about a successful change and in the note on the
 * factory default. The remaining texts cover the reasons a change can fail and explain what the
 * setting affects.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The time zone section: the zone names by offset, the panel's words and the outcomes of a
// change. The result text carries the zone name as %1 and its UTC label as %2.
struct TimeZoneTexts
{
    // The list starts at UTC+14 and drops one hour per entry, ending at UTC-12 with baker: 14 + 12
    // + 1 = 27 names. An entry inserted or moved out of turn would break that order.
    static constexpr Text kiritimati{"Тихий океан/Киритимати", "Тынық мұхит/Киритимати",
                                     "Pacific/Kiritimati"};
    static constexpr Text apia{"Тихий океан/Апиа", "Тынық мұхит/Апиа", "Pacific/Apia"};
    static constexpr Text kamchatka{"Азия/Камчатка", "Азия/Камчатка", "Asia/Kamchatka"};
    static constexpr Text magadan{"Азия/Магадан", "Азия/Магадан", "Asia/Magadan"};
    static constexpr Text vladivostok{"Азия/Владивосток", "Азия/Владивосток", "Asia/Vladivostok"};
    static constexpr Text tokyo{"Азия/Токио", "Азия/Токио", "Asia/Tokyo"};
    static constexpr Text shanghai{"Азия/Шанхай", "Азия/Шанхай", "Asia/Shanghai"};
    static constexpr Text novosibirsk{"Азия/Новосибирск", "Азия/Новосібір", "Asia/Novosibirsk"};
    static constexpr Text bishkek{"Азия/Бишкек", "Азия/Бішкек", "Asia/Bishkek"};
    // The tenth name, so 14 - 9 = 5 gives UTC+5; bishkek just above it stands for UTC+6.
    static constexpr Text almaty{"Азия/Алматы", "Азия/Алматы", "Asia/Almaty"};
    static constexpr Text dubai{"Азия/Дубай", "Азия/Дубай", "Asia/Dubai"};
    static constexpr Text moscow{"Европа/Москва", "Еуропа/Мәскеу", "Europe/Moscow"};
    static constexpr Text kaliningrad{"Европа/Калининград", "Еуропа/Калининград",
                                      "Europe/Kaliningrad"};
    // Stands for standard time, UTC+1. Summer time does not move a name to another place in the
    // list.
    static constexpr Text berlin{"Европа/Берлин", "Еуропа/Берлин", "Europe/Berlin"};
    // The zero point of the list, with offsets ahead of UTC above it and those behind UTC below.
    static constexpr Text london{"Европа/Лондон", "Еуропа/Лондон", "Europe/London"};
    static constexpr Text azores{"Атлантика/Азорские острова", "Атлантика/Азор аралдары",
                                 "Atlantic/Azores"};
    // The English names are for display and are not time zone database identifiers, which use
    // underscores where these have spaces, as in saoPaulo, newYork and losAngeles. They should not
    // be used to look a zone up.
    static constexpr Text southGeorgia{"Атлантика/Южная Георгия", "Атлантика/Оңтүстік Георгия",
                                       "Atlantic/South Georgia"};
    static constexpr Text saoPaulo{"Америка/Сан-Паулу", "Америка/Сан-Паулу", "America/Sao Paulo"};
    static constexpr Text halifax{"Америка/Галифакс", "Америка/Галифакс", "America/Halifax"};
    static constexpr Text newYork{"Америка/Нью-Йорк", "Америка/Нью-Йорк", "America/New York"};
    static constexpr Text mexicoCity{"Америка/Мехико", "Америка/Мехико", "America/Mexico City"};
    static constexpr Text denver{"Америка/Денвер", "Америка/Денвер", "America/Denver"};
    static constexpr Text losAngeles{"Америка/Лос-Анджелес", "Америка/Лос-Анджелес",
                                     "America/Los Angeles"};
    static constexpr Text anchorage{"Америка/Анкоридж", "Америка/Анкоридж", "America/Anchorage"};
    static constexpr Text honolulu{"Тихий океан/Гонолулу", "Тынық мұхит/Гонолулу",
                                   "Pacific/Honolulu"};
    static constexpr Text pagoPago{"Тихий океан/Паго-Паго", "Тынық мұхит/Паго-Паго",
                                   "Pacific/Pago Pago"};
    // A label for UTC-12 only; the time zone database has no zone of this name.
    static constexpr Text baker{"Тихий океан/Бейкер", "Тынық мұхит/Бейкер", "Pacific/Baker"};

    // Both placeholders must survive translation. With the name for UTC+5 and a label such as
    // "UTC+5" the text reads "Device time zone: Asia/Almaty (UTC+5)".
    static constexpr Text changed{"Часовой пояс прибора: %1 (%2)",
                                  "Аспаптың уақыт белдеуі: %1 (%2)", "Device time zone: %1 (%2)"};
    static constexpr Text invalidOffset{"Недопустимое смещение часового пояса",
                                        "Уақыт белдеуінің ығысуы жарамсыз",
                                        "Invalid time zone offset"};
    static constexpr Text noRights{"Недостаточно прав для смены часового пояса",
                                   "Уақыт белдеуін ауыстыруға құқық жеткіліксіз",
                                   "Not enough permissions to change the time zone"};
    static constexpr Text deviceNotFound{"Прибор не найден", "Аспап табылмады", "Device not found"};
    // Here nothing came back from the device, while in wrongMasterPin it did answer and turned the
    // command down. The advice to check the connection fits only the first case.
    static constexpr Text noAnswer{"Прибор не ответил — проверьте, что он на связи",
                                   "Аспап жауап бермеді — оның желіде екенін тексеріңіз",
                                   "The device did not respond — check that it is online"};
    // An armed device has to be disarmed before the zone can be changed, so this text names the
    // step to take and not just the failure.
    static constexpr Text disarmFirst{"Снимите прибор с охраны, чтобы сменить часовой пояс.",
                                      "Уақыт белдеуін ауыстыру үшін аспапты күзеттен алыңыз.",
                                      "Disarm the device to change the time zone."};
    static constexpr Text wrongMasterPin{"Прибор отклонил команду: не подошёл мастер-PIN",
                                         "Аспап команданы қабылдамады: мастер-PIN сәйкес келмеді",
                                         "The device rejected the command: wrong master PIN"};
    // The general outcome, which names no cause, unlike the specific refusals above it.
    static constexpr Text changeFailed{"Не удалось сменить часовой пояс",
                                       "Уақыт белдеуін ауыстыру мүмкін болмады",
                                       "Failed to change the time zone"};

    static constexpr Text deviceTime{"Время прибора", "Аспап уақыты", "Device time"};
    // Changing the zone does not set the clock, which stays on UTC; it shifts how schedules and
    // the event log are read. At offset +5, 17:00 UTC counts as 22:00 for a schedule.
    static constexpr Text aboutClock{
        "Часы прибора идут по UTC и синхронизируются с сервером автоматически. Часовой пояс — "
        "это лишь смещение, которое прибор использует для расписаний и журнала событий. Он "
        "задаётся один раз при монтаже.",
        "Аспап сағаты UTC бойынша жүреді және сервермен автоматты түрде үйлестіріледі. Уақыт "
        "белдеуі — аспап кестелер мен оқиғалар журналы үшін қолданатын ығысу ғана. Ол монтаж "
        "кезінде бір рет орнатылады.",
        "The device clock runs in UTC and syncs with the server automatically. The time zone is "
        "only the offset the device uses for schedules and the event log. It is set once during "
        "installation."};
    // %1 the zone name of the factory default, %2 its label.
    static constexpr Text factoryDefault{
        "Прибор ещё не сообщил свой часовой пояс — показан заводской %1 (%2).",
        "Аспап уақыт белдеуін әлі хабарламады — зауыттық %1 (%2) көрсетілген.",
        "The device has not reported its time zone yet — showing the factory default %1 (%2)."};
    // Lower case in all three languages, unlike the button word after it.
    static constexpr Text current{"текущий", "ағымдағы", "current"};
    static constexpr Text save{"Сохранить", "Сақтау", "Save"};
};

} // namespace zt
