/*
 * Checks the facilities page of a personal account from the first load to the opened card, with
 * real widgets talking to a service double. A test signs in through Personal, opens the page on
 * that session's scope, waits for loaded() and then compares the widgets with the notifier's
 * state, the demo data or the router's location. Replies are changed in two ways: a canned reply
 * is queued on the server for a coming request, or the demo area's own lists or refusal are
 * replaced. Interface texts are global, so Personal switches them to English and puts Russian back
 * when it goes. Later loads must be awaited too before the widgets are read.
 */
#include "areas/objects/widgets/facilities/MyFacilitiesPage.h"
#include "app/platform/PlatformProviders.h"
#include "app/router/RouteSetup.h"
#include "app/router/RouterProviders.h"
#include "areas/objects/facilities/FacilityLook.h"
#include "areas/objects/facilities/MyFacilitiesNotifier.h"
#include "areas/objects/widgets/card/ObjectCardHeader.h"
#include "areas/objects/widgets/card/ObjectCardView.h"
#include "areas/objects/widgets/facilities/FacilityIcon.h"
#include "areas/objects/widgets/facilities/FacilityPanelMessage.h"
#include "areas/objects/widgets/facilities/FacilityStatusLine.h"
#include "areas/objects/widgets/facilities/FacilityTile.h"
#include "areas/objects/widgets/facilities/HubObjectGrid.h"
#include "areas/objects/widgets/facilities/SpacesPanelHeader.h"
#include "areas/objects/widgets/list/ToolbarButton.h"
#include "base/Palette.h"
#include "devserver/DemoDeviceRecords.h"
#include "devserver/DemoPersonalFacilities.h"
#include "kit/components/LineClampedText.h"
#include "kit/components/Surface.h"
#include "kit/widgets/ApiImage.h"
#include "kit/widgets/SmallSpinner.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/FakeWindowManager.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

using namespace zt;
using namespace zt::testing;
using dev::DemoPersonalFacilities;

namespace facilitiespage {

// Canned replies are queued under GET and this full path, while requests are counted by the
// shorter noda/mine. Keep the two in step if the endpoint moves.
const QString kMine = QStringLiteral("/api/v1/noda/mine");

// A router setup with the one path these tests visit and a guard whose redirect answers nullopt
// for every location. The location read after a click is therefore the one the page asked for, not
// one a sign-in rule sent it to.
std::shared_ptr<RouteSetup> facilityRoutes()
{
    auto setup = std::make_shared<RouteSetup>();
    setup->table = {Route{QStringLiteral("/objects"), {}}};
    setup->guard = [](Ref&, std::function<void()>) -> Router::Redirect {
        return [](const Location&) -> std::optional<QString> { return std::nullopt; };
    };
    return setup;
}

// Builds device records whose ids and titles carry a number padded to four digits, so 7 becomes
// n-0007 and text order equals numeric order for counts up to 10000. Odd numbers are online and
// even ones offline, so number 0 is offline.
QJsonArray manyDevices(int count)
{
    QJsonArray devices;
    for (int i = 0; i < count; ++i) {
        devices.append(QJsonObject{{"deviceId", QStringLiteral("n-%1").arg(i, 4, 10, QChar('0'))},
                                   {"title", QStringLiteral("Объект %1").arg(i, 4, 10, QChar('0'))},
                                   {"connectivity", i % 2 ? "online" : "offline"}});
    }
    return devices;
}

// The personal demo account signed in on the double, in English.
struct Personal
{
    // Must stay declared before session: members are initialised in declaration order, and
    // session's initialiser already hands this pointer to the provider override.
    std::shared_ptr<FakeWindowManager> window = std::make_shared<FakeWindowManager>();
    SignedIn session;

    // The prepare callback changes the demo facilities while the session is being set up, so a
    // test can have its data or refusal in place before the first load. The inner lambda keeps its
    // own copy of the callback, which may be empty and is then skipped.
    explicit Personal(std::function<void(DemoPersonalFacilities&)> prepare = {})
        : session(
              SignedInOptions{.login = kPersonalAccount,
                              .overrides = {windowManagerProvider.overrideWithValue(window),
                                            routeSetupProvider.overrideWithValue(facilityRoutes())},
                              .prepare = [prepare](ServiceDouble& service) {
                                  if (prepare)
                                      prepare(service.service().area<DemoPersonalFacilities>());
                              }})
    {
        window->visible = true;
        setCurrentTexts(AppTextsEn);
    }
    // Puts the global texts back to Russian even when a failed check returns early from a test,
    // since the destructor still runs. Otherwise the next test would start in English.
    ~Personal() { setCurrentTexts(AppTextsRu); }

    const MyFacilitiesState& state() { return session.scope->read(myFacilitiesProvider); }
    MyFacilitiesNotifier& notifier() { return session.scope->notifier(myFacilitiesProvider); }
    Router& router() { return session.scope->read(routerProvider); }
    // Waits for the loading flag to drop, which a refused load does as well. True therefore means
    // the load has ended, not that it brought facilities.
    bool loaded()
    {
        return awaitUntil([this] { return !state().loading; });
    }
    // Shows a page for the given place and waits until its window is exposed, so that layout and
    // mouse events work on it. A window that never appears gives a warning and not a failure,
    // because QVERIFY cannot return from a function that has a result. The page is built on the
    // session's scope: declare it after the Personal, so that it is destroyed first.
    std::unique_ptr<MyFacilitiesPage> open(std::optional<QString> hubId = std::nullopt,
                                           std::optional<int> partition = std::nullopt,
                                           QSize size = {1280, 760})
    {
        auto page = std::make_unique<MyFacilitiesPage>(*session.scope, std::move(hubId), partition);
        page->resize(size);
        page->show();
        if (!QTest::qWaitForWindowExposed(page.get()))
            qWarning("the page was never shown");
        return page;
    }
};

// Finds a tile by the title facilityTitle gives its item, so untitled facilities can be looked up
// by their substitute, such as "n-20 · 3". The position in items() is used as the tile's index.
// The first match wins, and the result is null when the page shows no grid or nothing matches.
FacilityTile* tileTitled(MyFacilitiesPage& page, const QString& title)
{
    HubObjectGrid* grid = page.grid();
    if (!grid)
        return nullptr;
    for (int i = 0; i < grid->items().size(); ++i) {
        if (facilityTitle(grid->items().at(i)) == title)
            return grid->tileAt(i);
    }
    return nullptr;
}

} // namespace facilitiespage

using namespace facilitiespage;

// Each test makes its own Personal, so queued replies, demo changes and the router's location do
// not carry over from one test or data row to the next.
class MyFacilitiesPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theFirstLoadShowsOnlyARingThenTheTiles()
    {
        Personal personal;
        auto page = personal.open();
        // Checked before loaded() is awaited: with nothing listed yet the page has neither a panel
        // nor a card, and the ring stands in for both.
        QVERIFY(page->spinner());
        QVERIFY(!page->panel());
        QVERIFY(!page->cardView());
        QVERIFY(personal.loaded());
        QVERIFY(!page->spinner());
        QVERIFY(page->panel());
        QVERIFY(page->grid());
        QVERIFY(!page->message());
        // The grid must hold the same facilities in the same order as the notifier, with nothing
        // sorted or filtered on the way.
        QCOMPARE(page->grid()->items(), personal.state().items);
        QCOMPARE(page->header()->title()->text(), "Spaces");
        QCOMPARE(page->header()->refreshButton()->label(), "Refresh");
    }

    void refreshIsOffWhileALoadRunsAndTheTilesStay()
    {
        Personal personal;
        auto page = personal.open();
        QVERIFY(personal.loaded());
        ToolbarButton* refresh = page->header()->refreshButton();
        QVERIFY(refresh->isActive());
        // The delay of 200 ms keeps the reload running while the checks below look at the page.
        // The two devices in the reply differ in number from the demo's, so the last check can
        // tell that this reply arrived.
        personal.session.service.server().enqueue(
            "GET", kMine,
            dev::CannedReply::envelope(QJsonObject{{"devices", manyDevices(2)}}).delayed(200));
        refresh->press();
        // The flag must be up as soon as press() returns, with no event loop turn in between;
        // otherwise a quick second press could start another load.
        QVERIFY(personal.state().loading);
        QVERIFY(!page->header()->refreshButton()->isActive());
        // A reload with facilities listed keeps them, and the ring stays away.
        QVERIFY(!page->spinner());
        QVERIFY(page->grid());
        // Counted after the first press, so the second press on the inactive button must leave the
        // number as it is.
        const qsizetype asked = personal.session.service.requestsTo("noda/mine").size();
        page->header()->refreshButton()->press();
        QCOMPARE(personal.session.service.requestsTo("noda/mine").size(), asked);
        QVERIFY(personal.loaded());
        QVERIFY(page->header()->refreshButton()->isActive());
        QCOMPARE(page->grid()->items().size(), 2);
    }

    void aRefreshKeepsTheTilesOfWhatDidNotChange()
    {
        Personal personal;
        auto page = personal.open();
        QVERIFY(personal.loaded());
        // Tiles are made as the grid lays them out, which a busy machine may do a little later.
        QTRY_VERIFY(page->grid()->tiles().size() >= 7);
        // The tiles are compared as pointers below, so what is tested is that the same widgets
        // stay, with their focus and loaded pictures, and not just that equal ones appear.
        const QList<FacilityTile*> before = page->grid()->tiles();
        // The shop's tile, sixth of the titled ones.
        QPointer<FacilityTile> shopTile = before.at(6);
        QCOMPARE(shopTile->facility().title.value_or(""), "Магазин «Береке»");
        QVERIFY(await(personal.notifier().load()));
        // A reload that brings the same data must reuse every tile and keep their order.
        QCOMPARE(page->grid()->tiles(), before);

        // The last device listed is renamed; it sorts last among the titled ones.
        auto& demo = personal.session.service.service().area<DemoPersonalFacilities>();
        QJsonArray devices = demo.devices();
        // Qt's JSON values are copied out, so the changed object has to be written back into the
        // array, and the array back into the demo, before the next load can see the new alias.
        QJsonObject shop = devices.at(3).toObject();
        shop["alias"] = "Магазин «Береке-2»";
        devices[3] = shop;
        demo.setFacilities(devices, demo.virtualObjects());
        QVERIFY(await(personal.notifier().load()));
        const QList<FacilityTile*> after = page->grid()->tiles();
        // The first two facilities did not change, so their tiles must be the same widgets,
        // although another item of the same list was replaced.
        QCOMPARE(after.first(), before.first());
        QCOMPARE(after.at(1), before.at(1));
        QVERIFY(tileTitled(*page, "Магазин «Береке-2»"));
        QVERIFY(!shopTile);
    }

    void tilesAreAtMost480WideAnd104High_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("tileWidth");
        // With 12 pixels at both edges and between tiles, the grid takes the fewest columns that
        // keep a tile within 480. A width of 504 leaves exactly 480 for one tile.
        QTest::newRow("one tile's room") << 504 << 1 << 480;
        // One pixel more would make a single tile 481 wide, so there are two: (505 - 24 - 12) / 2
        // is 234.5, rounded down to 234.
        QTest::newRow("a little more") << 505 << 2 << 234;
        QTest::newRow("narrow") << 300 << 1 << 276;
        // Two columns would give 622 each, so three are used: (1280 - 24 - 24) / 3 is 410.67,
        // rounded down to 410.
        QTest::newRow("1280") << 1280 << 3 << 410;
        QTest::newRow("1366 less the navigation") << 1100 << 3 << 350;
        // The upper edge of three columns: (1488 - 48) / 3 is exactly 480.
        QTest::newRow("three at their widest") << 1488 << 3 << 480;
        // Three columns would need more than 480 each, so a fourth comes in: (1489 - 24 - 36) / 4
        // is 357.25, rounded down to 357.
        QTest::newRow("then four") << 1489 << 4 << 357;
    }
    // Checks the arithmetic through the static functions first, then a real grid laid out at about
    // the same width.
    void tilesAreAtMost480WideAnd104High()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        QFETCH(int, tileWidth);
        QCOMPARE(HubObjectGrid::columnsFor(width), columns);
        QCOMPARE(HubObjectGrid::tileWidthFor(width), tileWidth);

        Personal personal;
        QVERIFY(personal.loaded());
        HubObjectGrid grid(*personal.session.scope, {});
        grid.setItems(personal.state().items);
        // The scroll bar's width is added so that the viewport comes close to the row's width when
        // the bar is shown. Styles differ in this, so the checks below use the measured viewport
        // width instead of the row's.
        grid.resize(width + grid.verticalScrollBar()->sizeHint().width(), 400);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        const int inside = grid.viewport()->width();
        QCOMPARE(grid.columns(), HubObjectGrid::columnsFor(inside));
        QVERIFY(!grid.tiles().isEmpty());
        for (FacilityTile* tile : grid.tiles()) {
            QVERIFY(tile->width() <= 480);
            QCOMPARE(tile->height(), 104);
            QVERIFY(tile->x() >= 12);
            // In Qt the right edge of a geometry is x + width - 1, so a tile of 480 at x 12 ends
            // at 491, within the limit of 492 for a viewport of 504.
            QVERIFY(tile->geometry().right() <= inside - 12);
        }
        FacilityTile* first = grid.tiles().at(0);
        QCOMPARE(first->pos(), QPoint(12, 12));
        // The tile whose index equals the column count is the first of the second row. It starts
        // at 128: the top margin, one tile and one gap. Wide rows may fit everything into a single
        // row, hence the condition.
        if (grid.tiles().size() > grid.columns()) {
            QCOMPARE(grid.tiles().at(grid.columns())->y(), 12 + 104 + 12);
        }
    }

    // The title both finds the tile and is the text expected on it, so it has to be unique among
    // the demo facilities. The subtitle is the address, or the device id where there is none.
    void aTileShowsItsTitleAddressAndState_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("status");
        QTest::addColumn<quint32>("colour");
        QTest::addColumn<bool>("online");
        QTest::newRow("armed and online") << "Квартира на Абая"
                                          << "Алматы, пр. Абая 10, кв. 5"
                                          << "Armed" << palette::accentBlue << true;
        QTest::newRow("disarmed, offline, no address: the device id")
            << "Дача в Талгаре"
            << "n-mine-2"
            << "Disarmed" << palette::secondaryText << false;
        QTest::newRow("night mode by the flag alone")
            << "Гараж"
            << "Алматы, ул. Сатпаева 30"
            << "Night mode" << palette::accentBlue << true;
        QTest::newRow("the server's words in the alarm's colour")
            << "Магазин «Береке»"
            << "n-mine-4"
            << "Тревога в зоне 3" << palette::accentRed << true;
        QTest::newRow("a virtual object in night mode, offline")
            << "Баня"
            << "n-mine-3"
            << "Night mode" << palette::accentBlue << false;
        // Shares the subtitle n-mine-2 with the second row but expects online where that one
        // expects offline, so the connection belongs to the facility listed and cannot be looked
        // up by device id.
        QTest::newRow("fire") << "Котельная"
                              << "n-mine-2"
                              << "Fire" << palette::accentRed << true;
        // Without a title the tile is named by device id and partition, while the subtitle still
        // gives the device id alone.
        QTest::newRow("an untitled virtual object of an unknown state")
            << "n-20 · 3"
            << "n-20"
            << "Status unknown" << palette::secondaryText << true;
        QTest::newRow("nothing known") << "n-mine-5"
                                       << "n-mine-5"
                                       << "Status unknown" << palette::secondaryText << false;
    }
    void aTileShowsItsTitleAddressAndState()
    {
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        QFETCH(QString, status);
        QFETCH(quint32, colour);
        QFETCH(bool, online);
        Personal personal;
        auto page = personal.open();
        QVERIFY(personal.loaded());
        FacilityTile* tile = tileTitled(*page, title);
        QVERIFY(tile);
        QCOMPARE(tile->titleLine()->fullText(), title);
        QCOMPARE(tile->subtitleLine()->fullText(), subtitle);
        QCOMPARE(tile->statusLine()->statusLabel()->fullText(), status);
        QCOMPARE(labelColour(tile->statusLine()->statusLabel()), colourAt(colour));
        // The dot follows the connection and not the alarm: the shop with the alarm in zone 3 has
        // red status text beside a blue dot, and an offline cottage has grey text beside a red
        // one.
        QCOMPARE(tile->statusLine()->dotColour(),
                 colourAt(online ? palette::accentBlue : palette::accentRed));
        QCOMPARE(tile->statusLine()->connectionLabel()->fullText(),
                 online ? QString("Online") : QString("Offline"));
    }

    void aTileShowsItsPictureElseThePlaceholder_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("placeholder");
        const QString panel = dev::DemoDeviceRecords::pictureAddress("control-panel");
        QTest::newRow("a device's own picture") << "Квартира на Абая" << panel << "home";
        QTest::newRow("a virtual object with its device's picture")
            << "кабинет директора" << panel << "structure";
        QTest::newRow("a device without one") << "Гараж"
                                              << ""
                                              << "home";
        QTest::newRow("a virtual object whose device has none") << "Баня"
                                                                << ""
                                                                << "structure";
    }
    void aTileShowsItsPictureElseThePlaceholder()
    {
        QFETCH(QString, title);
        QFETCH(QString, url);
        QFETCH(QString, placeholder);
        Personal personal;
        auto page = personal.open();
        QVERIFY(personal.loaded());
        FacilityTile* tile = tileTitled(*page, title);
        QVERIFY(tile);
        ApiImage* image = tile->icon()->image();
        QCOMPARE(image->url(), url);
        // The placeholder is checked for tiles with a picture too, since it depends on the kind of
        // facility: home for a device, structure for a virtual object.
        QCOMPARE(tile->icon()->placeholderIcon(), placeholder);
        QCOMPARE(tile->icon()->size(), QSize(56, 56));
        if (url.isEmpty()) {
            // With no address there is nothing to fetch, so the fallback must be showing at once,
            // without a wait.
            QCOMPARE(image->showing(), ApiImage::Showing::fallback);
        } else {
            // Through the image loader, with the bearer token: the double serves it signed in.
            QVERIFY(awaitUntil([&] { return image->showing() == ApiImage::Showing::raster; }));
        }
    }

    // A virtual object is reached through its device's id plus a partition, while a device's place
    // has no partition at all. The three rows share n-20, so only the partition tells their places
    // apart.
    void aTileOpensItsFacilitysPlace_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("place");
        QTest::newRow("a device") << "Квартира на Абая"
                                  << "/objects?hubId=n-20";
        QTest::newRow("a virtual object") << "кабинет директора"
                                          << "/objects?hubId=n-20&partition=2";
        QTest::newRow("an untitled virtual object") << "n-20 · 3"
                                                    << "/objects?hubId=n-20&partition=3";
    }
    void aTileOpensItsFacilitysPlace()
    {
        QFETCH(QString, title);
        QFETCH(QString, place);
        Personal personal;
        auto page = personal.open();
        QVERIFY(personal.loaded());
        FacilityTile* tile = tileTitled(*page, title);
        QVERIFY(tile);
        QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
        QCOMPARE(personal.router().state().location.toString(), place);
    }

    void theKeyboardReachesAndOpensATile()
    {
        Personal personal;
        auto page = personal.open();
        QVERIFY(personal.loaded());
        // Keyboard focus needs an active window; without one focusWidget() may be null and the key
        // clicks below would have no target.
        QApplication::setActiveWindow(page.get());
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
        HubObjectGrid* grid = page->grid();
        grid->tileAt(0)->setFocus(Qt::TabFocusReason);
        // Each key goes to the widget that has the focus at that moment, as with a real keyboard.
        // In a grid of three columns the focus moves through tiles 0, 1, 4 and 5: right by one,
        // down by a row, then Tab to the next in order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), grid->tileAt(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), grid->tileAt(1 + grid->columns()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), grid->tileAt(2 + grid->columns()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The expected place is built from the item at the same index, so the check holds for
        // whatever number of columns the page has room for.
        QCOMPARE(personal.router().state().location.toString(),
                 facilityRoute(grid->items().at(2 + grid->columns())));
    }

    void aPlaceOfAListedFacilityShowsItsCard_data()
    {
        QTest::addColumn<QString>("hubId");
        QTest::addColumn<int>("partition");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("virtualObject");
        // Here and in the next test, -1 stands for no partition, because the column is a plain
        // int; the test turns negative values into nullopt.
        QTest::newRow("a device") << "n-20" << -1 << "Квартира на Абая" << false;
        QTest::newRow("its partition 2") << "n-20" << 2 << "кабинет директора" << true;
        QTest::newRow("its untitled partition 3") << "n-20" << 3 << "n-20 · 3" << true;
    }
    void aPlaceOfAListedFacilityShowsItsCard()
    {
        QFETCH(QString, hubId);
        QFETCH(int, partition);
        QFETCH(QString, name);
        QFETCH(bool, virtualObject);
        Personal personal;
        // The router is deliberately at another hub id, so the card can match only if the page
        // goes by the arguments it was given.
        personal.router().go("/objects?hubId=x");
        auto page = personal.open(hubId, partition < 0 ? std::nullopt : std::optional(partition));
        QVERIFY(personal.loaded());
        QVERIFY(page->cardView());
        QVERIFY(!page->panel());
        const MonitoredObject& object = page->cardView()->object();
        // A virtual object's card carries its device's id as techId; the name and the type are
        // what set it apart from the device.
        QCOMPARE(object.techId, hubId);
        QCOMPARE(object.name, name);
        QCOMPARE(object.type,
                 virtualObject ? MonitoredObjectType::virtual_ : MonitoredObjectType::noda);
        QCOMPARE(page->selectedFacility()->deviceId, hubId);
    }

    void aPlaceOfNoListedFacilityShowsThePanel_data()
    {
        QTest::addColumn<QString>("hubId");
        QTest::addColumn<int>("partition");
        // The device itself is listed, but id and partition have to match together. The page must
        // not fall back to the device's card.
        QTest::newRow("a device with a partition it does not have") << "n-mine-4" << 1;
        QTest::newRow("a partition no longer listed") << "n-20" << 9;
        QTest::newRow("a device no longer listed") << "n-gone" << -1;
    }
    void aPlaceOfNoListedFacilityShowsThePanel()
    {
        QFETCH(QString, hubId);
        QFETCH(int, partition);
        Personal personal;
        auto page = personal.open(hubId, partition < 0 ? std::nullopt : std::optional(partition));
        QVERIFY(personal.loaded());
        QVERIFY(!page->cardView());
        QVERIFY(page->grid());
    }

    void theCardGoesBackToTheObjects()
    {
        Personal personal;
        // Starts from the card's own place, so that the final check shows the back button dropping
        // the whole query.
        personal.router().go("/objects?hubId=n-20&partition=2");
        auto page = personal.open(QString("n-20"), 2);
        QVERIFY(personal.loaded());
        QVERIFY(page->cardView());
        page->cardView()->header()->backButton()->press();
        QCOMPARE(personal.router().state().location.toString(), "/objects");
    }

    void aFailedLoadShowsItsErrorInPlaceOfTheTiles()
    {
        Personal personal;
        auto page = personal.open();
        QVERIFY(personal.loaded());
        QVERIFY(page->grid());
        // The queued refusal answers one request. The refresh at the end gets the demo's list
        // again without anything having to be reset.
        personal.session.service.server().enqueue(
            "GET", kMine, DemoPersonalFacilities::refusal(403, 403, "<b>denied</b>"));
        // The awaited load finishes normally although the server refused it; the failure is seen
        // in what the page shows.
        QVERIFY(await(personal.notifier().load()));
        QVERIFY(!page->grid());
        QVERIFY(page->message());
        QCOMPARE(page->message()->text(), "Failed to load facilities");
        // Plain text keeps Qt from interpreting markup in the message, such as the tags in this
        // refusal's wording.
        QCOMPARE(page->message()->textFormat(), Qt::PlainText);
        // The tiles come back with the next load that succeeds.
        page->header()->refreshButton()->press();
        QVERIFY(personal.loaded());
        QVERIFY(page->grid());
        QVERIFY(!page->message());
    }

    void aFirstLoadThatFailsShowsItsErrorUnderTheHeader()
    {
        // Set through prepare, the refusal is already there for the first load, and it stays in
        // force, unlike a queued reply.
        Personal personal([](DemoPersonalFacilities& demo) {
            demo.setRefusal(DemoPersonalFacilities::refusal(404, 404, "no such account"));
        });
        auto page = personal.open();
        QVERIFY(personal.loaded());
        QVERIFY(page->header());
        // A refusal is the load's failure, whatever the refusal says.
        QCOMPARE(page->message()->text(), "Failed to load facilities");
    }

    void anAccountWithoutFacilitiesSeesNoFacilities()
    {
        // Both lists have to be emptied, since virtual objects are listed beside devices and would
        // fill the grid by themselves.
        Personal personal(
            [](DemoPersonalFacilities& demo) { demo.setFacilities(QJsonArray{}, QJsonArray{}); });
        auto page = personal.open();
        QVERIFY(personal.loaded());
        QVERIFY(page->header());
        QVERIFY(!page->grid());
        // An empty list is a successful load, so its wording differs from that of a refusal,
        // though both take the grid's place.
        QCOMPARE(page->message()->text(), "No facilities");
    }

    void aThousandFacilitiesKeepTheGridUsable()
    {
        Personal personal([](DemoPersonalFacilities& demo) {
            demo.setFacilities(manyDevices(1000), QJsonArray{});
        });
        auto page = personal.open();
        QVERIFY(personal.loaded());
        HubObjectGrid* grid = page->grid();
        QVERIFY(grid);
        // The number of tiles made depends on the viewport's height, so the check waits for the
        // layout to give the grid its real size.
        QVERIFY(awaitUntil([&] { return grid->isVisible() && grid->viewport()->height() > 300; }));
        QCOMPARE(grid->items().size(), 1000);
        // Only what comes into view is made.
        QVERIFY(grid->tiles().size() < 60);
        // The content has its full height before the tiles exist, so the scroll bar covers the
        // whole list. With three columns that is at least 333 rows of 116 pixels, or 38628; the
        // division rounds down, which makes this a lower bound.
        QVERIFY(grid->widget()->height() >= 1000 / grid->columns() * (104 + 12));
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
        // Jumping to the end makes the tiles in between as well, so tiles() is complete and its
        // last entry is the last item. This must hold as soon as the scroll bar has moved, with no
        // wait.
        QCOMPARE(grid->tiles().size(), 1000);
        FacilityTile* last = grid->tiles().last();
        QCOMPARE(last->facility().deviceId, "n-0999");
        QCOMPARE(last->height(), 104);
        QVERIFY(last->width() <= 480);
        QTest::mouseClick(last, Qt::LeftButton, {}, last->rect().center());
        QCOMPARE(personal.router().state().location.toString(), "/objects?hubId=n-0999");
    }
};

ZT_WIDGET_TEST_MAIN(MyFacilitiesPageTest)
#include "MyFacilitiesPageTest.moc"
