/*
 * Labels the list of response teams, the details of one team, the question before deleting it and
 * the invitation of a member by email. The entries are fixed strings in Russian, Kazakh and
 * English order, and a few repeat a word from the editor dialog under a separate constant.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The company's response teams page, the team's details and the invitation of a team member.
struct ResponseTeamsPageTexts
{
    // The section's entry in the company page's section column.
    static constexpr Text title{"Группы реагирования", "Ден қою топтары", "Response teams"};
    static constexpr Text addTeam{"Добавить группу", "Топ қосу", "Add team"};
    static constexpr Text invite{"Пригласить ГБР", "ЖШТ шақыру", "Invite a response team"};
    // Plural in Russian and Kazakh, as it names a group of teams; the state of a single team is
    // worded by disabled.
    static constexpr Text deactivated{"Деактивированные", "Өшірілгендер", "Deactivated"};
    static constexpr Text searchHint{"Поиск по позывному", "Шақыру белгісі бойынша іздеу",
                                     "Search by call sign"};
    static constexpr Text employee{"Сотрудник", "Қызметкер", "Employee"};
    // Has the same wording as ResponseTeamEditorTexts::callSign; a new term has to be entered in
    // both, and in searchHint too.
    static constexpr Text callSign{"Позывной", "Шақыру белгісі", "Call sign"};
    static constexpr Text phone{"Телефон", "Телефон", "Phone"};
    static constexpr Text vehicle{"Транспорт", "Көлік", "Vehicle"};
    static constexpr Text availability{"Доступность", "Қолжетімділік", "Availability"};
    // Says that none were found, so it suits a search without matches as well as an empty list.
    static constexpr Text noTeams{"Группы не найдены", "Топтар табылмады", "No teams found"};
    static constexpr Text responseTeam{"Группа реагирования", "Ден қою тобы", "Response team"};
    static constexpr Text licencePlate{"Госномер", "Мемлекеттік нөмір", "Licence plate"};
    // The Russian forms of active and disabled are feminine to agree with the word for team, so
    // they do not fit a noun of another gender.
    static constexpr Text active{"Активна", "Белсенді", "Active"};
    static constexpr Text disabled{"Отключена", "Өшірілген", "Disabled"};
    static constexpr Text id{"ID", "ID", "ID"};
    static constexpr Text deleteQuestion{"Удалить группу?", "Топты жою керек пе?",
                                         "Delete the team?"};
    static constexpr Text memberEmail{"Email сотрудника ГБР", "ЖШТ қызметкерінің email-і",
                                      "Response team member email"};
    static constexpr Text send{"Отправить", "Жіберу", "Send"};
};

} // namespace zt
