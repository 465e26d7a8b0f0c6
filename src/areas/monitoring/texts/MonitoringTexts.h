/*
 * Words the monitoring screen's tabs, its queue and the answers to taking incidents into work, one
 * at a time or all together. Each Text gives Russian, Kazakh and English in that order. The single
 * and the bulk action have separate phrases for success and for failure, so the caller has to pick
 * the pair that fits what the operator pressed.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The operator's monitoring screen: its tabs, the queue of new incidents and what taking them
// into work answers.
struct MonitoringTexts
{
    static constexpr Text tabIncidents{"Инциденты", "Инциденттер", "Incidents"};
    static constexpr Text tabInWork{"В работе", "Жұмыста", "In progress"};
    static constexpr Text tabSleep{"Спящий режим", "Ұйқы режимі", "Sleep mode"};

    // The queue's captions also serve the page of incidents in work, so a change of wording here
    // shows in both places.
    static constexpr Text columnStatus{"Статус", "Күй", "Status"};
    static constexpr Text columnTime{"Время", "Уақыт", "Time"};
    static constexpr Text columnObjectName{"Имя объекта", "Нысан атауы", "Object name"};
    static constexpr Text columnSource{"Источник", "Дереккөз", "Source"};

    static constexpr Text queueLoading{"Загрузка...", "Жүктелуде...", "Loading..."};
    static constexpr Text queueEmpty{"Нет инцидентов в очереди", "Кезекте инцидент жоқ",
                                     "No incidents in the queue"};
    // Differs from queueEmpty: this one says that nothing more is left to load, that one that
    // there is nothing in the queue.
    static constexpr Text queueAllLoaded{"Все инциденты загружены", "Барлық инцидент жүктелді",
                                         "All incidents loaded"};
    static constexpr Text queueSelectIncident{"Выберите инцидент в очереди",
                                              "Кезектен инцидентті таңдаңыз",
                                              "Select an incident from the queue"};

    static constexpr Text takeIntoWork{"Взять в работу", "Жұмысқа алу", "Take into work"};
    static constexpr Text takeAll{"ВСЕ В РАБОТУ", "БАРЛЫҒЫН ЖҰМЫСҚА", "TAKE ALL"};
    // The capitals on the word for "all" are typed into each string, to set the bulk question
    // apart from taking a single incident.
    static constexpr Text takeAllQuestion{"Взять ВСЕ инциденты в работу?",
                                          "БАРЛЫҚ инцидентті жұмысқа алу керек пе?",
                                          "Take ALL incidents into work?"};
    static constexpr Text incidentTaken{"Инцидент взят в работу.", "Инцидент жұмысқа алынды.",
                                        "The incident was taken into work."};
    static constexpr Text incidentTakeFailed{"Не удалось взять инцидент в работу.",
                                             "Инцидентті жұмысқа алу мүмкін болмады.",
                                             "Could not take the incident into work."};
    static constexpr Text allIncidentsTaken{"Все инциденты взяты в работу.",
                                            "Барлық инцидент жұмысқа алынды.",
                                            "All incidents were taken into work."};
    // Names no action and no count, so it fits any bulk action, but it does not say whether some
    // of the incidents went through.
    static constexpr Text bulkActionFailed{"Массовое действие не выполнено.",
                                           "Жаппай әрекет орындалмады.", "The bulk action failed."};
};

} // namespace zt
