/*
 * Feeds the log tab of one object: it pages through the log, filters it and exports it. Filter and
 * page setters edit the state through change(), then loadDeviceLogPage() takes a snapshot of
 * object and query and passes it to loadPage(), which numbers the request and stores the answer if
 * no newer one was started. The type list loads on its own. An export runs as a separate chain of
 * fetch, path dialog and file write, which shares just the exporting flag and tell() with the
 * rest.
 */
#include "areas/objects/card/ObjectLogsTabController.h"

#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "app/platform/ExportFileWriter.h"
#include "app/platform/FileSaveDialog.h"
#include "app/platform/PlatformProviders.h"
#include "app/state/NotifierSteps.h"
#include "app/state/ProviderScope.h"
#include "areas/journal/JournalExportFile.h"
#include "areas/objects/ObjectPartition.h"
#include "areas/objects/card/DeviceLogExportRequest.h"
#include "areas/objects/card/DeviceLogPageRequest.h"
#include "areas/objects/card/EventsApi.h"
#include "areas/objects/texts/ObjectLogTexts.h"

#include <QtCore/QPointer>

namespace zt {

QString deviceLogObjectNumber(const MonitoredObject& object)
{
    switch (object.type) {
    case MonitoredObjectType::hub:
        return object.number;
    case MonitoredObjectType::noda:
        // A noda without a number is asked for by its device id: number "" and techId "A7" give
        // "A7".
        return object.number.isEmpty() ? object.techId : object.number;
    case MonitoredObjectType::virtual_:
        return object.techId;
    }
    // Reached for a type value outside the enum's cases; the empty number makes exportDeviceLog
    // stop before asking.
    return {};
}

ObjectLogsTabController::ObjectLogsTabController(ProviderScope& scope, MonitoredObject object,
                                                 Tell tell)
    : m_scope(scope), m_object(std::move(object)), m_tell(std::move(tell))
{
}

// The one way the state is altered. The edit works on a copy, which is compared with the held
// state, so an edit that changes nothing calls no listener.
void ObjectLogsTabController::change(const std::function<void(ObjectLogsTabState&)>& edit)
{
    ObjectLogsTabState next = m_state;
    edit(next);
    if (next == m_state)
        return;
    // Stored before the callback runs, so a listener that reads state() sees the new values.
    m_state = std::move(next);
    if (m_changed)
        m_changed();
}

void ObjectLogsTabController::tell(const QString& message) const
{
    // Without a shown check the tab counts as shown.
    if (m_tell && (!m_shown || m_shown()))
        m_tell(message);
}

void ObjectLogsTabController::setObject(MonitoredObject object)
{
    // Compared before m_object is overwritten; afterwards both ids would be the same.
    const bool another = object.id != m_object.id;
    m_object = std::move(object);
    // The same object with fresher data is kept for later requests, but the page on screen is not
    // loaded again.
    if (!another)
        return;
    change([](ObjectLogsTabState& s) { s.page = 0; });
    loadDeviceLogPage();
}

QFuture<void> ObjectLogsTabController::setStartDate(std::optional<QDate> day)
{
    // Date and page change in one edit, so the listener is called once and never sees the new
    // filter with the old page number.
    change([&](ObjectLogsTabState& s) {
        s.startDate = day;
        s.page = 0;
    });
    return loadDeviceLogPage();
}

QFuture<void> ObjectLogsTabController::setEndDate(std::optional<QDate> day)
{
    change([&](ObjectLogsTabState& s) {
        s.endDate = day;
        s.page = 0;
    });
    return loadDeviceLogPage();
}

QFuture<void> ObjectLogsTabController::setTypeId(std::optional<QString> typeId)
{
    change([&](ObjectLogsTabState& s) {
        s.typeId = std::move(typeId);
        s.page = 0;
    });
    return loadDeviceLogPage();
}

QFuture<void> ObjectLogsTabController::nextPage()
{
    change([](ObjectLogsTabState& s) { ++s.page; });
    return loadDeviceLogPage();
}

QFuture<void> ObjectLogsTabController::previousPage()
{
    if (m_state.page <= 0)
        return readyFuture();
    change([](ObjectLogsTabState& s) { --s.page; });
    return loadDeviceLogPage();
}

QFuture<void> ObjectLogsTabController::loadDeviceLogPage()
{
    // Scope pointer, object and query are captured by value, so the request does not depend on
    // later changes of the tab's state.
    ProviderScope* scope = &m_scope;
    const MonitoredObject object = m_object;
    const DeviceLogQuery query = deviceLogQueryOf(m_state);
    return loadPage([scope, object, query] {
        return scope->read(eventsApiProvider).fetchDeviceLogPage(object, query);
    });
}

QFuture<void> ObjectLogsTabController::loadPage(const PageRequest& request)
{
    using Page = JsonPage;
    // Each request takes the next number. With requests 4 and 5 running, the answer to 4 finds
    // m_lastRequest at 5 and is dropped; loading stays true until 5 answers.
    const quint64 asked = ++m_lastRequest;
    change([](ObjectLogsTabState& s) { s.loading = true; });
    // The continuation takes the future rather than the page, so it runs for a failed request too
    // and can lower the loading flag. The closing onFailed absorbs what is left, so callers get a
    // future that does not carry the failure.
    return requestOf<Page>(request)
        .then(guarded(this,
                      [this, asked](QFuture<Page> done) {
                          if (asked != m_lastRequest)
                              return;
                          // Stays default-built when result() throws, which puts an empty page in
                          // place of the former rows.
                          Page page;
                          try {
                              page = done.result();
                          } catch (const std::exception& error) {
                              appLogger().warning(QStringLiteral("✗ Object log page: ") +
                                                  QString::fromUtf8(error.what()));
                          } catch (...) {
                              appLogger().warning(QStringLiteral("✗ Object log page"));
                          }
                          change([&](ObjectLogsTabState& s) {
                              s.result = std::move(page);
                              s.loading = false;
                          });
                      }))
        .onFailed([] {});
}

QFuture<void> ObjectLogsTabController::loadDeviceLogEventTypes()
{
    using Types = QList<JournalEventType>;
    // This continuation takes the value, so a failure skips it and the held types remain. A
    // std::exception is logged by the first handler; anything else ends in the second one, without
    // a log line.
    return requestOf<Types>(
               [this] { return m_scope.read(eventsApiProvider).fetchDeviceLogEventTypes(); })
        .then(guarded(this,
                      [this](const Types& types) {
                          change([&](ObjectLogsTabState& s) { s.types = types; });
                      }))
        .onFailed([](const std::exception& error) {
            appLogger().warning(QStringLiteral("✗ Object log types: ") +
                                QString::fromUtf8(error.what()));
        })
        .onFailed([] {});
}

QFuture<void> ObjectLogsTabController::exportDeviceLog(JournalExportFormat format)
{
    const QString number = deviceLogObjectNumber(m_object);
    // Checked before the exporting flag is raised, so this early return has no flag to lower.
    if (number.isEmpty()) {
        tell(ObjectLogTexts::numberUnknown());
        return readyFuture();
    }
    change([](ObjectLogsTabState& s) { s.exporting = true; });
    // The filter is read now; changing it while the export runs does not affect the file.
    DeviceLogExportRequest request{.number = number,
                                   .format = format,
                                   .from = deviceLogExportFromParam(m_state),
                                   .partition = std::nullopt,
                                   .to = deviceLogExportToParam(m_state),
                                   .typeId = m_state.typeId};
    // A partition goes along for virtual objects alone; for a hub or noda it stays unset.
    if (m_object.type == MonitoredObjectType::virtual_)
        request.partition = objectPartitionNumber(m_object);
    const QString extension = journalExportExtension(format);
    ProviderScope* scope = &m_scope;
    // The later steps capture the scope and not the controller, so a closed tab does not stop the
    // dialog or the write. The scope has to outlive them.
    QFuture<std::optional<QString>> saved =
        requestOf<JournalExportFile>(
            [&] { return m_scope.read(eventsApiProvider).fetchDeviceLogExport(request); })
            .then([scope, extension](const JournalExportFile& file) {
                FileSaveDialog& dialog = scope->read(fileSaveDialogProvider);
                return dialog.chooseSavePath(ObjectLogTexts::saveLog(), file.fileName, extension)
                    .then([bytes = file.bytes](const std::optional<QString>& path) {
                        if (path && !path->isEmpty())
                            writeExportFile(*path, bytes);
                        // An empty path is treated like a cancelled dialog: nothing is written and
                        // no path is reported.
                        return path && !path->isEmpty() ? path : std::nullopt;
                    });
            })
            .unwrap();
    QPointer<ObjectLogsTabController> self(this);
    // Takes the future so that success, cancelling and failure all arrive here, and each lowers
    // the flag while the controller lives.
    return saved.then([self, number, extension](QFuture<std::optional<QString>> done) {
        // Stays unset for a cancelled dialog, which is then passed over in silence.
        std::optional<QString> message;
        try {
            if (const std::optional<QString> path = done.result())
                message = ObjectLogTexts::fileSaved() + *path;
        } catch (const std::exception& error) {
            appLogger().warning(QStringLiteral("✗ Object log export (") + number +
                                QStringLiteral(", ") + extension + QStringLiteral("): ") +
                                QString::fromUtf8(error.what()));
            message = ObjectLogTexts::exportFailed();
        } catch (...) {
            appLogger().warning(QStringLiteral("✗ Object log export (") + number +
                                QStringLiteral(", ") + extension + u')');
            message = ObjectLogTexts::exportFailed();
        }
        // Checked after the logging, so a failure is logged even when the tab is gone.
        if (!self)
            return;
        // Lowered before the message is told, so the export control is free again by then.
        self->change([](ObjectLogsTabState& s) { s.exporting = false; });
        if (message)
            self->tell(*message);
    });
}

} // namespace zt
