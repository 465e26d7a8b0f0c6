/*
 * Provides the phrases an operator reads while handling an incident, from calling contacts and
 * sending teams to naming the cause and finishing. Each Text carries Russian, Kazakh and English
 * in that order. Lists that can come up empty have one phrase for "nothing there" and, for
 * contacts and teams, another for "could not load", so that a failed load is not read as an empty
 * list.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The panels around an incident in work: who is called and who is on the way, what happened
// at the object, and the completion with a cause.
struct IncidentPanelTexts
{
    static constexpr Text noIncidentSelected{"Нет выбранного инцидента", "Инцидент таңдалмаған",
                                             "No incident selected"};
    static constexpr Text tabContacts{"Контактные лица", "Байланыс тұлғалары", "Contact persons"};
    static constexpr Text tabTeams{"Группы реагирования", "Ден қою топтары", "Response teams"};
    static constexpr Text tabActivity{"Активность", "Белсенділік", "Activity"};

    // Tells the operator that the object has nobody to notify, which is a fact about the object;
    // contactsFailed leaves that open, because after a failed load nobody knows whether contacts
    // exist.
    static constexpr Text noContacts{
        "На этом объекте ещё нет ответственных лиц, которым надо сообщать об инцидентах",
        "Бұл нысанда инцидент туралы хабарлау қажет жауапты тұлғалар әлі жоқ",
        "This object has no responsible persons to notify about incidents yet"};
    static constexpr Text contactsFailed{"Не удалось загрузить контактные лица",
                                         "Байланыс тұлғаларын жүктеу мүмкін болмады",
                                         "Could not load contact persons"};
    static constexpr Text noTeams{"Нет групп реагирования", "Ден қою топтары жоқ",
                                  "No response teams"};
    static constexpr Text primaryTeam{"Основная группа реагирования", "Негізгі ден қою тобы",
                                      "Primary response team"};
    static constexpr Text backupTeam{"Резервная группа реагирования", "Резервтік ден қою тобы",
                                     "Backup response team"};
    static constexpr Text teamsFailed{"Не удалось загрузить группы реагирования",
                                      "Ден қою топтарын жүктеу мүмкін болмады",
                                      "Could not load response teams"};

    static constexpr Text statusCallAnswered{"Звонок принят", "Қоңырау қабылданды",
                                             "Call answered"};
    static constexpr Text statusNoAnswer{"Нет связи", "Байланыс жоқ", "No answer"};
    // The Russian words for dispatched, arrived and unavailable are feminine, to agree with
    // "группа". Put beside a masculine noun they would be wrong, although the English and Kazakh
    // would still read well.
    static constexpr Text statusDispatched{"Отправлена", "Жіберілді", "Dispatched"};
    static constexpr Text statusArrived{"Прибыла", "Келді", "Arrived"};
    static constexpr Text statusUnavailable{"Недоступна", "Қолжетімсіз", "Unavailable"};
    // Words the state before any contact was tried, unlike statusNoAnswer, where a try was made
    // and did not get through.
    static constexpr Text statusNotContacted{"Не контактировали", "Байланысқан жоқ",
                                             "Not contacted"};
    static constexpr Text statusSaveFailed{"Не удалось сохранить статус.",
                                           "Күйді сақтау мүмкін болмады.",
                                           "Could not save the status."};

    static constexpr Text noEvents{"Событий нет", "Оқиға жоқ", "No events"};
    // The two weeks are written into the phrase in each language, not filled in from a value. If
    // the period the events are taken from changes, all three strings must change with it, or the
    // screen names a wrong span.
    static constexpr Text noEventsInTwoWeeks{"Нет событий за последние 2 недели",
                                             "Соңғы 2 аптада оқиға болмады",
                                             "No events in the last 2 weeks"};
    static constexpr Text feedEvent{"Событие", "Оқиға", "Event"};

    static constexpr Text incidentCause{"Причина инцидента", "Инцидент себебі", "Incident cause"};
    // Ends in the single character "…", whereas MonitoringTexts::queueLoading ends in three dots,
    // so the two strings differ when compared or searched for.
    static constexpr Text causesLoading{"Загрузка…", "Жүктелуде…", "Loading…"};
    static constexpr Text causeHint{"Кратко опишите ситуацию", "Жағдайды қысқаша сипаттаңыз",
                                    "Briefly describe the situation"};
    static constexpr Text finishProcessing{"Завершить обработку", "Өңдеуді аяқтау",
                                           "Finish processing"};
    static constexpr Text processingFinished{"Обработка завершена.", "Өңдеу аяқталды.",
                                             "Processing finished."};
    // A failed finish has its own phrase, so that the operator does not take the incident for
    // completed.
    static constexpr Text processingFailed{"Ошибка завершения обработки.", "Өңдеуді аяқтау қатесі.",
                                           "Failed to finish processing."};
};

} // namespace zt
