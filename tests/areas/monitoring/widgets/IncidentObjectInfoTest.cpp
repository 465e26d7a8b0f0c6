/*
 * Checks when the object's facts carry a map card of the alarm's place, where the card stands, and
 * what happens to its camera as incidents change. Each test builds a ShownObjectInfo from a small
 * JSON incident, acts on the card's real zoom buttons or map, then hands in another incident
 * through setIncident. The outcome turns on two things: whether the new incident has a readable
 * place, and whether its id is the one already shown.
 */
#include "areas/monitoring/widgets/IncidentObjectInfo.h"
#include "app/platform/PlatformProviders.h"
#include "areas/monitoring/widgets/AlarmOriginCard.h"
#include "areas/monitoring/widgets/MapZoomButton.h"
#include "kit/map/MapTileSource.h"
#include "kit/map/MapView.h"
#include "support/FakeUrlOpener.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

#include <QtWidgets/QLabel>

using namespace zt;
using namespace zt::testing;

namespace {

Incident infoIncident(QByteArrayView json)
{
    return Incident::fromJson(jsonObject(json));
}

// The object's facts of an incident, shown in a scope whose maps fetch no tiles.
struct ShownObjectInfo
{
    // Declared before info, which is constructed with it: members are built in this order and
    // destroyed in reverse, so the scope outlives the widget.
    ProviderScope scope{
        {urlOpenerProvider.overrideWithValue(std::make_shared<FakeUrlOpener>()),
         mapTileSourceProvider.overrideWithValue(std::make_shared<MapTileSource>())}};
    IncidentObjectInfo info;

    // The widget is really shown because isVisible on a child, which the slot checks rely on, is
    // false while its window is hidden.
    explicit ShownObjectInfo(const Incident& incident) : info(scope, incident)
    {
        info.resize(420, 700);
        info.show();
    }
};

} // namespace

class IncidentObjectInfoTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The card comes only when both coordinates read as numbers and they are not both 0.
    void theOriginCardComesWithAPlace_data()
    {
        // The rows also vary where the coordinates stand, on the incident, its hub or its noda,
        // and how they are spelled, lat and lng or latitude and longitude.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("card");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::newRow("numbers on the incident")
            << QByteArray(R"({"id": "i", "latitude": 43.25, "longitude": 76.95})") << true << 43.25
            << 76.95;
        QTest::newRow("only on its hub")
            << QByteArray(R"({"id": "i", "hub": {"lat": 51.17, "lng": 71.45}})") << true << 51.17
            << 71.45;
        QTest::newRow("numeric text")
            << QByteArray(R"({"id": "i", "noda": {"latitude": "42.3417", "longitude": "69.59"}})")
            << true << 42.3417 << 69.59;
        // A single 0 is a real place on the equator or the prime meridian; only the pair 0, 0 is
        // taken as no place.
        QTest::newRow("one of them 0")
            << QByteArray(R"({"id": "i", "lat": 0, "lng": 76.95})") << true << 0.0 << 76.95;
        QTest::newRow("both 0: no card")
            << QByteArray(R"({"id": "i", "hub": {"latitude": 0, "longitude": 0}})") << false << 0.0
            << 0.0;
        // "43,25" does not read as a number, whereas "42.3417" above does. The text must not be
        // cut down to 43 and shown as a wrong place.
        QTest::newRow("decimal commas: no card")
            << QByteArray(R"({"id": "i", "hub": {"latitude": "43,25", "longitude": "76,95"}})")
            << false << 0.0 << 0.0;
        QTest::newRow("only a latitude: no card")
            << QByteArray(R"({"id": "i", "latitude": 43.25})") << false << 0.0 << 0.0;
    }
    void theOriginCardComesWithAPlace()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, card);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        ShownObjectInfo s(infoIncident(json));
        AlarmOriginCard* shown = s.info.alarmOriginCard();
        QCOMPARE(shown != nullptr, card);
        // The slot around the card has to go with it, or an empty gap would stay below the facts.
        QCOMPARE(s.info.findChild<QWidget*>("alarmOriginSlot")->isVisible(), card);
        if (!card)
            return;
        QCOMPARE(shown->position(), (GeoPosition{latitude, longitude}));
        // Under the facts, the description last among them, 12 px apart.
        const QLabel* description = s.info.descriptionValue();
        // The lower edge of the description in the coordinates of the whole widget. If it ends at
        // y = 500, the card may start at 512 or lower.
        const int factsEnd = description->mapTo(&s.info, QPoint(0, description->height())).y();
        QVERIFY(shown->mapTo(&s.info, QPoint()).y() >= factsEnd + 12);
    }

    // The operator zoomed and dragged the map of one incident; another incident's card shows
    // its own place at the start zoom, wherever it is.
    void anotherIncidentRecentresTheCardAtTheStartZoom_data()
    {
        QTest::addColumn<QByteArray>("next");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::newRow("another incident elsewhere")
            << QByteArray(
                   R"({"id": "b", "hub": {"address": "Abay 1", "lat": 51.17, "lng": 71.45}})")
            << 16.0 << 51.17 << 71.45;
        QTest::newRow("another incident at the same place")
            << QByteArray(
                   R"({"id": "b", "hub": {"address": "Abay 1", "lat": 43.25, "lng": 76.95}})")
            << 16.0 << 43.25 << 76.95;
        // The id "a" is unchanged, so this is an update of the incident on screen: the centre
        // follows the new place, but the operator's zoom of 14 is kept.
        QTest::newRow("the same incident, its place moved: the zoom stays")
            << QByteArray(
                   R"({"id": "a", "hub": {"address": "Abay 1", "lat": 51.17, "lng": 71.45}})")
            << 14.0 << 51.17 << 71.45;
    }
    void anotherIncidentRecentresTheCardAtTheStartZoom()
    {
        QFETCH(QByteArray, next);
        QFETCH(double, zoom);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        ShownObjectInfo s(infoIncident(
            R"({"id": "a", "hub": {"address": "Abay 1", "lat": 43.25, "lng": 76.95}})"));
        AlarmOriginCard* card = s.info.alarmOriginCard();
        QVERIFY(card);
        // Two steps out from the start zoom of 16 give 14, a value that tells a kept zoom from a
        // reset one.
        QTest::mouseClick(card->zoomOutButton(), Qt::LeftButton);
        QTest::mouseClick(card->zoomOutButton(), Qt::LeftButton);
        // Drags the centre away from the incident's place at the same zoom. Without this, the row
        // with the same place could pass even if setIncident left the camera alone.
        card->map()->moveMapCamera({40, 70}, card->map()->camera().zoom);
        QCOMPARE(card->zoom(), 14.0);

        s.info.setIncident(infoIncident(next));
        // The card is the same object as before, updated in place and not rebuilt, so the reset
        // zoom is not merely the default of a new card.
        QCOMPARE(s.info.alarmOriginCard(), card);
        QCOMPARE(card->zoom(), zoom);
        QCOMPARE(card->map()->camera(), (MapCamera{{latitude, longitude}, zoom}));
        QCOMPARE(card->position(), (GeoPosition{latitude, longitude}));
        QCOMPARE(card->zoomInButton()->isEnabled(), true);
    }

    // An incident without a place takes the card away; the next with one has a card of its own,
    // at the start zoom.
    void anIncidentWithoutAPlaceTakesTheCardAway()
    {
        ShownObjectInfo s(infoIncident(R"({"id": "a", "lat": 43.25, "lng": 76.95})"));
        // Moves the zoom off its start value, so that the final check for 16 would notice a zoom
        // carried over from the first card.
        QTest::mouseClick(s.info.alarmOriginCard()->zoomInButton(), Qt::LeftButton);
        // The coordinates are present but written with commas, so they count as no place, just as
        // missing ones do.
        s.info.setIncident(infoIncident(R"({"id": "b", "lat": "43,25", "lng": "76,95"})"));
        QVERIFY(!s.info.alarmOriginCard());
        QVERIFY(!s.info.findChild<QWidget*>("alarmOriginSlot")->isVisible());
        s.info.setIncident(infoIncident(R"({"id": "c", "lat": 42.9, "lng": 71.37})"));
        QVERIFY(s.info.alarmOriginCard());
        QCOMPARE(s.info.alarmOriginCard()->map()->camera(), (MapCamera{{42.9, 71.37}, 16}));
    }
};

ZT_WIDGET_TEST_MAIN(IncidentObjectInfoTest)
#include "IncidentObjectInfoTest.moc"
