/*
 * Checks, row by row, which coordinates an incident's JSON yields and whether they make a place an
 * alarm can start from. A row goes through Incident::fromJson, then readLatitude and readLongitude
 * are compared with the expected numbers and hasAlarmOrigin with the expected flag; alarmOrigin is
 * asked only where that flag is true. The rows pin the search order, the accepted spellings of a
 * number and the limits of a valid position.
 */
#include "areas/monitoring/IncidentCoordinates.h"
#include "support/TestMain.h"

#include <QtCore/QJsonDocument>

using namespace zt;

namespace {
// Reads the incident as the queue does, from its JSON text.
Incident incidentFrom(const char* json)
{
    // Text that does not parse gives a null document, whose object() is empty, so a typing slip in
    // a row shows up as an incident with no coordinates, not as a parse error.
    return Incident::fromJson(QJsonDocument::fromJson(json).object());
}
} // namespace

class IncidentCoordinatesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsTheFirstUsableCoordinates_data()
    {
        QTest::addColumn<QByteArray>("json");
        // NaN where none is read.
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<bool>("origin");
        const double none = qQNaN();
        QTest::newRow("own text beats the hub's number")
            << QByteArray(
                   R"({"lat": "43.25", "lng": 76.9, "hub": {"latitude": 44, "longitude": 77}})")
            << 43.25 << 76.9 << true;
        QTest::newRow("from the hub")
            << QByteArray(R"({"hub": {"latitude": 43.2389, "longitude": 76.8897}})") << 43.2389
            << 76.8897 << true;
        QTest::newRow("noda after an empty hub, lon as the last name")
            << QByteArray(R"({"hub": {}, "noda": {"lat": 51.1694, "lon": "71.4491"}})") << 51.1694
            << 71.4491 << true;
        QTest::newRow("virtual object, blanks around the text")
            << QByteArray(R"({"virtualObject": {"latitude": " 43.1 ", "longitude": "\t76.2"}})")
            << 43.1 << 76.2 << true;
        QTest::newRow("latitude over lat in one object")
            << QByteArray(R"({"latitude": 1.5, "lat": 2.5, "longitude": 3.5})") << 1.5 << 3.5
            << true;
        // The two numbers are searched for separately: latitude skips "north" and takes the
        // incident's own "lat", while longitude finds nothing usable there and comes from the hub.
        QTest::newRow("garbage text lets the search go on")
            << QByteArray(
                   R"({"latitude": "north", "lat": "43.3", "longitude": "n/a", "hub": {"lng": 76.95}})")
            << 43.3 << 76.95 << true;
        QTest::newRow("null and a list count as nothing")
            << QByteArray(R"({"latitude": null, "lat": [43], "noda": {"lat": 42.9, "lng": 74.6}})")
            << 42.9 << 74.6 << true;
        QTest::newRow("a flag is no number")
            << QByteArray(R"({"latitude": true, "longitude": 76.9})") << none << 76.9 << false;
        // Zero is refused only as a pair: 0 and 0 are read as numbers but give no origin, while 0
        // and 76.9 in the next row do.
        QTest::newRow("both 0: no card")
            << QByteArray(R"({"latitude": 0, "longitude": "0"})") << 0.0 << 0.0 << false;
        QTest::newRow("one of them 0 is a place")
            << QByteArray(R"({"latitude": 0, "longitude": 76.9})") << 0.0 << 76.9 << true;
        QTest::newRow("no longitude: no card")
            << QByteArray(R"({"hub": {"latitude": 43.25}})") << 43.25 << none << false;
        QTest::newRow("nothing at all")
            << QByteArray(R"({"address": "Abay 10"})") << none << none << false;
        // Reading and judging are separate steps: 200 comes back from readLatitude unchanged, and
        // it is hasAlarmOrigin that rejects it as out of range.
        QTest::newRow("latitude 200 is read but is no place")
            << QByteArray(R"({"latitude": 200, "longitude": 76.9})") << 200.0 << 76.9 << false;
        QTest::newRow("longitude -181 is no place")
            << QByteArray(R"({"latitude": 43, "longitude": "-181"})") << 43.0 << -181.0 << false;
        QTest::newRow("an endless text is no number")
            << QByteArray(
                   R"({"latitude": "inf", "longitude": "nan", "hub": {"lat": 43, "lng": 77}})")
            << 43.0 << 77.0 << true;
        QTest::newRow("a comma is no decimal point")
            << QByteArray(R"({"latitude": "43,25", "longitude": 76.9})") << none << 76.9 << false;
    }
    void readsTheFirstUsableCoordinates()
    {
        QFETCH(QByteArray, json);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(bool, origin);
        const Incident incident = incidentFrom(json.constData());
        const auto compare = [](std::optional<double> read, double expected) {
            // NaN never equals itself, so == can't be used for it; here it stands for an empty
            // optional. Where a number is expected, the optional is tested before it is
            // dereferenced.
            return qIsNaN(expected) ? !read.has_value() : read && *read == expected;
        };
        QVERIFY(compare(readLatitude(incident), latitude));
        QVERIFY(compare(readLongitude(incident), longitude));
        QCOMPARE(hasAlarmOrigin(incident), origin);
        if (origin)
            QCOMPARE(alarmOrigin(incident), (GeoPosition{latitude, longitude}));
    }
};

ZT_TEST_MAIN(IncidentCoordinatesTest)
#include "IncidentCoordinatesTest.moc"
