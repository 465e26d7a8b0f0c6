/*
 * Drives the object card page over a service double and checks how the selection shared in the
 * objects list decides between the table and the card. A test that shows a page first builds a
 * Session, which signs in with a stand-still clock, its own window manager and its own routes, and
 * then opens pages on that session's scope. Tests change the selection through the list notifier,
 * a page key, a click or the keyboard, and read the outcome from the page's widgets and from the
 * list requests the double received. The session is declared before the page so that the scope
 * outlives it.
 */
#include "areas/objects/widgets/cardpage/ObjectCardPage.h"
#include "app/platform/PlatformProviders.h"
#include "app/router/RouteSetup.h"
#include "app/router/RouterProviders.h"
#include "areas/devices/ObjectsSubscriptionNotifier.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/ObjectsListRefresh.h"
#include "areas/objects/widgets/ObjectsSidePanel.h"
#include "areas/objects/widgets/ObjectsTableModel.h"
#include "areas/objects/widgets/ObjectsTablePanel.h"
#include "areas/objects/widgets/card/ObjectCardView.h"
#include "areas/objects/widgets/cardpage/ObjectCardListItem.h"
#include "areas/objects/widgets/cardpage/ObjectCardListPane.h"
#include "areas/objects/widgets/list/ToolbarButton.h"
#include "base/Palette.h"
#include "devserver/DemoObjects.h"
#include "devserver/DemoObjectsCatalog.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/FakeWindowManager.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QScrollBar>

using namespace zt;
using namespace zt::testing;

namespace objectcardpagetest {

// The table's own loads and the lookups of a key both go to this path. They are told apart by the
// search field of the request body, which is empty for the table's loads.
const QString kUnifiedPath = QStringLiteral("hub/getObjects/unified");

std::shared_ptr<RouteSetup> objectsRoutes()
{
    // Two bare routes and a guard that names no redirect for any location. The router therefore
    // stays wherever a test sends it, and the path it ends on can be compared directly.
    auto setup = std::make_shared<RouteSetup>();
    setup->table = {Route{QStringLiteral("/objects"), {}}, Route{QStringLiteral("/journal"), {}}};
    setup->guard = [](Ref&, std::function<void()>) -> Router::Redirect {
        return [](const Location&) -> std::optional<QString> { return std::nullopt; };
    };
    return setup;
}

// A field of the double's object at that place of its whole list (the demo objects first).
QString listedField(int index, const char* key)
{
    // The index runs over the demo rows followed by the catalogue rows and must lie inside the
    // joined list. An absent field, or one that is not a string, reads as an empty string, which
    // is what listedWith tests for.
    const QList<dev::DemoObjectRow> rows =
        dev::DemoObjects::demoRows() + dev::DemoObjectsCatalog::rows();
    return rows.at(index).element.value("object").toObject().value(QLatin1String(key)).toString();
}

QString listedId(int index)
{
    return listedField(index, "id");
}

// The first place from there on whose object has that field: some hubs have no device id.
int listedWith(int from, const char* key)
{
    // The starting place is tried first, so it is returned itself when its object has the field.
    // There is no upper bound: the caller has to pick a start with a matching object at or after
    // it.
    int index = from;
    while (listedField(index, key).isEmpty())
        ++index;
    return index;
}

// The operator signed in on the double's long list, the window shown, time standing still.
struct Session
{
    // Members are built in the order of declaration, and the initializer of signedIn hands this
    // window to the provider override. It therefore has to stay declared before signedIn.
    std::shared_ptr<FakeWindowManager> window = std::make_shared<FakeWindowManager>();
    SignedIn signedIn;

    Session()
        : signedIn(
              SignedInOptions{.overrides = {windowManagerProvider.overrideWithValue(window),
                                            routeSetupProvider.overrideWithValue(objectsRoutes())},
                              .stillTime = true})
    {
        // The periodic reload skips its ticks while the window is not visible, so a session starts
        // with a visible one. The texts chosen below outlive the session, which is why the
        // destructor puts the Russian ones back for the next test.
        window->visible = true;
        setCurrentTexts(AppTextsEn);
    }
    ~Session() { setCurrentTexts(AppTextsRu); }

    ObjectsListNotifier& list() { return signedIn.scope->notifier(objectsListProvider); }
    const ObjectsListState& state() { return signedIn.scope->read(objectsListProvider); }
    // An empty string stands for no selection, so a test can compare ids without first checking
    // the optional.
    QString selectedId() { return state().selected ? state().selected->id : QString(); }
    qsizetype listRequests() const { return signedIn.service.requestsTo(kUnifiedPath).size(); }
    Router& router() { return signedIn.scope->read(routerProvider); }
    // Holds only if the load succeeded and brought at least one object. Tests that index into the
    // items call it first; the first page holds 50 objects, so places 0 to 49 can then be used.
    bool loadList() { return await(list().loadObjectsList()) && !state().items.isEmpty(); }

    std::unique_ptr<ObjectCardPage> open(std::optional<QString> key = std::nullopt)
    {
        // The page has no parent and belongs to the caller, who ends its life with reset or by
        // leaving the scope. It is shown here because isVisible, which many checks use, is false
        // for a child of a window that was not shown.
        auto page = std::make_unique<ObjectCardPage>(*signedIn.scope, std::move(key));
        page->resize(1280, 760);
        page->show();
        return page;
    }
};

} // namespace objectcardpagetest

using namespace objectcardpagetest;

class ObjectCardPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theSelectionChoosesTableOrCard()
    {
        Session session;
        auto page = session.open();
        // Nothing loads the list explicitly here: the test opens the page and waits until the
        // objects have arrived.
        QVERIFY(awaitUntil([&] { return !session.state().items.isEmpty(); }));
        QVERIFY(page->tablePanel()->isVisible());
        QVERIFY(page->sidePanel()->isVisible());
        QVERIFY(!page->cardView());

        // A copy, not a reference into the state, so it can still be compared after the selection
        // has changed the state.
        const MonitoredObject third = session.state().items.at(2);
        session.list().selectObject(third);
        // Checked straight after the selection with no wait, so the page has to swap the table for
        // the card within the same call.
        QVERIFY(page->cardView());
        QVERIFY(page->cardView()->isVisible());
        QCOMPARE(page->cardView()->object(), third);
        QVERIFY(page->listPane()->isVisible());
        QCOMPARE(page->listPane()->width(), 256);
        QVERIFY(!page->tablePanel()->isVisible());

        // Another object goes to the same card, which keeps its subscriptions across.
        ObjectCardView* card = page->cardView();
        const MonitoredObject fifth = session.state().items.at(4);
        session.list().selectObject(fifth);
        QCOMPARE(page->cardView(), card);
        QCOMPARE(card->object(), fifth);
        QCOMPARE(page->listPane()->selectedObject(), fifth);

        session.list().clearSelectedObject();
        // Clearing drops the card altogether, while the list pane still exists and is merely
        // hidden.
        QVERIFY(!page->cardView());
        QVERIFY(page->tablePanel()->isVisible());
        QVERIFY(!page->listPane()->isVisible());
    }

    void aKeyOpensItsObject_data()
    {
        // An empty "selected" means the key must select nothing, and "lookups" is the number of
        // searches the page may send for it. Places 5 and 40 lie in the first page of 50 and are
        // found without a search. Places 300 to 303 lie beyond it and cost one.
        QTest::addColumn<bool>("listLoaded");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("lookups");
        QTest::newRow("a loaded object's id") << true << listedId(40) << listedId(40) << 0;
        QTest::newRow("a loaded object's number") << true << "3003"
                                                  << "h-30" << 0;
        QTest::newRow("a loaded object's device id")
            << true << listedField(5, "deviceId") << listedId(5) << 0;
        QTest::newRow("a hub not loaded yet")
            << true << listedField(302, "hubId") << listedId(302) << 1;
        QTest::newRow("the device id of one not loaded yet")
            << true << listedField(303, "deviceId") << listedId(303) << 1;
        QTest::newRow("the number of one not loaded yet")
            << true << listedField(300, "nodaNumber") << listedId(300) << 1;
        // The service's search looks at numbers, names, addresses and device ids.
        QTest::newRow("an id the search does not know") << true << listedId(300) << "" << 1;
        QTest::newRow("nothing loaded at all") << false << "1001"
                                               << "h-10" << 1;
        QTest::newRow("no such object") << true << "no-such-object"
                                        << "" << 1;
        // Trimming leaves nothing of this key, so it counts as no key and no search is sent, just
        // as for the empty one below.
        QTest::newRow("a blank key") << true << "   "
                                     << "" << 0;
        QTest::newRow("an empty key") << true << ""
                                      << "" << 0;
        QTest::newRow("a path") << true << "../../etc"
                                << "" << 1;
        // The key is compared whole, so "h-10" followed by a NUL is not the loaded object h-10.
        // Trimming removes white space but not the NUL, so the search goes out with it still in
        // place.
        QTest::newRow("an encoded NUL") << true << QString("h-10") + QChar(0) << "" << 1;
        QTest::newRow("ten thousand characters") << true << QString(10000, u'x') << "" << 1;
    }
    void aKeyOpensItsObject()
    {
        QFETCH(bool, listLoaded);
        QFETCH(QString, key);
        QFETCH(QString, selected);
        QFETCH(int, lookups);
        Session session;
        if (listLoaded)
            QVERIFY(session.loadList());
        auto page = session.open(key);
        // The table's own loads search for nothing.
        const auto keyLookups = [&] {
            // Collects the search texts rather than a count, so the last check sees both how many
            // lookups went out and what they asked for.
            QStringList searches;
            for (const auto& request : session.signedIn.service.requestsTo(kUnifiedPath)) {
                const QString search = request.json()["search"].toString();
                if (!search.isEmpty())
                    searches.append(search);
            }
            return searches;
        };
        if (!selected.isEmpty()) {
            QVERIFY(awaitUntil([&] { return session.selectedId() == selected; }));
            QVERIFY(page->cardView());
            QCOMPARE(page->cardView()->object().id, selected);
        } else {
            // The lookup goes out once the page has settled; its answer must select nothing.
            if (lookups)
                QVERIFY(awaitUntil([&] { return !keyLookups().isEmpty(); }));
            // That nothing happens cannot be waited for, so a fixed pause gives a wrong selection
            // the time to show up.
            QTest::qWait(100);
            QVERIFY(!session.state().selected);
            QVERIFY(!page->cardView());
        }
        // Compares the whole list: a second lookup, or one sent with the blanks still around the
        // key, fails here.
        QCOMPARE(keyLookups(), lookups ? QStringList{key.trimmed()} : QStringList{});
    }

    void aKeyThatFindsNothingIsLookedUpAgainOnlyOnceItChanges()
    {
        Session session;
        QVERIFY(session.loadList());
        // An object is already selected before the page opens with its unknown key. The later
        // check on this id shows that a lookup without a result leaves the earlier choice alone.
        MonitoredObject shown = session.state().items.at(1);
        session.list().selectObject(shown);
        auto page = session.open(QString("no-such-object"));
        // The page notes the key as synced although nothing matched it. Both the repeated sync and
        // the repeated setObjectId below rely on that to send no further request.
        QVERIFY(awaitUntil([&] { return page->lastSyncedId() == QString("no-such-object"); }));
        QTest::qWait(100);
        const qsizetype afterFirst = session.listRequests();
        QCOMPARE(session.selectedId(), shown.id);

        QVERIFY(await(page->syncSelectedObject()));
        page->setObjectId(QString("no-such-object"));
        QTest::qWait(50);
        QCOMPARE(session.listRequests(), afterFirst);

        // The address names another object while the page stays.
        const int other = listedWith(310, "hubId");
        // An object from place 310 on is far outside the loaded page, so the new key needs a
        // lookup. Exactly one more request than before is expected.
        page->setObjectId(listedField(other, "hubId"));
        QVERIFY(awaitUntil([&] { return session.selectedId() == listedId(other); }));
        QCOMPARE(session.listRequests(), afterFirst + 1);
        QCOMPARE(page->cardView()->object().id, listedId(other));
    }

    void aPageBuiltInAnothersPlaceKeepsTheUsersChoice()
    {
        Session session;
        QVERIFY(session.loadList());
        auto first = session.open(QString("3003"));
        QVERIFY(awaitUntil([&] { return session.selectedId() == "h-30"; }));
        const MonitoredObject chosen = session.state().items.at(7);
        session.list().selectObject(chosen);

        // A change of language builds the page anew before the last one goes.
        auto again = session.open(QString("3003"));
        // The second page was built while the first still existed, and so it takes the key as
        // already handled and keeps the user's choice. Further down no page is left between the
        // two, and the same key is looked up again.
        first.reset();
        QTest::qWait(50);
        QCOMPARE(session.selectedId(), chosen.id);
        QCOMPARE(again->cardView()->object().id, chosen.id);

        // Left and opened afresh at the same address, the key is looked up again.
        again.reset();
        auto fresh = session.open(QString("3003"));
        QVERIFY(awaitUntil([&] { return session.selectedId() == "h-30"; }));
    }

    void theBackActionsClearTheSelectionAndLeaveTheKey_data()
    {
        QTest::addColumn<std::optional<QString>>("key");
        QTest::addColumn<QString>("location");
        QTest::newRow("opened with a key") << std::optional<QString>("h-10") << "/objects";
        QTest::newRow("opened without") << std::optional<QString>() << "/journal";
    }
    void theBackActionsClearTheSelectionAndLeaveTheKey()
    {
        QFETCH(std::optional<QString>, key);
        QFETCH(QString, location);
        Session session;
        QVERIFY(session.loadList());
        // The router starts on the journal so that a move is visible. Going back from a page with
        // a key leads to /objects and so drops the key, while a page without one leaves the
        // location as it was.
        session.router().go("/journal");
        session.list().selectObject(session.state().items.at(0));
        auto page = session.open(key);
        QVERIFY(awaitUntil([&] { return page->cardView() != nullptr; }));
        QVERIFY(awaitUntil([&] { return page->listPane()->backButton()->isVisible(); }));
        QCOMPARE(page->listPane()->backButton()->toolTip(), "Back to the list");
        page->listPane()->backButton()->press();
        QVERIFY(!session.state().selected);
        QCOMPARE(session.router().state().location.path, location);
    }

    void theListTakesLiveChangesForThePagesLife()
    {
        Session session;
        // Live updates have to last as long as at least one page exists. With a plain flag that
        // each page sets when built and clears when destroyed, dropping the first of two pages
        // would turn them off, and the second check would fail.
        ObjectsListNotifier& list = session.list();
        auto first = session.open();
        QVERIFY(list.liveUpdates());
        // A route change builds the next page before the last one goes.
        auto second = session.open();
        first.reset();
        QVERIFY(list.liveUpdates());
        second.reset();
        QVERIFY(!list.liveUpdates());
    }

    void thePeriodicReloadFollowsTheSubscriptionAndTheWindow()
    {
        Session session;
        QVERIFY(session.loadList());
        session.list().selectObject(session.state().items.at(0));
        auto page = session.open();
        QCOMPARE(page->refreshPeriodMs(), ObjectsListRefresh::plainPeriodMs);
        const auto reloads = [&] { return session.listRequests(); };
        qsizetype count = reloads();

        // One plain period is 30 s, so this step makes one tick and exactly one more request.
        session.signedIn.time->advanceMs(30'000);
        QVERIFY(awaitUntil([&] { return reloads() == count + 1; }));
        // The reload's answer lands before the next is counted.
        QTest::qWait(100);
        count = reloads();

        // Minimised or in the tray: the ticks pass without a reload.
        session.window->visible = false;
        // Two plain periods pass while the window is hidden, and neither of them may add a
        // request.
        session.signedIn.time->advanceMs(60'000);
        QTest::qWait(50);
        QCOMPARE(reloads(), count);
        session.window->visible = true;

        // Live changes confirmed: every 120 s.
        session.signedIn.scope->notifier(objectsSubscriptionProvider).set(true);
        QCOMPARE(page->refreshPeriodMs(), ObjectsListRefresh::subscribedPeriodMs);
        // Stops one second short of the 120 s period. A timer still running at 30 s would have
        // reloaded by now; the last second then completes the period and brings the one reload.
        session.signedIn.time->advanceMs(119'000);
        QTest::qWait(50);
        QCOMPARE(reloads(), count);
        session.signedIn.time->advanceMs(1'000);
        QVERIFY(awaitUntil([&] { return reloads() == count + 1; }));

        // The channel closed: 30 s again.
        session.signedIn.scope->notifier(objectsSubscriptionProvider).set(false);
        QCOMPARE(page->refreshPeriodMs(), ObjectsListRefresh::plainPeriodMs);
        // The page gone, nothing ticks.
        page.reset();
        // Counted after the page is gone. The 120 s that follow would hold four plain periods if a
        // timer had survived the page.
        count = reloads();
        session.signedIn.time->advanceMs(120'000);
        QTest::qWait(50);
        QCOMPARE(reloads(), count);
    }

    void anItemSaysNameNumberAndDeviceId_data()
    {
        // Empty fields turn into a placeholder for the name and a dash for the number and the id.
        // A line break in a name becomes a blank, so the name stays one line of text.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("techId");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("all given") << "Аптека"
                                   << "1001"
                                   << "h-1" << QStringList{"Аптека", "Number 1001", "Hub ID h-1"};
        QTest::newRow("none given") << ""
                                    << ""
                                    << "" << QStringList{"Unnamed", "Number —", "Hub ID —"};
        QTest::newRow("a name over lines")
            << "Склад\nномер 2"
            << "7"
            << "d" << QStringList{"Склад номер 2", "Number 7", "Hub ID d"};
    }
    void anItemSaysNameNumberAndDeviceId()
    {
        QFETCH(QString, name);
        QFETCH(QString, number);
        QFETCH(QString, techId);
        QFETCH(QStringList, lines);
        // There is no Session in this test, so it sets the English texts itself and returns to the
        // Russian ones at its end.
        setCurrentTexts(AppTextsEn);
        MonitoredObject object;
        object.name = name;
        object.number = number;
        object.techId = techId;
        const ObjectCardListItemTexts texts = objectCardListItemTexts(object);
        QCOMPARE((QStringList{texts.name, texts.number, texts.hubId}), lines);
        setCurrentTexts(AppTextsRu);
    }

    void thePaneMarksTheShownObjectAndChoosesAnother()
    {
        Session session;
        QVERIFY(session.loadList());
        // The second row is chosen, not the first, so that a pane marking its first row by default
        // would not pass. Row 0 serves as the unmarked card to compare with.
        session.list().selectObject(session.state().items.at(1));
        auto page = session.open();
        ObjectCardListPane* pane = page->listPane();
        QVERIFY(awaitUntil([&] { return pane->view()->isVisible(); }));
        QVERIFY(!pane->emptyLine());
        QCOMPARE(pane->model()->rowCount(), 50);
        QCOMPARE(pane->refreshButton()->label(), "Refresh");

        // The shown object's card wears the accent on its left edge; the others do not.
        QListView* view = pane->view();
        // Both colours are read from one picture of the viewport, two pixels in from a card's left
        // edge and at half its height.
        QImage shot = view->viewport()->grab().toImage();
        const QRect marked = view->visualRect(pane->model()->index(1));
        const QRect plain = view->visualRect(pane->model()->index(0));
        QCOMPARE(shot.pixelColor(marked.left() + 2, marked.center().y()), colourAt(accentColour()));
        QCOMPARE(shot.pixelColor(plain.left() + 2, plain.center().y()),
                 colourAt(palette::listItemSurface));

        // visualRect gives viewport coordinates, so the click goes to the viewport and not to the
        // view itself.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(pane->model()->index(3)).center());
        QCOMPARE(session.selectedId(), session.state().items.at(3).id);
        QCOMPARE(page->cardView()->object().id, session.state().items.at(3).id);
        // The border leaves the card given up and reaches the chosen one over a short fade.
        const auto edgeOf = [&](int row) {
            // Each call grabs the viewport anew, which lets the wait below follow the fade until
            // it has ended.
            const QRect card = view->visualRect(pane->model()->index(row));
            return view->viewport()->grab().toImage().pixelColor(card.left() + 2,
                                                                 card.center().y());
        };
        // Taken right after the click, while the fade is still running: the chosen card has not
        // reached the accent yet, and the one given up has not lost it entirely.
        QVERIFY(edgeOf(3) != colourAt(accentColour()));
        QVERIFY(edgeOf(1) != colourAt(palette::listItemSurface));
        QVERIFY(awaitUntil([&] {
            return edgeOf(3) == colourAt(accentColour()) &&
                   edgeOf(1) == colourAt(palette::listItemSurface);
        }));

        // The keyboard walks the list and Enter shows the object under it.
        view->setFocus();
        // Making row 5 current does not yet show its object. Down moves to row 6, and Enter then
        // selects the object of that row.
        view->setCurrentIndex(pane->model()->index(5));
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(session.selectedId(), session.state().items.at(6).id);
    }

    void thePaneSaysNothingFoundWithoutObjects()
    {
        Session session;
        // The object is selected without any list loaded, so the card has something to show while
        // the pane has no rows. The checks follow at once, before a load could fill the list.
        MonitoredObject alone;
        alone.id = "h-10";
        session.list().selectObject(alone);
        auto page = session.open();
        QVERIFY(page->listPane()->emptyLine());
        QCOMPARE(page->listPane()->emptyLine()->text(), "Nothing found");
        QVERIFY(page->cardView());
    }

    void scrollingNearTheEndAsksForOneNextPage()
    {
        Session session;
        QVERIFY(session.loadList());
        session.list().selectObject(session.state().items.at(0));
        auto page = session.open();
        ObjectCardListPane* pane = page->listPane();
        QVERIFY(awaitUntil([&] { return pane->view()->isVisible(); }));
        const qsizetype before = session.listRequests();
        // Slow enough for the ring to be seen.
        session.signedIn.service.service().area<dev::DemoObjects>().setListDelay(300);
        QScrollBar* bar = pane->view()->verticalScrollBar();
        // The content has to be taller than the near-end zone. Otherwise every scroll position
        // would count as near the end, and the step to 10 would already ask for a page.
        QVERIFY(bar->maximum() > ObjectCardListPane::nearEndPx);
        // Far from the end, nothing.
        bar->setValue(10);
        QTest::qWait(20);
        QCOMPARE(session.listRequests(), before);
        // A burst of scroll steps within one frame asks once.
        for (int step = 0; step < 5; ++step)
            bar->setValue(bar->maximum() - 100 - step);
        // The five steps went to five different values, from 100 to 104 pixels before the end, so
        // each was a real change of the bar. Together they leave one scheduled load, which the
        // request count below confirms.
        QVERIFY(pane->loadMoreScheduled());
        QVERIFY(awaitUntil([&] { return session.state().loadingMore; }));
        QVERIFY(pane->loadMoreRing());
        // The second page of 50 joins the first, which makes 100 rows.
        QVERIFY(awaitUntil([&] { return session.state().items.size() == 100; }));
        QCOMPARE(session.listRequests(), before + 1);
        QVERIFY(!pane->loadMoreRing());
        QCOMPARE(pane->model()->rowCount(), 100);
    }
};

// The test class is declared in this source file, so the moc output has to be included after it.
ZT_WIDGET_TEST_MAIN(ObjectCardPageTest)
#include "ObjectCardPageTest.moc"
