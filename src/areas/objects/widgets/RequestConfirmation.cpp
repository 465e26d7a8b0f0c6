/*
 * Words the question for approving a request and shows a two-button confirmation whose outcome is
 * reduced to a plain bool.
 */
#include "areas/objects/widgets/RequestConfirmation.h"

#include "areas/objects/texts/MonitoringRequestTexts.h"
#include "base/Palette.h"
#include "kit/components/ConfirmActionDialog.h"
#include "kit/components/Surface.h"
#include "l10n/texts/CommonTexts.h"

namespace zt {

QString approveRequestText(const MonitoringRequest& request)
{
    const QString outcome = request.type == QLatin1String("REMOVE_MONITORING")
                                ? MonitoringRequestTexts::removalOutcome()
                                : MonitoringRequestTexts::monitoringOutcome();
    // Both values go in with one call. Chained calls would look for place markers in the inserted
    // name too, so a name holding "%2" would be garbled.
    return MonitoringRequestTexts::approveText().arg(monitoringRequestDisplayName(request),
                                                     outcome);
}

QFuture<bool> showRequestConfirmation(QWidget* context, const QString& title, const QString& text,
                                      const QString& confirmLabel)
{
    // A dialog closed without a button gives no value, which value_or turns into false, so callers
    // need not tell it from a refusal.
    return showConfirmActionDialog(
               context, title, text,
               {{.label = CommonTexts::cancel(), .colour = colourAt(palette::secondaryText)},
                {.label = confirmLabel,
                 .colour = colourAt(palette::accentBlue),
                 .answer = true,
                 .filled = true}})
        .then([](const std::optional<bool>& answer) { return answer.value_or(false); });
}

} // namespace zt
