/*
 * Drives the service-lock address of demo device t-1 over HTTP and compares the answers with what
 * the lock should have become. init() signs an operator in and puts t-1 back to a default lock, so
 * a row depends on its own changes alone. The main test posts a row's changes in order and reads
 * the lock once at the end, which also shows that refused changes left no trace.
 */
#include "devserver/DemoDeviceLocks.h"
#include "AlertsTestBed.h"
#include "devserver/DevPki.h"
#include "support/DemoAccounts.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

#include <memory>

using namespace zt::dev;
using zt::testing::kOperator;

// The service lock of the demo devices, read and changed behind the sign-in.
class DemoDeviceLocksTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AlertsTestBed> m_bed;
    QString m_token;

    // Joins the path to the server's address as text, so a row can bring its own query, such as
    // "service-lock?lock=true&group=2". An empty token sends no Authorization header at all, which
    // is how a caller who is not signed in is played.
    ClientReply send(const QByteArray& method, const QString& rawPath, const QString& token,
                     const QByteArray& body = {})
    {
        HttpHeaders headers;
        if (!token.isEmpty())
            headers = {{"Authorization", "Bearer " + token.toUtf8()}};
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
        m_bed->demo().area<DemoDeviceLocks>().setLock("t-1", {});
    }

    // changes: the POST bodies in order, each with the status it gets; then the lock read.
    void changesAndTheirRead_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QList<int>>("statuses");
        QTest::addColumn<QByteArray>("read");
        // Keys stand in alphabetical order here and in the other expected texts, because that is
        // how Qt writes a JSON object.
        const QByteArray open(
            R"({"fromDevice":true,"locked":false,"lockedPartitions":[],"mask":0})");
        QTest::newRow("untouched") << QStringList() << QList<int>() << open;
        // Partition n sets bit n-1 of the mask, so 1 and 3 give 1 + 4 = 5. They are locked as 3,
        // then 1, and still listed in ascending order.
        QTest::newRow("two partitions")
            << QStringList{R"({"lock":true,"group":3})", R"({"lock":true,"group":1})"}
            << QList<int>{200, 200}
            << QByteArray(R"({"fromDevice":true,"locked":true,"lockedPartitions":[1,3],"mask":5})");
        // Unlocking without a group clears everything: partition 2, locked before the whole
        // device, does not come back.
        QTest::newRow("the whole device, then off")
            << QStringList{R"({"lock":true,"group":2})", R"({"lock":true})", R"({"lock":false})"}
            << QList<int>{200, 200, 200} << open;
        // Groups 0 and 25 are out of range, and 1.5 is not a whole number. A null group is refused
        // and not taken as absent, which would lock the whole device. An empty body and an array
        // are refused as well.
        QTest::newRow("bad values change nothing")
            << QStringList{R"({"lock":"yes"})",
                           R"({"lock":true,"group":25})",
                           R"({"lock":true,"group":0})",
                           R"({"lock":true,"group":"x"})",
                           R"({"lock":true,"group":1.5})",
                           R"({"lock":true,"group":null})",
                           "",
                           "[true]"}
            << QList<int>{400, 400, 400, 400, 400, 400, 400, 400} << open;
        // Only the body counts: a lock asked for in the address changes nothing.
        QTest::newRow("the address form is not read")
            << QStringList{"?lock=true&group=2"} << QList<int>{400} << open;
    }
    void changesAndTheirRead()
    {
        QFETCH(QStringList, changes);
        QFETCH(QList<int>, statuses);
        QFETCH(QByteArray, read);
        // Changes and statuses run in parallel, one status per change.
        for (qsizetype i = 0; i < changes.size(); ++i) {
            const QString& change = changes.at(i);
            // A leading "?" marks a change that goes into the address; its body is then left
            // empty.
            const bool inAddress = change.startsWith('?');
            const ClientReply reply =
                send("POST", "api/v1/noda/t-1/service-lock" + (inAddress ? change : QString()),
                     m_token, inAddress ? QByteArray() : change.toUtf8());
            QCOMPARE(reply.status, statuses.at(i));
        }
        const ClientReply reply = send("GET", "api/v1/noda/t-1/service-lock", m_token);
        QCOMPARE(reply.status, 200);
        // Parsed and written again, so neither the server's spacing nor its key order matters.
        QCOMPARE(QJsonDocument(reply.json()[u"data"].toObject()).toJson(QJsonDocument::Compact),
                 read);
    }

    void anUnknownDeviceOrNoSignIn_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("rawPath");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<int>("status");
        QTest::newRow("unknown device")
            << QByteArray("GET") << "api/v1/noda/n-999/service-lock" << true << 404;
        // The device exists here, so the 401 comes from the missing sign-in alone.
        QTest::newRow("no sign-in")
            << QByteArray("POST") << "api/v1/noda/t-1/service-lock" << false << 401;
    }
    void anUnknownDeviceOrNoSignIn()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, rawPath);
        QFETCH(bool, signedIn);
        QFETCH(int, status);
        QCOMPARE(send(method, rawPath, signedIn ? m_token : QString()).status, status);
        // Asks the service directly, without HTTP, that t-1 did not end up locked as a whole.
        QVERIFY(!m_bed->demo().area<DemoDeviceLocks>().lock("t-1")->wholeDevice);
    }
};

ZT_TEST_MAIN(DemoDeviceLocksTest)
#include "DemoDeviceLocksTest.moc"
