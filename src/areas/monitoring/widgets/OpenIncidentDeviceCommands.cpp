/*
 * Checks that the incident has a device, then opens the commands dialog with a callback that sends
 * one command per key. The outcome of each command goes two ways: as a toast over the context
 * widget, and through the returned future to the dialog.
 */
#include "areas/monitoring/widgets/OpenIncidentDeviceCommands.h"

#include "app/async/Futures.h"
#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/devices/DeviceApiClients.h"
#include "areas/monitoring/IncidentDeviceCommands.h"
#include "areas/monitoring/IncidentObject.h"
#include "areas/monitoring/texts/IncidentHeaderTexts.h"
#include "areas/monitoring/widgets/IncidentCommandsPanel.h"
#include "kit/components/Toast.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace zt {

QFuture<void> openIncidentDeviceCommands(ProviderScope& scope, QWidget* context,
                                         const Incident& incident)
{
    TimeSource& time = scope.read(timeSourceProvider);
    const std::optional<QString> deviceId = incidentDeviceId(incident);
    if (!deviceId || deviceId->isEmpty()) {
        showToast(context, IncidentHeaderTexts::noDeviceToControl(), time);
        return readyFuture();
    }
    // A command can finish after the context widget is gone; the pointer is then null and the
    // toast is skipped.
    const QPointer<QWidget> page(context);
    const auto tell = [page, &time](const QString& message) {
        if (page && page->isVisible())
            showToast(page, message, time);
    };
    // The incident is copied because commands run after this function has returned; the scope and
    // the time source are held by reference and must outlive them.
    auto onCommand = [&scope, &time, incident, tell](const QString& key) {
        // A future takes one continuation: the dialog waits for this one, which tells first and
        // passes a failure on.
        return runIncidentDeviceCommand(scope.read(deviceApiClientsProvider), time, incident, key)
            .then([tell](QFuture<void> sent) {
                // The future has already finished here, so this does not block; it rethrows the
                // failure, if there was one.
                try {
                    sent.waitForFinished();
                } catch (...) {
                    tell(IncidentHeaderTexts::commandFailed());
                    throw;
                }
                tell(IncidentHeaderTexts::commandSent());
            });
    };
    // Drops the dialog's bool, so the caller learns when it closed but not with what result.
    return IncidentCommandsPanel::open(context, time, incident, std::move(onCommand))
        .then([](bool) {});
}

} // namespace zt
