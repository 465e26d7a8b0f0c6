/*
 * Reads and changes a device's service lock through fetchDeviceLockState and postDeviceLock, with
 * ServiceDouble in place of the real service. Each test starts its own double, takes the API
 * clients from the scope that start returns, and awaits the call before looking at its outcome.
 * Where a request is expected, its reply has to be queued before the call goes out. The write
 * tests then inspect what the double received, or that it received nothing.
 */
#include "areas/devices/DeviceServiceLock.h"
#include "api/ApiException.h"
#include "support/Await.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

// Qt Test pairs a slot with the one of the same name ending in _data, so the two must be renamed
// together.
class DeviceServiceLockTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What the read makes of the whole answer: "data" when it is a map, else no lock.
    void readingTheLock_data()
    {
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("locked");
        QTest::newRow("a lock under data")
            << QVariant::fromValue(CannedReply::envelope(QJsonObject{{"mask", 1}})) << false
            << true;
        // A reply of the wrong shape counts as a successful read with no lock; only the refused
        // status below makes the read fail.
        QTest::newRow("data that is no map")
            << QVariant::fromValue(CannedReply::envelope(QJsonArray{1, 2})) << false << false;
        QTest::newRow("an HTML page")
            << QVariant::fromValue(CannedReply::text(200, "<html>busy</html>", "text/html"))
            << false << false;
        // The last value is filler: a failed read has no result, so it is not compared.
        QTest::newRow("a refusal")
            << QVariant::fromValue(CannedReply::json(404, QJsonObject{})) << true << false;
    }
    void readingTheLock()
    {
        QFETCH(QVariant, reply);
        QFETCH(bool, fails);
        QFETCH(bool, locked);
        ServiceDouble service;
        auto scope = service.start();
        service.server().enqueue("GET", "/api/v1/noda/n-5/service-lock",
                                 reply.value<CannedReply>());
        auto read = fetchDeviceLockState(scope->read(deviceApiClientsProvider), "n-5");
        QVERIFY(await(read));
        QCOMPARE(bool(failureOf<ApiException>(read)), fails);
        if (!fails)
            QCOMPARE(read.result().locked, locked);
    }

    // The lock and its group go in the JSON body; the address holds nothing but the device.
    void changingTheLock_data()
    {
        // An int column cannot be empty, so -1 stands for "no group" and the test turns it into
        // nullopt.
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("lock");
        QTest::addColumn<QString>("rawPath");
        QTest::addColumn<QJsonObject>("body");
        QTest::newRow("the whole device") << "n-5" << -1 << true << "/api/v1/noda/n-5/service-lock"
                                          << QJsonObject{{"lock", true}};
        QTest::newRow("the whole device off")
            << "n-5" << -1 << false << "/api/v1/noda/n-5/service-lock"
            << QJsonObject{{"lock", false}};
        // 24 is the highest group accepted and 1 the lowest; 25 and 0 are refused further down.
        QTest::newRow("one partition off")
            << "n-5" << 24 << false << "/api/v1/noda/n-5/service-lock"
            << QJsonObject{{"lock", false}, {"group", 24}};
        QTest::newRow("the first partition")
            << "n-5" << 1 << true << "/api/v1/noda/n-5/service-lock"
            << QJsonObject{{"lock", true}, {"group", 1}};
        // Left unencoded, the slashes would split the id into segments, "?" would open a query and
        // "#" a fragment. Encoded, "/" becomes %2F, "?" %3F, "#" %23 and the space %20, while the
        // dots stay.
        QTest::newRow("an id stays one segment")
            << "a/../b?c#d e" << 1 << true << "/api/v1/noda/a%2F..%2Fb%3Fc%23d%20e/service-lock"
            << QJsonObject{{"lock", true}, {"group", 1}};
    }
    void changingTheLock()
    {
        QFETCH(QString, device);
        QFETCH(int, group);
        QFETCH(bool, lock);
        QFETCH(QString, rawPath);
        QFETCH(QJsonObject, body);
        ServiceDouble service;
        auto scope = service.start();
        // The reply is queued under the decoded path; the encoded form is compared separately
        // below.
        service.server().enqueue("POST", QUrl::fromPercentEncoding(rawPath.toUtf8()),
                                 CannedReply::envelope(QJsonValue::Null));
        auto sent = postDeviceLock(scope->read(deviceApiClientsProvider), device,
                                   group < 0 ? std::nullopt : std::optional<int>(group), lock);
        QVERIFY(await(sent));
        // await holds for a failed call too, as the group test below relies on, so success needs
        // its own check.
        QVERIFY(!failureOf<std::exception>(sent));
        const auto& request = service.server().received().last();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(QString::fromUtf8(request.rawPath), rawPath);
        QVERIFY(request.query.isEmpty());
        // The whole body is compared, so a stray "group" key would fail the rows that lock the
        // entire device.
        QCOMPARE(request.json(), QJsonValue(body));
    }

    void aGroupOutsideTheDeviceSendsNothing_data()
    {
        QTest::addColumn<int>("group");
        QTest::newRow("0") << 0;
        QTest::newRow("25") << 25;
        // Here -1 is passed as a real group number, not as the "no group" mark of the test above,
        // and so must be refused.
        QTest::newRow("-1") << -1;
    }
    void aGroupOutsideTheDeviceSendsNothing()
    {
        QFETCH(int, group);
        ServiceDouble service;
        auto scope = service.start();
        const qsizetype before = service.server().received().size();
        auto sent = postDeviceLock(scope->read(deviceApiClientsProvider), "n-5", group, true);
        QVERIFY(await(sent));
        const auto failure = failureOf<DeviceLockGroupFailure>(sent);
        QVERIFY(failure);
        QCOMPARE(failure->group(), group);
        // A request sent by mistake could arrive late; without this pause the count might be
        // compared too early.
        QTest::qWait(50);
        QCOMPARE(service.server().received().size(), before);
    }
};

ZT_TEST_MAIN(DeviceServiceLockTest)
#include "DeviceServiceLockTest.moc"
