/*
 * Tests saving an object's information through the device route and the hub route. A save goes out
 * over HTTP, and its effect is then looked up in the same object list that the application would
 * read, and in the live message sent to an open client. Refused saves are followed by the same
 * lookup, to show that nothing was written. Each test and each data row starts on a new bed, so a
 * rename never reaches the next one.
 */
#include "devserver/DemoObjectInfo.h"
#include "AlertsTestBed.h"
#include "devserver/DevPki.h"
#include "support/DemoAccounts.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

#include <memory>

using namespace zt::dev;
using zt::testing::kOperator;
using zt::testing::kResponseTeam;

// The double's saves of an object's information: written onto the listed object, told to the
// company as "OBJECTS_CHANGED", refused as the service refuses.
class DemoObjectInfoTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AlertsTestBed> m_bed;

    QUrl api(const QString& path) const { return m_bed->server().url("api/v1/" + path); }
    // Searches the unified list and then picks the exact id, since a search may return other
    // objects as well. When nothing matches, the result is an empty object whose fields read as
    // empty strings, so the comparisons with expected text fail.
    QJsonObject listed(const QString& id, const QString& token)
    {
        const QJsonObject body{{"filter", "ALL"}, {"search", id}, {"page", 0}, {"size", 50}};
        const QJsonArray items = m_bed->client()
                                     .sendJson("POST", api("hub/getObjects/unified"), body, token)
                                     .json()[u"data"][u"items"]
                                     .toArray();
        for (const QJsonValue& item : items) {
            if (item[u"object"][u"id"].toString() == id)
                return item[u"object"].toObject();
        }
        return {};
    }

private Q_SLOTS:
    // There is no cleanup(): the assignment builds the new bed first and then destroys the
    // previous one.
    void init()
    {
        QVERIFY2(DevPki::forTests().isValid(), qPrintable(DevPki::forTests().errorString()));
        m_bed = std::make_unique<AlertsTestBed>();
        QVERIFY(m_bed->isListening());
    }

    void theDemoObjectsCarryTheirInformation()
    {
        const QString token = m_bed->accessTokenOf(kOperator);
        const QJsonObject pharmacy = listed("n-20", token);
        QCOMPARE(pharmacy[u"phoneNumbers"].toArray().size(), 8);
        QCOMPARE(pharmacy[u"contractSignDate"].toString(), "2024-03-15");
        // The "T" shows a date with a time, unlike the plain date of signing above.
        QVERIFY(pharmacy[u"contractValidUntil"].toString().contains(u'T'));
        const QJsonObject bank = listed("h-10", token);
        QCOMPARE(bank[u"codeWord"].toString(), "lily");
        // Kept as text, since a number would lose the leading zero.
        QCOMPARE(bank[u"index"].toString(), "010000");
        QCOMPARE(bank[u"email"].toString(), "security@example.kz");
    }

    void aSaveIsListedAndToldToTheCompany_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("nameKey");
        QTest::newRow("a device") << QByteArray("PUT") << "noda/n-20/info"
                                  << "n-20"
                                  << "title";
        // The request sends "title" for both kinds, but a hub's new name is listed under
        // "facilityName".
        QTest::newRow("a hub") << QByteArray("POST") << "hub/h-10/object/edit"
                               << "h-10"
                               << "facilityName";
    }
    void aSaveIsListedAndToldToTheCompany()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QString, id);
        QFETCH(QString, nameKey);
        AlertsClient client;
        // The client has to be connected before the save, or it could miss the message that the
        // save sets off.
        QVERIFY(m_bed->open(client, kOperator, "c-100") != 0);
        const QString token = m_bed->accessTokenOf(kOperator);
        const QJsonObject body{{"title", "Renamed"}, {"alarmCancelWord", "tulip"}};
        QCOMPARE(m_bed->client().sendJson(method, api(path), body, token).status, 200);
        // The message arrives through the event loop, apart from the HTTP reply, so the test waits
        // for it.
        QVERIFY(
            QTest::qWaitFor([&] { return !client.messagesOfType("OBJECTS_CHANGED").isEmpty(); }));
        const QJsonObject object = listed(id, token);
        QCOMPARE(object[nameKey].toString(), "Renamed");
        QCOMPARE(object[u"alarmCancelWord"].toString(), "tulip");
        // The body left out "codeWord". The hub had "lily" there before, so a save replaces the
        // information rather than merging into it.
        QVERIFY(!object.contains(u"codeWord"));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("onDemand");
        QTest::addColumn<int>("status");
        QTest::newRow("a crew has no right") << kResponseTeam << "noda/n-20/info" << false << 403;
        QTest::newRow("on demand") << kOperator << "noda/n-20/info" << true << 403;
        QTest::newRow("an unlisted device") << kOperator << "noda/n-404/info" << false << 404;
        // h-10 does exist, but as a hub, so the device route answers 404 as for an unknown id.
        QTest::newRow("a hub's id as a device") << kOperator << "noda/h-10/info" << false << 404;
    }
    void refusals()
    {
        QFETCH(QString, login);
        QFETCH(QString, path);
        QFETCH(bool, onDemand);
        QFETCH(int, status);
        // Uses the operator and a listed device, so the scripted refusal alone accounts for the
        // 403.
        if (onDemand)
            m_bed->demo().area<DemoObjects>().info().setRefusal(
                CannedReply::envelope(QJsonValue::Undefined, 403, "Access denied", 403));
        const QString token = m_bed->accessTokenOf(login);
        const ClientReply reply =
            m_bed->client().sendJson("PUT", api(path), QJsonObject{{"title", "X"}}, token);
        QCOMPARE(reply.status, status);
        QCOMPARE(reply.json()[u"code"].toInt(), status);
        // The list is read as the operator even when the save was tried as a crew, so the check
        // does not hang on the crew's rights.
        QCOMPARE(listed("n-20", m_bed->accessTokenOf(kOperator))[u"title"].toString(), "Pharmacy");
    }
};

ZT_TEST_MAIN(DemoObjectInfoTest)

#include "DemoObjectInfoTest.moc"
