#include "api/session/AuthNotifier.h"
#include "areas/company/hubs/CompanyHubsNotifier.h"
#include "support/Await.h"
#include "support/LogRecorder.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

Q_DECLARE_METATYPE(std::optional<zt::dev::CannedReply>)

namespace companyhubs {

// The demo company's units: 180 hubs and 24 devices, every fifth under maintenance, every
// seventh off monitoring.
struct Hubs : SignedIn
{
    Hubs() : SignedIn({.login = kDispatcher}) {}

    CompanyHubsNotifier& notifier() { return scope->notifier(companyHubsProvider); }
    const CompanyHubListState& state() { return notifier().state(); }
    dev::DemoCompanyHubs& double_() { return service.service().area<dev::DemoCompanyHubs>(); }
    QJsonObject lastBody() { return service.requestsTo("company/hubs").last().json().toObject(); }
};

QStringList idsOf(const QList<CompanyHubRow>& rows)
{
    QStringList ids;
    for (const CompanyHubRow& row : rows)
        ids << row.hubId;
    return ids;
}

} // namespace companyhubs

using namespace companyhubs;

class CompanyHubsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each maintenance filter is sent as true, false or null, and the rows follow it; the
    // hubs come before the devices.
    void eachMaintenanceFilterLoadsItsUnits_data()
    {
        // The filter is the flag sent, or none for null.
        QTest::addColumn<QJsonValue>("sent");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("firstDevice");
        // 36 hubs and 4 devices are serviced: one page.
        QTest::newRow("under maintenance") << QJsonValue(true) << 36 + 4 << 1 << "ch-005"
                                           << "cd-005";
        // 144 hubs and 20 devices are not: three pages of hubs, the devices on the first.
        QTest::newRow("not under maintenance") << QJsonValue(false) << 50 + 20 << 3 << "ch-001"
                                               << "cd-001";
        QTest::newRow("every unit") << QJsonValue(QJsonValue::Null) << 50 + 24 << 4 << "ch-001"
                                    << "cd-001";
    }
    void eachMaintenanceFilterLoadsItsUnits()
    {
        QFETCH(QJsonValue, sent);
        const std::optional<bool> filter =
            sent.isBool() ? std::optional<bool>(sent.toBool()) : std::nullopt;
        QFETCH(int, rows);
        QFETCH(int, pages);
        QFETCH(QString, first);
        QFETCH(QString, firstDevice);
        Hubs session;
        QVERIFY(await(session.notifier().setCompanyHubsMaintenanceFilter(filter)));
        const QJsonObject body = session.lastBody();
        QCOMPARE(body.value("isUnderMaintenance"), sent);
        QVERIFY(body.contains("isUnderMaintenance"));
        QCOMPARE(body.value("statusIds"), QJsonValue(QJsonArray{}));
        QCOMPARE(body.value("page"), QJsonValue(0));
        QCOMPARE(body.value("size"), QJsonValue(50));
        QCOMPARE(body.value("search"), QJsonValue(""));
        const CompanyHubListState& state = session.state();
        QCOMPARE(state.items.size(), rows);
        QCOMPARE(state.totalPages, pages);
        QCOMPARE(state.items.first().hubId, first);
        QVERIFY(!state.loading);
        const QStringList ids = idsOf(state.items);
        const qsizetype devicesFrom = ids.indexOf(firstDevice);
        QVERIFY(devicesFrom > 0);
        for (qsizetype i = devicesFrom; i < ids.size(); ++i)
            QVERIFY2(ids.at(i).startsWith("cd-"), qPrintable(ids.join(u' ')));
        for (const CompanyHubRow& row : state.items) {
            if (filter)
                QCOMPARE(row.underMaintenance, *filter);
        }
    }

    // Setting the filter back to none sends null again, not the filter before; the page goes
    // back to the first.
    void theFilterGoesBackToNone()
    {
        Hubs session;
        QVERIFY(await(session.notifier().setCompanyHubsPage(1)));
        QVERIFY(await(session.notifier().setCompanyHubsMaintenanceFilter(true)));
        QCOMPARE(session.lastBody().value("page"), QJsonValue(0));
        QVERIFY(await(session.notifier().setCompanyHubsMaintenanceFilter(std::nullopt)));
        QCOMPARE(session.lastBody().value("isUnderMaintenance"), QJsonValue(QJsonValue::Null));
        QCOMPARE(session.state().underMaintenance, std::nullopt);
        QCOMPARE(session.state().items.size(), 74);
    }

    // The search is sent as given and starts again at the first page; a page is asked for by
    // its number and keeps the search.
    void searchAndPages()
    {
        Hubs session;
        QVERIFY(await(session.notifier().setCompanyHubsPage(1)));
        QCOMPARE(session.lastBody().value("page"), QJsonValue(1));
        QCOMPARE(idsOf(session.state().items).first(), QStringLiteral("ch-051"));
        QCOMPARE(session.state().items.size(), 50);
        QCOMPARE(session.state().page, 1);
        // The last page holds the hubs left over, and no device.
        QVERIFY(await(session.notifier().setCompanyHubsPage(3)));
        QCOMPARE(session.lastBody().value("page"), QJsonValue(3));
        QCOMPARE(idsOf(session.state().items).first(), QStringLiteral("ch-151"));
        QCOMPARE(idsOf(session.state().items).last(), QStringLiteral("ch-180"));
        QCOMPARE(session.state().items.size(), 30);
        QCOMPARE(session.state().totalPages, 4);

        QVERIFY(await(session.notifier().setCompanyHubsSearch(QStringLiteral("медеу"))));
        QCOMPARE(session.lastBody().value("search"), QJsonValue("медеу"));
        QCOMPARE(session.lastBody().value("page"), QJsonValue(0));
        QCOMPARE(session.state().page, 0);
        QCOMPARE(session.state().totalPages, 1);
        // Медеу-2, -10, …, -178 and the three devices named after it.
        QCOMPARE(session.state().items.size(), 23 + 3);
        for (const CompanyHubRow& row : session.state().items)
            QVERIFY2(row.name.contains(QStringLiteral("Медеу")), qPrintable(row.name));

        QVERIFY(await(session.notifier().setCompanyHubsSearch(QStringLiteral("H-1064"))));
        QCOMPARE(idsOf(session.state().items), QStringList{QStringLiteral("ch-064")});

        // By a part of the hub id: ch-170 … ch-179.
        QVERIFY(await(session.notifier().setCompanyHubsSearch(QStringLiteral("CH-17"))));
        QCOMPARE(session.state().items.size(), 10);
        QCOMPARE(idsOf(session.state().items).first(), QStringLiteral("ch-170"));
        QCOMPARE(idsOf(session.state().items).last(), QStringLiteral("ch-179"));
        QCOMPARE(session.state().totalPages, 1);

        QVERIFY(await(session.notifier().setCompanyHubsSearch(QStringLiteral("nothing"))));
        QVERIFY(session.state().items.isEmpty());
        QCOMPARE(session.state().totalPages, 1);

        QVERIFY(await(session.notifier().setCompanyHubsPage(-2)));
        QCOMPARE(session.lastBody().value("page"), QJsonValue(0));
        QCOMPARE(session.state().page, 0);
    }

    // A search of any length and with any quotes goes out whole in one JSON text, untrimmed.
    void aSearchIsOneJsonText_data()
    {
        QTest::addColumn<QString>("search");
        QTest::newRow("blanks around") << " ch-001 ";
        QTest::newRow("2,000 characters with quotes") << QStringLiteral("\"'\\{}").repeated(400);
    }
    void aSearchIsOneJsonText()
    {
        QFETCH(QString, search);
        Hubs session;
        QVERIFY(await(session.notifier().setCompanyHubsSearch(search)));
        const dev::ReceivedRequest sent = session.service.requestsTo("company/hubs").last();
        QJsonParseError error;
        const QJsonDocument body = QJsonDocument::fromJson(sent.body, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(body.object().value("search"), QJsonValue(search));
        QCOMPARE(body.object().value("page"), QJsonValue(0));
        QCOMPARE(session.state().search, search);
        QVERIFY(!session.state().loading);
    }

    // A failed dictionary fails the load, and the next load asks for it again.
    void aFailedDictionaryIsAskedForAgain()
    {
        LogRecorder log;
        Hubs session;
        session.double_().setStatusesReply(CannedReply::json(502, QJsonObject{}));
        QVERIFY(await(session.notifier().loadCompanyHubs()));
        QVERIFY(session.state().items.isEmpty());
        QVERIFY(!session.state().loading);
        QVERIFY(session.service.requestsTo("company/hubs").isEmpty());
        session.double_().setStatusesReply(std::nullopt);
        QVERIFY(await(session.notifier().loadCompanyHubs()));
        QCOMPARE(session.service.requestsTo("hub/statuses").size(), 2);
        QCOMPARE(session.state().statuses.size(), 4);
        QCOMPARE(session.state().items.size(), 74);
    }

    // The status dictionary is asked for by the first load and reused; a dictionary answered
    // as no list counts as not loaded, so the next load asks again.
    void theStatusDictionaryIsLoadedOnce_data()
    {
        QTest::addColumn<std::optional<CannedReply>>("reply");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("statuses");
        QTest::newRow("a list, loaded once") << std::optional<CannedReply>() << 1 << 4;
        QTest::newRow("a map, asked again")
            << std::optional<CannedReply>(CannedReply::envelope(QJsonObject{{"id", 1}})) << 3 << 0;
    }
    void theStatusDictionaryIsLoadedOnce()
    {
        QFETCH(std::optional<CannedReply>, reply);
        QFETCH(int, asked);
        QFETCH(int, statuses);
        Hubs session;
        session.double_().setStatusesReply(reply);
        QVERIFY(await(session.notifier().loadCompanyHubs()));
        QVERIFY(await(session.notifier().setCompanyHubsPage(1)));
        QVERIFY(await(session.notifier().setCompanyHubsSearch(QStringLiteral("Самал"))));
        const QList<dev::ReceivedRequest> sent = session.service.requestsTo("hub/statuses");
        QCOMPARE(sent.size(), asked);
        QVERIFY(sent.first().body.isEmpty());
        QCOMPARE(session.state().statuses.size(), statuses);
        QCOMPARE(session.service.requestsTo("company/hubs").size(), 3);
    }

    // A refused or failed load keeps the rows it had and clears the loading flag.
    void aFailedLoadKeepsTheRows_data()
    {
        QTest::addColumn<CannedReply>("refusal");
        QTest::newRow("403 with an error envelope")
            << CannedReply::envelope(QJsonValue::Undefined, 403, "Forbidden", 403);
        QTest::newRow("404 with hubs in it")
            << CannedReply::envelope(QJsonObject{{"data", QJsonArray{}}}, 0, {}, 404);
        QTest::newRow("500") << CannedReply::json(500, QJsonObject{});
    }
    void aFailedLoadKeepsTheRows()
    {
        QFETCH(CannedReply, refusal);
        LogRecorder log;
        Hubs session;
        QVERIFY(await(session.notifier().loadCompanyHubs()));
        const QList<CompanyHubRow> loaded = session.state().items;
        QCOMPARE(loaded.size(), 74);
        session.double_().setRefusal(refusal);
        QVERIFY(await(session.notifier().setCompanyHubsSearch(QStringLiteral("Алатау"))));
        QCOMPARE(session.state().items, loaded);
        QCOMPARE(session.state().totalPages, 4);
        QVERIFY(!session.state().loading);
        QCOMPARE(session.state().search, QStringLiteral("Алатау"));
    }

    // Of two loads in flight, the rows are those of the one asked last.
    void theLastLoadAskedWins()
    {
        Hubs session;
        session.service.server().enqueue(
            "POST", "/api/v1/company/hubs",
            CannedReply::envelope(QJsonObject{{"data", QJsonArray{QJsonObject{{"hubId", "old"}}}}})
                .delayed(300));
        const QFuture<void> older = session.notifier().loadCompanyHubs();
        QTest::qWait(50);
        const QFuture<void> newer = session.notifier().setCompanyHubsSearch("H-1001");
        QVERIFY(await(older));
        QVERIFY(await(newer));
        QCOMPARE(idsOf(session.state().items), QStringList{QStringLiteral("ch-001")});
    }

    // Signed out, the list starts again from its first state.
    void aSignOutStartsItAgain()
    {
        Hubs session;
        QVERIFY(await(session.notifier().setCompanyHubsSearch("Самал")));
        QVERIFY(!session.state().items.isEmpty());
        QVERIFY(await(session.scope->notifier(authProvider).forceSignOut()));
        QCOMPARE(session.state(), CompanyHubListState{});
    }
};

ZT_TEST_MAIN(CompanyHubsTest)
#include "CompanyHubsTest.moc"
