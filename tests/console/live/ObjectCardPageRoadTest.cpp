/*
 * Drives the console as an operator through the objects table, the card with its narrow list, and
 * the card's control tab. A test opens an object by a click or by the hubId key in the address,
 * then compares the card, the list provider and the requests the double recorded. Expected ids
 * come from the double's own rows through listedField, whose indexes count over its whole list,
 * while the console loads only the first 50. Replies and status frames arrive later than the
 * action that causes them, so nearly every step waits for its result before the next one.
 */
#include "app/LocaleNotifier.h"
#include "app/router/RouterProviders.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/widgets/ObjectsSectionPage.h"
#include "areas/objects/widgets/ObjectsTable.h"
#include "areas/objects/widgets/ObjectsTableModel.h"
#include "areas/objects/widgets/ObjectsTablePanel.h"
#include "areas/objects/widgets/card/CommandTileButton.h"
#include "areas/objects/widgets/card/ObjectCardView.h"
#include "areas/objects/widgets/card/ObjectControlTab.h"
#include "areas/objects/widgets/card/SecurityStatusPanel.h"
#include "areas/objects/widgets/cardpage/ObjectCardListPane.h"
#include "areas/objects/widgets/cardpage/ObjectCardPage.h"
#include "console/live/WholeConsole.h"
#include "console/widgets/NavigationShell.h"
#include "devserver/DemoDeviceCommands.h"
#include "devserver/DemoObjects.h"
#include "devserver/DemoObjectsCatalog.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/TestMain.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QListView>

using namespace zt;
using namespace zt::testing;

namespace object_card_page_road_test {

// A field of the double's object at that place of its whole list (the demo objects first).
QString listedField(int index, const char* key)
{
    // Both sources are joined in the order the double lists them. The tests rely on that order:
    // index 0 or 1 falls within the first 50 rows, index 302 far beyond them.
    const QList<dev::DemoObjectRow> rows =
        dev::DemoObjects::demoRows() + dev::DemoObjectsCatalog::rows();
    // An index past the end is a programming error for at(). A field that is absent or not a
    // string gives an empty string, which the live channel test uses to choose between hubId and
    // deviceId.
    return rows.at(index).element.value("object").toObject().value(QLatin1String(key)).toString();
}

// The whole console signed in on the double as an operator, in English, in a station's window.
struct CardConsole : WholeConsole
{
    CardConsole() : WholeConsole({.login = kOperator}) {}

    void go(const QString& location) { scope->read(routerProvider).go(location); }
    // Null while the console shows another page or the section has no card page, so callers check
    // it inside their waits.
    ObjectCardPage* page() const
    {
        auto* shell = dynamic_cast<NavigationShell*>(app->currentPage());
        auto* section = shell ? dynamic_cast<ObjectsSectionPage*>(shell->page()) : nullptr;
        return section ? section->cardPage() : nullptr;
    }
    // The cast also gives null when the card shows some other content than the control tab.
    ObjectControlTab* controlTab() const
    {
        ObjectCardPage* now = page();
        return now && now->cardView() ? dynamic_cast<ObjectControlTab*>(now->cardView()->content())
                                      : nullptr;
    }
    // The state the control tab's status panel names now; empty while no such tab shows.
    QString shownState() const
    {
        ObjectControlTab* tab = controlTab();
        return tab && tab->isVisible() ? tab->statusPanel()->statusText() : QString();
    }
    // Empty while no card is visible, so waiting for a known id waits for the card and for the
    // right object at once.
    QString shownId() const
    {
        ObjectCardPage* now = page();
        return now && now->cardView() && now->cardView()->isVisible() ? now->cardView()->object().id
                                                                      : QString();
    }
};

} // namespace object_card_page_road_test

using namespace object_card_page_road_test;

class ObjectCardPageRoadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aRowOpensTheCard()
    {
        CardConsole console;
        console.go("/objects");
        // The table is filled by a reply, so the third row can be looked up only after rows have
        // arrived.
        QVERIFY(awaitUntil([&] {
            return console.page() && console.page()->tablePanel() &&
                   console.page()->tablePanel()->table()->model()->rowCount() > 3;
        }));
        ObjectsTable* table = console.page()->tablePanel()->table();
        // visualRect gives a usable place only once the view has been laid out.
        QVERIFY(awaitUntil([&] { return table->view()->isVisible(); }));
        // Row 2 of the model and place 2 of objects() must be the same object, as the click uses
        // one and the expected id the other.
        const QModelIndex third = table->model()->index(2);
        const QString id = table->model()->objects().at(2).id;
        // The click goes to the viewport because visualRect is in the viewport's coordinates, not
        // the view's.
        QTest::mouseClick(table->view()->viewport(), Qt::LeftButton, {},
                          table->view()->visualRect(third).center());
        QVERIFY(awaitUntil([&] { return console.shownId() == id; }));
        ObjectCardListPane* pane = console.page()->listPane();
        QVERIFY(pane->isVisible());
        QCOMPARE(pane->selectedObject().id, id);
        // Hidden, not destroyed: the same pointer is used again after Back, so the page must keep
        // its table alive while the card is open.
        QVERIFY(!table->isVisible());

        // The narrow list opens another object in the same card.
        const QString fifth = pane->model()->objects().at(4).id;
        QTest::mouseClick(pane->view()->viewport(), Qt::LeftButton, {},
                          pane->view()->visualRect(pane->model()->index(4)).center());
        QVERIFY(awaitUntil([&] { return console.shownId() == fifth; }));

        // Back on a page opened without a key: the table again, the address unchanged.
        pane->backButton()->press();
        QVERIFY(awaitUntil([&] { return table->isVisible(); }));
        QCOMPARE(console.scope->read(routerProvider).state().location.path, "/objects");
        // Back also has to clear the selection in the shared list state, not just swap the
        // widgets.
        QVERIFY(!console.scope->read(objectsListProvider).selected);
    }

    void anAddressOpensAnObjectNotLoadedYet()
    {
        CardConsole console;
        console.go("/objects");
        // The first 50 objects are in, so object 302 can be checked to be missing from them.
        QVERIFY(awaitUntil(
            [&] { return console.scope->read(objectsListProvider).items.size() == 50; }));
        const QString id = listedField(302, "id");
        // Guards the premise of the test: were the object already loaded, opening it would prove
        // nothing about fetching it.
        for (const MonitoredObject& loaded : console.scope->read(objectsListProvider).items)
            QVERIFY(loaded.id != id);
        // The address names the object by its hubId, while the card is recognised by the object's
        // id.
        console.go("/objects?hubId=" + listedField(302, "hubId"));
        QVERIFY(awaitUntil([&] { return console.shownId() == id; }));
        QVERIFY(console.page()->listPane()->isVisible());
        // The object opened by its key is not added to the list: it still has its 50 rows.
        QCOMPARE(console.page()->listPane()->model()->rowCount(), 50);

        // Back on a page opened with a key leaves the key behind.
        console.page()->listPane()->backButton()->press();
        // The address and the page are awaited together, since the key has to leave both. The page
        // is looked up anew each time because it may be missing during the change.
        QVERIFY(awaitUntil([&] {
            return console.scope->read(routerProvider).state().location.query.isEmpty() &&
                   console.page() && !console.page()->objectId();
        }));
        QVERIFY(!console.scope->read(objectsListProvider).selected);
        QVERIFY(awaitUntil([&] {
            return console.page()->tablePanel() && console.page()->tablePanel()->isVisible();
        }));
    }

    // A command pressed on the control tab, and then only the alerts channel: the double's
    // status frames carry the exit delay and, once it ends, the armed state to the status
    // panel. The last row's object lies beyond the rows the list has loaded.
    void theControlTabFollowsTheDeviceOverTheLiveChannel_data()
    {
        // The column "listed" is an index for listedField. The first entry of "states" is what the
        // panel shows before the press; the others must follow in that order.
        QTest::addColumn<int>("listed");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("states");
        const QString hubs = dev::DemoDeviceCommands::commandBase + "api/v1/devices/";
        QTest::newRow("arming the pharmacy's noda")
            << 1 << "arm"
            << "/api/v1/noda/n-20/arm" << QStringList{"Disarmed", "Exit delay", "Armed"};
        // Night mode comes at once, with no exit delay between the two states.
        QTest::newRow("night mode on the bank's hub")
            << 0 << "stay" << hubs + "h-10/stay" << QStringList{"Armed", "Night mode"};
        // This row starts and ends as "Armed", so the "Exit delay" between them is what shows that
        // the panel moved at all.
        QTest::newRow("arming the bank's hub")
            << 0 << "arm" << hubs + "h-10/arm" << QStringList{"Armed", "Exit delay", "Armed"};
        QTest::newRow("arming a hub the list has not loaded")
            << 302 << "arm" << hubs + listedField(302, "hubId") + "/arm"
            << QStringList{"Disarmed", "Exit delay", "Armed"};
    }
    void theControlTabFollowsTheDeviceOverTheLiveChannel()
    {
        QFETCH(int, listed);
        QFETCH(QString, command);
        QFETCH(QString, path);
        QFETCH(QStringList, states);
        CardConsole console;
        auto& commands = console.service.service().area<dev::DemoDeviceCommands>();
        // The bank's hub arms here instead of naming its zones; the generated hub takes
        // commands too.
        commands.clearScripts();
        // The key that both the address and the double know the device by: the hubId if the row
        // has one, otherwise the deviceId. The address passes either of them as hubId.
        const QString device = listedField(listed, "hubId").isEmpty()
                                   ? listedField(listed, "deviceId")
                                   : listedField(listed, "hubId");
        commands.addDevice(device);
        // The delay must last long enough for the wait below to catch "Exit delay" before "Armed"
        // replaces it.
        commands.setExitDelayMs(600);
        const QString id = listedField(listed, "id");
        console.go("/objects?hubId=" + device);
        // Everything is settled before the press: the card and its first state, the loaded list,
        // and one open alerts channel. Without the open channel, the frames that follow the
        // command could go out with nobody listening.
        QVERIFY(awaitUntil([&] {
            return console.shownId() == id && console.shownState() == states.first() &&
                   console.scope->read(objectsListProvider).items.size() == 50 &&
                   console.service.service().alerts().openCount() == 1;
        }));
        bool loaded = false;
        for (const MonitoredObject& row : console.scope->read(objectsListProvider).items)
            loaded = loaded || row.id == id;
        // Confirms which case this is: indexes 0 and 1 must be among the loaded rows, and 302 must
        // not, as 302 < 50 is false.
        QCOMPARE(loaded, listed < 50);

        QTest::mouseClick(console.controlTab()->tileButton(command), Qt::LeftButton);
        // mid(1) skips the state already on screen. Neighbouring states differ, so each wait needs
        // a real change in the panel.
        for (const QString& state : states.mid(1))
            QVERIFY2(awaitUntil([&] { return console.shownState() == state; }),
                     qPrintable(state + " awaited, shown: " + console.shownState()));
        // A single command was recorded, so no further command brought about the later states.
        QCOMPARE(commands.calls(), QStringList{"POST " + path});
        // The status frames must not move the card to another object.
        QCOMPARE(console.shownId(), id);
    }

    // Each arming tile of the card reaches its device's back end, with the body that back end
    // wants.
    void eachArmingTileReachesItsBackEnd_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QByteArray>("body");
        const QString service = "/api/v1/";
        const QString hubs = dev::DemoDeviceCommands::commandBase;
        // Three words for two devices give six rows. For "arm" the noda expects the path
        // noda/n-20/arm under the service's own base, and the hub expects api/v1/devices/h-10/arm
        // under the command base.
        for (const char* word : {"arm", "disarm", "stay"}) {
            QTest::addRow("%s, the pharmacy's noda", word)
                << "n-20" << word << service << QString("noda/n-20/") + word << "" << QByteArray();
            // Only arming a hub carries a body, an empty JSON object; the other five rows expect
            // no body at all.
            const bool arm = QByteArray(word) == "arm";
            QTest::addRow("%s, the bank's hub", word)
                << "h-10" << word << hubs << QString("api/v1/devices/h-10/") + word << ""
                << (arm ? QByteArray("{}") : QByteArray());
        }
    }
    void eachArmingTileReachesItsBackEnd()
    {
        QFETCH(QString, key);
        QFETCH(QString, command);
        QFETCH(QString, base);
        QFETCH(QString, path);
        QFETCH(QString, query);
        QFETCH(QByteArray, body);
        CardConsole console;
        auto& commands = console.service.service().area<dev::DemoDeviceCommands>();
        // Left in place, the double's script would answer the hub's arming with its unready zones,
        // as in the refusal test below.
        commands.clearScripts();
        console.go("/objects?hubId=" + key);
        // The tile must be enabled as well as visible, since a disabled button ignores the click
        // and no request would follow.
        const bool shown = awaitUntil([&] {
            return console.shownId() == key && console.controlTab() &&
                   console.controlTab()->isVisible() &&
                   console.controlTab()->tileButton(command)->isEnabled();
        });
        QVERIFY(shown);
        QTest::mouseClick(console.controlTab()->tileButton(command), Qt::LeftButton);
        QVERIFY(awaitUntil([&] { return !commands.requests().isEmpty(); }));
        // Base, path, query and body are compared one by one, so a failure names the part that
        // differs.
        const dev::DemoDeviceCommands::Call call = commands.requests().first();
        QCOMPARE(call.base, base);
        QCOMPARE(call.path, path);
        QCOMPARE(call.query, query);
        QCOMPARE(call.body, body);
        // Leaves time for a second request to show up; one press must send exactly one.
        QTest::qWait(100);
        QCOMPARE(commands.requests().size(), 1);
        QCOMPARE(console.shownId(), key);
    }

    // The bank's hub is not ready: the toast names its zones, and the tile is free again.
    void aRefusalToArmNamesTheZones()
    {
        CardConsole console;
        // The scripts are not cleared here, because the scripted refusal is what this test needs.
        auto& commands = console.service.service().area<dev::DemoDeviceCommands>();
        console.go("/objects?hubId=h-10");
        QVERIFY(awaitUntil([&] {
            return console.shownId() == "h-10" && console.controlTab() &&
                   console.controlTab()->isVisible() &&
                   console.controlTab()->tileButton("arm")->isEnabled();
        }));
        QTest::mouseClick(console.controlTab()->tileButton("arm"), Qt::LeftButton);
        // Zones 3 and 9 have no name and show as bare numbers. The quotes keep the comma inside
        // the name of zone 7 from reading as a break between zones.
        const QString sentence =
            "Not armed: zones 3, 5 «Входная дверь», 7 «Window, hall», 9 are not ready.";
        QVERIFY(awaitUntil([&] {
            for (ToastEntry* toast : ToastEntry::toastsOn(&console.window)) {
                if (toast->card()->text() == sentence)
                    return true;
            }
            return false;
        }));
        // The refused command was sent once and not repeated.
        QCOMPARE(commands.calls(), QStringList{"POST " + dev::DemoDeviceCommands::commandBase +
                                               "api/v1/devices/h-10/arm"});
        // The tile stays busy until the refusal has been handled, so its enabled state is read
        // only after that.
        QVERIFY(awaitUntil([&] { return console.controlTab()->busyCommand().isEmpty(); }));
        QVERIFY(console.controlTab()->tileButton("arm")->isEnabled());
    }

    // "query" is the key as written in the address, percent-encoded; "search" is the decoded text
    // the list request must carry. Empty means that no search may be sent.
    void aBadKeyInTheAddressOpensNothing_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("search");
        // Decodes to two spaces and a tab, which count as no key.
        QTest::newRow("blanks") << "%20%20%09"
                                << "";
        QTest::newRow("a path") << "..%2F..%2Fetc"
                                << "../../etc";
        // The NUL is appended as a QChar because a plain string literal would end at it. It has to
        // reach the search request intact.
        QTest::newRow("an encoded NUL") << "h-10%00" << QString("h-10") + QChar(0);
        // The key is neither shortened nor dropped: all 10000 characters are expected in the
        // search.
        QTest::newRow("ten thousand characters") << QString(10000, u'7') << QString(10000, u'7');
    }
    void aBadKeyInTheAddressOpensNothing()
    {
        QFETCH(QString, query);
        QFETCH(QString, search);
        CardConsole console;
        console.go("/objects?hubId=" + query);
        QVERIFY(awaitUntil([&] {
            return console.page() && console.page()->tablePanel() &&
                   console.page()->tablePanel()->isVisible();
        }));
        QVERIFY(
            awaitUntil([&] { return !console.scope->read(objectsListProvider).items.isEmpty(); }));
        // Gives a late or repeated search time to arrive before the requests are counted.
        QTest::qWait(100);
        QStringList searches;
        // The ordinary loads of the list carry no search text and are passed over.
        for (const auto& request : console.service.requestsTo("hub/getObjects/unified")) {
            if (!request.json()["search"].toString().isEmpty())
                searches << request.json()["search"].toString();
        }
        // A key that is not blank is searched for exactly once, with no second try after nothing
        // was found.
        QCOMPARE(searches, search.isEmpty() ? QStringList{} : QStringList{search});
        QVERIFY(!console.scope->read(objectsListProvider).selected);
        QVERIFY(!console.page()->cardView());
    }
};

ZT_WIDGET_TEST_MAIN(ObjectCardPageRoadTest)
#include "ObjectCardPageRoadTest.moc"
