#pragma once

#include "l10n/Text.h"

namespace zt {

// The captions of a guarded object's facts, wherever its number, name, address and hours show.
struct ObjectFactTexts
{
    static constexpr Text objectNumber{"Номер объекта", "Нысан нөмірі", "Object number"};
    static constexpr Text name{"Название", "Атауы", "Name"};
    static constexpr Text address{"Адрес", "Мекенжай", "Address"};
    static constexpr Text phone{"Телефон", "Телефон", "Phone"};
    static constexpr Text workingHours{"График работы", "Жұмыс кестесі", "Working hours"};
    static constexpr Text noSchedule{"Нет расписания", "Кесте жоқ", "No schedule"};
};

} // namespace zt
