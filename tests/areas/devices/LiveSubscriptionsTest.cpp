#include "app/state/Provider.h"
#include "areas/devices/DeviceSubscriptionFrames.h"
#include "areas/devices/ObjectsSubscriptionNotifier.h"
#include "areas/devices/SubscribedDevices.h"
#include "support/TestMain.h"

using namespace zt;

namespace {

QString optionalText(const std::optional<QString>& id)
{
    return id ? QStringLiteral("<%1>").arg(*id) : QStringLiteral("none");
}

} // namespace

class LiveSubscriptionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each step is "+id" or "-id"; answers lists what each step returned.
    void subscribedDevices_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("order of first subscription")
            << QStringList{"+b", "+a", "+b"} << QStringList{"<b>", "<a>", "<b>"}
            << QStringList{"b", "a"};
        QTest::newRow("ids trimmed, blanks ignored")
            << QStringList{"+ d1 ", "+   ", "+", "+d1"}
            << QStringList{"<d1>", "none", "none", "<d1>"} << QStringList{"d1"};
        QTest::newRow("remove trims and forgets")
            << QStringList{"+a", "+b", "- a", "+a"} << QStringList{"<a>", "<b>", "<a>", "<a>"}
            << QStringList{"b", "a"};
        QTest::newRow("remove of an unknown id still answers")
            << QStringList{"-x", "- "} << QStringList{"<x>", "none"} << QStringList{};
    }
    void subscribedDevices()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, ids);
        SubscribedDevices devices;
        QStringList got;
        for (const QString& step : steps) {
            const QString id = step.mid(1);
            got.append(optionalText(step.startsWith(u'+') ? devices.add(id) : devices.remove(id)));
        }
        QCOMPARE(got, answers);
        QCOMPARE(devices.ids(), ids);
        for (const QString& id : ids)
            QVERIFY(devices.contains(QStringLiteral(" %1 ").arg(id)));
    }

    void frames_data()
    {
        QTest::addColumn<QStringList>("actual");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("objects") << QStringList{objectsSubscribeFrame()}
                                 << QStringList{R"({"type":"SUBSCRIBE_OBJECTS_CHANGED"})"};
        QTest::newRow("snapshot") << deviceSnapshotFrames("d7")
                                  << QStringList{
                                         R"({"type":"SUBSCRIBE_NODA_DEVICE","deviceId":"d7",)"
                                         R"("requestId":"req-state-d7"})",
                                         R"({"type":"GET_DEVICE_STATE","deviceId":"d7",)"
                                         R"("requestId":"req-state-d7"})",
                                         R"({"type":"GET_ZONES","deviceId":"d7",)"
                                         R"("requestId":"req-zones-d7"})",
                                         R"({"type":"GET_PARTITIONS","deviceId":"d7",)"
                                         R"("requestId":"req-parts-d7"})"};
        QTest::newRow("unsubscribe")
            << QStringList{deviceUnsubscribeFrame("d7")}
            << QStringList{R"({"type":"UNSUBSCRIBE_NODA_DEVICE",)"
                           R"("deviceId":"d7","requestId":"req-unsub-d7"})"};
        // An id is data, never frame syntax.
        QTest::newRow("quoted id")
            << QStringList{deviceUnsubscribeFrame("a\"b\\")}
            << QStringList{"{\"type\":\"UNSUBSCRIBE_NODA_DEVICE\",\"deviceId\":\"a\\\"b\\\\\","
                           "\"requestId\":\"req-unsub-a\\\"b\\\\\"}"};
    }
    void frames()
    {
        QFETCH(QStringList, actual);
        QFETCH(QStringList, expected);
        QCOMPARE(actual, expected);
    }

    void objectsFlagNotifiesOnlyChanges()
    {
        ProviderScope scope;
        QCOMPARE(scope.read(objectsSubscriptionProvider), false);
        QList<bool> seen;
        Subscription sub = scope.listen(objectsSubscriptionProvider,
                                        [&](const bool&, const bool& now) { seen.append(now); });
        auto& flag = scope.notifier(objectsSubscriptionProvider);
        flag.set(false);
        flag.set(true);
        flag.set(true);
        flag.set(false);
        QCOMPARE(seen, (QList<bool>{true, false}));
    }
};

ZT_TEST_MAIN(LiveSubscriptionsTest)
#include "LiveSubscriptionsTest.moc"
