/*
 * Words two sides of a personal account: the panel that lists its spaces with their states, and
 * the answers given when a call is refused. The state labels mix connection, arming, alarms and
 * delays, and each is a short phrase without a full stop. The refusal texts explain the cause in
 * the user's terms and contain no codes or placeholders.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// What the "Spaces" panel of a personal account says.
struct FacilityTexts
{
    static constexpr Text title{"Пространства", "Кеңістіктер", "Spaces"};
    static constexpr Text refresh{"Обновить", "Жаңарту", "Refresh"};
    // Kept apart from offline: here the state itself is not known, while offline says that there
    // is no connection.
    static constexpr Text noStatus{"Статус неизвестен", "Күйі белгісіз", "Status unknown"};
    static constexpr Text offline{"Нет связи", "Байланыс жоқ", "Offline"};
    static constexpr Text online{"На связи", "Байланыста", "Online"};
    static constexpr Text armed{"Под охраной", "Күзетте", "Armed"};
    static constexpr Text disarmed{"Снят с охраны", "Күзеттен алынған", "Disarmed"};
    // The user sees "Night mode" although the constant is called stay; search for the label when
    // tracing a screen back to this line.
    static constexpr Text stay{"Ночной режим", "Түнгі режим", "Night mode"};
    // Lies between armed and disarmed, for a space of which only a part is guarded.
    static constexpr Text partlyArmed{"Частично под охраной", "Ішінара күзетте", "Partially armed"};
    static constexpr Text alarm{"Тревога", "Дабыл", "Alarm"};
    static constexpr Text fire{"Пожар", "Өрт", "Fire"};
    // The exit and entry delays are states of their own, so a space that is counting down need not
    // be shown as plainly armed or disarmed.
    static constexpr Text exitDelay{"Задержка на выход", "Шығуға кідіріс", "Exit delay"};
    static constexpr Text entryDelay{"Задержка на вход", "Кіруге кідіріс", "Entry delay"};
    static constexpr Text loadFailed{"Не удалось загрузить объекты",
                                     "Нысандарды жүктеу мүмкін болмады",
                                     "Failed to load facilities"};
    // An empty list, as opposed to loadFailed, where the list could not be obtained.
    static constexpr Text none{"Нет объектов", "Нысандар жоқ", "No facilities"};
};

// What a refused call of a personal account tells its user.
struct PersonalAccountTexts
{
    static constexpr Text wrongPin{"Неверный PIN-код", "PIN-код қате", "Wrong PIN code"};
    // One text for two causes, an object that is not ready and access already granted, so it
    // cannot tell the user which of them applied.
    static constexpr Text notPossibleNow{
        "Операция сейчас невозможна: объект не готов или доступ уже выдан",
        "Әрекет қазір мүмкін емес: объект дайын емес немесе рұқсат бұрыннан берілген",
        "The operation is not possible now: the object is not ready or access is already "
        "granted"};
    // About the rights of the account, whereas wrongPin is about what was entered.
    static constexpr Text forbidden{"Недостаточно прав для этого действия.",
                                    "Бұл әрекетке құқық жеткіліксіз.",
                                    "Insufficient rights for this action."};
    static constexpr Text notFound{"Данные не найдены на сервере.", "Деректер серверде табылмады.",
                                   "The data was not found on the server."};
};

} // namespace zt
