/*
 * Loads, refreshes and writes the outputs of one device and keeps the result in the
 * OutputsSettingsState that the panel shows. Requests follow one pattern: a flag goes up in the
 * state, the answer is checked and read, and a single update stores the outcome and lowers the
 * flag. Failures end up in the log, and those of the list, the refresh and the write also in the
 * state as a text. The first load runs the list, then the group names, then the zone names, while
 * a successful write runs the list load again before it reports.
 */
#include "areas/devices/settings/OutputsNotifier.h"

#include "api/envelope/ErrorTextForm.h"
#include "api/envelope/JsonValues.h"
#include "api/http/HttpResponse.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "app/state/NotifierSteps.h"
#include "areas/devices/DeviceRequests.h"
#include "areas/devices/config/DeviceConfigLoads.h"
#include "areas/devices/config/DeviceRecordReaders.h"
#include "areas/devices/settings/SettingsReply.h"
#include "areas/devices/texts/OutputTexts.h"
#include "base/TextForm.h"

#include <QtCore/QPromise>

#include <memory>

namespace zt {

const NotifierFamily<OutputsNotifier, QString> outputsSettingsProvider{"outputsSettingsProvider",
                                                                       SessionScope{135}};

namespace outputs_notifier {

// An answer of 400 and more as a failure of its own, so that one catch handles every way.
struct RefusedAnswer
{
    int status;
};

// Hands the same response back, so the check can stand inside the expression that reads it. The
// reference lives no longer than the argument: with a temporary such as done.result() it must be
// used up within that expression.
const HttpResponse& accepted(const HttpResponse& response)
{
    if (isRefusedStatus(response.status))
        throw RefusedAnswer{response.status};
    return response;
}

// An exception pointer can be told apart by type only by throwing it again. It must hold an
// exception, as rethrowing a null pointer is undefined.
QString whyFailed(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const RefusedAnswer& refused) {
        return QStringLiteral("HTTP %1").arg(refused.status);
    } catch (...) {
        return errorTextForm(std::current_exception());
    }
}

void logFailure(const QString& what, const QString& deviceId, const std::exception_ptr& failure)
{
    appLogger().warning(what + QStringLiteral(" of ") + deviceId + QStringLiteral(" failed: ") +
                        whyFailed(failure));
}

} // namespace outputs_notifier

using outputs_notifier::accepted;
using outputs_notifier::logFailure;

QString OutputsSettingsState::toString() const
{
    return TextForm(*this).str();
}

OutputsSettingsState OutputsNotifier::initialState() const
{
    // The other fields keep their defaults, loading = true among them, so the panel starts out as
    // loading and not as an empty list.
    OutputsSettingsState first;
    first.deviceId = deviceId();
    return first;
}

void OutputsNotifier::firstLoad()
{
    // load() turns its failures into state, so the names are asked for after a failed list too.
    // The notifier may have been disposed of while the list was on its way, hence the check before
    // new requests start.
    load().then(guarded(this, [this] {
        if (!isDisposed())
            loadLabels();
    }));
}

QFuture<void> OutputsNotifier::load()
{
    update([](OutputsSettingsState& next) {
        next.loading = true;
        next.loadError.reset();
    });
    auto answer = requestOf<HttpResponse>([this] { return api().fetchOutputs(deviceId()); });
    return whileInUse<HttpResponse>(this, answer, [this](QFuture<HttpResponse>& done) {
        try {
            // Read into a local before the state is touched: a refusal or an unreadable body
            // throws here, and the list held so far stays whole.
            QList<DeviceOutput> outputs = readOutputList(accepted(done.result()).json());
            update([&outputs](OutputsSettingsState& next) {
                next.loading = false;
                next.outputs = std::move(outputs);
            });
        } catch (...) {
            logFailure(QStringLiteral("Loading the outputs"), deviceId(), std::current_exception());
            update([](OutputsSettingsState& next) {
                next.loading = false;
                next.loadError = OutputTexts::loadFailed();
            });
        }
    });
}

void OutputsNotifier::refreshFromDevice()
{
    if (state().refreshing)
        return;
    // An earlier load error is dropped here and does not come back if the refresh fails, because
    // that outcome goes to message instead.
    update([](OutputsSettingsState& next) {
        next.refreshing = true;
        next.loadError.reset();
    });
    auto answer =
        requestOf<HttpResponse>([this] { return api().refreshOutputsFromDevice(deviceId()); });
    whileInUse<HttpResponse>(this, answer, [this](QFuture<HttpResponse>& done) {
        try {
            QList<DeviceOutput> outputs = readOutputList(accepted(done.result()).json());
            update([&outputs](OutputsSettingsState& next) {
                next.refreshing = false;
                next.outputs = std::move(outputs);
                next.message = OutputTexts::refreshed();
            });
        } catch (...) {
            logFailure(QStringLiteral("Refreshing the outputs"), deviceId(),
                       std::current_exception());
            update([](OutputsSettingsState& next) {
                next.refreshing = false;
                next.message = OutputTexts::refreshFailed();
            });
        }
    });
}

QFuture<bool> OutputsNotifier::save(const QJsonObject& body, int outputNum)
{
    // Relies on saving being set below before the request goes out, so a second call finds it up.
    // It stays up through the reload as well.
    if (state().saving)
        return readyFuture(false);
    update([](OutputsSettingsState& next) {
        next.saving = true;
        next.message.reset();
    });
    // Counted from 1 for the texts and the log, while the request keeps outputNum from 0; 64 bits
    // keep the addition from overflowing.
    const QString shown = QString::number(qint64(outputNum) + 1);
    // QPromise can be moved but not copied, and both the failure and the success callbacks need
    // it, so they share one. Each path must add one result and finish it. If the callbacks are
    // destroyed without running, the last owner's destructor cancels the future, so that a waiting
    // caller is not left hanging.
    auto result = std::make_shared<QPromise<bool>>();
    result->start();
    QFuture<bool> outcome = result->future();
    // The state is updated before the result is delivered, so whoever waits for the outcome
    // already finds saving down and the message set.
    const auto fail = [this, result, shown](const std::exception_ptr& why) {
        logFailure(QStringLiteral("Writing output ") + shown, deviceId(), why);
        update([&shown](OutputsSettingsState& next) {
            next.saving = false;
            next.message = OutputTexts::updateFailed().arg(shown);
        });
        result->addResult(false);
        result->finish();
    };
    // body is captured by reference, so this callable must have run by the time save returns;
    // later callbacks must not use it.
    auto answer = requestOf<HttpResponse>(
        [this, &body, outputNum] { return api().putOutput(deviceId(), body, outputNum); });
    whileInUse<HttpResponse>(this, answer,
                             [this, result, shown, fail](QFuture<HttpResponse>& done) {
                                 // The try covers just the check of the answer. On a refusal the
                                 // early return skips the reload, which would otherwise report
                                 // success over the failure.
                                 try {
                                     accepted(done.result());
                                 } catch (...) {
                                     fail(std::current_exception());
                                     return;
                                 }
                                 // The panel stays locked until the fresh list is in.
                                 load().then(guarded(this, [this, result, shown] {
                                     // This also runs when the reload failed, since load() handles
                                     // that itself. True therefore means that the device's answer
                                     // to the write was accepted; a failed reload shows as
                                     // loadError beside the message, with the earlier list still
                                     // held.
                                     update([&shown](OutputsSettingsState& next) {
                                         next.saving = false;
                                         next.message = OutputTexts::updated().arg(shown);
                                     });
                                     result->addResult(true);
                                     result->finish();
                                 }));
                             });
    return outcome;
}

// The returned future covers the group step, which merely starts the zone request; zone names may
// still be on their way when it finishes.
QFuture<void> OutputsNotifier::loadLabels()
{
    const DeviceApiClients clients = ref().read(deviceApiClientsProvider);
    auto names = requestOf<QMap<int, QString>>(
        [&clients, this] { return fetchPartitionNames(clients, deviceId(), true); });
    // Captures clients by value because it runs after loadLabels has returned and its local is
    // gone.
    auto step = [this, clients](QFuture<QMap<int, QString>>& done) {
        try {
            QMap<int, QString> groups = done.result();
            update([&groups](OutputsSettingsState& next) { next.groupNames = std::move(groups); });
        } catch (...) {
            logFailure(QStringLiteral("Loading the group names"), deviceId(),
                       std::current_exception());
        }
        // Placed after the try block, so the zones are asked for whether or not the group names
        // came.
        auto zones = requestOf<QList<QJsonObject>>(
            [&clients, this] { return fetchZonesConfig(clients, deviceId(), true); });
        whileInUse<QList<QJsonObject>>(this, zones, [this](QFuture<QList<QJsonObject>>& read) {
            try {
                QMap<int, QString> names = readZoneNames(read.result());
                update([&names](OutputsSettingsState& next) { next.zoneNames = std::move(names); });
            } catch (...) {
                logFailure(QStringLiteral("Loading the zone names"), deviceId(),
                           std::current_exception());
            }
        });
    };
    return whileInUse<QMap<int, QString>>(this, names, step);
}

// A name of spaces alone is empty once trimmed and counts as none. For example, zoneNum 3 with the
// name " Hall " gives 3 with "Hall", and a later zone 3 named "Porch" replaces it, while a later
// zone 3 without a name leaves "Hall" in place.
QMap<int, QString> readZoneNames(const QList<QJsonObject>& zones)
{
    static const RecordKeys numberKeys{QLatin1StringView("zoneNum"), QLatin1StringView("zoneId"),
                                       QLatin1StringView("num")};
    QMap<int, QString> names;
    for (const QJsonObject& zone : zones) {
        const std::optional<int> number = firstIntOf(zone, numberKeys);
        const QString trimmed = jsonText(zone.value(QStringLiteral("name"))).trimmed();
        if (number && !trimmed.isEmpty())
            names.insert(*number, trimmed);
    }
    return names;
}

} // namespace zt
