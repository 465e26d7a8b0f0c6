/*
 * Checks how the dispatcher's records are read from JSON, how the alarm list is found in a reply
 * and how the state is copied. The alarm, task and team readers are lenient: a missing, null or
 * malformed field becomes empty or absent and the rest is still read. A location is stricter and
 * is refused whole when its user id or a coordinate is unusable. Records are compared through
 * their toString text, so one comparison covers all the fields it prints, and the cases are rows
 * of data tables that share a short test body.
 */
#include "areas/dispatch/AlarmAssignment.h"
#include "areas/dispatch/DispatcherAlarm.h"
#include "areas/dispatch/DispatcherState.h"
#include "areas/dispatch/DispatcherTeam.h"
#include "areas/dispatch/ExtractAlarmList.h"
#include "areas/dispatch/TeamLocation.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

using namespace zt;
using namespace zt::testing;

namespace dispatcher_records_test {

// Compact output has no blanks or line breaks, so expected lists must be written the same way, as
// in [{"id":1},2].
QString compact(const QJsonArray& list)
{
    return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
}

} // namespace dispatcher_records_test

using namespace dispatcher_records_test;

class DispatcherRecordsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordsReadLeniently_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        // These three helpers read and print a record while the table is being built. The rows
        // then hold finished text, which lets three record types share one test body.
        const auto alarm = [](const char* json) {
            return DispatcherAlarm::fromJson(jsonObject(json)).toString();
        };
        const auto task = [](const char* json) {
            return AlarmAssignment::fromJson(jsonObject(json)).toString();
        };
        const auto team = [](const char* json) {
            return DispatcherTeam::fromJson(jsonObject(json)).toString();
        };
        // The id 17 is a number and comes out as text, and " 43.25 " is read in spite of its
        // blanks. With both addresses present, the alarm's own one wins over the hub's.
        QTest::newRow("an alarm with every key, coordinates as numeric text with blanks")
            << alarm(R"({"id": 17, "level": "HIGH", "address": "Абая, 10", "hubAddress": "x",
                         "message": "Тревога", "alarmLat": " 43.25 ", "alarmLon": 76.95})")
            << "DispatcherAlarm(id: 17, level: HIGH, address: Абая, 10, message: Тревога, "
               "alarmLat: 43.25, alarmLon: 76.95)";
        // A null address counts as not given, so the second key is used. Neither "abc" nor true is
        // a number, and each loses just its own coordinate while the alarm is kept.
        QTest::newRow("an alarm's address null falls through to the hub's; nothing else read")
            << alarm(R"({"address": null, "hubAddress": "Сатпаева, 1", "alarmLat": "abc",
                         "alarmLon": true})")
            << "DispatcherAlarm(id: , level: , address: Сатпаева, 1, message: , alarmLat: null, "
               "alarmLon: null)";
        // Empty text counts as given, unlike the null above, so the hub's address is not
        // consulted.
        QTest::newRow("an empty address stays empty and hides the hub's")
            << alarm(R"({"address": "", "hubAddress": "Сатпаева, 1"})")
            << "DispatcherAlarm(id: , level: , address: , message: , alarmLat: null, "
               "alarmLon: null)";
        // Words such as these can be parsed as floating-point values, so a successful parse is not
        // enough and the result must also be finite.
        QTest::newRow("coordinates that are not finite are absent")
            << alarm(R"({"alarmLat": "NaN", "alarmLon": "inf"})")
            << "DispatcherAlarm(id: , level: , address: , message: , alarmLat: null, "
               "alarmLon: null)";
        QTest::newRow("a coordinate with a decimal comma is absent")
            << alarm(R"({"alarmLat": "43,25", "alarmLon": "-inf"})")
            << "DispatcherAlarm(id: , level: , address: , message: , alarmLat: null, "
               "alarmLon: null)";
        // A task looks for the hub's address before address, the other way round from an alarm.
        // Without an alarmId the id is taken, and 90.9 seconds are cut to 90, not rounded to 91.
        QTest::newRow("a task: the team null falls through, the hub's address first")
            << task(R"({"gbrUserId": null, "assignedGbrUserId": "u-1", "id": "a-1",
                        "hubAddress": "Хаб", "address": "Тревога", "status": "ARRIVED",
                        "etaSeconds": 90.9})")
            << "AlarmAssignment(gbrUserId: u-1, alarmId: a-1, alarmLat: null, alarmLon: null, "
               "address: Хаб, status: ARRIVED, etaSeconds: 90)";
        // The alarmId wins over id here. The text "120" holds a whole number and is accepted as
        // seconds.
        QTest::newRow("a task: an empty team stays, the second key is not consulted")
            << task(R"({"gbrUserId": "", "assignedGbrUserId": "u-1", "alarmId": "a-2",
                        "id": "other", "etaSeconds": "120"})")
            << "AlarmAssignment(gbrUserId: , alarmId: a-2, alarmLat: null, alarmLon: null, "
               "address: , status: , etaSeconds: 120)";
        // In C++, converting a double that does not fit into an int is undefined, so the value has
        // to be limited before the conversion. 1e20 ends at 2147483647.
        QTest::newRow("a task: an etaSeconds of 1e20 is held at the int range")
            << task(R"({"etaSeconds": 1e20})")
            << "AlarmAssignment(gbrUserId: , alarmId: , alarmLat: null, alarmLon: null, "
               "address: , status: , etaSeconds: 2147483647)";
        // Truncation gives -61, where rounding down would give -62. Negative values are not raised
        // to zero.
        QTest::newRow("a task: a negative etaSeconds stays negative, truncated toward zero")
            << task(R"({"etaSeconds": -61.7})")
            << "AlarmAssignment(gbrUserId: , alarmId: , alarmLat: null, alarmLon: null, "
               "address: , status: , etaSeconds: -61)";
        // A fraction is cut from a number but not from a text: 90.9 gave 90 above, while "90.5"
        // gives nothing. The latitude "1e999" is too large for a double, so it is absent too.
        QTest::newRow("a task: an etaSeconds text with a fraction or a word is absent")
            << task(R"({"etaSeconds": "90.5", "alarmLat": "1e999"})")
            << "AlarmAssignment(gbrUserId: , alarmId: , alarmLat: null, alarmLon: null, "
               "address: , status: , etaSeconds: null)";
        // Each of these keys is a fallback for the one used in the next row, and the numeric id 5
        // becomes the user id as text.
        QTest::newRow("a team from its second keys, the user id numeric")
            << team(R"({"id": 5, "userName": "Беркут", "gbrGroupCallSign": "Б-1",
                        "gbrVehicle": "Нива", "gbrVehicleNumber": "001 AAA 02"})")
            << "DispatcherTeam(userId: 5, name: Беркут, callSign: Б-1, vehicle: Нива, "
               "vehicleNumber: 001 AAA 02, location: null)";
        // Where both keys of a pair are present, userId wins over id and fullName over userName.
        QTest::newRow("a team from its first keys")
            << team(R"({"userId": "u-1", "id": "x", "fullName": "Сокол", "userName": "y",
                        "callSign": "С-2", "vehicle": "УАЗ", "vehicleNumber": "7"})")
            << "DispatcherTeam(userId: u-1, name: Сокол, callSign: С-2, vehicle: УАЗ, "
               "vehicleNumber: 7, location: null)";
    }
    void recordsReadLeniently()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void aLocationNeedsItsTeamAndItsPlace_data()
    {
        QTest::addColumn<QString>("json");
        // Empty text here stands for a location that was refused, since the test body turns a
        // missing record into an empty string.
        QTest::addColumn<QString>("location");
        QTest::newRow("every key, the user id a number, a coordinate as text")
            << R"({"userId": 7, "userName": "Беркут", "callSign": "Б-1", "vehicle": "Нива",
                  "vehicleNumber": "001", "latitude": "43.2", "longitude": 76.9})"
            << "TeamLocation(userId: 7, userName: Беркут, callSign: Б-1, vehicle: Нива, "
               "vehicleNumber: 001, latitude: 43.2, longitude: 76.9, receivedAtMs: 5000)";
        QTest::newRow("no user id") << R"({"latitude": 43.2, "longitude": 76.9})"
                                    << "";
        // An empty user id is refused like a missing one. Positions are kept by user id, so teams
        // without one would overwrite each other.
        QTest::newRow("an empty user id")
            << R"({"userId": "", "latitude": 43.2, "longitude": 76.9})"
            << "";
        QTest::newRow("no longitude") << R"({"userId": "u", "latitude": 43.2})"
                                      << "";
        // An alarm with such a latitude would be kept without it. A position without a place is of
        // no use, so here the whole record is refused.
        QTest::newRow("a latitude of abc")
            << R"({"userId": "u", "latitude": "abc", "longitude": 76.9})"
            << "";
        QTest::newRow("a longitude of NaN")
            << R"({"userId": "u", "latitude": 1, "longitude": "NaN"})"
            << "";
    }
    void aLocationNeedsItsTeamAndItsPlace()
    {
        QFETCH(QString, json);
        QFETCH(QString, location);
        const std::optional<TeamLocation> read =
            TeamLocation::fromJson(jsonObject(json.toUtf8()), 5000);
        QCOMPARE(read ? read->toString() : QString(), location);
    }

    void theListIsFoundInEveryShape_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("list");
        // The list is passed on as it is: the 2 is no object but is not filtered out at this
        // stage.
        QTest::newRow("a bare list") << R"([{"id": 1}, 2])"
                                     << R"([{"id":1},2])";
        QTest::newRow("a text") << R"("alarms")"
                                << "[]";
        QTest::newRow("a number") << "5"
                                  << "[]";
        QTest::newRow("content") << R"({"content": [{"id": 1}]})"
                                 << R"([{"id":1}])";
        QTest::newRow("data") << R"({"data": [{"id": 2}]})"
                              << R"([{"id":2}])";
        QTest::newRow("items, empty") << R"({"items": []})"
                                      << "[]";
        QTest::newRow("alarms") << R"({"alarms": [{"id": 3}]})"
                                << R"([{"id":3}])";
        // The search goes one level deeper under data, so a list wrapped twice is still found.
        QTest::newRow("data holding data") << R"({"data": {"data": [{"id": 4}]}})"
                                           << R"([{"id":4}])";
        QTest::newRow("data holding content") << R"({"data": {"content": [{"id": 5}], "total": 1}})"
                                              << R"([{"id":5}])";
        // The order in which the keys are tried decides, not the order in the text: data is
        // written first, yet content wins.
        QTest::newRow("content before data")
            << R"({"data": [{"id": "d"}], "content": [{"id": "c"}]})"
            << R"([{"id":"c"}])";
        // Finding a key does not end the search. content holds a text and data an object without a
        // list, so the search goes on until items gives one.
        QTest::newRow("a key that holds no list is passed over")
            << R"({"content": "x", "data": {"page": 1}, "items": [{"id": 6}]})"
            << R"([{"id":6}])";
        // Inside data the preference is reversed: there data is tried before content, while at the
        // top level content comes first.
        QTest::newRow("data holding data before content")
            << R"({"data": {"content": [{"id": "c"}], "data": [{"id": "d"}]}})"
            << R"([{"id":"d"}])";
        // Only known keys are tried. An array under another name is not picked up, and the result
        // is an empty list.
        QTest::newRow("no known key") << R"({"list": [{"id": 1}]})"
                                      << "[]";
        // An error body gives the same empty list as a reply without alarms, so a caller has to
        // tell failures apart before it extracts.
        QTest::newRow("an error envelope") << R"({"code": 403, "message": "no"})"
                                           << "[]";
    }
    void theListIsFoundInEveryShape()
    {
        QFETCH(QString, body);
        QFETCH(QString, list);
        QCOMPARE(compact(extractAlarmList(jsonValue(body.toUtf8()))), list);
    }

    void copyWithChangesOnlyWhatIsGiven()
    {
        // The fields set here differ from their defaults, so a copy that dropped one of them would
        // not compare equal.
        DispatcherState start;
        start.selectedAlarmId = QStringLiteral("a-1");
        start.selectedTeamId = QStringLiteral("u-1");
        start.error = QStringLiteral("old");
        start.companyId = QStringLiteral("c-100");

        // Nothing given: nothing changes.
        QCOMPARE(start.copyWith({}), start);
        const DispatcherState tab = start.copyWith({.mapTab = DispatcherMapTab::alarms});
        QCOMPARE(tab.mapTab, DispatcherMapTab::alarms);
        QCOMPARE(tab.selectedAlarmId, start.selectedAlarmId);
        QCOMPARE(tab.error, start.error);
        // The flags win over a value given beside them.
        const DispatcherState cleared = start.copyWith({.selectedAlarmId = QStringLiteral("a-2"),
                                                        .error = QStringLiteral("new"),
                                                        .clearSelectedAlarm = true,
                                                        .clearError = true});
        QCOMPARE(cleared.selectedAlarmId, std::nullopt);
        QCOMPARE(cleared.error, std::nullopt);
        QCOMPARE(cleared.selectedTeamId, start.selectedTeamId);
        QCOMPARE(cleared.companyId, start.companyId);
        // Printing a fresh state pins down its defaults in one comparison, such as the gbr and
        // online tabs. The companyId is plain text and prints as nothing, while the optional
        // selections and the error print as null. A field added to that text has to be added here
        // as well.
        QCOMPARE(DispatcherState{}.toString(),
                 QStringLiteral("DispatcherState(locations: {}, linkStatus: "
                                "WsStatus.disconnected, companyId: , teams: [], queue: [], "
                                "assignments: {}, selectedTeamId: null, selectedAlarmId: null, "
                                "mapTab: DispatcherMapTab.gbr, gbrTab: DispatcherGbrTab.online, "
                                "queueLoading: false, autoAssigning: false, error: null)"));
    }
};

ZT_TEST_MAIN(DispatcherRecordsTest)
#include "DispatcherRecordsTest.moc"
