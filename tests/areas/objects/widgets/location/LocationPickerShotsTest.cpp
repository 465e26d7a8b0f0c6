// The object location picker over the object card, on the double's demo objects and its own
// tiles: an object with its place (the marker on it), one whose lookup found nothing (the hint)
// and one being located (the spinner), in Russian, Kazakh and English, at 1280×800 and in the
// smallest window the console allows. Each shot is checked to fit. With SHOTS naming a folder,
// each is also written there as location-picker-<what>-<size>-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/objects/tests_areas_objects_widgets
//       LocationPickerShotsTest
#include "app/UiChoicesNotifier.h"
#include "app/platform/PlatformProviders.h"
#include "areas/objects/ObjectCardTabChoice.h"
#include "areas/objects/ObjectCardTabs.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/widgets/card/ObjectAboutTab.h"
#include "areas/objects/widgets/card/ObjectActionLink.h"
#include "areas/objects/widgets/card/ObjectCardView.h"
#include "areas/objects/widgets/location/ObjectLocationPicker.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Surface.h"
#include "kit/map/MapView.h"
#include "kit/map/TileLoader.h"
#include "kit/widgets/SmallSpinner.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/DoubleTiles.h"
#include "support/FakeGeolocation.h"
#include "support/Screenshots.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>

#include <memory>

using namespace zt;
using namespace zt::testing;

namespace location_shots {

// Picks, for one shot, how the fake location service behaves, which object the card is opened on,
// and what the test waits for before drawing.
enum class Look
{
    // The object has coordinates of its own, so no lookup runs and the spinner must be hidden.
    marker,
    // The location service is off, so the lookup fails and the hint appears.
    unavailable,
    // The service is on but gives no position, so the lookup stays open and the spinner turns.
    locating
};

struct LocationShot
{
    // Names the table row and becomes part of the file name.
    const char* name;
    Look look;
};

// The test receives an index into this table and not the entry, so the rows are made from its
// size.
const LocationShot kLocationShots[] = {
    {"marker", Look::marker},
    {"unavailable", Look::unavailable},
    {"locating", Look::locating},
};

// A base class and not a member of ShotSession, because bases are built before members: the fake
// has to exist when the overrides are handed to SignedIn.
struct WithGeolocation
{
    std::shared_ptr<FakeGeolocation> geolocation = std::make_shared<FakeGeolocation>();
};

// The order of the bases matters: WithGeolocation comes first, so its pointer is filled by the
// time the SignedIn arguments are evaluated.
struct ShotSession : WithGeolocation, SignedIn
{
    ShotSession()
        : SignedIn(SignedInOptions{.overrides = {geolocationProvider.overrideWithValue(geolocation),
                                                 tilesOfTheDouble()}})
    {
    }
};

// Every tile the map shows has come, or failed for good.
bool tilesSettled(TileLoader& tiles, const MapView& map)
{
    // No visible tiles means the map has no area to show yet, which must not pass for a finished
    // map.
    const QList<VisibleTile> visible = map.viewport().tiles();
    if (visible.isEmpty())
        return false;
    for (const VisibleTile& tile : visible) {
        // A tile counts as unsettled while it is loading or not yet known to the loader. Any other
        // state ends the wait, so one failed tile does not hold the shot up.
        const auto state = tiles.state(tile.key);
        if (state == TileLoader::TileState::loading || state == TileLoader::TileState::unknown)
            return false;
    }
    return true;
}

class LocationPickerShotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One signed-in session and one loaded list serve all the shots; the window, the card and the
    // picker are made anew for each.
    void initTestCase()
    {
        m_session = std::make_unique<ShotSession>();
        QVERIFY(await(m_session->scope->notifier(objectsListProvider).loadObjectsList()));
    }
    void cleanupTestCase() { m_session.reset(); }

    void thePicker_data()
    {
        addShotRowsIndexed(0, int(std::size(kLocationShots)),
                           [](int shot) { return kLocationShots[shot].name; });
    }
    void thePicker()
    {
        QFETCH(int, shot);
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        const LocationShot& what = kLocationShots[shot];
        ShotSession& session = *m_session;
        FakeGeolocation& geolocation = *session.geolocation;
        // The fake is shared by the rows, so both of its settings are written each time and
        // nothing is left over from the row before.
        geolocation.serviceOn = what.look != Look::unavailable;
        geolocation.fix.reset();
        QWidget window;
        paintAsPage(window);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        // The marker on a catalogue object's own place; the others on the central bank, which
        // has none.
        std::optional<MonitoredObject> object;
        for (const MonitoredObject& item : session.scope->read(objectsListProvider).items) {
            // A place needs both coordinates; one of them alone does not count.
            const bool placed = item.latitude() && item.longitude();
            // For the marker, the test on object stops at the first placed item, so later ones do
            // not replace it. For the other looks the item is found by its id.
            if (what.look == Look::marker ? placed && !object : item.id == u"h-10")
                object = item;
        }
        QVERIFY(object);
        // The set of tabs depends on the object's type, so the position of the about tab is
        // searched for and not fixed. The choice is stored before the card is made, so that the
        // card opens on that tab.
        const QList<ObjectCardTab> tabs = visibleTabs(object->type, false);
        for (int i = 0; i < tabs.size(); ++i) {
            if (tabs.at(i).kind == ObjectTabKind::about)
                chooseObjectCardTab(session.scope->notifier(uiChoicesProvider), object->id, i);
        }
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        auto* card = new ObjectCardView(
            *session.scope, *object, [] {}, &window);
        column->addWidget(card);
        window.resize(size);
        window.show();
        QApplication::processEvents();
        // The cast gives null if the card opened on another tab, and the check below then ends the
        // test.
        auto* tab = dynamic_cast<ObjectAboutTab*>(card->content());
        QVERIFY(tab);
        tab->locationLink()->press();
        ObjectLocationPicker* picker = nullptr;
        QVERIFY(awaitUntil([&] {
            picker = dynamic_cast<ObjectLocationPicker*>(
                window.findChild<QWidget*>("objectLocationPicker"));
            return picker != nullptr;
        }));
        // The first round draws the picker, the second runs what is started after that frame, such
        // as the lookup.
        QApplication::processEvents();
        QApplication::processEvents();
        // Each branch makes sure that its own state is on screen, so a shot cannot be taken of a
        // picker still on its way there.
        switch (what.look) {
        case Look::marker:
            QVERIFY(!picker->myLocationSpinner()->isVisible());
            picker->addressField()->setPlainText(object->address);
            break;
        case Look::unavailable:
            QTRY_VERIFY(picker->unavailableText()->isVisible());
            break;
        case Look::locating:
            QTRY_VERIFY(picker->myLocationSpinner()->isVisible());
            break;
        }
        TileLoader& tiles = session.scope->read(tileLoaderProvider);
        // Tiles arrive asynchronously, so the map is asked again and again for up to 10 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(tilesSettled(tiles, *picker->map()), 10000);
        QTest::qWait(100);
        // Put back before the checks below, since a failed check leaves the test at once.
        setCurrentTexts(AppTextsRu);
        // Contents with too large a minimum size would have pushed the window beyond the size
        // being tested.
        QCOMPARE(window.size(), size);
        for (QWidget* part : QList<QWidget*>{
                 picker->card(), picker->cityBox(), picker->myLocationButton(), picker->map(),
                 picker->centreButton(), picker->addressField(), picker->coordinatesLine(),
                 picker->saveButton(), picker->cancelButton()})
            QVERIFY2(fitsIn(*part, window), qPrintable(part->objectName()));
        // The visible part has to be as large as the marker itself, so a marker cut off by the
        // map's edge fails.
        QCOMPARE(picker->marker()->visibleRegion().boundingRect().size(), picker->marker()->size());
        QVERIFY(saveShot(window, QStringLiteral("location-picker-") + what.name + u'-' + variant +
                                     u'-' + lang));
        picker->cancelButton()->press();
        // The lookup left open is answered after the close, and changes nothing.
        while (geolocation.openAsks() > 0)
            geolocation.answerPosition({51.2, 51.4});
    }

private:
    // Made in initTestCase and released in cleanupTestCase, so it does not wait for the test
    // object's own destruction.
    std::unique_ptr<ShotSession> m_session;
};

} // namespace location_shots

using location_shots::LocationPickerShotsTest;

ZT_WIDGET_TEST_MAIN(LocationPickerShotsTest)
#include "LocationPickerShotsTest.moc"
