/*
 * Checks how DeviceCardNotifier fills the card for a hub or another object, merges status reports
 * into the listed devices and copies its state. The loading tests queue a reply on the hub devices
 * path before they call load(), then watch the state until it settles. The status tests need no
 * server: they set the items directly and apply a report parsed from JSON. States are mostly
 * compared as short strings, so that one expected value covers several fields.
 */
#include "areas/devices/DeviceCardNotifier.h"
#include "app/state/Provider.h"
#include "support/Await.h"
#include "support/JsonTesting.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace {

// Name and number are derived from the id, so a test can tell whether a merge left them alone:
// "d2" gives "Device d2" and "N-d2". The online flag and the raw status are passed separately
// because the card keeps both and may change one without the other.
DeviceListItem cardItem(const QString& id, bool online, const QString& status)
{
    return {id, QStringLiteral("Device ") + id, QStringLiteral("N-") + id, online,
            QJsonObject{{"id", id}, {"status", status}}};
}

// An armed device d1 that is online, a device d2 known offline.
QList<DeviceListItem> cardItems()
{
    return {cardItem("d1", true, "ARMED"), cardItem("d2", false, "offline")};
}

// Each item as "id on|off raw-status name", for a short comparison.
QStringList cardSummary(const DeviceCardState& state)
{
    QStringList out;
    // The raw status is printed untrimmed, so " lost " shows up with two spaces on each side. The
    // arg() overload taking several strings fills all places in one pass, so a "%1" inside a name
    // would stay plain text.
    for (const DeviceListItem& item : state.items)
        out.append(QStringLiteral("%1 %2 %3 %4")
                       .arg(item.id, item.online ? "on" : "off",
                            item.raw.value("status").toString(), item.name));
    return out;
}

const QString hubDevicesPath = QStringLiteral("/embrix-backend/api/v1/devices/hub");

// The ids the card lists, the selected one after "|", and "loading" while it loads.
QString loadSummary(const DeviceCardState& state)
{
    // A card with no devices and no selection reads "|-", and "|- loading" while its request runs.
    QStringList ids;
    for (const DeviceListItem& item : state.items)
        ids << item.id;
    return ids.join(',') + '|' + state.selectedId.value_or("-") +
           (state.loading ? QStringLiteral(" loading") : QString());
}

} // namespace

class DeviceCardNotifierTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A hub asks for its devices and selects the first; when it cannot list them, the devices
    // of its row stand in. Any other object is its own device at once.
    void loadingTheCard_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("hubId");
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("requests");
        // The ids come from "deviceId" and from "id", and the middle entry has neither, so two of
        // the three devices are listed.
        const QJsonArray listed{QJsonObject{{"deviceId", "d-11"}}, QJsonObject{{"title", "No id"}},
                                QJsonObject{{"id", "d-12"}}};
        // QFETCH must name the type its column was added with, so the kind is stored as an int and
        // cast back in the test.
        const auto hub = int(EngineerDeviceApiMode::hub);
        QTest::newRow("a hub's own list")
            << hub << "h-1" << QVariant::fromValue(CannedReply::envelope(listed))
            << "d-11,d-12|d-11" << 1;
        // An empty list is a valid answer, not a failure, so the row's devices do not appear.
        QTest::newRow("a hub that lists none")
            << hub << "h-1" << QVariant::fromValue(CannedReply::envelope(QJsonArray{})) << "|-"
            << 1;
        QTest::newRow("a hub that fails")
            << hub << "h-1" << QVariant::fromValue(CannedReply::json(500, QJsonObject{}))
            << "row-1,row-2|row-1" << 1;
        // The first three entries yield no id: one has only a name, one only a serial and one a
        // blank id. "uuid" does count, which leaves d-7.
        QTest::newRow("a hub whose devices have no id key")
            << hub << "h-1"
            << QVariant::fromValue(CannedReply::envelope(
                   QJsonArray{QJsonObject{{"name", "A"}}, QJsonObject{{"serial", "x"}},
                              QJsonObject{{"id", "  "}}, QJsonObject{{"uuid", "d-7"}}}))
            << "d-7|d-7" << 1;
        // A successful answer without a list means no devices. The object's own "id" is not taken
        // for a device, and the row's devices are not used.
        QTest::newRow("a hub that answers an object without a list")
            << hub << "h-1"
            << QVariant::fromValue(CannedReply::json(200, QJsonObject{{"id", "d-1"}})) << "|-" << 1;
        QTest::newRow("a hub that answers HTML")
            << hub << "h-1" << QVariant::fromValue(CannedReply::text(200, "<html></html>")) << "|-"
            << 1;
        // An error status counts as a failure to list, 404 just like 500, so the card falls back
        // to the row's devices.
        QTest::newRow("a hub that answers 404")
            << hub << "h-1" << QVariant::fromValue(CannedReply::json(404, QJsonObject{}))
            << "row-1,row-2|row-1" << 1;
        // Put into the address unescaped, this id would split into hubId "h" and a second
        // parameter x. The test therefore compares the decoded query value with the whole id.
        QTest::newRow("a hub id that holds query signs")
            << hub << "h&x=1+%41" << QVariant::fromValue(CannedReply::envelope(listed))
            << "d-11,d-12|d-11" << 1;
        // A blank id leads straight to the row's devices without a request. The invalid QVariant
        // tells the test to queue no reply.
        QTest::newRow("a hub without an id")
            << hub << "  " << QVariant() << "row-1,row-2|row-1" << 0;
        QTest::newRow("a device object")
            << int(EngineerDeviceApiMode::noda) << "" << QVariant() << "row-1,row-2|row-1" << 0;
    }
    void loadingTheCard()
    {
        QFETCH(int, kind);
        QFETCH(QString, hubId);
        QFETCH(QVariant, reply);
        QFETCH(QString, shown);
        QFETCH(int, requests);
        ServiceDouble service;
        auto scope = service.start();
        if (reply.isValid())
            service.server().enqueue("GET", hubDevicesPath, reply.value<CannedReply>());
        // Counting starts here, so requests made while the scope was starting do not enter the
        // comparison.
        const qsizetype before = service.server().received().size();
        DeviceCardNotifier& card = scope->notifier(deviceCardProvider);
        // The card already shows d1 and d2, so the checks below also prove that load() replaces
        // the earlier object's devices, selection and kind.
        card.showDevices(cardItems(), EngineerDeviceApiMode::noda, "d1");
        card.load({.kind = EngineerDeviceApiMode(kind),
                   .hubId = hubId,
                   .items = {cardItem("row-1", true, "ARMED"), cardItem("row-2", false, "")},
                   .partition = 2});
        // The event loop has not run since load(), so no answer can have arrived yet: the old
        // devices must be gone and the loading flag set by the time load() returns.
        if (requests)
            QCOMPARE(loadSummary(card.state()), QString("|- loading"));
        // The expected text has no " loading" at its end, so the wait also covers the end of the
        // request.
        QTRY_COMPARE(loadSummary(card.state()), shown);
        QCOMPARE(card.state().kind, EngineerDeviceApiMode(kind));
        QCOMPARE(card.state().partition, std::optional<int>(2));
        QCOMPARE(service.server().received().size() - before, qsizetype(requests));
        if (requests)
            QCOMPARE(service.server().received().last().query.queryItemValue("hubId",
                                                                             QUrl::FullyDecoded),
                     hubId);
    }

    // Ten thousand devices are all listed, in the order given, the first one selected.
    void aHubWithTenThousandDevices()
    {
        ServiceDouble service;
        auto scope = service.start();
        QJsonArray many;
        for (int i = 0; i < 10000; ++i)
            many.append(QJsonObject{{"deviceId", QStringLiteral("d-%1").arg(i)},
                                    {"name", QStringLiteral("Device %1").arg(i)}});
        service.server().enqueue("GET", hubDevicesPath, CannedReply::envelope(many));
        DeviceCardNotifier& card = scope->notifier(deviceCardProvider);
        card.load({.kind = EngineerDeviceApiMode::hub, .hubId = "h-1"});
        // For a hub load() sets the flag before it returns, so this wait cannot end on the initial
        // state.
        QTRY_VERIFY(!card.state().loading);
        QCOMPARE(card.state().items.size(), 10000);
        QCOMPARE(card.state().selectedId, std::optional<QString>("d-0"));
        QCOMPARE(card.state().items.last().id, QString("d-9999"));
    }

    // A hub that answers after the card moved on to another object changes nothing.
    void aLateHubAnswerIsDropped()
    {
        ServiceDouble service;
        auto scope = service.start();
        CannedReply slow = CannedReply::envelope(QJsonArray{QJsonObject{{"id", "late"}}});
        // The delay keeps the hub's answer back until the second load() has long replaced the
        // object.
        slow.delayMs = 300;
        service.server().enqueue("GET", hubDevicesPath, slow);
        DeviceCardNotifier& card = scope->notifier(deviceCardProvider);
        card.load({.kind = EngineerDeviceApiMode::hub, .hubId = "h-1"});
        card.load({.kind = EngineerDeviceApiMode::noda, .items = {cardItem("n-1", true, "")}});
        // Without this check the test would also pass if the hub had never been asked, and there
        // would be no late answer to drop.
        QTRY_VERIFY(!service.server().received().isEmpty() &&
                    service.server().received().last().path == hubDevicesPath);
        // Longer than the 300 ms delay, so the late answer has time to come in before the card is
        // compared.
        QTest::qWait(500);
        QCOMPARE(loadSummary(card.state()), QString("n-1|n-1"));
        QCOMPARE(card.state().kind, EngineerDeviceApiMode::noda);
    }

    void appliesTheReportedStatus_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("items");
        // The check for offline ignores case, while the raw status keeps the spelling that was
        // reported.
        QTest::newRow("OFFLINE in capitals")
            << R"({"payload":{"deviceId":"d1","status":"OFFLINE"}})"
            << QStringList{"d1 off OFFLINE Device d1", "d2 off offline Device d2"};
        // The card trims, unlike the objects list.
        QTest::newRow("lost between blanks")
            << R"({"payload":{"deviceId":"d1","status":" lost "}})"
            << QStringList{"d1 off  lost  Device d1", "d2 off offline Device d2"};
        // Without a status there is nothing to judge liveness by, so d2 keeps both its flag and
        // its raw "offline".
        QTest::newRow("no status keeps the flag, the report still merges")
            << R"({"payload":{"deviceId":"d2","signal":3}})"
            << QStringList{"d1 on ARMED Device d1", "d2 off offline Device d2"};
        // The device stood at "offline", which would contradict the new flag, so the raw status
        // becomes "online". This message names its device at the top level, without a payload.
        QTest::newRow("back from offline takes the liveness word")
            << R"({"type":"NODA_DEVICE_STATUS","deviceId":"d2","status":"online"})"
            << QStringList{"d1 on ARMED Device d1", "d2 on online Device d2"};
        // "alive" says only that the device responds, so it must not overwrite the more telling
        // ARMED.
        QTest::newRow("alive keeps the particular status")
            << R"({"payload":{"deviceId":"d1","status":"alive"}})"
            << QStringList{"d1 on ARMED Device d1", "d2 off offline Device d2"};
        // The outer id names d1, yet only d2 changes. ARMED is no liveness word, but it still
        // turns an offline device on.
        QTest::newRow("the entry's device wins over the message's")
            << R"({"deviceId":"d1","payload":{"deviceId":"d2","status":"ARMED"}})"
            << QStringList{"d1 on ARMED Device d1", "d2 on ARMED Device d2"};
    }
    void appliesTheReportedStatus()
    {
        QFETCH(QString, message);
        QFETCH(QStringList, items);
        ProviderScope scope;
        DeviceCardNotifier& card = scope.notifier(deviceCardProvider);
        card.setItems(cardItems());
        card.applyDeviceStatusToDeviceCard(DeviceStatusReport::read(jsonObject(message.toUtf8())));
        QCOMPARE(cardSummary(scope.read(deviceCardProvider)), items);
        // The summary leaves the number out, so it is checked separately: merging a report into d2
        // must not lose it.
        QCOMPARE(scope.read(deviceCardProvider).items.at(1).number, "N-d2");
    }

    void aReportTheCardCannotUseChangesNothing_data()
    {
        QTest::addColumn<bool>("withItems");
        QTest::addColumn<QString>("message");
        QTest::newRow("no items") << false << R"({"payload":{"deviceId":"d1","status":"OFFLINE"}})";
        QTest::newRow("no device") << true << R"({"payload":{"status":"OFFLINE"}})";
        QTest::newRow("another device") << true << R"({"payload":{"deviceId":"d9","status":"x"}})";
    }
    void aReportTheCardCannotUseChangesNothing()
    {
        QFETCH(bool, withItems);
        QFETCH(QString, message);
        ProviderScope scope;
        DeviceCardNotifier& card = scope.notifier(deviceCardProvider);
        if (withItems)
            card.setItems(cardItems());
        // This is a copy, not a reference, so it keeps the old values for the comparison at the
        // end.
        const DeviceCardState before = scope.read(deviceCardProvider);
        int changes = 0;
        Subscription watching = scope.listen(
            deviceCardProvider, [&](const DeviceCardState&, const DeviceCardState&) { ++changes; });
        card.applyDeviceStatusToDeviceCard(DeviceStatusReport::read(jsonObject(message.toUtf8())));
        // The count also catches a notification that carries an equal state, which comparing the
        // states alone would miss.
        QCOMPARE(changes, 0);
        QCOMPARE(scope.read(deviceCardProvider), before);
    }

    void aCopyChangesOnlyWhatItNames()
    {
        DeviceCardState state;
        state.items = cardItems();
        state.selectedId = "d1";
        state.loading = true;
        state.busyCommand = "reboot";
        state.message = "failed";
        state.kind = EngineerDeviceApiMode::noda;
        state.partition = 2;

        // A clear flag wins over a value given in the same call: "arm" and "x" are ignored and
        // both fields end up empty. The flags are needed because leaving a field out means keeping
        // it.
        const DeviceCardState cleared = state.copyWith(
            {.busyCommand = "arm", .clearBusyCommand = true, .message = "x", .clearMessage = true});
        QVERIFY(!cleared.busyCommand && !cleared.message);
        QCOMPARE(cleared.items, state.items);

        // An empty list is still a given value and replaces the two items, unlike a list left out,
        // which keeps them as in the copy above.
        const DeviceCardState moved = state.copyWith({.items = QList<DeviceListItem>{}});
        QVERIFY(moved.items.isEmpty());
        QCOMPARE(moved.busyCommand, state.busyCommand);
        QCOMPARE(moved.message, state.message);
        QCOMPARE(moved.selectedId, state.selectedId);
        QCOMPARE(moved.loading, state.loading);
        QCOMPARE(moved.kind, state.kind);
        QCOMPARE(moved.partition, state.partition);
    }
};

ZT_TEST_MAIN(DeviceCardNotifierTest)
#include "DeviceCardNotifierTest.moc"
