/*
 * Opens the object settings dialog over a window, with a session on the service double, and checks
 * its menu, the panel behind each section, the device card and what happens on closing. A test
 * shapes its object and queues its replies first, then opens the dialog, because for a noda object
 * the device record is requested on opening. Choosing a section changes what panel() returns, so
 * the panel is fetched again after each choice. Menu, locks and opening section can be checked at
 * once, whereas the record, the picture and the panels' loads are awaited. Live states are
 * delivered through the provider scope that the dialog watches.
 */
#include "areas/objects/widgets/settings/ObjectSettingsDialog.h"
#include "SettingsTesting.h"
#include "api/session/AuthNotifier.h"
#include "areas/devices/DeviceLiveStatesNotifier.h"
#include "areas/devices/DeviceStatusReport.h"
#include "areas/devices/settings/BacklightNotifier.h"
#include "areas/devices/widgets/settings/BacklightPanel.h"
#include "areas/devices/widgets/settings/MaintenanceActionRow.h"
#include "areas/devices/widgets/settings/MaintenancePanels.h"
#include "areas/devices/widgets/settings/OutputTile.h"
#include "areas/devices/widgets/settings/OutputsPanel.h"
#include "areas/devices/widgets/settings/SignalPanel.h"
#include "areas/devices/widgets/settings/SmsRecipientsPanel.h"
#include "areas/devices/widgets/settings/TimeZonePanel.h"
#include "areas/devices/widgets/settings/UserGuidePage.h"
#include "areas/objects/widgets/settings/DeleteObjectPanel.h"
#include "areas/objects/widgets/settings/DeviceSettingsPanel.h"
#include "areas/objects/widgets/settings/ObjectSettingsNavItem.h"
#include "areas/objects/widgets/settings/SettingsDeviceCardView.h"
#include "areas/objects/widgets/settings/ShowObjectSettingsDialog.h"
#include "devserver/DemoDeviceRecords.h"
#include "kit/components/DangerActionTile.h"
#include "kit/components/LineClampedText.h"
#include "kit/widgets/ApiImage.h"
#include "support/Await.h"
#include "support/TestMain.h"

#include <QtCore/QJsonDocument>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

using namespace zt;
using namespace zt::testing;

namespace settingsdialog {

// Gives back the dialog found over the window, or null when none is shown. The caller does not own
// it: closing destroys it, so a test that closes it keeps a QPointer.
ObjectSettingsDialog* openSettings(SettingsSession& open, const MonitoredObject& object)
{
    showObjectSettingsDialog(&open.window, *open.session.scope, object);
    return shownOver<ObjectSettingsDialog>(open.window);
}

// Holds one entry for each menu item, group captions not included, so its size is the number of
// sections offered.
QList<ObjectSettingsSection> menuSections(const ObjectSettingsDialog& dialog)
{
    QList<ObjectSettingsSection> sections;
    for (const ObjectSettingsNavItem* item : dialog.menuItems())
        sections.append(item->entry().section);
    return sections;
}

// Null when the menu does not offer the section, which depends on the role and the type of object.
// Most callers use the result unchecked, so they may ask just for sections their session has.
ObjectSettingsNavItem* menuItem(const ObjectSettingsDialog& dialog, ObjectSettingsSection section)
{
    for (ObjectSettingsNavItem* item : dialog.menuItems()) {
        if (item->entry().section == section)
            return item;
    }
    return nullptr;
}

// Counts the requests for a device's record alone. The prefix "/api/v1/noda/" is 13 characters
// long, so mid(13) is what follows it: "n-20" has no slash and counts, while "n-20/net-mode" and
// "objects/trash" have one and do not. Each comparison adds 0 or 1.
qsizetype recordRequests(SettingsSession& open)
{
    qsizetype sent = 0;
    for (const auto& request : open.session.service.server().received())
        sent += request.method == "GET" && request.path.startsWith("/api/v1/noda/") &&
                !request.path.mid(13).contains(u'/');
    return sent;
}

// Takes the way of a real report through DeviceStatusReport::read, so the reading of the message
// is tested too. The device id goes inside the payload here and replaces one that the given state
// may already hold.
void deliverDeviceState(SettingsSession& open, const QString& deviceId, const QJsonObject& state)
{
    QJsonObject payload = state;
    payload.insert("deviceId", deviceId);
    open.session.scope->notifier(deviceLiveStatesProvider)
        .onDeviceStatusReport(DeviceStatusReport::read(
            QJsonObject{{"type", "NODA_DEVICE_STATE"}, {"payload", payload}}));
}

} // namespace settingsdialog

using namespace settingsdialog;

// Makes the enum usable in a QVariant. The macro has to stand at global scope, which is why it
// comes after the namespace and names the type in full.
Q_DECLARE_METATYPE(zt::ObjectSettingsSection)

class ObjectSettingsDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theMenuHasItsSectionsInThreeGroups_data()
    {
        QTest::addColumn<QString>("role");
        // The object's type travels as an int, so that no metatype is needed for it, and is turned
        // back in the test.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("sections");
        // Twelve is the full menu. The head of operators and the hub each have one section fewer;
        // the rows check the number and not which one is missing.
        QTest::newRow("noda, owner") << "OWNER" << int(MonitoredObjectType::noda) << 12;
        QTest::newRow("noda, head of installation")
            << "HEAD_OF_INSTALLATION" << int(MonitoredObjectType::noda) << 12;
        QTest::newRow("noda, head of operators")
            << "HEAD_OF_OPERATORS" << int(MonitoredObjectType::noda) << 11;
        QTest::newRow("hub, owner") << "OWNER" << int(MonitoredObjectType::hub) << 11;
    }
    void theMenuHasItsSectionsInThreeGroups()
    {
        QFETCH(QString, role);
        QFETCH(int, type);
        QFETCH(int, sections);
        // The role belongs to the session and has to be given here, before the dialog builds its
        // menu from it.
        SettingsSession open(role);
        MonitoredObject object = settingsPharmacy();
        object.type = MonitoredObjectType(type);
        ObjectSettingsDialog* dialog = openSettings(open, object);
        QVERIFY(dialog);
        QCOMPARE(menuSections(*dialog).size(), sections);
        // "DANGER ZONE" precedes the factory reset even when it stands alone.
        QCOMPARE(dialog->menuCaptions(), (QStringList{"SPACE SETTINGS", "DEVICE", "DANGER ZONE"}));
        QCOMPARE(dialog->current(), ObjectSettingsSection::signal);
        QCOMPARE(dialog->paneTitle()->text(), "Signal");
        QVERIFY(menuItem(*dialog, ObjectSettingsSection::signal)->entry().selected);
        // The keyboard starts on the selected menu item, so the arrow and Tab keys have a place to
        // go from.
        QCOMPARE(open.window.focusWidget(), menuItem(*dialog, ObjectSettingsSection::signal));
        // At most 1080 wide, and 28 px from the smallest window's top and bottom.
        QCOMPARE(dialog->card()->geometry(), QRect((1366 - 1080) / 2, 28, 1080, 768 - 56));
    }

    void anArmedObjectKeepsTheDestructiveSectionsShut()
    {
        SettingsSession open;
        ObjectSettingsDialog* dialog = openSettings(open, settingsPharmacy("ARMED"));
        QVERIFY(dialog->isArmed());
        ObjectSettingsNavItem* reset = menuItem(*dialog, ObjectSettingsSection::factoryReset);
        ObjectSettingsNavItem* deletion = menuItem(*dialog, ObjectSettingsSection::deleteObject);
        // A locked section stays in the menu with its reason as a hint, so the user learns what to
        // do instead of missing the item.
        QVERIFY(!reset->isPressable());
        QCOMPARE(reset->hint()->text(), "Unavailable: disarm the device first.");
        QCOMPARE(deletion->hint()->text(), "Unavailable while armed");
        // QColor stores the alpha as an integer, so 0.35 does not come back exactly and is
        // compared with a margin.
        QVERIFY(qAbs(reset->ringColour().alphaF() - 0.35) < 0.01);
        QCOMPARE(labelColour(reset->label()), QColor(0x6E, 0x6E, 0x73));
        // Goes past the locked item: choose() has to refuse by itself, and the section shown
        // before stays.
        dialog->choose(ObjectSettingsSection::factoryReset);
        QCOMPARE(dialog->current(), ObjectSettingsSection::signal);
        // The panels are given the armed flag.
        dialog->choose(ObjectSettingsSection::reboot);
        // Rebooting is locked in another way than the factory reset: its section opens while
        // armed, but the row in it offers no action and the hint says why.
        auto* reboot = dynamic_cast<RebootPanel*>(dialog->panel());
        QVERIFY(reboot);
        QCOMPARE(reboot->deviceId(), QString("n-20"));
        QVERIFY(!reboot->row()->hasAction());
        QCOMPARE(reboot->hint(), "Unavailable: disarm the device first.");
        QCOMPARE(dialog->paneTitle()->text(), "Reboot device");
        // The network section is not locked while armed.
        dialog->choose(ObjectSettingsSection::signal);
        QVERIFY(dynamic_cast<SignalPanel*>(dialog->panel()));
    }

    // Every section of a device's menu opens a panel of its own: none is left to the stand-in.
    void everySectionOpensItsOwnPanel()
    {
        SettingsSession open;
        MonitoredObject object = settingsPharmacy();
        object.name.clear();
        ObjectSettingsDialog* dialog = openSettings(open, object);
        const QList<ObjectSettingsSection> sections = menuSections(*dialog);
        QVERIFY(!sections.isEmpty());
        // The list of sections was taken before the loop, and each item is looked up anew, so
        // nothing here depends on the items staying the same objects from one press to the next.
        for (ObjectSettingsSection section : sections) {
            menuItem(*dialog, section)->press();
            QCOMPARE(dialog->current(), section);
            // The label is given as the message, because in a loop the line alone would not tell
            // which section failed.
            QVERIFY2(dialog->panel() && !dynamic_cast<DeviceSettingsPanel*>(dialog->panel()),
                     qPrintable(settingsSectionLabel(section)));
            QVERIFY(menuItem(*dialog, section)->entry().selected);
        }
    }

    // The outputs section takes its device and the armed flag: "ARM" in the status and no
    // "DISARM".
    void theOutputsPanelTakesItsDeviceAndTheArmedFlag_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("armed");
        QTest::newRow("ARMED") << "ARMED" << true;
        QTest::newRow("PARTLY_ARMED") << "PARTLY_ARMED" << true;
        // The word ALARM contains the letters ARM and so counts as armed. DISARMED contains them
        // too, but is ruled out by its DISARM; STAY has neither.
        QTest::newRow("ALARM") << "ALARM" << true;
        // Upper and lower case make no difference to the status.
        QTest::newRow("armed in lower case") << "armed" << true;
        QTest::newRow("DISARMED") << "DISARMED" << false;
        QTest::newRow("STAY") << "STAY" << false;
        QTest::newRow("no status") << "" << false;
    }
    void theOutputsPanelTakesItsDeviceAndTheArmedFlag()
    {
        QFETCH(QString, status);
        QFETCH(bool, armed);
        SettingsSession open;
        ObjectSettingsDialog* dialog = openSettings(open, settingsPharmacy(status));
        menuItem(*dialog, ObjectSettingsSection::outputs)->press();
        auto* panel = dynamic_cast<OutputsPanel*>(dialog->panel());
        QVERIFY(panel);
        QCOMPARE(panel->deviceId(), QString("n-20"));
        QCOMPARE(panel->isArmed(), armed);
        // The notice exists just while armed: the pointer is turned into a bool, so null has to
        // mean disarmed.
        QCOMPARE(bool(panel->armedNotice()), armed);
        // Without the wait the panel might have no tiles yet, and the loop below would pass
        // without checking one.
        QVERIFY(awaitUntil([&] { return panel->shownBody() == SettingsBody::content; }));
        for (OutputTile* tile : panel->tiles())
            QCOMPARE(tile->isPressable(), !armed);
    }

    // The sections with a panel of their own get it, with the device and, for the factory
    // reset, the name ("Unnamed" when blank) and the armed flag.
    void theDeviceSectionsGetTheirPanels()
    {
        SettingsSession open;
        MonitoredObject object = settingsPharmacy();
        // Cleared so that the panel has to fall back to "Unnamed", which is checked below.
        object.name.clear();
        ObjectSettingsDialog* dialog = openSettings(open, object);
        // No press is needed for this one, since the dialog opens on it.
        QVERIFY(dynamic_cast<SignalPanel*>(dialog->panel()));
        menuItem(*dialog, ObjectSettingsSection::factoryReset)->press();
        auto* reset = dynamic_cast<FactoryResetPanel*>(dialog->panel());
        QVERIFY(reset);
        QCOMPARE(reset->siteName(), QString("Unnamed"));
        // The settings were opened for a disarmed object; this is the other side of the lock in
        // the armed test.
        QVERIFY(reset->tile()->isPressable());
        menuItem(*dialog, ObjectSettingsSection::fireReset)->press();
        QVERIFY(dynamic_cast<FireResetPanel*>(dialog->panel()));
        menuItem(*dialog, ObjectSettingsSection::sms)->press();
        QVERIFY(dynamic_cast<SmsRecipientsPanel*>(dialog->panel()));
    }

    // The sections that have their own panels get them, for the object's device.
    void theDeviceSectionsWithTheirOwnPanels()
    {
        SettingsSession open;
        // Armed on purpose: the time zone, the backlight and the manual can still be opened, and
        // the time zone panel shows its note.
        ObjectSettingsDialog* dialog = openSettings(open, settingsPharmacy("ARMED"));
        menuItem(*dialog, ObjectSettingsSection::timezone)->press();
        auto* zone = dynamic_cast<TimeZonePanel*>(dialog->panel());
        QVERIFY(zone);
        // Asks whether the note would be seen if the panel is, which leaves the state of the
        // windows around it out of the check.
        QVERIFY(zone->armedNote()->isVisibleTo(zone));
        menuItem(*dialog, ObjectSettingsSection::backlight)->press();
        QVERIFY(dynamic_cast<BacklightPanel*>(dialog->panel()));
        // The provider exists once for each device id. That the one for n-20 is alive shows that
        // the panel works with the object's own device.
        QVERIFY(open.session.scope->isAlive(backlightProvider("n-20")));
        menuItem(*dialog, ObjectSettingsSection::userManual)->press();
        QVERIFY(dynamic_cast<UserGuidePage*>(dialog->panel()));
        QCOMPARE(dialog->paneTitle()->text(), "User manual");
    }

    void theDeletionSectionFollowsTheSession()
    {
        SettingsSession open;
        ObjectSettingsDialog* dialog = openSettings(open, settingsPharmacy());
        menuItem(*dialog, ObjectSettingsSection::deleteObject)->press();
        QVERIFY(dynamic_cast<DeleteObjectPanel*>(dialog->panel()));
        // With the session gone nobody may delete, so the section leaves the menu, from 12 down to
        // 11, while it is open. The dialog must then go back to the signal section and not keep a
        // panel that the menu no longer offers.
        QVERIFY(await(open.session.scope->notifier(authProvider).forceSignOut()));
        QCOMPARE(menuSections(*dialog).size(), 11);
        QCOMPARE(dialog->current(), ObjectSettingsSection::signal);
        QVERIFY(dynamic_cast<SignalPanel*>(dialog->panel()));
    }

    void theDeviceCardShowsTheRecordAndTheLiveFirmware()
    {
        SettingsSession open;
        MonitoredObject object = settingsPharmacy();
        // Without a name of its own the object shows "Unnamed" at first, so the title that appears
        // later can only come from the record.
        object.name.clear();
        ObjectSettingsDialog* dialog = openSettings(open, object);
        SettingsDeviceCardView* card = dialog->deviceCard();
        // Read before the event loop has run: the record is not there yet, and the card has to be
        // presentable without it.
        QCOMPARE(card->shown().name, "Unnamed");
        QCOMPARE(card->shown().firmware, "—");
        QVERIFY(awaitUntil([&] { return dialog->deviceRecord().has_value(); }));
        // Opening the dialog costs a single request for the record, although both the card and the
        // dialog make use of it.
        QCOMPARE(recordRequests(open), 1);
        QCOMPARE(card->nameLabel()->fullText(), "Аптека «Шипагер»");
        QCOMPARE(card->firmwareLabel()->text(), "2.4.1");
        QCOMPARE(card->picture()->url(), dev::DemoDeviceRecords::pictureAddress("control-panel"));
        // The picture comes from the double itself, with the token.
        QVERIFY(
            awaitUntil([&] { return card->picture()->showing() == ApiImage::Showing::raster; }));
    }

    // Whatever address a record names, the loader decides; the card falls back to its house.
    void aPictureThatCannotLoadShowsTheHouse_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("a local file") << "file:///etc/passwd";
        QTest::newRow("a data text") << "data:image/png;base64,iVBORw0KGgo=";
        QTest::newRow("plain http to a remote host") << "http://images.example.invalid/a.png";
        QTest::newRow("another host") << "https://images.example.invalid/a.png";
        QTest::newRow("not there") << "/files/device-icons/missing.png";
    }
    void aPictureThatCannotLoadShowsTheHouse()
    {
        QFETCH(QString, address);
        SettingsSession open;
        // The record has to be replaced before the dialog opens, because that is when it is
        // requested.
        open.session.service.service().area<dev::DemoDeviceRecords>().setRecord(
            "n-20", {{"title", "Panel"}, {"iconUrl", address}});
        ObjectSettingsDialog* dialog = openSettings(open, settingsPharmacy());
        QVERIFY(awaitUntil([&] { return dialog->deviceRecord().has_value(); }));
        ApiImage* picture = dialog->deviceCard()->picture();
        // The card passes the address on as it came; what may be loaded is not decided here.
        QCOMPARE(picture->url(), address);
        // Both conditions are needed: a fallback shown while loading could still give way to a
        // picture, so the load has to be over for the result to count.
        QVERIFY(awaitUntil([&] {
            return !picture->isLoading() && picture->showing() == ApiImage::Showing::fallback;
        }));
    }

    void theLiveStateOfItsOwnDeviceRedrawsTheCard()
    {
        SettingsSession open;
        MonitoredObject object = settingsPharmacy();
        // Live states are matched by the techId: after this change the reports for n-nothing are
        // the ones that concern the card.
        object.techId = "n-nothing";
        // The firmware from the object itself is shown until a live state brings another, so the
        // card goes from 1.0.0 to 2.6.0 below.
        object.raw.insert("firmware", "1.0.0");
        ObjectSettingsDialog* dialog = openSettings(open, object);
        SettingsDeviceCardView* card = dialog->deviceCard();
        QVERIFY(awaitUntil([&] { return recordRequests(open) == 1; }));
        QCOMPARE(card->firmwareLabel()->text(), "1.0.0");
        // A report from another device must leave the card alone, or every device of the session
        // would write into it.
        deliverDeviceState(open, "n-other", {{"firmwareVersion", "9.9.9"}});
        QCOMPARE(card->firmwareLabel()->text(), "1.0.0");
        deliverDeviceState(open, "n-nothing", {{"firmwareVersion", "2.6.0"}});
        QCOMPARE(card->firmwareLabel()->text(), "2.6.0");
        // A version sent as a number is accepted as well, and shown as its text.
        deliverDeviceState(open, "n-nothing", {{"firmwareVersion", 7}});
        QCOMPARE(card->firmwareLabel()->text(), "7");
    }

    void aHubLoadsNoRecordAndCloses()
    {
        SettingsSession open;
        MonitoredObject object = settingsPharmacy();
        object.type = MonitoredObjectType::hub;
        ObjectSettingsDialog* dialog = openSettings(open, object);
        // There is nothing to wait for when no request is expected, so the event loop runs for 50
        // ms to give a wrong one time to arrive.
        QTest::qWait(50);
        QCOMPARE(recordRequests(open), 0);
        QCOMPARE(dialog->deviceCard()->shown().firmware, "—");
        // Turns null when the dialog is deleted, so the wait below proves that closing destroys it
        // and does not just hide it. It also keeps the test from touching a dead pointer.
        QPointer<ObjectSettingsDialog> watched(dialog);
        dialog->closeButton()->press();
        QVERIFY(awaitUntil([&] { return watched.isNull(); }));
        // The next opening starts over.
        ObjectSettingsDialog* again = openSettings(open, settingsPharmacy());
        QCOMPARE(again->current(), ObjectSettingsSection::signal);
    }

    // The device card's answer comes after the dialog has gone: it is dropped without harm.
    void aLateDeviceCardIsDropped()
    {
        SettingsSession open;
        const MonitoredObject object = settingsPharmacy();
        // The delay of 300 ms leaves time to close the dialog before the answer. The path is made
        // from the techId, since that is the id the record is requested by.
        open.session.service.server().enqueue(
            "GET", "/api/v1/noda/" + object.techId,
            dev::CannedReply::json(200, QJsonObject{{"data", QJsonObject{{"title", "Late"}}}})
                .delayed(300));
        ObjectSettingsDialog* dialog = openSettings(open, object);
        QPointer<ObjectSettingsDialog> watched(dialog);
        dialog->closeButton()->press();
        // The dialog has to be gone before the answer comes, otherwise the answer would still find
        // its receiver.
        QVERIFY(awaitUntil([&] { return watched.isNull(); }));
        // Makes sure the request did go out although the dialog was closed at once; without it
        // there would be no late answer and nothing would be tested.
        QVERIFY(awaitUntil([&] { return recordRequests(open) == 1; }));
        // Long enough for the answer to arrive and be dropped.
        QTest::qWait(400);
    }
};

// The moc output is included after this because the test class is declared in this source file.
ZT_WIDGET_TEST_MAIN(ObjectSettingsDialogTest)
#include "ObjectSettingsDialogTest.moc"
