/*
 * Passes a journal message's payload on to the relay controller and turns a std::exception into a
 * logged warning.
 */
#include "areas/relay/JournalForwarding.h"

#include "api/envelope/ErrorTextForm.h"
#include "app/log/AppLogger.h"
#include "areas/relay/RelayController.h"

#include <QtCore/QJsonValue>

#include <exception>

namespace zt {

void forwardJournalEntry(ProviderScope& scope, const QJsonObject& message)
{
    // A missing key gives an undefined value, which is no object either and ends the call here.
    const QJsonValue payload = message.value(u"payload");
    if (!payload.isObject())
        return;
    try {
        scope.notifier(relayControllerProvider).routeEvent(payload.toObject());
    } catch (const std::exception& error) {
        appLogger().warning(QStringLiteral("Модуль интеграции не принял событие: ") +
                            errorTextForm(error));
    }
}

} // namespace zt
