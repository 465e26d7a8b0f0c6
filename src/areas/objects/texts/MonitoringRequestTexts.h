/*
 * Words the handling of monitoring requests: the table that lists them, the question before
 * approval, the dialog for rejection and the messages that follow. A request may ask to start
 * monitoring or to end it, so the approval question is put together from a template and one of two
 * outcomes. Rejection needs a reason, which the applicant gets to read. Failures have a general
 * phrase as well as separate ones for approving and rejecting.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The monitoring requests shown in the objects list: why a decision failed and what it did.
struct MonitoringRequestTexts
{
    // The failure of a decision the service refused, by its code.
    static constexpr Text servedElsewhereRefusal{
        "Объект обслуживает другая компания — заявка остаётся в очереди",
        "Объектіге басқа компания қызмет көрсетеді — өтінім кезекте қалады",
        "The object is served by another company — the request stays in the queue"};
    // A rejection without a reason is refused with this text, so the reason is mandatory here,
    // unlike the optional one for deleting an object.
    static constexpr Text reasonRequired{"Укажите причину отклонения",
                                         "Қабылдамау себебін көрсетіңіз",
                                         "Specify the rejection reason"};
    // The general wording, which names no particular decision; approveFailed and rejectFailed say
    // which one did not go through.
    static constexpr Text actionFailed{"Не удалось выполнить действие",
                                       "Әрекетті орындау мүмкін болмады",
                                       "Could not perform the action"};

    // What a decision tells the user.
    static constexpr Text servedElsewhere{
        "Объект обслуживает другая компания — заявка остаётся в очереди",
        "Объектіге басқа компания қызмет көрсетеді — өтініш кезекте қалады",
        "The object is served by another company — the request stays in the queue"};
    // Says that the approval did not succeed, without a cause. servedElsewhere is the text that
    // gives a cause and adds that the request stays queued.
    static constexpr Text approveFailed{"Не удалось одобрить заявку",
                                        "Өтінішті мақұлдау мүмкін болмады",
                                        "Could not approve the request"};
    static constexpr Text rejectFailed{"Не удалось отклонить заявку",
                                       "Өтінішті қабылдамау мүмкін болмады",
                                       "Could not reject the request"};

    // The requests table.
    static constexpr Text hubColumn{"ID хаба", "Хаб ID", "Hub ID"};
    static constexpr Text engineerColumn{"Инженер монтажа", "Монтаж инженері",
                                         "Installation engineer"};
    static constexpr Text applicantColumn{"Заявитель", "Өтініш беруші", "Applicant"};
    static constexpr Text emailColumn{"Почта", "Пошта", "Email"};
    static constexpr Text dateColumn{"Дата запроса", "Сұраныс күні", "Request date"};
    // The heading over the row's actions reads "Monitoring", not "Actions", because approving or
    // rejecting decides on monitoring.
    static constexpr Text actionsColumn{"Мониторинг", "Мониторинг", "Monitoring"};
    // For a table with no rows; it reports an empty result and not a failure.
    static constexpr Text noRequests{"Запросы не найдены", "Сұраныстар табылмады",
                                     "No requests found"};
    // The tooltip is a full phrase, while approve below is the single word for the dialog's
    // button.
    static constexpr Text approveTooltip{"Одобрить заявку", "Өтінішті мақұлдау",
                                         "Approve the request"};
    // The reject button's tooltip and the reject dialog's title.
    static constexpr Text rejectTooltip{"Отклонить заявку", "Өтінішті қабылдамау",
                                        "Reject the request"};
    // The request exists but its object is missing from the list, so there is no entry to go to.
    static constexpr Text objectNotInList{"Объект заявки не найден в списке",
                                          "Өтініш нысаны тізімде табылмады",
                                          "The request object is not in the list"};

    // The approval's question.
    static constexpr Text approveQuestion{"Одобрить заявку?", "Өтінішті мақұлдау керек пе?",
                                          "Approve the request?"};
    static constexpr Text approve{"Одобрить", "Мақұлдау", "Approve"};
    // Fills %2 of approveText, with the object's name in %1. For an object named Depot the English
    // result is "Object «Depot» will be removed from monitoring." The phrase starts in lower case
    // and has no full stop because the template supplies the rest of the sentence.
    static constexpr Text removalOutcome{"снят с мониторинга", "мониторингтен алынады",
                                         "removed from monitoring"};
    // The other value for %2. In Kazakh the outcome holds the verb itself, while Russian and
    // English take "будет" and "will be" from the template, so a new outcome must follow the same
    // split.
    static constexpr Text monitoringOutcome{"взят на мониторинг", "мониторингке алынады",
                                            "taken into monitoring"};
    // The object's name, then what approving does to it.
    static constexpr Text approveText{"Объект «%1» будет %2.", "«%1» нысаны %2.",
                                      "Object «%1» will be %2."};
    // Reports a completed decision, so it belongs after the service has accepted it and not after
    // the click.
    static constexpr Text approved{"Заявка одобрена", "Өтініш мақұлданды", "Request approved"};
    static constexpr Text rejected{"Заявка отклонена", "Өтініш қабылданбады", "Request rejected"};

    // The reject dialog.
    static constexpr Text objectLine{"Объект: %1", "Нысан: %1", "Object: %1"};
    static constexpr Text reasonLabel{"Причина отказа", "Бас тарту себебі", "Rejection reason"};
    // Tells the operator that the reason is not an internal note: the applicant sees it in the app
    // and in a push notification.
    static constexpr Text reasonGuidance{"Заявитель увидит её в приложении и в push",
                                         "Өтініш беруші оны қолданбадан және push-тен көреді",
                                         "The applicant will see it in the app and in a push "
                                         "notification"};
    static constexpr Text reject{"Отклонить", "Қабылдамау", "Reject"};
};

} // namespace zt
