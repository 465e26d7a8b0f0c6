#include "devserver/DemoObjects.h"
#include "AlertsTestBed.h"
#include "devserver/DevPki.h"
#include "support/DemoAccounts.h"
#include "support/TestMain.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QJsonArray>
#include <QtCore/QSet>

#include <memory>

using namespace zt::dev;
using zt::testing::kInstaller;
using zt::testing::kOperator;
using zt::testing::kWithoutObjectExport;

namespace {

QString idOf(const QJsonValue& element)
{
    return element[u"object"][u"id"].toString();
}

QJsonObject objectOf(const QJsonValue& element)
{
    return element[u"object"].toObject();
}

} // namespace

// The demo objects list and the monitoring requests as the console reads them over the wire:
// every filter pages through to its own counter, the search narrows list and counters alike,
// the requests come per category in pages of 20, and a test can refuse, slow down and take the
// live hub offline.
class DemoObjectsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AlertsTestBed> m_bed;
    QString m_token;

    DemoObjects& objects() { return m_bed->demo().area<DemoObjects>(); }

    ClientReply post(const QString& path, const QJsonObject& body)
    {
        return m_bed->client().sendJson("POST", m_bed->server().url("api/v1/" + path), body,
                                        m_token);
    }

    ClientReply list(const QString& filter, int page, int size, const QString& search = {})
    {
        return post("hub/getObjects/unified",
                    {{"filter", filter}, {"search", search}, {"page", page}, {"size", size}});
    }

    QJsonObject listData(const QString& filter, int page, int size, const QString& search = {})
    {
        return list(filter, page, size, search).json()[u"data"].toObject();
    }

    ClientReply pendingRequests(const QJsonObject& body)
    {
        return post("monitoring-request/filter", body);
    }

    // Every page of the filter in pages of size, as the console scrolls through them.
    QJsonArray wholeFilter(const QString& filter, int size, const QString& search = {})
    {
        QJsonArray all;
        for (int page = 0; page < 100; ++page) {
            const QJsonObject data = listData(filter, page, size, search);
            for (const QJsonValue& item : data[u"items"].toArray())
                all.append(item);
            if (!data[u"hasNext"].toBool())
                break;
        }
        return all;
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

    void cleanup() { m_bed.reset(); }

    void everyFilterPagesThroughToItsCounter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("size");
        for (const QString& filter : DemoObjects::objectFilters()) {
            QTest::newRow(qPrintable(filter + ", pages of 50")) << filter << 50;
            QTest::newRow(qPrintable(filter + ", pages of 7")) << filter << 7;
        }
    }

    void everyFilterPagesThroughToItsCounter()
    {
        QFETCH(QString, filter);
        QFETCH(int, size);
        const QJsonObject first = listData(filter, 0, size);
        const int counted = first[u"counts"][filter].toInt(-1);
        QVERIFY2(counted > 0, "every filter holds some demo objects");
        QCOMPARE(first[u"totalElements"].toInt(), counted);
        QCOMPARE(first[u"totalPages"].toInt(), (counted + size - 1) / size);
        QCOMPARE(first[u"size"].toInt(), size);
        QCOMPARE(first[u"page"].toInt(), 0);

        const QJsonArray all = wholeFilter(filter, size);
        QCOMPARE(all.size(), counted);
        QSet<QString> ids;
        for (const QJsonValue& item : all)
            ids.insert(idOf(item));
        QCOMPARE(ids.size(), counted);

        const int last = first[u"totalPages"].toInt() - 1;
        QVERIFY(!listData(filter, last, size)[u"hasNext"].toBool());
        const QJsonObject past = listData(filter, last + 1, size);
        QVERIFY(past[u"items"].toArray().isEmpty());
        QVERIFY(!past[u"hasNext"].toBool());
    }

    void theWholeListHoldsEveryKindWithCyrillicNames()
    {
        const QJsonArray all = wholeFilter("ALL", 200);
        QVERIFY(all.size() >= 300);
        QSet<QString> kinds;
        QString names;
        int sleeping = 0;
        int linked = 0;
        for (const QJsonValue& item : all) {
            kinds.insert(item[u"rowType"].toString());
            const QJsonObject object = objectOf(item);
            names += object[u"facilityName"].toString() + object[u"title"].toString() +
                     object[u"address"].toString();
            sleeping += object.contains(u"sleepUntil");
            const QJsonValue link = item.toObject().contains(u"monitoring") ? item[u"monitoring"]
                                                                            : object[u"monitoring"];
            linked += !link[u"company"][u"name"].toString().isEmpty();
        }
        QCOMPARE(kinds, (QSet<QString>{"HUB", "NODA_DEVICE", "VIRTUAL_OBJECT"}));
        for (const QChar letter : QStringLiteral("ӘҒҚҢӨҰҮҺІәғқңөұүһі"))
            QVERIFY2(names.contains(letter), qPrintable(QString(letter)));
        QVERIFY(sleeping >= 5);
        QVERIFY(linked > all.size() / 2);
    }

    void theSearchNarrowsTheListAndItsCounters_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("expectedId");
        QTest::addColumn<bool>("onlyThat");
        QTest::newRow("a number") << "4005"
                                  << "n-4005" << true;
        QTest::newRow("part of a name, other letter case") << "ғалым"
                                                           << "n-4001" << false;
        QTest::newRow("part of an address") << "Тәуке хан"
                                            << "n-4027" << false;
        QTest::newRow("a hub's device id, lower case")
            << DemoObjectsCatalog::liveHubDeviceId().toLower() << "h-4000" << true;
        QTest::newRow("the device of a partition") << ""
                                                   << "" << false;
        QTest::newRow("nothing matches") << "zzz-no-such-object"
                                         << "" << true;
    }

    void theSearchNarrowsTheListAndItsCounters()
    {
        QFETCH(QString, search);
        QFETCH(QString, expectedId);
        QFETCH(bool, onlyThat);
        if (search.isEmpty()) {
            // A partition is found by the id of its device.
            const QJsonArray all = wholeFilter("ALL", 400);
            for (const QJsonValue& item : all) {
                if (item[u"rowType"].toString() == u"VIRTUAL_OBJECT") {
                    search = objectOf(item)[u"nodaDeviceId"].toString();
                    expectedId = idOf(item);
                    break;
                }
            }
        }
        const QJsonObject data = listData("ALL", 0, 400, search);
        const QJsonArray items = data[u"items"].toArray();
        QStringList ids;
        for (const QJsonValue& item : items)
            ids.append(idOf(item));
        if (expectedId.isEmpty())
            QVERIFY(ids.isEmpty());
        else
            QVERIFY2(ids.contains(expectedId), qPrintable(ids.join(u',')));
        if (onlyThat)
            QCOMPARE(ids.size(), expectedId.isEmpty() ? 0 : 1);
        QCOMPARE(data[u"counts"][u"ALL"].toInt(), ids.size());
        QCOMPARE(data[u"totalElements"].toInt(), ids.size());
        int perFilter = 0;
        for (const QString& filter : QStringList{"ARMED", "DISARMED", "OFFLINE"})
            perFilter += data[u"counts"][filter].toInt();
        QCOMPARE(perFilter, ids.size());
    }

    void theListRefusesWhatTheConsoleNeverSends_data()
    {
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("items");
        const QJsonObject good{{"filter", "ALL"}, {"search", ""}, {"page", 0}, {"size", 50}};
        QTest::newRow("the console's first page") << good << 200 << 50;
        QJsonObject body = good;
        body["filter"] = "REQUEST_USERS";
        QTest::newRow("a request category: counters only") << body << 200 << 0;
        body["filter"] = "SOMETHING";
        QTest::newRow("an unknown filter") << body << 400 << 0;
        body = good;
        body["size"] = 0;
        QTest::newRow("no size") << body << 400 << 0;
        body = good;
        body["page"] = -1;
        QTest::newRow("a negative page") << body << 400 << 0;
        body = good;
        body["page"] = "0";
        QTest::newRow("a page as text") << body << 400 << 0;
    }

    void theListRefusesWhatTheConsoleNeverSends()
    {
        QFETCH(QJsonObject, body);
        QFETCH(int, status);
        QFETCH(int, items);
        const ClientReply reply = post("hub/getObjects/unified", body);
        QCOMPARE(reply.status, status);
        QCOMPARE(reply.json()[u"code"].toInt(), status == 200 ? 0 : status);
        if (status == 200) {
            const QJsonObject data = reply.json()[u"data"].toObject();
            QCOMPARE(data[u"items"].toArray().size(), items);
            QVERIFY(data[u"counts"][u"ALL"].toInt() >= 300);
            QCOMPARE(data[u"monitoringRequests"].toObject(), (QJsonObject{{"fromEngineers", 47},
                                                                          {"fromUsers", 4},
                                                                          {"removal", 3},
                                                                          {"pendingDeletion", 2}}));
        }
    }

    void pendingRequestsComePerCategoryInPagesOfTwenty_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("hasNext");
        QTest::addColumn<int>("totalPage");
        // As the console maps its four categories.
        QTest::newRow("from installation engineers") << "REQUEST_MONITORING"
                                                     << "ENGINEER" << 0 << 20 << true << 3;
        QTest::newRow("from installation engineers, page 2") << "REQUEST_MONITORING"
                                                             << "ENGINEER" << 1 << 20 << true << 3;
        QTest::newRow("from installation engineers, page 3") << "REQUEST_MONITORING"
                                                             << "ENGINEER" << 2 << 7 << false << 3;
        QTest::newRow("from users") << "REQUEST_MONITORING"
                                    << "END_USER" << 0 << 4 << false << 1;
        QTest::newRow("removals, whoever asked") << "REMOVE_MONITORING"
                                                 << "" << 0 << 3 << false << 1;
        QTest::newRow("deletions") << "PENDING_DELETION"
                                   << "" << 0 << 2 << false << 1;
        QTest::newRow("past the end") << "PENDING_DELETION"
                                      << "" << 1 << 0 << false << 1;
    }

    void pendingRequestsComePerCategoryInPagesOfTwenty()
    {
        QFETCH(QString, type);
        QFETCH(QString, source);
        QFETCH(int, page);
        QFETCH(int, count);
        QFETCH(bool, hasNext);
        QFETCH(int, totalPage);
        QJsonObject body{{"status", "PENDING"}, {"type", type}};
        if (!source.isEmpty())
            body.insert("source", source);
        body.insert("page", page);
        body.insert("size", 20);
        const ClientReply reply = pendingRequests(body);
        QCOMPARE(reply.status, 200);
        const QJsonObject data = reply.json()[u"data"].toObject();
        const QJsonArray items = data[u"data"].toArray();
        QCOMPARE(items.size(), count);
        QCOMPARE(data[u"hasNext"].toBool(), hasNext);
        QCOMPARE(data[u"totalPage"].toInt(), totalPage);
        QCOMPARE(data[u"page"].toInt(), page);
        for (const QJsonValue& item : items) {
            QCOMPARE(item[u"status"].toString(), "PENDING");
            QCOMPARE(item[u"type"].toString(), type);
            if (!source.isEmpty())
                QCOMPARE(item[u"source"].toString(), source);
            QVERIFY(!item[u"id"].toString().isEmpty());
            // Every date is ISO 8601 but the one left unreadable on purpose.
            QCOMPARE(
                QDateTime::fromString(item[u"dateOfRequest"].toString(), Qt::ISODate).isValid(),
                item[u"id"].toString() != "mr-54");
        }
    }

    void aScriptedRefusalIsA403WithAnErrorEnvelope_data()
    {
        QTest::addColumn<bool>("ofTheList");
        QTest::newRow("the list") << true;
        QTest::newRow("the requests") << false;
    }

    void aScriptedRefusalIsA403WithAnErrorEnvelope()
    {
        QFETCH(bool, ofTheList);
        const auto ask = [&] {
            return ofTheList ? list("ALL", 0, 50)
                             : pendingRequests({{"status", "PENDING"},
                                                {"type", "PENDING_DELETION"},
                                                {"page", 0},
                                                {"size", 20}});
        };
        if (ofTheList)
            objects().setRefusingList(true);
        else
            objects().setRefusingRequests(true);
        const ClientReply refused = ask();
        QCOMPARE(refused.status, 403);
        QCOMPARE(refused.json(), (QJsonObject{{"code", 403}, {"message", "Access denied"}}));
        // The other one still answers.
        const ClientReply other =
            ofTheList ? pendingRequests({{"status", "PENDING"}, {"page", 0}, {"size", 20}})
                      : list("ALL", 0, 50);
        QCOMPARE(other.status, 200);

        objects().setRefusingList(false);
        objects().setRefusingRequests(false);
        QCOMPARE(ask().status, 200);
    }

    void aScriptedSlowAnswerWaits()
    {
        objects().setListDelay(400);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(list("ALL", 0, 50).status, 200);
        QVERIFY(clock.elapsed() >= 400);
        objects().setListDelay(0);
        objects().setRequestsDelay(400);
        clock.restart();
        QCOMPARE(pendingRequests({{"status", "PENDING"}, {"page", 0}, {"size", 20}}).status, 200);
        QVERIFY(clock.elapsed() >= 400);
    }

    void theLiveHubGoesOfflineAndComesBack()
    {
        AlertsClient own;
        AlertsClient other;
        QVERIFY(m_bed->open(own, kOperator, "c-100") > 0);
        QVERIFY(m_bed->open(other, AlertsTestBed::secondCompanyOperator, "c-200") > 0);
        const QString hub = DemoObjectsCatalog::liveHubObjectId();
        const QString device = DemoObjectsCatalog::liveHubDeviceId();
        const int offlineBefore = listData("OFFLINE", 0, 1)[u"counts"][u"OFFLINE"].toInt();

        QVERIFY(!objects().flipLiveHub());
        QTRY_COMPARE(own.types(), (QStringList{"NODA_DEVICE_STATUS", "OBJECTS_CHANGED"}));
        const QJsonObject status = own.messagesOfType("NODA_DEVICE_STATUS").first();
        QCOMPARE(status[u"deviceId"].toString(), device);
        QCOMPARE(status[u"payload"].toObject(),
                 (QJsonObject{{"deviceId", device}, {"status", "OFFLINE"}, {"online", false}}));
        const QJsonObject offline = listData("OFFLINE", 0, 400);
        QCOMPARE(offline[u"counts"][u"OFFLINE"].toInt(), offlineBefore + 1);
        QJsonObject row;
        for (const QJsonValue& item : offline[u"items"].toArray()) {
            if (idOf(item) == hub)
                row = objectOf(item);
        }
        QCOMPARE(row[u"connected"], QJsonValue(false));
        QCOMPARE(row[u"status"].toString(), "OFFLINE");

        QVERIFY(objects().flipLiveHub());
        QTRY_COMPARE(own.messagesOfType("OBJECTS_CHANGED").size(), 2);
        QCOMPARE(own.messagesOfType("NODA_DEVICE_STATUS").last()[u"payload"][u"status"].toString(),
                 "ONLINE");
        QCOMPARE(listData("OFFLINE", 0, 1)[u"counts"][u"OFFLINE"].toInt(), offlineBefore);
        QTest::qWait(50);
        QVERIFY(other.messages.isEmpty());
    }

    void theSmallListStaysAvailable()
    {
        objects().setRows(DemoObjects::demoRows());
        const QJsonObject data = listData("ALL", 0, 50);
        QStringList ids;
        for (const QJsonValue& item : data[u"items"].toArray())
            ids.append(idOf(item));
        QCOMPARE(ids, (QStringList{"h-10", "n-20", "v-21", "h-30"}));
        // Without its hub the live demo sends nothing.
        AlertsClient own;
        QVERIFY(m_bed->open(own, kOperator, "c-100") > 0);
        QVERIFY(objects().flipLiveHub());
        QTest::qWait(50);
        QVERIFY(own.messages.isEmpty());
    }

    // As the bin takes an object out of the list and gives it back.
    void aRowTakenOutAndAddedBackIsListedAgainAtTheEnd()
    {
        const int all = listData("ALL", 0, 1)[u"counts"][u"ALL"].toInt();
        const std::optional<DemoObjects::Row> taken = objects().takeRow("h-4005");
        QVERIFY(!taken);
        const std::optional<DemoObjects::Row> row = objects().takeRow("n-4005");
        QVERIFY(row);
        QCOMPARE(listData("ALL", 0, 1, "4005")[u"totalElements"].toInt(), 0);
        QCOMPARE(listData("ALL", 0, 1)[u"counts"][u"ALL"].toInt(), all - 1);
        objects().addRow(*row);
        const QJsonArray whole = wholeFilter("ALL", 200);
        QCOMPARE(whole.size(), all);
        QCOMPARE(idOf(whole.last()), "n-4005");
    }

    // A benchmark serves tens of thousands of the same rows: every object and device stays
    // apart from every other.
    void aLongCatalogueKeepsItsIdsApart()
    {
        QSet<QString> ids;
        QSet<QString> devices;
        const QList<DemoObjectRow> rows = DemoObjectsCatalog::rows(20000);
        for (const DemoObjectRow& row : rows) {
            const QJsonObject object = row.element[u"object"].toObject();
            ids.insert(object[u"id"].toString());
            if (row.element[u"rowType"].toString() != u"VIRTUAL_OBJECT")
                devices.insert(DemoObjects::deviceOf(object));
        }
        QCOMPARE(ids.size(), 20000);
        QCOMPARE(devices.size(), 20000 / 16 * 13);
    }

    void theDemoAccountsForTheObjectsPage_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("mayExport");
        QTest::newRow("the installation engineer") << kInstaller << "INSTALLATION_ENGINEER" << true;
        QTest::newRow("without object export") << kWithoutObjectExport << "HEAD_OF_PCN" << false;
    }

    void theDemoAccountsForTheObjectsPage()
    {
        QFETCH(QString, login);
        QFETCH(QString, role);
        QFETCH(bool, mayExport);
        const auto account = m_bed->demo().account(login);
        QVERIFY(account);
        QCOMPARE(account->role, role);
        QCOMPARE(account->companyIds, QStringList{"c-100"});
        m_token = m_bed->accessTokenOf(login);
        const ClientReply privileges =
            m_bed->client().get(m_bed->server().url("api/v1/privileges/me"), m_token);
        const QJsonArray granted = privileges.json()[u"data"][u"privileges"].toArray();
        QCOMPARE(granted.contains(QJsonValue("EXPORT_OBJECT_DATA")), mayExport);
        QCOMPARE(list("ALL", 0, 1).status, 200);
    }
};

ZT_TEST_MAIN(DemoObjectsTest)
#include "DemoObjectsTest.moc"
