/*
 * Drives the incident queue of the monitoring screen with real clicks, keys and scrolling, against
 * a service double or a state placed by hand. Most tests build a QueueScreen, which prepares the
 * double, opens a route and waits for the first page; they then act and compare selection, panel,
 * toasts, tab and received requests. Tests about footer and body text skip the double and put an
 * IncidentQueueState into a bare frame. Where nothing is expected to happen, a test first awaits a
 * reload or settles the event loop, so that a late effect would still be caught.
 */
#include "areas/monitoring/widgets/IncidentQueueView.h"

#include "areas/monitoring/MonitoringPermissions.h"
#include "areas/monitoring/MonitoringRoutes.h"
#include "areas/monitoring/widgets/ConfirmDialog.h"
#include "areas/monitoring/widgets/IncidentQueueModel.h"
#include "areas/monitoring/widgets/IncidentQueueTable.h"
#include "areas/monitoring/widgets/ModelChangeLog.h"
#include "areas/monitoring/widgets/MonitoringFrame.h"
#include "areas/monitoring/widgets/MonitoringScreen.h"
#include "areas/monitoring/widgets/QueueIncidentPanel.h"
#include "areas/monitoring/widgets/TakeAllButton.h"
#include "devserver/CannedReply.h"
#include "kit/components/DialogActionButton.h"
#include "support/AccentGuard.h"
#include "support/TestMain.h"

#include <QtCore/QJsonObject>
#include <QtWidgets/QScrollBar>

using namespace zt;
using namespace zt::testing;

namespace {

// Already holds a query, so the tests add further parameters with "&", as in kQueue +
// "&incidentId=inc-1&at=1".
const QString kQueue = QStringLiteral("/monitoring?tab=incidents");

// What the double holds before the screen opens.
using Preparation = std::function<void(dev::DemoIncidents&)>;

// The monitoring screen on the queue of the double, its first page loaded.
struct QueueScreen
{
    // With the defaults the double is left as it starts, with the two incidents inc-1 and inc-2,
    // which is why loaded waits for 2. A test that prepares more incidents raises loaded to the
    // size of the first page it expects.
    struct Options
    {
        QString location = kQueue;
        QList<ProviderOverride> overrides = {};
        Preparation prepare = {};
        int loaded = 2;
    };

    QueueScreen() : QueueScreen(Options{}) {}
    // Only overrides is moved from, and it goes straight into the frame, because the frame takes
    // its overrides on construction. The other options are still whole when the body reads them.
    explicit QueueScreen(Options options)
        : f(MonitoringFrame::Service::double_, std::move(options.overrides))
    {
        // The preparation has to run before the screen is created, or the first load could be
        // answered without the added incidents.
        if (options.prepare)
            options.prepare(f.double_.service().incidents());
        // The route is set before the screen exists, so the screen opens on it rather than
        // changing to it later.
        f.router().go(options.location);
        screen = f.show(new MonitoringScreen(*f.scope));
        // A QVERIFY here would only return from the constructor and let the test go on with a
        // half-built screen; qFatal ends the run instead.
        if (!QTest::qWaitForWindowExposed(&f.window))
            qFatal("the window did not show");
        if (!awaitUntil([&] { return loaded(options.loaded); }))
            qFatal("the queue did not load");
    }

    // Needs three things at once: the queue page is the one shown, its model has at least count
    // incidents, and the provider is no longer loading. The view is checked first because this is
    // polled while the page may not be there yet.
    bool loaded(int count) const
    {
        return view() && view()->model().incidentCount() >= count &&
               !f.scope->read(incidentQueueProvider).loading;
    }

    // Null whenever the screen shows another page, for example after a successful take. Tests that
    // leave the queue must therefore read what they need beforehand.
    IncidentQueueView* view() const { return dynamic_cast<IncidentQueueView*>(screen->page()); }

    void clickRowOf(const QString& id)
    {
        IncidentQueueTable* table = view()->table();
        const int row = view()->model().rowOf(id);
        QVERIFY(row >= 0);
        const QModelIndex cell = view()->model().index(row, IncidentQueueModel::objectColumn);
        // The click lands at viewport coordinates, so the row has to be scrolled into sight before
        // visualRect is asked for its place; the rectangle of a row out of sight lies outside the
        // viewport.
        table->scrollTo(cell);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
    }

    // The paths given here start at "web/", while a canned reply is queued under the full
    // "/api/v1/web/" path.
    int requestsTo(const QString& path) const { return int(f.double_.requestsTo(path).size()); }

    // A dialog that is hidden but still among the window's children counts as closed, so null
    // means that no question is on the screen.
    ConfirmDialog* dialog() const
    {
        for (ConfirmDialog* dialog : childrenOf<ConfirmDialog>(&f.window)) {
            if (dialog->isVisible())
                return dialog;
        }
        return nullptr;
    }

    // The window the operator types into.
    bool activate()
    {
        // QApplication::focusWidget() names a widget only while a window of the application is
        // active, so each test that sends keys calls this first.
        f.window.activateWindow();
        return QTest::qWaitForWindowActive(&f.window);
    }

    // Declared before screen, so the frame is ready when the constructor body creates the screen
    // in it. The screen pointer is only borrowed here; this struct never deletes it.
    MonitoringFrame f;
    MonitoringScreen* screen = nullptr;
};

// Builds the JSON of an incident with a hub derived from its id: "old-10" gives hub id "h-old-10"
// and number "710". There is no status in it; tests that apply an incident directly add one
// themselves.
QJsonObject newIncident(const QString& id, const QString& createDate)
{
    return {{"id", id},
            {"createDate", createDate},
            {"description", "Motion in the hall"},
            {"hub", QJsonObject{{"hubId", "h-" + id}, {"hubNumber", "7" + id.right(2)}}}};
}

// Where the keyboard types; keys sent to nothing would fail the test, not crash it.
QWidget* focused()
{
    static QWidget nowhere;
    // Looked up anew on each call, because one key can move the focus and the next has to go where
    // it went.
    QWidget* widget = QApplication::focusWidget();
    return widget ? widget : &nowhere;
}

// The match is exact, so a blended, nearly white pixel does not count. A point outside the image
// reads as an invalid color and gives false.
bool isWhite(const QImage& image, QPoint at)
{
    return image.pixelColor(at) == QColor(Qt::white);
}

// A control with the keyboard shows a white ring along its edge.
bool showsFocusRing(QWidget* control)
{
    // grab() renders the control itself, whatever lies over it on the screen. One pixel is enough:
    // the middle of the top edge, one pixel down.
    const QImage look = control->grab().toImage();
    return isWhite(look, QPoint(look.width() / 2, 1));
}

// Handling one event may post another, so several rounds are run. No time is waited for: a reply
// that is still under way needs its own await before this.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

} // namespace

// Each slot with a partner named _data runs once per row of it, and QFETCH reads the columns by
// name and exact type. The class has no fields; every test builds its own screen or frame.
class IncidentQueueViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void takingTheSelectedIncident_data()
    {
        // A refusal of 0 means no canned reply, so the double answers the take itself. The
        // selection of the "taken" row stays empty and is not compared, since the queue is no
        // longer the page shown.
        QTest::addColumn<int>("refusal");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<std::optional<QString>>("selection");
        QTest::newRow("taken") << 0 << "The incident was taken into work."
                               << "active" << std::optional<QString>();
        QTest::newRow("the service fails") << 503 << "Could not take the incident into work."
                                           << "incidents" << std::optional<QString>("inc-1");
        QTest::newRow("the service refuses") << 403 << "Could not take the incident into work."
                                             << "incidents" << std::optional<QString>("inc-1");
    }

    void takingTheSelectedIncident()
    {
        QFETCH(int, refusal);
        QFETCH(QString, toast);
        QFETCH(QString, tab);
        QFETCH(std::optional<QString>, selection);
        QueueScreen s;
        // The refusal has to be queued before the click, so that it is waiting when the take
        // request arrives. The same number serves as HTTP status and as code in the envelope.
        if (refusal)
            s.f.double_.server().enqueue("POST", "/api/v1/web/incidents/inc-1/take/work",
                                         dev::CannedReply::envelope(QJsonValue::Undefined, refusal,
                                                                    "Take refused", refusal));
        IncidentQueueView* view = s.view();
        s.clickRowOf("inc-1");
        QCOMPARE(view->selectedIncidentId(), std::optional<QString>("inc-1"));
        QVERIFY(view->incidentPanel());
        QVERIFY(view->incidentPanel()->showsTakeArea());

        QTest::mouseClick(view->incidentPanel()->takeButton(), Qt::LeftButton);

        // The toast is the signal that the take has been answered, so the checks after it need no
        // waiting. The whole list is compared, so a second toast would fail as well.
        QTRY_COMPARE(s.f.toasts(), QStringList{toast});
        QCOMPARE(s.requestsTo("web/incidents/inc-1/take/work"), 1);
        QCOMPARE(s.f.tab(), tab);
        // The tab changes, the route does not.
        QCOMPARE(s.f.router().state().location.toString(), kQueue);
        // After a refusal the queue is still shown and inc-1 stays selected, ready for another
        // try. After a success the screen shows another page, so view is not touched in that
        // branch.
        if (tab == "incidents")
            QCOMPARE(view->selectedIncidentId(), selection);
        else
            QCOMPARE(s.screen->shownPage(), MonitoringScreen::Page::inWork);
    }

    void takingAllAsksFirst_data()
    {
        // Three of the four answers decline, and these must send nothing and show nothing. Only
        // "yes" expects one request, a single bulk take rather than one per incident.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("cancel") << "cancel" << 0 << QStringList{};
        QTest::newRow("escape") << "escape" << 0 << QStringList{};
        QTest::newRow("a click beside") << "beside" << 0 << QStringList{};
        QTest::newRow("yes") << "yes" << 1 << QStringList{"All incidents were taken into work."};
    }

    void takingAllAsksFirst()
    {
        QFETCH(QString, answer);
        QFETCH(int, requests);
        QFETCH(QStringList, toasts);
        QueueScreen s;
        TakeAllButton* takeAll = s.view()->takeAllButton();
        QVERIFY(takeAll->isVisible());
        QTest::mouseClick(takeAll, Qt::LeftButton);
        // There is no wait between the click and this lookup: the question must be visible when
        // mouseClick returns. It also must not block in an event loop of its own, or the test
        // could never answer it.
        ConfirmDialog* dialog = s.dialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->question(), QString("Take ALL incidents into work?"));

        // The dialog widget reaches beyond the question it shows, so a click at its own point (2,
        // 2) counts as a click beside.
        if (answer == "cancel")
            QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        else if (answer == "escape")
            QTest::keyClick(dialog, Qt::Key_Escape);
        else if (answer == "beside")
            QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(2, 2));
        else
            QTest::mouseClick(dialog->yesButton(), Qt::LeftButton);
        QVERIFY(!s.dialog());

        // A "yes" can be awaited by its toast. A declined question leaves no sign to wait for, so
        // a reload serves as the marker after which any wrong request would have shown.
        if (requests > 0) {
            QTRY_COMPARE(s.f.toasts(), toasts);
        } else {
            // Whatever the answer would have sent has left before this reload returns.
            QVERIFY(await(s.f.queue().reloadNewIncidents()));
            settle();
            QCOMPARE(s.f.toasts(), toasts);
            QCOMPARE(s.view()->model().incidentCount(), 2);
        }
        QCOMPARE(s.requestsTo("web/incidents/bulk-take/work"), requests);
        // Unlike the take of a single incident, which leads to the "active" tab, taking all leaves
        // the operator on the queue.
        QCOMPARE(s.f.tab(), QString("incidents"));
    }

    // The take completes after the operator left the queue: no toast, no change of tab.
    void nothingIsShownOnceThePageIsGone_data()
    {
        // The double starts with two incidents waiting, so one take brings the in-work count to 1
        // and taking all brings it to 2.
        QTest::addColumn<bool>("all");
        QTest::addColumn<int>("inWork");
        QTest::newRow("one") << false << 1;
        QTest::newRow("all") << true << 2;
    }

    void nothingIsShownOnceThePageIsGone()
    {
        QFETCH(bool, all);
        QFETCH(int, inWork);
        QueueScreen s;
        IncidentQueueView* view = s.view();
        if (all) {
            QTest::mouseClick(view->takeAllButton(), Qt::LeftButton);
            QTest::mouseClick(s.dialog()->yesButton(), Qt::LeftButton);
        } else {
            s.clickRowOf("inc-1");
            QTest::mouseClick(view->incidentPanel()->takeButton(), Qt::LeftButton);
        }
        // Set straight after the click with no wait between, so the page is gone while the take is
        // still under way. Waiting first would let the toast appear rightly and spoil the test.
        s.f.scope->notifier(monitoringTabProvider).set(QStringLiteral("sleep"));

        // The counts are the take's last step; its answer follows at once.
        QTRY_COMPARE(s.f.scope->read(incidentQueueProvider).counts.inWork, inWork);
        // The count only shows that the take is done in the queue; these rounds give a toast or a
        // tab change that follows it the chance to appear.
        settle();
        QVERIFY(s.f.toasts().isEmpty());
        QCOMPARE(s.f.tab(), QString("sleep"));
    }

    // The queue has the keyboard as soon as it shows; Up and Down choose the row above or below.
    void theArrowsChooseTheIncident_data()
    {
        // With nothing chosen, the first key of either direction selects row 0. Three Downs go
        // from none to 0, 1 and 1 again, because there are two incidents; the footer row below
        // them cannot be chosen.
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("row");
        QTest::newRow("Down starts at the top") << QList<int>{Qt::Key_Down} << 0;
        QTest::newRow("so does Up") << QList<int>{Qt::Key_Up} << 0;
        QTest::newRow("Down goes down") << QList<int>{Qt::Key_Down, Qt::Key_Down} << 1;
        QTest::newRow("the last row holds")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << 1;
        QTest::newRow("Up goes up") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << 0;
    }

    void theArrowsChooseTheIncident()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, row);
        QueueScreen s;
        QVERIFY(s.activate());
        IncidentQueueView* view = s.view();
        QCOMPARE(QApplication::focusWidget(), view->table());
        for (int key : keys)
            QTest::keyClick(focused(), Qt::Key(key));
        const QString id = view->model().incidentAt(row).id;
        QCOMPARE(view->selectedIncidentId(), std::optional<QString>(id));
        QVERIFY(view->incidentPanel());
        QCOMPARE(view->incidentPanel()->incident().id, id);
        // Choosing a row opens the panel with its take button, yet the focus must stay on the
        // table, or the next arrow key would go elsewhere.
        QCOMPARE(QApplication::focusWidget(), view->table());
    }

    // While the queue has the keyboard and it is in use, a ring marks the chosen row, the whole
    // body before one is chosen; nothing for the focus given at start, a click, or elsewhere.
    void theFocusRingShowsWhereTheKeysGo()
    {
        QueueScreen s;
        QVERIFY(s.activate());
        IncidentQueueTable* table = s.view()->table();
        QWidget* body = table->viewport();
        // Takes a fresh picture on each call; one kept from before a key press would still show
        // the old ring.
        const auto look = [body] { return body->grab().toImage(); };
        const QPoint bodyTop(body->width() / 2, 0);
        QCOMPARE(QApplication::focusWidget(), table);
        QVERIFY(!isWhite(look(), bodyTop));

        // Qt handles Tab with Shift as a step backwards. Leaving the table and coming back by keys
        // is what brings the ring out, since the focus given at start shows none.
        QTest::keyClick(focused(), Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(showsFocusRing(s.view()->takeAllButton()));
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), table);
        QVERIFY(!showsFocusRing(s.view()->takeAllButton()));
        QVERIFY(isWhite(look(), bodyTop));

        QTest::keyClick(focused(), Qt::Key_Down);
        QTest::keyClick(focused(), Qt::Key_Down);
        // Two Downs from no choice end on row 1, so its top edge is where the ring should be. The
        // point 30 pixels lower on the left edge proves that the ring also runs down the side.
        const int top = table->rowViewportPosition(1);
        QVERIFY(isWhite(look(), QPoint(body->width() / 2, top)));
        QVERIFY(isWhite(look(), QPoint(0, top + 30)));
        QVERIFY(!isWhite(look(), bodyTop));

        // The click chooses row 0, whose top edge is the top of the body while the table is not
        // scrolled. Checking there and at the old row 1 shows that neither row has a ring.
        s.clickRowOf(s.view()->model().incidentAt(0).id);
        QCOMPARE(QApplication::focusWidget(), table);
        QVERIFY(!isWhite(look(), bodyTop));
        QVERIFY(!isWhite(look(), QPoint(body->width() / 2, top)));
    }

    // Enter does what the take button does, only while the button is there.
    void enterTakesTheChosenIncident_data()
    {
        QTest::addColumn<bool>("choose");
        QTest::addColumn<bool>("readonlyOperator");
        QTest::addColumn<int>("requests");
        QTest::newRow("operator") << true << false << 1;
        QTest::newRow("nothing chosen") << false << false << 0;
        QTest::newRow("read-only operator") << true << true << 0;
    }

    void enterTakesTheChosenIncident()
    {
        QFETCH(bool, choose);
        QFETCH(bool, readonlyOperator);
        QFETCH(int, requests);
        // The role has to be known when the frame is constructed, so it travels through Options
        // instead of being changed on a screen already open.
        QList<ProviderOverride> overrides;
        if (readonlyOperator)
            overrides << isReadonlyOperatorProvider.overrideWithValue(std::make_shared<bool>(true));
        QueueScreen s({.overrides = overrides});
        QVERIFY(s.activate());
        if (choose)
            QTest::keyClick(focused(), Qt::Key_Down);
        // Read before Enter is sent: a successful take changes the page, and view() would then be
        // null. With the double's own incidents this is inc-2, the newer one.
        const QString first = s.view()->model().incidentAt(0).id;
        QTest::keyClick(focused(), Qt::Key_Return);
        if (requests > 0) {
            QTRY_COMPARE(s.f.toasts(), QStringList{"The incident was taken into work."});
            QCOMPARE(s.f.tab(), QString("active"));
        } else {
            QVERIFY(await(s.f.queue().reloadNewIncidents()));
            settle();
            QCOMPARE(s.f.tab(), QString("incidents"));
        }
        // Checked for the top row in the "nothing chosen" case too, so Enter must not fall back to
        // the first incident.
        QCOMPARE(s.requestsTo("web/incidents/" + first + "/take/work"), requests);
    }

    // From the queue Shift+Tab reaches "TAKE ALL" and Space asks; the question has the keyboard
    // on "Yes", Tab goes round its two buttons, and Enter answers with the one that has it.
    void takingAllFromTheKeyboard_data()
    {
        // The sign gives the direction and the size the number of presses. From "Yes", one Tab
        // reaches cancel and two come back to "Yes"; -1 is one Shift+Tab, which also ends on
        // cancel.
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("requests");
        QTest::newRow("Enter says yes") << 0 << 1;
        QTest::newRow("Tab goes round to cancel") << 1 << 0;
        QTest::newRow("and back to yes") << 2 << 1;
        QTest::newRow("Shift+Tab to cancel") << -1 << 0;
    }

    void takingAllFromTheKeyboard()
    {
        QFETCH(int, tabs);
        QFETCH(int, requests);
        QueueScreen s;
        QVERIFY(s.activate());
        QTest::keyClick(focused(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), s.view()->takeAllButton());
        QTest::keyClick(focused(), Qt::Key_Space);
        ConfirmDialog* dialog = s.dialog();
        QVERIFY(dialog);
        QCOMPARE(QApplication::focusWidget(), dialog->yesButton());
        QVERIFY(showsFocusRing(dialog->yesButton()));
        QVERIFY(!showsFocusRing(dialog->cancelButton()));
        for (int i = 0; i < std::abs(tabs); ++i)
            QTest::keyClick(focused(), Qt::Key_Tab, tabs < 0 ? Qt::ShiftModifier : Qt::NoModifier);
        // The expected button follows from the expected requests, so each row states its outcome
        // once: 1 means "Yes" has the focus, 0 means cancel has it.
        DialogActionButton* chosen = requests > 0 ? dialog->yesButton() : dialog->cancelButton();
        QCOMPARE(QApplication::focusWidget(), chosen);
        QVERIFY(showsFocusRing(chosen));
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(!s.dialog());
        if (requests > 0) {
            QTRY_COMPARE(s.f.toasts(), QStringList{"All incidents were taken into work."});
        } else {
            QVERIFY(await(s.f.queue().reloadNewIncidents()));
            settle();
        }
        QCOMPARE(s.requestsTo("web/incidents/bulk-take/work"), requests);
    }

    // An incident that arrives is one inserted row; the rest of the table stays as it was.
    void aNewIncidentIsOneRow()
    {
        QueueScreen s;
        IncidentQueueModel& model = s.view()->model();
        // Attached after the first page has loaded, so the log holds nothing but what the arrival
        // causes.
        ModelChangeLog log(model, true);

        s.f.double_.service().incidents().addIncident(newIncident("inc-3", "2026-12-01T09:00:00Z"));
        QVERIFY(await(s.f.queue().reloadNewIncidents()));

        QCOMPARE(log.lines, QStringList{"insert 0-0"});
        QCOMPARE(model.incidentAt(0).id, QString("inc-3"));
        // Three incidents and the footer, which the model counts as a row of its own.
        QCOMPARE(model.rowCount(), 4);
    }

    // A live incident is laid over the table as the step it is: one row inserted, removed, moved
    // or changed, and the list is never compared or reset.
    void aLiveIncidentChangesOnlyItsRow_data()
    {
        // The queue runs from newest to oldest, with inc-2 above inc-1. A date of 08:17 falls
        // between the two, 08:15 leaves inc-1 below, and 08:30 lifts it above inc-2. A moved row
        // is logged as moved first and then as changed at its new place, 0-0.
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("createDate");
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QStringList>("shown");
        using L = QStringList;
        QTest::newRow("one arrives on top")
            << "inc-9"
            << "NEW"
            << "2026-12-01T09:00:00Z" << L{"insert 0-0"} << L{"inc-9", "inc-2", "inc-1"};
        QTest::newRow("one arrives between")
            << "inc-8"
            << "NEW"
            << "2026-12-01T08:17:00Z" << L{"insert 1-1"} << L{"inc-2", "inc-8", "inc-1"};
        QTest::newRow("one changes in place")
            << "inc-1"
            << "NEW"
            << "2026-12-01T08:15:00Z" << L{"change 1-1"} << L{"inc-2", "inc-1"};
        QTest::newRow("one changes and moves up")
            << "inc-1"
            << "NEW"
            << "2026-12-01T08:30:00Z" << L{"move", "change 0-0"} << L{"inc-1", "inc-2"};
        QTest::newRow("one is taken into work")
            << "inc-2"
            << "TAKE_INTO_WORK"
            << "2026-12-01T08:20:00Z" << L{"remove 0-0"} << L{"inc-1"};
        QTest::newRow("one not queued is taken")
            << "inc-7"
            << "TAKE_INTO_WORK"
            << "2026-12-01T08:00:00Z" << L{} << L{"inc-2", "inc-1"};
    }

    void aLiveIncidentChangesOnlyItsRow()
    {
        QFETCH(QString, id);
        QFETCH(QString, status);
        QFETCH(QString, createDate);
        QFETCH(QStringList, changes);
        QFETCH(QStringList, shown);
        QueueScreen s;
        IncidentQueueModel& model = s.view()->model();
        ModelChangeLog log(model, true);

        // The incident goes straight to the notifier, past the double and without a request.
        // Nothing is awaited afterwards, so the model has to be up to date when applyIncident
        // returns.
        QJsonObject json = newIncident(id, createDate);
        json.insert("status", status);
        s.f.scope->notifier(incidentQueueProvider).applyIncident(Incident::fromJson(json));

        QCOMPARE(log.lines, changes);
        QStringList ids;
        for (int row = 0; row < model.incidentCount(); ++row)
            ids << model.incidentAt(row).id;
        QCOMPARE(ids, shown);
    }

    void theNextPageLoadsNearTheEnd_data()
    {
        // The rows enclose the distance at which loading starts: 150 pixels before the end is near
        // enough, 250 is not.
        QTest::addColumn<int>("distance");
        QTest::addColumn<bool>("loads");
        QTest::newRow("250 px before the end") << 250 << false;
        QTest::newRow("150 px before the end") << 150 << true;
        QTest::newRow("at the end") << 0 << true;
    }

    void theNextPageLoadsNearTheEnd()
    {
        QFETCH(int, distance);
        QFETCH(bool, loads);
        QueueScreen s({.prepare =
                           [](dev::DemoIncidents& incidents) {
                               // Numbers from 10 to 49 keep two digits, so each one is also a
                               // valid minute. The 40 older incidents and the double's own two
                               // make 42: a first page of 20, 40 after the second, and two still
                               // to come.
                               for (int i = 10; i < 50; ++i)
                                   incidents.addIncident(
                                       newIncident(QStringLiteral("old-%1").arg(i),
                                                   QStringLiteral("2026-11-01T08:%1:00Z").arg(i)));
                           },
                       .loaded = 20});
        QCOMPARE(s.view()->model().incidentCount(), 20);
        QScrollBar* scroll = s.view()->table()->verticalScrollBar();
        // The list must be long enough that 250 pixels before the end is still a place within it;
        // on a shorter one setValue would stop at the top.
        QTRY_VERIFY(scroll->maximum() > 300);

        scroll->setValue(scroll->maximum() - distance);

        // The call for the next page marks the queue busy at once.
        QCOMPARE(s.f.scope->read(incidentQueueProvider).loadingMore, loads);
        if (!loads)
            return;
        QTRY_COMPARE(s.view()->model().incidentCount(), 40);
        // The list also holds the request for the first page, so it is enough that one of them
        // asks for page 1, the second page.
        const auto pages = s.f.double_.requestsTo("web/incidents/status/new");
        QVERIFY(std::any_of(pages.begin(), pages.end(), [](const dev::ReceivedRequest& request) {
            return request.query.queryItemValue("page") == "1";
        }));
    }

    void theRouteOpensItsIncident()
    {
        QueueScreen s({.location = kQueue + "&incidentId=inc-1&at=1"});
        IncidentQueueView* view = s.view();
        QTRY_COMPARE(view->selectedIncidentId(), std::optional<QString>("inc-1"));
        QVERIFY(view->incidentPanel());
        QCOMPARE(view->incidentPanel()->incident().id, QString("inc-1"));

        // The same incident asked for again, after the operator chose another.
        s.clickRowOf("inc-2");
        QCOMPARE(view->selectedIncidentId(), std::optional<QString>("inc-2"));
        // Only the at value differs from the first route. Without it the location would be the
        // same text as before, with nothing to tell a new opening from the old one.
        s.f.router().go(kQueue + "&incidentId=inc-1&at=2");
        QTRY_COMPARE(view->selectedIncidentId(), std::optional<QString>("inc-1"));

        // One the queue does not hold yet is opened once a reload brings it.
        s.f.router().go(kQueue + "&incidentId=inc-9&at=3");
        // An unknown id must leave the selection alone. The wish is not dropped, though: the
        // reload below brings inc-9, and it is then selected without another change of route.
        settle();
        QCOMPARE(view->selectedIncidentId(), std::optional<QString>("inc-1"));
        s.f.double_.service().incidents().addIncident(newIncident("inc-9", "2026-12-01T09:30:00Z"));
        QVERIFY(await(s.f.queue().reloadNewIncidents()));
        QTRY_COMPARE(view->selectedIncidentId(), std::optional<QString>("inc-9"));
        QCOMPARE(view->incidentPanel()->incident().id, QString("inc-9"));
    }

    // Alarms that come in one turn, each opening its incident, select and show only the last,
    // once, in the panel already there.
    void aBurstOfOpeningsShowsTheLastOnce_data()
    {
        QTest::addColumn<int>("openings");
        QTest::newRow("one") << 1;
        QTest::newRow("five") << 5;
    }

    void aBurstOfOpeningsShowsTheLastOnce()
    {
        QFETCH(int, openings);
        QueueScreen s;
        IncidentQueueView* view = s.view();
        s.clickRowOf("inc-1");
        // Kept to compare the pointer at the end, which shows that the burst reuses this panel and
        // does not build another.
        QueueIncidentPanel* panel = view->incidentPanel();
        QVERIFY(panel);
        int selectionChanges = 0;
        // Ends the connection when the test returns. It is declared after the counter and so
        // destroyed before it, while the model lives longer; a later signal can never reach a
        // counter that is gone.
        QObject context;
        connect(&view->model(), &QAbstractItemModel::dataChanged, &context,
                [&](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                    // Only signals that carry the selected role and nothing else are counted, so
                    // changes to the data of a row do not add to the number.
                    if (roles == QList<int>{IncidentQueueModel::selectedRole})
                        ++selectionChanges;
                });

        QString last;
        for (int i = 0; i < openings; ++i) {
            last = QStringLiteral("burst-%1").arg(i);
            // As an alarm does: the route first, then the incident reaches the queue.
            s.f.router().go(incidentLocation(last, QString::number(i)));
            // Each incident is a minute newer than the one before, from 09:10 for burst-0 to 09:14
            // for burst-4, so the last one ends up in row 0.
            QJsonObject json =
                newIncident(last, QStringLiteral("2026-12-01T09:%1:00Z").arg(10 + i));
            json.insert("status", "NEW");
            s.f.queue().applyIncident(Incident::fromJson(json));
        }
        // Nothing has moved yet although every route and incident is in: the opening waits for the
        // event loop, which is what lets a burst end in one selection.
        QCOMPARE(view->selectedIncidentId(), std::optional<QString>("inc-1"));
        QCOMPARE(panel->incident().id, QString("inc-1"));

        QVERIFY(awaitUntil([&] { return view->selectedIncidentId() == last; }));
        settle();
        QCOMPARE(view->incidentPanel(), panel);
        QCOMPARE(panel->incident().id, last);
        QCOMPARE(view->model().incidentAt(0).id, last);
        // The row selected before and the last one's: the selection moved once.
        QCOMPARE(selectionChanges, 2);
    }

    // A selection that leaves the queue leaves the panel empty.
    void thePanelShowsWhatTheQueueHolds()
    {
        QueueScreen s;
        IncidentQueueView* view = s.view();
        QCOMPARE(view->panelMessage(), QString("Select an incident from the queue"));
        s.clickRowOf("inc-2");
        QVERIFY(view->incidentPanel());
        QCOMPARE(view->incidentPanel()->objectEventsExpanded(), true);
        QTest::mouseClick(view->incidentPanel()->objectEventsBar(), Qt::LeftButton);
        QCOMPARE(view->incidentPanel()->arrowIcon(), QString("altArrowUp"));

        // Taken through the queue and not with the panel's button, so the tab stays and the view
        // has to deal with a selected incident that has left the list.
        QVERIFY(await(s.f.queue().take("inc-2")));
        QTRY_VERIFY(!view->incidentPanel());
        QCOMPARE(view->panelMessage(), QString("Select an incident from the queue"));
        // The id stays selected though no row has it any more; the panel depends on what the queue
        // holds, not on the id alone.
        QCOMPARE(view->selectedIncidentId(), std::optional<QString>("inc-2"));
    }

    void theTakeControlsFollowThePermissions_data()
    {
        QTest::addColumn<bool>("readonlyOperator");
        QTest::addColumn<bool>("shown");
        QTest::newRow("operator") << false << true;
        // Nothing is processable for a read-only operator on the double.
        QTest::newRow("read-only operator") << true << false;
    }

    void theTakeControlsFollowThePermissions()
    {
        QFETCH(bool, readonlyOperator);
        QFETCH(bool, shown);
        QList<ProviderOverride> overrides;
        if (readonlyOperator)
            overrides << isReadonlyOperatorProvider.overrideWithValue(std::make_shared<bool>(true));
        QueueScreen s({.overrides = overrides});
        QCOMPARE(s.view()->takeAllButton()->isVisible(), shown);
        // A read-only operator can still choose a row and see its panel; only the controls for
        // taking are left out.
        s.clickRowOf("inc-1");
        QVERIFY(s.view()->incidentPanel());
        QCOMPARE(s.view()->incidentPanel()->showsTakeArea(), shown);
    }

    // The first waiting incident turns the accent red; the page does not wait for a rebuild.
    void theAccentTurnsAtOnce()
    {
        QueueScreen s;
        s.clickRowOf("inc-1");
        const QColor blue(0xFF002FA7u);
        const QColor red(0xFFDC2222u);
        QCOMPARE(s.view()->takeAllButton()->fill(), blue);
        QCOMPARE(s.view()->incidentPanel()->takeButton()->fill(), blue);
        // A named local, so it lives until the test ends. The fills are read right after it with
        // no turn of the event loop, so both buttons must follow the accent without waiting for an
        // event.
        AccentGuard alarm(true);
        QCOMPARE(s.view()->takeAllButton()->fill(), red);
        QCOMPARE(s.view()->incidentPanel()->takeButton()->fill(), red);
    }

    // A row that arrives above the footer moves it down, whether it is in sight or below the
    // rows shown.
    void theFooterStaysUnderTheLastRow_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("in sight") << 3;
        QTest::newRow("out of sight") << 40;
    }

    void theFooterStaysUnderTheLastRow()
    {
        QFETCH(int, count);
        // Runs without a service; the state comes from put() alone, so the test decides exactly
        // which rows there are.
        MonitoringFrame f(MonitoringFrame::Service::none, {placedQueue()});
        auto* view = f.showAfterFirstLoad(new IncidentQueueView(*f.scope, {}));
        QVERIFY(view);
        IncidentQueueState state;
        QList<Incident> items;
        for (int i = 0; i < count; ++i)
            items << Incident::fromJson(
                newIncident(QStringLiteral("p%1").arg(i), "2026-12-01T08:00:00Z"));
        state.items = items;
        f.placed().put(state);
        settle();
        IncidentQueueTable* table = view->table();
        QWidget* footer = table->footerWidget();
        // The footer's position and the row's are both in viewport coordinates and can be compared
        // directly. The row is looked up on each call, so the same check holds after an insertion
        // has moved the footer down by one.
        const auto footerUnderLastRow = [&] {
            const int row = view->model().footerRow();
            return footer->isVisible() && footer->y() == table->rowViewportPosition(row) &&
                   footer->height() == table->rowHeight(row);
        };
        QVERIFY(awaitUntil(footerUnderLastRow));
        // Guards the test data: 3 rows must leave the footer in sight and 40 must push it out, or
        // the two cases would test the same thing.
        const bool inSight = table->viewport()->rect().intersects(footer->geometry());
        QCOMPARE(inSight, count < 10);

        state.items.insert(0, Incident::fromJson(newIncident("live", "2026-12-01T09:00:00Z")));
        f.placed().put(state);
        settle();
        // Brings the footer of the long list into sight; its place is then checked after both the
        // insertion and the scrolling.
        table->scrollToBottom();

        QCOMPARE(view->model().incidentAt(0).id, QString("live"));
        QVERIFY(table->viewport()->rect().intersects(footer->geometry()));
        QVERIFY(awaitUntil(footerUnderLastRow));
    }

    void theBodyAndTheFooterFollowTheQueue_data()
    {
        QTest::addColumn<bool>("loading");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("hasNext");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("footer");
        QTest::addColumn<bool>("spinner");
        // With no incidents the body carries the message and the footer stays blank. With
        // incidents it is the reverse: a spinner while loading, the closing text once there is no
        // next page, and nothing while more can still be fetched.
        QTest::newRow("the first page loading") << true << 0 << true << "Loading..."
                                                << "" << false;
        QTest::newRow("nothing in the queue") << false << 0 << false << "No incidents in the queue"
                                              << "" << false;
        QTest::newRow("the next page loading") << true << 3 << true << ""
                                               << "" << true;
        QTest::newRow("more to come") << false << 3 << true << ""
                                      << "" << false;
        QTest::newRow("all loaded") << false << 3 << false << ""
                                    << "All incidents loaded" << false;
    }

    void theBodyAndTheFooterFollowTheQueue()
    {
        QFETCH(bool, loading);
        QFETCH(int, count);
        QFETCH(bool, hasNext);
        QFETCH(QString, body);
        QFETCH(QString, footer);
        QFETCH(bool, spinner);
        MonitoringFrame f(MonitoringFrame::Service::none, {placedQueue()});
        auto* view = f.showAfterFirstLoad(new IncidentQueueView(*f.scope, {}));
        QVERIFY(view);

        IncidentQueueState state;
        QList<IncidentRow> items;
        for (int i = 0; i < count; ++i)
            items << Incident::fromJson(
                newIncident(QStringLiteral("p%1").arg(i), "2026-12-01T08:00:00Z"));
        state.items = items;
        state.loading = loading;
        state.hasNext = hasNext;
        f.placed().put(state);

        // Compared right after put() without settling, so the view has to follow a new state
        // within that call.
        QCOMPARE(view->bodyMessage(), body);
        // Without incidents the table and its footer are not shown at all.
        if (count > 0) {
            QCOMPARE(view->table()->footerText(), footer);
            QCOMPARE(view->table()->footerShowsSpinner(), spinner);
            // The footer is the table's last row, across the whole width.
            const QModelIndex last = view->model().index(count, 0);
            // With three incidents in rows 0 to 2, the footer widget sits in row 3 and spans every
            // column.
            QCOMPARE(view->table()->indexWidget(last), view->table()->footerWidget());
            QCOMPARE(view->table()->columnSpan(count, 0), int(IncidentQueueModel::columnCount_));
        }
    }
};

// The Q_OBJECT class is declared in a source file, so the moc output has to be included below it
// for its meta-object code to be compiled.
ZT_WIDGET_TEST_MAIN(IncidentQueueViewTest)
#include "IncidentQueueViewTest.moc"
