/*
 * Wording for listing a device's outputs, refreshing them from the panel and editing one of them.
 * Numeric codes for tactic, source and START mode have one text per known code plus a numbered
 * fallback, so an unfamiliar code can still be displayed. The order of the constants follows the
 * codes, but nothing here ties a constant to its number; that mapping belongs to the code that
 * picks the text. Some words occur in several constants because they serve different places, so a
 * change to one does not reach the others.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The outputs section, its tiles and the output editor. Numbered texts carry the output's
// number as %1, counted from 1; Kazakh puts it first.
struct OutputTexts
{
    static constexpr Text noOutputs{"Выходы не найдены", "Шығыстар табылмады", "No outputs found"};
    static constexpr Text loadFailed{"Не удалось загрузить выходы устройства",
                                     "Құрылғы шығыстарын жүктеу мүмкін болмады",
                                     "Failed to load device outputs"};
    static constexpr Text refreshed{"Конфигурация обновлена с прибора",
                                    "Конфигурация аспаптан жаңартылды",
                                    "Configuration refreshed from the device"};
    static constexpr Text refreshFailed{
        "Прибор не ответил. Проверьте связь и попробуйте снова",
        "Аспап жауап бермеді. Байланысты тексеріп, қайталап көріңіз",
        "The device did not respond. Check the connection and try again"};
    // Russian and English put the number after the noun and Kazakh before it, so the sentence
    // cannot be built by appending a number to a fixed prefix. Output 3 gives "Output 3 updated"
    // and "3 шығысы жаңартылды".
    static constexpr Text updated{"Выход %1 обновлен", "%1 шығысы жаңартылды", "Output %1 updated"};
    static constexpr Text updateFailed{"Не удалось обновить выход %1",
                                       "%1 шығысын жаңарту мүмкін болмады",
                                       "Failed to update output %1"};

    // Titles by kind.
    static constexpr Text startTitle{"Выход ЗАП (Запуск)", "ЗАП шығысы (Іске қосу)",
                                     "START output"};
    static constexpr Text lampTitle{"Лампа", "Шам", "Lamp"};
    // Same words as the siren tactic below, but a separate constant: this one names a kind of
    // output, the other what an output reacts to.
    static constexpr Text sirenTitle{"Сирена", "Сирена", "Siren"};
    static constexpr Text opvTitle{"ОПВ — пуск оповещения", "ОПВ — хабарлауды іске қосу",
                                   "OPV - notification release"};
    static constexpr Text outputNumbered{"Выход %1", "%1 шығысы", "Output %1"};

    // Tactics, codes 0 to 6, and any other code.
    static constexpr Text tacticNotConfigured{"Не настроен", "Бапталмаған", "Not configured"};
    // Code 1; the codes then run on in order: 2 alarm, 3 remote indicator, 4 fire, 5 siren, 6
    // release.
    static constexpr Text tacticArmingControl{"Контроль постановки (ПЦН)",
                                              "Күзетке қоюды бақылау (ПЦН)",
                                              "Arming control (monitoring station)"};
    static constexpr Text tacticAlarm{"Тревога", "Дабыл", "Alarm"};
    static constexpr Text tacticRemoteIndicator{"Выносной индикатор", "Сыртқы индикатор",
                                                "Remote indicator"};
    static constexpr Text tacticFire{"Пожар", "Өрт", "Fire"};
    // Serves two lists, as tactic 5 and as START mode 5, so rewording it changes both.
    static constexpr Text siren{"Сирена", "Сирена", "Siren"};
    // Also shared, as tactic 6 and START mode 6.
    static constexpr Text releaseOpvMirror{"Пуск (зеркало ОПВ)", "Іске қосу (ОПВ айнасы)",
                                           "Release (OPV mirror)"};
    // Keeps the code visible instead of hiding it behind a general word: 9 in place of %1 reads
    // "Event 9".
    static constexpr Text eventNumbered{"Событие %1", "%1 оқиғасы", "Event %1"};

    // Sources, codes 0 to 2, and any other code.
    static constexpr Text sourceSystem{"Система", "Жүйе", "System"};
    static constexpr Text sourceGroup{"Группа", "Топ", "Group"};
    static constexpr Text sourceZone{"Зона", "Аймақ", "Zone"};
    static constexpr Text sourceNumbered{"Источник %1", "%1 дереккөзі", "Source %1"};

    // START modes, codes 0 to 6 (5 and 6 as the tactics'), and any other code.
    static constexpr Text modeOff{"Выключен", "Өшірулі", "Off"};
    // Mode 1, followed by alarm echo as 2, group lamp as 3 and fire echo as 4. Modes 5 and 6 have
    // no constants here because they reuse siren and releaseOpvMirror.
    static constexpr Text modeArmingConfirmation{"Подтверждение постановки", "Күзетке қоюды растау",
                                                 "Arming confirmation"};
    static constexpr Text modeAlarmEcho{"Эхо любой тревоги", "Кез келген дабылдың жаңғырығы",
                                        "Echo of any alarm"};
    static constexpr Text modeGroupLamp{"Лампа группы", "Топ шамы", "Group lamp"};
    static constexpr Text modeFireEcho{"Эхо пожара", "Өрт жаңғырығы", "Fire echo"};
    static constexpr Text modeNumbered{"Режим %1", "%1 режимі", "Mode %1"};

    // The confirmation choice of bits 0-1.
    static constexpr Text sirenConfirmation{"Подтверждение сиреной", "Сиренамен растау",
                                            "Siren confirmation"};
    static constexpr Text keyFobConfirmation{"Подтверждение брелоком", "Брелокпен растау",
                                             "Key fob confirmation"};
    static constexpr Text notSet{"Не задано", "Берілмеген", "Not set"};

    // The editor's fields.
    static constexpr Text tactic{"Тактика", "Тактика", "Tactic"};
    static constexpr Text source{"Источник", "Дереккөз", "Source"};
    // This field counts milliseconds while the delay, run time and start pulse count seconds. A
    // two-second pulse is 2000 here but 2 in startPulse, so a value must not be carried between
    // them unconverted.
    static constexpr Text pulse{"Длительность импульса (мс)", "Импульс ұзақтығы (мс)",
                                "Pulse duration (ms)"};
    static constexpr Text delay{"Задержка (сек)", "Кідіріс (сек)", "Delay (sec)"};
    // Zero does not mean "do not run": it removes the time limit, and the output works until
    // disarming.
    static constexpr Text runTime{"Время работы (сек, 0 — до снятия)",
                                  "Жұмыс уақыты (сек, 0 — күзеттен алғанға дейін)",
                                  "Run time (sec, 0 — until disarmed)"};
    static constexpr Text options{"Опции", "Опциялар", "Options"};
    // The label spells out both positions, since an on/off switch alone would not show which
    // contact type it selects.
    static constexpr Text polarity{"Полярность (вкл = NC, выкл = NO)",
                                   "Полярлық (қосулы = NC, өшірулі = NO)",
                                   "Polarity (on = NC, off = NO)"};
    static constexpr Text clearOnRestore{"Снимать по норме", "Қалыпқа келгенде алу",
                                         "Clear on restore"};
    static constexpr Text startMode{"Режим ЗАП", "ЗАП режимі", "START mode"};
    // Zero has its own meaning here too: a steady level in place of a pulse.
    static constexpr Text startPulse{"Импульс запуска (сек, 0 — уровень)",
                                     "Іске қосу импульсі (сек, 0 — деңгей)",
                                     "Start pulse (sec, 0 — level)"};
    static constexpr Text group{"Группа", "Топ", "Group"};
    static constexpr Text zone{"Зона", "Аймақ", "Zone"};
    static constexpr Text selectGroup{"Выберите группу", "Топты таңдаңыз", "Select a group"};
    static constexpr Text selectZone{"Выберите зону", "Аймақты таңдаңыз", "Select a zone"};
    static constexpr Text heldUntilReset{
        "Выход удерживается до СБРОС/СТОП на приборе — память пожара по ГОСТ Р 53325.",
        "Шығыс аспаптағы СБРОС/СТОП басылғанша ұсталады — ГОСТ Р 53325 бойынша өрт жады.",
        "The output is held until RESET/STOP on the panel - fire memory per GOST R 53325."};
    // The counterpart of heldUntilReset: the output releases by itself, and the text says openly
    // that this departs from GOST. The two contradict each other, so only one can be true of an
    // output at a time.
    static constexpr Text clearsItself{
        "Выход снимается сам, когда пожар/УДП вернулись в норму. Это отступление от ГОСТ.",
        "Өрт/ҚІҚ қалыпқа келгенде шығыс өзі алынады. Бұл ГОСТ-тан ауытқу.",
        "The output clears itself once fire/manual release returns to normal. This deviates "
        "from GOST."};

    // The groups selector.
    static constexpr Text groups{"Группы", "Топтар", "Groups"};
    // The count stands after a colon, so one wording fits 1, 2 and 5 without the plural forms
    // Russian would otherwise need.
    static constexpr Text selectedCount{"выбрано: %1", "таңдалды: %1", "selected: %1"};
    static constexpr Text notBound{"не привязан", "байланыстырылмаған", "not bound"};
    // Reports that the names are missing, which is different from notBound, where no group is
    // attached.
    static constexpr Text groupNamesUnavailable{
        "Имена групп недоступны", "Топ атаулары қолжетімсіз", "Group names are unavailable"};

    // The tile.
    static constexpr Text partitionBinding{"Привязка к разделам", "Бөлімдерге байланыстыру",
                                           "Partition binding"};
    static constexpr Text offPerGost{"Выключен (по ГОСТ)", "Өшірулі (ГОСТ бойынша)",
                                     "Off (per GOST)"};
    static constexpr Text minutes{"%1 мин", "%1 мин", "%1 min"};
    // A complete line with its own colon and placeholder, unlike the bare heading in groups;
    // filled with "1, 2" it reads "Groups: 1, 2".
    static constexpr Text groupsLine{"Группы: %1", "Топтар: %1", "Groups: %1"};
};

} // namespace zt
