/*
 * Drives the paging of an object's log tab against a service double, for a hub, a device and a
 * partition of a device. Each test calls the tab's setters or page steps, waits for the load to
 * end, and compares the tab's state with the requests the double recorded. The page number counts
 * from 0 and belongs to the filter in force, so a new type starts again at page 0. Page rows and
 * live device events are held separately and joined only when a view is built.
 */
#include "areas/devices/DeviceLiveStatesNotifier.h"
#include "areas/devices/DevicesLive.h"
#include "areas/objects/MonitoredObject.h"
#include "areas/objects/card/DeviceLogRows.h"
#include "areas/objects/card/ObjectLogsTabController.h"
#include "devserver/CannedReply.h"
#include "devserver/DevServer.h"
#include "support/Await.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

using namespace zt;
using namespace zt::testing;

namespace object_logs_paging_test {

MonitoredObject demoObject(MonitoredObjectType type, const QString& id, const QString& techId,
                           const QString& number, QJsonObject raw = {})
{
    MonitoredObject object;
    object.id = id;
    object.type = type;
    object.techId = techId;
    object.number = number;
    object.raw = std::move(raw);
    return object;
}

// The id and the techId are the same here, and the log's path carries "n-20", not the number 2002.
MonitoredObject pharmacy()
{
    return demoObject(MonitoredObjectType::noda, QStringLiteral("n-20"), QStringLiteral("n-20"),
                      QStringLiteral("2002"));
}

// A log tab's data of one demo object on the double, with the devices' live messages.
struct PagedLogTab
{
    // The live handlers let messages given to console.deliver() reach deviceLiveStatesProvider,
    // which view() reads. The tab's own messages are ignored, as no test here looks at them.
    explicit PagedLogTab(MonitoredObject object)
        : console(SignedInOptions{.live = devicesLiveHandlers()}),
          tab(std::make_unique<ObjectLogsTabController>(*console.scope, std::move(object),
                                                        [](const QString&) {}))
    {
    }

    // Relies on the tab setting its loading flag before a load call returns; otherwise the wait
    // would end at once on the old page.
    bool settled()
    {
        return awaitUntil([this] { return !tab->state().loading; });
    }
    QStringList ids() const
    {
        QStringList ids;
        for (const QJsonObject& row : tab->state().result.items)
            ids.append(row.value(QStringLiteral("id")).toString());
        return ids;
    }
    // The query of each log request so far, as sent.
    QStringList queries(const QString& path)
    {
        QStringList sent;
        for (const dev::ReceivedRequest& request : console.service.requestsTo(path))
            sent.append(request.query.toString(QUrl::FullyDecoded));
        return sent;
    }
    // Built anew on each call from the tab's state and the live events at that moment, so a view
    // taken earlier does not show later changes.
    DeviceLogView view()
    {
        return deviceLogView(tab->object(), tab->state(),
                             console.scope->read(deviceLiveStatesProvider).deviceEvents,
                             AppLocale::en);
    }

    // Declared before the tab, which is built on its scope and must be destroyed before it.
    SignedIn console;
    std::unique_ptr<ObjectLogsTabController> tab;
};

} // namespace object_logs_paging_test

using namespace object_logs_paging_test;

class ObjectLogsPagingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The device's command log fifty at a time: "Next →" asks page 1, a type goes back to page
    // 0 with the type, and the last page has no next.
    void aDeviceLogIsPaged()
    {
        PagedLogTab log(pharmacy());
        log.tab->loadDeviceLogPage();
        QVERIFY(log.settled());
        QCOMPARE(log.tab->state().result.items.size(), 50);
        QCOMPARE(log.ids().first(), QStringLiteral("log-n20-1"));
        QVERIFY(log.tab->state().result.hasNext);
        QCOMPARE(log.tab->state().result.totalPage, 7);
        log.tab->nextPage();
        QVERIFY(log.settled());
        QCOMPARE(log.tab->state().page, 1);
        // Page 1 begins after the 50 rows of page 0, so its first row is number 51.
        QCOMPARE(log.ids().first(), QStringLiteral("log-n20-51"));
        // The new type changes which rows exist, so page 1 of the old list would mean nothing in
        // the new one.
        log.tab->setTypeId(QStringLiteral("6"));
        QVERIFY(log.settled());
        QCOMPARE(log.tab->state().page, 0);
        QCOMPARE(log.queries(QStringLiteral("noda/n-20/commands/logs")),
                 (QStringList{"page=0&size=50", "page=1&size=50", "page=0&size=50&typeId=6"}));
        for (const QJsonObject& row : log.tab->state().result.items)
            QCOMPARE(row.value(QStringLiteral("typeId")).toString(), QStringLiteral("6"));
        // The whole log has 7 pages, 0 to 6, and one type cannot fill more, so six steps from page
        // 0 are enough. The bound also ends the loop if hasNext never clears.
        for (int page = 0; page < 6 && log.tab->state().result.hasNext; ++page) {
            log.tab->nextPage();
            QVERIFY(log.settled());
        }
        QVERIFY(!log.tab->state().result.hasNext);
        // Shows that hasNext cleared on the last page with rows, not one step beyond it.
        QVERIFY(!log.tab->state().result.items.isEmpty());
    }

    // The warehouse hub's journal ten at a time through "journal/filter" by its id.
    void aHubJournalIsPaged()
    {
        PagedLogTab log(demoObject(MonitoredObjectType::hub, QStringLiteral("h-30"),
                                   QStringLiteral("h-30"), QStringLiteral("3003")));
        log.tab->loadDeviceLogPage();
        QVERIFY(log.settled());
        QCOMPARE(log.ids().size(), 10);
        QCOMPARE(log.ids().first(), QStringLiteral("log-h30-1"));
        log.tab->nextPage();
        QVERIFY(log.settled());
        // Ten rows a page here, so page 1 begins with row 11.
        QCOMPARE(log.ids().first(), QStringLiteral("log-h30-11"));
        QVERIFY(log.tab->state().result.hasNext);
        const auto sent = log.console.service.requestsTo(QStringLiteral("journal/filter"));
        QCOMPARE(sent.size(), 2);
        // Unlike the device logs, which leave unset filters out of the query, the hub's request
        // sends them as empty strings in a JSON body. The hub is named in hubIds, while hubNumber
        // stays empty; page and size are numbers.
        QCOMPARE(sent.last().json().toObject(), (QJsonObject{{"typeId", ""},
                                                             {"from", ""},
                                                             {"to", ""},
                                                             {"hubIds", QJsonArray{"h-30"}},
                                                             {"hubNumber", ""},
                                                             {"user", ""},
                                                             {"page", 1},
                                                             {"size", 10}}));
    }

    // The store room is partition 1 of the pharmacy's device, ten rows a page; a period keeps
    // only its days.
    void aPartitionLogIsPagedWithItsPeriod()
    {
        // The path is made of the techId and the partitionNum in raw; neither "v-21" nor "2002-1"
        // appears in it.
        PagedLogTab log(demoObject(MonitoredObjectType::virtual_, QStringLiteral("v-21"),
                                   QStringLiteral("n-20"), QStringLiteral("2002-1"),
                                   QJsonObject{{"partitionNum", 1}}));
        // Read once, so the filter and the checks agree on the day even if the test runs past
        // midnight.
        const QDate today = QDate::currentDate();
        // Each setter starts a load of its own, the start date alone included. Waiting in between
        // keeps the two loads apart, and only the last query is compared.
        log.tab->setStartDate(today.addDays(-1));
        QVERIFY(log.settled());
        log.tab->setEndDate(today.addDays(-1));
        QVERIFY(log.settled());
        const QString path = QStringLiteral("noda/virtual-objects/n-20/partition/1/commands/logs");
        const QString day = today.addDays(-1).toString(Qt::ISODate);
        // One arg() call fills both places marked %1. With equal start and end dates the period
        // still spans a whole day, from 00:00:00 to 23:59:59.
        QCOMPARE(log.queries(path).last(),
                 QStringLiteral("page=0&size=10&from=%1T00:00:00&to=%1T23:59:59").arg(day));
        // The loop below would pass on an empty list, so rows are required first.
        QVERIFY(!log.ids().isEmpty());
        for (const QJsonObject& row : log.tab->state().result.items)
            QCOMPARE(deviceLogRowTime(row)->date(), today.addDays(-1));
    }

    // Every kind of object takes both filters at once and goes on to its second page with
    // them: the double answers only rows of that type inside the period.
    void eachKindFiltersAndPages_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("techId");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("size");
        // The size column is both the page size expected in the request and the number of rows
        // expected on page 0, so each log must hold more rows of type 1 than that.
        QTest::newRow("hub") << int(MonitoredObjectType::hub) << "h-30"
                             << "h-30"
                             << "journal/filter" << 10;
        QTest::newRow("device") << int(MonitoredObjectType::noda) << "n-20"
                                << "n-20"
                                << "noda/n-20/commands/logs" << 50;
        QTest::newRow("partition") << int(MonitoredObjectType::virtual_) << "v-21"
                                   << "n-20"
                                   << "noda/virtual-objects/n-20/partition/1/commands/logs" << 10;
    }
    void eachKindFiltersAndPages()
    {
        QFETCH(int, type);
        QFETCH(QString, id);
        QFETCH(QString, techId);
        QFETCH(QString, path);
        QFETCH(int, size);
        // The partition number is given to all three kinds, but only the virtual object's path
        // uses it.
        PagedLogTab log(demoObject(MonitoredObjectType(type), id, techId, QStringLiteral("3003"),
                                   QJsonObject{{"partitionNum", 1}}));
        const QDate today = QDate::currentDate();
        // The demo logs span about ten days.
        const QDate start = today.addDays(-12);
        log.tab->setStartDate(start);
        QVERIFY(log.settled());
        log.tab->setEndDate(today);
        QVERIFY(log.settled());
        log.tab->setTypeId(QStringLiteral("1"));
        QVERIFY(log.settled());
        QCOMPARE(log.tab->state().page, 0);
        // A full page under both filters: the double filters first and pages afterwards, or fewer
        // rows would come back.
        QCOMPARE(log.tab->state().result.items.size(), size);
        QVERIFY(log.tab->state().result.hasNext);
        // Kept to show that page 1 repeats no row of page 0, as it would if the page number were
        // ignored.
        const QStringList first = log.ids();
        log.tab->nextPage();
        QVERIFY(log.settled());
        QCOMPARE(log.tab->state().page, 1);
        QVERIFY(!log.ids().isEmpty());
        for (const QString& row : log.ids())
            QVERIFY(!first.contains(row));
        // The journal sorts a hub's rows by its own dictionary; a device's log by the row's id.
        const bool hub = MonitoredObjectType(type) == MonitoredObjectType::hub;
        for (const QJsonObject& row : log.tab->state().result.items) {
            if (!hub)
                QCOMPARE(row.value(QStringLiteral("typeId")).toString(), QStringLiteral("1"));
            // Both ends of the period belong to it, so rows of today and of the start day are
            // accepted.
            const QDate day = deviceLogRowTime(row)->date();
            QVERIFY(day >= start && day <= today);
        }
        const QString from = start.toString(Qt::ISODate) + QStringLiteral("T00:00:00");
        const QString to = today.toString(Qt::ISODate) + QStringLiteral("T23:59:59");
        const auto sent = log.console.service.requestsTo(path);
        // A hub's filters travel in the request body, those of the other two kinds in the query
        // string.
        if (MonitoredObjectType(type) == MonitoredObjectType::hub) {
            const QJsonObject body = sent.last().json().toObject();
            QCOMPARE(body.value("typeId").toString(), QStringLiteral("1"));
            QCOMPARE(body.value("from").toString(), from);
            QCOMPARE(body.value("to").toString(), to);
            QCOMPARE(body.value("page").toInt(), 1);
        } else {
            // Fixes the order as well as the values: page and size, then the period, then the
            // type.
            QCOMPARE(sent.last().query.toString(QUrl::FullyDecoded),
                     QStringLiteral("page=1&size=%1&from=%2&to=%3&typeId=1")
                         .arg(QString::number(size), from, to));
        }
    }

    // A type id from the service travels as one query value: its delimiters change no other.
    void aTypeIdIsOneQueryValue()
    {
        PagedLogTab log(pharmacy());
        // Sent unescaped, the "&" would add a second size parameter, the "#" would cut the query
        // short, and the "+" could be read as a space.
        const QString odd = QStringLiteral("1&size=500+x#y");
        log.tab->setTypeId(odd);
        QVERIFY(log.settled());
        const auto sent = log.console.service.requestsTo(QStringLiteral("noda/n-20/commands/logs"));
        QCOMPARE(sent.last().query.queryItemValue(QStringLiteral("typeId"), QUrl::FullyDecoded),
                 odd);
        // Asks for every value under "size": a leaked "size=500" would make this a list of two.
        QCOMPARE(sent.last().query.allQueryItemValues(QStringLiteral("size")),
                 QStringList{QStringLiteral("50")});
    }

    // A slow answer to the earlier page arrives after the later one and is dropped; loading
    // stays set until the latest has answered.
    void aStalePageIsDropped()
    {
        PagedLogTab log(pharmacy());
        const QString path = QStringLiteral("/api/v1/noda/n-20/commands/logs");
        // The queued reply goes to the first request on this path, so the slow load must start
        // first. The request for page 1 then gets the double's own rows.
        log.console.service.server().enqueue(
            "GET", path,
            dev::CannedReply::envelope(
                QJsonObject{{"data", QJsonArray{QJsonObject{{"id", "stale"}}}},
                            {"hasNext", true},
                            {"totalPage", 1}})
                .delayed(400));
        QFuture<void> slow = log.tab->loadDeviceLogPage();
        // Called while page 0 is still loading: the step to page 1 does not wait for that answer.
        QFuture<void> next = log.tab->nextPage();
        QVERIFY(await(next));
        // The latest request alone decides the flag, so it is clear here without waiting for the
        // slow load.
        QVERIFY(!log.tab->state().loading);
        QCOMPARE(log.ids().first(), QStringLiteral("log-n20-51"));
        // Without this wait the checks below could run before the stale answer arrives and would
        // prove nothing.
        QVERIFY(await(slow));
        QCOMPARE(log.tab->state().page, 1);
        QCOMPARE(log.ids().first(), QStringLiteral("log-n20-51"));
        QVERIFY(!log.ids().contains(QStringLiteral("stale")));
    }

    // A live event of the device stands first on page 0 at once, without a request; one with
    // the id of a page row is listed once, in its live place.
    void aLiveEventShowsOnTheFirstPageAtOnce()
    {
        PagedLogTab log(pharmacy());
        log.tab->loadDeviceLogPage();
        QVERIFY(log.settled());
        // Counted before the events arrive and compared afterwards, to show that they cause no new
        // request.
        const qsizetype asked =
            log.console.service.requestsTo(QStringLiteral("noda/n-20/commands/logs")).size();
        // Both events carry this same time, so it cannot decide their order; the one delivered
        // last is expected first.
        const QString now = QDateTime::currentDateTime().toString(Qt::ISODate);
        log.console.deliver(
            QJsonObject{{"type", "DEVICE_EVENT_CREATED"},
                        {"deviceId", "n-20"},
                        {"payload", QJsonObject{{"deviceId", "n-20"},
                                                {"id", "live-1"},
                                                {"event", "Тревога: движение, зона 1"},
                                                {"createDate", now}}}});
        // Reuses the id of the second row of page 0 with a new text, to show that the live version
        // replaces the stored one.
        log.console.deliver(QJsonObject{{"type", "DEVICE_EVENT_CREATED"},
                                        {"deviceId", "n-20"},
                                        {"payload", QJsonObject{{"deviceId", "n-20"},
                                                                {"id", "log-n20-2"},
                                                                {"event", "Told again"},
                                                                {"createDate", now}}}});
        const DeviceLogView view = log.view();
        QStringList ids;
        for (const QJsonObject& row : view.rows)
            ids.append(row.value(QStringLiteral("id")).toString());
        QCOMPARE(ids.mid(0, 2), (QStringList{"log-n20-2", "live-1"}));
        QCOMPARE(ids.count(QStringLiteral("log-n20-2")), 1);
        QCOMPARE(view.rows.at(0).value(QStringLiteral("event")).toString(),
                 QStringLiteral("Told again"));
        // 50 page rows and 2 live events, less the one row that both have: 51. The live rows come
        // on top of the page size.
        QCOMPARE(ids.size(), 51);
        QCOMPARE(log.console.service.requestsTo(QStringLiteral("noda/n-20/commands/logs")).size(),
                 asked);
        log.tab->nextPage();
        QVERIFY(log.settled());
        // Live events belong to page 0 alone, so "Told again" must be gone from the view of page
        // 1.
        QVERIFY(!log.view().rows.contains(view.rows.at(0)));
    }
};

ZT_TEST_MAIN(ObjectLogsPagingTest)
#include "ObjectLogsPagingTest.moc"
