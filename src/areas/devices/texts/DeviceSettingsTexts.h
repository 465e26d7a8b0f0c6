#pragma once

#include "l10n/Text.h"

namespace zt {

// What every device settings panel says alike: its toolbar, the armed notice, a lost
// connection and the footer of a stored setting.
struct DeviceSettingsTexts
{
    static constexpr Text refreshFromDevice{"Обновить с устройства", "Құрылғыдан жаңарту",
                                            "Refresh from device"};
    static constexpr Text armedNotice{
        "Объект на охране. Изменение конфигурации недоступно до снятия с охраны.",
        "Нысан күзетте. Күзеттен алынғанға дейін конфигурацияны өзгерту қолжетімсіз.",
        "This object is armed. Configuration changes are unavailable until it is disarmed."};
    static constexpr Text noConnection{"Нет соединения с сервером", "Сервермен байланыс жоқ",
                                       "No connection to the server"};
    // Who changed a stored setting, when the service names nobody.
    static constexpr Text nobody{"—", "—", "—"};
};

} // namespace zt
