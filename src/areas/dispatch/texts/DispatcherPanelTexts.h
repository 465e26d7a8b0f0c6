#pragma once

#include "l10n/Text.h"

namespace zt {

// The dispatcher's side panel: its header, tabs, chips, team rows, tasks and the alarm queue.
struct DispatcherPanelTexts
{
    static constexpr Text title{"ГБР И ТРЕВОГИ", "ЖШТ ЖӘНЕ ДАБЫЛДАР", "RESPONSE TEAMS AND ALARMS"};
    // The badges: the header's of the link ("WAITING" while it connects) and each team's.
    static constexpr Text badgeOnline{"ОНЛАЙН", "ЖЕЛІДЕ", "ONLINE"};
    static constexpr Text badgeWaiting{"ОЖИДАНИЕ", "КҮТУДЕ", "WAITING"};
    static constexpr Text badgeOffline{"ОФФЛАЙН", "ЖЕЛІДЕ ЕМЕС", "OFFLINE"};
    static constexpr Text showAll{"Показать всех", "Барлығын көрсету", "Show all"};
    // The tabs: the count goes between the two parts.
    static constexpr Text teamsTabBefore{"ГБР (", "ЖШТ (", "Teams ("};
    static constexpr Text queueTabBefore{"Очередь (", "Кезек (", "Queue ("};
    // Closes a tab's count and an unknown team's id.
    static constexpr Text closeBracket{")", ")", ")"};
    static constexpr Text offline{"Оффлайн", "Желіде емес", "Offline"};
    static constexpr Text noTeams{"Нет групп в выбранном статусе", "Таңдалған күйде топ жоқ",
                                  "No teams with the selected status"};
    // A position from a user without a team record: the id's start goes between the parts.
    static constexpr Text unknownTeamBefore{"Неизвестная ГБР (", "Белгісіз ЖШТ (",
                                            "Unknown team ("};
    static constexpr Text lastSeen{"Последний раз: ", "Соңғы рет: ", "Last seen: "};
    // The task statuses.
    static constexpr Text arrived{"НА МЕСТЕ", "ОРЫНДА", "ARRIVED"};
    static constexpr Text assigned{"НАЗНАЧЕНА", "ТАҒАЙЫНДАЛДЫ", "ASSIGNED"};
    static constexpr Text recommended{"РЕКОМЕНДОВАНА", "ҰСЫНЫЛДЫ", "RECOMMENDED"};
    static constexpr Text enRoute{"В ПУТИ", "ЖОЛДА", "EN ROUTE"};
    static constexpr Text task{"ЗАДАЧА", "ТАПСЫРМА", "TASK"};
    // Follows the minutes to arrival.
    static constexpr Text minutesAfter{" мин", " мин", " min"};
    static constexpr Text alarmQueue{"Очередь тревог", "Дабылдар кезегі", "Alarm queue"};
    static constexpr Text refreshQueue{"Обновить очередь", "Кезекті жаңарту", "Refresh queue"};
    static constexpr Text queueEmpty{"Очередь пуста", "Кезек бос", "The queue is empty"};
    static constexpr Text autoAssign{"Автоназначить", "Автотағайындау", "Auto-assign"};
    static constexpr Text assigning{"Назначаем...", "Тағайындалуда...", "Assigning..."};
    static constexpr Text noAddress{"Без адреса", "Мекенжайсыз", "No address"};
    static constexpr Text priorityHigh{"КРИТ", "ЖОҒ.", "HIGH"};
    static constexpr Text priorityMedium{"СРЕД", "ОРТ.", "MED"};
};

} // namespace zt
