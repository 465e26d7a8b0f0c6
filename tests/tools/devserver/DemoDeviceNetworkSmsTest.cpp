/*
 * Exercises three groups of calls on demo device n-20, the network type, the factory reset and the
 * SMS recipients, and then the scripted network states. Each test function and data row starts
 * with a new server and a signed-in operator, so changes do not carry over. Results are checked by
 * status and, where something is stored, by asking the service or listing again.
 */
#include "AlertsTestBed.h"
#include "devserver/DemoDeviceNetwork.h"
#include "devserver/DemoSmsRecipients.h"
#include "devserver/DevPki.h"
#include "support/DemoAccounts.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

#include <memory>

using namespace zt::dev;
using zt::testing::kOperator;

// The network type, the factory reset and the SMS slots of the demo pharmacy, behind the
// sign-in.
class DemoDeviceNetworkSmsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AlertsTestBed> m_bed;
    QString m_token;

    // The token goes along unless signedIn is false, so a test has to ask for the unauthenticated
    // call explicitly.
    ClientReply send(const QByteArray& method, const QString& rawPath, const QByteArray& body = {},
                     bool signedIn = true)
    {
        HttpHeaders headers;
        if (signedIn)
            headers = {{"Authorization", "Bearer " + m_token.toUtf8()}};
        return m_bed->client().send(
            method, QUrl(m_bed->server().url(QString()).toString() + rawPath, QUrl::StrictMode),
            body, headers);
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY2(DevPki::forTests().isValid(), qPrintable(DevPki::forTests().errorString()));
        m_bed = std::make_unique<AlertsTestBed>();
        QVERIFY(m_bed->isListening());
        m_token = m_bed->accessTokenOf(kOperator);
        QVERIFY(!m_token.isEmpty());
    }

    // The stored column shows what a refusal leaves behind: n-20 starts at "AUTO" and stays there
    // after each 422. Names are matched exactly, so "lte" is refused.
    void theNetworkTypeIsStored_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("stored");
        QTest::newRow("G2_LTE") << QByteArray(R"({"mode":"G2_LTE"})") << 200 << "G2_LTE";
        QTest::newRow("lower case") << QByteArray(R"({"mode":"lte"})") << 422 << "AUTO";
        QTest::newRow("a label") << QByteArray(R"({"mode":"4G"})") << 422 << "AUTO";
        QTest::newRow("no body") << QByteArray() << 422 << "AUTO";
    }
    void theNetworkTypeIsStored()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, stored);
        QCOMPARE(send("POST", "api/v1/noda/n-20/net-mode", body).status, status);
        QCOMPARE(m_bed->demo().area<DemoDeviceNetwork>().mode("n-20"), stored);
        // Sent again without sign-in, the same body gets 401 even in the rows that gave 422
        // before: the sign-in is checked ahead of the body.
        QCOMPARE(send("POST", "api/v1/noda/n-20/net-mode", body, false).status, 401);
    }

    void theFactoryResetWantsItsWord_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::newRow("WIPE") << QByteArray(R"({"confirm":"WIPE"})") << 200;
        QTest::newRow("CONFIRM") << QByteArray(R"({"confirm":"CONFIRM"})") << 400;
        // The right word is not enough: a body with a further key is refused too.
        QTest::newRow("more keys") << QByteArray(R"({"confirm":"WIPE","all":true})") << 400;
        QTest::newRow("none") << QByteArray() << 400;
    }
    void theFactoryResetWantsItsWord()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QCOMPARE(send("POST", "api/v1/noda/n-20/factory-reset", body).status, status);
    }

    // The steps build on each other within one server, so their order matters: the counts run 3, 4
    // after slot 7 is written, and 3 again after slot 0 is cleared.
    void theSmsSlotsAreWrittenAndCleared()
    {
        // Fetches the list anew at every call, so each check sees the server's state at that
        // moment.
        const auto listed = [this] {
            const ClientReply reply = send("GET", "api/v1/noda/n-20/sms-recipients");
            return QJsonDocument::fromJson(reply.body).object().value("data").toArray();
        };
        QCOMPARE(listed().size(), 3);
        QCOMPARE(send("PUT", "api/v1/noda/n-20/sms-recipients/7",
                      R"({"name":null,"phone":"+7701","enabled":true,"events":5})")
                     .status,
                 200);
        QCOMPARE(listed().size(), 4);
        QCOMPARE(listed().last().toObject().value("events").toInt(), 5);
        // The slot was written with a null name, and the list leaves the key out instead of
        // returning null.
        QVERIFY(!listed().last().toObject().contains("name"));
        QCOMPARE(send("PUT", "api/v1/noda/n-20/sms-recipients/8", R"({"phone":"+1"})").status, 400);
        // An empty phone does not clear a slot; that takes the DELETE below.
        QCOMPARE(send("PUT", "api/v1/noda/n-20/sms-recipients/1", R"({"phone":""})").status, 400);
        QCOMPARE(send("DELETE", "api/v1/noda/n-20/sms-recipients/0").status, 200);
        // 4 - 1 = 3 also confirms the two refused writes: had slot 8 been filled, the count would
        // be 4.
        QCOMPARE(listed().size(), 3);
        // The refresh answers with the list itself, which still has three entries.
        const ClientReply synced = send("POST", "api/v1/noda/n-20/sms-recipients/refresh");
        QCOMPARE(synced.status, 200);
        QCOMPARE(QJsonDocument::fromJson(synced.body).object().value("data").toArray().size(), 3);
    }

    // Each state names every key, so the merge drops what the one before set; the last has
    // no "net" any more.
    void theCycleNamesEveryKey()
    {
        const QList<QJsonObject> states = DemoDeviceNetwork::cycleStates();
        QCOMPARE(states.size(), 6);
        for (const QJsonObject& state : states)
            QCOMPARE(state.keys(), states.first().keys());
        // The key has to be there with an explicit null: a missing key gives an undefined value,
        // for which isNull() is false.
        QVERIFY(states.last().value("net").isNull());
        QVERIFY(states.first().value("net").isObject());
    }
};

ZT_TEST_MAIN(DemoDeviceNetworkSmsTest)
#include "DemoDeviceNetworkSmsTest.moc"
