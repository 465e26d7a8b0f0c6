/*
 * Asks a running demo server for device records and checks the answers a client gets. Before each
 * test a fresh test bed is started and an operator's token fetched, and requests go through one
 * helper that adds this token. One test follows a record to its picture, the other stores a record
 * under an awkward id and reads it back.
 */
#include "devserver/DemoDeviceRecords.h"
#include "AlertsTestBed.h"
#include "devserver/DevPki.h"
#include "support/DemoAccounts.h"
#include "support/TestMain.h"

#include <memory>

using namespace zt::dev;
using zt::testing::kOperator;

// The records of the maker's devices and the pictures they name, behind the sign-in.
class DemoDeviceRecordsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AlertsTestBed> m_bed;
    QString m_token;

    // The path is joined to the server's address as text and parsed strictly, so escapes such as
    // %2F reach the server as written. An empty token sends no Authorization header at all.
    ClientReply get(const QString& rawPath, const QString& token)
    {
        HttpHeaders headers;
        if (!token.isEmpty())
            headers = {{"Authorization", "Bearer " + token.toUtf8()}};
        return m_bed->client().send(
            "GET", QUrl(m_bed->server().url(QString()).toString() + rawPath, QUrl::StrictMode), {},
            headers);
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

    void aDeviceRecordNamesItsPictureTitleAndFirmware()
    {
        const ClientReply reply = get("api/v1/noda/n-20", m_token);
        QCOMPARE(reply.status, 200);
        const QJsonObject record = reply.json()[u"data"].toObject();
        QCOMPARE(record[u"title"].toString(), "Аптека «Шипагер»");
        QCOMPARE(record[u"firmwareVersion"].toString(), "2.4.1");
        const QString picture = record[u"iconUrl"].toString();
        QCOMPARE(picture, DemoDeviceRecords::pictureAddress("control-panel"));
        // The first character of the address is dropped because the helper appends the path to the
        // server's base address.
        const ClientReply image = get(picture.mid(1), m_token);
        QCOMPARE(image.status, 200);
        QVERIFY(image.body.startsWith("\x89PNG"));
        QCOMPARE(get(picture.mid(1), QString()).status, 401);
    }

    void theIdIsOneSegment_data()
    {
        QTest::addColumn<QString>("rawPath");
        QTest::addColumn<int>("status");
        QTest::newRow("encoded") << "api/v1/noda/a%2Fb%3Fc" << 200;
        QTest::newRow("unknown") << "api/v1/noda/n-999" << 404;
        QTest::newRow("a deeper path no route takes") << "api/v1/noda/a/b" << 404;
    }
    void theIdIsOneSegment()
    {
        QFETCH(QString, rawPath);
        QFETCH(int, status);
        // The stored id is the decoded form of the first row: a%2Fb%3Fc stands for a/b?c.
        // Unescaped, a/b is two segments and gets 404.
        m_bed->demo().area<DemoDeviceRecords>().setRecord("a/b?c", {{"title", "Odd"}});
        const ClientReply reply = get(rawPath, m_token);
        QCOMPARE(reply.status, status);
        if (status == 200)
            QCOMPARE(reply.json()[u"data"][u"title"].toString(), "Odd");
    }
};

ZT_TEST_MAIN(DemoDeviceRecordsTest)
#include "DemoDeviceRecordsTest.moc"
