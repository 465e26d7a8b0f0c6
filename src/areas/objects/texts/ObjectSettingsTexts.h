#pragma once

#include "l10n/Text.h"

namespace zt {

// The frame of the object settings dialog: its title, the menu's sections and groups, the device
// card and why an entry cannot be chosen. "Close" and "Cancel" are the common ones, "Unnamed"
// the bin's (TrashTexts).
struct ObjectSettingsTexts
{
    static constexpr Text title{"Настройки объекта", "Нысан параметрлері", "Object settings"};
    static constexpr Text name{"Название", "Атауы", "Name"};
    static constexpr Text firmware{"Прошивка", "Микробағдарлама", "Firmware"};
    static constexpr Text factoryResetArmed{"Недоступно: снимите прибор с охраны.",
                                            "Қолжетімсіз: аспапты күзеттен алыңыз.",
                                            "Unavailable: disarm the device first."};
    static constexpr Text deleteArmed{"Недоступно под охраной", "Күзетте қолжетімсіз",
                                      "Unavailable while armed"};

    static constexpr Text signal{"Сигнал", "Сигнал", "Signal"};
    static constexpr Text timezone{"Часовой пояс", "Уақыт белдеуі", "Time zone"};
    static constexpr Text userManual{"Руководство пользователя", "Пайдаланушы нұсқаулығы",
                                     "User manual"};
    static constexpr Text outputs{"Выходы устройства", "Құрылғы шығыстары", "Device outputs"};
    static constexpr Text backlight{"Подсветка", "Жарықтандыру", "Backlight"};
    static constexpr Text sms{"SMS-оповещение", "SMS-хабарлама", "SMS notifications"};
    static constexpr Text pollInterval{"Время опроса", "Сұрау уақыты", "Polling interval"};
    static constexpr Text schedule{"Расписание", "Кесте", "Schedule"};
    static constexpr Text fireReset{"Сброс пожара", "Өрт дабылын ысыру", "Fire reset"};
    static constexpr Text reboot{"Перезагрузить устройство", "Құрылғыны қайта қосу",
                                 "Reboot device"};
    static constexpr Text factoryReset{"Заводской сброс", "Зауыттық ысыру", "Factory reset"};
    static constexpr Text deleteObject{"Удалить объект", "Нысанды жою", "Delete object"};

    static constexpr Text spaceGroup{"НАСТРОЙКИ ПРОСТРАНСТВА", "КЕҢІСТІК ПАРАМЕТРЛЕРІ",
                                     "SPACE SETTINGS"};
    static constexpr Text deviceGroup{"УСТРОЙСТВО", "ҚҰРЫЛҒЫ", "DEVICE"};

    // What a device section's panel says until its own settings are built: what it was given.
    static constexpr Text panelDevice{"Прибор: ", "Аспап: ", "Device: "};
    static constexpr Text panelName{"Название: ", "Атауы: ", "Name: "};
    static constexpr Text panelArmed{"Под охраной", "Күзетте", "Armed"};
    static constexpr Text panelNotArmed{"Не под охраной", "Күзетте емес", "Not armed"};
};

} // namespace zt
