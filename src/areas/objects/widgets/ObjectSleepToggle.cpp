/*
 * Switches one object's sleep on or off and reports the outcome as a future of bool.
 * toggleObjectSleep() picks the texts and the request, and a SleepOutcome runs as the continuation
 * that turns the finished request into a log line, a reload, a toast and the result. The outcome
 * travels by value through the steps, so it carries what it needs after the function has returned.
 */
#include "areas/objects/widgets/ObjectSleepToggle.h"

#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/devices/DeviceApiClients.h"
#include "areas/devices/DeviceCommands.h"
#include "areas/objects/MonitoredObject.h"
#include "areas/objects/ObjectSleep.h"
#include "areas/objects/texts/ObjectSleepTexts.h"
#include "areas/objects/widgets/SleepModeDialog.h"
#include "kit/components/Toast.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <exception>
#include <optional>

namespace zt {

namespace {

// The end of one sleep request: the reload and the toast, both only while the context lives.
struct SleepOutcome
{
    // Turns null when the widget is destroyed, so an answer that comes late can tell that nobody
    // is left to inform.
    QPointer<QWidget> context;
    TimeSource* time;
    std::function<void()> reload;
    QString done;
    QString failed;

    void tell(const QString& message) const
    {
        // Stricter than the check before the reload: a context that is alive but hidden still gets
        // its list reloaded, yet no toast.
        if (context && context->isVisible())
            showToast(context, message, *time);
    }

    bool operator()(QFuture<void> sent) const
    {
        try {
            // The request has already finished here, so this does not block; it is called because
            // it rethrows the request's exception.
            sent.waitForFinished();
        } catch (const std::exception& error) {
            appLogger().warning(QStringLiteral("Sleep mode change failed: ") +
                                QString::fromUtf8(error.what()));
            tell(failed);
            return false;
        }
        if (context && reload)
            reload();
        tell(done);
        return true;
    }
};

} // namespace

QFuture<bool> toggleObjectSleep(ProviderScope& scope, QWidget* context,
                                const MonitoredObject& object, std::function<void()> reload)
{
    const DeviceApiClients& clients = scope.read(deviceApiClientsProvider);
    SleepOutcome outcome{context, &scope.read(timeSourceProvider), std::move(reload), {}, {}};
    const QString techId = object.techId;
    if (isObjectSleeping(object)) {
        outcome.done = ObjectSleepTexts::sleepDisabled();
        outcome.failed = ObjectSleepTexts::disableFailed();
        if (techId.isEmpty()) {
            outcome.tell(outcome.failed);
            return readyFuture(false);
        }
        return cancelDeviceSleep(clients, techId).then(std::move(outcome));
    }
    outcome.failed = ObjectSleepTexts::enableFailed();
    if (techId.isEmpty()) {
        outcome.tell(outcome.failed);
        return readyFuture(false);
    }
    // The continuation returns a future itself, so unwrap() flattens the nested result. The
    // outcome is copied in, and mutable lets the lambda fill in its text and move it on.
    return SleepModeDialog::ask(context)
        .then([&clients, techId, outcome](std::optional<int> minutes) mutable {
            // No minutes means no request: the result is false, without a toast or a reload.
            if (!minutes || !outcome.context)
                return readyFuture(false);
            // This text can be set only now, as it names the chosen minutes.
            outcome.done = ObjectSleepTexts::sleepEnabled().arg(*minutes);
            return enableDeviceSleep(clients, techId, *minutes).then(std::move(outcome));
        })
        .unwrap();
}

} // namespace zt
