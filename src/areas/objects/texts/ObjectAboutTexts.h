#pragma once

#include "l10n/Text.h"

namespace zt {

// The object card's about tab: its rows and links, its quick edit and what they answer.
struct ObjectAboutTexts
{
    static constexpr Text deviceIds{"ID / тех. ID", "ID / тех. ID", "ID / tech ID"};
    static constexpr Text changeLocation{"Изменить местоположение на карте",
                                         "Картадағы орналасуын өзгерту",
                                         "Change the location on the map"};
    static constexpr Text resumeMonitoring{"Возобновить мониторинг", "Мониторингті қайта бастау",
                                           "Resume monitoring"};
    static constexpr Text stopMonitoring{"Прекратить мониторинг", "Мониторингті тоқтату",
                                         "Stop monitoring"};
    static constexpr Text stopMaintenance{"Прекратить сервисное обслуживание",
                                          "Сервистік қызмет көрсетуді тоқтату",
                                          "Stop maintenance service"};
    // The about tab's own confirmation, without the full stop of the device table's.
    static constexpr Text copied{"Скопировано", "Көшірілді", "Copied"};
    static constexpr Text editObject{"Редактировать объект", "Нысанды өңдеу", "Edit object"};
    static constexpr Text updateFailed{"Не удалось обновить объект.",
                                       "Нысанды жаңарту мүмкін болмады.",
                                       "Could not update the object."};
};

} // namespace zt
