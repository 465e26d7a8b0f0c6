/*
 * Checks the search link built for a position and that opening it hands over exactly that link.
 * The fake opener only records what it is given, so no browser starts.
 */
#include "kit/map/GoogleMapsLink.h"
#include "support/FakeUrlOpener.h"
#include "support/TestMain.h"

using namespace zt;
using zt::testing::FakeUrlOpener;

class GoogleMapsLinkTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void asksForTheCoordinatesInTheirShortestForm_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QString>("query");
        QTest::newRow("Astana") << 51.1694 << 71.4491 << "51.1694,71.4491";
        QTest::newRow("a whole number gets .0") << 43.0 << 76.8897 << "43.0,76.8897";
        QTest::newRow("south and west") << -33.8688 << -151.0 << "-33.8688,-151.0";
        // 1e-7 is commonly printed with an exponent; the link must spell out all its decimals.
        QTest::newRow("no exponent for a small number") << 0.00001 << 1e-7 << "0.00001,0.0000001";
        // 0.1 + 0.2 is a different double from 0.3, and 17 digits are needed to tell them apart.
        QTest::newRow("every digit a double needs")
            << 0.1 + 0.2 << 76.88970000000001 << "0.30000000000000004,76.8897";
    }
    void asksForTheCoordinatesInTheirShortestForm()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QString, query);
        const QUrl url = googleMapsUrl({latitude, longitude});
        QCOMPARE(url.toString(), "https://www.google.com/maps/search/?api=1&query=" + query);

        FakeUrlOpener opener;
        openInGoogleMaps(opener, {latitude, longitude});
        QCOMPARE(opener.opened, QList<QUrl>{url});
    }

    void aDesktopWithoutABrowserIsLetGo()
    {
        FakeUrlOpener opener;
        opener.desktopTakes = false;
        openInGoogleMaps(opener, {51.1694, 71.4491});
        // A refusal by the desktop ends there: the call returns normally and the link was offered
        // once, with no second try.
        QCOMPARE(opener.opened.size(), 1);
    }
};

ZT_TEST_MAIN(GoogleMapsLinkTest)
#include "GoogleMapsLinkTest.moc"
