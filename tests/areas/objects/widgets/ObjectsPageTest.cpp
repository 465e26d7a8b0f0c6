/*
 * Checks the widgets of the objects page against generated lists and accounts of different roles:
 * the table panel, the filter column, the section page that joins them, and the link text. The
 * widgets of a test share one scope, and the chosen filter, search, rows and loading flag live in
 * its objectsListProvider. A test changes that state through the notifier or by pressing a widget,
 * then reads the state and the widgets back. Loads are asynchronous, so row and count checks come
 * after a wait, while checks placed directly after a press require the change to be immediate.
 */
#include "ObjectsPageAccounts.h"
#include "api/access/Privileges.h"
#include "app/platform/PlatformProviders.h"
#include "app/router/RouteSetup.h"
#include "app/router/RouterProviders.h"
#include "areas/objects/ObjectFilters.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/texts/ObjectListTexts.h"
#include "areas/objects/widgets/DeviceQrDialog.h"
#include "areas/objects/widgets/MonitoringRequestsView.h"
#include "areas/objects/widgets/ObjectsSectionPage.h"
#include "areas/objects/widgets/ObjectsSidePanel.h"
#include "areas/objects/widgets/ObjectsTable.h"
#include "areas/objects/widgets/ObjectsTableDelegate.h"
#include "areas/objects/widgets/ObjectsTableModel.h"
#include "areas/objects/widgets/ObjectsTablePanel.h"
#include "areas/objects/widgets/cardpage/ObjectCardPage.h"
#include "areas/objects/widgets/list/ExportMenuButton.h"
#include "areas/objects/widgets/list/LinkText.h"
#include "areas/objects/widgets/list/ObjectFilterTab.h"
#include "areas/objects/widgets/list/SidebarActionButton.h"
#include "areas/objects/widgets/list/TableHeaderRow.h"
#include "areas/objects/widgets/list/ToolbarButton.h"
#include "base/Palette.h"
#include "kit/components/ListSearchToolbar.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/FakeUrlOpener.h"
#include "support/TestMain.h"

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>

using namespace zt;
using namespace zt::testing;
using namespace zt::testing::objectspage;

namespace objectspagetest {

// A signed-in session with the table panel in a shown window, for tests that need real geometry
// and visibility. The constructor does not wait for the list; tests that need rows call loaded()
// first.
struct PageOf
{
    PageOf(const QString& login, int total) : session(pageOptions(login, total))
    {
        window.resize(1280, 800);
        panel = new ObjectsTablePanel(*session.scope, &window);
        panel->resize(window.size());
        window.show();
    }
    const ObjectsListState& state() { return session.scope->read(objectsListProvider); }
    int rowRequests() const
    {
        // Requests that ask for a single row, or give no size, are left out, so the result is the
        // number of pages of rows fetched.
        int count = 0;
        for (const auto& request : session.service.requestsTo("hub/getObjects/unified"))
            count += request.json()["size"].toInt() > 1 ? 1 : 0;
        return count;
    }
    bool loaded()
    {
        // Needs at least one row, so it times out on an empty list; a test with total 0 has to
        // wait on the loading flag instead.
        return awaitUntil([this] { return !state().loading && !state().items.isEmpty(); });
    }

    // The order matters: members are destroyed in reverse, so window and the panel it owns go
    // before the session whose scope the panel uses.
    SignedIn session;
    QWidget window;
    ObjectsTablePanel* panel;
};

// Filter counts by code, as the answer gives them.
using Counts = QMap<QString, int>;

} // namespace objectspagetest

using namespace objectspagetest;

class ObjectsPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void theToolbarFollowsTheAccount_data()
    {
        QTest::addColumn<QString>("login");
        // "none" means the button does not exist, "greyed" that it is there but disabled, with a
        // tooltip naming the missing privilege.
        QTest::addColumn<QString>("exportState");
        QTest::addColumn<bool>("qr");
        QTest::newRow("an operator without the export privilege") << kOperator << "greyed" << true;
        QTest::newRow("an owner") << kExporter << "enabled" << true;
        QTest::newRow("installer-only") << kTestInstaller << "none" << false;
        QTest::newRow("personal") << kPersonal << "none" << false;
    }
    void theToolbarFollowsTheAccount()
    {
        QFETCH(QString, login);
        QFETCH(QString, exportState);
        QFETCH(bool, qr);
        SignedIn session(pageOptions(login, 10));
        // The panel is built after the privileges have arrived, so its buttons can be checked at
        // once without waiting for an update.
        QVERIFY(awaitUntil([&] { return session.scope->read(privilegesProvider).loaded; }));
        ObjectsTablePanel panel(*session.scope);
        ExportMenuButton* exporter = panel.exportButton();
        QCOMPARE(exporter == nullptr, exportState == "none");
        if (exporter) {
            const bool greyed = exportState == "greyed";
            QCOMPARE(exporter->isDisabled(), greyed);
            QCOMPARE(exporter->toolTip(),
                     greyed ? QString("Access denied: the «Export object data» privilege is "
                                      "required.")
                            : QString("Export data"));
            // Called for the disabled button as well: it must not create a menu even when asked
            // directly.
            exporter->openMenu();
            QCOMPARE(exporter->menu() != nullptr, !greyed);
        }
        QCOMPARE(panel.qrButton() != nullptr, qr);
        // These hold for each of the four accounts, including those without the export and QR
        // buttons.
        QVERIFY(panel.refreshButton()->isEnabled());
        QVERIFY(!panel.addButton()->isEnabled());
        QCOMPARE(panel.addButton()->label(), "Add object");
    }

    void theExportMenuOffersTheThreeFormats()
    {
        SignedIn session(pageOptions(kExporter, 10));
        QVERIFY(awaitUntil([&] { return session.scope->read(privilegesProvider).loaded; }));
        ObjectsTablePanel panel(*session.scope);
        QList<ObjectExportFormat> chosen;
        // The action only records the format, so nothing is exported or written by the test.
        panel.setExportAction([&](ObjectExportFormat format) { chosen.append(format); });
        panel.exportButton()->openMenu();
        QMenu* menu = panel.exportButton()->menu();
        QVERIFY(menu);
        QStringList labels;
        for (QAction* action : menu->actions())
            labels.append(action->text());
        QCOMPARE(labels, (QStringList{"Excel (.xlsx)", "PDF (.pdf)", "XML (.xml)"}));
        // The entry at index 1 is the PDF one. Comparing the whole list also shows that one choice
        // calls the action once.
        menu->actions().at(1)->trigger();
        QCOMPARE(chosen, QList<ObjectExportFormat>{ObjectExportFormat::pdf});
    }

    void anEmptyListSaysWhetherItIsLoading()
    {
        PageOf page(kOperator, 0);
        // The answer is held back for 300 ms so that the loading state lasts long enough to be
        // seen. Its item list is empty, so the second text must then replace the first.
        page.session.service.server().enqueue(
            "POST", "/api/v1/hub/getObjects/unified",
            dev::CannedReply::envelope(QJsonObject{{"items", QJsonArray{}}}).delayed(300));
        QVERIFY(awaitUntil([&] { return page.state().loading; }));
        QCOMPARE(page.panel->emptyText(), "Loading…");
        QVERIFY(awaitUntil([&] { return !page.state().loading; }));
        QCOMPARE(page.panel->emptyText(), "No objects loaded for this filter");
    }

    void theTableHasOneRowAnObjectAndTheRingWhileMoreFollow()
    {
        PageOf page(kOperator, 80);
        QVERIFY(page.loaded());
        ObjectsTable* table = page.panel->table();
        QCOMPARE(page.panel->emptyText(), "");
        QCOMPARE(table->header()->titles(),
                 (QStringList{"NUMBER", "OBJECT NAME", "ADDRESS", "HUB ID"}));
        // The first page brings 50 of the 80 objects, and one more row at index 50 holds the ring
        // that stands for the rest.
        QCOMPARE(table->model()->rowCount(), 51);
        QVERIFY(table->model()->isLoadMoreRow(50));
        QVERIFY(table->loadMoreRing());
        QVERIFY(awaitUntil([&] { return table->view()->isVisible(); }));

        // However many scroll steps a frame brings, one next page.
        QScrollBar* bar = table->view()->verticalScrollBar();
        // Sets five positions, from the maximum down to four below it, without returning to the
        // event loop. Each is near enough to the end to ask for more, yet one request may follow.
        for (int step = 0; step < 5; ++step)
            bar->setValue(bar->maximum() - step);
        QVERIFY(awaitUntil([&] { return page.state().items.size() == 80; }));
        // Leaves time for a surplus request to show up before the count. Two is the first page
        // plus the next one.
        QTest::qWait(50);
        QCOMPARE(page.rowRequests(), 2);
        // With the 80 objects loaded hasNext is false, so the extra row is gone and the row count
        // equals the object count.
        QCOMPARE(table->model()->rowCount(), 80);
        QVERIFY(!table->model()->hasLoadMoreRow());

        // A row press chooses its object.
        const QModelIndex third = table->model()->index(2);
        // The list is still scrolled to its end, where the third row lies outside the viewport;
        // without this the click position would miss it.
        table->view()->scrollTo(third);
        QTest::mouseClick(table->view()->viewport(), Qt::LeftButton, {},
                          table->view()->visualRect(third).center());
        QVERIFY(page.state().selected);
        // Rows and generated objects both count from zero, so index 2 is "h-0002".
        QCOMPARE(page.state().selected->id, "h-0002");
    }

    void aRequestCategoryShowsItsRequestsInsteadOfTheTable()
    {
        PageOf page(kOperator, 30);
        QVERIFY(page.loaded());
        // Queued before the filter is set, because choosing a request category sends the request
        // this answers.
        page.session.service.server().enqueue("POST", "/api/v1/monitoring-request/filter",
                                              dev::CannedReply::envelope(pendingRequests()));
        QVERIFY(await(
            page.session.scope->notifier(objectsListProvider).setObjectsFilter("REQUEST_USERS")));
        QVERIFY(page.panel->requestsView());
        // The queued rows hold no values for the first three columns, hence the dashes; the date
        // "2026-12-01T10:11:00" is shown as "01/12/2026 10:11".
        QCOMPARE(page.panel->requestsView()->rowTexts(),
                 (QStringList{"— | — | — | 01/12/2026 10:11", "— | — | — | 02/12/2026 10:12",
                              "— | — | — | 03/12/2026 10:13", "— | — | — | 04/12/2026 10:14"}));
        QVERIFY(page.panel->requestsView()->isVisible());
        QVERIFY(!page.panel->table()->isVisible());
        QVERIFY(page.panel->toolbar()->isVisible());

        // Leaving the categories drops the view; the objects come back.
        const QPointer<MonitoringRequestsView> view = page.panel->requestsView();
        QVERIFY(await(page.session.scope->notifier(objectsListProvider).setObjectsFilter("ALL")));
        // view is a QPointer and turns null when the widget is really destroyed, so this waits for
        // the deletion and not just for the view to be hidden.
        QVERIFY(awaitUntil([&] { return !view; }));
        QVERIFY(!page.panel->requestsView());
        QVERIFY(awaitUntil([&] { return page.panel->table()->isVisible(); }));
    }

    void theQrButtonOpensItsDialog()
    {
        PageOf page(kOperator, 3);
        page.panel->qrButton()->press();
        // Not awaited: the dialog must be a visible child of the panel as soon as the press
        // returns.
        DeviceQrDialog* dialog = page.panel->findChild<DeviceQrDialog*>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->title(), "Generate a QR code for a device");
        QCOMPARE(dialog->closeButton()->text(), "Close");
        dialog->closeButton()->click();
        // findChild finds hidden widgets too, so closing has to destroy the dialog, not merely
        // hide it.
        QVERIFY(awaitUntil([&] { return !page.panel->findChild<DeviceQrDialog*>(); }));
    }

    void aCellIsOneLine_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("line");
        // An empty value becomes the placeholder passed as the second argument.
        QTest::newRow("empty") << ""
                               << "—";
        // A line feed, a tab, a control character and the Unicode line separator each turn into
        // one space, since any of them could break or garble a one-line cell.
        QTest::newRow("line breaks and controls") << "a\nb\tc\u0007d\u2028e"
                                                  << "a b c d e";
        QTest::newRow("right to left and emoji") << "שלום 🙂"
                                                 << "שלום 🙂";
    }
    void aCellIsOneLine()
    {
        QFETCH(QString, value);
        QFETCH(QString, line);
        QCOMPARE(objectCellLine(value, "—"), line);
        // A very long value must be cut. The check asks only for something shorter than the 10000
        // characters given and does not fix the limit.
        QVERIFY(objectCellLine(QString(10000, u'я'), "—").size() < 10000);
    }

    void theFilterColumnFollowsTheAccount_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QStringList>("titles");
        // The personal account has no request group, which takes its tabs from 12 to 8. The
        // installer-only one has three tabs under no group title.
        QTest::addColumn<int>("filters");
        QTest::addColumn<bool>("trash");
        QTest::addColumn<bool>("buttons");
        const QStringList all{"SECURITY", "CATEGORIES", "MONITORING REQUESTS"};
        QTest::newRow("an operator, who may not open the bin")
            << kOperator << all << 12 << false << true;
        QTest::newRow("an owner") << kExporter << all << 12 << true << true;
        QTest::newRow("personal") << kPersonal << QStringList{"SECURITY", "CATEGORIES"} << 8
                                  << false << true;
        QTest::newRow("installer-only") << kTestInstaller << QStringList{} << 3 << false << false;
    }
    void theFilterColumnFollowsTheAccount()
    {
        QFETCH(QString, login);
        QFETCH(QStringList, titles);
        QFETCH(int, filters);
        QFETCH(bool, trash);
        QFETCH(bool, buttons);
        SignedIn session(pageOptions(login, 10));
        // The column is built once the load is over, so its tabs can be read without waiting.
        QVERIFY(await(session.scope->notifier(objectsListProvider).loadObjectsList()));
        ObjectsSidePanel panel(*session.scope, false);
        QCOMPARE(panel.groupTitles(), titles);
        QCOMPARE(panel.filterTabs().size(), filters);
        QCOMPARE(panel.trashTab() != nullptr, trash);
        QCOMPARE(panel.refreshButton() != nullptr, buttons);
        QCOMPARE(panel.resetButton() != nullptr, buttons);
        if (buttons)
            QCOMPARE(panel.refreshButton()->label(), "REFRESH LIST");
    }

    // Choosing a filter keeps the column: its dark ground leaves the old choice and reaches the
    // new one over a short fade, with the label's look changed at once.
    void theChosenFilterFadesInPlace()
    {
        SignedIn session(pageOptions(kOperator, 10));
        QVERIFY(await(session.scope->notifier(objectsListProvider).loadObjectsList()));
        ObjectsSidePanel panel(*session.scope, false);
        // Looks the tab up afresh on each call, so comparing its result with an earlier pointer
        // shows whether the column kept its widgets or rebuilt them.
        const auto tabOf = [&panel](const QString& code) -> ObjectFilterTab* {
            for (ObjectFilterTab* tab : panel.filterTabs()) {
                if (tab->code() == code)
                    return tab;
            }
            return nullptr;
        };
        ObjectFilterTab* all = tabOf("ALL");
        ObjectFilterTab* offline = tabOf("OFFLINE");
        QVERIFY(all && offline);
        QCOMPARE(all->fill(), colourAt(palette::black, 0.25));
        offline->press();
        // The same pointer after the press means the tab was kept; a rebuilt one would start at
        // its final fill and have nothing to fade from.
        QCOMPARE(tabOf("OFFLINE"), offline);
        QVERIFY(offline->isSelected());
        QVERIFY(!all->isSelected());
        QCOMPARE(offline->targetFill(), colourAt(palette::black, 0.25));
        // Checked before the event loop runs again: selection and target have already changed, but
        // the painted fill of both tabs is still on its way.
        QVERIFY(offline->fill() != offline->targetFill());
        QVERIFY(all->fill() != all->targetFill());
        // The tabs are looked up by code in each round, so the wait does not rely on the old
        // pointers while the load is answered.
        QVERIFY(awaitUntil([&] {
            ObjectFilterTab* now = tabOf("OFFLINE");
            ObjectFilterTab* was = tabOf("ALL");
            return now && was && now->fill() == now->targetFill() &&
                   was->fill() == was->targetFill();
        }));
        // The press also started a load; it is allowed to finish before the column and the session
        // go.
        QVERIFY(awaitUntil([&] { return !session.scope->read(objectsListProvider).loading; }));
    }

    void filtersShowMergedCountsAndLoadWhenChosen()
    {
        SignedIn session(pageOptions(kOperator, 10));
        ObjectsListNotifier& list = session.scope->notifier(objectsListProvider);
        QVERIFY(await(list.loadObjectsList()));
        ObjectsSidePanel panel(*session.scope, false);
        QMap<QString, QString> counts;
        QString selected;
        QColor faultColour;
        for (const ObjectFilterTab* tab : panel.filterTabs()) {
            counts.insert(tab->code(), tab->countText());
            if (tab->isSelected())
                selected = tab->code();
            if (tab->code() == "HAS_FAULT")
                faultColour = tab->countColour();
        }
        QCOMPARE(selected, "ALL");
        // ALL is the total of 10 from the object counts, while the 23 of REQUEST_USERS comes from
        // the separate request counters: the column shows both sets merged.
        QCOMPARE(counts.value("ALL"), "10");
        QCOMPARE(counts.value("SLEEP"), "0");
        QCOMPARE(counts.value("REQUEST_USERS"), "23");
        QCOMPARE(faultColour, colourAt(palette::accentRed));

        // Sets a search first, so that the press below can show that choosing a filter keeps it.
        list.setObjectsSearch("Аптека");
        for (ObjectFilterTab* tab : panel.filterTabs()) {
            if (tab->code() == "OFFLINE") {
                tab->press();
                break;
            }
        }
        // The new filter is in the state as soon as the press returns; the rows for it arrive
        // later.
        QCOMPARE(session.scope->read(objectsListProvider).filter, "OFFLINE");
        QCOMPARE(session.scope->read(objectsListProvider).search, "Аптека");
        QVERIFY(awaitUntil([&] { return !session.scope->read(objectsListProvider).loading; }));
        QTest::qWait(20);
        // Searched for again instead of reusing the pressed pointer, so the check holds for
        // whatever tabs the column has after the load.
        ObjectFilterTab* chosen = nullptr;
        for (ObjectFilterTab* tab : panel.filterTabs())
            chosen = tab->isSelected() ? tab : chosen;
        QVERIFY(chosen);
        QCOMPARE(chosen->code(), "OFFLINE");

        panel.resetButton()->press();
        // Reset clears the search as well as the filter, unlike choosing ALL, which concerns the
        // filter.
        QCOMPARE(session.scope->read(objectsListProvider).filter, "ALL");
        QCOMPARE(session.scope->read(objectsListProvider).search, "");
    }

    void theListTakesLiveReloadsWhileThePageIsShown()
    {
        SignedIn session(pageOptions(kOperator, 10));
        ObjectsListNotifier& list = session.scope->notifier(objectsListProvider);
        // Allocated on the heap because the test deletes it halfway to see live updates stop.
        auto* page = new ObjectsSectionPage(*session.scope, std::nullopt, std::nullopt);
        // Building the page is not enough; live updates begin when it is shown and end when it is
        // destroyed.
        QVERIFY(!list.liveUpdates());
        page->show();
        QVERIFY(list.liveUpdates());
        QVERIFY(page->sidePanel());
        QVERIFY(page->tablePanel());
        QVERIFY(
            awaitUntil([&] { return !session.scope->read(objectsListProvider).items.isEmpty(); }));
        delete page;
        QVERIFY(!list.liveUpdates());

        // Opened at a hub, the page is the card page for that key.
        ObjectsSectionPage atHub(*session.scope, QString("h-0001"), std::nullopt);
        // The hub key is passed on to the card page unchanged, and the personal facilities view is
        // not created.
        QVERIFY(atHub.cardPage());
        QCOMPARE(atHub.cardPage()->objectId(), "h-0001");
        QVERIFY(!atHub.facilities());

        // A personal account sees its own facilities, also when opened at a hub.
        SignedIn personal(pageOptions(kPersonal, 10));
        ObjectsSectionPage own(*personal.scope, QString("h-0001"), std::nullopt);
        // The account decides before the key does: with the same hub key as above there is no card
        // page and no filter column.
        QVERIFY(!own.cardPage());
        QVERIFY(own.facilities());
        QVERIFY(!own.sidePanel());
    }

    // A filter shows its count only when the answer's counts hold its code; a zero shows "0",
    // and a request count laid over the objects' one is the one shown.
    void aCountShowsOnlyWhenTheAnswerHoldsIt_data()
    {
        QTest::addColumn<Counts>("counts");
        QTest::addColumn<Counts>("requestCounts");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("no counts") << QMap<QString, int>{} << QMap<QString, int>{}
                                   << QStringList{"ALL:", "OFFLINE:", "REQUEST_USERS:"};
        QTest::newRow("zeros are shown")
            << QMap<QString, int>{{"ALL", 0}} << QMap<QString, int>{{"REQUEST_USERS", 0}}
            << QStringList{"ALL:0", "OFFLINE:", "REQUEST_USERS:0"};
        // Codes match exactly, including case: a count for "all" does not fill ALL, and an unknown
        // code adds no tab.
        QTest::newRow("keys of other filters change nothing")
            << QMap<QString, int>{{"all", 5}, {"UNKNOWN", 9}} << QMap<QString, int>{}
            << QStringList{"ALL:", "OFFLINE:", "REQUEST_USERS:"};
        // For REQUEST_USERS the 7 replaces the 1, and the 3 for OFFLINE shows although the object
        // counts lack that code. 12345 is written without a separator.
        QTest::newRow("the request count wins")
            << QMap<QString, int>{{"ALL", 12345}, {"REQUEST_USERS", 1}}
            << QMap<QString, int>{{"REQUEST_USERS", 7}, {"OFFLINE", 3}}
            << QStringList{"ALL:12345", "OFFLINE:3", "REQUEST_USERS:7"};
    }
    void aCountShowsOnlyWhenTheAnswerHoldsIt()
    {
        // QFETCH is a macro, and the comma in QMap<QString, int> would split its arguments, so the
        // alias Counts is needed here.
        QFETCH(Counts, counts);
        QFETCH(Counts, requestCounts);
        QFETCH(QStringList, shown);
        const QList<ObjectFilterEntry> entries{
            {ObjectListTexts::filterAll, "ALL"},
            {ObjectListTexts::filterOffline, "OFFLINE"},
            {ObjectListTexts::filterRequestUsers, "REQUEST_USERS"}};
        // The tabs are built directly from three entries, with no session and a callback that does
        // nothing, so just the merging and display of counts are tested.
        ObjectFilterTabs tabs(entries, mergedFilterCounts(counts, requestCounts), QString("ALL"),
                              [](const QString&) {});
        QStringList got;
        // The colon keeps a missing count apart from a zero: "OFFLINE:" against "OFFLINE:0".
        for (const ObjectFilterTab* tab : tabs.tabs())
            got.append(tab->code() + u':' + tab->countText());
        QCOMPARE(got, shown);
    }

    // Beside the bin only "Trash" is marked; a filter or "RESET FILTERS" chosen there loads and
    // goes back to "/objects", while on "/objects" the page stays where it is.
    void theColumnBesideTheBinLeadsBackToTheObjects_data()
    {
        QTest::addColumn<bool>("binShown");
        // Holds a filter code, or "reset" for the reset button, or "/trash" for the bin row.
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("location");
        QTest::newRow("a filter on the bin") << true << "HAS_FAULT"
                                             << "HAS_FAULT"
                                             << "Аптека"
                                             << "/objects";
        QTest::newRow("reset on the bin") << true << "reset"
                                          << "ALL"
                                          << ""
                                          << "/objects";
        // The location stays "/start", which shows that no navigation took place.
        QTest::newRow("a filter on the objects") << false << "OFFLINE"
                                                 << "OFFLINE"
                                                 << "Аптека"
                                                 << "/start";
        QTest::newRow("reset on the objects") << false << "reset"
                                              << "ALL"
                                              << ""
                                              << "/start";
        // Opening the bin leaves the filter and the search as they were set before the press.
        QTest::newRow("the bin row") << false << "/trash"
                                     << "NO_CONTRACT"
                                     << "Аптека"
                                     << "/trash";
    }
    void theColumnBesideTheBinLeadsBackToTheObjects()
    {
        QFETCH(bool, binShown);
        QFETCH(QString, press);
        QFETCH(QString, filter);
        QFETCH(QString, search);
        QFETCH(QString, location);
        // The routes are replaced by three bare paths, and the guard's redirect returns no other
        // location, so the path the router ends on is the one the press asked for.
        auto routes = std::make_shared<RouteSetup>();
        for (const char* path : {"/start", "/objects", "/trash"})
            routes->table.append(Route{QString::fromLatin1(path), {}});
        routes->guard = [](Ref&, std::function<void()>) -> Router::Redirect {
            return [](const Location&) -> std::optional<QString> { return std::nullopt; };
        };
        // The owner is used because the operator, the personal and the installer-only account get
        // no bin row, which this test needs.
        SignedIn session(
            pageOptions(kExporter, 10, {routeSetupProvider.overrideWithValue(routes)}));
        ObjectsListNotifier& list = session.scope->notifier(objectsListProvider);
        // Starts from a filter and a search that differ from the defaults, so each row can tell
        // what the press kept from what it changed.
        QVERIFY(await(list.setObjectsFilter("NO_CONTRACT", QString("Аптека"))));
        Router& router = session.scope->read(routerProvider);
        // Neither the objects nor the bin, so a move to either is visible in the path.
        router.go("/start");
        ObjectsSidePanel panel(*session.scope, binShown);
        QVERIFY(panel.trashTab());
        QCOMPARE(panel.trashTab()->isSelected(), binShown);
        int marked = 0;
        for (const ObjectFilterTab* tab : panel.filterTabs())
            marked += tab->isSelected() ? 1 : 0;
        // Beside the bin the filter NO_CONTRACT is still in the state, yet its tab must not be
        // marked; otherwise exactly one tab is.
        QCOMPARE(marked, binShown ? 0 : 1);
        if (press == "reset") {
            panel.resetButton()->press();
        } else if (press == "/trash") {
            panel.trashTab()->press();
        } else {
            for (ObjectFilterTab* tab : panel.filterTabs()) {
                if (tab->code() == press)
                    tab->press();
            }
        }
        // State and location are read straight after the press: both change at once, without
        // waiting for the load.
        QCOMPARE(list.state().filter, filter);
        QCOMPARE(list.state().search, search);
        QCOMPARE(router.state().location.path, location);
        // A filter or a reset starts a load; this lets it end before the session is destroyed.
        QVERIFY(awaitUntil([&] { return !list.state().loading; }));
    }

    void theKeyboardChoosesAFilterAndStaysOnIt()
    {
        SignedIn session(pageOptions(kOperator, 10));
        QVERIFY(await(session.scope->notifier(objectsListProvider).loadObjectsList()));
        ObjectsSidePanel panel(*session.scope, false);
        // Keyboard focus needs a shown, active window, so unlike in the other column tests the
        // panel gets a size, is shown and is activated.
        panel.resize(320, 900);
        panel.show();
        QApplication::setActiveWindow(&panel);
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        ObjectFilterTab* offline = nullptr;
        // Picks the NO_CONTRACT tab, the one the key press and the checks below are about.
        for (ObjectFilterTab* tab : panel.filterTabs())
            offline = tab->code() == "NO_CONTRACT" ? tab : offline;
        QVERIFY(offline);
        offline->setFocus(Qt::TabFocusReason);
        QTest::keyClick(offline, Qt::Key_Space);
        QCOMPARE(session.scope->read(objectsListProvider).filter, "NO_CONTRACT");
        // Focus is compared by code, not by pointer: what counts is that the keyboard user is
        // still on the chosen filter after the press.
        auto* focused = dynamic_cast<ObjectFilterTab*>(QApplication::focusWidget());
        QVERIFY(focused);
        QCOMPARE(focused->code(), "NO_CONTRACT");
        QVERIFY(focused->isSelected());
    }

    void aLinkOpensOnlyWhatTheOpenerAllows_data()
    {
        // The two allowed links use the tel and https schemes; the two refused ones would reach a
        // local file or another program.
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opened");
        QTest::newRow("a telephone") << "tel:+77010000001" << true;
        QTest::newRow("a web page") << "https://zorvel.test/" << true;
        QTest::newRow("a file") << "file:///etc/passwd" << false;
        QTest::newRow("another program's scheme") << "ms-settings:privacy" << false;
    }
    void aLinkOpensOnlyWhatTheOpenerAllows()
    {
        QFETCH(QString, link);
        QFETCH(bool, opened);
        FakeUrlOpener opener;
        LinkText text("value", QUrl(link), &opener);
        // The widget is not shown or laid out, so it needs a size of its own; the click then lands
        // in its centre.
        text.resize(200, 30);
        QTest::mouseClick(&text, Qt::LeftButton);
        QCOMPARE(opener.opened.size(), opened ? 1 : 0);

        LinkText plain("value", std::nullopt, &opener);
        QVERIFY(!plain.isPressable());
        plain.press();
        // A text without a link ignores the press, so the count is still the one left by the first
        // link: 1 where it opened, 0 where it was refused.
        QCOMPARE(opener.opened.size(), opened ? 1 : 0);
    }
};

ZT_WIDGET_TEST_MAIN(ObjectsPageTest)

#include "ObjectsPageTest.moc"
