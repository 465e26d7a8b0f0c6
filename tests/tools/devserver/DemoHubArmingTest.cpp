/*
 * Drives the hub arming requests over HTTP and judges them by what is seen afterwards as well as
 * by the reply. init() builds a new test bed before each data row, so a hub changed in one row is
 * back in its demo state for the next. A test posts with the token of the login it is about, then
 * reads the hub back with listed(). The change test also opens an alerts client before it posts,
 * so that the push to the company has someone to reach.
 */
#include "devserver/DemoHubArming.h"
#include "AlertsTestBed.h"
#include "devserver/DemoObjects.h"
#include "devserver/DevPki.h"
#include "support/DemoAccounts.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

#include <memory>

using namespace zt::dev;
using zt::testing::kOperator;
using zt::testing::kReadonlyOperator;
using zt::testing::kWithoutArm;

// The double's hub arming and daily automation: the status list of each company, a change
// written onto the listed hub and told to the company as "OBJECTS_CHANGED", and the refusals
// with their error envelopes.
class DemoHubArmingTest : public QObject
{
    Q_OBJECT

private:
    // init() assigns a new bed over the old one, which destroys the old one only after the new one
    // stands.
    std::unique_ptr<AlertsTestBed> m_bed;

    QUrl api(const QString& path) const { return m_bed->server().url("api/v1/" + path); }
    // Finds a hub through the console's object list and returns its "object" part. The reply's
    // status is not checked: a hub that is not listed and a reply without items both end as an
    // empty object, so a caller's comparison with a real status name fails.
    QJsonObject listed(const QString& id, const QString& token)
    {
        const QJsonObject body{{"filter", "ALL"}, {"search", id}, {"page", 0}, {"size", 50}};
        const QJsonArray items = m_bed->client()
                                     .sendJson("POST", api("hub/getObjects/unified"), body, token)
                                     .json()[u"data"][u"items"]
                                     .toArray();
        // The id is compared in full because a search may also return objects that merely resemble
        // it.
        for (const QJsonValue& item : items) {
            if (item[u"object"][u"id"].toString() == id)
                return item[u"object"].toObject();
        }
        return {};
    }

private Q_SLOTS:
    void init()
    {
        // A failure here keeps the test function from running, and the message then names the
        // certificate trouble instead of some later network error.
        QVERIFY2(DevPki::forTests().isValid(), qPrintable(DevPki::forTests().errorString()));
        m_bed = std::make_unique<AlertsTestBed>();
        QVERIFY(m_bed->isListening());
    }

    void eachCompanyListsTheFourStatuses_data()
    {
        QTest::addColumn<QString>("login");
        // The column holds a QJsonValue because the comparison must tell the number 1 from the
        // text "1": one company's ids are numbers, the other's are texts.
        QTest::addColumn<QJsonValue>("armedId");
        QTest::newRow("numbers in the demo company") << kOperator << QJsonValue(1);
        QTest::newRow("texts in the other")
            << AlertsTestBed::secondCompanyOperator << QJsonValue("st-security_active");
    }
    void eachCompanyListsTheFourStatuses()
    {
        QFETCH(QString, login);
        QFETCH(QJsonValue, armedId);
        const QJsonArray statuses =
            m_bed->client()
                .sendJson("POST", api("hub/statuses"), QJsonObject{}, m_bed->accessTokenOf(login))
                .json()[u"data"]
                .toArray();
        QStringList names;
        for (const QJsonValue& status : statuses)
            names << status[u"name"].toString();
        // The comparison covers the order too. It also guards first() below, since a failed
        // QCOMPARE leaves the function before an empty list is touched.
        QCOMPARE(names,
                 (QStringList{"SECURITY_ACTIVE", "SECURITY_DISABLED", "SLEEP_MODE", "STAY_HOME"}));
        QCOMPARE(statuses.first()[u"id"], armedId);
    }

    void aChangeIsListedAndToldToTheCompany_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("statusName");
        // The id travels as the text "2" although this company lists its ids as numbers; the
        // refusals show that a bare number gets 400.
        QTest::newRow("disarmed by a numbered id")
            << kOperator << "hub/h-10/status/change" << QJsonObject{{"statusId", "2"}}
            << "SECURITY_DISABLED";
        QTest::newRow("asleep by a text id")
            << AlertsTestBed::secondCompanyOperator << "hub/h-10/status/change"
            << QJsonObject{{"statusId", "st-sleep_mode"}} << "SLEEP_MODE";
        QTest::newRow("partial arming on")
            << kOperator << "hub/h-10/arm-stay-home" << QJsonObject{} << "STAY_HOME";
        // A hub starts as SECURITY_ACTIVE, so this row sees a real change and not a status that
        // was there before.
        QTest::newRow("partial arming off, allowed without the right to arm")
            << kWithoutArm << "hub/h-10/disarm-stay-home" << QJsonObject{} << "SECURITY_DISABLED";
    }
    void aChangeIsListedAndToldToTheCompany()
    {
        QFETCH(QString, login);
        QFETCH(QString, path);
        QFETCH(QJsonObject, body);
        QFETCH(QString, statusName);
        // The company of the one who changed it hears of it.
        const QString company = login == AlertsTestBed::secondCompanyOperator ? "c-200" : "c-100";
        AlertsClient client;
        // The stream has to be open before the change is posted, or the push could go out with
        // nobody listening. open() yields the stream's number, and 0 counts as a failure.
        QVERIFY(m_bed->open(client, login, company) != 0);
        const QString token = m_bed->accessTokenOf(login);
        QCOMPARE(m_bed->client().sendJson("POST", api(path), body, token).status, 200);
        // The push arrives on another connection than the HTTP reply, so the event loop must run
        // until it is there.
        QVERIFY(
            QTest::qWaitFor([&] { return !client.messagesOfType("OBJECTS_CHANGED").isEmpty(); }));
        // The hub is read with the first company's operator whoever changed it, so the second
        // company's row also shows that both companies see the same hub entry.
        QCOMPARE(listed("h-10", m_bed->accessTokenOf(kOperator))[u"statusName"].toString(),
                 statusName);
    }

    void theScheduleIsStoredAsSent()
    {
        const QString token = m_bed->accessTokenOf(kOperator);
        // One time has seconds and the other has none: "07:05" must come back as "07:05", not
        // filled up to "07:05:00".
        const QJsonObject body{{"hubId", "h-10"},
                               {"isScheduleEnabled", true},
                               {"armTime", "21:00:00"},
                               {"disarmTime", "07:05"},
                               {"timezoneOffset", 7}};
        QCOMPARE(m_bed->client().sendJson("POST", api("hub/update-schedule"), body, token).status,
                 200);
        const QJsonObject hub = listed("h-10", token);
        // Values are compared as QJsonValue, so 7 must stay a number and true a boolean. The keys
        // include hubId, which the listed hub must therefore carry as well.
        for (const QString& key : body.keys())
            QCOMPARE(hub.value(key), body.value(key));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<int>("status");
        QTest::newRow("an unknown status id")
            << kOperator << "hub/h-10/status/change" << QJsonObject{{"statusId", "99"}} << 400;
        // The number 1 is the id this company lists for SECURITY_ACTIVE, yet a change takes it
        // only as text.
        QTest::newRow("a status id that is no text")
            << kOperator << "hub/h-10/status/change" << QJsonObject{{"statusId", 1}} << 400;
        QTest::newRow("arming without the right")
            << kWithoutArm << "hub/h-30/status/change" << QJsonObject{{"statusId", "1"}} << 403;
        QTest::newRow("partial arming without the right")
            << kWithoutArm << "hub/h-10/arm-stay-home" << QJsonObject{} << 403;
        QTest::newRow("a read-only operator disarming")
            << kReadonlyOperator << "hub/h-10/status/change" << QJsonObject{{"statusId", "2"}}
            << 403;
        QTest::newRow("an unlisted hub")
            << kOperator << "hub/h-404/arm-stay-home" << QJsonObject{} << 404;
        // A body without hubId is malformed and gets 400; the 404 row below names a hub, but one
        // that is not listed.
        QTest::newRow("a schedule without a hub")
            << kOperator << "hub/update-schedule" << QJsonObject{{"isScheduleEnabled", true}}
            << 400;
        QTest::newRow("a schedule without the right")
            << kWithoutArm << "hub/update-schedule" << QJsonObject{{"hubId", "h-10"}} << 403;
        QTest::newRow("a schedule of an unlisted hub")
            << kOperator << "hub/update-schedule" << QJsonObject{{"hubId", "h-404"}} << 404;
    }
    void refusals()
    {
        QFETCH(QString, login);
        QFETCH(QString, path);
        QFETCH(QJsonObject, body);
        QFETCH(int, status);
        const ClientReply reply =
            m_bed->client().sendJson("POST", api(path), body, m_bed->accessTokenOf(login));
        QCOMPARE(reply.status, status);
        // The envelope repeats the HTTP status as a number. toInt() gives 0 for a text or a
        // missing key, so neither would pass.
        QCOMPARE(reply.json()[u"code"].toInt(), status);
        QVERIFY(!reply.json()[u"message"].toString().isEmpty());
        // A refusal must leave no trace. The demo hub is armed and has no isScheduleEnabled key at
        // all, so the key's mere presence would mean that a refused schedule had been stored.
        const QJsonObject bank = listed("h-10", m_bed->accessTokenOf(kOperator));
        QCOMPARE(bank[u"statusName"].toString(), "SECURITY_ACTIVE");
        QVERIFY(!bank.contains(u"isScheduleEnabled"));
    }
};

// The moc include has to follow the class, because a Q_OBJECT class defined in a source file needs
// its generated code in the same unit.
ZT_TEST_MAIN(DemoHubArmingTest)

#include "DemoHubArmingTest.moc"
