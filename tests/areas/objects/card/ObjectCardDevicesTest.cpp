// The object card's part of the alerts channel, against the double's alerts socket: what the
// card sends when it opens, moves to another object and closes.
#include "areas/objects/card/ObjectCardDevices.h"
#include "api/live/AlertsProviders.h"
#include "api/live/AlertsSocket.h"
#include "areas/devices/DeviceCardNotifier.h"
#include "areas/objects/ObjectListPage.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/card/ObjectCardNotifier.h"
#include "support/Await.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

using namespace zt;
using namespace zt::testing;

namespace objectcarddevices {

// Signed in with the objects list loaded and the alerts channel open on the double.
struct CardOnChannel : SignedIn
{
    explicit CardOnChannel(bool openChannel = true) : SignedIn(SignedInOptions{})
    {
        QVERIFY(await(scope->notifier(objectsListProvider).loadObjectsList()));
        if (openChannel) {
            await(socket().connectAlertsSocket());
            QVERIFY(socket().isOpen());
        }
        service.service().alerts().clearReceived();
    }

    AlertsSocket& socket() { return scope->read(alertsSocketProvider); }

    MonitoredObject listed(const QString& id)
    {
        for (const MonitoredObject& item : scope->notifier(objectsListProvider).state().items) {
            if (item.id == id)
                return item;
        }
        qFatal("the demo list has no object %s", qPrintable(id));
    }

    // The device frames the double received since, as "TYPE deviceId".
    QStringList deviceFrames()
    {
        QStringList frames;
        for (const QString& frame : service.service().alerts().received()) {
            const QJsonObject message = QJsonDocument::fromJson(frame.toUtf8()).object();
            const QString type = message.value("type").toString();
            if (type == "SUBSCRIBE_NODA_DEVICE" || type == "UNSUBSCRIBE_NODA_DEVICE")
                frames.append(type + ' ' + message.value("deviceId").toString());
        }
        return frames;
    }

    bool framesReach(const QStringList& expected)
    {
        return awaitUntil([&] { return deviceFrames() == expected; }, 5000);
    }
};

} // namespace objectcarddevices

using namespace objectcarddevices;

class ObjectCardDevicesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The frames reach the double in order: a device object's subscription on opening, the
    // unsubscribe of the previous object before the next one's subscription, and the current
    // one's unsubscribe on closing.
    void framesReachTheChannelInOrderAndTheOldObjectGoesFirst()
    {
        CardOnChannel session;
        const MonitoredObject pharmacy = session.listed("n-20");
        const MonitoredObject bank = session.listed("h-10");
        {
            ObjectCardDevices card(*session.scope, pharmacy);
            // Queued: nothing goes out inside the card's own build step.
            QVERIFY(session.deviceFrames().isEmpty());
            QVERIFY(session.framesReach({"SUBSCRIBE_NODA_DEVICE n-20"}));
            QCOMPARE(card.cardDeviceIds(), QStringList{"n-20"});
            QVERIFY(card.setObject(bank));
            QVERIFY(session.framesReach(
                {"SUBSCRIBE_NODA_DEVICE n-20", "UNSUBSCRIBE_NODA_DEVICE n-20"}));
            // A hub is not subscribed by the card; its devices are what it lists.
            QTRY_COMPARE(session.scope->read(deviceCardProvider).kind, EngineerDeviceApiMode::hub);
            QVERIFY(card.setObject(pharmacy));
            QVERIFY(session.framesReach(
                {"SUBSCRIBE_NODA_DEVICE n-20", "UNSUBSCRIBE_NODA_DEVICE n-20",
                 "UNSUBSCRIBE_NODA_DEVICE h-10", "SUBSCRIBE_NODA_DEVICE n-20"}));
        }
        QVERIFY(session.framesReach({"SUBSCRIBE_NODA_DEVICE n-20", "UNSUBSCRIBE_NODA_DEVICE n-20",
                                     "UNSUBSCRIBE_NODA_DEVICE h-10", "SUBSCRIBE_NODA_DEVICE n-20",
                                     "UNSUBSCRIBE_NODA_DEVICE n-20"}));
    }

    // A card that moves on before its queued steps ran still says goodbye to every object it
    // showed, when it closes.
    void aCardClosedAtOnceStillUnsubscribesWhatItShowed()
    {
        CardOnChannel session;
        {
            ObjectCardDevices card(*session.scope, session.listed("n-20"));
            card.setObject(session.listed("v-21"));
        }
        // The store room is a partition of the pharmacy's device: that device is its techId.
        QVERIFY(session.framesReach({"UNSUBSCRIBE_NODA_DEVICE n-20", "UNSUBSCRIBE_NODA_DEVICE n-20",
                                     "UNSUBSCRIBE_NODA_DEVICE v-21"}));
    }

    // A fresher copy of the shown object neither unsubscribes nor loads again.
    void aFresherCopyChangesNothingOnTheChannel()
    {
        CardOnChannel session;
        MonitoredObject pharmacy = session.listed("n-20");
        ObjectCardDevices card(*session.scope, pharmacy);
        QVERIFY(session.framesReach({"SUBSCRIBE_NODA_DEVICE n-20"}));
        pharmacy.name = "Pharmacy, renamed";
        QVERIFY(!card.setObject(pharmacy));
        QTest::qWait(50);
        QCOMPARE(session.deviceFrames(), QStringList{"SUBSCRIBE_NODA_DEVICE n-20"});
        QCOMPARE(card.object().name, "Pharmacy, renamed");
    }

    // Without an alerts channel the card still loads its data and sends nothing.
    void withoutAChannelNothingIsSentButTheDataLoads()
    {
        CardOnChannel session(false);
        QVERIFY(!session.scope->isAlive(alertsSocketProvider));
        {
            ObjectCardDevices card(*session.scope, session.listed("h-10"));
            QTRY_VERIFY(!session.service.requestsTo("web/incidents/history").isEmpty());
        }
        QVERIFY(!session.scope->isAlive(alertsSocketProvider));
        QCOMPARE(session.service.requestsTo("web/incidents/history")
                     .first()
                     .query.queryItemValue("start"),
                 QString());
    }
};

ZT_TEST_MAIN(ObjectCardDevicesTest)
#include "ObjectCardDevicesTest.moc"
