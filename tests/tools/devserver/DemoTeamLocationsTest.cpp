/*
 * Drives the team-locations websocket with real clients against a test bed built anew for each
 * test. A test takes an access token from the bed, puts it in the query of a wss address, opens an
 * AlertsClient there and reads the frames that client gathered. The other end is checked through
 * the channel of locations(), which keeps the handshakes, the refusals and the number of open
 * streams. Because the bed is new each time, the expected counts start from zero in every test.
 */
#include "devserver/DemoTeamLocations.h"
#include "AlertsTestBed.h"
#include "devserver/DevPki.h"
#include "support/DemoAccounts.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtTest/QSignalSpy>

#include <memory>

using namespace zt::dev;
using zt::testing::kDispatcher;
using zt::testing::kOperator;

namespace demoteamlocations {

// Keeps the order of the items, so comparing the result with a list checks the order of the crews
// as well as who is in it.
QStringList usersIn(const QJsonArray& items)
{
    QStringList users;
    for (const QJsonValue& item : items)
        users.append(demo_dispatcher::idText(item[u"userId"]));
    return users;
}

} // namespace demoteamlocations

using namespace demoteamlocations;

// The team-locations websocket of the double over real sockets: the token decides, the stream
// is its session's company's, a snapshot opens it, moves and task changes reach the company's
// streams only, and a test refuses, drops, pushes and counts.
class DemoTeamLocationsTest : public QObject
{
    Q_OBJECT

private:
    // Lives from init() to cleanup(). The clients are locals of the tests, so they are gone before
    // the bed they talk to.
    std::unique_ptr<AlertsTestBed> m_bed;

    DemoTeamLocations& locations() { return m_bed->demo().teamLocations(); }
    // The token is percent-encoded before it joins the query. Without that, a token such as "a&b"
    // would end at the ampersand; encoded, it travels as "a%26b".
    QUrl address(const QString& token) const
    {
        QUrl url = m_bed->server().baseUrl();
        url.setScheme("wss");
        url.setPath(DemoTeamLocations::path);
        url.setQuery("token=" + QString::fromLatin1(QUrl::toPercentEncoding(token)));
        return url;
    }
    // Opens the client with a fresh token of the login and waits for the stream's snapshot.
    bool open(AlertsClient& client, const QString& login)
    {
        client.socket.open(address(m_bed->accessTokenOf(login)));
        // Gives false when no snapshot comes before the default timeout, so a caller has to check
        // the result. It returns at the first snapshot and does not wait for later frames.
        return QTest::qWaitFor(
            [&] { return !client.messagesOfType(DemoTeamLocations::snapshotType).isEmpty(); });
    }

    // An engineer who registers is signed in to a personal account at once.
    QString personalToken()
    {
        // The token sits under "data" in this reply. If registration fails the result is an empty
        // string, which the refusal test catches before it opens a socket.
        return m_bed->client()
            .sendJson("POST", m_bed->server().url("api/v1/account-management/engineer-register"),
                      QJsonObject{{"email", "new@zorvel.test"},
                                  {"password", "new"},
                                  {"firstName", "New"},
                                  {"lastName", "Engineer"}})
            .json()[u"data"][u"accessToken"]
            .toString();
    }

private Q_SLOTS:
    // A failed check here makes Qt Test skip the test function, so no test body runs without a
    // listening bed.
    void init()
    {
        QVERIFY2(DevPki::forTests().isValid(), qPrintable(DevPki::forTests().errorString()));
        m_bed = std::make_unique<AlertsTestBed>();
        QVERIFY(m_bed->isListening());
    }

    void cleanup() { m_bed.reset(); }

    // The address names no company, so the rows differ only in whose token is used: two logins of
    // one company expect the same list, and the second company's operator only its own crew.
    void aStreamOpensWithItsCompanysSnapshot_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QStringList>("users");
        // The silent «Барс-4» is heard once, in the snapshot; 3099 has no team record.
        QTest::newRow("the demo company")
            << kDispatcher << "c-100"
            << QStringList{"u-3001", "u-3002", "u-3003", "u-3004", "u-3005", "3099"};
        QTest::newRow("an operator of the demo company")
            << kOperator << "c-100"
            << QStringList{"u-3001", "u-3002", "u-3003", "u-3004", "u-3005", "3099"};
        QTest::newRow("the second company")
            << AlertsTestBed::secondCompanyOperator << "c-200" << QStringList{"u-4001"};
    }
    void aStreamOpensWithItsCompanysSnapshot()
    {
        QFETCH(QString, login);
        QFETCH(QString, company);
        QFETCH(QStringList, users);
        AlertsClient client;
        QVERIFY(open(client, login));
        QCOMPARE(client.messages.size(), 1);
        const QJsonObject snapshot = client.messagesOfType(DemoTeamLocations::snapshotType).first();
        QCOMPARE(snapshot[u"companyId"].toString(), company);
        const QJsonArray items = snapshot[u"items"].toArray();
        QCOMPARE(usersIn(items), users);
        // alarmPlace() looks for alarmLat and alarmLon, so the coordinates are passed under those
        // names to borrow its check of a usable place.
        for (const QJsonValue& item : items) {
            QVERIFY(demo_dispatcher::alarmPlace(
                QJsonObject{{"alarmLat", item[u"latitude"]}, {"alarmLon", item[u"longitude"]}}));
            QVERIFY(!item[u"callSign"].toString().isEmpty());
        }
        QCOMPARE(locations().channel().handshakes().size(), 1);
        // The token travelled as sent.
        QCOMPARE(locations()
                     .channel()
                     .handshakes()
                     .first()
                     .query.queryItemValue("token", QUrl::FullyDecoded)
                     .isEmpty(),
                 false);
    }

    // Most tokens here are keywords that the test body swaps for real ones. They cannot be issued
    // in this function, because Qt Test calls it before init() has built the bed.
    void aHandshakeIsRefused_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("scriptedRefusal");
        QTest::newRow("no token") << QString() << false;
        QTest::newRow("a token never issued") << "made.up.token" << false;
        QTest::newRow("a signed-out token") << "signed out" << false;
        QTest::newRow("a good token with its Bearer prefix") << "bearer" << false;
        QTest::newRow("the personal account's token") << "personal" << false;
        QTest::newRow("a scripted refusal of a good token") << "dispatcher" << true;
    }
    void aHandshakeIsRefused()
    {
        QFETCH(QString, token);
        QFETCH(bool, scriptedRefusal);
        // The token after the prefix is a good one, so the refusal is due to the prefix alone.
        if (token == u"bearer")
            token = "Bearer " + m_bed->accessTokenOf(kDispatcher);
        if (token == u"personal")
            token = personalToken();
        // Both rows start from a token that was really issued; one is then signed out, the other
        // stays good and is refused by the script.
        if (token == u"dispatcher" || token == u"signed out") {
            const QString issued = m_bed->accessTokenOf(kDispatcher);
            if (token == u"signed out")
                m_bed->client().sendJson("POST",
                                         m_bed->server().url("api/v1/account-management/logout"),
                                         QJsonObject{}, issued);
            token = issued;
        }
        // Only the "no token" row may be empty. A sign-in that failed would otherwise give an
        // empty token and a refusal for the wrong reason.
        QCOMPARE(token.isEmpty(), QByteArray(QTest::currentDataTag()) == "no token");
        locations().channel().setRefusing(scriptedRefusal);
        AlertsClient client;
        client.socket.open(address(token));
        // The error has to come without a connection ever being made, which tells a refused
        // handshake from a stream that opened and was then closed.
        QTRY_VERIFY(client.errored);
        QVERIFY(!client.everConnected);
        QCOMPARE(locations().channel().refusedCount(), 1);
        QCOMPARE(locations().channel().openCount(), 0);
        // A refused handshake is counted but not listed, so this list holds accepted ones only.
        QVERIFY(locations().channel().handshakes().isEmpty());
    }

    void movesAndTasksReachTheirCompanyOnly()
    {
        AlertsClient first;
        AlertsClient second;
        QVERIFY(open(first, kDispatcher));
        QVERIFY(open(second, AlertsTestBed::secondCompanyOperator));

        const QJsonObject moved{{"userId", "u-3001"},
                                {"callSign", "Беркут-1"},
                                {"latitude", 43.25},
                                {"longitude", 76.93}};
        locations().moveTeam("c-100", moved);
        locations().sendTasks("c-100", QJsonArray{QJsonObject{{"gbrUserId", "u-3001"}}});
        // One snapshot, one move and one task change make three frames. The other company's client
        // is checked after these have arrived and must still hold just its snapshot.
        QTRY_COMPARE(first.messages.size(), 3);
        QCOMPARE(first.messagesOfType(DemoTeamLocations::updateType).first()[u"coords"].toObject(),
                 moved);
        QCOMPARE(first.messagesOfType(DemoTeamLocations::tasksType).size(), 1);
        QCOMPARE(second.messages.size(), 1);

        // The next stream's snapshot has the crew where it went.
        AlertsClient later;
        QVERIFY(open(later, kDispatcher));
        const QJsonArray items =
            later.messagesOfType(DemoTeamLocations::snapshotType).first()[u"items"].toArray();
        // The whole object is compared, so the snapshot has to carry the move as it was given, and
        // the crew keeps its first place in the list.
        QCOMPARE(items.at(0).toObject(), moved);
        QCOMPARE(locations().placeOf("c-100", "u-3001")->latitude, 43.25);
    }

    void aTestDropsPushesAndCounts()
    {
        AlertsClient client;
        QVERIFY(open(client, kDispatcher));
        QCOMPARE(locations().channel().openCount(), 1);

        // Neither frame is a JSON object, which shows that push() sends text as it stands. With
        // the snapshot that makes three messages, and mid(1) leaves the two pushed ones.
        locations().channel().push("PONG");
        locations().channel().push("[1,2]");
        QTRY_COMPARE(client.messages.size(), 3);
        QCOMPARE(client.messages.mid(1), (QStringList{"PONG", "[1,2]"}));

        // The spy has to exist before the drop, or the signal could be missed. Client and channel
        // notice the end separately, so each is waited for.
        QSignalSpy closed(&locations().channel(), &AlertsChannel::closed);
        locations().channel().dropAll();
        QTRY_COMPARE(client.socket.state(), QAbstractSocket::UnconnectedState);
        QTRY_COMPARE(closed.size(), 1);
        QCOMPARE(locations().channel().openCount(), 0);

        AlertsClient again;
        QVERIFY(open(again, kDispatcher));
        // Handshakes add up over the whole test: the dropped stream still counts here, though
        // openCount() fell back to 0.
        QCOMPARE(locations().channel().handshakes().size(), 2);
        // The console only listens.
        QVERIFY(locations().channel().received().isEmpty());

        // Without the snapshot on open a test sends the first frame itself.
        locations().setSnapshotOnOpen(false);
        AlertsClient scripted;
        // open() is no use here, as it waits for a snapshot that will not come. The opened signal
        // tells that the stream is there, and its first argument is the number sendTo() needs.
        QSignalSpy opened(&locations().channel(), &AlertsChannel::opened);
        scripted.socket.open(address(m_bed->accessTokenOf(kDispatcher)));
        QTRY_COMPARE(opened.size(), 1);
        locations().channel().sendTo(opened.first().first().toInt(), "{\"type\":\"PING\"}");
        // Comparing the whole list also proves that no snapshot came before the scripted frame.
        QTRY_COMPARE(scripted.messages, QStringList{"{\"type\":\"PING\"}"});
    }

    void aTokenWithEveryReservedCharacterTravelsUnchanged()
    {
        // Holds characters that mean something in a query, such as &, =, #, % and +. A plus sent
        // as it is could be taken for a space, so it travels as %2B and must read back as a plus.
        const QString odd = QStringLiteral("to ken!\"#$%&'()*+,/:;<=>?@[\\]^`{|}~end");
        m_bed->demo().setNextAccessToken(odd);
        QCOMPARE(m_bed->accessTokenOf(kDispatcher), odd);
        // The token is first tried in a header, where it needs no encoding. Once it is accepted
        // there, a failure on the socket points at the address.
        const ClientReply queue = m_bed->client().send(
            "GET", m_bed->server().url("api/v1/dispatcher/alarms/unassigned/c-100"), {},
            {{"Authorization", "Bearer " + odd.toLatin1()}});
        QCOMPARE(queue.status, 200);

        AlertsClient client;
        client.socket.open(address(odd));
        QTRY_COMPARE(client.messagesOfType(DemoTeamLocations::snapshotType).size(), 1);
        QCOMPARE(locations().channel().handshakes().last().query.queryItemValue("token",
                                                                                QUrl::FullyDecoded),
                 odd);
    }

    void theAlertsChannelIsNotTheTeamChannel()
    {
        AlertsClient alerts;
        // A result of 0 counts as a failed open, so the checks below are made with an alerts
        // stream really open.
        QVERIFY(m_bed->open(alerts, kDispatcher, "c-100") != 0);
        QCOMPARE(locations().channel().openCount(), 0);
        QVERIFY(alerts.messagesOfType(DemoTeamLocations::snapshotType).isEmpty());
    }
};

ZT_TEST_MAIN(DemoTeamLocationsTest)
#include "DemoTeamLocationsTest.moc"
