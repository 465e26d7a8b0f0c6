// The dispatcher's map over the double's demo company, in Russian, Kazakh and English: the map
// with its teams, queue alarms and tasks beside the teams tab at 1280×800, 1366×768 and the
// smallest window (956×538); the teams tab on "Offline" with a team silent for a minute; the
// queue tab while an assignment runs after a failed one; and the response team's map. Each shot
// is checked to fit its window. With SHOTS naming a folder, each is also written there as
// dispatcher-<variant>-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/dispatch/tests_areas_dispatch_widgets
//       DispatcherScreenshotsTest
#include "areas/dispatch/texts/DispatcherTexts.h"
#include "areas/dispatch/widgets/AlarmQueuePanel.h"
#include "areas/dispatch/widgets/DispatchFrames.h"
#include "areas/dispatch/widgets/DispatcherLinkStatus.h"
#include "areas/dispatch/widgets/DispatcherSidePanel.h"
#include "devserver/DemoDispatcherData.h"
#include "kit/map/MapView.h"
#include "kit/map/TileLoader.h"
#include "support/Screenshots.h"
#include "support/TestMain.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>

using namespace zt;
using namespace zt::testing;
using namespace zt::dev;

namespace {

// True once each tile of the map's present viewport is ready; one tile in another state makes it
// false, and a viewport without tiles passes at once. It looks at the camera as it stands, so the
// camera has to be moved before waiting on this.
bool dispatchTilesReady(ProviderScope& scope, const MapView& map)
{
    TileLoader& tiles = scope.read(tileLoaderProvider);
    for (const VisibleTile& tile : map.viewport().tiles()) {
        if (tiles.state(tile.key) != TileLoader::TileState::ready)
            return false;
    }
    return true;
}

// Adds three rows, one for each language. With a variant a row fills four columns (locale, lang,
// variant, size), without one just the first two, and size is then ignored. The calling _data
// method must have added the same columns in the same order. For example, addLanguages("1280",
// {1280, 800}) adds "ru 1280", "kk 1280" and "en 1280".
void addLanguages(const char* variant = nullptr, QSize size = {})
{
    // Only the first pair names its type; the list takes its element type from it, and the other
    // two are converted.
    for (const auto& [code, locale] :
         {std::pair{"ru", AppLocale::ru}, {"kk", AppLocale::kk}, {"en", AppLocale::en}}) {
        // The locale travels as an int and is cast back to AppLocale in the test. The code and
        // variant are C strings that QTest stores in the QString columns.
        if (variant)
            QTest::addRow("%s %s", code, variant) << int(locale) << code << variant << size;
        else
            QTest::addRow("%s", code) << int(locale) << code;
    }
}

// Every demo team heard again now but the silent one.
void hearTheTeamsAgain(LiveMapFrame& f)
{
    for (const DemoTeam& team : demo_dispatcher::teams(demo_dispatcher::companyId)) {
        // Skipping the silent team leaves its last position at the old time, which is what makes
        // it go offline.
        if (team.silent)
            continue;
        // Sending the place the channel already has renews the time without moving the marker. A
        // team with no place yet is put on the first point of its patrol.
        const auto place = f.channel().placeOf(demo_dispatcher::companyId, team.userIdText());
        f.channel().moveTeam(demo_dispatcher::companyId,
                             demo_dispatcher::locationItem(team, place.value_or(team.patrol[0])));
    }
}

} // namespace

// The map cases wait in a fixed order: data where the user has it, then the camera, then the
// tiles, then a short pause for painting. A shot taken earlier could show a half-drawn map.
class DispatcherScreenshotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Nine rows: three window sizes in three languages.
    void theMap_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QSize>("size");
        addLanguages("1280", {1280, 800});
        addLanguages("1366", {1366, 768});
        addLanguages("smallest", {956, 538});
    }
    void theMap()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        // The frame sets the locale in its constructor, before the page is opened, so the page is
        // built with the texts of that language.
        LiveMapFrame f(kDispatcher, size, AppLocale(locale));
        paintAsPage(f.window);
        NavigationMapScreen* screen = openNavigationMap(*f.console.scope, f.window);
        QVERIFY(screen);
        QTRY_VERIFY2_WITH_TIMEOUT(f.loaded(), qPrintable(f.state().toString().left(400)), 10000);
        // This comes before the tile wait, so that the tiles waited for are those of the view in
        // the shot.
        screen->showAll();
        QTRY_VERIFY_WITH_TIMEOUT(dispatchTilesReady(*f.console.scope, *screen->map()), 10000);
        // A ready tile may still have to be painted, so pending repaints get a moment to run
        // before the window is saved.
        QTest::qWait(50);
        QVERIFY(fitsIn(*screen->sidePanel(), f.window));
        QVERIFY(fitsIn(*screen->linkStatus(), f.window));
        QVERIFY(!screen->sidePanel()->teamRows().isEmpty());
        // The first row is saved under the name dispatcher-map-1280-ru.
        QVERIFY(saveShot(f.window, "dispatcher-map-" + variant + "-" + lang));
    }

    void anOfflineTeam_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("lang");
        addLanguages();
    }
    void anOfflineTeam()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        LiveMapFrame f(kDispatcher, {1280, 800}, AppLocale(locale));
        paintAsPage(f.window);
        NavigationMapScreen* screen = openNavigationMap(*f.console.scope, f.window);
        QTRY_VERIFY_WITH_TIMEOUT(f.loaded(), 10000);
        // The clock moves first, so the positions sent next are received at the new time, while
        // the silent team's last one is by then at least 61 s old.
        f.console.time->advanceMs(61'000);
        hearTheTeamsAgain(f);
        f.console.scope->notifier(dispatcherProvider).setGbrTab(DispatcherGbrTab::offline);
        // An offline row exists before its look is read, as the first half checks. Waiting for a
        // last-seen text makes sure the row is that of a team heard earlier.
        QTRY_VERIFY_WITH_TIMEOUT(!screen->sidePanel()->teamModel().looks().isEmpty() &&
                                     !screen->sidePanel()->teamModel().look(0).lastSeen.isEmpty(),
                                 5000);
        screen->showAll();
        QTRY_VERIFY_WITH_TIMEOUT(dispatchTilesReady(*f.console.scope, *screen->map()), 10000);
        QTest::qWait(50);
        QVERIFY(fitsIn(*screen->sidePanel(), f.window));
        QVERIFY(saveShot(f.window, "dispatcher-offline-" + lang));
    }

    // The queue tab while an assignment runs, under the strip of the one that failed before,
    // over the demo company's queue.
    void theQueueWhileAssigning_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("lang");
        addLanguages();
    }
    void theQueueWhileAssigning()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        LiveMapFrame f(kDispatcher, {1280, 800}, AppLocale(locale));
        // No page is opened in this case, so the notifier is started directly before its data is
        // waited for.
        f.console.scope->notifier(dispatcherProvider).startDispatcher();
        QTRY_VERIFY_WITH_TIMEOUT(f.loaded(), 10000);
        // This is a copy. The changes below reach the panel through showState() and leave the
        // notifier alone, which lets a running assignment and an earlier error be shown together
        // without staging either on the service.
        DispatcherState state = f.state();
        state.mapTab = DispatcherMapTab::alarms;
        // first() needs a non-empty queue, and loaded() has just ensured one.
        state.selectedAlarmId = state.queue.first().id;
        state.autoAssigning = true;
        state.error = DispatcherTexts::autoAssignFailed();
        // The panel gets the frame's clock and empty actions, as it is only looked at. Being
        // declared after f, it is destroyed before the frame.
        DispatcherSidePanel panel(*f.console.time, {});
        paintAsPage(panel);
        panel.resize(DispatcherSidePanel::kWidth, 720);
        panel.showState(state, f.console.time->nowMs(), {AppLocale(locale), true});
        panel.show();
        // The shot shows the panel as the pointer leaves it, with no keyboard ring.
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        QTest::qWait(50);
        QVERIFY(panel.errorStrip()->isVisible());
        QVERIFY(panel.queue()->autoAssignSpinner()->isVisible());
        QVERIFY(saveShot(panel, "dispatcher-assigning-" + lang));

        // The same panel is used for a second shot: the assignment, the error and the tab are put
        // back, so the strip and spinner of the first shot must be gone.
        state.autoAssigning = false;
        state.error.reset();
        state.mapTab = DispatcherMapTab::gbr;
        panel.showState(state, f.console.time->nowMs(), {AppLocale(locale), true});
        QTest::qWait(50);
        QVERIFY(saveShot(panel, "dispatcher-teams-" + lang));
    }

    void theResponseTeamsMap_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QSize>("size");
        addLanguages("1280", {1280, 800});
        addLanguages("smallest", {956, 538});
    }
    void theResponseTeamsMap()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        LiveMapFrame f(kResponseTeam, size, AppLocale(locale));
        paintAsPage(f.window);
        NavigationMapScreen* screen = openNavigationMap(*f.console.scope, f.window);
        QVERIFY(screen && !screen->isDispatcher());
        // loaded() would never come true here, since it needs a connected channel and a response
        // team opens none. The tiles are what is left to wait for.
        QTRY_VERIFY_WITH_TIMEOUT(dispatchTilesReady(*f.console.scope, *screen->map()), 10000);
        QTest::qWait(50);
        QVERIFY(fitsIn(*screen->linkStatus(), f.window));
        QVERIFY(saveShot(f.window, "dispatcher-response-team-" + variant + "-" + lang));
    }
};

ZT_TEST_MAIN(DispatcherScreenshotsTest)
#include "DispatcherScreenshotsTest.moc"
