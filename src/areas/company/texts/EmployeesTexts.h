#pragma once

#include "l10n/Text.h"

namespace zt {

struct EmployeesTexts
{
    static constexpr Text inviteFailed{"Не удалось добавить сотрудника",
                                       "Қызметкерді қосу мүмкін болмады",
                                       "Could not add the employee"};
};

} // namespace zt
