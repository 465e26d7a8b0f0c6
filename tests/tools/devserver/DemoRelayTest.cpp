/*
 * Exercises the relay endpoints over HTTP and checks two sides of each call: the reply a client
 * gets and what the DemoRelay object has recorded or now serves. A fresh test bed with a signed-in
 * operator token is built before each test and dropped after it, so registrations, receivers and
 * deliveries do not carry over. Requests go through call(), which adds the token, while relay()
 * reaches into the running service to set up state or read it back. The last test leaves HTTP
 * replies aside and watches pushes arrive at connected alert clients.
 */
#include "devserver/DemoRelay.h"
#include "AlertsTestBed.h"
#include "devserver/DevPki.h"
#include "support/DemoAccounts.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

#include <memory>

using namespace zt::dev;
using zt::testing::kOperator;

class DemoRelayTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AlertsTestBed> m_bed;
    QString m_token;

    // The path goes in as it stands, so callers must percent-encode reserved characters in queries
    // themselves.
    QUrl url(const QString& path) const { return m_bed->server().url("api/v1/" + path); }
    DemoRelay& relay() { return m_bed->demo().relay(); }
    // Undefined stands for a call without a body and stays distinct from an empty object, which
    // one test posts on purpose.
    ClientReply call(const QByteArray& method, const QString& path,
                     const QJsonValue& body = QJsonValue::Undefined)
    {
        return m_bed->client().sendJson(method, url(path), body, m_token);
    }

private Q_SLOTS:
    void init()
    {
        // A failed check returns from init(), and Qt Test then skips the test function, so no test
        // runs against a half-built bed.
        QVERIFY2(DevPki::forTests().isValid(), qPrintable(DevPki::forTests().errorString()));
        m_bed = std::make_unique<AlertsTestBed>();
        QVERIFY(m_bed->isListening());
        m_token = m_bed->accessTokenOf(kOperator);
        QVERIFY(!m_token.isEmpty());
    }
    void cleanup() { m_bed.reset(); }

    void aWorkstationIsUnknownUntilItRegisters()
    {
        // The plus is written as %2B because a bare one in a query may be read as a space;
        // decoded, it must match the "ws+1" registered below.
        const QString config = QStringLiteral("cms-relay/config?machineId=ws%2B1");
        QCOMPARE(call("GET", config).status, 404);
        // The same URL without a token gives 401, not 404, so the caller is checked before the
        // machine is looked up.
        QCOMPARE(m_bed->client().get(url(config)).status, 401);

        const ClientReply registered =
            call("POST", "cms-relay/machines/register",
                 QJsonObject{{"machineId", "ws+1"}, {"hostname", "desk"}, {"appVersion", "2.0"}});
        QCOMPARE(registered.status, 200);
        QCOMPARE(
            registered.json().value("data").toObject(),
            (QJsonObject{
                {"id", "rm-1"}, {"machineId", "ws+1"}, {"companyId", "c-100"}, {"enabled", true}}));
        // A registration without a machineId is refused and leaves no trace: the count stays at
        // the one made above.
        QCOMPARE(call("POST", "cms-relay/machines/register", QJsonObject{}).status, 400);
        QCOMPARE(relay().registrations().size(), 1);

        // Registered but not yet configured, the workstation gets a flat answer with no "data"
        // wrapper; once configured, the same fields come under "data".
        QCOMPARE(call("GET", config).json(),
                 (QJsonObject{{"managed", false}, {"receivers", QJsonArray{}}}));
        const QJsonArray receivers{QJsonObject{{"id", "r-1"}}};
        relay().setWorkstation("ws+1", {true, receivers, true});
        QCOMPARE(call("GET", config).json().value("data").toObject(),
                 (QJsonObject{{"managed", true}, {"receivers", receivers}}));
    }

    void receiversAreSavedUpdatedAndDeleted()
    {
        const ClientReply created = call("POST", "integrations/travik", QJsonObject{{"name", "A"}});
        QCOMPARE(created.status, 200);
        QCOMPARE(created.json().value("data").toObject().value("id"), "srv-1");
        // A receiver without a name is refused. Had it been stored anyway, the final isEmpty()
        // check would find it.
        QCOMPARE(call("POST", "integrations/travik", QJsonObject{{"port", 1}}).status, 400);

        QCOMPARE(call("PUT", "integrations/travik/srv-1", QJsonObject{{"name", "B"}}).status, 200);
        QCOMPARE(relay().savedReceivers().value("srv-1").value("name"), "B");
        // An update to an unknown id is a 404 and does not create the receiver.
        QCOMPARE(call("PUT", "integrations/travik/srv-9", QJsonObject{{"name", "C"}}).status, 404);

        // The receivers of a workstation's configuration are the service's too.
        relay().setWorkstation("ws-1", {true, QJsonArray{QJsonObject{{"id", "r-7"}}}});
        QCOMPARE(call("PUT", "integrations/travik/r-7", QJsonObject{{"name", "D"}}).status, 200);
        QCOMPARE(call("DELETE", "integrations/travik/r-7").status, 200);
        QCOMPARE(relay().workstation("ws-1")->receivers, QJsonArray{});

        QCOMPARE(call("DELETE", "integrations/travik/srv-1").status, 200);
        QCOMPARE(call("DELETE", "integrations/travik/srv-1").status, 404);
        // Ids stand in the order of deletion, and the second, failed delete of srv-1 adds no
        // entry.
        QCOMPARE(relay().deletedReceivers(), (QStringList{"r-7", "srv-1"}));
        QVERIFY(relay().savedReceivers().isEmpty());
    }

    void reportsHeartbeatsAndMappingsAnswerAndAreKept()
    {
        relay().setObjectMapping("r 1", QJsonArray{QJsonObject{{"hubId", "h"}}});
        const ClientReply mapping = call("GET", "cms-relay/objects/mapping?receiverId=r%201");
        // The mapping is a bare JSON array, so the body is parsed here instead of through json(),
        // whose result is used as an object elsewhere.
        QCOMPARE(QJsonDocument::fromJson(mapping.body).array().size(), 1);
        QVERIFY(
            QJsonDocument::fromJson(call("GET", "cms-relay/objects/mapping?receiverId=r-2").body)
                .array()
                .isEmpty());

        const QJsonObject delivery{
            {"machineId", "ws-1"}, {"receiverId", "r-1"}, {"items", QJsonArray{}}};
        QCOMPARE(call("POST", "cms-relay/deliveries", delivery).status, 200);
        QCOMPARE(call("POST", "cms-relay/heartbeat", QJsonObject{{"machineId", "ws-1"}}).status,
                 200);
        QCOMPARE(relay().deliveries(), QList<QJsonObject>{delivery});
        QCOMPARE(relay().heartbeats().size(), 1);
    }

    void aConfigurationChangeIsPushedOnTheAlertsChannel()
    {
        AlertsClient own, other;
        // Both clients must be connected before the pushes, or they would miss them.
        QVERIFY(m_bed->open(own, kOperator, "c-100") != 0);
        QVERIFY(m_bed->open(other, AlertsTestBed::secondCompanyOperator, "c-200") != 0);

        // The first push names a company, so only c-100 hears it; the second names none and
        // reaches both, which gives 2 messages against 1.
        relay().pushConfigChanged(QStringLiteral("ws-1"), "c-100");
        relay().pushConfigChanged(std::nullopt);
        QTRY_COMPARE(own.messagesOfType("CMS_RELAY_CONFIG_CHANGED").size(), 2);
        QTRY_COMPARE(other.messagesOfType("CMS_RELAY_CONFIG_CHANGED").size(), 1);
        // Comparing whole messages also shows that a push without a machine leaves the machineId
        // key out, and that the other company's single message is not the misdirected first one.
        QCOMPARE(own.messagesOfType("CMS_RELAY_CONFIG_CHANGED"),
                 (QList<QJsonObject>{{{"type", "CMS_RELAY_CONFIG_CHANGED"}, {"machineId", "ws-1"}},
                                     {{"type", "CMS_RELAY_CONFIG_CHANGED"}}}));
        QCOMPARE(other.messagesOfType("CMS_RELAY_CONFIG_CHANGED"),
                 (QList<QJsonObject>{{{"type", "CMS_RELAY_CONFIG_CHANGED"}}}));
    }
};

ZT_TEST_MAIN(DemoRelayTest)
#include "DemoRelayTest.moc"
