/*
 * Gives the messages for failed work with the event catalogue and the default names of its event
 * categories, each in Russian, Kazakh and English order. The failure messages follow the
 * operations: loading device types, loading the catalogue, saving and resetting. The category
 * names are plain nouns that can serve as headings.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The catalogue's own texts and the default titles of the event categories.
struct EventPolicyTexts
{
    static constexpr Text sourcesFailed{"Не удалось загрузить типы устройств",
                                        "Құрылғы түрлерін жүктеу мүмкін болмады",
                                        "Could not load device types"};
    static constexpr Text catalogueFailed{"Не удалось загрузить каталог событий",
                                          "Оқиғалар каталогын жүктеу мүмкін болмады",
                                          "Could not load the event catalogue"};
    // Ends without a full stop, unlike EventPolicyEditorTexts::saveFailed, so a reason can be
    // added after it.
    static constexpr Text batchFailed{"Не удалось сохранить настройки событий",
                                      "Оқиға баптауларын сақтау мүмкін болмады",
                                      "Could not save the event settings"};
    static constexpr Text resetFailed{"Не удалось сбросить настройки событий",
                                      "Оқиға баптауларын қалпына келтіру мүмкін болмады",
                                      "Could not reset the event settings"};
    // Differs from sourcesFailed: here the server did answer, but its list was empty, so repeating
    // the request need not help.
    static constexpr Text noSources{"Сервер не вернул типы устройств",
                                    "Сервер құрылғы түрлерін қайтармады",
                                    "The server returned no device types"};

    static constexpr Text alarm{"Тревога", "Дабыл", "Alarm"};
    static constexpr Text fire{"Пожар", "Өрт", "Fire"};
    // Reads as the remainder beside alarm and fire, so it makes sense only when shown along with
    // them.
    static constexpr Text otherAlarm{"Прочие тревоги", "Басқа дабылдар", "Other alarms"};
    static constexpr Text power{"Питание", "Қоректену", "Power"};
    static constexpr Text network{"Связь", "Байланыс", "Connection"};
    static constexpr Text malfunction{"Неисправности", "Ақаулар", "Faults"};
    static constexpr Text armDisarm{"Охрана", "Күзет", "Arming"};
    static constexpr Text service{"Служебные", "Қызметтік", "Service"};
};

} // namespace zt
