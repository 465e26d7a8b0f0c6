/*
 * Tests how a long event history is cut into pages for a device and for a hub, and how the
 * generated history is spaced in time. Before each test a new bed is started and one generated
 * history is stored under both a device and a hub, so the two routes can be held to the same ids
 * and totals. The requests then travel over HTTP with an operator's token, while the spacing test
 * calls the generator directly.
 */
#include "devserver/DemoObjectEvents.h"
#include "AlertsTestBed.h"
#include "devserver/DevPki.h"
#include "support/DemoAccounts.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QUrlQuery>

#include <memory>

using namespace zt::dev;
using zt::testing::kOperator;

namespace {

// With 300 to a page, 650 events make pages of 300, 300 and 50, so the last page is a short one.
constexpr int kEvents = 650;
constexpr std::chrono::minutes kApart(4);
const QString kDevice = QStringLiteral("n-busy");
const QString kHub = QStringLiteral("h-busy");

} // namespace

// An object's events come in the page asked for, so that a long history reaches the console as
// the service would send it; without a size they come all at once.
class DemoObjectEventsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AlertsTestBed> m_bed;
    QString m_token;

    // Hides the difference between the routes: the hub's takes page and size as numbers in a POST
    // body, the device's takes them in the URL. Both answers keep the page under "data".
    QJsonObject page(bool hub, const QString& query)
    {
        // An empty query yields no items, so neither route is sent a page or a size.
        const QUrlQuery asked(query);
        if (hub) {
            QJsonObject body{{QStringLiteral("hubIds"), QJsonArray{kHub}}};
            for (const auto& [key, value] : asked.queryItems())
                body.insert(key, value.toInt());
            return m_bed->client()
                .sendJson("POST", m_bed->server().url(QStringLiteral("api/v1/journal/filter")),
                          body, m_token)
                .json()[u"data"]
                .toObject();
        }
        QUrl url = m_bed->server().url(QStringLiteral("api/v1/noda/") + kDevice +
                                       QStringLiteral("/commands/logs"));
        url.setQuery(asked);
        return m_bed->client().get(url, m_token).json()[u"data"].toObject();
    }

private Q_SLOTS:
    // Runs before every data row, not just once per test function.
    void init()
    {
        QVERIFY2(DevPki::forTests().isValid(), qPrintable(DevPki::forTests().errorString()));
        m_bed = std::make_unique<AlertsTestBed>();
        QVERIFY(m_bed->isListening());
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QJsonArray history =
            DemoObjectEvents::steadyEvents(QStringLiteral("e-"), now, kEvents, kApart);
        auto& events = m_bed->demo().area<DemoObjectEvents>();
        events.setDeviceEvents(kDevice, history);
        events.setHubEvents(kHub, history);
        m_token = m_bed->accessTokenOf(kOperator);
    }

    // Ends the bed before the next init() builds another.
    void cleanup() { m_bed.reset(); }

    void pageAsked_data()
    {
        QTest::addColumn<bool>("hub");
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("firstId");
        QTest::addColumn<int>("pages");

        QTest::newRow("device, the first page") << false << "page=0&size=300" << 300 << "e-1" << 3;
        // Pages count from 0. Page 2 skips 2 * 300 = 600 events, so it starts at e-601 and holds
        // the remaining 50.
        QTest::newRow("device, the last page") << false << "page=2&size=300" << 50 << "e-601" << 3;
        // A page past the end is empty but still reports 3 pages and 650 events.
        QTest::newRow("device, past the end") << false << "page=3&size=300" << 0 << "" << 3;
        QTest::newRow("device, no size") << false << "" << kEvents << "e-1" << 1;
        QTest::newRow("hub, the first page") << true << "page=0&size=300" << 300 << "e-1" << 3;
        QTest::newRow("hub, the second page") << true << "page=1&size=300" << 300 << "e-301" << 3;
        QTest::newRow("hub, no size") << true << "" << kEvents << "e-1" << 1;
    }

    void pageAsked()
    {
        QFETCH(bool, hub);
        QFETCH(QString, query);
        QFETCH(int, count);
        QFETCH(QString, firstId);
        QFETCH(int, pages);

        const QJsonObject answer = page(hub, query);
        const QJsonArray items = answer[u"content"].toArray();
        QCOMPARE(items.size(), count);
        // first() must not be called on an empty array, so an empty page is compared as an empty
        // id.
        QCOMPARE(items.isEmpty() ? QString() : items.first()[u"id"].toString(), firstId);
        QCOMPARE(answer[u"totalPage"].toInt(), pages);
        QCOMPARE(answer[u"totalElements"].toInt(), kEvents);
    }

    void steadyEventsAreNewestFirstAndEvenlyApart()
    {
        // A fixed time in whole seconds keeps the differences below exact.
        const QDateTime now =
            QDateTime::fromString(QStringLiteral("2027-03-01T10:00:00Z"), Qt::ISODate);
        const QJsonArray events =
            DemoObjectEvents::steadyEvents(QStringLiteral("s-"), now, 3, kApart);
        QCOMPARE(events.size(), 3);
        for (int i = 0; i < events.size(); ++i) {
            const QDateTime at =
                QDateTime::fromString(events[i][u"createDate"].toString(), Qt::ISODate);
            // The newest event lies 300 s before now and each next one 240 s (kApart) further
            // back: 300, 540, 780.
            QCOMPARE(at.secsTo(now), 300 + 240 * i);
            QCOMPARE(events[i][u"id"].toString(), QStringLiteral("s-%1").arg(i + 1));
        }
    }
};

ZT_TEST_MAIN(DemoObjectEventsTest)
#include "DemoObjectEventsTest.moc"
