#pragma once

#include "l10n/Text.h"

namespace zt {

// What a security state is called wherever an object, a device or a partition shows it.
struct SecurityStatusTexts
{
    static constexpr Text armed{"Под охраной", "Күзетте", "Armed"};
    static constexpr Text disarmed{"Снято с охраны", "Күзеттен алынды", "Disarmed"};
    static constexpr Text nightMode{"Ночной режим", "Түнгі режим", "Night mode"};
    static constexpr Text partlyArmed{"Частично под охраной", "Ішінара күзетте", "Partially armed"};
    static constexpr Text exitDelay{"Задержка на выход", "Шығу кідірісі", "Exit delay"};
    static constexpr Text entryDelay{"Задержка на вход", "Кіру кідірісі", "Entry delay"};
    static constexpr Text disarmedDelay{"Задержка снятия с охраны", "Күзеттен алу кідірісі",
                                        "Disarm delay"};
    static constexpr Text alarm{"Тревога", "Дабыл", "Alarm"};
    static constexpr Text fire{"Пожар", "Өрт", "Fire"};
    static constexpr Text sleep{"Спящий режим", "Ұйқы режимі", "Sleep mode"};
    static constexpr Text offline{"Не в сети", "Желіде емес", "Offline"};
    // A hub that has just come online is still starting.
    static constexpr Text online{"Запуск", "Іске қосу", "Start"};
    static constexpr Text unknown{"Статус неизвестен", "Күйі белгісіз", "Status unknown"};
};

} // namespace zt
