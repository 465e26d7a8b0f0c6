// What the objects list costs as it grows to 50,000 objects, offscreen, in sections that print
// their figures (milliseconds, medians where a step repeats):
// - list: 1,000 pages of 50 objects read from the answer's JSON and appended, each timed from
//   the JSON to the list and from the list to the table's model change, for the first and the
//   last pages; a reload that replaces all 50,000 at once; one scrolled frame of the table at
//   1280×800 with 50,000 rows.
// A measurement, not a test:
//   build/bench/objects-list-bench [section ...]
#include "Median.h"
#include "app/time/SystemTimeSource.h"
#include "areas/objects/ObjectListPage.h"
#include "areas/objects/widgets/ObjectsTable.h"
#include "areas/objects/widgets/ObjectsTableModel.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListView>
#include <QtWidgets/QScrollBar>

#include <cstdio>
#include <functional>
#include <vector>

using namespace zt;

namespace {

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

struct Section
{
    const char* name;
    std::function<void()> run;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The export of the same list joins here as a section of its own.
    const std::vector<Section> sections{{"list", listSection}};
    QStringList chosen = app.arguments().mid(1);
    for (const Section& section : sections) {
        if (chosen.isEmpty() || chosen.contains(QLatin1String(section.name)))
            section.run();
    }
    return 0;
}
