/*
 * Drives the journal's event list as a user would and records what it asks of its owner. Most
 * tests build a ListFrame, give it a JournalState and then either look at what is visible or
 * press, scroll and drag; the callbacks write into Recorded, which is compared with the expected
 * requests. The tests on live entries work on JournalEventListModel alone, without a widget.
 * Pressing and scrolling depend on finished geometry, so pending events are processed before
 * positions are read.
 */
#include "areas/journal/widgets/JournalEventList.h"
#include "areas/journal/widgets/JournalEventDelegate.h"
#include "areas/journal/widgets/JournalEventListModel.h"
#include "areas/journal/widgets/JournalTableHeader.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QScrollBar>

using namespace zt;

namespace journallist {

// What the list asked for, one member per callback. loadMore carries no arguments and is therefore
// just counted; the others keep their arguments in the order of the calls.
struct Recorded
{
    int loadMore = 0;
    QStringList codes;
    QStringList numbers;
    QStringList incidents;
    QList<JournalEvent> places;
    QList<QPair<JournalColumn, double>> resizes;
};

// Also used to compute where the handles lie, so the geometry in a test matches the list only
// while both are given these same widths.
JournalColumnWidths defaultWidths()
{
    JournalColumnWidths widths;
    for (JournalColumn column : enumValues<JournalColumn>())
        widths.widths.insert(column, defaultColumnWidth(column));
    return widths;
}

// The default date puts entries under a common day header. Passing an empty date makes an entry
// that belongs to no day.
JournalEvent entry(const QString& id, const QString& createDate = "2026-01-05T10:00:00")
{
    JournalEvent event;
    event.id = id;
    event.createDate = createDate;
    event.event = "Тревога: зона 1";
    return event;
}

// A visible list wired to a recorder. The callbacks capture this, so a frame must stay where it
// was built and not be copied or moved.
struct ListFrame
{
    ListFrame()
    {
        JournalListActions actions;
        actions.loadMore = [this] { ++recorded.loadMore; };
        actions.toggleCode = [this](const QString& code) { recorded.codes << code; };
        actions.setObjectNumber = [this](const QString& number) { recorded.numbers << number; };
        actions.openIncidentHistory = [this](const QString& id) { recorded.incidents << id; };
        actions.showOnMap = [this](const JournalEvent& event) { recorded.places << event; };
        actions.resizeColumn = [this](JournalColumn column, double dx) {
            recorded.resizes.append({column, dx});
        };
        list = new JournalEventList(scope, actions);
        // Wider than the 1230 of the default table, so every column and the row actions lie inside
        // the widget and can be pressed.
        list->resize(1400, 600);
        // The list has its own show() taking a state, which hides the one from QWidget, so the
        // base class has to be named. Without this call isVisible() would be false for all its
        // children.
        list->QWidget::show();
    }
    // The body of a destructor runs before the members go, so the list is deleted while the scope
    // and the recorder it refers to still exist.
    ~ListFrame() { delete list; }

    void show(const JournalState& state) { list->show(state, defaultWidths(), AppLocale::en); }

    // Presses the middle of the target on the first entry row.
    void press(JournalRowTarget target)
    {
        // Lets pending layout work finish, as visualRect() and targetRect() below depend on it.
        // The state shown must hold at least one entry, because first() needs an item.
        QCoreApplication::processEvents();
        // A dated entry is preceded by its day header, which moves it to row 1; a dateless one may
        // stand at row 0.
        const int row = list->model().items().first().isHeader() ? 1 : 0;
        const QModelIndex index = list->model().index(row);
        const QRect line = list->rows()->visualRect(index);
        const QRect at = list->delegate().targetRect(row, line, target);
        // A target the row does not offer has no valid rectangle. The press then lands in the
        // middle of the row, so the tests that expect no action still make a real press.
        list->pressAt(at.isValid() ? at.center() : line.center());
    }

    ProviderScope scope;
    Recorded recorded;
    JournalEventList* list;
};

} // namespace journallist

using namespace journallist;

class JournalEventListTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bodyFollowsTheState_data()
    {
        QTest::addColumn<int>("events");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("noEvents");
        QTest::addColumn<bool>("rows");
        // While the first load runs, neither the placeholder nor the rows are shown, so "no
        // events" does not flash up before the answer is known.
        QTest::newRow("empty and loading is blank") << 0 << true << "" << false << false;
        QTest::newRow("empty") << 0 << false << "" << true << false;
        // The error takes the place of the "no events" text. With rows present, as in the next
        // row, it is added and the rows stay.
        QTest::newRow("empty with an error") << 0 << false << "Could not load" << false << false;
        QTest::newRow("rows stay under the error")
            << 3 << false << "Could not load" << false << true;
        QTest::newRow("rows while reloading") << 3 << true << "" << false << true;
    }
    void bodyFollowsTheState()
    {
        QFETCH(int, events);
        QFETCH(bool, loading);
        QFETCH(QString, error);
        QFETCH(bool, noEvents);
        QFETCH(bool, rows);
        ListFrame frame;
        JournalState state;
        QList<JournalEvent> list;
        for (int i = 0; i < events; ++i)
            list << entry(QString::number(i));
        state.events = JournalEntries(list);
        state.loading = loading;
        // An empty text in the table stands for no error at all, so the field is left unset.
        if (!error.isEmpty())
            state.error = error;
        frame.show(state);
        QCOMPARE(frame.list->noEvents()->isVisible(), noEvents);
        QCOMPARE(frame.list->rows()->isVisible(), rows);
        QCOMPARE(frame.list->errorBand()->isVisible(), !error.isEmpty());
        if (!error.isEmpty())
            QCOMPARE(frame.list->errorBand()->text(), error);
    }

    void footerTellsWhatIsLeft_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("totalPages");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<QString>("footer");
        QTest::newRow("all pages") << 2 << 2 << false << "All events loaded";
        // With a page left and nothing loading the footer is blank; its text appears during a load
        // or after the last page.
        QTest::newRow("one of two") << 1 << 2 << false << "";
        QTest::newRow("loading") << 1 << 2 << true << "Loading more events...";
    }
    void footerTellsWhatIsLeft()
    {
        QFETCH(int, page);
        QFETCH(int, totalPages);
        QFETCH(bool, loading);
        QFETCH(QString, footer);
        ListFrame frame;
        JournalState state;
        state.events = JournalEntries({entry("1")});
        state.page = page;
        state.totalPages = totalPages;
        state.loading = loading;
        // The expected footers are English, and the texts are shared state outside the frame, so
        // they are switched before the list is filled and read.
        setCurrentTexts(AppTextsEn);
        frame.show(state);
        const JournalEventListModel& model = frame.list->model();
        // The footer is the model's last row, after all entries, so its text is read from there
        // and not from a widget.
        QCOMPARE(model.data(model.index(model.rowCount() - 1), Qt::DisplayRole).toString(), footer);
        setCurrentTexts(AppTextsRu);
    }

    void rowControlsAskForTheirAction_data()
    {
        QTest::addColumn<QString>("code");
        // Coordinates are variants so that an absent one, QVariant(), stays apart from a real 0.0.
        QTest::addColumn<QVariant>("latitude");
        QTest::addColumn<QVariant>("longitude");
        QTest::addColumn<QString>("incident");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("asked");
        QTest::newRow("object number sets the filter")
            << "" << QVariant() << QVariant() << ""
            << "1001" << int(JournalRowTarget::objectNumber) << "number:1001";
        QTest::newRow("no number, nothing") << "" << QVariant() << QVariant() << ""
                                            << "" << int(JournalRowTarget::objectNumber) << "";
        // The entry holds the code in lower case but the filter is asked for in upper case:
        // alarm_fire becomes ALARM_FIRE.
        QTest::newRow("badge toggles its code, upper-cased")
            << "alarm_fire" << QVariant() << QVariant() << ""
            << "" << int(JournalRowTarget::badge) << "code:ALARM_FIRE";
        QTest::newRow("an unknown code's badge does nothing")
            << "UNKNOWN" << QVariant() << QVariant() << ""
            << "" << int(JournalRowTarget::badge) << "";
        QTest::newRow("no code, no filter") << "" << QVariant() << QVariant() << ""
                                            << "" << int(JournalRowTarget::badge) << "";
        // A single zero is a valid coordinate, so latitude 0 with longitude 10 is a place. Only
        // both at zero, in the next row, mean that no position is known.
        QTest::newRow("a place shows on the map")
            << "" << QVariant(0.0) << QVariant(10.0) << ""
            << "" << int(JournalRowTarget::showOnMap) << "map:0,10";
        QTest::newRow("0, 0 is no place") << "" << QVariant(0.0) << QVariant(0.0) << ""
                                          << "" << int(JournalRowTarget::showOnMap) << "";
        QTest::newRow("a coordinate that is not finite is no place")
            << "" << QVariant(qInf()) << QVariant(10.0) << ""
            << "" << int(JournalRowTarget::showOnMap) << "";
        QTest::newRow("incident history")
            << "" << QVariant() << QVariant() << "inc-7"
            << "" << int(JournalRowTarget::incidentHistory) << "incident:inc-7";
        QTest::newRow("no incident, no history")
            << "" << QVariant() << QVariant() << ""
            << "" << int(JournalRowTarget::incidentHistory) << "";
    }
    void rowControlsAskForTheirAction()
    {
        QFETCH(QString, code);
        QFETCH(QVariant, latitude);
        QFETCH(QVariant, longitude);
        QFETCH(QString, incident);
        QFETCH(QString, number);
        QFETCH(int, target);
        QFETCH(QString, asked);
        ListFrame frame;
        JournalEvent event = entry("1");
        if (!code.isEmpty())
            event.eventCode = code;
        if (latitude.isValid())
            event.latitude = latitude.toDouble();
        if (longitude.isValid())
            event.longitude = longitude.toDouble();
        if (!incident.isEmpty())
            event.incidentId = incident;
        // Set even when empty, unlike the optional fields above: the number is a plain string, and
        // an empty one means there is none.
        event.hubNumber = number;
        JournalState state;
        state.events = JournalEntries({event});
        frame.show(state);
        frame.press(JournalRowTarget(target));

        // All recorded requests are joined into one text, so a press that sets off a second,
        // unwanted action fails as well. An empty text means that nothing was asked.
        QStringList seen;
        for (const QString& n : frame.recorded.numbers)
            seen << "number:" + n;
        for (const QString& c : frame.recorded.codes)
            seen << "code:" + c;
        for (const JournalEvent& e : frame.recorded.places)
            seen << QStringLiteral("map:%1,%2").arg(*e.latitude).arg(*e.longitude);
        for (const QString& i : frame.recorded.incidents)
            seen << "incident:" + i;
        QCOMPARE(seen.join(u' '), asked);
    }

    void nearingTheEndAsksForTheNextPage_data()
    {
        QTest::addColumn<int>("fromEnd");
        QTest::addColumn<bool>("asks");
        QTest::newRow("at the end") << 0 << true;
        // The limit is inclusive: 200 pixels before the end still asks for the next page, 201 does
        // not.
        QTest::newRow("200 before") << 200 << true;
        QTest::newRow("201 before") << 201 << false;
    }
    void nearingTheEndAsksForTheNextPage()
    {
        QFETCH(int, fromEnd);
        QFETCH(bool, asks);
        ListFrame frame;
        QList<JournalEvent> events;
        // One minute apart going back from 10:00, the last entry falls at 05:01 on the same day,
        // so the list has many rows under one date.
        for (int i = 0; i < 300; ++i)
            events << entry(
                QString::number(i),
                QDateTime(QDate(2026, 1, 5), QTime(10, 0)).addSecs(-60 * i).toString(Qt::ISODate));
        JournalState state;
        state.events = JournalEntries(events);
        // Leaves further pages to fetch; with all pages loaded there would be nothing to ask for.
        state.totalPages = 5;
        frame.show(state);
        QCoreApplication::processEvents();
        QScrollBar* bar = frame.list->rows()->verticalScrollBar();
        // Makes sure the middle used next is more than 500 from the end, well outside the 200 that
        // set off a request.
        QVERIFY(bar->maximum() > 1000);
        // Moves away from both ends first, so the later setValue() is a real change of position: a
        // scroll bar reports nothing when its value stays the same.
        bar->setValue(bar->maximum() / 2);
        // Drops requests made while the list was filled or moved to the middle, so only the last
        // move counts.
        frame.recorded.loadMore = 0;
        bar->setValue(bar->maximum() - fromEnd);
        // Asks whether there was a request, not how many, as one scroll step may report more than
        // once.
        QCOMPARE(frame.recorded.loadMore > 0, asks);
    }

    void draggingAHandleResizesItsColumn()
    {
        ListFrame frame;
        // An empty state is enough, because the header and its handles do not depend on entries.
        frame.show(JournalState{});
        JournalTableHeader* header = frame.list->header();
        const QRect handle =
            JournalTableGeometry{defaultWidths()}.handle(JournalColumn::event, 0, header->height());
        QTest::mousePress(header, Qt::LeftButton, {}, handle.center());
        // Built by hand so that the move states that the left button is held, which is what makes
        // it a drag. Its own button is NoButton, as Qt has it for moves.
        QMouseEvent move(QEvent::MouseMove, QPointF(handle.center() + QPoint(25, 0)),
                         header->mapToGlobal(QPointF(handle.center() + QPoint(25, 0))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(header, &move);
        // Released where the move ended, so no distance is added: exactly one resize of 25 is
        // expected.
        QTest::mouseRelease(header, Qt::LeftButton, {}, handle.center() + QPoint(25, 0));
        QCOMPARE(frame.recorded.resizes.size(), 1);
        QCOMPARE(frame.recorded.resizes.first().first, JournalColumn::event);
        QCOMPARE(frame.recorded.resizes.first().second, 25.0);
    }

    // In the shapes, H is a day header and the rest are entry ids. Before the live entry arrives
    // the list reads H 2 1 H 0.
    void aLiveEntryGoesOnTopUnderItsDay_data()
    {
        QTest::addColumn<QString>("live");
        QTest::addColumn<QString>("shape");
        QTest::newRow("same day") << "2026-01-05T12:00:00"
                                  << "H live 2 1 H 0";
        // Ten minutes past midnight opens a new day, so the entry gets a header of its own and the
        // former first header moves below it.
        QTest::newRow("a new day") << "2026-01-06T00:10:00"
                                   << "H live H 2 1 H 0";
        // At 10:30 it belongs between 11:00 and 10:00. It is put at the front of the entries like
        // the others, but the model has to place it by its time.
        QTest::newRow("older than the newest is grouped again") << "2026-01-05T10:30:00"
                                                                << "H 2 live 1 H 0";
        // Without a date it comes after all the days and gets no header.
        QTest::newRow("dateless goes last") << ""
                                            << "H 2 1 H 0 live";
    }
    void aLiveEntryGoesOnTopUnderItsDay()
    {
        QFETCH(QString, live);
        QFETCH(QString, shape);
        JournalEventListModel model;
        JournalState state;
        state.events =
            JournalEntries({entry("2", "2026-01-05T11:00:00"), entry("1", "2026-01-05T10:00:00"),
                            entry("0", "2026-01-04T10:00:00")});
        // The model gets the three old entries first and then the longer list, so the second call
        // goes through an update of existing rows and not a first fill.
        model.setState(state, AppLocale::en);
        JournalState next = state;
        next.events = state.events.prepended(entry("live", live));
        model.setState(next, AppLocale::en);
        QStringList parts;
        // Runs over items(), which holds headers and entries but not the footer row that
        // rowCount() includes.
        for (int row = 0; row < model.items().size(); ++row)
            parts << (model.eventAt(row) ? model.eventAt(row)->id : QStringLiteral("H"));
        QCOMPARE(parts.join(u' '), shape);
        // As a fresh grouping of the same entries lists them.
        JournalEventListModel fresh;
        // This model meets all four entries at once. Its row count must match that of the updated
        // one, so the way a list was reached leaves no extra or lost rows; the order is held by
        // the shape above.
        fresh.setState(next, AppLocale::en);
        QCOMPARE(fresh.rowCount(), model.rowCount());
    }

    // The total is 1230, the same that journalTableWidth() gives for the default columns, so the
    // header's geometry and the cells agree on where the table ends.
    void tableIsAsWideAsItsColumns()
    {
        JournalTableGeometry geometry{defaultWidths()};
        // 1140 of columns, the 4 lead, seven 6-wide handles and the 44 of the actions.
        QCOMPARE(geometry.width(), 1140 + 4 + 42 + 44);
    }
};

ZT_TEST_MAIN(JournalEventListTest)
#include "JournalEventListTest.moc"
