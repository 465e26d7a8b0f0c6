/*
 * Holds the control tab's fixed wording as compile-time constants, each given in Russian, Kazakh
 * and English. The language is told by position alone, so a new or edited text must keep that
 * order, or one language would show another's words.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// What the control tab of the object card shows and tells.
struct ControlTabTexts
{
    static constexpr Text offlineNotice{"Прибор не в сети — команды охраны недоступны",
                                        "Аспап желіде емес — күзет командалары қолжетімсіз",
                                        "The device is offline — arming commands are unavailable"};
    static constexpr Text alarmTile{"Тревога", "Дабыл", "Alarm"};
    static constexpr Text alarmHubHint{"Сигнал тревоги доступен только для noda-приборов",
                                       "Дабыл сигналы тек noda-аспаптарға қолжетімді",
                                       "The alarm signal is available only for noda devices"};
    static constexpr Text armTile{"Под охрану", "Күзетке қою", "Arm"};
    static constexpr Text disarmTile{"С охраны", "Күзеттен", "Disarm"};
    // The line break is part of the caption in each language and splits it over two lines; a
    // translation that changes should keep one.
    static constexpr Text stayTile{"Ночной\nрежим", "Түнгі\nрежим", "Night\nmode"};
    static constexpr Text wakeTile{"Отключить\nсон", "Ұйқыны\nөшіру", "Disable\nsleep"};
    static constexpr Text sleepTile{"Спящий\nрежим", "Ұйқы\nрежимі", "Sleep\nmode"};
    // The two outcomes of sending an alarm, worded as full sentences, unlike the tile captions
    // above.
    static constexpr Text alarmSent{"Сигнал тревоги отправлен.", "Дабыл сигналы жіберілді.",
                                    "Alarm signal sent."};
    static constexpr Text alarmFailed{"Не удалось отправить сигнал тревоги.",
                                      "Дабыл сигналын жіберу мүмкін болмады.",
                                      "Could not send the alarm signal."};
};

} // namespace zt
