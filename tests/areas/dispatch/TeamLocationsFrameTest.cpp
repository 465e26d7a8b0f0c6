/*
 * Checks how a text from the team-locations socket is read into a typed frame or ignored, and how
 * the socket's address is built from an endpoint and a token. Most cases are table rows. For
 * frames, readAs() turns the result into text, so a single expected string covers both the kind of
 * frame and its fields.
 */
#include "areas/dispatch/TeamLocationsFrame.h"
#include "areas/dispatch/TeamLocationsAddress.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QUrlQuery>

using namespace zt;

namespace team_locations_frame_test {

// The receive time is fixed at 9000, which is the receivedAtMs in the expected texts. std::visit
// calls toString() on whichever kind was read, so every kind of frame needs that method.
QString readAs(const QString& frame)
{
    const std::optional<TeamLocationsFrame> read = readTeamLocationsFrame(frame, 9000);
    if (!read)
        return QStringLiteral("ignored");
    return std::visit([](const auto& step) { return step.toString(); }, *read);
}

// The ids run through i % 100, so 10,000 items make 100 teams with 100 items each. The latitude
// grows with i and so tells which of a team's items was kept.
QString hugeSnapshot()
{
    QJsonArray items;
    for (int i = 0; i < 10000; ++i)
        items.append(QJsonObject{{QStringLiteral("userId"), QString::number(i % 100)},
                                 {QStringLiteral("latitude"), 43 + i * 1e-6},
                                 {QStringLiteral("longitude"), 76}});
    return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("type"),
                                                        QStringLiteral("GBR_LOCATIONS_SNAPSHOT")},
                                                       {QStringLiteral("items"), items}})
                                 .toJson(QJsonDocument::Compact));
}

} // namespace team_locations_frame_test

using namespace team_locations_frame_test;

class TeamLocationsFrameTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void framesAreReadOrIgnored_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("read");
        // The fields a frame leaves out, such as the call sign and the vehicle, are expected as
        // empty strings and don't make the position invalid.
        const QString one = QStringLiteral(
            "TeamLocation(userId: u-1, userName: , callSign: , vehicle: , vehicleNumber: , "
            "latitude: 43.2, longitude: 76.9, receivedAtMs: 9000)");
        QTest::newRow("PONG") << "PONG"
                              << "ignored";
        QTest::newRow("PONG in quotation marks with blanks") << "  \"PONG\"\n"
                                                             << "ignored";
        QTest::newRow("PONG with blanks around it") << " PONG \t"
                                                    << "ignored";
        QTest::newRow("empty") << ""
                               << "ignored";
        QTest::newRow("blanks") << "   "
                                << "ignored";
        QTest::newRow("not JSON") << "{type:"
                                  << "ignored";
        // Valid JSON with a known type inside, yet ignored: the top level has to be an object.
        QTest::newRow("a JSON array") << R"([{"type": "GBR_TASKS_SNAPSHOT"}])"
                                      << "ignored";
        QTest::newRow("a JSON text") << R"("GBR_TASKS_SNAPSHOT")"
                                     << "ignored";
        QTest::newRow("PING") << R"({"type": "PING"})"
                              << "ignored";
        QTest::newRow("type as a number") << R"({"type": 5, "items": []})"
                                          << "ignored";
        // The type is matched with its case.
        QTest::newRow("type in another case") << R"({"type": "gbr_tasks_snapshot"})"
                                              << "ignored";
        // The 5 in items does no harm, because this frame only signals that the tasks changed and
        // its content isn't read.
        QTest::newRow("tasks snapshot") << R"({"type": "GBR_TASKS_SNAPSHOT", "items": 5})"
                                        << "TeamTasksChanged()";
        // A wrong kind of items drops the whole frame, while missing or null items, as in the next
        // two rows, count as an empty list.
        QTest::newRow("snapshot: items as an object is dropped")
            << R"({"type": "GBR_LOCATIONS_SNAPSHOT", "companyId": "c-1", "items": {"a": 1}})"
            << "ignored";
        QTest::newRow("snapshot: no items and no company")
            << R"({"type": "GBR_LOCATIONS_SNAPSHOT"})"
            << "TeamLocationsSnapshot(locations: {}, companyId: null)";
        // A numeric company id is taken as its text, 100, and not treated as missing.
        QTest::newRow("snapshot: items null, company a number")
            << R"({"type": "GBR_LOCATIONS_SNAPSHOT", "items": null, "companyId": 100})"
            << "TeamLocationsSnapshot(locations: {}, companyId: 100)";
        QTest::newRow("snapshot: an empty company is none")
            << R"({"type": "GBR_LOCATIONS_SNAPSHOT", "items": [], "companyId": ""})"
            << "TeamLocationsSnapshot(locations: {}, companyId: null)";
        // Each bad item is skipped alone: three are not objects, "abc" is no number, "inf" is not
        // finite and u-4 has no longitude. Of u-1's two items the later replaces 1 and 2 with 43.2
        // and 76.9, given as text, one with blanks around it.
        QTest::newRow("snapshot: bad items skipped, a later item of one team wins")
            << R"({"type": "GBR_LOCATIONS_SNAPSHOT", "items": [
                   "u-9", 7, null,
                   {"userId": "u-1", "latitude": 1, "longitude": 2},
                   {"userId": "u-2", "latitude": "abc", "longitude": 2},
                   {"userId": "u-3", "latitude": "inf", "longitude": 2},
                   {"userId": "u-4", "latitude": 1},
                   {"userId": "u-1", "latitude": "43.2", "longitude": " 76.9 "}]})"
            << "TeamLocationsSnapshot(locations: {u-1: " + one + "}, companyId: null)";
        QTest::newRow("update") << R"({"type": "GBR_LOCATION_UPDATE",
                                       "coords": {"userId": "u-1", "latitude": 43.2,
                                                  "longitude": 76.9}})"
                                << "TeamLocationUpdate(location: " + one + ")";
        // An update holds a single position, so a missing coordinate leaves nothing to apply and
        // the frame is ignored, unlike a bad item in a snapshot.
        QTest::newRow("update without longitude")
            << R"({"type": "GBR_LOCATION_UPDATE", "coords": {"userId": "u-1", "latitude": 1}})"
            << "ignored";
        QTest::newRow("update with NaN text") << R"({"type": "GBR_LOCATION_UPDATE",
                   "coords": {"userId": "u-1", "latitude": "NaN", "longitude": 1}})"
                                              << "ignored";
        QTest::newRow("update whose coords is a list")
            << R"({"type": "GBR_LOCATION_UPDATE", "coords": [1, 2]})"
            << "ignored";
        // A long id has to come through whole, neither cut nor refused.
        const QString longId(1000, u'x');
        QTest::newRow("update with a user id of 1,000 characters")
            << QStringLiteral(
                   "{\"type\": \"GBR_LOCATION_UPDATE\", \"coords\": {\"userId\": \"%1\", "
                   "\"latitude\": 1, \"longitude\": 2}}")
                   .arg(longId)
            << "TeamLocationUpdate(location: TeamLocation(userId: " + longId +
                   ", userName: , callSign: , vehicle: , vehicleNumber: , latitude: 1.0, "
                   "longitude: 2.0, receivedAtMs: 9000))";
    }
    void framesAreReadOrIgnored()
    {
        QFETCH(QString, frame);
        QFETCH(QString, read);
        QCOMPARE(readAs(frame), read);
    }

    void aSnapshotOfTenThousandItemsKeepsOneOfEachTeam()
    {
        const std::optional<TeamLocationsFrame> read = readTeamLocationsFrame(hugeSnapshot(), 1);
        QVERIFY(read);
        // get_if takes a pointer to the variant, hence the optional is unwrapped first; it gives
        // null if another kind of frame was read.
        const auto* snapshot = std::get_if<TeamLocationsSnapshot>(&*read);
        QVERIFY(snapshot);
        QCOMPARE(snapshot->locations.size(), 100);
        // The last of the items of team 0 is item 9900.
        QCOMPARE(snapshot->locations.value(QStringLiteral("0")).latitude, 43 + 9900 * 1e-6);
    }

    void theAddressCarriesTheTokenAsOneQueryValue_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("address");
        // Only the scheme, host and port of the endpoint are used: its path /alerts gives way to
        // the stream's own.
        QTest::newRow("no port: 443 written out")
            << "wss://service.test/alerts"
            << "abc"
            << "wss://service.test:443/ws/dispatcher/gbr-locations?token=abc";
        QTest::newRow("the endpoint's port kept")
            << "wss://127.0.0.1:8443/alerts"
            << "abc"
            << "wss://127.0.0.1:8443/ws/dispatcher/gbr-locations?token=abc";
        QTest::newRow("a leading Bearer is not sent")
            << "wss://service.test/alerts"
            << "Bearer abc"
            << "wss://service.test:443/ws/dispatcher/gbr-locations?token=abc";
        // A blank becomes %20 and not a plus, and Ж becomes its two UTF-8 bytes, %D0%96.
        // Characters such as ' ! * ( ) ~ stay as they are.
        QTest::newRow("every character that needs it percent-encoded")
            << "wss://service.test/alerts"
            << "a b&c=d?e#f/g+h%i\"j'k!l*(m)~n.o_p-qЖ"
            << "wss://service.test:443/ws/dispatcher/gbr-locations"
               "?token=a%20b%26c%3Dd%3Fe%23f%2Fg%2Bh%25i%22j'k!l*(m)~n.o_p-q%D0%96";
    }
    void theAddressCarriesTheTokenAsOneQueryValue()
    {
        QFETCH(QString, endpoint);
        QFETCH(QString, token);
        QFETCH(QString, address);
        const QUrl url = teamLocationsAddress(QUrl(endpoint), token);
        // FullyEncoded is needed to see the address as it is sent; the default form of toString()
        // decodes part of it and would hide a wrong encoding.
        QCOMPARE(url.toString(QUrl::FullyEncoded), address);
        // And it decodes back to the token itself.
        QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded),
                 token.startsWith(u"Bearer ") ? token.mid(7) : token);
    }
};

ZT_TEST_MAIN(TeamLocationsFrameTest)
#include "TeamLocationsFrameTest.moc"
