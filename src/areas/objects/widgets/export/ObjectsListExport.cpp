#include "areas/objects/widgets/export/ObjectsListExport.h"

#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "app/platform/ExportFileWriter.h"
#include "app/platform/PlatformProviders.h"
#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/objects/export/ObjectExportFetch.h"
#include "areas/objects/export/ObjectExportFile.h"
#include "areas/objects/export/ObjectExportRow.h"
#include "areas/objects/export/ObjectsXlsx.h"
#include "areas/objects/export/ObjectsXml.h"
#include "areas/objects/texts/ObjectExportTexts.h"
#include "areas/objects/widgets/export/ObjectsPdf.h"
#include "kit/components/Toast.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <exception>
#include <memory>
#include <optional>

namespace zt {

namespace {

// What one export keeps between its steps.
struct ObjectsExportRun
{
    QPointer<QWidget> panel;
    TimeSource* time;
    FileSaveDialog* dialog;
    ObjectExportFormat format;

    void tell(const QString& message) const
    {
        if (panel && panel->isVisible())
            showToast(panel, message, *time);
    }

    void fail(const QString& reason) const
    {
        appLogger().warning(QStringLiteral("✗ Objects export (") + objectExportExtension(format) +
                            QStringLiteral(") failed: ") + reason);
        tell(ObjectExportTexts::failed());
    }

    QByteArray build(const QList<ObjectExportRow>& rows) const
    {
        switch (format) {
        case ObjectExportFormat::excel:
            return buildObjectsXlsx(rows);
        case ObjectExportFormat::pdf:
            return buildObjectsPdf(rows, time->now().toLocalTime());
        case ObjectExportFormat::xml:
            return objectsXmlBytes(rows);
        }
        return {};
    }
};

QFuture<void> saveObjectsExport(std::shared_ptr<const ObjectsExportRun> run,
                                const QList<MonitoredObject>& objects)
{
    if (!run->panel)
        return readyFuture();
    const QList<ObjectExportRow> rows = buildObjectExportRows(objects);
    if (rows.isEmpty()) {
        run->tell(ObjectExportTexts::noData());
        return readyFuture();
    }
    QByteArray bytes;
    try {
        bytes = run->build(rows);
    } catch (const std::exception& error) {
        run->fail(QString::fromUtf8(error.what()));
        return readyFuture();
    }
    const QString name = objectExportFileName(run->format, run->time->now().toLocalTime().date());
    return run->dialog
        ->chooseSavePath(ObjectExportTexts::saveTitle(), name, objectExportExtension(run->format))
        .then([run, bytes](const std::optional<QString>& path) {
            if (!path || path->isEmpty())
                return;
            try {
                writeExportFile(*path, bytes);
            } catch (const std::exception& error) {
                run->fail(QString::fromUtf8(error.what()));
                return;
            }
            run->tell(ObjectExportTexts::saved() + *path);
        });
}

} // namespace

QFuture<void> exportObjectsList(ProviderScope& scope, ObjectExportFormat format, QWidget* panel)
{
    auto run = std::make_shared<const ObjectsExportRun>(ObjectsExportRun{
        panel, &scope.read(timeSourceProvider), &scope.read(fileSaveDialogProvider), format});
    QFuture<QList<MonitoredObject>> fetched;
    try {
        fetched = fetchAllObjectsForExport(scope);
    } catch (...) {
        fetched = failedFuture<QList<MonitoredObject>>(std::current_exception());
    }
    return fetched
        .then([run](const QList<MonitoredObject>& objects) {
            return saveObjectsExport(run, objects);
        })
        .unwrap()
        .onFailed(
            [run](const std::exception& error) { run->fail(QString::fromUtf8(error.what())); })
        .onFailed([run] { run->fail(QStringLiteral("unknown failure")); });
}

} // namespace zt
