#pragma once

#include "l10n/Text.h"

namespace zt {

// The equipment tab of the object card: a hub's segments and what a tab without devices says.
struct HubEquipmentTexts
{
    static constexpr Text devices{"Устройства", "Құрылғылар", "Devices"};
    static constexpr Text rooms{"Комнаты", "Бөлмелер", "Rooms"};
    static constexpr Text groups{"Группы", "Топтар", "Groups"};
    static constexpr Text noGroups{"Группы не найдены", "Топтар табылмады", "No groups found"};
    static constexpr Text noDevices{"Устройств нет", "Құрылғылар жоқ", "No devices"};
    static constexpr Text selectDevice{"Выберите устройство", "Құрылғыны таңдаңыз",
                                       "Select a device"};
};

} // namespace zt
