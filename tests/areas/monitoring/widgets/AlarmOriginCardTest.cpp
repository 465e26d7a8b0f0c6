/*
 * Shows an alarm's origin card in a scope with a recorded link opener and checks its map, pin,
 * caption, link and two zoom buttons. The zoom is compared on both the card and the map, because
 * buttons and map gestures change the same camera and neither side may fall behind. Clicks and
 * drags are sent to the real child widgets, and the pin is checked by projecting the incident's
 * position through the map's viewport. The last test gives the same card another incident and
 * looks at which parts follow it.
 */
#include "areas/monitoring/widgets/AlarmOriginCard.h"
#include "app/platform/PlatformProviders.h"
#include "app/state/ProviderScope.h"
#include "areas/monitoring/texts/AlarmOriginTexts.h"
#include "areas/monitoring/widgets/MapZoomButton.h"
#include "kit/components/OutsideText.h"
#include "kit/map/GoogleMapsLink.h"
#include "kit/map/MapTileSource.h"
#include "kit/map/MapView.h"
#include "kit/widgets/AppIcon.h"
#include "support/FakeUrlOpener.h"
#include "support/TestMain.h"

#include <QtCore/QJsonDocument>
#include <QtWidgets/QLabel>

using namespace zt;
using namespace zt::testing;

namespace {

// The address and the coordinates sit under "hub", and the card's caption and position are
// expected to come from there. Latitude is passed before longitude.
Incident incidentAt(const QString& address, double latitude, double longitude)
{
    return Incident::fromJson(QJsonObject{
        {"id", "inc-1"},
        {"hub",
         QJsonObject{{"address", address}, {"latitude", latitude}, {"longitude", longitude}}}});
}

// A card over Almaty, shown, in a scope whose maps fetch no tiles.
struct ShownCard
{
    std::shared_ptr<FakeUrlOpener> urls = std::make_shared<FakeUrlOpener>();
    // Declared after urls, which it shares, and before card, which is built from it. Members are
    // destroyed in reverse order, so the card goes while its scope still exists.
    ProviderScope scope{
        {urlOpenerProvider.overrideWithValue(urls),
         mapTileSourceProvider.overrideWithValue(std::make_shared<MapTileSource>())}};
    AlarmOriginCard card;

    explicit ShownCard(const Incident& incident = incidentAt("Abay 10", 43.2389, 76.8897))
        : card(scope, incident)
    {
        // The size is settled before the card is shown, since the tests send clicks by pixel and
        // compare positions on the map.
        card.resize(360, card.sizeHint().height());
        card.show();
    }

    // Zero times presses nothing, which the data rows use. A click past the limit lands on a
    // disabled button, and Qt does not turn that into a press.
    void press(MapZoomButton* button, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(button, Qt::LeftButton);
    }
};

} // namespace

class AlarmOriginCardTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void zoomButtonsStayWithinThreeToEighteen_data()
    {
        QTest::addColumn<int>("ins");
        QTest::addColumn<int>("outs");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<bool>("inEnabled");
        QTest::addColumn<bool>("outEnabled");
        // The rows count from the starting zoom of 16: two steps in reach 18, and thirteen steps
        // out reach 3. At either end only the button leading further is disabled.
        QTest::newRow("as made") << 0 << 0 << 16.0 << true << true;
        QTest::newRow("one in") << 1 << 0 << 17.0 << true << true;
        QTest::newRow("two in: the deepest") << 2 << 0 << 18.0 << false << true;
        QTest::newRow("a third in does nothing") << 3 << 0 << 18.0 << false << true;
        QTest::newRow("thirteen out: the shallowest") << 0 << 13 << 3.0 << true << false;
        QTest::newRow("one more out does nothing") << 0 << 14 << 3.0 << true << false;
    }
    void zoomButtonsStayWithinThreeToEighteen()
    {
        QFETCH(int, ins);
        QFETCH(int, outs);
        QFETCH(double, zoom);
        QFETCH(bool, inEnabled);
        QFETCH(bool, outEnabled);
        ShownCard shown;
        AlarmOriginCard& card = shown.card;
        // Checked first because the numbers of presses in the rows hold only for this starting
        // zoom.
        QCOMPARE(card.zoom(), AlarmOriginCard::kStartZoom);
        shown.press(card.zoomInButton(), ins);
        shown.press(card.zoomOutButton(), outs);
        QCOMPARE(card.zoom(), zoom);
        QCOMPARE(card.map()->camera().zoom, zoom);
        QCOMPARE(card.zoomInButton()->isEnabled(), inEnabled);
        QCOMPARE(card.zoomOutButton()->isEnabled(), outEnabled);
        const QColor grey(0x6E, 0x6E, 0x73);
        QCOMPARE(card.zoomInButton()->iconColour(), inEnabled ? QColor(Qt::white) : grey);
        QCOMPARE(card.zoomOutButton()->iconColour(), outEnabled ? QColor(Qt::white) : grey);
    }

    void aButtonStepsFromTheZoomTheMapShows()
    {
        ShownCard shown;
        AlarmOriginCard& card = shown.card;
        MapView* map = card.map();
        const QPoint middle(map->width() / 2, map->height() / 2);
        // A double click zooms the map by one level without going through the buttons, so the card
        // has to take the new zoom over from the map.
        QTest::mouseDClick(map, Qt::LeftButton, {}, middle);
        QCOMPARE(map->camera().zoom, 17.0);
        QCOMPARE(card.zoom(), 17.0);
        QTest::mouseDClick(map, Qt::LeftButton, {}, middle);
        QCOMPARE(card.zoom(), 18.0);
        QVERIFY(!card.zoomInButton()->isEnabled());
        // One step out from the 18 the map reached gives 17. Counting from the 16 the card began
        // with would give 15.
        shown.press(card.zoomOutButton());
        QCOMPARE(card.zoom(), 17.0);
        QCOMPARE(map->camera().zoom, 17.0);
        QVERIFY(card.zoomInButton()->isEnabled());
    }

    void aButtonKeepsThePlaceTheUserDraggedTo()
    {
        ShownCard shown;
        MapView* map = shown.card.map();
        QTest::mousePress(map, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(map, QPoint(160, 140));
        QTest::mouseRelease(map, Qt::LeftButton, {}, QPoint(160, 140));
        const GeoPosition dragged = map->camera().centre;
        // Makes sure the drag of 60 pixels across and 40 down really moved the centre; otherwise
        // the comparison below would prove nothing.
        QVERIFY(dragged != shown.card.position());
        shown.press(shown.card.zoomInButton());
        // The button changes the zoom from 16 to 17 and keeps the dragged centre, instead of
        // jumping back to the incident.
        QCOMPARE(map->camera(), (MapCamera{dragged, 17}));
    }

    void theMapDragsAndZoomsByDoubleClickOnly()
    {
        ShownCard shown;
        QCOMPARE(shown.card.map()->gestures(), (MapGestures{true, true, false}));
        QCOMPARE(shown.card.map()->height(), AlarmOriginCard::kMapHeight);
    }

    void thePinStandsOnThePlace()
    {
        ShownCard shown;
        AppIcon* pin = shown.card.pin();
        // The mapTo call below also needs this, as it works only towards an ancestor of the
        // widget.
        QVERIFY(shown.card.map()->isAncestorOf(pin));
        QCOMPARE(pin->size(), QSize(36, 36));
        QCOMPARE(pin->file(), QString("assets/icons/mapPoint.svg"));
        QCOMPARE(pin->resolvedColor(), QColor(0xDC, 0x22, 0x22));
        const QPointF place = shown.card.map()->viewport().pointOf(shown.card.position());
        // The tip of the pin is the middle of its bottom edge, which is (18, 36) in an icon of 36
        // by 36.
        const QPoint bottomCentre = pin->mapTo(shown.card.map(), QPoint(18, 36));
        // Widgets sit on whole pixels while the projected place can fall between them, so one
        // pixel of difference is allowed.
        QVERIFY(std::abs(bottomCentre.x() - place.x()) <= 1);
        QVERIFY(std::abs(bottomCentre.y() - place.y()) <= 1);
        QCOMPARE(place,
                 QPointF(shown.card.map()->width() / 2.0, AlarmOriginCard::kMapHeight / 2.0));
    }

    void theCaptionGivesTheAddressAndSixDecimals_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QString>("caption");
        QTest::newRow("with an address")
            << "Abay 10" << 43.2389 << 76.8897 << "Abay 10 · 43.238900, 76.889700";
        // Without an address the separating dot goes too, and the caption starts with the
        // latitude.
        QTest::newRow("without") << "" << 51.1694 << 71.4491 << "51.169400, 71.449100";
        QTest::newRow("markup from the service stays text")
            << "<b>Dostyk</b> 5" << -33.5 << -70.25 << "<b>Dostyk</b> 5 · -33.500000, -70.250000";
    }
    void theCaptionGivesTheAddressAndSixDecimals()
    {
        QFETCH(QString, address);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QString, caption);
        ShownCard shown(incidentAt(address, latitude, longitude));
        QCOMPARE(shown.card.captionText(), caption);
        QCOMPARE(shown.card.captionLabel()->text(), caption);
        QCOMPARE(shown.card.captionLabel()->textFormat(), Qt::PlainText);
    }

    void aLongCaptionIsCutToTwoLines()
    {
        // Six repeats make 246 characters, far more than two lines of a card 360 pixels wide can
        // hold.
        const QString address = QString("Almaty, Medeu district, Dostyk avenue 5, ").repeated(6);
        ShownCard shown(incidentAt(address, 43.2389, 76.8897));
        const QString text = shown.card.captionLabel()->text();
        // One line break means two lines, and the ellipsis marks the cut. The tooltip is built
        // from captionText(), which still holds the whole caption.
        QCOMPARE(text.count('\n'), 1);
        QVERIFY(text.endsWith(QChar(0x2026)));
        QCOMPARE(shown.card.captionLabel()->toolTip(), plainToolTip(shown.card.captionText()));
    }

    void theLinkOpensThePlaceInGoogleMaps()
    {
        // The address is left empty, so the link has to be made from the coordinates alone.
        ShownCard shown(incidentAt("", 43.2389, 76.8897));
        QTest::mouseClick(shown.card.googleMapsLink(), Qt::LeftButton);
        QCOMPARE(shown.urls->opened, QList<QUrl>{googleMapsUrl({43.2389, 76.8897})});
    }

    void theButtonsSayWhatTheyDo()
    {
        ShownCard shown;
        QCOMPARE(shown.card.zoomInButton()->toolTip(), plainToolTip(AlarmOriginTexts::zoomIn()));
        QCOMPARE(shown.card.zoomOutButton()->toolTip(), plainToolTip(AlarmOriginTexts::zoomOut()));
        QCOMPARE(shown.card.zoomInButton()->size(), QSize(30, 30));
    }

    void anotherIncidentMovesThePinAndTheMap()
    {
        ShownCard shown;
        // Moves the zoom away from its start, from 16 to 15, so that the camera check below can
        // tell a kept zoom from one that was reset.
        shown.press(shown.card.zoomOutButton());
        shown.card.setIncident(incidentAt("Kabanbay 1", 51.1694, 71.4491));
        QCOMPARE(shown.card.position(), (GeoPosition{51.1694, 71.4491}));
        // The new incident moves the centre but leaves the zoom the user had chosen.
        QCOMPARE(shown.card.map()->camera(), (MapCamera{{51.1694, 71.4491}, 15}));
        QCOMPARE(shown.card.captionText(), QString("Kabanbay 1 · 51.169400, 71.449100"));
        const QPointF place = shown.card.map()->viewport().pointOf(shown.card.position());
        QVERIFY(std::abs(shown.card.pin()->mapTo(shown.card.map(), QPoint(18, 36)).y() -
                         place.y()) <= 1);
    }
};

ZT_WIDGET_TEST_MAIN(AlarmOriginCardTest)
#include "AlarmOriginCardTest.moc"
