/*
 * Words the sleep mode tab, from loading its list to waking an object and reporting that this
 * failed. Each Text gives Russian, Kazakh and English in that order. Some phrases stand twice
 * under different names, once for a column and once for a panel, so that either place can be
 * reworded without touching the other.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The monitoring tab of the objects in sleep mode: its list, its two panels and what waking an
// object answers.
struct SleepModeTexts
{
    static constexpr Text loadFailed{"Не удалось загрузить объекты в спящем режиме",
                                     "Ұйқы режиміндегі нысандарды жүктеу мүмкін болмады",
                                     "Could not load objects in sleep mode"};

    static constexpr Text columnStatus{"Статус", "Күй", "Status"};
    // The short form for a column head; sleepRemaining says the same at more length for a panel,
    // where no neighbouring columns explain what remains.
    static constexpr Text columnRemaining{"Осталось", "Қалды", "Remaining"};
    static constexpr Text columnObjectName{"Имя объекта", "Нысан атауы", "Object name"};
    static constexpr Text columnReason{"Причина", "Себеп", "Reason"};

    static constexpr Text loading{"Загрузка...", "Жүктелуде...", "Loading..."};
    // For a list that loaded and holds nothing; loadFailed covers the case where it is not known
    // whether any object sleeps.
    static constexpr Text empty{"Нет объектов в спящем режиме", "Ұйқы режиміндегі нысан жоқ",
                                "No objects in sleep mode"};

    // Names the side the list is on, so the phrase is true only while the list stands to the left
    // of the panel.
    static constexpr Text selectObject{"Выберите объект из списка слева",
                                       "Сол жақтағы тізімнен нысанды таңдаңыз",
                                       "Select an object from the list on the left"};
    static constexpr Text connectionStatus{"Статус связи", "Байланыс күйі", "Connection status"};
    static constexpr Text online{"В сети", "Желіде", "Online"};
    static constexpr Text offline{"Не в сети", "Желіде емес", "Offline"};

    static constexpr Text noObjectSelected{"Нет выбранного объекта", "Нысан таңдалмаған",
                                           "No object selected"};
    static constexpr Text sleepMode{"Спящий режим", "Ұйқы режимі", "Sleep mode"};
    static constexpr Text sleepRemaining{"Осталось спать", "Ұйқыға қалды", "Sleep remaining"};
    // Reads the same as columnReason in all three languages at present; a change to one does not
    // reach the other.
    static constexpr Text reason{"Причина", "Себеп", "Reason"};
    static constexpr Text wakesAt{"Просыпается", "Оянады", "Wakes at"};
    static constexpr Text wakeObject{"Разбудить объект", "Нысанды ояту", "Wake the object"};
    // Words a wake-up still under way, so it must give way to the outcome, success or wakeFailed,
    // once that is known.
    static constexpr Text turningOff{"Отключаем...", "Өшірілуде...", "Turning off..."};

    // A wake-up that worked says so as every sleep change does (ObjectSleepTexts::sleepDisabled).
    static constexpr Text wakeFailed{"Не удалось отключить спящий режим — попробуйте ещё раз.",
                                     "Ұйқы режимін өшіру мүмкін болмады — қайталап көріңіз.",
                                     "Could not disable sleep mode — please try again."};
};

} // namespace zt
