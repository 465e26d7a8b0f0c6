/*
 * Checks the city table and what is computed from places and addresses: the distance on the
 * ellipsoid, the city nearest to a point, and the city named in a text. The order of the table is
 * part of the behaviour, because both lookups settle on the earlier entry when several would do.
 * That makes the first city the answer for a position without numbers. Points pass through the
 * data tables as QPointF and become GeoPosition again just before use.
 */
#include "kit/map/CityLookup.h"
#include "kit/map/GeodesicDistance.h"
#include "kit/map/KnownCities.h"
#include "support/TestMain.h"

#include <QtCore/QSet>

#include <cmath>

using namespace zt;

namespace {
// The test's places as QTest columns: GeoPosition's metatype belongs to another test of this
// folder's bundle.
QPointF at(double latitude, double longitude)
{
    // Latitude goes into x and longitude into y, the reverse of how a map is drawn; placeOf reads
    // them back in the same order, so the two must change together.
    return {latitude, longitude};
}
GeoPosition placeOf(const QPointF& point)
{
    return {point.x(), point.y()};
}
} // namespace

class CityLookupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theTableStartsWithItsDefaultAndNamesEachCityOnce()
    {
        const QList<City>& cities = knownCities();
        QCOMPARE(cities.size(), 20);
        QCOMPARE(cities.first(), (City{"Алматы", {43.2389, 76.8897}}));
        QCOMPARE(cities.last().name, QString("Экибастуз"));
        // A set keeps one copy of equal names, so a name used twice would leave fewer than 20
        // here.
        QSet<QString> names;
        for (const City& city : cities) {
            QVERIFY2(city.position.isValid(), qPrintable(city.toString()));
            names.insert(city.name);
        }
        QCOMPARE(names.size(), cities.size());
    }

    // Reference values of the WGS-84 ellipsoid; Flinders Peak to Buninyong is the test line of
    // Vincenty's own paper.
    void vincentyGivesTheEllipsoidsDistances_data()
    {
        QTest::addColumn<QPointF>("fromPoint");
        QTest::addColumn<QPointF>("toPoint");
        // NaN where the formula does not converge.
        QTest::addColumn<double>("metres");
        QTest::newRow("one place") << at(43.2389, 76.8897) << at(43.2389, 76.8897) << 0.0;
        // Degrees, minutes and seconds are added up as fractions: 37 + 57/60 + 3.72030/3600 is
        // about 37.951033. Dividing by 60.0 matters, as 57 / 60 in whole numbers would be 0, and
        // the minus stands before the whole sum because the place is in the south.
        QTest::newRow("Flinders Peak to Buninyong")
            << at(-(37 + 57 / 60.0 + 3.72030 / 3600), 144 + 25 / 60.0 + 29.52440 / 3600)
            << at(-(37 + 39 / 60.0 + 10.15610 / 3600), 143 + 55 / 60.0 + 35.38390 / 3600)
            << 54972.271;
        // The equator is a circle of radius 6378137 m, so one degree is that times pi / 180, or
        // 111319.491 m. The degree along the meridian below is shorter because the ellipsoid is
        // flattened.
        QTest::newRow("a degree along the equator") << at(0, 0) << at(0, 1) << 111319.491;
        QTest::newRow("a degree along the meridian") << at(0, 0) << at(1, 0) << 110574.389;
        QTest::newRow("pole to pole") << at(90, 0) << at(-90, 0) << 20003931.459;
        QTest::newRow("almost opposite: no convergence") << at(0, 0) << at(0.5, 179.7) << qQNaN();
        QTest::newRow("no number") << at(qQNaN(), 0) << at(43, 76) << qQNaN();
    }
    void vincentyGivesTheEllipsoidsDistances()
    {
        QFETCH(QPointF, fromPoint);
        const GeoPosition from = placeOf(fromPoint);
        QFETCH(QPointF, toPoint);
        const GeoPosition to = placeOf(toPoint);
        QFETCH(double, metres);
        const double distance = vincentyDistanceMetres(from, to);
        // NaN needs its own branch: a difference with NaN in it is never below 0.001, so the check
        // further down would fail even for the right answer.
        if (qIsNaN(metres)) {
            QVERIFY2(qIsNaN(distance), qPrintable(QString::number(distance, 'f', 3)));
            return;
        }
        // The reference values have three decimals, hence a tolerance of one millimetre.
        QVERIFY2(std::abs(distance - metres) < 0.001,
                 qPrintable(QString::number(distance, 'f', 4)));
        // The way back must be as long as the way there; QCOMPARE allows doubles a tiny relative
        // difference.
        QCOMPARE(vincentyDistanceMetres(to, from), distance);
    }

    void theNearestCityIsTheEarlierOnATie_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QString>("city");
        QTest::newRow("exactly Almaty") << at(43.2389, 76.8897) << "Алматы";
        QTest::newRow("near Uralsk") << at(51.2, 51.4) << "Уральск";
        QTest::newRow("exactly the last city") << at(51.7298, 75.3266) << "Экибастуз";
        QTest::newRow("between Astana and Karaganda, nearer Karaganda")
            << at(50.2, 72.6) << "Караганда";
        // A point far outside the table still gets a city; the lookup does not give up at this
        // distance.
        QTest::newRow("Paris: the north-west of the table") << at(48.85, 2.35) << "Уральск";
        // Every distance is NaN and counts as 0: all tie, the first stays.
        QTest::newRow("no number: the first") << at(qQNaN(), qQNaN()) << "Алматы";
    }
    void theNearestCityIsTheEarlierOnATie()
    {
        QFETCH(QPointF, point);
        const GeoPosition position = placeOf(point);
        QFETCH(QString, city);
        QCOMPARE(nearestCity(position).name, city);
    }

    void aCityIsFoundInTheAddressWhateverItsCase_data()
    {
        QTest::addColumn<QString>("text");
        // Empty for none.
        QTest::addColumn<QString>("city");
        QTest::newRow("capitals") << "г. АЛМАТЫ, ул. Абая 10"
                                  << "Алматы";
        QTest::newRow("small letters, with a hyphen") << "усть-каменогорск, пр. Независимости 1"
                                                      << "Усть-Каменогорск";
        // The text names Astana first, yet Almaty is expected: the table's order decides, not the
        // position in the text.
        QTest::newRow("two cities: the earlier in the table") << "Астана, пересылка из Алматы"
                                                              << "Алматы";
        // The two names share their first three letters, so matching on a short prefix would mix
        // them up.
        QTest::newRow("Aktobe is not Aktau") << "Актобе, 12 мкр"
                                             << "Актобе";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("no city named") << "Abay avenue 10"
                                       << "";
    }
    void aCityIsFoundInTheAddressWhateverItsCase()
    {
        QFETCH(QString, text);
        QFETCH(QString, city);
        const std::optional<City> found = findCityInText(text);
        // A null QString equals an empty one, so a missing city matches the empty column.
        QCOMPARE(found ? found->name : QString(), city);
        // Compares the whole entry, position included, with the one in the table.
        if (found)
            QCOMPARE(*found, *std::find_if(knownCities().begin(), knownCities().end(),
                                           [&](const City& c) { return c.name == city; }));
    }
};

ZT_TEST_MAIN(CityLookupTest)
#include "CityLookupTest.moc"
