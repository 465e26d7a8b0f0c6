#pragma once

#include "l10n/Text.h"

namespace zt {

// The dialog that adds or edits a response team; its title in create mode is
// ResponseTeamsPageTexts::addTeam.
struct ResponseTeamEditorTexts
{
    static constexpr Text editTeam{"Редактировать группу", "Топты өңдеу", "Edit team"};
    static constexpr Text callSign{"Позывной", "Шақыру белгісі", "Call sign"};
    static constexpr Text number{"Номер", "Нөмірі", "Number"};
    static constexpr Text phones{"Телефоны (через запятую)", "Телефондар (үтір арқылы)",
                                 "Phones (comma separated)"};
    static constexpr Text baseAddress{"Адрес дислокации", "Орналасу мекенжайы", "Base address"};
    static constexpr Text vehicle{"ТС", "КҚ", "Vehicle"};
    static constexpr Text plate{"Гос. номер", "Мем. нөмір", "Plate no."};
};

} // namespace zt
