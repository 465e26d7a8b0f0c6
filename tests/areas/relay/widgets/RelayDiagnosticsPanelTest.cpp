/*
 * Drives the diagnostics panel in a shown window over an engine that has no server, and checks
 * what its event feed and its exchange log display. Each test puts entries or lines into the
 * engine through the relay controller, then reads the panel's widgets and models back. Feed
 * entries are in the model as soon as the controller call returns, while logged lines appear after
 * publishLog(), so the log tests publish before they compare. The panel's own texts are expected
 * in English; entry titles and receiver names are test data and stay Russian whatever the
 * language.
 */
#include "areas/relay/widgets/RelayDiagnosticsPanel.h"

#include "areas/relay/channel/FrameHex.h"
#include "areas/relay/support/OfflineRelayScope.h"
#include "areas/relay/widgets/ExchangeLogModel.h"
#include "areas/relay/widgets/ExchangeLogView.h"
#include "areas/relay/widgets/PanelTextButton.h"
#include "areas/relay/widgets/RelayFeedModel.h"
#include "areas/relay/widgets/RelayFeedTab.h"
#include "areas/relay/widgets/SegmentedChoiceRow.h"
#include "kit/components/SnackBar.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>

using namespace zt;
using namespace zt::testing;

namespace relay_diagnostics_panel_test {

// The id matters to the delivery case, where markDelivered() names the routing by its receiver and
// this id. The object number is only filler.
CmsEvent handed(const QString& id, int code)
{
    CmsEvent event;
    event.id = id;
    event.objectNumber = QStringLiteral("1234");
    event.code = code;
    return event;
}

// The title carries the code, so rows can be told apart by title alone: ALARM_FIRE gives "Событие
// ALARM_FIRE" and a missing code gives "Событие —". Without an event id the entry has no routings;
// with one it has a single routing to receiver "a", handed over but not yet delivered.
RelayFeedEntry entryWithCode(const QDateTime& time, const std::optional<QString>& code,
                             const QString& eventId = QString())
{
    QList<ReceiverRouting> routings;
    if (!eventId.isEmpty())
        routings.append({"a", "Пульт a", handed(eventId, 130), std::nullopt, std::nullopt});
    return RelayFeedEntry{time, QStringLiteral("Событие ") + code.value_or("—"), code, routings};
}

// The panel on a window of the console's size, over an engine without a server.
struct DiagnosticsWindow
{
    // Declared before the window and so destroyed after it: the panel is a child of the window and
    // works on this engine's scope, which has to outlive it.
    OfflineRelayScope engine;
    QWidget window;
    // Owned by the window as its child. A test that deletes the panel must store the new one here,
    // since the accessors below go through this pointer.
    RelayDiagnosticsPanel* panel;

    DiagnosticsWindow()
    {
        window.resize(1280, 800);
        panel = new RelayDiagnosticsPanel(*engine.scope, &window);
        panel->setGeometry(20, 20, 1240, 340);
        window.show();
        // The keyboard reaches a window once it is active.
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("the test window never became active");
    }

    RelayController& relay() { return engine.relay(); }
    RelayFeedTab& feed() { return *panel->feedTab(); }
    ExchangeLogView& log() { return *panel->exchangeLogView(); }

    // Pushed oldest first, so that the feed holds them newest first.
    void pushFeed(const QList<std::optional<QString>>& codes)
    {
        // The entry's time is the clock plus the number of entries already held, so times grow
        // with the push order although the clock stands still: three codes on an empty feed get
        // +0, +1 and +2 seconds.
        for (const std::optional<QString>& code : codes)
            relay().pushRelayFeedEntry(
                entryWithCode(engine.time->now().addSecs(relay().state().feed.size()), code));
    }
    // The number makes each line differ from its neighbours, as equal lines in a row are folded
    // into one with a repeat count. Publishing happens once, after the last line. With a count of
    // 4 the lines read "→ frame 0" to "→ frame 3", and "→ frame 3" ends up in row 0.
    void logLines(int count, const QString& prefix = QStringLiteral("→ frame "))
    {
        for (int i = 0; i < count; ++i)
            relay().logExchange("Пульт", prefix + QString::number(i), false);
        engine.publishLog();
    }
    // Reads the model rather than the engine's state, so entries hidden by the filter are missing
    // here.
    QStringList feedTitles() const
    {
        QStringList titles;
        for (const RelayFeedRow& row : panel->feedTab()->model()->rows())
            titles.append(row.entry.title);
        return titles;
    }
};

// Gives the list one named type that can be registered below and used as a column of test data.
struct Codes
{
    QList<std::optional<QString>> list;
};

// The cases of followsTheEngineRowByRow(). The first two act on the feed's model, the others on
// the log's, and the test chooses what to fill and watch by that split.
enum class Change
{
    entryOnAFullFeed,
    delivery,
    repeatedLogLine,
    lineOnAFullLog,
    clearedLog,
};

} // namespace relay_diagnostics_panel_test

// The macro specialises a Qt template, so it has to stand outside the test's namespace and name
// the types in full.
Q_DECLARE_METATYPE(relay_diagnostics_panel_test::Codes)
Q_DECLARE_METATYPE(relay_diagnostics_panel_test::Change)

using namespace relay_diagnostics_panel_test;

// QtTest runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot it is named after, which then runs once for each row.
class RelayDiagnosticsPanelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test and each data row, so the language is set before a panel is built.
    void init() { setCurrentTexts(AppTextsEn); }
    // Runs after a failed comparison too, so a test that returned early still puts the language
    // back.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // An empty filter means that the filter line must be hidden, and the button's label is then
    // not looked at. An empty last column leaves the placeholder unchecked, as in the rows that
    // expect a list.
    void showsTheFeedWithItsFilterLine_data()
    {
        QTest::addColumn<Codes>("codes");
        QTest::addColumn<bool>("showAll");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("empty");
        // An entry without a code counts as outside the table as well, which is why these make
        // three and not two.
        const Codes outside{{"TAMPER_OPENED", std::nullopt, "SETTINGS_CHANGED"}};
        QTest::newRow("nothing yet")
            << Codes{} << false << ""
            << "" << QStringList{}
            << "No events yet.\nThey will appear as soon as the backend sends the first device "
               "event.";
        QTest::newRow("three outside the table")
            << outside << false << "3 events outside the CID table are hidden"
            << "Show all" << QStringList{}
            << "No events from the CID table yet.\nBackend service events are hidden — use «Show "
               "all» to see them.";
        // The expected rows are in the reverse of the push order, newest first.
        QTest::newRow("three outside the table, all shown")
            << outside << true << "Showing all events, including 3 outside the CID table"
            << "Only from the table"
            << QStringList{"Событие SETTINGS_CHANGED", "Событие —", "Событие TAMPER_OPENED"} << "";
        // The entry in the middle drops out while the two around it keep their order. The number
        // is put into a fixed wording, hence "1 events".
        QTest::newRow("table events and one other")
            << Codes{{"ALARM_FIRE", "TAMPER_OPENED", "ALARM_PANIC"}} << false
            << "1 events outside the CID table are hidden"
            << "Show all" << QStringList{"Событие ALARM_PANIC", "Событие ALARM_FIRE"} << "";
        QTest::newRow("table events only") << Codes{{"ALARM_FIRE"}} << false << ""
                                           << "" << QStringList{"Событие ALARM_FIRE"} << "";
        // MANUAL_PROBE is shown without show-all and is not counted as hidden, so no filter line
        // appears.
        QTest::newRow("a test event sent by hand")
            << Codes{{"MANUAL_PROBE"}} << false << ""
            << "" << QStringList{"Событие MANUAL_PROBE"} << "";
    }

    void showsTheFeedWithItsFilterLine()
    {
        QFETCH(Codes, codes);
        QFETCH(bool, showAll);
        QFETCH(QString, filter);
        QFETCH(QString, button);
        QFETCH(QStringList, rows);
        QFETCH(QString, empty);
        DiagnosticsWindow w;
        w.pushFeed(codes.list);
        // Set after the entries are in, so for the rows with showAll the panel has to bring back
        // entries it was hiding.
        w.relay().setShowAllFeedEvents(showAll);

        // isVisible() is also false when a parent is hidden. It can be true here because the
        // window is shown and the panel starts on the feed's tab.
        QCOMPARE(w.feed().filterLine()->isVisible(), !filter.isEmpty());
        if (!filter.isEmpty()) {
            QCOMPARE(w.feed().filterText()->text(), filter);
            QCOMPARE(w.feed().filterButton()->label(), button);
        }
        QCOMPARE(w.feedTitles(), rows);
        // With no rows the list gives way to the placeholder text.
        QCOMPARE(w.feed().showsList(), !rows.isEmpty());
        if (!empty.isEmpty())
            QCOMPARE(w.feed().emptyText()->text(), empty);
    }

    // The filter line's button turns show-all over in the engine, from the keyboard too; the
    // choice outlives the panel.
    void theFilterButtonTurnsShowAllOver()
    {
        auto w = std::make_unique<DiagnosticsWindow>();
        w->pushFeed({"TAMPER_OPENED", std::nullopt, "SETTINGS_CHANGED"});
        PanelTextButton* button = w->feed().filterButton();
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
        // The flag is kept in the engine's state; the rows and the button's label are expected to
        // follow it without a publish call.
        QVERIFY(w->relay().state().showAllFeedEvents);
        // All the codes pushed lie outside the table, so the list goes from no rows to three, and
        // back to none after the second press.
        QCOMPARE(w->feedTitles().size(), 3);
        QCOMPARE(button->label(), u"Only from the table");

        button->press();
        QVERIFY(!w->relay().state().showAllFeedEvents);
        QVERIFY(w->feedTitles().isEmpty());
        QCOMPARE(button->label(), u"Show all");
    }

    // Each publication changes only the rows that changed: a full list is not laid out anew.
    void followsTheEngineRowByRow_data()
    {
        // Inserted and removed are numbers of rows; changed lists the row indexes that dataChanged
        // has to name.
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("inserted");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QList<int>>("changed");
        // The new entry comes in and one has to leave to keep the cap, so the row count stays the
        // same.
        QTest::newRow("an entry on a full feed")
            << Change::entryOnAFullFeed << 1 << 1 << QList<int>{};
        // Of ev-0, ev-1 and ev-2 the newest is in row 0, which puts the delivered ev-1 in row 1.
        QTest::newRow("a delivery") << Change::delivery << 0 << 0 << QList<int>{1};
        // The repeated "→ frame 2" is the newest line, so it raises the repeat count of row 0
        // instead of adding a row.
        QTest::newRow("a repeated log line") << Change::repeatedLogLine << 0 << 0 << QList<int>{0};
        QTest::newRow("a line on a full log") << Change::lineOnAFullLog << 1 << 1 << QList<int>{};
        // The 500 has to agree with RelayState::maxExchangeLogEntries, which is how many lines the
        // test logs first. Clearing counts as removed rows, not as a reset.
        QTest::newRow("a cleared log") << Change::clearedLog << 0 << 500 << QList<int>{};
    }

    void followsTheEngineRowByRow()
    {
        QFETCH(Change, change);
        QFETCH(int, inserted);
        QFETCH(int, removed);
        QFETCH(QList<int>, changed);
        DiagnosticsWindow w;
        const bool feed = change == Change::entryOnAFullFeed || change == Change::delivery;
        const QDateTime start = w.engine.time->now();
        if (feed) {
            w.relay().setShowAllFeedEvents(true);
            // A delivery needs only a row between two others; the other feed case fills the feed
            // to its cap, so that the next push must drop an entry.
            const int count = change == Change::delivery ? 3 : RelayState::maxFeedEntries;
            for (int i = 0; i < count; ++i)
                w.relay().pushRelayFeedEntry(
                    entryWithCode(start.addSecs(i), "ALARM_FIRE", QString("ev-%1").arg(i)));
        } else {
            w.logLines(change == Change::repeatedLogLine ? 3 : RelayState::maxExchangeLogEntries);
        }
        // The two models are of different classes, so both are cast to their common base to give
        // the conditional one type.
        QAbstractItemModel* model = feed ? static_cast<QAbstractItemModel*>(w.feed().model())
                                         : static_cast<QAbstractItemModel*>(w.log().model());
        const int before = model->rowCount();
        // The spies are made after the filling, so they record only the one change under test.
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        QSignalSpy insertions(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removals(model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changes(model, &QAbstractItemModel::dataChanged);

        switch (change) {
        case Change::entryOnAFullFeed:
            // The entry is a second older than the first one pushed, yet it is expected at the top
            // below: the feed is ordered by arrival, not by the entry's time.
            w.relay().pushRelayFeedEntry(entryWithCode(start.addSecs(-1), "ALARM_PANIC", "new"));
            break;
        case Change::delivery:
            w.relay().markDelivered("a", "ev-1", start.addSecs(30));
            break;
        case Change::repeatedLogLine:
            w.relay().logExchange("Пульт", "→ frame 2", false);
            w.engine.publishLog();
            break;
        case Change::lineOnAFullLog:
            w.logLines(1, "← reply ");
            break;
        case Change::clearedLog:
            // No publishLog() here, unlike for logged lines: clearing reaches the model by itself.
            w.relay().clearExchangeLog();
            break;
        }

        // A reset would make the view drop its selection and lay out all its rows again.
        QCOMPARE(resets.size(), 0);
        int rowsIn = 0;
        // Arguments 1 and 2 are the first and last row, both included: 0 to 499 is 499 - 0 + 1 =
        // 500 rows. Summing lets the model report its rows in one signal or in several.
        for (const QList<QVariant>& at : insertions)
            rowsIn += at.at(2).toInt() - at.at(1).toInt() + 1;
        int rowsOut = 0;
        for (const QList<QVariant>& at : removals)
            rowsOut += at.at(2).toInt() - at.at(1).toInt() + 1;
        QCOMPARE(rowsIn, inserted);
        QCOMPARE(rowsOut, removed);
        QList<int> changedRows;
        for (const QList<QVariant>& at : changes) {
            // A range is spread out into its rows. A row reported twice would be listed twice and
            // fail the comparison, so needless repaints are caught as well.
            for (int row = at.at(0).toModelIndex().row(); row <= at.at(1).toModelIndex().row();
                 ++row)
                changedRows.append(row);
        }
        QCOMPARE(changedRows, changed);
        QCOMPARE(model->rowCount(), before + inserted - removed);
        if (change == Change::entryOnAFullFeed)
            QCOMPARE(w.feedTitles().first(), u"Событие ALARM_PANIC");
        if (change == Change::delivery)
            QCOMPARE(w.feed().model()->rows().at(1).look.lines.first().text,
                     "Пульт a: delivered " + start.addSecs(30).toString("HH:mm:ss"));
        if (change == Change::repeatedLogLine)
            QCOMPARE(w.log().model()->rows().first().repeats, u"×2");
    }

    void showsTheLogWithCopyAndClear_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("records");
        QTest::newRow("empty") << 0 << "Empty. Records appear on connection and on sending.";
        QTest::newRow("three lines") << 3 << "Records: 3, newest first";
    }

    void showsTheLogWithCopyAndClear()
    {
        QFETCH(int, lines);
        QFETCH(QString, records);
        DiagnosticsWindow w;
        w.logLines(lines);
        QCOMPARE(w.log().recordsLine()->text(), records);
        QCOMPARE(w.log().copyButton()->isActive(), lines > 0);
        QCOMPARE(w.log().clearButton()->isActive(), lines > 0);
        QCOMPARE(w.log().model()->rowCount(), lines);
    }

    // The copy reads oldest first with CR LF between the lines, and the snack bar says so.
    void copiesTheLogOldestFirst()
    {
        // Holds a single line, a run of equal replies and an error, which together show the order,
        // the folding and the line ends of the copied text.
        DiagnosticsWindow w;
        w.panel->selectTab(RelayDiagnosticsPanel::kExchangeLogTab);
        w.relay().logExchange("Пульт", "Connecting to 127.0.0.1:9000…", false);
        for (int i = 0; i < 3; ++i)
            w.relay().logExchange("Пульт", "← <0x06>", false);
        w.relay().logExchange("Пульт", "No acknowledgement", true);
        w.engine.publishLog();
        // Emptied first, so the text compared below can only come from the copy button.
        w.engine.clipboard->held.clear();

        w.log().copyButton()->press();
        const QString time = w.engine.time->now().toString("HH:mm:ss");
        // The clock is not moved, so the lines share one time. The three equal replies make one
        // line ending in ×3, and no line break follows the last line.
        QCOMPARE(w.engine.clipboard->text(), time + "  Пульт  Connecting to 127.0.0.1:9000…\r\n" +
                                                 time + "  Пульт  ← <0x06> ×3\r\n" + time +
                                                 "  Пульт  No acknowledgement");
        SnackBar* shown = SnackBarMessenger::of(&w.window, *w.engine.time).current();
        QVERIFY(shown);
        QCOMPARE(shown->message(), u"Log copied to the clipboard");
    }

    // A log at its cap of binary replies, and a transport's text with line breaks: every row
    // and the copy hold the bytes in the engine's hex form and no control character.
    void showsAndCopiesBinaryWithoutControlCharacters()
    {
        DiagnosticsWindow w;
        // One line short of the cap, so that the text line logged after the loop fills the log
        // exactly.
        for (int i = 0; i < RelayState::maxExchangeLogEntries - 1; ++i) {
            QByteArray bytes;
            // Forty bytes in steps of 11 starting from i: for i = 0 they are 0, 11, 22 and so on
            // to 253, then 264 % 256 = 8. The start moves with i, so control bytes turn up in many
            // places and neighbouring lines differ and are not folded.
            for (int b = 0; b < 40; ++b)
                bytes.append(char((i + b * 11) % 256));
            w.relay().logExchange("Пульт", "← " + formatFrameHex(bytes), false);
        }
        // Control characters stand in both the receiver's name and the text, as each is shown and
        // copied.
        w.relay().logExchange("Пульт\t2", "Send error: broken\r\npipe\x07", true);
        w.engine.publishLog();

        const QList<ExchangeLogRow>& rows = w.log().model()->rows();
        QCOMPARE(rows.size(), RelayState::maxExchangeLogEntries);
        QCOMPARE(rows.first().text, u"Send error: broken<0x0d><0x0a>pipe<0x07>");
        QCOMPARE(rows.first().receiver, u"Пульт<0x09>2");
        const auto controlFree = [](const QString& text) {
            return std::none_of(text.begin(), text.end(),
                                [](QChar c) { return c.category() == QChar::Other_Control; });
        };
        for (const ExchangeLogRow& row : rows)
            QVERIFY(controlFree(row.text) && controlFree(row.receiver));
        w.log().copyLog();
        // The pieces match the cap only if no line carries a raw CR LF of its own, so the count
        // also checks the escaping.
        const QStringList copied = w.engine.clipboard->text().split("\r\n");
        QCOMPARE(copied.size(), RelayState::maxExchangeLogEntries);
        for (const QString& line : copied)
            QVERIFY(controlFree(line));
    }

    // Ctrl+C copies the chosen lines, oldest first, as "Copy" does the whole log.
    void copiesTheSelectedLines()
    {
        DiagnosticsWindow w;
        // The list lies on the log's tab, which has to be showing for the list to take the focus.
        w.panel->selectTab(RelayDiagnosticsPanel::kExchangeLogTab);
        w.logLines(4);
        QListView* list = w.log().list();
        list->setFocus();
        // Rows 0 and 2 of four are "→ frame 3" and "→ frame 1". They are selected newest first and
        // expected oldest first, without the unselected "→ frame 2" between them.
        list->selectionModel()->select(w.log().model()->index(0), QItemSelectionModel::Select);
        list->selectionModel()->select(w.log().model()->index(2), QItemSelectionModel::Select);
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        const QString time = w.engine.time->now().toString("HH:mm:ss");
        QCOMPARE(w.engine.clipboard->text(),
                 time + "  Пульт  → frame 1\r\n" + time + "  Пульт  → frame 3");
    }

    // Clear empties the view at once, also while new lines wait for their publication.
    void clearEmptiesTheViewAtOnce()
    {
        DiagnosticsWindow w;
        w.logLines(3);
        // Left unpublished on purpose, so that it is still waiting when the log is cleared.
        w.relay().logExchange("Пульт", "waiting", false);
        w.log().clearButton()->press();
        QCOMPARE(w.log().model()->rowCount(), 0);
        QCOMPARE(w.log().recordsLine()->text(),
                 u"Empty. Records appear on connection and on sending.");
        QVERIFY(!w.log().clearButton()->isActive());
        // A later publication must not bring the waiting line back.
        w.engine.publishLog();
        QCOMPARE(w.log().model()->rowCount(), 0);
    }

    // The tab is the panel's own: it starts at the feed, follows the segments (by keyboard
    // too), and a new panel starts at the feed again.
    void keepsItsOwnTab()
    {
        DiagnosticsWindow w;
        QCOMPARE(w.panel->tab(), RelayDiagnosticsPanel::kFeedTab);
        QVERIFY(w.feed().isVisible());
        Surface* feedSegment = w.panel->tabChoice()->segments().first();
        feedSegment->setFocus(Qt::TabFocusReason);
        // The arrow key moves the choice from the feed's segment to the log's.
        QTest::keyClick(feedSegment, Qt::Key_Right);
        QCOMPARE(w.panel->tab(), RelayDiagnosticsPanel::kExchangeLogTab);
        QVERIFY(w.log().isVisible());
        QVERIFY(!w.feed().isVisible());
        w.panel->tabChoice()->segments().first()->press();
        QCOMPARE(w.panel->tab(), RelayDiagnosticsPanel::kFeedTab);

        w.panel->selectTab(RelayDiagnosticsPanel::kExchangeLogTab);
        // Deleting a child takes it out of the window's list of children, so the window does not
        // delete it a second time.
        delete w.panel;
        // Built over the same engine, so a tab remembered there would show up as the log's tab
        // here.
        w.panel = new RelayDiagnosticsPanel(*w.engine.scope, &w.window);
        QCOMPARE(w.panel->tab(), RelayDiagnosticsPanel::kFeedTab);
    }
};

// The class is defined in a source file and not in a header, so the .moc include has to stay below
// its definition.
ZT_WIDGET_TEST_MAIN(RelayDiagnosticsPanelTest)
#include "RelayDiagnosticsPanelTest.moc"
