/*
 * Drives the whole console as the personal demo account, from the tiles at /objects to an object's
 * card and back, and through a refused load and its recovery. PersonalConsole looks widgets up
 * afresh at each call and gives null until they exist, so the tests put those lookups inside
 * awaitUntil before touching anything. The address is read from the router and the content from
 * the page, so both have to agree. What the double answers is set on its demo area before the
 * console asks.
 */
#include "app/LocaleNotifier.h"
#include "app/router/RouterProviders.h"
#include "areas/objects/facilities/FacilityLook.h"
#include "areas/objects/facilities/MyFacilitiesNotifier.h"
#include "areas/objects/widgets/ObjectsSectionPage.h"
#include "areas/objects/widgets/card/ObjectCardHeader.h"
#include "areas/objects/widgets/card/ObjectCardView.h"
#include "areas/objects/widgets/facilities/FacilityPanelMessage.h"
#include "areas/objects/widgets/facilities/FacilityTile.h"
#include "areas/objects/widgets/facilities/HubObjectGrid.h"
#include "areas/objects/widgets/facilities/MyFacilitiesPage.h"
#include "areas/objects/widgets/facilities/SpacesPanelHeader.h"
#include "areas/objects/widgets/list/ToolbarButton.h"
#include "console/live/WholeConsole.h"
#include "console/widgets/NavigationShell.h"
#include "devserver/DemoPersonalFacilities.h"
#include "kit/components/Surface.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/LogRecorder.h"
#include "support/TestMain.h"

#include <QtWidgets/QApplication>

using namespace zt;
using namespace zt::testing;

namespace my_facilities_road_test {

// The whole console signed in on the double as the personal demo account, in English.
struct PersonalConsole : WholeConsole
{
    PersonalConsole() : WholeConsole({.login = kPersonalAccount}) {}

    void go(const QString& location) { scope->read(routerProvider).go(location); }
    QString location() { return scope->read(routerProvider).state().location.toString(); }
    // Walks from the app's current page through the navigation shell to the objects section.
    // Either cast gives null while another page is shown, so ask again after each navigation
    // instead of keeping the pointer.
    MyFacilitiesPage* page() const
    {
        auto* shell = dynamic_cast<NavigationShell*>(app->currentPage());
        auto* section = shell ? dynamic_cast<ObjectsSectionPage*>(shell->page()) : nullptr;
        return section ? section->facilities() : nullptr;
    }
    HubObjectGrid* grid() const { return page() ? page()->grid() : nullptr; }
    // Finds the item by its shown title and takes the tile at the same index, so the grid must
    // keep its tiles in the order of items(). With equal titles the first wins; null means no grid
    // or no such title.
    FacilityTile* tileTitled(const QString& title) const
    {
        HubObjectGrid* shown = grid();
        if (!shown)
            return nullptr;
        for (int i = 0; i < shown->items().size(); ++i) {
            if (facilityTitle(shown->items().at(i)) == title)
                return shown->tileAt(i);
        }
        return nullptr;
    }
    // A card view that exists but is hidden counts as no card here.
    ObjectCardView* card() const
    {
        return page() && page()->cardView() && page()->cardView()->isVisible() ? page()->cardView()
                                                                               : nullptr;
    }
};

} // namespace my_facilities_road_test

using namespace my_facilities_road_test;

class MyFacilitiesRoadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // All three rows live on n-20, so only the partition in the address tells them apart. The
    // untitled one is known by hub and partition together: partition 3 gives "n-20 · 3", both on
    // the tile and on the card.
    void aPersonalAccountOpensItsSpacesAndGoesBack_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("cardName");
        QTest::newRow("a device") << "Квартира на Абая"
                                  << "/objects?hubId=n-20"
                                  << "Квартира на Абая";
        QTest::newRow("a virtual object") << "кабинет директора"
                                          << "/objects?hubId=n-20&partition=2"
                                          << "кабинет директора";
        QTest::newRow("an untitled virtual object") << "n-20 · 3"
                                                    << "/objects?hubId=n-20&partition=3"
                                                    << "n-20 · 3";
    }
    void aPersonalAccountOpensItsSpacesAndGoesBack()
    {
        QFETCH(QString, title);
        QFETCH(QString, place);
        QFETCH(QString, cardName);
        PersonalConsole console;
        console.go("/objects");
        QVERIFY(awaitUntil([&] { return console.grid() && console.grid()->isVisible(); }));
        QCOMPARE(console.grid()->items().size(), 9);
        FacilityTile* tile = console.tileTitled(title);
        QVERIFY(tile);
        // The click aims at the centre of the tile's rectangle, so the tile itself has to be laid
        // out and visible, not just its grid.
        QVERIFY(awaitUntil([&] { return tile->isVisible(); }));
        QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
        // Compared without waiting: the address must have changed by the time the click returns,
        // while the card may follow later.
        QCOMPARE(console.location(), place);
        QVERIFY(awaitUntil([&] { return console.card() != nullptr; }));
        QCOMPARE(console.card()->object().name, cardName);
        // The hub's id also for a virtual object, whose partition is not part of it.
        QCOMPARE(console.card()->object().techId, "n-20");

        console.card()->header()->backButton()->press();
        // The full address is compared, so hubId and partition must both be gone.
        QCOMPARE(console.location(), "/objects");
        QVERIFY(awaitUntil([&] { return console.grid() && console.grid()->isVisible(); }));
        // Stricter than card(): the view has to be gone, not merely hidden.
        QVERIFY(!console.page()->cardView());
    }

    void aRefusalShowsThePanelsErrorAndItsLogLine()
    {
        PersonalConsole console;
        // Set before the page opens, because opening it is what starts the load.
        console.service.service().area<dev::DemoPersonalFacilities>().setRefusal(
            dev::DemoPersonalFacilities::refusal(403, 403, "<b>Access revoked</b>\nby the owner"));
        LogRecorder log;
        console.go("/objects");
        QVERIFY(awaitUntil([&] { return console.page() && console.page()->message(); }));
        // The panel keeps to its general sentence; the text of the refusal goes to the log alone.
        QCOMPARE(console.page()->message()->text(), "Failed to load facilities");
        QVERIFY(!console.page()->grid());
        // Exactly one line may match. The line break of the refusal has become a space, which
        // keeps the entry on one line, and its tags stay as plain text.
        QCOMPARE(log.matching("✗ 403 noda/mine code=403 :: "),
                 QStringList{"✗ 403 noda/mine code=403 :: <b>Access revoked</b> by the owner"});

        // Refresh, once the account may see them again, brings the tiles.
        console.service.service().area<dev::DemoPersonalFacilities>().setRefusal(std::nullopt);
        console.page()->header()->refreshButton()->press();
        QVERIFY(awaitUntil([&] { return console.grid() != nullptr; }));
        QCOMPARE(console.grid()->items().size(), 9);
    }
};

ZT_WIDGET_TEST_MAIN(MyFacilitiesRoadTest)
#include "MyFacilitiesRoadTest.moc"
