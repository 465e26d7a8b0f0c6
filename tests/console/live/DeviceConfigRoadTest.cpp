/*
 * Opens the configuration tabs of an object's card in the whole console and follows a change from
 * the click to the data kept by the service double and back to the screen. open() selects the
 * object, picks the tab and hands over the screen once it has left its progress view. The other
 * helpers read titles and toasts, press dialog buttons by name and count the requests received.
 * Several tests run over rows of objects, tabs and logins, and the one for changes acts in a first
 * switch, waits for the toast and the reload, and checks the outcome in a second.
 */
#include "app/LocaleNotifier.h"
#include "app/router/RouterProviders.h"
#include "areas/devices/DeviceCardNotifier.h"
#include "areas/devices/widgets/config/ConfigLockNotice.h"
#include "areas/devices/widgets/config/DeviceRecordCard.h"
#include "areas/devices/widgets/config/DeviceUsersTable.h"
#include "areas/devices/widgets/config/DialogTextField.h"
#include "areas/devices/widgets/config/ZoneIconAvatar.h"
#include "areas/objects/ObjectTabKind.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/widgets/ObjectsSectionPage.h"
#include "areas/objects/widgets/card/ObjectCardView.h"
#include "areas/objects/widgets/cardpage/ObjectCardPage.h"
#include "areas/objects/widgets/config/DeviceConfigScreen.h"
#include "areas/objects/widgets/list/ToolbarButton.h"
#include "console/live/WholeConsole.h"
#include "console/widgets/NavigationShell.h"
#include "devserver/AlertsChannel.h"
#include "devserver/DemoDeviceCommands.h"
#include "devserver/DemoDeviceLists.h"
#include "devserver/DemoLiveState.h"
#include "kit/components/LabeledTextField.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "kit/widgets/ApiImage.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>

using namespace zt;
using namespace zt::testing;

// Test data columns need a declared metatype, or addColumn does not compile. The macro specialises
// a Qt template, so it has to stand outside any namespace.
Q_DECLARE_METATYPE(zt::ObjectTabKind)

namespace device_config_road_test {

// An object addressed directly goes in the path by its own id, so the users of n-20 are at
// "/api/v1/noda/n-20/users".
const QString kNodaBase = QStringLiteral("/api/v1/noda/");
// A hub's devices are addressed by the device's id and not the hub's: the tab of h-10 reads
// "d-11/zones/config" under this base.
const QString kHubBase = dev::DemoDeviceLists::commandBase + QStringLiteral("api/v1/devices/");

// The whole console signed in on the double, in English, in a station's window; with live
// states, the double answers the device subscriptions as the service does.
struct ConfigConsole : WholeConsole
{
    explicit ConfigConsole(const QString& login, bool live = false)
    {
        // The live state is attached to the alerts channel before the console starts, so it is
        // there for the first subscription. This is why the base is started from the body and not
        // through its constructor.
        if (live) {
            liveState = std::make_unique<dev::DemoLiveState>(service.service().alerts());
            liveState->withDemoData();
        }
        start({.login = login});
    }

    // Members of this struct are destroyed before the base, so the console is closed here, while
    // the live state is still there to answer it.
    ~ConfigConsole() { close(); }

    // Follows the chain from the current page through the shell and the objects section to the
    // card, and gives null where a link is missing, for example before an object is selected.
    ObjectCardView* card() const
    {
        auto* shell = dynamic_cast<NavigationShell*>(app->currentPage());
        auto* section = shell ? dynamic_cast<ObjectsSectionPage*>(shell->page()) : nullptr;
        ObjectCardPage* page = section ? section->cardPage() : nullptr;
        return page ? page->cardView() : nullptr;
    }
    // Null when the chosen tab of the card shows something other than a configuration screen.
    DeviceConfigScreen* screen() const
    {
        ObjectCardView* view = card();
        return view ? dynamic_cast<DeviceConfigScreen*>(view->content()) : nullptr;
    }

    // The object's card on that tab, once its records (or its error) show.
    DeviceConfigScreen* open(const QString& objectId, ObjectTabKind kind)
    {
        scope->read(routerProvider).go(QStringLiteral("/objects"));
        // An empty list is taken as not loaded yet, and selecting has to wait for the items.
        if (!awaitUntil([&] { return !scope->read(objectsListProvider).items.isEmpty(); }))
            return nullptr;
        // An id that is not in the list selects nothing, and the wait that follows then runs out
        // and gives null. A tab kind that the card lacks ends the same way.
        for (const MonitoredObject& item : scope->read(objectsListProvider).items) {
            if (item.id == objectId)
                scope->notifier(objectsListProvider).selectObject(item);
        }
        if (!awaitUntil([&] { return card() && card()->object().id == objectId; }))
            return nullptr;
        const QList<ObjectCardTab>& tabs = card()->tabs();
        for (int position = 0; position < tabs.size(); ++position) {
            if (tabs.at(position).kind == kind)
                card()->chooseTab(position);
        }
        // An error view passes as well, as it is no longer progress, so a test that needs records
        // has to check the view itself.
        if (!awaitUntil([&] {
                return screen() && screen()->isVisible() &&
                       screen()->view() != DeviceConfigScreen::View::progress;
            }))
            return nullptr;
        return screen();
    }

    QStringList titles() const
    {
        QStringList shown;
        for (DeviceRecordCard* record : screen()->cards())
            shown << record->title();
        return shown;
    }
    // Counts over everything received since the double started. A test therefore expects a total,
    // or compares with a count taken earlier.
    int requestsTo(const QByteArray& method, const QString& path)
    {
        int count = 0;
        for (const dev::ReceivedRequest& request : service.server().received()) {
            if (request.method == method && request.path == path)
                ++count;
        }
        return count;
    }
    QStringList toasts() const
    {
        QStringList texts;
        // toastsOn takes a window that is not const, while this method is const. The cast is for
        // the lookup, and just the texts are read.
        for (ToastEntry* toast : ToastEntry::toastsOn(const_cast<QWidget*>(&window)))
            texts << toast->card()->text();
        return texts;
    }
    // A button that exists but is hidden counts as not shown, as does a name that is not found.
    bool shows(const QString& name) const
    {
        auto* button = window.findChild<Surface*>(name);
        return button && button->isVisible();
    }
    // Presses the button of that name in the dialog open over the console.
    bool press(const QString& name)
    {
        // Without this check a missing button would pass a null widget to the click. The false
        // result lets the caller's QVERIFY name the failing step.
        if (!shows(name))
            return false;
        QTest::mouseClick(window.findChild<Surface*>(name), Qt::LeftButton);
        return true;
    }

    // Null unless the console was asked for live states; it works on the double's alerts channel.
    std::unique_ptr<dev::DemoLiveState> liveState;
};

// What a row of the change test does. Both switches in that test handle all seven values, so a new
// one needs an action in the first and a check in the second.
enum class Change
{
    reread,
    armGroup,
    changePin,
    deleteUser,
    uploadIcon,
    addUser,
    editUser
};

} // namespace device_config_road_test

using namespace device_config_road_test;

// Declared after the namespace closes, since the macro must be used at global scope, and before
// the first column of this type.
Q_DECLARE_METATYPE(device_config_road_test::Change)

// The configuration tabs of the object card over the double's own demo data, from the records
// the devices list to the changes that reach them.
class DeviceConfigRoadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachTabShowsItsDeviceRecords_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<ObjectTabKind>("tab");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("titles");
        // Compared on the users tab alone; the other rows put 0 here, just as the users rows leave
        // the titles empty.
        QTest::addColumn<int>("users");
        // Zones that are switched off are missing from the tab, so positions and numbers drift
        // apart: "Zone 5" is the fifth title, but "Zone 11" is the ninth, as zones 6 and 8 are
        // off.
        const QStringList zones{"Входная дверь",    "Зона 2",         "Окно склада",
                                "Тамбур",           "Zone 5",         "Сейф",
                                "Тревожная кнопка", "Дымовой датчик", "Zone 11",
                                "Котельная",        "Ключ",           "Датчик двора"};
        const QStringList groups{"Торговый зал", "Склад", "Офис", "Подсобка"};
        QTest::newRow("the pharmacy's zones")
            << "n-20" << ObjectTabKind::zones << kNodaBase + "n-20/zones/config" << zones << 0;
        QTest::newRow("the pharmacy's groups")
            << "n-20" << ObjectTabKind::partitions << kNodaBase + "n-20/partitions/config" << groups
            << 0;
        // The user who is switched off is left out.
        QTest::newRow("the pharmacy's users")
            << "n-20" << ObjectTabKind::users << kNodaBase + "n-20/users" << QStringList() << 3;
        // A hub's tab shows its first device, on the command back end.
        QTest::newRow("the bank hub's first device's zones")
            << "h-10" << ObjectTabKind::zones << kHubBase + "d-11/zones/config" << zones << 0;
        QTest::newRow("the bank hub's first device's users")
            << "h-10" << ObjectTabKind::users << kHubBase + "d-11/users" << QStringList() << 3;
        QTest::newRow("the store room's zones: its partition of the pharmacy's device")
            << "v-21" << ObjectTabKind::zones
            << kNodaBase + "virtual-objects/n-20/partition/1/zones/config" << zones << 0;
    }
    void eachTabShowsItsDeviceRecords()
    {
        QFETCH(QString, object);
        QFETCH(ObjectTabKind, tab);
        QFETCH(QString, path);
        QFETCH(QStringList, titles);
        QFETCH(int, users);
        ConfigConsole console(kInstaller);
        DeviceConfigScreen* screen = console.open(object, tab);
        QVERIFY(screen);
        QCOMPARE(screen->view(), DeviceConfigScreen::View::records);
        // Exactly one request: opening a tab must not load its list twice.
        QCOMPARE(console.requestsTo("GET", path), 1);
        if (tab == ObjectTabKind::users) {
            QVERIFY(screen->usersTable());
            QCOMPARE(screen->usersTable()->rowCount(), users);
        } else {
            QCOMPARE(console.titles(), titles);
        }
    }

    void aHubReloadsTheTabForTheDeviceChosenInTheCard_data()
    {
        QTest::addColumn<ObjectTabKind>("tab");
        QTest::addColumn<QString>("list");
        QTest::newRow("users") << ObjectTabKind::users << "/users";
        QTest::newRow("groups") << ObjectTabKind::partitions << "/partitions/config";
    }
    void aHubReloadsTheTabForTheDeviceChosenInTheCard()
    {
        QFETCH(ObjectTabKind, tab);
        QFETCH(QString, list);
        ConfigConsole console(kOperator);
        DeviceConfigScreen* screen = console.open("h-10", tab);
        QVERIFY(screen);
        QCOMPARE(screen->deviceId(), "d-11");
        // Nothing of the second device has been loaded at this point, so the single request
        // counted at the end is due to the selection.
        QCOMPARE(console.requestsTo("GET", kHubBase + "d-12" + list), 0);
        console.scope->notifier(deviceCardProvider).selectDevice("d-12");
        // The same screen object has to take on the other device. Comparing the pointer rules out
        // that the card simply built a new screen.
        QVERIFY(awaitUntil([&] {
            return console.screen() == screen && screen->deviceId() == "d-12" &&
                   screen->view() == DeviceConfigScreen::View::records;
        }));
        QCOMPARE(console.requestsTo("GET", kHubBase + "d-12" + list), 1);
        QVERIFY(!screen->shownRecords().isEmpty());
    }

    // The double sends the zones after the card subscribes the device and then each change
    // of one: the zone's card follows over the channel alone.
    void aLiveZoneStateChangesItsCardWithoutARequest_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("line");
        QTest::newRow("a door in alarm")
            << 1 << int(dev::DemoLiveState::alarmZoneState) << "Тревога";
        QTest::newRow("smoke in the store") << 5 << 3 << "Пожарная тревога";
        QTest::newRow("a broken circuit") << 2 << 5 << "Обрыв цепи";
    }
    void aLiveZoneStateChangesItsCardWithoutARequest()
    {
        QFETCH(int, zone);
        QFETCH(int, state);
        QFETCH(QString, line);
        ConfigConsole console(kOperator, true);
        DeviceConfigScreen* screen = console.open("n-20", ObjectTabKind::zones);
        QVERIFY(screen);
        // The live zones take the place of the loaded ones: five, where the list named three.
        QVERIFY(awaitUntil([&] { return screen->cards().size() == 5; }));
        // Taken after the live zones have arrived, so requests made while the tab was opening are
        // already in the number.
        const int loads = console.requestsTo("GET", kNodaBase + "n-20/zones/config");
        // The live zones are numbered from 1 without gaps, so zone 5 is at index 4. The pointer is
        // kept to check later that the card was updated and not replaced.
        DeviceRecordCard* card = screen->cards().at(zone - 1);
        // Makes sure that the line is not there beforehand, or the wait after the update would
        // prove nothing.
        QVERIFY(!card->lines().contains(line));

        // The alarm flag is true in all three rows while the expected lines differ, so the text
        // has to come from the state.
        console.liveState->updateZone("n-20", zone, {{"state", state}, {"alarm", true}});
        QVERIFY2(awaitUntil([&] { return card->lines().contains(line); }),
                 qPrintable(card->lines().join(" | ")));
        console.liveState->updateZone(
            "n-20", zone, {{"state", dev::DemoLiveState::quietZoneState}, {"alarm", false}});
        QVERIFY(awaitUntil([&] { return !card->lines().contains(line); }));
        // The same cards, and no request: only the channel spoke.
        QCOMPARE(screen->cards().at(zone - 1), card);
        QCOMPARE(console.requestsTo("GET", kNodaBase + "n-20/zones/config"), loads);
        // The runtime list was asked for as often as the configured one while the tab opened, so
        // one number serves for both.
        QCOMPARE(console.requestsTo("GET", kNodaBase + "n-20/zones/runtime"), loads);
    }

    void aChangeReachesTheDeviceAndShows_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<ObjectTabKind>("tab");
        QTest::addColumn<QString>("toast");
        // The login belongs to the row because no single one of these users has the rights for all
        // of the changes.
        QTest::addColumn<QString>("login");
        QTest::newRow("a re-read shows the device's new name")
            << Change::reread << ObjectTabKind::partitions << "Data re-read from the device."
            << kInstaller;
        // Arming takes its own right, which the engineer of the demo lacks.
        QTest::newRow("a group armed from its card")
            << Change::armGroup << ObjectTabKind::partitions << "Command sent." << kOperator;
        QTest::newRow("a PIN changed")
            << Change::changePin << ObjectTabKind::users << "PIN saved." << kInstaller;
        QTest::newRow("a user deleted")
            << Change::deleteUser << ObjectTabKind::users << "User deleted." << kInstaller;
        QTest::newRow("an icon uploaded")
            << Change::uploadIcon << ObjectTabKind::zones << "Icon uploaded." << kInstaller;
        QTest::newRow("a user added")
            << Change::addUser << ObjectTabKind::users << "User saved." << kInstaller;
        QTest::newRow("a user edited")
            << Change::editUser << ObjectTabKind::users << "User saved." << kInstaller;
    }
    void aChangeReachesTheDeviceAndShows()
    {
        QFETCH(Change, change);
        QFETCH(ObjectTabKind, tab);
        QFETCH(QString, toast);
        QFETCH(QString, login);
        // Declared before the console, so the picture's folder is removed after the console is
        // gone.
        QTemporaryDir folder;
        const QString png = folder.filePath("door.png");
        // A real picture and not arbitrary bytes, because the zone's avatar has to draw it after
        // the upload.
        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(png));
        ConfigConsole console(login);
        // Queued for each row, though the upload alone opens the file picker; in the other rows
        // the answer stays unused.
        console.desktop.files->answers.append(QUrl::fromLocalFile(png));
        // These are the double's own areas, so the checks at the end read what the service stores
        // and not what the screen claims.
        auto& lists = console.service.service().area<dev::DemoDeviceLists>();
        auto& commands = console.service.service().area<dev::DemoDeviceCommands>();
        DeviceConfigScreen* screen = console.open("n-20", tab);
        QVERIFY(screen);
        const QList<QJsonObject> before = screen->shownRecords();
        QVERIFY(!before.isEmpty());
        switch (change) {
        case Change::reread:
            QTest::mouseClick(screen->refreshButton(), Qt::LeftButton);
            break;
        case Change::armGroup:
            // The second card, which is group 2; the check below expects that number in the
            // command.
            QTest::mouseClick(screen->cards().at(1), Qt::LeftButton);
            // If the dialog does not come up, the failure prints the toasts, where the console may
            // have said why.
            QVERIFY2(awaitUntil([&] { return console.shows("armConfirm"); }),
                     qPrintable(console.toasts().join(" | ")));
            QVERIFY(console.press("armConfirm"));
            break;
        case Change::changePin: {
            // The first argument is the row and the second the action: 0 edits, 1 changes the PIN
            // and 2 deletes, as the cases here use them. Row 1 is the user with number 2.
            QTest::mouseClick(screen->usersTable()->actionButton(1, 1), Qt::LeftButton);
            DialogTextField* pin = nullptr;
            // The single equals sign is meant: each try stores the result of the search, and the
            // wait ends once it is not null.
            QVERIFY(awaitUntil(
                [&] { return pin = console.window.findChild<DialogTextField*>("newPinField"); }));
            QTest::keyClicks(pin->field(), "4321");
            // The new PIN is typed twice, and both fields have to agree for the save to go
            // through.
            QTest::keyClicks(console.window.findChild<DialogTextField*>("confirmPinField")->field(),
                             "4321");
            QVERIFY(console.press("pinSave"));
            break;
        }
        case Change::deleteUser:
            QTest::mouseClick(screen->usersTable()->actionButton(1, 2), Qt::LeftButton);
            QVERIFY2(awaitUntil([&] { return console.shows("deletionConfirm"); }),
                     qPrintable(console.toasts().join(" | ")));
            QVERIFY(console.press("deletionConfirm"));
            break;
        case Change::uploadIcon:
            // A click on the zone's picture leads to the file picker, which hands back the queued
            // file with no dialog to press.
            QTest::mouseClick(screen->cards().first()->avatar(), Qt::LeftButton);
            break;
        case Change::addUser:
        case Change::editUser: {
            if (change == Change::addUser)
                QTest::mouseClick(screen->addButton(), Qt::LeftButton);
            else
                QTest::mouseClick(screen->usersTable()->actionButton(1, 0), Qt::LeftButton);
            DialogTextField* name = nullptr;
            QVERIFY(awaitUntil([&] {
                return name = console.window.findChild<DialogTextField*>("deviceUserName");
            }));
            // A new user also needs a number and here gets a card. For an existing one the old
            // name is selected, so that the text inserted next replaces it instead of joining it.
            if (change == Change::addUser) {
                QTest::keyClicks(
                    console.window.findChild<DialogTextField*>("deviceUserNumber")->field(), "7");
                QTest::keyClicks(
                    console.window.findChild<DialogTextField*>("deviceUserTmCard")->field(),
                    "00AB77");
            } else {
                name->field()->selectAll();
            }
            // Typed as a keyboard layout would put it in; the test keys know only Latin letters.
            name->field()->insert(QStringLiteral("Кассир"));
            QVERIFY(console.press("deviceUserSave"));
            break;
        }
        }
        // The toast comes first and the reload may still be running, so the state of the screen is
        // waited for separately.
        QVERIFY2(awaitUntil([&] { return console.toasts().contains(toast); }),
                 qPrintable(console.toasts().join(" | ")));
        // The screen loads what the device now holds.
        QVERIFY(awaitUntil([&] {
            return console.screen() == screen &&
                   screen->view() == DeviceConfigScreen::View::records && !screen->isBusy();
        }));
        switch (change) {
        case Change::reread:
            // The titles are read anew in each try, because the names change only when the
            // reloaded list arrives.
            QVERIFY(awaitUntil(
                [&] { return console.titles().first() == dev::DemoDeviceLists::rereadName; }));
            QCOMPARE(console.requestsTo("GET", kNodaBase + "n-20/partitions/config/refresh"), 1);
            break;
        case Change::armGroup:
            // calls() holds every command the double took, so comparing the whole list shows that
            // nothing else was sent.
            QCOMPARE(commands.calls(), QStringList{"POST " + kNodaBase + "n-20/arm"});
            // For an object addressed directly the group's number travels in the query.
            QCOMPARE(commands.requests().first().query, "partitionNum=2");
            break;
        case Change::changePin:
            // The PIN belongs to user 2, the one in row 1. User 1 still has none, so the change
            // did not spill over.
            QCOMPARE(lists.pin("n-20", 2), std::optional<QString>("4321"));
            QCOMPARE(lists.pin("n-20", 1), std::nullopt);
            break;
        case Change::deleteUser:
            // The tab goes from three rows to two while the double goes from four users to three,
            // because it also keeps the one who is switched off and not shown.
            QVERIFY(awaitUntil([&] { return screen->usersTable()->rowCount() == 2; }));
            QCOMPARE(lists.users("n-20").size(), 3);
            for (const QJsonValue& user : lists.users("n-20"))
                QVERIFY(user["userNum"].toInt() != 2);
            for (int row = 0; row < screen->usersTable()->rowCount(); ++row)
                QVERIFY(!screen->usersTable()->cellText(row, 1).contains("Охранник"));
            break;
        case Change::uploadIcon:
            QCOMPARE(lists.iconUploads().size(), 1);
            // The first card is zone 1, and the upload has to name that zone in its path.
            QCOMPARE(lists.iconUploads().first().path, "noda/n-20/zones/1/icon");
            QCOMPARE(lists.iconUploads().first().fileName, "door.png");
            QCOMPARE(lists.iconUploads().first().size, QFileInfo(png).size());
            // The picker was opened just once.
            QCOMPARE(console.desktop.files->calls.size(), 1);
            // The reloaded record names the picture the double now keeps for the zone.
            QVERIFY(awaitUntil([&] {
                // Looked up again in each try, since the reload may replace the cards and their
                // avatars.
                ZoneIconAvatar* avatar = screen->cards().first()->avatar();
                return avatar->imageUrl().endsWith(dev::DemoDeviceLists::iconsBase +
                                                   "n-20/zones/1?v=1") &&
                       avatar->image()->showing() == ApiImage::Showing::raster;
            }));
            break;
        case Change::addUser:
        case Change::editUser: {
            // The number typed for the new user, or that of the user in row 1.
            const int number = change == Change::addUser ? 7 : 2;
            QJsonObject stored;
            for (const QJsonValue& user : lists.users("n-20")) {
                if (user["userNum"].toInt() == number)
                    stored = user.toObject();
            }
            QCOMPARE(stored.value("name").toString(), QStringLiteral("Кассир"));
            // Four users are stored at the start, including the one who is switched off: adding
            // makes five, and editing leaves four.
            QCOMPARE(lists.users("n-20").size(), change == Change::addUser ? 5 : 4);
            if (change == Change::addUser) {
                // Nothing was chosen about permissions in the dialog, so the new record is saved
                // with a mask of 0.
                QCOMPARE(stored.value("tmCard").toString(), QStringLiteral("00AB77"));
                QCOMPARE(stored.value("permissionMask"), QJsonValue(0));
            } else {
                // The mask older firmware keeps as "permissions" goes back as the mask, and the
                // keys the console does not read go back as they came.
                QCOMPARE(stored.value("permissionMask"), QJsonValue(3));
                QCOMPARE(stored.value("permissions"), QJsonValue(3));
                QCOMPARE(stored.value("hasPin"), QJsonValue(false));
                QCOMPARE(stored.value("updatedAt").toString(),
                         QStringLiteral("2026-12-01T17:40:00Z"));
                QCOMPARE(stored.value("tmCardId").toString(), QStringLiteral("A1B2C"));
            }
            // The second column holds the name. The wait covers the time between the stored change
            // and the table that shows it.
            QVERIFY(awaitUntil([&] {
                for (int row = 0; row < screen->usersTable()->rowCount(); ++row) {
                    if (screen->usersTable()->cellText(row, 1) == u"Кассир")
                        return true;
                }
                return false;
            }));
            break;
        }
        }
    }

    // The bank's hub is armed, which locks its configuration but not its arming: a group of its
    // first device is armed from its card on the command back end.
    void aGroupOfTheHubsDeviceIsArmedFromItsCard()
    {
        ConfigConsole console(kOperator);
        auto& commands = console.service.service().area<dev::DemoDeviceCommands>();
        // The demo's first device of the hub fails every command; here it answers.
        commands.addDevice(dev::DemoDeviceCommands::failingDevice);
        DeviceConfigScreen* screen = console.open("h-10", ObjectTabKind::partitions);
        QVERIFY(screen);
        QCOMPARE(console.titles(), (QStringList{"Торговый зал", "Склад", "Офис", "Подсобка"}));
        // The first card is group 1, the number expected in the command's body.
        QTest::mouseClick(screen->cards().at(0), Qt::LeftButton);
        QVERIFY2(awaitUntil([&] { return console.shows("armConfirm"); }),
                 qPrintable(console.toasts().join(" | ")));
        QVERIFY(console.press("armConfirm"));
        QVERIFY2(awaitUntil([&] { return console.toasts().contains("Command sent."); }),
                 qPrintable(console.toasts().join(" | ")));
        // The command names the device d-11 and not the hub h-10 whose card is open.
        QCOMPARE(commands.calls(), QStringList{"POST " + kHubBase + "d-11/arm"});
        // On this back end the group's number is sent in the body, where the direct path puts it
        // in the query.
        QCOMPARE(QJsonDocument::fromJson(commands.requests().first().body).object(),
                 (QJsonObject{{"partition", 1}}));
    }

    // One zone's round on the pharmacy's device, each step through the real dialogs and the
    // double: renamed, disabled, taken again on its free number, then bypassed.
    void aZoneIsEditedDisabledAddedAgainAndBypassed()
    {
        ConfigConsole console(kInstaller);
        DeviceConfigScreen* screen = console.open("n-20", ObjectTabKind::zones);
        QVERIFY(screen);
        // The titles at the start are the measure for the later steps: twelve cards, eleven once
        // one zone is off, and twelve again.
        const QStringList loaded = console.titles();
        QCOMPARE(loaded.mid(0, 3), (QStringList{"Входная дверь", "Зона 2", "Окно склада"}));
        // A step is over when the same screen shows records and is no longer busy; clicking sooner
        // could hit cards that are about to be reloaded.
        const auto settledRecords = [&] {
            return awaitUntil([&] {
                return console.screen() == screen &&
                       screen->view() == DeviceConfigScreen::View::records && !screen->isBusy();
            });
        };
        // Takes the card's position, counted from 0, and gives the editor's name field, or null if
        // the editor does not appear in time.
        const auto openEditor = [&](int card) -> DialogTextField* {
            QTest::mouseClick(screen->cards().at(card)->editButton(), Qt::LeftButton);
            DialogTextField* name = nullptr;
            awaitUntil(
                [&] { return name = console.window.findChild<DialogTextField*>("nameField"); });
            return name;
        };
        const QString saved = "Configuration saved.";

        // Renamed: the list the screen loads again holds the new name.
        DialogTextField* name = openEditor(2);
        QVERIFY(name);
        // The old name is selected first, so that typing replaces it.
        name->field()->selectAll();
        QTest::keyClicks(name->field(), "Shop window");
        QVERIFY(console.press("editorSave"));
        QVERIFY2(awaitUntil([&] { return console.toasts().contains(saved); }),
                 qPrintable(console.toasts().join(" | ")));
        QVERIFY(settledRecords());
        QVERIFY(awaitUntil([&] { return console.titles().contains("Shop window"); }));

        // Disabled: asked first, then saved off, and the card is gone.
        QVERIFY(openEditor(2));
        QVERIFY(console.press("editorDelete"));
        QVERIFY(awaitUntil([&] { return console.shows("deletionConfirm"); }));
        QVERIFY(console.press("deletionConfirm"));
        // The conditions are polled together, because the screen may look settled with the old
        // list just before the reload begins.
        QVERIFY(awaitUntil([&] {
            return console.screen() == screen &&
                   screen->view() == DeviceConfigScreen::View::records && !screen->isBusy() &&
                   console.titles().size() == loaded.size() - 1 &&
                   !console.titles().contains("Shop window");
        }));
        // Keeps the last of the saves of zone 3, as the steps of this test send several. With none
        // the object is empty, and the comparisons that use it fail.
        const auto lastSave = [&] {
            QJsonObject body;
            for (const dev::ReceivedRequest& request : console.service.server().received()) {
                if (request.method == "PUT" && request.path == kNodaBase + "n-20/zones/3/config")
                    body = QJsonDocument::fromJson(request.body).object();
            }
            return body;
        };
        QCOMPARE(lastSave().value("enabled"), QJsonValue(false));
        // Disabling sends the record with its new name, and that is what lets the zone come back
        // under it later.
        QCOMPARE(lastSave().value("name"), QJsonValue("Shop window"));

        // Added again: its number leads the free ones, and the new editor saves it on.
        QVERIFY(screen->addButton() && screen->addButton()->isActive());
        QTest::mouseClick(screen->addButton(), Qt::LeftButton);
        QListWidget* free = nullptr;
        QVERIFY(awaitUntil(
            [&] { return free = console.window.findChild<QListWidget*>("freeSlotList"); }));
        // Zones 3, 6 and 8 are off; 3 comes first.
        QCOMPARE(free->count(), 3);
        // The zone is picked by keyboard: the first row is made current and Return accepts it.
        free->setCurrentRow(0);
        free->setFocus();
        QTest::keyClick(free, Qt::Key_Return);
        QVERIFY(
            awaitUntil([&] { return console.window.findChild<DialogTextField*>("nameField"); }));
        // Saved without typing anything, so the name and the enabled flag checked below come from
        // the editor's own starting values.
        QVERIFY(console.press("editorSave"));
        QVERIFY(awaitUntil([&] {
            return console.screen() == screen &&
                   screen->view() == DeviceConfigScreen::View::records && !screen->isBusy() &&
                   console.titles().size() == loaded.size();
        }));
        // The zone returns to its old place, by number and not at the end of the list.
        QCOMPARE(console.titles().at(2), "Shop window");
        QCOMPARE(lastSave().value("enabled"), QJsonValue(true));

        // Bypassed from its editor: the device is told, the editor stays open.
        QVERIFY(openEditor(0));
        QVERIFY(awaitUntil([&] { return console.shows("bypassZone"); }));
        QVERIFY(console.press("bypassZone"));
        QVERIFY2(awaitUntil([&] { return console.toasts().contains("Command sent."); }),
                 qPrintable(console.toasts().join(" | ")));
        // Stays empty if no such command was received, and then the comparison fails.
        QJsonObject bypass;
        for (const dev::ReceivedRequest& request : console.service.server().received()) {
            if (request.method == "POST" && request.path == kNodaBase + "n-20/zones/1/bypass")
                bypass = QJsonDocument::fromJson(request.body).object();
        }
        QCOMPARE(bypass, (QJsonObject{{"on", true}}));
        // Bypassing is a command and not a save, so the editor remains and has to be closed by its
        // own button.
        QVERIFY(console.shows("editorSave"));
        QVERIFY(console.press("editorCancel"));
    }

    // The bank's hub is armed and locks its devices' configuration; on the disarmed hub of the
    // demo a device's zone is renamed through its editor: the save goes to the command back end
    // with the whole record the screen holds, and the list read again shows the new name.
    void aZoneOfAHubsDeviceIsEditedOnTheCommandBackEnd()
    {
        const QString device = dev::DemoDeviceLists::disarmedHubDevice;
        ConfigConsole console(kInstaller);
        DeviceConfigScreen* screen =
            console.open(dev::DemoDeviceLists::disarmedHub, ObjectTabKind::zones);
        QVERIFY(screen);
        // The hub's device is chosen without a click, so the editor that opens below works on it.
        QCOMPARE(screen->deviceId(), device);
        // With no lock notice the configuration may be changed, which the rest of the test depends
        // on.
        QCOMPARE(screen->notice(), nullptr);
        QCOMPARE(console.titles().mid(0, 3),
                 (QStringList{"Входная дверь", "Зона 2", "Окно склада"}));
        QVERIFY(screen->cards().at(2)->editButton());
        QTest::mouseClick(screen->cards().at(2)->editButton(), Qt::LeftButton);
        DialogTextField* name = nullptr;
        QVERIFY(awaitUntil(
            [&] { return name = console.window.findChild<DialogTextField*>("nameField"); }));
        name->field()->selectAll();
        QTest::keyClicks(name->field(), "Shop window");
        QVERIFY(console.press("editorSave"));
        QVERIFY2(awaitUntil([&] { return console.toasts().contains("Configuration saved."); }),
                 qPrintable(console.toasts().join(" | ")));
        QVERIFY(awaitUntil([&] {
            // value() gives an empty string while the reloaded list is still shorter, where at()
            // would stop the program.
            return console.screen() == screen &&
                   screen->view() == DeviceConfigScreen::View::records && !screen->isBusy() &&
                   console.titles().value(2) == "Shop window";
        }));

        QList<QJsonObject> saves;
        // One pass does two things: it collects the saves of any zone 3, whatever the device, and
        // makes sure that no request went to this device on the direct path.
        for (const dev::ReceivedRequest& request : console.service.server().received()) {
            if (request.method == "PUT" && request.path.endsWith("/zones/3/config"))
                saves << QJsonDocument::fromJson(request.body).object();
            QVERIFY2(!request.path.startsWith(kNodaBase + device), qPrintable(request.path));
        }
        // There is one save in all and one on this exact path, so together the two counts show
        // that it went to the command back end and nowhere else.
        QCOMPARE(console.requestsTo("PUT", kHubBase + device + "/zones/3/config"), 1);
        QCOMPARE(saves.size(), 1);
        // The configured record with the runtime's keys laid over it (its "bypass" read as
        // "bypassAllowed"), and the editor's values over them.
        const QJsonObject expected{
            {"zoneNum", 3},           {"name", "Shop window"}, {"partitionNum", 2},
            {"type", "INSTANT"},      {"algorithmId", 3},      {"state", 0},
            {"enabled", true},        {"entryDelayS", 0},      {"exitDelayS", 0},
            {"bypassAllowed", false}, {"chimeMode", false},    {"instant", false}};
        // The whole body is compared, so a key that is lost and a key that should not be sent both
        // fail.
        QCOMPARE(saves.first(), expected);
    }

    // The engineer may change a device while it is disarmed and is told why not while it is
    // armed; the operator never may, and is told nothing.
    void whoMayChangeTheDevice_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("object");
        QTest::addColumn<ObjectTabKind>("tab");
        QTest::addColumn<QString>("notice");
        // The add button: absent, shown but doing nothing, or at hand.
        QTest::addColumn<QString>("add");
        // On the users tab this means the buttons in a row; on the others it is the editor's
        // button on a card.
        QTest::addColumn<bool>("actions");
        // The same text is expected for both tabs of the armed bank; the remaining rows expect no
        // notice.
        const QString armed = "This object is armed. Configuration changes are unavailable until "
                              "it is disarmed.";
        QTest::newRow("engineer, disarmed pharmacy, users")
            << kInstaller << "n-20" << ObjectTabKind::users << QString() << "active" << true;
        QTest::newRow("engineer, disarmed pharmacy, zones")
            << kInstaller << "n-20" << ObjectTabKind::zones << QString() << "active" << true;
        // On an armed object the users tab loses its buttons altogether, while the groups tab in
        // the next row keeps an add button that does nothing and cards that still open.
        QTest::newRow("engineer, armed bank, users")
            << kInstaller << "h-10" << ObjectTabKind::users << armed << "absent" << false;
        QTest::newRow("engineer, armed bank, groups")
            << kInstaller << "h-10" << ObjectTabKind::partitions << armed << "inactive" << true;
        QTest::newRow("operator, disarmed pharmacy, users")
            << kOperator << "n-20" << ObjectTabKind::users << QString() << "absent" << false;
        // The bank is armed here too, yet no notice is expected: the operator could not change it
        // when disarmed either.
        QTest::newRow("operator, armed bank, zones")
            << kOperator << "h-10" << ObjectTabKind::zones << QString() << "absent" << false;
    }
    void whoMayChangeTheDevice()
    {
        QFETCH(QString, login);
        QFETCH(QString, object);
        QFETCH(ObjectTabKind, tab);
        QFETCH(QString, notice);
        QFETCH(QString, add);
        QFETCH(bool, actions);
        const bool engineer = login == kInstaller;
        ConfigConsole console(login);
        DeviceConfigScreen* screen = console.open(object, tab);
        QVERIFY(screen);
        QCOMPARE(screen->view(), DeviceConfigScreen::View::records);
        // A missing notice reads as an empty text, which is how the rows without one describe it.
        QCOMPARE(screen->notice() ? screen->notice()->text() : QString(), notice);
        // An engineer sees the add button of an armed device's zones, but it does nothing.
        const QString shown = !screen->addButton()              ? "absent"
                              : screen->addButton()->isActive() ? "active"
                                                                : "inactive";
        QCOMPARE(shown, add);
        // Reading the device again changes nothing on it, so the button works in each row, for the
        // operator and on an armed object alike.
        QVERIFY(screen->refreshButton()->isActive());
        if (tab == ObjectTabKind::users) {
            // Without a row, the missing button checked next would say nothing about rights.
            QVERIFY(screen->usersTable()->rowCount() > 0);
            // The table gives null where a row has no such button, so the conversion to bool tells
            // whether it is there.
            QCOMPARE(bool(screen->usersTable()->actionButton(0, 0)), actions);
        } else {
            QVERIFY(!screen->cards().isEmpty());
            // The editor still opens on an armed device, to show the record.
            QCOMPARE(bool(screen->cards().first()->editButton()), engineer && actions);
        }
    }
};

ZT_WIDGET_TEST_MAIN(DeviceConfigRoadTest)
#include "DeviceConfigRoadTest.moc"
