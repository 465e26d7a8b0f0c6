/*
 * Provides the wording for arming a hub and for its daily arming schedule. The security card needs
 * three sorts of phrase: the present state, the button that changes it and the result of the
 * change. The schedule card has labels for two times and a time zone, with its own pair of
 * results. A status code that cannot be matched gets a template instead of a label: code 7 gives
 * "Status 7 not found", and the marker stands first in Kazakh, so the code cannot simply be
 * appended.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The hub's own controls in the object card's about tab: its security card and its daily
// automation card, with what their actions answer.
struct HubControlTexts
{
    static constexpr Text securityTitle{"Охрана объекта", "Нысан күзеті", "Object security"};
    // A state, in contrast to arm below, which is the action leading to it. English separates them
    // as "Armed" and "Arm".
    static constexpr Text armed{"Под охраной", "Күзетте", "Armed"};
    static constexpr Text disarmed{"Снято с охраны", "Күзеттен алынды", "Disarmed"};
    static constexpr Text sleepMode{"Спящий режим", "Ұйқы режимі", "Sleep mode"};
    // The state label. armStayHome has the same three strings but names the action, so the two can
    // be reworded independently.
    static constexpr Text stayHome{"Частичная охрана", "Ішінара күзет", "Partial arming"};
    // Stands in where a description is absent, so that the place is not left blank.
    static constexpr Text noDescription{"Нет описания", "Сипаттама жоқ", "No description"};
    static constexpr Text arm{"Под охрану", "Күзетке қою", "Arm"};
    static constexpr Text disarm{"Снять с охраны", "Күзеттен алу", "Disarm"};
    static constexpr Text armStayHome{"Частичная охрана", "Ішінара күзет", "Partial arming"};
    // Ends partial arming only; the label for ordinary disarming is disarm.
    static constexpr Text cancelStayHome{"Снять частичную", "Ішінараны алу", "Cancel partial"};
    static constexpr Text armingUpdated{"Статус охраны обновлён.", "Күзет күйі жаңартылды.",
                                        "Arming status updated."};
    static constexpr Text armingFailed{"Не удалось обновить статус охраны.",
                                       "Күзет күйін жаңарту мүмкін болмады.",
                                       "Could not update the arming status."};
    // Says "updated" without a direction, so it suits both setting and cancelling partial arming.
    static constexpr Text stayHomeUpdated{"Частичная охрана обновлена.",
                                          "Ішінара күзет жаңартылды.", "Partial arming updated."};
    static constexpr Text stayHomeFailed{"Не удалось обновить частичную охрану.",
                                         "Ішінара күзетті жаңарту мүмкін болмады.",
                                         "Could not update partial arming."};
    // %1 is the status code the hub's status list lacks.
    static constexpr Text statusNotFound{"Статус %1 не найден", "%1 күйі табылмады",
                                         "Status %1 not found"};

    static constexpr Text scheduleTitle{"Ежедневная автоматизация", "Күнделікті автоматтандыру",
                                        "Daily automation"};
    // Labels the time at which arming takes place; it is not a button, although the English word
    // equals that of arm.
    static constexpr Text armTime{"На охрану", "Күзетке", "Arm"};
    static constexpr Text disarmTime{"Снять", "Алу", "Clear"};
    // The two times mean nothing definite without a zone, hence its place beside them.
    static constexpr Text timezone{"Часовой пояс", "Уақыт белдеуі", "Time zone"};
    static constexpr Text scheduleUpdated{"Расписание обновлено.", "Кесте жаңартылды.",
                                          "Schedule updated."};
    static constexpr Text scheduleFailed{"Не удалось обновить расписание.",
                                         "Кестені жаңарту мүмкін болмады.",
                                         "Could not update the schedule."};
};

} // namespace zt
