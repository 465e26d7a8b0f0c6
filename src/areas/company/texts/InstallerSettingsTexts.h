/*
 * Words the settings for installation engineers, both for the requests behind them and for the
 * page itself. The first group describes failures, from a general message to the detail of a
 * refused or empty answer; a status of 500 turns refusedWithStatus into «Error (500).» The second
 * group labels two switches and explains what each one changes.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The entries have no state and no order of use; the languages inside each one are positional,
// with Russian first, Kazakh second and English third.
struct InstallerSettingsTexts
{
    static constexpr Text loadFailed{"Не удалось загрузить настройки инженеров монтажа",
                                     "Монтаж инженерлерінің баптауларын жүктеу мүмкін болмады",
                                     "Could not load the installation engineer settings"};
    // Speaks of one setting, while loadFailed speaks of the settings as a whole, so it fits a save
    // made for a single switch.
    static constexpr Text saveFailed{"Не удалось сохранить настройку",
                                     "Баптауды сақтау мүмкін болмады",
                                     "Could not save the setting"};
    // What the log says of a refused call; the toast says saveFailed.
    static constexpr Text forbidden{"Недостаточно прав для этого действия.",
                                    "Бұл әрекетке құқық жеткіліксіз.",
                                    "Insufficient rights for this action."};
    // %1 is the status.
    static constexpr Text refusedWithStatus{"Ошибка (%1).", "Қате (%1).", "Error (%1)."};
    // Covers an answer that carries no content, which a status number alone would not explain.
    static constexpr Text emptyAnswer{"Пустой ответ сервера.", "Сервер жауабы бос.",
                                      "Empty server response."};

    static constexpr Text title{"Работа инженеров монтажа", "Монтаж инженерлерінің жұмысы",
                                "Installation engineers"};
    // Stored in capitals in each language, so showing it needs no case conversion.
    static constexpr Text accessCaption{"ДОСТУП КО ВСЕМ ОБЪЕКТАМ", "БАРЛЫҚ НЫСАНҒА ҚАТЫНАУ",
                                        "ACCESS TO ALL OBJECTS"};
    static constexpr Text allObjectsSwitch{"Инженер монтажа", "Монтаж инженері",
                                           "Installation engineer"};
    // Explains the off position because that is the less obvious one: with the switch off, the
    // object access granted to each employee applies; with it on, the caption above promises
    // access to all objects.
    static constexpr Text allObjectsHint{
        "Выключите, чтоб применить персональные доступы сотрудников к объектам",
        "Қызметкерлердің нысандарға жеке қатынауын қолдану үшін өшіріңіз",
        "Turn off to apply per-employee object access"};
    static constexpr Text searchSwitch{
        "Поиск объектов в мобильном приложении по ID хаба или видеоустройства",
        "Мобильді қолданбада нысандарды хаб немесе бейнеқұрылғы ID бойынша іздеу",
        "Search objects in the mobile app by hub or video device ID"};
    // Describes the effect of searchSwitch from the engineer's side: the full list is hidden, and
    // an object appears only after its device has been searched for.
    static constexpr Text searchHint{
        "Возможность скрыть список объектов от инженеров монтажа и показывать только конкретный "
        "объект с нужным устройством",
        "Нысандар тізімін монтаж инженерлерінен жасырып, тек қажет құрылғысы бар нақты нысанды "
        "көрсету мүмкіндігі",
        "Lets you hide the object list from installation engineers and show only the specific "
        "object with the device they need"};
    // Limits the reach of both switches: neither hides anything on the console. It has to change
    // if a setting ever takes effect outside the mobile app.
    static constexpr Text mobileOnlyHint{
        "Обе настройки действуют только в мобильном приложении инженера монтажа. На пульте все "
        "объекты компании видны всегда.",
        "Екі баптау да тек монтаж инженерінің мобильді қолданбасында жұмыс істейді. Пультте "
        "компанияның барлық нысаны әрқашан көрінеді.",
        "Both settings apply only to the installation engineer mobile app. On the console all "
        "company objects are always visible."};
};

} // namespace zt
