/*
 * Checks the configuration screen for zones, groups and users against canned replies: the view it
 * ends on, what the rights and the device's state permit, and the requests its actions send.
 * ScreenFrame signs in, queues replies, opens the screen and replaces the editor and user dialogs
 * with recorders of their inputs. Replies for the first load are queued before the screen opens,
 * because opening starts the loading. Tests then wait for the records, call an action and read
 * toasts, dialogs and received requests. Live states reach the screen through their notifier and
 * not through a server reply.
 */
#include "areas/objects/widgets/config/DeviceConfigScreen.h"
#include "api/access/Privileges.h"
#include "app/LocaleNotifier.h"
#include "app/platform/PlatformProviders.h"
#include "areas/devices/DeviceCardNotifier.h"
#include "areas/devices/DeviceLiveStatesNotifier.h"
#include "areas/devices/widgets/config/ConfigLockNotice.h"
#include "areas/devices/widgets/config/DeviceRecordCard.h"
#include "areas/devices/widgets/config/DeviceUsersTable.h"
#include "areas/devices/widgets/config/DialogTextField.h"
#include "areas/devices/widgets/config/TabMessageView.h"
#include "areas/devices/widgets/config/ZoneIconAvatar.h"
#include "areas/objects/ObjectDevices.h"
#include "areas/objects/widgets/config/SingleDevicePanel.h"
#include "areas/objects/widgets/list/ToolbarButton.h"
#include "devserver/DemoDeviceLists.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/LabeledTextField.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "l10n/AppTexts.h"
#include "support/FakeFileOpenDialog.h"
#include "support/JsonTesting.h"
#include "support/LogRecorder.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <utility>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

// The data tables carry these enums in typed columns, and QTest needs their metatypes for that.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(zt::DeviceConfigMode)
Q_DECLARE_METATYPE(zt::DeviceConfigScreen::View)

namespace config_screen_test {

QJsonArray list(const char* json)
{
    // Text that does not parse gives an empty array and no error, so a mistyped literal would look
    // like a device without records.
    return QJsonDocument::fromJson(json).array();
}

// Builds an object that nothing locks: it is online and, unless the test says otherwise, disarmed.
// The object's id differs from its device id, "o-n-1" against "n-1", so a request to a path with
// n-1 shows that the screen went by techId.
MonitoredObject deviceObject(MonitoredObjectType type, const QString& deviceId,
                             const QString& status = QStringLiteral("DISARMED"))
{
    MonitoredObject object;
    object.type = type;
    object.id = QStringLiteral("o-") + deviceId;
    object.techId = deviceId;
    object.online = true;
    object.raw.insert(QStringLiteral("status"), status);
    return object;
}

// A console signed in on the double, in English, with a window for the screen's toasts.
struct ScreenFrame : SignedIn
{
    // The base class is built before the members, so the override takes the parameter and not the
    // member of the same name. Both share one fake dialog, which lets a test queue its answers and
    // read its calls through the frame.
    explicit ScreenFrame(
        const QString& login = kInstaller,
        std::shared_ptr<FakeFileOpenDialog> files = std::make_shared<FakeFileOpenDialog>())
        : SignedIn(SignedInOptions{.login = login,
                                   .overrides = {fileOpenDialogProvider.overrideWithValue(files)}}),
          files(files)
    {
        scope->notifier(localeProvider).setLocale(AppLocale::en);
        window.resize(1100, 760);
        window.show();
    }
    ~ScreenFrame()
    {
        // The widgets built on the scope go first, while the base class still holds that scope.
        // Objects waiting on deleteLater are deleted by the next line, since otherwise they could
        // live on into the next test.
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setCurrentTexts(AppTextsRu);
    }

    // The records of one list of a device on the main client.
    void answer(const QString& path, const QJsonValue& body, int status = 200)
    {
        // Replies to the same path are used in the order they were queued. The icon test relies on
        // this to serve one list before the upload and another after it.
        service.server().enqueue("GET", QStringLiteral("/api/v1/noda/") + path,
                                 CannedReply::json(status, body));
    }

    DeviceConfigScreen* open(const MonitoredObject& object, DeviceConfigMode mode)
    {
        // The device card is loaded before the screen is built, because for a hub the screen shows
        // the device chosen in that card. The screen itself is a child of the window, which owns
        // it; the returned pointer is valid as long as the frame lives.
        scope->notifier(deviceCardProvider).load(deviceCardSubject(object));
        auto* screen = new DeviceConfigScreen(*scope, object, mode, &window);
        // Both dialogs are replaced by functions that note their inputs and answer with a finished
        // future, so no test waits for a user. editorAnswer is read when the editor is called, so
        // a test may set it after the frame is built. The user dialog answers false, as if nothing
        // was saved.
        screen->setDialogs(
            {.editor =
                 [this](QWidget*, ProviderScope&, const ZoneGroupEditorInputs& inputs) {
                     editorInputs.append(inputs);
                     return QtFuture::makeReadyFuture(editorAnswer);
                 },
             .userDialog =
                 [this](QWidget*, ProviderScope&, const DeviceUserDialogInputs& inputs) {
                     userInputs.append(inputs);
                     return QtFuture::makeReadyFuture(false);
                 }});
        screen->resize(1000, 640);
        screen->show();
        // Starts the loading without relying on when the widget is shown. The records come later,
        // so callers have to wait before they look at them.
        screen->ensureStarted();
        return screen;
    }

    int requestsEndingIn(const QString& tail)
    {
        // Counts requests of any method whose path ends so, whichever back end they went to. Tests
        // that need the method or the full path use requestsTo.
        int count = 0;
        for (const dev::ReceivedRequest& request : service.server().received()) {
            if (request.path.endsWith(tail))
                ++count;
        }
        return count;
    }

    QStringList toasts() const
    {
        QStringList texts;
        // The lookup wants a non-const widget although it is used here just for reading, hence the
        // cast in a const method.
        for (ToastEntry* toast : ToastEntry::toastsOn(const_cast<QWidget*>(&window)))
            texts << toast->card()->text();
        return texts;
    }

    // Presses the button of that name in the dialog open over the window.
    bool press(const QString& name)
    {
        // Looks the button up by its object name. With no such button it returns false, so the
        // calling test fails on its own check and does not click on a null pointer.
        auto* button = window.findChild<Surface*>(name);
        if (!button)
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }

    QList<dev::ReceivedRequest> requestsTo(const QByteArray& method, const QString& path)
    {
        // Matches the method and the full path, so that reading a list and changing something
        // below it are counted apart.
        QList<dev::ReceivedRequest> found;
        for (const dev::ReceivedRequest& request : service.server().received()) {
            if (request.method == method && request.path == path)
                found.append(request);
        }
        return found;
    }

    std::shared_ptr<FakeFileOpenDialog> files;
    QWidget window;
    QList<ZoneGroupEditorInputs> editorInputs;
    QList<DeviceUserDialogInputs> userInputs;
    // What the replaced editor reports back: true stands for a saved record, after which the
    // screen loads its records again.
    bool editorAnswer = false;
};

bool settled(DeviceConfigScreen* screen)
{
    // True for the error and not-found views as well as for the records, so it tells that loading
    // ended and not that it went well.
    return screen->view() != DeviceConfigScreen::View::progress;
}

} // namespace config_screen_test

using namespace config_screen_test;

// The configuration screen over the service double: which view it walks to, who may change
// what and when, and what its actions hand on.
class DeviceConfigScreenTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theViewFollowsTheRecordsAndTheRights_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<DeviceConfigMode>("mode");
        QTest::addColumn<QJsonArray>("config");
        QTest::addColumn<int>("status");
        QTest::addColumn<DeviceConfigScreen::View>("view");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cards");
        // Neither zone counts as enabled: one says false, the other holds a text where a boolean
        // belongs. The first two rows share these records and differ in the login alone, which
        // decides between the empty records view and the not-found message.
        const char* disabled = R"([{"zoneNum":1,"enabled":false},{"zoneNum":2,"enabled":"yes"}])";
        QTest::newRow("every zone disabled: an engineer may add one")
            << kInstaller << DeviceConfigMode::zones << list(disabled) << 200
            << DeviceConfigScreen::View::records << QString() << "Zones not found" << 0;
        QTest::newRow("every zone disabled: an operator is told there is nothing")
            << kOperator << DeviceConfigMode::zones << list(disabled) << 200
            << DeviceConfigScreen::View::notFound << "Zones not found"
            << "There is no data for the selected device." << 0;
        // Zone 1 says nothing about being enabled and counts as enabled, zone 2 is turned off by a
        // 0, and zone 3 has an active field set to true. That leaves two cards.
        QTest::newRow("enabled zones are cards, disabled ones are left out")
            << kOperator << DeviceConfigMode::zones
            << list(R"([{"zoneNum":1},{"zoneNum":2,"enabled":0},{"zoneNum":3,"active":true}])")
            << 200 << DeviceConfigScreen::View::records << QString() << QString() << 2;
        QTest::newRow("a failed configuration")
            << kOperator << DeviceConfigMode::partitions << QJsonArray() << 500
            << DeviceConfigScreen::View::loadError << "Could not load Groups"
            << "Check the connection and refresh." << 0;
        // A refusal is told as one, not as a device without records.
        QTest::newRow("refused zones")
            << kOperator << DeviceConfigMode::zones << QJsonArray() << 403
            << DeviceConfigScreen::View::loadError << "Could not load Zones"
            << "Insufficient rights to view." << 0;
        QTest::newRow("users of a device the service does not know")
            << kOperator << DeviceConfigMode::users << QJsonArray() << 404
            << DeviceConfigScreen::View::loadError << "Could not load Users"
            << "Data not found." << 0;
        // For users an empty list stays in the records view even for an operator, unlike the zones
        // above, which end in the not-found view.
        QTest::newRow("no users") << kOperator << DeviceConfigMode::users << QJsonArray() << 200
                                  << DeviceConfigScreen::View::records << QString()
                                  << "No users found" << 0;
    }
    void theViewFollowsTheRecordsAndTheRights()
    {
        QFETCH(QString, login);
        QFETCH(DeviceConfigMode, mode);
        QFETCH(QJsonArray, config);
        QFETCH(int, status);
        QFETCH(DeviceConfigScreen::View, view);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(int, cards);
        ScreenFrame frame(login);
        // The users list has no config step in its path, unlike zones and partitions.
        const QString list = mode == DeviceConfigMode::zones ? QStringLiteral("/zones/config")
                             : mode == DeviceConfigMode::partitions
                                 ? QStringLiteral("/partitions/config")
                                 : QStringLiteral("/users");
        frame.answer(QStringLiteral("n-1") + list, QJsonObject{{"data", config}}, status);
        DeviceConfigScreen* screen =
            frame.open(deviceObject(MonitoredObjectType::noda, "n-1"), mode);
        QTRY_VERIFY(settled(screen));
        QCOMPARE(screen->view(), view);
        // The title is compared just where a message view exists. In the records view the text
        // column holds what the empty list says, and it is an empty string when there are cards.
        if (screen->messageView()) {
            QCOMPARE(screen->messageView()->title(), title);
            QCOMPARE(screen->messageView()->text(), text);
        } else {
            QCOMPARE(screen->emptyText(), text);
        }
        QCOMPARE(screen->cards().size(), cards);
    }

    void anArmedDeviceIsNotChanged()
    {
        ScreenFrame frame;
        // Zone 2 is disabled and so leaves a free slot. The refusal to add below then comes from
        // the armed state and not from a device whose slots are all taken.
        frame.answer("n-1/zones/config", QJsonObject{{"data", list(R"([{"zoneNum":1},
                                                        {"zoneNum":2,"enabled":false}])")}});
        DeviceConfigScreen* screen = frame.open(
            deviceObject(MonitoredObjectType::noda, "n-1", "ARMED"), DeviceConfigMode::zones);
        QTRY_VERIFY(settled(screen));
        QVERIFY(screen->notice());
        QCOMPARE(screen->notice()->text(), QStringLiteral("This object is armed. Configuration "
                                                          "changes are unavailable until it is "
                                                          "disarmed."));
        // The button stays in view but inactive, so the user can still see that adding exists.
        QVERIFY(screen->addButton());
        QVERIFY(!screen->addButton()->isActive());
        QCOMPARE(screen->cards().size(), 1);
        // The editor still opens, to show the record; the icon cannot be changed.
        QVERIFY(screen->cards().first()->editButton());
        // Called directly, past the inactive button, to show that the action checks the lock
        // itself: it answers with the text of the notice and opens no editor.
        screen->createRecord();
        QCOMPARE(frame.toasts().last(), screen->notice()->text());
        QVERIFY(frame.editorInputs.isEmpty());
        screen->editRecord(screen->cards().first()->record());
        QCOMPARE(frame.editorInputs.size(), 1);
        // The editor gets the same text as the notice, which lets it tell the user why the record
        // cannot be changed.
        QCOMPARE(frame.editorInputs.first().notice, screen->notice()->text());
    }

    void anOperatorSeesNoNoticeAndNoActions()
    {
        ScreenFrame frame(kOperator);
        // The device is armed here as well, so the absent notice comes from the login: an operator
        // gets no lock notice and no actions, armed or not.
        frame.answer("n-1/users", QJsonObject{{"data", list(R"([{"userNum":1,"name":"Anna"}])")}});
        DeviceConfigScreen* screen = frame.open(
            deviceObject(MonitoredObjectType::noda, "n-1", "ARMED"), DeviceConfigMode::users);
        QTRY_VERIFY(settled(screen));
        QVERIFY(!screen->notice());
        QVERIFY(!screen->addButton());
        QVERIFY(screen->refreshButton());
        // The table is there and just its row actions are not, so reading stays possible without
        // the right to change.
        QVERIFY(screen->usersTable());
        QVERIFY(!screen->usersTable()->actionButton(0, 0));
    }

    void aNewRecordTakesAFreeSlot()
    {
        ScreenFrame frame;
        // Both records the device lists are enabled, so neither is free. The screen does not make
        // up a number 3: a new group needs a slot among the listed ones.
        frame.answer("n-1/partitions/config",
                     QJsonObject{{"data", list(R"([{"partitionNum":1},{"partitionNum":2}])")}});
        DeviceConfigScreen* screen = frame.open(deviceObject(MonitoredObjectType::noda, "n-1"),
                                                DeviceConfigMode::partitions);
        QTRY_VERIFY(settled(screen));
        // No editor is involved, since the search for a slot fails first and ends in the toast.
        screen->createRecord();
        QCOMPARE(frame.toasts(), QStringList{"All groups are already in use"});
    }

    void theEditorIsHandedWhatTheDeviceNeeds()
    {
        ScreenFrame frame;
        // A virtual object stands for one partition of a device. Its zones are asked for by the
        // device id and the partition number together, here n-1 and 3.
        MonitoredObject object = deviceObject(MonitoredObjectType::virtual_, "n-1");
        object.raw.insert(QStringLiteral("partitionNum"), 3);
        frame.service.server().enqueue(
            "GET", "/api/v1/noda/virtual-objects/n-1/partition/3/zones/config",
            CannedReply::json(200,
                              QJsonObject{{"data", list(R"([{"zoneNum":4,"name":"Hall"}])")}}));
        // Makes the replaced editor report a save, which is what sets off the reload checked at
        // the end.
        frame.editorAnswer = true;
        DeviceConfigScreen* screen = frame.open(object, DeviceConfigMode::zones);
        QTRY_COMPARE(screen->cards().size(), 1);
        // A virtual object adds nothing: it shows one partition of its device.
        QVERIFY(!screen->addButton());
        // Counted before the editor opens, so the one load that follows the save can be told from
        // those made on opening.
        const int loads = frame.requestsEndingIn("/zones/config");
        screen->editRecord(screen->cards().first()->record());
        QCOMPARE(frame.editorInputs.size(), 1);
        const ZoneGroupEditorInputs& inputs = frame.editorInputs.first();
        QCOMPARE(inputs.deviceId, QStringLiteral("n-1"));
        QCOMPARE(inputs.mode, DeviceConfigMode::zones);
        QCOMPARE(inputs.record.value("name").toString(), QStringLiteral("Hall"));
        QVERIFY(inputs.noda);
        // The editor learns the partition from the object, not from the zone's record, which names
        // none. The notice is empty because nothing locks this device.
        QCOMPARE(inputs.partition, std::optional<int>(3));
        QCOMPARE(inputs.notice, std::optional<QString>());
        QVERIFY(!inputs.offline);
        QVERIFY(!inputs.isNew);
        // A saving editor has the records loaded again.
        QTRY_COMPARE(frame.requestsEndingIn("/zones/config"), loads + 1);
    }

    void theSameObjectKeepsItsRecordsAnotherPartitionLoadsAgain()
    {
        ScreenFrame frame;
        MonitoredObject object = deviceObject(MonitoredObjectType::virtual_, "n-1");
        object.raw.insert(QStringLiteral("partitionNum"), 1);
        DeviceConfigScreen* screen = frame.open(object, DeviceConfigMode::zones);
        QTRY_VERIFY(settled(screen));
        // The path ends alike for every partition, so this counts the zone loads of the object as
        // a whole.
        const int loads = frame.requestsEndingIn("/zones/config");
        MonitoredObject renamed = object;
        renamed.name = QStringLiteral("Another name");
        // Just the name differs, so the device and the partition to load remain the same and no
        // request may follow. The pause gives an unwanted one the time to arrive.
        screen->setObject(renamed);
        QTest::qWait(50);
        QCOMPARE(frame.requestsEndingIn("/zones/config"), loads);
        MonitoredObject other = object;
        // The same device with another partition number has other zones, so the records are loaded
        // again from the path of partition 2.
        other.raw.insert(QStringLiteral("partitionNum"), 2);
        screen->setObject(other);
        QTRY_COMPARE(frame.requestsEndingIn("/partition/2/zones/config"), 1);
    }

    void liveZonesReplaceTheLoadedOnes()
    {
        ScreenFrame frame(kOperator);
        frame.answer("n-1/zones/config", QJsonObject{{"data", list(R"([{"zoneNum":1}])")}});
        DeviceConfigScreen* screen =
            frame.open(deviceObject(MonitoredObjectType::noda, "n-1"), DeviceConfigMode::zones);
        QTRY_COMPARE(screen->cards().size(), 1);
        const int loads = frame.requestsEndingIn("/zones/config");
        // Each push names two zones although the loaded list holds one. The second carries no
        // runtime part, so the screen also has to show a zone whose state is unknown.
        const auto push = [&frame](int state) {
            frame.scope->notifier(deviceLiveStatesProvider)
                .onZonesStateMessage(QJsonObject{
                    {"type", "NODA_ZONES_STATE"},
                    {"payload",
                     QJsonArray{QJsonObject{{"deviceId", "n-1"},
                                            {"zoneId", 1},
                                            {"config", QJsonObject{{"name", "Door"}}},
                                            {"runtime", QJsonObject{{"state", state}}}},
                                QJsonObject{{"deviceId", "n-1"},
                                            {"zoneId", 2},
                                            {"config", QJsonObject{{"name", "Hall"}}}}}}});
        };
        push(1);
        // Checked without waiting, so the screen takes the message within the call. Two cards show
        // that the live list replaced the loaded one and was not just matched against it.
        QCOMPARE(screen->cards().size(), 2);
        DeviceRecordCard* first = screen->cards().first();
        QCOMPARE(first->title(), QStringLiteral("Door"));
        // State 1 adds the alarm line to the card, and the push of state 0 below takes it away
        // again.
        QVERIFY(first->lines().contains(QStringLiteral("Тревога")));
        push(0);
        // The cards stay; only what they show changes.
        QCOMPARE(screen->cards().first(), first);
        QVERIFY(!first->lines().contains(QStringLiteral("Тревога")));
        // Live messages carry the whole content of the cards, so they cause no further request.
        QCOMPARE(frame.requestsEndingIn("/zones/config"), loads);
    }

    void aVirtualObjectShowsOnlyItsPartitionsLiveZones()
    {
        ScreenFrame frame(kOperator);
        MonitoredObject object = deviceObject(MonitoredObjectType::virtual_, "n-1");
        object.raw.insert(QStringLiteral("partitionNum"), 2);
        DeviceConfigScreen* screen = frame.open(object, DeviceConfigMode::zones);
        QTRY_VERIFY(settled(screen));
        const auto zone = [](int number, const QJsonValue& partition) {
            QJsonObject config{
                {"name", QStringLiteral("Zone of %1").arg(partition.toVariant().toString())}};
            // An undefined partition leaves the key out of the config altogether, which makes a
            // zone that names no partition.
            if (!partition.isUndefined())
                config.insert("partitionNum", partition);
            return QJsonObject{{"deviceId", "n-1"}, {"zoneId", number}, {"config", config}};
        };
        // The object shows partition 2. Zone 2 gives it as text and zone 3 as a number, and both
        // have to match. Zone 1 belongs to partition 1 and zone 4 names none, so two cards remain.
        frame.scope->notifier(deviceLiveStatesProvider)
            .onZonesStateMessage(
                QJsonObject{{"type", "NODA_ZONES_STATE"},
                            {"payload", QJsonArray{zone(1, 1), zone(2, "2"), zone(3, 2),
                                                   zone(4, QJsonValue::Undefined)}}});
        QStringList titles;
        for (DeviceRecordCard* card : screen->cards())
            titles << card->title();
        // The other partition's zone and the one that names none are the device's, not the
        // object's.
        QCOMPARE(titles, (QStringList{"Zone of 2", "Zone of 2"}));
    }

    // The cards are made once per shape: what comes later lands in them.
    void theCardsAreKeptWhileNamesAndStatesCome_data()
    {
        QTest::addColumn<bool>("live");
        QTest::newRow("partition names that come after the zones") << false;
        QTest::newRow("a live state of one zone") << true;
    }
    void theCardsAreKeptWhileNamesAndStatesCome()
    {
        QFETCH(bool, live);
        ScreenFrame frame;
        frame.answer("n-1/zones/config", QJsonObject{{"data", list(R"([{"zoneNum":1,"name":"Door"},
                                                   {"zoneNum":2,"name":"Hall"}])")}});
        // The names are held back for 300 ms, long enough for the cards to be built without them.
        // What arrives afterwards must update those cards.
        frame.service.server().enqueue(
            "GET", "/api/v1/noda/n-1/partition-names",
            CannedReply::json(200, QJsonObject{{"data", QJsonObject{{"1", "Shop"}}}}).delayed(300));
        DeviceConfigScreen* screen =
            frame.open(deviceObject(MonitoredObjectType::noda, "n-1"), DeviceConfigMode::zones);
        QTRY_COMPARE(screen->cards().size(), 2);
        // Keeps the pointers and the first card's lines, so that a card rebuilt with the same
        // content is still noticed.
        const QList<DeviceRecordCard*> cards = screen->cards();
        const QStringList doorLines = cards.first()->lines();
        if (live) {
            const auto zone = [](int number, const QJsonObject& runtime) {
                return QJsonObject{{"deviceId", "n-1"},
                                   {"zoneId", number},
                                   {"config", QJsonObject{{"name", number == 1 ? "Door" : "Hall"}}},
                                   {"runtime", runtime}};
            };
            DeviceLiveStatesNotifier& notifier = frame.scope->notifier(deviceLiveStatesProvider);
            // The first message gives both zones in full with state 0. The second brings just the
            // new runtime state of zone 2, without a config, so the name on its card has to come
            // from what is already known.
            notifier.onZonesStateMessage(
                {{"type", "NODA_ZONES_STATE"},
                 {"payload", QJsonArray{zone(1, {{"state", 0}}), zone(2, {{"state", 0}})}}});
            notifier.onZonesStateMessage(
                {{"type", "NODA_ZONE_STATE_UPDATED"},
                 {"payload", QJsonArray{QJsonObject{{"deviceId", "n-1"},
                                                    {"zoneId", 2},
                                                    {"runtime", QJsonObject{{"state", 1}}}}}}});
        } else {
            // Waits for the late names to reach the screen, since otherwise the checks below could
            // pass before anything had changed.
            QTRY_COMPARE(screen->partitionNames().value(1), QStringLiteral("Shop"));
        }
        // Counts the cards built over the screen's life. A rebuild on the late message would make
        // it four.
        QCOMPARE(screen->cardsMade(), 2);
        // Compared as pointers: a list of gone cards cannot be printed.
        QVERIFY(screen->cards() == cards);
        // Only the zone the message named shows another state.
        QCOMPARE(cards.last()->lines().contains(QStringLiteral("Тревога")), live);
        QCOMPARE(cards.first()->title(), QStringLiteral("Door"));
        QCOMPARE(cards.first()->lines(), doorLines);
    }

    void partitionNamesThatComeLateReachTheUsersTable()
    {
        ScreenFrame frame;
        frame.answer("n-1/users", QJsonObject{{"data", list(R"([{"userNum":1,"name":"Anna",
                                                    "partitions":[1,2]}])")}});
        frame.service.server().enqueue(
            "GET", "/api/v1/noda/n-1/partition-names",
            CannedReply::json(200,
                              QJsonObject{{"data", QJsonObject{{"1", "Shop"}, {"2", "Store"}}}})
                .delayed(300));
        DeviceConfigScreen* screen =
            frame.open(deviceObject(MonitoredObjectType::noda, "n-1"), DeviceConfigMode::users);
        QTRY_VERIFY(screen->usersTable());
        DeviceUsersTable* table = screen->usersTable();
        // Without names the column falls back to the partition numbers. Once the names arrive the
        // same cell changes in place, and the table stays the same widget.
        QCOMPARE(table->cellText(0, 3), QStringLiteral("Group 1, Group 2"));
        QTRY_COMPARE(table->cellText(0, 3), QStringLiteral("Shop, Store"));
        QCOMPARE(screen->usersTable(), table);
    }

    void aHubShowsTheDeviceChosenInTheCard()
    {
        ScreenFrame frame(kOperator);
        MonitoredObject hub = deviceObject(MonitoredObjectType::hub, "h-10");
        // The double lists the devices of the hub by the hub's own id.
        hub.id = QStringLiteral("h-10");
        DeviceConfigScreen* screen = frame.open(hub, DeviceConfigMode::users);
        QTRY_VERIFY(settled(screen));
        // The hub's device list arrives on its own, apart from the users, and the device chosen in
        // the card is known once it is there.
        QTRY_VERIFY(frame.scope->read(deviceCardProvider).selectedId.has_value());
        const QString first = screen->deviceId();
        QVERIFY(!first.isEmpty());
        const QList<DeviceListItem> items = frame.scope->read(deviceCardProvider).items;
        QVERIFY(items.size() > 1);
        // The hub has more than one device, and the first is shown at the start, so the last one
        // is another device.
        const QString other = items.last().id;
        frame.scope->notifier(deviceCardProvider).selectDevice(other);
        // The screen follows the choice within the call. The users of the new device come later,
        // by a single request to the back end that serves the devices of hubs.
        QCOMPARE(screen->deviceId(), other);
        QTRY_COMPARE(frame.requestsEndingIn(QStringLiteral("/embrix-backend/api/v1/devices/") +
                                            other + QStringLiteral("/users")),
                     1);
    }

    void aPinIsSavedOnlyWhenTheDeviceTakesIt_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("reloaded");
        QTest::newRow("taken") << 200 << "PIN saved." << true;
        // The device kept the old PIN: saying it was saved would be a lie.
        QTest::newRow("refused") << 403 << "Insufficient rights to perform the operation." << false;
        QTest::newRow("conflict") << 409 << "The device rejected the command." << false;
    }
    void aPinIsSavedOnlyWhenTheDeviceTakesIt()
    {
        QFETCH(int, status);
        QFETCH(QString, toast);
        QFETCH(bool, reloaded);
        ScreenFrame frame;
        frame.answer("n-1/users", QJsonObject{{"data", list(R"([{"userNum":2,"name":"Anna"}])")}});
        // The status of this reply is what the rows vary. The PIN counts as saved, and the list is
        // read again, just for the 200.
        frame.service.server().enqueue("PUT", "/api/v1/noda/n-1/users/2/pin",
                                       CannedReply::json(status, QJsonObject{}));
        DeviceConfigScreen* screen =
            frame.open(deviceObject(MonitoredObjectType::noda, "n-1"), DeviceConfigMode::users);
        QTRY_VERIFY(screen->usersTable());
        // Taken before the change, so that the loads made on opening do not count as the reload.
        const int loads = frame.requestsTo("GET", "/api/v1/noda/n-1/users").size();
        screen->changePin(screen->shownRecords().first());
        auto* pin = frame.window.findChild<DialogTextField*>("newPinField");
        auto* again = frame.window.findChild<DialogTextField*>("confirmPinField");
        QVERIFY(pin && again);
        // One field gets a leading blank and the other a trailing one. Both have to be trimmed
        // before they are compared, and the PIN is sent without blanks.
        QTest::keyClicks(pin->field(), " 1234");
        QTest::keyClicks(again->field(), "1234 ");
        QVERIFY(frame.press("pinSave"));
        QTRY_COMPARE(frame.toasts(), QStringList{toast});
        const QList<dev::ReceivedRequest> sent =
            frame.requestsTo("PUT", "/api/v1/noda/n-1/users/2/pin");
        QCOMPARE(sent.size(), 1);
        const QJsonObject expected{{"pin", "1234"}};
        // The whole body is compared, so a field added beside the PIN would fail too.
        QCOMPARE(QJsonDocument::fromJson(sent.first().body).object(), expected);
        // For a refused PIN the expected number of loads is the old one, so a reload that should
        // not come needs time to show.
        QTest::qWait(50);
        QCOMPARE(frame.requestsTo("GET", "/api/v1/noda/n-1/users").size(),
                 loads + (reloaded ? 1 : 0));
    }

    // The number a row's actions go by, the PIN and the deletion alike: the first key holding a
    // whole number, a fraction cut, a text read once trimmed, as every record number is read.
    void aUsersRowActionsGoByTheNumberItsRecordHolds_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("number");
        // The columns of the row's buttons in the users table. Every record below is run for both,
        // as the two actions have to read the number alike.
        const int pin = 1;
        const int deletion = 2;
        for (const auto& [name, action] : {std::pair{"delete", deletion}, {"PIN", pin}}) {
            QTest::addRow("%s: a fraction is cut", name) << R"({"userNum":7.5})" << action << "7";
            // As a text, 7.5 is not cut but passed over, and the next key gives 8. As a JSON
            // number in the row above, the same 7.5 becomes 7.
            QTest::addRow("%s: a fraction as text passes to the next key", name)
                << R"({"userNum":"7.5","num":8})" << action << "8";
            QTest::addRow("%s: a text number", name) << R"({"userNumber":"7"})" << action << "7";
            QTest::addRow("%s: a text with blanks around", name)
                << R"({"userNum":" 7 "})" << action << "7";
            QTest::addRow("%s: a tab and a line break around", name)
                << R"({"userNum":"\t12\n"})" << action << "12";
            QTest::addRow("%s: a leading zero", name) << R"({"userNum":"03"})" << action << "3";
            QTest::addRow("%s: a blank text passes to the next key", name)
                << R"({"userNum":"   ","num":"4"})" << action << "4";
            // Trimming removes blanks at the ends only, so "7 5" stays unreadable and no other key
            // offers a number. An empty expected number means the action must do nothing.
            QTest::addRow("%s: a blank inside is no number", name)
                << R"({"userNum":"7 5","name":"X"})" << action << "";
            QTest::addRow("%s: no number, nothing asked", name)
                << R"({"num":"x7","name":"X"})" << action << "";
        }
    }
    void aUsersRowActionsGoByTheNumberItsRecordHolds()
    {
        QFETCH(QString, record);
        QFETCH(int, action);
        QFETCH(QString, number);
        ScreenFrame frame;
        frame.answer("n-1/users", QJsonObject{{"data", QJsonArray{jsonObject(record.toUtf8())}}});
        DeviceConfigScreen* screen =
            frame.open(deviceObject(MonitoredObjectType::noda, "n-1"), DeviceConfigMode::users);
        // The row has to be there before its button can be looked up.
        QTRY_VERIFY(screen->usersTable() && screen->usersTable()->rowCount() == 1);
        QWidget* button = screen->usersTable()->actionButton(0, action);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        const bool deleting = action == 2;
        // The deletion goes to the user's own path and the PIN to the one below it, for example
        // users/7 and users/7/pin.
        const QString path = "/api/v1/noda/n-1/users/" + number + (deleting ? "" : "/pin");
        // Without a number there is no path to address, so the click may open neither dialog and
        // show no toast.
        if (number.isEmpty()) {
            QTest::qWait(50);
            QCOMPARE(frame.window.findChild<QLabel*>("configDeletionText"), nullptr);
            QCOMPARE(frame.window.findChild<DialogTextField*>("newPinField"), nullptr);
            QCOMPARE(frame.toasts(), QStringList{});
            return;
        }
        if (deleting) {
            auto* text = frame.window.findChild<QLabel*>("configDeletionText");
            QVERIFY(text);
            // The question names the number that was read, so the user confirms exactly the one
            // the request will carry.
            QCOMPARE(text->text(), "User " + number + " will be deleted from the device.");
            QVERIFY(frame.press("deletionConfirm"));
        } else {
            auto* pin = frame.window.findChild<DialogTextField*>("newPinField");
            auto* again = frame.window.findChild<DialogTextField*>("confirmPinField");
            QVERIFY(pin && again);
            QTest::keyClicks(pin->field(), "2580");
            QTest::keyClicks(again->field(), "2580");
            QVERIFY(frame.press("pinSave"));
        }
        // No reply is queued for the change. What counts here is the one request to the right
        // path, not how it ends.
        QTRY_COMPARE(frame.requestsTo(deleting ? "DELETE" : "PUT", path).size(), 1);
    }

    // On a device of a hub the PIN and the deletion go to the command back end, and the list
    // read again shows what that device now holds.
    void aHubDevicesUserChangesOnTheCommandBackEnd_data()
    {
        QTest::addColumn<bool>("deleting");
        QTest::newRow("a PIN") << false;
        QTest::newRow("a deletion") << true;
    }
    void aHubDevicesUserChangesOnTheCommandBackEnd()
    {
        QFETCH(bool, deleting);
        ScreenFrame frame;
        // The double's own store of users and PINs. It lets the test check the effect on the
        // device and not just the request.
        auto& lists = frame.service.service().area<dev::DemoDeviceLists>();
        MonitoredObject hub = deviceObject(MonitoredObjectType::hub, "h-10");
        hub.id = QStringLiteral("h-10");
        DeviceConfigScreen* screen = frame.open(hub, DeviceConfigMode::users);
        // More than one row is needed, so that the list still holds users after one of them is
        // deleted.
        QTRY_VERIFY(screen->usersTable() && screen->usersTable()->rowCount() > 1);
        const QString device = screen->deviceId();
        QVERIFY(!device.isEmpty());
        // The path on the command back end, which serves both the reading of the list and the
        // changes to it.
        const QString users =
            dev::DemoDeviceLists::commandBase + "api/v1/devices/" + device + "/users";
        const int loads = frame.requestsTo("GET", users).size();
        const int shown = screen->usersTable()->rowCount();
        QJsonObject guard;
        // Finds user 2 in the records the screen shows. If there is none the object stays empty,
        // and the check below stops the test before anything is changed.
        for (const QJsonObject& record : screen->shownRecords()) {
            if (record.value("userNum").toInt() == 2)
                guard = record;
        }
        QVERIFY(!guard.isEmpty());
        if (deleting) {
            screen->deleteUser(guard);
            QVERIFY(frame.press("deletionConfirm"));
            QTRY_COMPARE(frame.toasts(), QStringList{"User deleted."});
            // The user must be gone from the double itself, since a toast alone would not prove
            // it.
            for (const QJsonValue& user : lists.users(device))
                QVERIFY(user["userNum"].toInt() != 2);
        } else {
            screen->changePin(guard);
            QTest::keyClicks(frame.window.findChild<DialogTextField*>("newPinField")->field(),
                             "2580");
            QTest::keyClicks(frame.window.findChild<DialogTextField*>("confirmPinField")->field(),
                             "2580");
            QVERIFY(frame.press("pinSave"));
            QTRY_COMPARE(frame.toasts(), QStringList{"PIN saved."});
            QCOMPARE(lists.pin(device, 2), std::optional<QString>("2580"));
        }
        QCOMPARE(frame.requestsEndingIn("/api/v1/noda/" + device + "/users/2"), 0);
        // One reload follows the change, in both rows.
        QTRY_COMPARE(frame.requestsTo("GET", users).size(), loads + 1);
        // The table is laid anew by the reload: while it loads there is none.
        QTRY_VERIFY(screen->usersTable() &&
                    screen->usersTable()->rowCount() == shown - (deleting ? 1 : 0));
    }

    void aUserIsDeletedOnlyOnceConfirmedAndTaken_data()
    {
        // The answer column is the object name of the button pressed in the question. "deletions"
        // counts requests sent, so a deletion the service refused still counts as one.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<int>("deletions");
        QTest::newRow("deleted") << "deletionConfirm" << 200 << QStringList{"User deleted."} << 1;
        QTest::newRow("the device kept the user")
            << "deletionConfirm" << 404 << QStringList{"Device or command not found."} << 1;
        QTest::newRow("cancelled") << "deletionCancel" << 200 << QStringList() << 0;
    }
    void aUserIsDeletedOnlyOnceConfirmedAndTaken()
    {
        QFETCH(QString, answer);
        QFETCH(int, status);
        QFETCH(QStringList, toasts);
        QFETCH(int, deletions);
        ScreenFrame frame;
        // The record has no userNum and gives its number as text under another key. The question
        // and the request must both come out with 7.
        frame.answer("n-1/users", QJsonObject{{"data", list(R"([{"num":"7"}])")}});
        frame.service.server().enqueue("DELETE", "/api/v1/noda/n-1/users/7",
                                       CannedReply::json(status, QJsonObject{}));
        DeviceConfigScreen* screen =
            frame.open(deviceObject(MonitoredObjectType::noda, "n-1"), DeviceConfigMode::users);
        QTRY_VERIFY(screen->usersTable());
        screen->deleteUser(screen->shownRecords().first());
        // Read without waiting: the question is open as soon as deleteUser returns, and nothing
        // has been sent so far.
        auto* text = frame.window.findChild<QLabel*>("configDeletionText");
        QVERIFY(text);
        QCOMPARE(text->text(), QStringLiteral("User 7 will be deleted from the device."));
        QVERIFY(frame.press(answer));
        QTRY_COMPARE(frame.toasts(), toasts);
        // After a cancel the toasts match at once, so the pause is what gives a wrongly sent
        // deletion the time to arrive.
        QTest::qWait(50);
        QCOMPARE(frame.requestsTo("DELETE", "/api/v1/noda/n-1/users/7").size(), deletions);
    }

    void aGroupIsArmedFromItsCard()
    {
        ScreenFrame frame;
        frame.answer("n-1/partitions/config",
                     QJsonObject{{"data", list(R"([{"partitionNum":2,"name":"Office"}])")}});
        frame.service.server().enqueue("POST", "/api/v1/noda/n-1/arm",
                                       CannedReply::json(200, QJsonObject{}));
        DeviceConfigScreen* screen = frame.open(deviceObject(MonitoredObjectType::noda, "n-1"),
                                                DeviceConfigMode::partitions);
        QTRY_COMPARE(screen->cards().size(), 1);
        screen->armGroup(screen->cards().first()->record());
        // Arming asks first as well. The title names the partition number of the record, not its
        // name "Office".
        auto* title = frame.window.findChild<QLabel*>("armPartitionTitle");
        QVERIFY(title);
        QCOMPARE(title->text(), QStringLiteral("Arming control — partition no. 2"));
        QVERIFY(frame.press("armConfirm"));
        // The toast says the command was sent and does not claim that the group is armed.
        QTRY_COMPARE(frame.toasts(), QStringList{"Command sent."});
        const QList<dev::ReceivedRequest> sent = frame.requestsTo("POST", "/api/v1/noda/n-1/arm");
        QCOMPARE(sent.size(), 1);
        // The group travels in the query of the request. Without it the command would not say
        // which partition is meant.
        QCOMPARE(sent.first().query.queryItemValue("partitionNum"), QStringLiteral("2"));
    }

    void withoutTheArmRightNoGroupIsArmed()
    {
        ScreenFrame frame(kWithoutArm);
        frame.answer("n-1/partitions/config",
                     QJsonObject{{"data", list(R"([{"partitionNum":2}])")}});
        DeviceConfigScreen* screen = frame.open(deviceObject(MonitoredObjectType::noda, "n-1"),
                                                DeviceConfigMode::partitions);
        QTRY_COMPARE(screen->cards().size(), 1);
        // The rights have to be in place before the action is tried, so that it is judged by this
        // login's rights and not by whatever holds while they load.
        QTRY_VERIFY(!hasPrivilege(frame.scope->read(privilegesProvider), AppPrivilege::arm));
        screen->armGroup(screen->cards().first()->record());
        // The right is checked before the question opens, so the user gets one toast and no
        // dialog.
        QVERIFY(!frame.window.findChild<QLabel*>("armPartitionTitle"));
        QCOMPARE(frame.toasts().size(), 1);
    }

    // Each row: the tab, its one record, the picked file (its name below a folder of the test,
    // "" for a closed dialog, "smb:" for one that is no file here), the upload's answer; then
    // the toast, the name the file part carries and the log line written before the upload.
    void aPickedIconIsUploaded_data()
    {
        QTest::addColumn<DeviceConfigMode>("mode");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QByteArray>("sentName");
        QTest::addColumn<QString>("logged");
        const auto zones = DeviceConfigMode::zones;
        const QByteArray picture("not really a picture");
        QTest::newRow("uploaded, then the list again")
            << zones << R"({"zoneNum":4})"
            << "door.png" << picture << 200 << "Icon uploaded." << QByteArray("door.png")
            << "[ICON] загрузка иконки зоны 4, device=n-1, file=";
        // A number given as text is trimmed, so " 4 " leads to the path of partition 4.
        QTest::newRow("a group's icon")
            << DeviceConfigMode::partitions << R"({"partitionNum":" 4 "})"
            << "hall.webp" << picture << 200 << "Icon uploaded." << QByteArray("hall.webp")
            << "[ICON] загрузка иконки раздела 4, device=n-1, file=";
        QTest::newRow("refused") << zones << R"({"zoneNum":4})"
                                 << "door.png" << picture << 403 << "Could not upload the icon."
                                 << QByteArray("door.png") << "[ICON] загрузка иконки зоны 4";
        // The refusal of the size is told with the same words as the missing right above; the
        // toast does not name the reason.
        QTest::newRow("too large for the service")
            << zones << R"({"zoneNum":"4"})"
            << "door.png" << picture << 413 << "Could not upload the icon."
            << QByteArray("door.png") << "[ICON] загрузка";
        QTest::newRow("an empty file goes as it is")
            << zones << R"({"zoneNum":4})"
            << "empty.gif" << QByteArray() << 200 << "Icon uploaded." << QByteArray("empty.gif")
            << "[ICON] загрузка";
        // The path still contains the step through the parent folder, while the file part may
        // carry just the last name. The folder "sub" is created in the test so that the path can
        // be opened.
        QTest::newRow("a path through a parent folder sends the file's own name")
            << zones << R"({"zoneNum":4})"
            << "sub/../door.png" << picture << 200 << "Icon uploaded." << QByteArray("door.png")
            << "[ICON] загрузка";
        QTest::newRow("a name in Cyrillic") << zones << R"({"zoneNum":4})"
                                            << "дверь.jpg" << picture << 200 << "Icon uploaded."
                                            << QString("дверь.jpg").toUtf8() << "[ICON] загрузка";
        QTest::newRow("no extension") << zones << R"({"zoneNum":4})"
                                      << "door" << picture << 200 << "Icon uploaded."
                                      << QByteArray("door") << "[ICON] загрузка";
        // The record still gets a card, but its key gives no number to build the upload path from.
        // Nothing is sent and no toast appears; the log line quotes the record.
        QTest::newRow("a key that is no number: the log only")
            << zones << R"({"zoneNum":"A3"})"
            << "door.png" << picture << 200 << "" << QByteArray()
            << R"([ICON] не удалось определить номер зоны из {"zoneNum":"A3"})";
        QTest::newRow("a fraction is no number either")
            << DeviceConfigMode::partitions << R"({"partitionNum":"4.5"})"
            << "door.png" << picture << 200 << "" << QByteArray()
            << "[ICON] не удалось определить номер раздела из ";
        QTest::newRow("closed dialog") << zones << R"({"zoneNum":4})"
                                       << "" << picture << 200 << "" << QByteArray() << "";
        // An address that is no local file cannot be read from the disk. It ends as quietly as a
        // closed dialog, without a request, a toast or a log line.
        QTest::newRow("not a file here") << zones << R"({"zoneNum":4})"
                                         << "smb:" << picture << 200 << "" << QByteArray() << "";
    }
    void aPickedIconIsUploaded()
    {
        QFETCH(DeviceConfigMode, mode);
        QFETCH(QString, record);
        QFETCH(QString, picked);
        QFETCH(QByteArray, content);
        QFETCH(int, status);
        QFETCH(QString, toast);
        QFETCH(QByteArray, sentName);
        QFETCH(QString, logged);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath("sub"));
        const QString path = folder.filePath(picked);
        // A file is written just for the rows that pick one on the disk. Neither the closed dialog
        // nor the smb address needs one.
        if (!picked.isEmpty() && picked != u"smb:") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // Set up before the frame, so the recorder is in place before the screen can log anything.
        LogRecorder log;
        ScreenFrame frame;
        // With nothing queued, the fake dialog behaves as one the user closed.
        if (picked == u"smb:")
            frame.files->answers.append(QUrl("smb://server/share/door.png"));
        else if (!picked.isEmpty())
            frame.files->answers.append(QUrl::fromLocalFile(path));
        const bool zones = mode == DeviceConfigMode::zones;
        const QString list = zones ? "n-1/zones/config" : "n-1/partitions/config";
        frame.answer(list, QJsonObject{{"data", QJsonArray{jsonObject(record.toUtf8())}}});
        // After the upload the list comes again, with the address the service now keeps; the
        // address the upload answers is another, and unused.
        QJsonObject uploaded = jsonObject(record.toUtf8());
        // The second list reply carries the icon's address. It differs from the one in the
        // upload's answer, so the avatar shows which of the two the screen used.
        uploaded.insert("iconUrl", "/files/i/4.png");
        frame.answer(list, QJsonObject{{"data", QJsonArray{uploaded}}});
        // Every row that uploads has the number 4, whether as a number or as text, so the path can
        // be fixed for each kind of record.
        const QString upload =
            zones ? "/api/v1/noda/n-1/zones/4/icon" : "/api/v1/noda/n-1/partitions/4/icon";
        frame.service.server().enqueue(
            "POST", upload,
            CannedReply::json(
                status, QJsonObject{{"data", QJsonObject{{"iconUrl", "/files/unused.png"}}}}));
        DeviceConfigScreen* screen =
            frame.open(deviceObject(MonitoredObjectType::noda, "n-1"), mode);
        QTRY_COMPARE(screen->cards().size(), 1);
        screen->uploadIcon(screen->cards().first()->record());
        // The dialog opens in each row, including those whose record has no usable number: that
        // number is looked at only after a file was picked.
        QCOMPARE(frame.files->calls.size(), 1);
        QCOMPARE(frame.files->calls.first().title, QStringLiteral("Choose an icon"));
        QCOMPARE(frame.files->calls.first().extensions,
                 (QStringList{"bmp", "gif", "jpeg", "jpg", "png", "webp"}));
        if (toast.isEmpty()) {
            // Nothing is to be expected in these rows, so the pause lets a stray toast appear
            // before the check.
            QTest::qWait(100);
            QCOMPARE(frame.toasts(), QStringList{});
        } else {
            QTRY_COMPARE(frame.toasts(), QStringList{toast});
        }
        const QList<dev::ReceivedRequest> sent = frame.requestsTo("POST", upload);
        QCOMPARE(sent.size(), sentName.isEmpty() ? 0 : 1);
        if (!sentName.isEmpty()) {
            const QByteArray& body = sent.first().body;
            // The name is compared as it stands in the header of the multipart file part. For the
            // Cyrillic row this means plain UTF-8 bytes within the quotes.
            QVERIFY2(body.contains("name=\"file\"; filename=\"" + sentName + "\"\r\n"),
                     body.left(300).constData());
            QVERIFY(content.isEmpty() || body.contains(content));
            QVERIFY(frame.requestsTo("POST", upload).first().hasHeader("Authorization"));
        }
        // The rows that end silently must leave no icon line at all. The others look for the
        // beginning of theirs, because the rest holds a path that changes with each run.
        if (logged.isEmpty())
            QCOMPARE(log.matching("[ICON]"), QStringList{});
        else
            QVERIFY2(!log.matching(logged).isEmpty(),
                     qPrintable(log.matching("[ICON]").join('\n')));
        // Only a success reads the list again, and its record brings the new address.
        const bool reloaded = toast == u"Icon uploaded.";
        QTRY_COMPARE(frame.requestsTo("GET", "/api/v1/noda/" + list).size(), reloaded ? 2 : 1);
        if (reloaded) {
            // The card now shows the address from the second list, not the one the upload
            // answered.
            QTRY_VERIFY(screen->cards().size() == 1 &&
                        screen->cards().first()->avatar()->imageUrl().endsWith("/files/i/4.png"));
        } else {
            QCOMPARE(screen->cards().first()->avatar()->imageUrl(), QString());
        }
    }

    // A picture of 300 MB goes from the disk as the connection takes it: the window keeps
    // answering all along, and the service's refusal of its size is told as any other.
    void aHugeIconIsSentWhileTheWindowAnswers()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("huge.png");
        {
            // The inner block closes the file before the screen opens it for the upload.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Sparse: no disk is used.
            QVERIFY(file.resize(300LL * 1024 * 1024));
        }
        ScreenFrame frame;
        frame.files->answers.append(QUrl::fromLocalFile(path));
        frame.answer("n-1/zones/config", QJsonObject{{"data", list(R"([{"zoneNum":4}])")}});
        DeviceConfigScreen* screen =
            frame.open(deviceObject(MonitoredObjectType::noda, "n-1"), DeviceConfigMode::zones);
        QTRY_COMPARE(screen->cards().size(), 1);
        // Measures how long the event loop was held up. A timer beats every 10 ms in the window's
        // thread, and the longest gap between two beats is kept: beats at 10, 20 and 140 ms would
        // give 120. Reading the whole file into memory or sending it in one go would show as one
        // long gap.
        QElapsedTimer clock;
        qint64 last = 0;
        qint64 longestPause = 0;
        QTimer beat;
        QObject::connect(&beat, &QTimer::timeout, [&] {
            longestPause = std::max(longestPause, clock.elapsed() - last);
            last = clock.elapsed();
        });
        // The clock has to run before the first beat, whose handler reads it.
        clock.start();
        beat.start(10);
        screen->uploadIcon(screen->cards().first()->record());
        // No reply is queued, so the refusal is the double's own. The wait is longer than usual
        // because the large body has to travel first.
        QTRY_COMPARE_WITH_TIMEOUT(frame.toasts(), QStringList{"Could not upload the icon."}, 30000);
        QVERIFY2(longestPause < 500, qPrintable(QString::number(longestPause)));
    }

    void aLongUsersListShowsWhole()
    {
        // The numbers run from 1 while the rows count from 0, so row 499 shows user 500.
        QJsonArray users;
        for (int n = 1; n <= 500; ++n)
            users.append(
                QJsonObject{{"userNum", n}, {"name", QStringLiteral("Пользователь %1").arg(n)}});
        ScreenFrame frame;
        frame.answer("n-1/users", QJsonObject{{"data", users}});
        DeviceConfigScreen* screen =
            frame.open(deviceObject(MonitoredObjectType::noda, "n-1"), DeviceConfigMode::users);
        QTRY_VERIFY(screen->usersTable());
        QCOMPARE(screen->usersTable()->rowCount(), 500);
        QCOMPARE(screen->usersTable()->cellText(499, 0), QStringLiteral("500"));
        QCOMPARE(screen->usersTable()->cellText(499, 1), QStringLiteral("Пользователь 500"));
        // The last row has its deletion button as well, so the actions are not limited to the rows
        // first in view.
        QVERIFY(screen->usersTable()->actionButton(499, 2));
    }

    void aLockedConfigurationTellsWhyAndOpensNoDialog()
    {
        ScreenFrame frame;
        frame.answer("n-1/zones/config", QJsonObject{{"data", list(R"([{"zoneNum":4}])")}});
        MonitoredObject object = deviceObject(MonitoredObjectType::noda, "n-1");
        // Being offline is the lock here. The device is disarmed and the login is the installer,
        // so nothing else stands in the way.
        object.online = false;
        DeviceConfigScreen* screen = frame.open(object, DeviceConfigMode::zones);
        QTRY_COMPARE(screen->cards().size(), 1);
        // Called directly, so the action has to check the lock itself and do so before the file
        // dialog is shown.
        screen->uploadIcon(screen->cards().first()->record());
        QTRY_COMPARE(frame.toasts().size(), 1);
        QVERIFY2(frame.toasts().first().startsWith("Device is offline."),
                 qPrintable(frame.toasts().first()));
        QCOMPARE(frame.files->calls.size(), 0);
    }

    void aRereadAsksTheDeviceAgain()
    {
        ScreenFrame frame(kOperator);
        frame.answer("n-1/zones/config", QJsonObject{{"data", list(R"([{"zoneNum":1}])")}});
        DeviceConfigScreen* screen =
            frame.open(deviceObject(MonitoredObjectType::noda, "n-1"), DeviceConfigMode::zones);
        QTRY_COMPARE(screen->cards().size(), 1);
        // Queued after the first load has ended. Its record has a name the first list did not
        // have, which shows later where the card's title came from.
        frame.service.server().enqueue(
            "POST", "/api/v1/noda/n-1/zones/config/refresh",
            CannedReply::json(200,
                              QJsonObject{{"data", list(R"([{"zoneNum":1,"name":"Door"}])")}}));
        screen->reread();
        // Busy from the call on, before any reply. A second re-read could otherwise be started
        // while the first is under way.
        QVERIFY(screen->isBusy());
        QTRY_COMPARE(frame.toasts(), QStringList{"Data re-read from the device."});
        QVERIFY(!screen->isBusy());
        QVERIFY(screen->refreshButton()->isActive());
        // The name stood in the reply to the refresh alone, so the screen takes the records from
        // that reply.
        QCOMPARE(screen->cards().first()->title(), QStringLiteral("Door"));
        QCOMPARE(frame.requestsTo("POST", "/api/v1/noda/n-1/zones/config/refresh").size(), 1);
    }

    // Each tab asks the device again in its own way; while it does, the header offers nothing,
    // and a failed re-read shows the load-failure view instead of the toast.
    void aRereadFollowsTheTab_data()
    {
        // An empty failure means the re-read succeeds. Otherwise the column holds the text of the
        // message view, which follows from the status.
        QTest::addColumn<DeviceConfigMode>("mode");
        QTest::addColumn<QString>("listPath");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("reread");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("failure");
        QTest::newRow("groups by a GET")
            << DeviceConfigMode::partitions << "partitions/config" << QByteArray("GET")
            << "partitions/config/refresh" << 200 << QString();
        QTest::newRow("zones by a POST")
            << DeviceConfigMode::zones << "zones/config" << QByteArray("POST")
            << "zones/config/refresh" << 200 << QString();
        QTest::newRow("users by their own refresh")
            << DeviceConfigMode::users << "users" << QByteArray("GET") << "users/refresh" << 200
            << QString();
        QTest::newRow("refused zones")
            << DeviceConfigMode::zones << "zones/config" << QByteArray("POST")
            << "zones/config/refresh" << 403 << "Insufficient rights to view.";
        QTest::newRow("groups the device could not give")
            << DeviceConfigMode::partitions << "partitions/config" << QByteArray("GET")
            << "partitions/config/refresh" << 500 << "Check the connection and refresh.";
        QTest::newRow("users of a device the service lost")
            << DeviceConfigMode::users << "users" << QByteArray("GET") << "users/refresh" << 404
            << "Data not found.";
    }
    void aRereadFollowsTheTab()
    {
        QFETCH(DeviceConfigMode, mode);
        QFETCH(QString, listPath);
        QFETCH(QByteArray, method);
        QFETCH(QString, reread);
        QFETCH(int, status);
        QFETCH(QString, failure);
        ScreenFrame frame;
        // The second zone or group is disabled and leaves a free slot. An inactive add button
        // during the re-read then comes from the re-read and not from a lack of slots.
        const char* records = mode == DeviceConfigMode::users ? R"([{"userNum":1,"name":"Ann"}])"
                              : mode == DeviceConfigMode::zones
                                  ? R"([{"zoneNum":1},{"zoneNum":2,"enabled":false}])"
                                  : R"([{"partitionNum":1},{"partitionNum":2,"enabled":false}])";
        frame.answer("n-1/" + listPath, QJsonObject{{"data", list(records)}});
        DeviceConfigScreen* screen =
            frame.open(deviceObject(MonitoredObjectType::noda, "n-1"), mode);
        QTRY_VERIFY(settled(screen));
        QCOMPARE(screen->view(), DeviceConfigScreen::View::records);
        // The error reply has a message of its own, "no". The screen is expected to show its own
        // text for the status and not that one.
        CannedReply reply =
            CannedReply::json(status, status < 400 ? QJsonObject{{"data", list(records)}}
                                                   : QJsonObject{{"message", "no"}});
        // Holds the reply back, so that the busy state lasts long enough to be checked.
        reply.delayMs = 200;
        frame.service.server().enqueue(method, "/api/v1/noda/n-1/" + reread, reply);
        screen->reread();
        QVERIFY(screen->isBusy());
        // Meanwhile the list shows its progress; a header still in view offers nothing.
        QVERIFY(screen->view() == DeviceConfigScreen::View::progress ||
                !screen->refreshButton()->isActive());
        // The header may be gone while the progress view stands, so the buttons are looked at just
        // when they exist.
        if (screen->refreshButton())
            QVERIFY(!screen->refreshButton()->isActive());
        if (screen->addButton())
            QVERIFY(!screen->addButton()->isActive());
        QTRY_VERIFY(!screen->isBusy());
        QVERIFY(settled(screen));
        QCOMPARE(frame.requestsTo(method, "/api/v1/noda/n-1/" + reread).size(), 1);
        // The request carries no body, not even when it is a POST: the path alone says what to
        // read again.
        QVERIFY(frame.requestsTo(method, "/api/v1/noda/n-1/" + reread).first().body.isEmpty());
        if (failure.isEmpty()) {
            QVERIFY(screen->refreshButton()->isActive());
            QCOMPARE(frame.toasts(), QStringList{"Data re-read from the device."});
            QCOMPARE(screen->view(), DeviceConfigScreen::View::records);
        } else {
            // A failed re-read replaces the records shown until then by the error view, even
            // though they had loaded well before.
            QCOMPARE(screen->view(), DeviceConfigScreen::View::loadError);
            QCOMPARE(screen->messageView()->text(), failure);
            // Gives a late success toast the time to appear, because the error view must stand
            // alone.
            QTest::qWait(50);
            QCOMPARE(frame.toasts(), QStringList());
        }
    }

    void theSingleDevicePanelAlwaysTellsOfAnOfflineDevice()
    {
        ScreenFrame frame;
        frame.answer("n-1/zones/config", QJsonObject{{"data", list(R"([{"zoneNum":1}])")}});
        // The panel is built from a device id and makes its own screen, so the frame's open is not
        // used and the loading is started by hand below.
        auto* panel = new SingleDevicePanel(*frame.scope, QStringLiteral("n-1"), false,
                                            std::nullopt, &frame.window);
        panel->resize(900, 600);
        panel->show();
        DeviceConfigScreen* screen = panel->screen();
        screen->ensureStarted();
        QTRY_COMPARE(screen->cards().size(), 1);
        // The panel begins with the zones, which is why the reply queued above is for their list.
        QCOMPARE(screen->mode(), DeviceConfigMode::zones);
        // The notice stands although the records themselves were loaded: what the service keeps of
        // an offline device can be read but not changed.
        QVERIFY(screen->notice());
        QVERIFY(screen->notice()->text().startsWith(QStringLiteral("Device is offline.")));
    }
};

// The generated code needs the full class declaration, so the moc file is included after the
// class.
ZT_TEST_MAIN(DeviceConfigScreenTest)
#include "DeviceConfigScreenTest.moc"
