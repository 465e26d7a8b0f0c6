/*
 * Tests two parts of an object's card over a signed-in scope: the pane that buildEquipmentTab
 * picks from an object's type and its raw "devices" member, and the overview that follows the
 * selected device of deviceCardProvider. Both tests make their own PaneFrame, which switches to
 * English, loads the demo list and shows a window. The first takes a demo object of the wanted
 * type, rewrites its raw JSON and looks at which widget comes back. The second drives the notifier
 * by hand and counts how often the overview's content widget is replaced.
 */
#include "app/LocaleNotifier.h"
#include "app/platform/PlatformProviders.h"
#include "areas/devices/DeviceCardNotifier.h"
#include "areas/devices/widgets/ObjectDeviceList.h"
#include "areas/objects/MonitoredObjectTypeColumn.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/widgets/card/HubEquipmentView.h"
#include "areas/objects/widgets/card/ObjectCardTabContent.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/FakeClipboard.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtWidgets/QLabel>

using namespace zt;
using namespace zt::testing;

namespace {

// Built ahead of the console, which takes it in its root scope.
struct WithClipboard
{
    std::shared_ptr<FakeClipboard> clipboard = std::make_shared<FakeClipboard>();
};

// The order of the bases matters: C++ builds them left to right, so the clipboard already exists
// when the SignedIn initialiser hands it to overrideWithValue. Swapped, the override would read a
// shared_ptr not yet built.
struct PaneFrame : WithClipboard, SignedIn
{
    // Members go before bases, so the window and whatever widgets are left in it are destroyed
    // while the scope is still alive.
    QWidget window;

    PaneFrame()
        : SignedIn(SignedInOptions{.overrides = {clipboardProvider.overrideWithValue(clipboard)}})
    {
        // The texts compared in the tests, such as "No devices" and "Select a device", are the
        // English ones.
        scope->notifier(localeProvider).setLocale(AppLocale::en);
        // firstOf reads the items this load leaves behind, so it has to finish before a test asks
        // for an object.
        QVERIFY(await(scope->notifier(objectsListProvider).loadObjectsList()));
        window.resize(1280, 800);
        window.show();
    }
    ~PaneFrame() { setCurrentTexts(AppTextsRu); }

    // Returns a copy, so withDevices can change the raw JSON without touching the notifier's
    // state. qFatal ends the process, which is why no value is returned after the loop.
    MonitoredObject firstOf(MonitoredObjectType type)
    {
        for (const MonitoredObject& item : scope->read(objectsListProvider).items) {
            if (item.type == type)
                return item;
        }
        qFatal("the demo list has no object of that kind");
    }
};

// "absent" leaves the member out; anything else is the JSON of "devices".
MonitoredObject withDevices(MonitoredObject object, const QByteArray& devices)
{
    // Removed first, so that "absent" holds even where the demo row came with devices of its own.
    object.raw.remove(QStringLiteral("devices"));
    if (devices != "absent") {
        // QJsonDocument parses only an array or an object at the top level, so the value is
        // wrapped and taken out again: null becomes [null], whose first element is a JSON null.
        const QJsonDocument document = QJsonDocument::fromJson("[" + devices + "]");
        object.raw.insert(QStringLiteral("devices"), document.array().first());
    }
    return object;
}

// The ids run from d-0 to d-(count - 1), so a count of 1000 ends at d-999 and no two devices share
// an id.
QByteArray manyDevices(int count)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(QJsonObject{{"id", QStringLiteral("d-%1").arg(i)},
                                {"name", QStringLiteral("Датчик %1").arg(i)}});
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

// The name follows from the id, so two items made with the same id differ in nothing but online.
// The overview test relies on this to repeat a device unchanged.
DeviceListItem item(const QString& id, bool online)
{
    DeviceListItem device;
    device.id = id;
    device.name = QStringLiteral("Device ") + id;
    device.online = online;
    return device;
}

} // namespace

class EquipmentPanesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A hub shows its device selector whatever its row says of "devices"; another kind shows
    // the list of the row's devices that are objects, or "No devices".
    void theEquipmentPaneFollowsTheKindAndTheRow_data()
    {
        QTest::addColumn<MonitoredObjectType>("type");
        QTest::addColumn<QByteArray>("devices");
        // -1: the hub's selector; 0: "No devices"; otherwise the rows of the list.
        QTest::addColumn<int>("shown");
        const QByteArray two = R"([{"id": "a-1"}, {"id": "a-2"}])";
        QTest::newRow("a hub without devices")
            << MonitoredObjectType::hub << QByteArray("absent") << -1;
        QTest::newRow("a hub with an empty list")
            << MonitoredObjectType::hub << QByteArray("[]") << -1;
        QTest::newRow("a hub with devices as a text")
            << MonitoredObjectType::hub << QByteArray(R"("many")") << -1;
        QTest::newRow("a device with two") << MonitoredObjectType::noda << two << 2;
        QTest::newRow("a device without the member")
            << MonitoredObjectType::noda << QByteArray("absent") << 0;
        QTest::newRow("a device with an empty list")
            << MonitoredObjectType::noda << QByteArray("[]") << 0;
        // One device that is not inside an array is not taken for a list of one.
        QTest::newRow("devices as an object")
            << MonitoredObjectType::noda << QByteArray(R"({"id": "a-1"})") << 0;
        QTest::newRow("devices as a text")
            << MonitoredObjectType::noda << QByteArray(R"("a-1")") << 0;
        QTest::newRow("devices as null") << MonitoredObjectType::noda << QByteArray("null") << 0;
        // The nested [] is an array and not an object, so none of the five elements counts and the
        // notice is shown instead of an empty list.
        QTest::newRow("only elements that are no objects")
            << MonitoredObjectType::noda << QByteArray(R"([1, "a", null, [], true])") << 0;
        QTest::newRow("the objects among others")
            << MonitoredObjectType::noda << QByteArray(R"([1, {"id": "a-1"}, "b", {"id": "a-2"}])")
            << 2;
        QTest::newRow("a thousand") << MonitoredObjectType::noda << manyDevices(1000) << 1000;
    }
    void theEquipmentPaneFollowsTheKindAndTheRow()
    {
        QFETCH(MonitoredObjectType, type);
        QFETCH(QByteArray, devices);
        QFETCH(int, shown);
        PaneFrame frame;
        const MonitoredObject object = withDevices(frame.firstOf(type), devices);
        // The pointer is declared after the frame and so deletes the pane first; a deleted child
        // leaves its parent, so the window does not delete it a second time.
        std::unique_ptr<QWidget> pane(buildEquipmentTab(*frame.scope, object, &frame.window));
        if (shown < 0) {
            QVERIFY(dynamic_cast<HubEquipmentView*>(pane.get()));
            return;
        }
        if (shown == 0) {
            auto* notice = qobject_cast<QLabel*>(pane.get());
            QVERIFY(notice);
            QCOMPARE(notice->text(), "No devices");
            return;
        }
        auto* list = dynamic_cast<ObjectDeviceList*>(pane.get());
        QVERIFY(list);
        QCOMPARE(list->rows().size(), shown);
    }

    // The overview is built again only when the selected device changes: another device, the
    // same one changed, or none; the rest of the card's state (other devices, a command's
    // message) leaves it as it is.
    void theOverviewIsBuiltAgainOnlyForAnotherSelectedDevice()
    {
        PaneFrame frame;
        DeviceCardNotifier& card = frame.scope->notifier(deviceCardProvider);
        card.setItems({item("a-1", true), item("a-2", false)});
        SelectedDeviceOverview overview(*frame.scope, &frame.window);
        overview.ensureStarted();
        QVERIFY(!overview.showsDevice());
        QCOMPARE(qobject_cast<QLabel*>(overview.content())->text(), "Select a device");
        int builds = 0;
        QWidget* shown = overview.content();
        // Compares the content pointer with the one last seen and adds at most one, so it has to
        // be called after each step that is to be counted.
        const auto count = [&] {
            if (overview.content() != shown)
                ++builds;
            shown = overview.content();
        };

        // Another device's change while none is selected.
        card.setItems({item("a-1", true), item("a-2", true)});
        count();
        QCOMPARE(builds, 0);
        // Going from no selection to a-1 replaces the notice, which is the first build.
        card.selectDevice("a-1");
        count();
        QCOMPARE(builds, 1);
        QCOMPARE(overview.shownDeviceId(), "a-1");
        // The other device goes offline, a device is added: the selected one stays as it was.
        card.setItems({item("a-1", true), item("a-2", false), item("a-3", true)});
        count();
        QCOMPARE(builds, 1);
        // The selected device itself changes.
        card.setItems({item("a-1", false), item("a-2", false), item("a-3", true)});
        count();
        QCOMPARE(builds, 2);
        // The selection moves to a device that was listed before, without a new setItems, so the
        // selection alone has to bring the third build.
        card.selectDevice("a-3");
        count();
        QCOMPARE(builds, 3);
        QCOMPARE(overview.shownDeviceId(), "a-3");
        // Selected but no longer listed.
        card.setItems({item("a-1", false)});
        // a-3 is still the selected id but only a-1 is left in the list, so the overview goes back
        // to the notice, and that counts as the fourth build.
        count();
        QCOMPARE(builds, 4);
        QVERIFY(!overview.showsDevice());
        QCOMPARE(qobject_cast<QLabel*>(overview.content())->text(), "Select a device");
    }
};

ZT_WIDGET_TEST_MAIN(EquipmentPanesTest)
#include "EquipmentPanesTest.moc"
