/*
 * Wording for reading and changing the OPV output's hold and cutoff timer, from load errors
 * through the outcome of applying to the notes beside the fields. The struct has no instance data:
 * its members are compile-time constants reached through the type name, so no object is needed.
 * The three strings of a text are positional, Russian, Kazakh, then English, and swapping two of
 * them would still compile while showing the wrong language.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The OPV output's dialog: hold and cutoff timer. Its title is OutputTexts::opvTitle.
struct OpvTexts
{
    static constexpr Text loadFailed{"Не удалось загрузить настройку ОПВ",
                                     "ОПВ параметрін жүктеу мүмкін болмады",
                                     "Failed to load the OPV setting"};
    static constexpr Text applied{"Настройка применена прибором", "Параметрді аспап қолданды",
                                  "Setting applied by the panel"};
    static constexpr Text noRights{"Недостаточно прав для изменения настройки ОПВ",
                                   "ОПВ параметрін өзгертуге құқық жеткіліксіз",
                                   "Not enough rights to change the OPV setting"};
    static constexpr Text panelNotFound{"Прибор не найден", "Аспап табылмады", "Panel not found"};
    // Tells the user that silence means the setting did not take effect, which sets it apart from
    // the general failure in applyFailed.
    static constexpr Text noAnswer{"Прибор не ответил — настройка не применена",
                                   "Аспап жауап бермеді — параметр қолданылмады",
                                   "The panel did not answer - the setting was not applied"};
    static constexpr Text disarmFirst{"Снимите прибор с охраны, чтобы изменить настройку",
                                      "Параметрді өзгерту үшін аспапты күзеттен алыңыз",
                                      "Disarm the panel to change this setting"};
    static constexpr Text applyFailed{"Не удалось применить настройку ОПВ",
                                      "ОПВ параметрін қолдану мүмкін болмады",
                                      "Failed to apply the OPV setting"};

    // Adjacent literals are joined by the compiler and only the commas separate languages. A piece
    // that continues must keep its trailing space, or two words run together; a lost comma would
    // fuse two translations into one string.
    static constexpr Text noTactic{
        "У ОПВ нет выбора тактики — это всегда пуск. Настраиваются только удержание и "
        "таймер-отбой; поля независимы.",
        "ОПВ-да тактика таңдауы жоқ — бұл әрқашан іске қосу. Тек ұстау мен таймер-тоқтату "
        "бапталады; өрістер бір-біріне тәуелсіз.",
        "OPV has no tactic to pick - it is always release. Only hold and cutoff timer are "
        "configurable; the fields are independent."};
    // The values on screen are therefore not a reading from the panel. They repeat the last
    // applied command, or the factory values when there has been none.
    static constexpr Text mirrorNote{
        "Прибор не сообщает эту настройку: показано зеркало последней применённой команды. "
        "Если её не задавали, показаны заводские значения.",
        "Аспап бұл параметрді хабарламайды: соңғы қолданылған команданың айнасы көрсетілген. "
        "Егер ол берілмесе, зауыттық мәндер көрсетіледі.",
        "The panel never reports this setting back: shown is a mirror of the last applied "
        "command. If it was never set, factory values are shown."};
    // Describes the opposite behaviour to heldPerGost: here the output goes out by itself, there
    // it waits for RESET/STOP on the panel.
    static constexpr Text clearsOnRestore{"Выход гаснет, когда пожар/УДП вернулись в норму.",
                                          "Өрт/ҚІҚ қалыпқа келгенде шығыс сөнеді.",
                                          "The output clears once fire/manual release returns "
                                          "to normal."};
    static constexpr Text heldPerGost{"По ГОСТ: выход держится до СБРОС/СТОП на приборе.",
                                      "ГОСТ бойынша: шығыс аспаптағы СБРОС/СТОП басылғанша "
                                      "ұсталады.",
                                      "Per GOST: the output is held until RESET/STOP on the "
                                      "panel."};
    // Concerns non-zero values only. With a timer of 3 minutes, for example, notification ends
    // after 3 minutes at the latest, even if a detector is still latched.
    static constexpr Text nonZeroWarning{
        "Ненулевой таймер — осознанное отступление от ГОСТ под ответственность монтажника: "
        "оповещение длится не дольше заданного времени, даже если извещатель остаётся в "
        "сработке.",
        "Нөлдік емес таймер — монтаждаушының жауапкершілігімен ГОСТ-тан саналы ауытқу: "
        "хабарлау датчик іске қосылған күйде қалса да, берілген уақыттан ұзақ созылмайды.",
        "A non-zero timer is a deliberate deviation from GOST under the installer "
        "responsibility: notification runs for at most the set time even if a detector stays "
        "latched."};
    // The trailing space in all three languages is part of the text: whatever is appended follows
    // directly, and trimming it would glue the two together.
    static constexpr Text appliedLabel{"Применено ", "Қолданылды ", "Applied "};
    static constexpr Text cutoffTimer{"Таймер-отбой", "Таймер-тоқтату", "Cutoff timer"};
};

} // namespace zt
