/*
 * Checks the event feed of one device, virtual object or hub: the request it sends, how the answer
 * becomes rows, and how long a loaded feed is kept. The request is inspected on its own; the other
 * tests sign in a console with its dev server, read objectEventFeedProvider and wait for the load
 * to end. Answers are queued on the server beforehand or come from its demo data. Whether a feed
 * was kept or loaded again is judged by counting the requests that reached a path, so each test
 * starts with a fresh console.
 */
#include "areas/objects/card/EventFeed.h"
#include "api/http/HttpRequest.h"
#include "api/session/AuthNotifier.h"
#include "areas/objects/EventFeedSource.h"
#include "areas/objects/card/EventFeedNotifier.h"
#include "devserver/CannedReply.h"
#include "devserver/DevServer.h"
#include "support/Await.h"
#include "support/JsonTesting.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace event_feed_test {

using FeedValue = AsyncValue<QList<QJsonObject>>;

// The feed of the source once its first load has ended.
FeedValue settledEventFeed(SignedIn& console, const EventFeedSource& source)
{
    // Reading the provider starts the load, so an answer meant for it must be queued before this
    // function is called. If the load doesn't end in time, a default FeedValue comes back and the
    // caller's own checks have to catch it.
    const auto& provider = objectEventFeedProvider(source);
    console.scope->read(provider);
    if (!awaitUntil([&] { return !console.scope->read(provider).loading; }))
        return {};
    return console.scope->read(provider);
}

// Only text ids are read; a number id would come out as an empty text. The rows in these tests use
// texts such as "e-1".
QStringList feedIdsOf(const QList<QJsonObject>& rows)
{
    QStringList ids;
    for (const QJsonObject& row : rows)
        ids.append(row.value(QStringLiteral("id")).toString());
    return ids;
}

// Counting starts at 1, so the number in the last id equals the count of rows, which the test of
// the cut relies on.
QJsonArray feedRowsWithIds(int count)
{
    QJsonArray rows;
    for (int i = 1; i <= count; ++i)
        rows.append(QJsonObject{{"id", QStringLiteral("e-%1").arg(i)}});
    return rows;
}

const EventFeedSource kFeedDevice{"noda-device", "n-1", {}};
// The server queues answers under the full path with its "/api/v1/" prefix, while the request
// itself and requestsTo name the path without it. Mixing the two forms up would make an answer or
// a count miss.
const QString kFeedDevicePath = QStringLiteral("/api/v1/noda/n-1/commands/logs");

} // namespace event_feed_test

using namespace event_feed_test;

// Makes the type usable as a column of test data. The macro specialises a Qt template, so it
// stands outside every namespace, with the type's full name, and before the first use below.
Q_DECLARE_METATYPE(zt::EventFeedSource)

class EventFeedTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Page 0 of 300 of the source's own log: the device's and the partition's command logs in
    // the query, the hub's journal in the body with its other filters empty.
    void theFeedAsksTheFirstPageOfItsSource_data()
    {
        QTest::addColumn<EventFeedSource>("source");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QJsonObject>("body");
        // The third member of the source, the partition, is empty for a device, and nothing of it
        // shows in the path.
        QTest::newRow("device") << kFeedDevice << QByteArray("GET")
                                << QString("noda/n-1/commands/logs") << QString("page=0&size=300")
                                << QJsonObject();
        // The id has to stay one path segment: a bare "/" would split it and a bare "?" would
        // start the query.
        QTest::newRow("device id that needs encoding")
            << EventFeedSource{"noda-device", "a/b?c", {}} << QByteArray("GET")
            << QString("noda/a%2Fb%3Fc/commands/logs") << QString("page=0&size=300")
            << QJsonObject();
        // The same id "n-1" leads to a different endpoint than the device above: the kind decides
        // the path, and the partition becomes part of it.
        QTest::newRow("virtual object with its partition")
            << EventFeedSource{"virtual-object", "n-1", 3} << QByteArray("GET")
            << QString("noda/virtual-objects/n-1/partition/3/commands/logs")
            << QString("page=0&size=300") << QJsonObject();
        QTest::newRow("virtual object without a partition asks partition 1")
            << EventFeedSource{"virtual-object", "n-1", {}} << QByteArray("GET")
            << QString("noda/virtual-objects/n-1/partition/1/commands/logs")
            << QString("page=0&size=300") << QJsonObject();
        // The hub's id goes into a list in the body, and page and size go there too as numbers, so
        // the query stays empty.
        QTest::newRow("hub") << EventFeedSource{"hub", "h-2", {}} << QByteArray("POST")
                             << QString("journal/filter") << QString()
                             << jsonObject(R"({"typeId": "", "from": "", "to": "",
                                               "hubNumber": "", "user": "", "hubIds": ["h-2"],
                                               "page": 0, "size": 300})");
    }
    void theFeedAsksTheFirstPageOfItsSource()
    {
        QFETCH(EventFeedSource, source);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QString, query);
        QFETCH(QJsonObject, body);
        const HttpRequest request = eventFeedRequest(source);
        QCOMPARE(request.method, method);
        QCOMPARE(request.path, path);
        QCOMPARE(request.query.toString(QUrl::FullyEncoded), query);
        // Compared as objects, so the order of the body's keys plays no part. The GET cases have
        // no body, which parses to the empty object they expect.
        QCOMPARE(QJsonDocument::fromJson(request.body).object(), body);
    }

    // The rows are the page's items as sent; what is no page has none, and a refusal is no
    // quiet object but a failure.
    void theFeedReadsThePage_data()
    {
        QTest::addColumn<int>("status");
        // A QJsonValue can hold an object or a bare list, and both are sent as whole answers
        // below.
        QTest::addColumn<QJsonValue>("answer");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<QStringList>("ids");
        const QJsonArray two = jsonList(R"({"id": "e-1", "event": "Armed"}, {"id": "e-2"})");
        QTest::newRow("a page") << 200
                                << QJsonValue(QJsonObject{{"code", 0},
                                                          {"data", QJsonObject{{"data", two}}}})
                                << false << QStringList{"e-1", "e-2"};
        // Four of the six items are not objects. They are skipped one by one, and the rows around
        // them keep their order.
        QTest::newRow("a page with things that are no rows")
            << 200
            << QJsonValue(jsonObject(
                   R"({"data": {"data": [{"id": "e-1"}, 5, null, "e-9", [], {"id": "e-3"}]}})"))
            << false << QStringList{"e-1", "e-3"};
        // An unexpected shape under status 200 is an empty feed and not a failure, and the same
        // holds for the next three cases.
        QTest::newRow("data as a bare list is no page")
            << 200 << QJsonValue(QJsonObject{{"data", two}}) << false << QStringList{};
        QTest::newRow("a page whose items are an object")
            << 200 << QJsonValue(jsonObject(R"({"data": {"data": {"id": "e-1"}}})")) << false
            << QStringList{};
        QTest::newRow("no data") << 200 << QJsonValue(QJsonObject{{"code", 0}}) << false
                                 << QStringList{};
        QTest::newRow("a body that is a list") << 200 << QJsonValue(two) << false << QStringList{};
        // The status is 200, yet the "code" of 17 in the body makes it a failure. A code of 0, or
        // none at all, doesn't.
        QTest::newRow("an error code")
            << 200 << QJsonValue(jsonObject(R"({"code": 17, "message": "no"})")) << true
            << QStringList{};
        // The page reader of the device log takes a similar 403 answer for an empty page. The feed
        // must report it instead, or a refused user would see an object without events.
        QTest::newRow("refused") << 403
                                 << QJsonValue(jsonObject(R"({"code": 403, "message": "Denied"})"))
                                 << true << QStringList{};
        QTest::newRow("server error") << 500 << QJsonValue(QJsonObject{}) << true << QStringList{};
    }
    void theFeedReadsThePage()
    {
        QFETCH(int, status);
        QFETCH(QJsonValue, answer);
        QFETCH(bool, failed);
        QFETCH(QStringList, ids);
        SignedIn console;
        // The answer is queued first because the read inside settledEventFeed sends the request at
        // once.
        console.service.server().enqueue("GET", kFeedDevicePath, CannedReply::json(status, answer));
        const FeedValue feed = settledEventFeed(console, kFeedDevice);
        QVERIFY(!feed.loading);
        QCOMPARE(feed.error.has_value(), failed);
        // Exactly one of error and value is set once the load has ended: a feed without rows still
        // has a value, an empty list, and a failed one has none.
        QCOMPARE(feed.value.has_value(), !failed);
        if (feed.value)
            QCOMPARE(feedIdsOf(*feed.value), ids);
    }

    // With 310 rows sent and 300 asked for, the size alone would also fit a feed that kept the
    // last 300. The last id "e-300" shows that the first ones stayed.
    void aPageLongerThanAskedKeepsTheFirst300()
    {
        SignedIn console;
        console.service.server().enqueue(
            "GET", kFeedDevicePath,
            CannedReply::envelope(QJsonObject{{"data", feedRowsWithIds(310)}, {"hasNext", true}}));
        const FeedValue feed = settledEventFeed(console, kFeedDevice);
        QVERIFY(feed.value);
        QCOMPARE(feed.value->size(), kEventFeedSize);
        QCOMPARE(feed.value->last().value("id").toString(), QString("e-300"));
    }

    // One request while the source's feed is kept, whoever reads it; a new one only when the
    // feed is invalidated, and another source has its own.
    void aFeedIsLoadedOncePerSource()
    {
        SignedIn console;
        console.service.server().enqueue(
            "GET", kFeedDevicePath,
            CannedReply::envelope(QJsonObject{{"data", feedRowsWithIds(2)}}));
        QVERIFY(settledEventFeed(console, kFeedDevice).value);
        int heard = 0;
        // Adds a second reader that counts changes. It must not cause a request of its own, which
        // the count of 1 below confirms.
        const Subscription watch =
            console.scope->listen(objectEventFeedProvider(kFeedDevice),
                                  [&heard](const FeedValue&, const FeedValue&) { ++heard; });
        // Comes from the kept feed: only one answer was queued, and the request count stays at 1.
        QCOMPARE(feedIdsOf(*settledEventFeed(console, kFeedDevice).value),
                 (QStringList{"e-1", "e-2"}));
        QCOMPARE(console.service.requestsTo("noda/n-1/commands/logs").size(), 1);

        // Three rows instead of two, so that the new feed can be told from the old one by its
        // size.
        console.service.server().enqueue(
            "GET", kFeedDevicePath,
            CannedReply::envelope(QJsonObject{{"data", feedRowsWithIds(3)}}));
        console.scope->invalidate(objectEventFeedProvider(kFeedDevice));
        // Waits for the third row and not merely for a value, because the kept feed of two rows
        // already has one.
        QVERIFY(awaitUntil([&] {
            const FeedValue now = console.scope->read(objectEventFeedProvider(kFeedDevice));
            return now.value && now.value->size() == 3;
        }));
        // At least one change must reach the listener. The exact number is left open, since a
        // reload may pass through several states.
        QVERIFY(heard >= 1);
        QCOMPARE(console.service.requestsTo("noda/n-1/commands/logs").size(), 2);

        // No answer is queued for this source, so only the end of its load is checked, not its
        // content. It shares "n-1" with the device, which shows that kind and partition are part
        // of what tells feeds apart.
        const EventFeedSource partition{"virtual-object", "n-1", 2};
        QVERIFY(!settledEventFeed(console, partition).loading);
        QCOMPARE(
            console.service.requestsTo("noda/virtual-objects/n-1/partition/2/commands/logs").size(),
            1);
        // Loading the partition's feed must leave the device's alone, so its count is still the 2
        // from before.
        QCOMPARE(console.service.requestsTo("noda/n-1/commands/logs").size(), 2);
    }

    // The pharmacy's feed over the double is read once while the session lasts, and again
    // after a sign-out and after a company switch: neither hands one user's events to the next.
    void aFeedIsReadAgainInANewSession()
    {
        SignedIn console;
        const EventFeedSource pharmacy{"noda-device", "n-20", {}};
        const QString path = QStringLiteral("noda/n-20/commands/logs");
        QVERIFY(settledEventFeed(console, pharmacy).value);
        // The second read must be served from the kept feed; the count of 1 that follows would be
        // 2 otherwise.
        QVERIFY(settledEventFeed(console, pharmacy).value);
        QCOMPARE(console.service.requestsTo(path).size(), 1);

        QVERIFY(await(console.scope->notifier(authProvider).forceSignOut()));
        // Has to be asked before the next read of the feed, since reading would bring the provider
        // to life again and hide whether the sign-out had dropped it.
        QVERIFY(!console.scope->isAlive(objectEventFeedProvider(pharmacy)));
        console.service.signIn(*console.scope, kOperator);
        const FeedValue again = settledEventFeed(console, pharmacy);
        QVERIFY(again.value);
        // The feed must be filled again after the new sign-in, not just present: a value left
        // empty by the sign-out would pass the check before this one.
        QVERIFY(!again.value->isEmpty());
        QCOMPARE(console.service.requestsTo(path).size(), 2);

        QVERIFY(await(console.scope->notifier(authProvider).switchCompany(std::nullopt, true)));
        QVERIFY(!console.scope->isAlive(objectEventFeedProvider(pharmacy)));
        // The result is not needed, but the call is: it starts the load and waits for its end, so
        // that the third request has arrived when it is counted.
        settledEventFeed(console, pharmacy);
        QCOMPARE(console.service.requestsTo(path).size(), 3);
    }

    // Over the double: the hub of the bank incident by its hubId, with the journal entry of its
    // panic button among the rows, and the pharmacy's store room by partition 1.
    void theDemoObjectsHaveTheirFeeds_data()
    {
        QTest::addColumn<EventFeedSource>("source");
        // An empty text means that no particular row is expected; the feed then only has to be
        // non-empty and within the limit.
        QTest::addColumn<QString>("oneOfThem");
        QTest::newRow("hub") << EventFeedSource{"hub", "h-10", {}} << "j-1";
        QTest::newRow("device") << EventFeedSource{"noda-device", "n-20", {}} << QString();
        QTest::newRow("virtual object without a partition")
            << EventFeedSource{"virtual-object", "n-20", {}} << QString();
    }
    void theDemoObjectsHaveTheirFeeds()
    {
        QFETCH(EventFeedSource, source);
        QFETCH(QString, oneOfThem);
        SignedIn console;
        const FeedValue feed = settledEventFeed(console, source);
        QVERIFY(feed.value);
        QVERIFY(!feed.value->isEmpty());
        // The demo data may grow, so the size is checked against the limit and not against a fixed
        // number.
        QVERIFY(feed.value->size() <= kEventFeedSize);
        if (!oneOfThem.isEmpty())
            QVERIFY(feedIdsOf(*feed.value).contains(oneOfThem));
    }
};

// As Q_OBJECT stands in this .cpp file, the .moc file must be included after the class, next to
// the main function.
ZT_TEST_MAIN(EventFeedTest)
#include "EventFeedTest.moc"
