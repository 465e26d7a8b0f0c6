/*
 * Loads a device's record through the signed-in API clients against a service double and checks
 * both what comes back and which requests reached the server. Each test signs in an owner, starts
 * the load, awaits its future and then reads the optional record from it. An empty optional has
 * two causes, a load that had nothing to ask for and a request that failed, so the tests tell them
 * apart by the paths received and the lines logged.
 */
#include "areas/objects/settings/SettingsDeviceRecord.h"
#include "areas/devices/DeviceApiClients.h"
#include "areas/objects/MonitoredObject.h"
#include "devserver/DemoDeviceRecords.h"
#include "support/Await.h"
#include "support/LogRecorder.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace settingsrecord {

// The owner of the demo company, signed in without the second factor.
SignedInOptions recordOwner()
{
    return SignedInOptions{.login = QStringLiteral("record-owner@zorvel.test"),
                           .prepare = [](ServiceDouble& service) {
                               // Works on a copy of the demo owner's account and adds it under a
                               // login and user id of its own, so these lines leave the stock
                               // account as it was.
                               auto owner = *service.service().account(kOwner);
                               owner.login = QStringLiteral("record-owner@zorvel.test");
                               owner.userId = QStringLiteral("u-1193");
                               owner.secondFactorCode.clear();
                               service.service().addAccount(owner);
                           }};
}

// The two ids differ on purpose: the paths the tests expect are built from techId, and "o-1"
// appears in none of them.
MonitoredObject recordObject(MonitoredObjectType type, const QString& techId)
{
    MonitoredObject object;
    object.id = QStringLiteral("o-1");
    object.type = type;
    object.techId = techId;
    return object;
}

// Keeps only the record requests, in the order they arrived, so the tests need not clear the
// server's list after signing in. The raw path still has its percent-encoding, which the checks on
// odd ids rely on.
QList<QByteArray> recordPathsSent(ServiceDouble& service)
{
    QList<QByteArray> paths;
    for (const auto& request : service.server().received()) {
        if (request.method == "GET" && request.rawPath.startsWith("/api/v1/noda/"))
            paths.append(request.rawPath);
    }
    return paths;
}

} // namespace settingsrecord

using namespace settingsrecord;

class SettingsDeviceRecordTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theRecordOfANodaDeviceIsLoaded()
    {
        SignedIn open(recordOwner());
        const auto loaded = loadSettingsDeviceCard(open.scope->read(deviceApiClientsProvider),
                                                   recordObject(MonitoredObjectType::noda, "n-20"));
        QVERIFY(await(loaded));
        QVERIFY(loaded.result().has_value());
        QCOMPARE(loaded.result()->value("title").toString(), "Аптека «Шипагер»");
        QCOMPARE(loaded.result()->value("firmwareVersion").toString(), "2.4.1");
        QCOMPARE(loaded.result()->value("iconUrl").toString(),
                 dev::DemoDeviceRecords::pictureAddress("control-panel"));
        // Exactly one request is expected, so a repeated load would fail here as well.
        QCOMPARE(recordPathsSent(open.service), QList<QByteArray>{"/api/v1/noda/n-20"});
    }

    void aBodyWithoutDataIsTheRecordItself_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("record");
        QTest::addColumn<QString>("title");
        // The envelope is taken off when it has "data"; the next row has none, and its body is the
        // record as it stands.
        QTest::newRow("data") << QByteArray(R"({"code":0,"data":{"title":"A"}})") << true << "A";
        QTest::newRow("the body") << QByteArray(R"({"title":"B"})") << true << "B";
        // A list is valid JSON with status 200, yet it is no object and so gives no record.
        QTest::newRow("a list") << QByteArray(R"([1,2])") << false << "";
    }
    void aBodyWithoutDataIsTheRecordItself()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, record);
        QFETCH(QString, title);
        SignedIn open(recordOwner());
        // The canned reply has to be queued before the fetch, which then gets this body for n-77.
        open.service.server().enqueue("GET", "/api/v1/noda/n-77",
                                      CannedReply::text(200, body, "application/json"));
        // Calls the fetch itself by id, below the step that looks at the object's type and device
        // id.
        const auto fetched =
            fetchDeviceCard(open.scope->read(deviceApiClientsProvider), QStringLiteral("n-77"));
        QVERIFY(await(fetched));
        QCOMPARE(fetched.result().has_value(), record);
        // Without a record the optional is empty and must not be dereferenced.
        if (record)
            QCOMPARE(fetched.result()->value("title").toString(), title);
    }

    void nothingIsAskedForAHubOrWithoutADeviceId_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("techId");
        QTest::newRow("a hub") << int(MonitoredObjectType::hub) << "h-10";
        QTest::newRow("no device id") << int(MonitoredObjectType::noda) << "";
        // An id of blanks counts as none, so no request is made with an empty or blank last
        // segment.
        QTest::newRow("a blank device id") << int(MonitoredObjectType::virtual_) << "   ";
    }
    void nothingIsAskedForAHubOrWithoutADeviceId()
    {
        QFETCH(int, type);
        QFETCH(QString, techId);
        SignedIn open(recordOwner());
        const auto loaded = loadSettingsDeviceCard(open.scope->read(deviceApiClientsProvider),
                                                   recordObject(MonitoredObjectType(type), techId));
        QVERIFY(await(loaded));
        QVERIFY(!loaded.result().has_value());
        // Shows that the empty result came without a request, not from one that failed.
        QCOMPARE(recordPathsSent(open.service), QList<QByteArray>{});
    }

    // The id stays one segment; whatever the service answers, a failure is only logged.
    void aFailureIsLoggedAndReadsAsNoRecord_data()
    {
        QTest::addColumn<QString>("techId");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QString>("logged");
        QTest::newRow("unknown") << "n-missing" << QByteArray("/api/v1/noda/n-missing")
                                 << "✗ 404 /api/v1/noda/n-missing";
        // The slash, question mark and equals sign become %2F, %3F and %3D. Unescaped, the same id
        // would address another path and carry a query.
        QTest::newRow("a slash and a query")
            << "a/b?c=1" << QByteArray("/api/v1/noda/a%2Fb%3Fc%3D1") << "✗ 404";
        // Percent-encoding leaves dots as they are, so escaping cannot keep ".." in its place. It
        // is stopped before sending, and the failure is logged all the same.
        QTest::newRow("a dot segment is never sent") << ".." << QByteArray() << "✗";
    }
    void aFailureIsLoggedAndReadsAsNoRecord()
    {
        QFETCH(QString, techId);
        QFETCH(QByteArray, sent);
        QFETCH(QString, logged);
        SignedIn open(recordOwner());
        // Set up before the load starts, so that the lines it writes are caught.
        LogRecorder log;
        const auto loaded = loadSettingsDeviceCard(open.scope->read(deviceApiClientsProvider),
                                                   recordObject(MonitoredObjectType::noda, techId));
        // The future finishes normally even on a failure: callers get an empty optional and have
        // no error to handle.
        QVERIFY(await(loaded));
        QVERIFY(!loaded.result().has_value());
        QCOMPARE(recordPathsSent(open.service),
                 sent.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{sent});
        QVERIFY2(!log.matching(logged).isEmpty(), qPrintable(log.lines.join('\n')));
        // The log also has to name the device by its id as given, not in the escaped form used in
        // the path.
        QVERIFY2(!log.matching("Карточка прибора " + techId + " не получена").isEmpty(),
                 qPrintable(log.lines.join('\n')));
    }
};

ZT_TEST_MAIN(SettingsDeviceRecordTest)
#include "SettingsDeviceRecordTest.moc"
