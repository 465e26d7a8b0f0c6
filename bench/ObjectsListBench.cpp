// What the objects list costs, section by section; a measurement, not a test:
//   build/bench/objects-list-bench [section ...]
// Without arguments every section runs. Sections:
//   list    the list as it grows to 50,000 objects, offscreen: 1,000 pages of 50 objects read
//           from the answer's JSON and appended, each timed from the JSON to the list and from
//           the list to the table's model change, for the first and the last pages (medians); a
//           reload that replaces all 50,000 at once; one scrolled frame of the table at 1280×800
//           with 50,000 rows.
//   card    the object card page open at 1280×800 with 50,000 loaded objects, served whole by
//           the double on a thread of its own: one periodic reload from the request to the
//           narrow list's model change, one scrolled frame of the narrow list, and switching
//           the shown object (the card's unsubscribe, load and rebuild), each as a median.
//   export  the export of 20,000 objects served by the double (on a thread of its own, so its
//           work is not counted as the console's) as 100 pages of 200, in each format: the
//           fetch alone, then for each format the file built from the fetched objects and the
//           whole export from the first request to the written file, with the file's size and
//           the process's peak resident memory during that export above what it held before.
//   requests
//           the requests view of a request category at 1280×800 with 5,000 loaded requests:
//           a page of 20 appended (from the records to the rows and their buttons on screen),
//           and one scrolled frame, each as a median.
#include "Median.h"
#include "ServiceThread.h"
#include "app/platform/PlatformProviders.h"
#include "app/time/SystemTimeSource.h"
#include "areas/objects/ObjectListPage.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/export/ObjectExportFetch.h"
#include "areas/objects/export/ObjectExportRow.h"
#include "areas/objects/export/ObjectsXlsx.h"
#include "areas/objects/export/ObjectsXml.h"
#include "areas/objects/widgets/MonitoringRequestsModel.h"
#include "areas/objects/widgets/MonitoringRequestsView.h"
#include "areas/objects/widgets/ObjectsTable.h"
#include "areas/objects/widgets/ObjectsTableModel.h"
#include "areas/objects/widgets/card/ObjectCardView.h"
#include "areas/objects/widgets/cardpage/ObjectCardListPane.h"
#include "areas/objects/widgets/cardpage/ObjectCardPage.h"
#include "areas/objects/widgets/export/ObjectsListExport.h"
#include "areas/objects/widgets/export/ObjectsPdf.h"
#include "devserver/DemoObjects.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/FakeFileSaveDialog.h"
#include "support/FakeWindowManager.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QLoggingCategory>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QWidget>

#include <cstdio>
#include <functional>
#include <map>
#include <vector>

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

constexpr int kTotal = 50000;
constexpr int kPageSize = 50;

QJsonObject element(int n)
{
    const QString id = QStringLiteral("h-%1").arg(n);
    return QJsonObject{
        {"rowType", n % 3 == 1 ? "NODA_DEVICE" : "HUB"},
        {"object",
         QJsonObject{{"id", id},
                     {"hubId", id},
                     {"deviceId", id},
                     {"hubNumber", QString::number(100000 + n)},
                     {"nodaNumber", QString::number(100000 + n)},
                     {"facilityName", QStringLiteral("Қойма №%1, солтүстік аудан").arg(n)},
                     {"title", QStringLiteral("Склад №%1, северный район").arg(n)},
                     {"address", QStringLiteral("Алматы, пр. Абая %1").arg(n % 300)},
                     {"connected", n % 7 != 0},
                     {"statusName", "ARMED"}}}};
}

QJsonObject pageData(int first, int count, bool hasNext)
{
    QJsonArray items;
    for (int n = first; n < first + count; ++n)
        items.append(element(n));
    return QJsonObject{{"items", items},
                       {"counts", QJsonObject{{"ALL", kTotal}}},
                       {"hasNext", hasNext},
                       {"totalElements", kTotal}};
}

double msSince(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

void printMedian(const char* what, std::vector<double> values)
{
    std::printf("  %-52s %9.3f ms\n", what, bench::median(std::move(values)));
}

void listSection()
{
    std::printf("list: %d objects as pages of %d\n", kTotal, kPageSize);
    ObjectsTable table(systemTimeSource(), nullptr, nullptr);
    table.resize(1280 - 320, 800 - 100);
    table.show();
    QApplication::processEvents();

    // The answers are made beforehand: the service's own work is not the console's.
    std::vector<QJsonObject> pages;
    for (int first = 0; first < kTotal; first += kPageSize)
        pages.push_back(pageData(first, kPageSize, first + kPageSize < kTotal));

    QList<MonitoredObject> items;
    std::vector<double> readFirst, readLast, modelFirst, modelLast;
    const size_t edge = 10;
    for (size_t i = 0; i < pages.size(); ++i) {
        QElapsedTimer timer;
        timer.start();
        const ObjectListPage page = parseObjectListPage(pages[i], kPageSize);
        items += page.items;
        const double read = msSince(timer);
        timer.restart();
        table.setObjects(items, page.hasNext);
        const double model = msSince(timer);
        if (i < edge) {
            readFirst.push_back(read);
            modelFirst.push_back(model);
        } else if (i >= pages.size() - edge) {
            readLast.push_back(read);
            modelLast.push_back(model);
        }
    }
    printMedian("page appended, JSON to list (first 10 pages)", readFirst);
    printMedian("page appended, JSON to list (last 10 pages)", readLast);
    printMedian("page appended, list to model (first 10 pages)", modelFirst);
    printMedian("page appended, list to model (last 10 pages)", modelLast);

    const QJsonObject whole = pageData(0, kTotal, false);
    std::vector<double> reloadRead, reloadModel;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer timer;
        timer.start();
        const ObjectListPage page = parseObjectListPage(whole, kTotal);
        reloadRead.push_back(msSince(timer));
        timer.restart();
        table.setObjects(page.items, page.hasNext);
        reloadModel.push_back(msSince(timer));
    }
    printMedian("reload of all 50,000, JSON to list", reloadRead);
    printMedian("reload of all 50,000, list to model", reloadModel);

    QListView* view = table.view();
    // The view lays its rows out when the events run, as it would before the next frame.
    QApplication::processEvents();
    QImage frame(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> frames;
    QScrollBar* bar = view->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    for (int step = 0; step < 200; ++step) {
        QElapsedTimer timer;
        timer.start();
        bar->setValue(bar->value() + (step % 40 < 20 ? 47 : -47));
        QApplication::processEvents();
        view->viewport()->render(&frame);
        frames.push_back(msSince(timer));
    }
    std::printf("  (%d rows, scroll range %d px)\n", table.model()->rowCount(), bar->maximum());
    printMedian("one scrolled frame, 50,000 rows", frames);
}

// The page on 50,000 objects loaded page by page, as scrolling would load them; each reload
// then asks for all of them at once, which the double answers from a reply made beforehand.
int cardSection()
{
    std::printf("card: the card page with %d loaded objects\n", kTotal);
    bench::ServiceThread serviceThread;
    ServiceDouble& service = serviceThread.service();
    serviceThread.run([&] {
        service.server().setRecordRequests(false);
        // Made once: the service's own work is not the console's. A reload answers the list
        // as it was, or with one object gone offline, two of each by turns.
        const QJsonObject same = pageData(0, kTotal, false);
        QJsonObject changed = same;
        QJsonArray items = changed.value("items").toArray();
        QJsonObject first = items.at(0).toObject();
        QJsonObject object = first.value("object").toObject();
        object.insert("connected", !object.value("connected").toBool());
        first.insert("object", object);
        items.replace(0, first);
        changed.insert("items", items);
        const QList<dev::CannedReply> wholes{dev::CannedReply::envelope(same),
                                             dev::CannedReply::envelope(changed)};
        auto turn = std::make_shared<int>(0);
        service.server().route("POST", QStringLiteral("/api/v1/hub/getObjects/unified"),
                               [wholes, turn](const dev::ReceivedRequest& request) {
                                   if (request.json()["size"].toInt() >= kTotal)
                                       return wholes.at((*turn)++ / 2 % 2);
                                   const QJsonObject asked = request.json().toObject();
                                   const int size = qMax(1, asked.value("size").toInt());
                                   const int first = asked.value("page").toInt() * size;
                                   const int count = qBound(0, kTotal - first, size);
                                   return dev::CannedReply::envelope(
                                       pageData(first, count, first + count < kTotal));
                               });
    });
    auto window = std::make_shared<FakeWindowManager>();
    window->visible = true;
    std::unique_ptr<ProviderScope> scope =
        service.start({windowManagerProvider.overrideWithValue(window)});
    service.signIn(*scope, kOperator);
    ObjectsListNotifier& list = scope->notifier(objectsListProvider);
    bool loaded = await(list.loadObjectsList(), 120000);
    while (loaded && list.state().hasNext)
        loaded = await(list.loadMoreObjects(), 120000);
    if (!loaded || list.state().items.size() != kTotal) {
        std::fprintf(stderr, "the list did not load\n");
        return 1;
    }
    list.selectObject(list.state().items.at(0));
    ObjectCardPage page(*scope, std::nullopt);
    page.resize(1280, 800 - 100);
    page.show();
    QApplication::processEvents();
    ObjectCardListPane* pane = page.listPane();

    // By turns the same list (the state stays as it was) and one with an object changed (the
    // state, the narrow list's model and its rows follow).
    std::vector<double> unchanged, changedOne;
    for (int round = 0; round < 10; ++round) {
        const QList<MonitoredObject> before = list.state().items;
        QElapsedTimer timer;
        timer.start();
        if (!await(list.reloadObjectsList(), 60000)) {
            std::fprintf(stderr, "the reload did not arrive\n");
            return 1;
        }
        QApplication::processEvents();
        const bool moved = list.state().items.constData() != before.constData();
        (moved ? changedOne : unchanged).push_back(msSince(timer));
    }
    printMedian("one periodic reload, nothing changed", unchanged);
    printMedian("one periodic reload, one object changed, to the model", changedOne);

    QListView* view = pane->view();
    QImage frame(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> frames;
    QScrollBar* bar = view->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    QApplication::processEvents();
    for (int step = 0; step < 200; ++step) {
        QElapsedTimer timer;
        timer.start();
        bar->setValue(bar->value() + (step % 40 < 20 ? 90 : -90));
        QApplication::processEvents();
        view->viewport()->render(&frame);
        frames.push_back(msSince(timer));
    }
    std::printf("  (%d items, scroll range %d px)\n", pane->model()->rowCount(), bar->maximum());
    printMedian("one scrolled frame of the narrow list", frames);

    std::vector<double> switches;
    for (int n = 1; n <= 50; ++n) {
        const MonitoredObject next = list.state().items.at(n * 997 % kTotal);
        QElapsedTimer timer;
        timer.start();
        list.selectObject(next);
        // The card's load runs as a microtask after the change.
        QApplication::processEvents();
        page.cardView()->grab();
        switches.push_back(msSince(timer));
        if (!(page.cardView()->object() == next)) {
            std::fprintf(stderr, "the card did not follow\n");
            return 1;
        }
    }
    printMedian("switching the shown object", switches);
    return 0;
}

QJsonObject benchRequest(int n)
{
    const QString id = QStringLiteral("mr-%1").arg(n);
    return {{"id", id},
            {"hubId", QStringLiteral("HR%1").arg(0x7A000 + n, 6, 16, QLatin1Char('0'))},
            {"objectTitle", QStringLiteral("Дүкен «Шұғыла» %1").arg(n)},
            {"name", QStringLiteral("Нұрлан Әбенов %1").arg(n)},
            {"email", QStringLiteral("applicant%1@client.test").arg(n)},
            {"type", "REQUEST_MONITORING"},
            {"dateOfRequest",
             QStringLiteral("2026-12-%1T10:15:00Z").arg(1 + n % 28, 2, 10, QLatin1Char('0'))}};
}

int requestsSection()
{
    constexpr int kLoaded = 5000;
    constexpr int kRequestPage = 20;
    std::printf("requests: the requests view with %d loaded requests\n", kLoaded);
    bench::ServiceThread serviceThread;
    ServiceDouble& service = serviceThread.service();
    serviceThread.run([&] { service.server().setRecordRequests(false); });
    std::unique_ptr<ProviderScope> scope = service.start({});
    service.signIn(*scope, kOperator);
    MonitoringRequestsView view(*scope);
    view.resize(1280 - 320, 800 - 100);
    view.show();
    QApplication::processEvents();

    QList<MonitoringRequest> requests;
    for (int n = 0; n < kLoaded; ++n)
        requests.append(parseMonitoringRequest(benchRequest(n)));
    const QString category = QStringLiteral("REQUEST_INSTALLERS");
    view.showRequests(category, requests, false, false);
    QApplication::processEvents();

    std::vector<double> appended;
    for (int round = 0; round < 20; ++round) {
        QList<MonitoringRequest> next = requests;
        for (int n = 0; n < kRequestPage; ++n)
            next.append(parseMonitoringRequest(benchRequest(kLoaded + round * kRequestPage + n)));
        view.showRequests(category, requests, false, true);
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        view.showRequests(category, next, false, false);
        // The buttons of the rows on screen are placed when the events run.
        QApplication::processEvents();
        appended.push_back(msSince(timer));
        requests = next;
    }
    std::printf("  (%lld rows at the end)\n", static_cast<long long>(view.model()->rowCount()));
    printMedian("a page of 20 appended to 5,000", appended);

    QListView* list = view.view();
    QImage frame(view.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> frames;
    QScrollBar* bar = list->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    QApplication::processEvents();
    for (int step = 0; step < 200; ++step) {
        QElapsedTimer timer;
        timer.start();
        bar->setValue(bar->value() + (step % 40 < 20 ? 47 : -47));
        QApplication::processEvents();
        static_cast<QWidget&>(view).render(&frame);
        frames.push_back(msSince(timer));
    }
    std::printf("  (scroll range %d px)\n", bar->maximum());
    printMedian("one scrolled frame, 5,000 requests with their buttons", frames);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The figures, not every request of the console's log.
    QLoggingCategory::setFilterRules(QStringLiteral("zt.*.info=false\nzt.*.debug=false"));
    // Each section in its own function.
    const std::map<QString, std::function<int()>> sections{
        {QStringLiteral("card"), cardSection},
        {QStringLiteral("export"), exportSection},
        {QStringLiteral("requests"), requestsSection},
        {QStringLiteral("list"),
         [] {
             listSection();
             return 0;
         }},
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
