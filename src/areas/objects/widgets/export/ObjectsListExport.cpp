/*
 * Exports the objects list to a file chosen by the operator, as a chain of futures: fetch the
 * objects, turn them into rows, build the bytes on a worker thread, ask for a path, write the
 * file. A shared ObjectsExportRun carries the panel, clock, dialog and format through the steps
 * and does the reporting. Failures in preparing the build or writing the file are reported where
 * they happen; the others travel down the chain to the handlers at the end of exportObjectsList().
 */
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
#include "areas/objects/widgets/export/ObjectsPdfFont.h"
#include "kit/components/Toast.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QCoreApplication>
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
    // Turns null when the widget is destroyed, so later steps can tell that the panel has gone.
    // The clock and the dialog are plain pointers and must outlive the export.
    QPointer<QWidget> panel;
    TimeSource* time;
    FileSaveDialog* dialog;
    ObjectExportFormat format;

    void tell(const QString& message) const
    {
        if (panel && panel->isVisible())
            showToast(panel, message, *time);
    }

    // The log entry is written even when the panel is hidden or gone; only the toast depends on
    // it.
    void fail(const QString& reason) const
    {
        appLogger().warning(QStringLiteral("✗ Objects export (") + objectExportExtension(format) +
                            QStringLiteral(") failed: ") + reason);
        tell(ObjectExportTexts::failed());
    }

    // The file's bytes, built on a worker thread: 20,000 objects take a PDF a second or two,
    // which the console's window must not stand still for. What the build needs of the UI
    // thread (the language's texts, the faces) is read here first.
    QFuture<QByteArray> build(const QList<ObjectExportRow>& rows) const
    {
        // The values in each capture list are computed here, on the calling thread, before the
        // worker starts; only the lambda bodies run on the worker.
        switch (format) {
        case ObjectExportFormat::excel:
            return QtConcurrent::run([rows, sheet = ObjectExportTexts::sheetName()] {
                return buildObjectsXlsx(rows, sheet);
            });
        case ObjectExportFormat::pdf:
            return QtConcurrent::run([rows, fonts = objectsPdfFonts(),
                                      title = ObjectExportTexts::pdfTitle(),
                                      dateLine = ObjectExportTexts::exported() +
                                                 objectExportTimestamp(time->now().toLocalTime())] {
                return renderObjectsPdf(rows, fonts, title, dateLine);
            });
        case ObjectExportFormat::xml:
            return QtConcurrent::run([rows] { return objectsXmlBytes(rows); });
        }
        // Reached only when the format matches none of the cases.
        return readyFuture(QByteArray());
    }
};

// Takes the fetched objects through building, asking and writing. The returned future finishes
// after the last of these, or at once when the panel has gone or there are no rows, in which case
// no dialog opens.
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
    QFuture<QByteArray> built;
    // Catches what is thrown while the build is being prepared on this thread. An exception on the
    // worker is stored in the future instead and reaches the caller's handlers.
    try {
        built = run->build(rows);
    } catch (const std::exception& error) {
        run->fail(QString::fromUtf8(error.what()));
        return readyFuture();
    }
    // Back on the UI thread for the dialog and the toasts.
    return built
        .then(QCoreApplication::instance(),
              [run](const QByteArray& bytes) {
                  // Tested again, because the panel may have been destroyed while the file was
                  // being built.
                  if (!run->panel)
                      return readyFuture();
                  // The date is read when the dialog is about to open, so a build that runs past
                  // midnight proposes the new day.
                  const QString name =
                      objectExportFileName(run->format, run->time->now().toLocalTime().date());
                  return run->dialog
                      ->chooseSavePath(ObjectExportTexts::saveTitle(), name,
                                       objectExportExtension(run->format))
                      .then([run, bytes](const std::optional<QString>& path) {
                          if (!path || path->isEmpty())
                              return;
                          try {
                              writeExportFile(*path, bytes);
                          } catch (const std::exception& error) {
                              run->fail(QString::fromUtf8(error.what()));
                              // Without this return a failed write would also be announced as
                              // saved.
                              return;
                          }
                          run->tell(ObjectExportTexts::saved() + *path);
                      });
              })
        .unwrap();
}

} // namespace

QFuture<void> exportObjectsList(ProviderScope& scope, ObjectExportFormat format, QWidget* panel)
{
    auto run = std::make_shared<const ObjectsExportRun>(ObjectsExportRun{
        panel, &scope.read(timeSourceProvider), &scope.read(fileSaveDialogProvider), format});
    QFuture<QList<MonitoredObject>> fetched;
    // An exception thrown before there is a future is turned into a failed one, so both kinds of
    // failure reach the same handlers.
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
