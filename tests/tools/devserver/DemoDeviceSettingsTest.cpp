/*
 * Drives the settings of one demo device through HTTP: its list of outputs, the slower refresh of
 * that list, and its OPV mirror. Each test starts on a new test bed with a new operator token, so
 * a write in one test or data row can't be seen in the next. Writes are checked either in the
 * answer or directly in the demo's store, and bad bodies, unknown numbers and unsigned calls by
 * their status.
 */
#include "devserver/DemoDeviceSettings.h"
#include "AlertsTestBed.h"
#include "devserver/DevPki.h"
#include "support/DemoAccounts.h"
#include "support/TestMain.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QJsonArray>

#include <memory>

using namespace zt::dev;
using zt::testing::kOperator;

// The outputs and the OPV mirror of the demo devices: read, refreshed, written behind the
// sign-in, and refused when the body is no object.
class DemoDeviceSettingsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AlertsTestBed> m_bed;
    QString m_token;

    // Sends a request with a JSON content type, signed in unless the last argument is false. The
    // body goes out unchanged, so tests can also send JSON that is no object.
    ClientReply send(const QByteArray& method, const QString& rawPath, const QByteArray& body = {},
                     bool signedIn = true)
    {
        HttpHeaders headers{{"Content-Type", "application/json"}};
        if (signedIn)
            headers.append({"Authorization", "Bearer " + m_token.toUtf8()});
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

    void thePharmacyHasOneOutputOfEachKind()
    {
        const ClientReply reply = send("GET", "api/v1/noda/n-20/outputs");
        QCOMPARE(reply.status, 200);
        QStringList types;
        for (const QJsonValue& output : reply.json()[u"data"].toArray())
            types << output[u"type"].toString();
        // The order matters as well as the kinds: the checks below and the write test address
        // outputs by their position in this list.
        QCOMPARE(types, (QStringList{"PCN", "PCN", "PCN", "LAMP", "SIREN", "ZAP", "OPV"}));
        QCOMPARE(reply.json()[u"data"][1][u"ev"].toInt(), 9);
        QCOMPARE(reply.json()[u"data"][1][u"src"].toInt(), 2);
        QCOMPARE(reply.json()[u"data"][5][u"mode"].toInt(), 6);
    }

    void aRefreshTakesTheDeviceItsTime()
    {
        QElapsedTimer took;
        took.start();
        const ClientReply reply = send("GET", "api/v1/noda/n-20/outputs/refresh");
        // Allows 6 %, just more than the timer's tolerance: a delay of 1000 ms would have to take
        // at least 940 ms.
        QCOMPARE(reply.status, 200);
        // The double's delay is a coarse timer, which may fire up to 5 % early.
        QVERIFY2(took.elapsed() >= DemoDeviceSettings::kRefreshDelayMs * 94 / 100,
                 qPrintable(QString::number(took.elapsed())));
        QCOMPARE(reply.json()[u"data"].toArray().size(), 7);
    }

    void aWrittenOutputIsStored_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::newRow("an output")
            << "api/v1/noda/n-20/outputs/3" << QByteArray(R"({"partitions":[2]})") << 200;
        // The list has seven outputs, so 40 is a valid number without an output and gets 404,
        // while x is no number and gets 400.
        QTest::newRow("no such output")
            << "api/v1/noda/n-20/outputs/40" << QByteArray(R"({"partitions":[2]})") << 404;
        QTest::newRow("a body that is no object")
            << "api/v1/noda/n-20/outputs/3" << QByteArray("[1]") << 400;
        QTest::newRow("no number") << "api/v1/noda/n-20/outputs/x" << QByteArray("{}") << 400;
    }
    void aWrittenOutputIsStored()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QCOMPARE(send("PUT", path, body).status, status);
        const QJsonArray stored = m_bed->demo().area<DemoDeviceSettings>().outputs("n-20");
        // Output 3 starts with partition 1. After a refused write it must still hold [1], which
        // shows that nothing was stored before the refusal.
        QCOMPARE(stored.at(3)[u"partitions"].toArray(),
                 status == 200 ? QJsonArray{2} : QJsonArray{1});
        // The written body held partitions alone, so the type must survive: a write changes the
        // keys it is given and doesn't replace the whole output.
        QCOMPARE(stored.at(3)[u"type"].toString(), QString("LAMP"));
    }

    void theOpvMirrorTakesTheChangedKeysAndIsStamped()
    {
        const ClientReply before = send("GET", "api/v1/noda/n-20/opv-restore");
        QCOMPARE(before.status, 200);
        QCOMPARE(before.json()[u"data"][u"cutoffMinutes"].toInt(), 15);
        const QString stamped = before.json()[u"data"][u"updatedAt"].toString();
        // Sends one known key and one unknown key. The known one goes from 15 to 40, restore keeps
        // its value, and the unknown one must not turn up in the mirror.
        const ClientReply written =
            send("PUT", "api/v1/noda/n-20/opv-restore", R"({"cutoffMinutes":40,"other":1})");
        QCOMPARE(written.status, 200);
        const QJsonObject mirror = written.json()[u"data"].toObject();
        QCOMPARE(mirror.value("cutoffMinutes").toInt(), 40);
        QCOMPARE(mirror.value("restore").toBool(), false);
        QVERIFY(!mirror.contains("other"));
        QVERIFY(mirror.value("updatedAt").toString() != stamped);
        // A bare 7 is valid JSON but no object, so it is refused like the array in the outputs
        // test.
        QCOMPARE(send("PUT", "api/v1/noda/n-20/opv-restore", "7").status, 400);
    }

    void withoutSignInNothingIsServed()
    {
        QCOMPARE(send("GET", "api/v1/noda/n-20/outputs", {}, false).status, 401);
        QCOMPARE(send("PUT", "api/v1/noda/n-20/opv-restore", "{}", false).status, 401);
    }
};

ZT_TEST_MAIN(DemoDeviceSettingsTest)
#include "DemoDeviceSettingsTest.moc"
