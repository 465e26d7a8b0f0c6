// What the journal costs with 100,000 entries, offscreen; a measurement, not a test:
//   build/bench/journal-list-bench [entries] [rule rounds]
// First the row rules (JournalRulesBench.cpp). Then, as medians of a few rounds: the time to group
// the entries by day, to lay out the table from a new state, one scrolled frame of the table at
// 1280×800, and one live entry arriving at the top (from the new state to the painted frame), with
// entries per second for the grouping.
#include "JournalRulesBench.h"
#include "Median.h"
#include "areas/journal/JournalDayGroups.h"
#include "areas/journal/widgets/JournalEventList.h"
#include "areas/journal/widgets/JournalEventListModel.h"

#include <QtCore/QElapsedTimer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListView>
#include <QtWidgets/QScrollBar>

#include <cstdio>
#include <vector>

using namespace zt;

namespace {

constexpr int kRounds = 7;

// Entries spread over 14 days, newest first, with the kinds of text, code and place the
// journal shows, so that every cell has something to draw.
JournalEntries generated(int count)
{
    static const char* texts[] = {"Тревога: движение в зоне 2", "Hub offline", "Снят с охраны",
                                  "Пожарная тревога",           "Low battery", "Armed"};
    static const char* codes[] = {"ALARM_INTRUSION", "HUB_OFFLINE", "DISARMED",
                                  "ALARM_FIRE",      "BATTERY_LOW", "ARMED"};
    QList<JournalEvent> events;
    events.reserve(count);
    const QDateTime newest(QDate(2026, 1, 14), QTime(23, 59, 0));
    const qint64 step = 14LL * 24 * 3600 / std::max(1, count);
    for (int i = 0; i < count; ++i) {
        JournalEvent event;
        event.id = QString::number(i);
        event.createDate = newest.addSecs(-step * i).toString(Qt::ISODate);
        event.event = QString::fromUtf8(texts[i % 6]);
        event.eventCode = QString::fromLatin1(codes[i % 6]);
        event.hubNumber = QString::number(1000 + i % 300);
        event.hubId = QStringLiteral("HUB-%1").arg(i % 300, 6, 10, QLatin1Char('0'));
        event.address = QStringLiteral("Abai avenue %1").arg(i % 90);
        event.objectName = QStringLiteral("Object %1").arg(i % 300);
        if (i % 5 == 0) {
            event.latitude = 43.2 + (i % 100) / 1000.0;
            event.longitude = 76.9;
        }
        if (i % 7 == 0)
            event.incidentId = QStringLiteral("inc-%1").arg(i);
        events.append(std::move(event));
    }
    return JournalEntries(events);
}

JournalColumnWidths widths()
{
    JournalColumnWidths widths;
    for (JournalColumn column : enumValues<JournalColumn>())
        widths.widths.insert(column, defaultColumnWidth(column));
    return widths;
}

double msSince(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

void paintFrame(JournalEventList& list, QImage& frame)
{
    QPainter painter(&frame);
    list.rows()->viewport()->render(&painter);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
    const int ruleRounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    bench::journalRulesSection(count, ruleRounds);

    std::printf("the table over %d entries\n", count);
    const JournalEntries entries = generated(count);

    std::vector<double> grouping;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        const QList<JournalListItem> items = groupJournalEventsByDay(entries, AppLocale::ru);
        grouping.push_back(msSince(timer));
        if (items.isEmpty())
            return 1;
    }
    const double groupMs = bench::median(grouping);
    std::printf("group %d entries by day: %.1f ms (%.0f entries/s)\n", count, groupMs,
                count / (groupMs / 1000));

    ProviderScope scope;
    JournalEventList list(scope, JournalListActions{});
    list.resize(1280, 800);
    list.QWidget::show();
    QImage frame(list.rows()->viewport()->size(), QImage::Format_ARGB32_Premultiplied);

    std::vector<double> layout;
    for (int round = 0; round < kRounds; ++round) {
        JournalState state;
        // A new store each round, as a reload brings.
        state.events = JournalEntries(entries.toList());
        state.totalPages = 500;
        list.show(JournalState{}, widths(), AppLocale::ru);
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        list.show(state, widths(), AppLocale::ru);
        // The rows are laid out in batches between events: until the last one has its place.
        const QModelIndex last = list.model().index(list.model().rowCount() - 1);
        while (list.rows()->visualRect(last).isEmpty())
            QApplication::processEvents();
        paintFrame(list, frame);
        layout.push_back(msSince(timer));
    }
    std::printf("lay out the table from a new state: %.1f ms\n", bench::median(layout));

    QScrollBar* bar = list.rows()->verticalScrollBar();
    std::vector<double> scrolled;
    bar->setValue(bar->maximum() / 2);
    QApplication::processEvents();
    for (int round = 0; round < 50; ++round) {
        QElapsedTimer timer;
        timer.start();
        bar->setValue(bar->value() + 120);
        paintFrame(list, frame);
        scrolled.push_back(msSince(timer));
    }
    std::printf("one scrolled frame (1280x800): %.2f ms\n", bench::median(scrolled));

    bar->setValue(0);
    QApplication::processEvents();
    JournalState state = list.model().state();
    std::vector<double> live;
    for (int round = 0; round < 50; ++round) {
        JournalEvent entry = state.events.first();
        entry.id = QStringLiteral("live-%1").arg(round);
        entry.createDate = QDateTime(QDate(2026, 1, 14), QTime(23, 59, 0))
                               .addSecs(round + 1)
                               .toString(Qt::ISODate);
        state.events = state.events.prepended(entry);
        QElapsedTimer timer;
        timer.start();
        list.show(state, widths(), AppLocale::ru);
        paintFrame(list, frame);
        live.push_back(msSince(timer));
    }
    std::printf("one live entry at the top, to the painted frame: %.2f ms\n", bench::median(live));
    return 0;
}
