// What the objects list costs, section by section; a measurement, not a test:
//   build/bench/objects-list-bench [section ...]
// Without arguments every section runs. Sections:
//   export  the export of 20,000 objects served by the double (on a thread of its own, so its
//           work is not counted as the console's) as 100 pages of 200, in each format: the
//           fetch alone, then for each format the file built from the fetched objects and the
//           whole export from the first request to the written file, with the file's size and
//           the process's peak resident memory during that export above what it held before.
#include "ServiceThread.h"
#include "app/platform/PlatformProviders.h"
#include "areas/objects/export/ObjectExportFetch.h"
#include "areas/objects/export/ObjectExportRow.h"
#include "areas/objects/export/ObjectsXlsx.h"
#include "areas/objects/export/ObjectsXml.h"
#include "areas/objects/widgets/export/ObjectsListExport.h"
#include "areas/objects/widgets/export/ObjectsPdf.h"
#include "devserver/DemoObjects.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/FakeFileSaveDialog.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLoggingCategory>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <cstdio>
#include <functional>
#include <map>

using namespace zt;
using namespace zt::testing;

namespace {

constexpr int kExportObjects = 20000;

// The process's resident memory now and at its peak since the last reset, in MiB (Linux).
double procStatusMiB(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qsizetype(qstrlen(key))).trimmed().split(' ').value(0).toDouble() /
                   1024.0;
    }
    return -1;
}

// Starts a new peak: writing 5 to clear_refs resets VmHWM to the current resident size.
void resetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

QList<dev::DemoObjects::Row> benchObjects(int count)
{
    QList<dev::DemoObjects::Row> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString id = QStringLiteral("b-%1").arg(i);
        const QJsonObject object{{"id", id},
                                 {"hubId", id},
                                 {"hubNumber", QString::number(100000 + i)},
                                 {"facilityName", QStringLiteral("Нысан Әуезов көшесі %1").arg(i)},
                                 {"address", QStringLiteral("Алматы, Абай даңғылы %1").arg(i)},
                                 {"contractNumber", QStringLiteral("Ш-%1").arg(i)},
                                 {"connected", i % 3 != 0}};
        rows.append({QJsonObject{{"rowType", "HUB"}, {"object", object}}, {}});
    }
    return rows;
}

int exportSection()
{
    bench::ServiceThread serviceThread;
    ServiceDouble& service = serviceThread.service();
    serviceThread.run([&] {
        service.server().setRecordRequests(false);
        const QList<dev::DemoObjects::Row> rows = benchObjects(kExportObjects);
        service.server().route("POST", QStringLiteral("/api/v1/hub/getObjects/unified"),
                               [rows](const dev::ReceivedRequest& request) {
                                   return dev::DemoObjects::page(rows, request);
                               });
    });
    auto saves = std::make_shared<FakeFileSaveDialog>();
    std::unique_ptr<ProviderScope> scope =
        service.start({fileSaveDialogProvider.overrideWithValue(saves)});
    service.signIn(*scope, kOperator);
    QWidget panel;
    panel.resize(800, 600);
    panel.show();
    QTemporaryDir folder;

    QElapsedTimer clock;
    clock.start();
    QFuture<QList<MonitoredObject>> fetched = fetchAllObjectsForExport(*scope);
    if (!await(fetched, 120000)) {
        std::fprintf(stderr, "the fetch did not finish\n");
        return 1;
    }
    const QList<MonitoredObject> objects = fetched.result();
    std::printf("export of %lld objects, 100 pages of 200 from the double\n",
                static_cast<long long>(objects.size()));
    std::printf("  fetch alone: %lld ms\n", static_cast<long long>(clock.elapsed()));
    const QList<ObjectExportRow> rows = buildObjectExportRows(objects);

    const std::map<ObjectExportFormat, std::function<QByteArray()>> builders{
        {ObjectExportFormat::excel, [&] { return buildObjectsXlsx(rows); }},
        {ObjectExportFormat::pdf,
         [&] { return buildObjectsPdf(rows, QDateTime::currentDateTime()); }},
        {ObjectExportFormat::xml, [&] { return objectsXmlBytes(rows); }},
    };
    std::printf("  %-6s %10s %12s %10s %8s %16s\n", "format", "build ms", "export ms", "file KiB",
                "pages", "peak above MiB");
    for (const auto& [format, build] : builders) {
        clock.restart();
        const QByteArray bytes = build();
        const qint64 buildMs = clock.elapsed();
        const QString name = enumName(format);
        const QString path = folder.filePath(QStringLiteral("export.") + name);
        saves->answers = {path};
        const double before = procStatusMiB("VmRSS:");
        resetPeakMemory();
        clock.restart();
        if (!await(exportObjectsList(*scope, format, &panel), 300000)) {
            std::fprintf(stderr, "the %s export did not finish\n", qPrintable(name));
            return 1;
        }
        const qint64 exportMs = clock.elapsed();
        const double peak = procStatusMiB("VmHWM:");
        const qint64 size = QFileInfo(path).size();
        const int pages = format == ObjectExportFormat::pdf ? int(bytes.count("/Type /Page\n")) : 0;
        std::printf("  %-6s %10lld %12lld %10lld %8s %16.1f\n", qPrintable(name),
                    static_cast<long long>(buildMs), static_cast<long long>(exportMs),
                    static_cast<long long>(size / 1024),
                    pages > 0 ? qPrintable(QString::number(pages)) : "-", peak - before);
        if (size <= 0) {
            std::fprintf(stderr, "the %s export wrote nothing\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The figures, not every request of the console's log.
    QLoggingCategory::setFilterRules(QStringLiteral("zt.*.info=false\nzt.*.debug=false"));
    // Each section in its own function; a section of the list itself joins this table.
    const std::map<QString, std::function<int()>> sections{
        {QStringLiteral("export"), exportSection},
    };
    QStringList asked;
    for (int i = 1; i < argc; ++i)
        asked << QString::fromLocal8Bit(argv[i]);
    if (asked.isEmpty()) {
        for (const auto& [name, run] : sections)
            asked << name;
    }
    for (const QString& name : asked) {
        const auto section = sections.find(name);
        if (section == sections.end()) {
            std::fprintf(stderr, "no section %s\n", qPrintable(name));
            return 2;
        }
        if (const int code = section->second(); code != 0)
            return code;
    }
    return 0;
}
