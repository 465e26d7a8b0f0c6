/*
 * Checks three small readings of an incident: a number of seconds shown as a clock text, whether
 * the alarm has a usable place, and which photos belong to its source object. The cases are mostly
 * edges, such as absent, negative and largest values, texts in place of numbers, and maps of the
 * wrong shape. None of them fails the read; they end in a dash, a false or a shorter list.
 */
#include "areas/monitoring/IncidentCoordinates.h"
#include "areas/monitoring/FormatSeconds.h"
#include "areas/monitoring/IncidentPhotos.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

using namespace zt;
using namespace zt::testing;

// Lets the optional travel through the data table, so that "not known" can be a row beside the
// numbers.
Q_DECLARE_METATYPE(std::optional<int>)

class IncidentObjectFactsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondsReadAsHoursMinutesSeconds_data()
    {
        QTest::addColumn<std::optional<int>>("seconds");
        QTest::addColumn<QString>("shown");
        QTest::newRow("not known") << std::optional<int>() << "—";
        // Zero is a known duration and must not be shown as the dash for an absent one.
        QTest::newRow("none yet") << std::optional(0) << "00:00:00";
        QTest::newRow("under a minute") << std::optional(59) << "00:00:59";
        // 3725 is 1 × 3600 + 2 × 60 + 5, hence 01:02:05.
        QTest::newRow("hours, minutes, seconds") << std::optional(3725) << "01:02:05";
        // Hours are not folded into days and may outgrow their two digits: 360000 / 3600 is 100.
        QTest::newRow("a hundred hours") << std::optional(360000) << "100:00:00";
        // A negative duration is held at zero, so no minus sign can turn up in the fields.
        QTest::newRow("a clock behind") << std::optional(-5) << "00:00:00";
        // 2147483647 is 596523 × 3600 with 847 left, and 847 is 14 × 60 + 7. The row would show an
        // overflow in the arithmetic.
        QTest::newRow("the largest")
            << std::optional(std::numeric_limits<int>::max()) << "596523:14:07";
    }
    void secondsReadAsHoursMinutesSeconds()
    {
        QFETCH(std::optional<int>, seconds);
        QFETCH(QString, shown);
        QCOMPARE(formatSeconds(seconds), shown);
    }

    void theAlarmOriginNeedsBothCoordinatesAndNotTheNullPair_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("origin");
        QTest::newRow("0, 0 is no fix")
            << QByteArray(R"({"latitude": 0, "longitude": 0})") << false;
        // A single zero is a real coordinate, here a point on the equator; only the pair of zeros
        // counts as absent.
        QTest::newRow("0 and 71.4") << QByteArray(R"({"latitude": 0, "longitude": 71.4})") << true;
        // Numbers are also read from texts, with blanks around them ignored.
        QTest::newRow("short keys as texts")
            << QByteArray(R"({"lat": "43.25", "lng": " 76.9 "})") << true;
        QTest::newRow("no longitude") << QByteArray(R"({"latitude": 43.25})") << false;
        QTest::newRow("no latitude") << QByteArray(R"({"lon": 76.9})") << false;
        QTest::newRow("a text that is no number")
            << QByteArray(R"({"latitude": "north", "longitude": 76.9})") << false;
        // A null does not end the search for a latitude; the next key, lat, is tried.
        QTest::newRow("the first usable key wins")
            << QByteArray(R"({"latitude": null, "lat": 43.2, "longitude": 76.9})") << true;
        QTest::newRow("from the hub")
            << QByteArray(R"({"hub": {"latitude": 43.2, "longitude": 76.9}})") << true;
        // Each coordinate is looked up on its own, so the pair may be put together from two maps.
        QTest::newRow("one from the incident, one from the noda")
            << QByteArray(R"({"latitude": 43.2, "noda": {"lon": 76.9}})") << true;
    }
    void theAlarmOriginNeedsBothCoordinatesAndNotTheNullPair()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, origin);
        // Only the yes or no is checked; these rows do not say which numbers were read.
        QCOMPARE(hasAlarmOrigin(Incident::fromJson(jsonObject(json))), origin);
    }

    void thePhotosAreThoseOfTheFirstSourceObject_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("ids");
        // Photos on the incident itself are not read, only those inside a source object.
        QTest::newRow("no source object")
            << QByteArray(R"({"photos": [{"id": "p-1"}]})") << QStringList{};
        QTest::newRow("a hub's, in order")
            << QByteArray(R"({"hub": {"photos": [{"id": "p-2"}, {"id": "p-1"}]}})")
            << QStringList{"p-2", "p-1"};
        QTest::newRow("the hub before the noda")
            << QByteArray(
                   R"({"hub": {"photos": [{"id": "h"}]}, "noda": {"photos": [{"id": "n"}]}})")
            << QStringList{"h"};
        // The source object is chosen before its photos are looked at, so an empty hub still keeps
        // the noda's photos out.
        QTest::newRow("a hub without photos hides the noda's")
            << QByteArray(R"({"hub": {}, "noda": {"photos": [{"id": "n"}]}})") << QStringList{};
        QTest::newRow("a virtual object's")
            << QByteArray(R"({"virtualObject": {"photos": [{"id": "v"}]}})") << QStringList{"v"};
        QTest::newRow("not a list")
            << QByteArray(R"({"noda": {"photos": {"id": "p-1"}}})") << QStringList{};
        QTest::newRow("a text") << QByteArray(R"({"noda": {"photos": "p-1"}})") << QStringList{};
        QTest::newRow("elements that are no objects are left out")
            << QByteArray(R"({"noda": {"photos": ["p-0", {"id": "p-1"}, 7, null]}})")
            << QStringList{"p-1"};
    }
    void thePhotosAreThoseOfTheFirstSourceObject()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, ids);
        QStringList read;
        // Comparing the ids in the order read covers both the choice of photos and their order.
        for (const QJsonObject& photo : incidentObjectPhotos(Incident::fromJson(jsonObject(json))))
            read << photo.value("id").toString();
        QCOMPARE(read, ids);
    }
};

ZT_TEST_MAIN(IncidentObjectFactsTest)
#include "IncidentObjectFactsTest.moc"
