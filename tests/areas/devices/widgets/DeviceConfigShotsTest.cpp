// The device configuration screen's cards, users table, views and dialogs in Russian, Kazakh and
// English, at 1280×800 and in the smallest window the console allows. Each shot is checked to
// fit. With SHOTS naming a folder, each is also written there as device-config-<what>-<size>-
// <lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/devices/tests_areas_devices_widgets
//       DeviceConfigShotsTest
#include "areas/devices/config/DeviceConfigMode.h"
#include "areas/devices/texts/DeviceConfigTexts.h"
#include "areas/devices/widgets/config/ArmPartitionDialog.h"
#include "areas/devices/widgets/config/ChangePinDialog.h"
#include "areas/devices/widgets/config/ConfigLockNotice.h"
#include "areas/devices/widgets/config/DeviceUserDialog.h"
#include "areas/devices/widgets/config/DeviceUserGroupSelector.h"
#include "areas/devices/widgets/config/DeviceUsersTable.h"
#include "areas/devices/widgets/config/DialogTextField.h"
#include "areas/devices/widgets/config/FreeSlotPickerDialog.h"
#include "areas/devices/widgets/config/GroupCard.h"
#include "areas/devices/widgets/config/NoUsersView.h"
#include "areas/devices/widgets/config/RecordDetailsDialog.h"
#include "areas/devices/widgets/config/TabMessageView.h"
#include "areas/devices/widgets/config/ZoneCard.h"
#include "kit/components/LabeledTextField.h"
#include "kit/components/OverlayDialog.h"
#include "l10n/AppTexts.h"
#include "support/JsonTesting.h"
#include "support/Screenshots.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>

using namespace zt;
using namespace zt::testing;

namespace config_shots {

// Ordinary words followed by 300 letters without a space: the tail offers no place to break a
// line, so a widget that cannot shorten or clip its text would outgrow the window.
const QString kLong =
    QStringLiteral("Очень длинное название зоны у входа в склад номер один ") + QString(300, u'Ж');

// Covers the awkward cases in one grid: a name containing markup, a record without a name, one
// written right to left, one without a state, and the long name. The last record goes through
// QJsonDocument because kLong cannot be placed inside a raw string literal.
QList<QJsonObject> zones()
{
    return {jsonObject(R"({"zoneNum":1,"name":"Hall","algorithmId":2,"state":0})"),
            jsonObject(R"({"zoneNum":2,"name":"<b>Kitchen</b>","algorithmId":7,"state":3})"),
            jsonObject(R"({"zoneNum":3,"algorithmId":10,"state":6})"),
            jsonObject(R"({"zoneNum":4,"name":"مدخل المستودع","algorithmId":99})"),
            jsonObject(
                QJsonDocument(
                    QJsonObject{{"zoneNum", 5}, {"name", kLong}, {"algorithmId", 9}, {"state", 5}})
                    .toJson())};
}

// The state comes as a word in the first record, as a number in the next two and not at all in the
// last; the second record has no name either.
QList<QJsonObject> groups()
{
    return {jsonObject(R"({"partitionNum":1,"name":"Office","state":"armed"})"),
            jsonObject(R"({"partitionNum":2,"state":6})"),
            jsonObject(R"({"partitionNum":3,"name":"Warehouse","state":0})"),
            jsonObject(QJsonDocument(QJsonObject{{"partitionNum", 4}, {"name", kLong}}).toJson())};
}

// The rows differ in what they lack or overdo: the second user is disabled, the third has no name,
// a dash for the card and no groups, and the fourth has the long name, a card of 60 digits and all
// four groups.
QList<QJsonObject> users()
{
    return {jsonObject(R"({"num":1,"name":"Anna","tmCard":"00A1B2C3D4","partitions":[1,2]})"),
            jsonObject(R"({"num":2,"name":"Bob","tmCard":"12345","partitions":[3],)"
                       R"("enabled":false})"),
            jsonObject(R"({"num":3,"tmCard":"-","partitions":[]})"),
            jsonObject(QJsonDocument(QJsonObject{{"num", 4},
                                                 {"name", kLong},
                                                 {"tmCard", QString(60, u'7')},
                                                 {"partitions", QJsonArray{1, 2, 3, 4}}})
                           .toJson())};
}

// Names every group that the users above belong to, so the table can show a name for each of them.
const QMap<int, QString> kGroupNames{{1, "Office"}, {2, "Hall"}, {3, "Warehouse"}, {4, "Yard"}};

// The values count up from 0 and serve as indexes into kNames. A new shot needs its name at the
// same position there, and userDialog has to stay last because the rows are counted up to it.
enum Shot
{
    zonesGrid,
    groupsGrid,
    usersTable,
    freeSlots,
    changePin,
    armGroup,
    // A group whose record names no number: the title without one.
    armUnnumbered,
    details,
    loadError,
    notFound,
    noUsers,
    userDialog,
};

// Listed in the order of Shot. The entry becomes part of the file name, so changing one changes
// where the shot is written.
const char* const kNames[] = {"zones", "groups",    "users",          "free-slots",
                              "pin",   "arm",       "arm-unnumbered", "details",
                              "error", "not-found", "no-users",       "user"};

} // namespace config_shots

using namespace config_shots;

class DeviceConfigShotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One service and one scope serve all rows; the cards and the user dialog are built on this
    // scope.
    void initTestCase() { m_scope = m_service.start(); }
    // Restoring the language once at the end is enough, since each row sets its own before it
    // builds anything.
    void cleanupTestCase() { setCurrentTexts(AppTextsRu); }

    void theShots_data()
    {
        // The end is one past the last shot, so userDialog itself gets its rows too.
        addShotRowsIndexed(zonesGrid, userDialog + 1, [](int shot) { return kNames[shot]; });
    }
    // Works in two steps: the first switch fills the page before the window is shown, the second
    // opens a dialog over the visible window. The widgets gathered in mustFit on the way are
    // measured at the end, just before the shot is saved.
    void theShots()
    {
        QFETCH(int, shot);
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        QWidget window;
        paintAsPage(window);
        window.resize(size);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(16, 16, 16, 16);
        column->setSpacing(12);
        QList<QWidget*> mustFit;
        // Shots that consist of a dialog fall to the default branch, which leaves the page empty
        // behind it.
        switch (Shot(shot)) {
        case zonesGrid:
        case groupsGrid: {
            auto* notice = new ConfigLockNotice(
                QStringLiteral("This object is armed. Configuration changes are unavailable "
                               "until it is disarmed."),
                &window);
            column->addWidget(notice);
            mustFit.append(notice);
            auto* grid = new QGridLayout;
            grid->setSpacing(12);
            const QList<QJsonObject> records = shot == zonesGrid ? zones() : groups();
            for (int i = 0; i < records.size(); ++i) {
                // The cast gives both branches of the conditional one type, as pointers to two
                // different card classes have no common type by themselves. The flag after the
                // record is true for all zones and false for the second group alone, so the groups
                // shot shows cards with either value.
                DeviceRecordCard* card =
                    shot == zonesGrid ? static_cast<DeviceRecordCard*>(new ZoneCard(
                                            *m_scope, records.at(i), true, [] {}, [] {}, [] {}))
                                      : new GroupCard(
                                            *m_scope, records.at(i), i != 1, [] {}, [] {}, [] {});
                // Fills two columns row by row: the fifth record, i = 4, lands in row 2, column 0.
                grid->addWidget(card, i / 2, i % 2);
                mustFit.append(card);
            }
            column->addLayout(grid);
            // The stretch takes the height left over, so the cards stay together at the top and
            // are not pulled apart.
            column->addStretch(1);
            break;
        }
        case usersTable: {
            auto* table = new DeviceUsersTable(
                users(), kGroupNames, true, [](const QJsonObject&) {}, [](const QJsonObject&) {},
                [](const QJsonObject&) {}, &window);
            // The stretch factor gives the table the whole height of the page.
            column->addWidget(table, 1);
            mustFit.append(table);
            break;
        }
        case loadError:
            column->addWidget(new TabMessageView(
                                  QStringLiteral("shieldWarning"),
                                  DeviceConfigTexts::loadFailed(DeviceConfigTexts::zonesTitle()),
                                  DeviceConfigTexts::sessionExpired(), [] {}, &window),
                              1);
            break;
        case notFound:
            column->addWidget(new TabMessageView(
                                  QStringLiteral("codeScan"),
                                  DeviceConfigTexts::notFound(DeviceConfigTexts::groupsTitle()),
                                  DeviceConfigTexts::notFoundText(), [] {}, &window),
                              1);
            break;
        case noUsers:
            column->addWidget(new NoUsersView(&window), 1);
            break;
        default:
            column->addStretch(1);
            break;
        }
        window.show();
        // The dialogs open only after the window is on screen, so they are placed over a page that
        // already has its size.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        switch (Shot(shot)) {
        case freeSlots: {
            QList<QJsonObject> slots;
            // Ten slots out of numerical order. Slot 3 alone gets the long name and the others an
            // empty one, so both kinds of row stand in one list. The text has no quotes or
            // backslashes and can go into the JSON as it is.
            for (int n : {12, 3, 7, 1, 9, 15, 4, 2, 11, 5})
                slots.append(jsonObject(QStringLiteral(R"({"zoneNum":%1,"name":"%2"})")
                                            .arg(n)
                                            .arg(n == 3 ? kLong : QString())
                                            .toUtf8()));
            showFreeSlotPicker(&window, DeviceConfigTexts::pickFreeZone(), slots,
                               DeviceConfigMode::zones);
            break;
        }
        case changePin: {
            showChangePinDialog(&window);
            auto* dialog = window.findChild<OverlayDialog*>("changePinDialog");
            QVERIFY(dialog);
            QLineEdit* pin = dialog->findChild<DialogTextField*>("newPinField")->field();
            // Types a value with a letter in it and presses Return, so the shot shows the dialog
            // after an attempt to submit that value.
            QTest::keyClicks(pin, "12a");
            QTest::keyClick(pin, Qt::Key_Return);
            break;
        }
        case armGroup:
            showArmPartitionDialog(&window, 3);
            break;
        case armUnnumbered:
            showArmPartitionDialog(&window, std::nullopt);
            break;
        case details:
            showRecordDetailsDialog(&window, QStringLiteral("Hall"), DeviceConfigMode::zones,
                                    jsonObject(R"({"name":"Hall","algorithmId":2,)"
                                               R"("partitionNum":1,"entryDelayS":30,)"
                                               R"("exitDelayS":45,"bypassAllowed":true})"));
            break;
        case userDialog: {
            // A long name, an unnamed group and a number the device does not name, menu open.
            QMap<int, QString> names = kGroupNames;
            // Inserting under an existing key replaces its value, so group 2 loses its name in
            // this copy while kGroupNames stays as it was. Group 30, which the user record below
            // lists, gets no entry at all.
            names.insert(2, QString());
            names.insert(5, kLong);
            for (int n = 6; n <= 9; ++n)
                names.insert(n, QStringLiteral("Склад %1").arg(n));
            showDeviceUserDialog(&window, *m_scope, QStringLiteral("n-20"),
                                 jsonObject(R"({"userNum":2,"name":"Bob","tmCardId":"A1B2C",)"
                                            R"("partitions":[1,2,7,30]})"),
                                 names);
            // The selector is looked up after the dialog has opened, because it is created as part
            // of it.
            auto* groups = window.findChild<DeviceUserGroupSelector*>("deviceUserGroups");
            QVERIFY(groups);
            groups->setOpen(true);
            break;
        }
        default:
            break;
        }
        // Lets the waiting layout and paint events run first; measured at once, a dialog could
        // still have its size from before the layout.
        QTest::qWait(30);
        // The dialogs are widgets of the kit without meta-objects of their own: found by name.
        for (const char* name : {"freeSlotPickerDialog", "changePinDialog", "armPartitionDialog",
                                 "recordDetailsDialog", "deviceUserDialog"}) {
            // Rows without a dialog find none of these names. Of an open dialog only the card is
            // measured.
            if (auto* dialog = window.findChild<OverlayDialog*>(QLatin1StringView(name)))
                mustFit.append(dialog->card());
        }
        // On failure the object name tells which of the gathered widgets went over the edge.
        for (QWidget* widget : mustFit)
            QVERIFY2(fitsIn(*widget, window), qPrintable(widget->objectName()));
        QVERIFY(saveShot(window, QStringLiteral("device-config-%1-%2-%3")
                                     .arg(QString::fromLatin1(kNames[shot]), variant, lang)));
    }

private:
    // Declared before the scope, so that the scope is destroyed first, while the service it was
    // started from still exists.
    ServiceDouble m_service;
    std::unique_ptr<ProviderScope> m_scope;
};

ZT_WIDGET_TEST_MAIN(DeviceConfigShotsTest)
#include "DeviceConfigShotsTest.moc"
