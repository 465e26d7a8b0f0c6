/*
 * Drives the device settings dialog of a signed-in console and checks what its panels show against
 * what the double has recorded. A SettingsRoad fixture feeds live state into the double's alerts
 * channel, opens the dialog on one section, and hands the tests the double's call log. Each test
 * builds its own fixture, so nothing carries over between them. Pushes and requests land
 * asynchronously, so a test acts first, then polls with awaitUntil or awaits the returned
 * operation before it compares. The object must be subscribed before anything is pushed, which
 * openSettings sees to.
 */
#include "app/LocaleNotifier.h"
#include "app/router/RouterProviders.h"
#include "areas/devices/DeviceLiveStatesNotifier.h"
#include "areas/devices/settings/NetworkPanelRules.h"
#include "areas/devices/settings/SmsRecipientsNotifier.h"
#include "areas/devices/widgets/settings/FactoryResetDialog.h"
#include "areas/devices/widgets/settings/MaintenanceActionRow.h"
#include "areas/devices/widgets/settings/MaintenancePanels.h"
#include "areas/devices/widgets/settings/RefreshFromDeviceButton.h"
#include "areas/devices/widgets/settings/SignalPanel.h"
#include "areas/devices/widgets/settings/SmsRecipientEditorDialog.h"
#include "areas/devices/widgets/settings/SmsRecipientPieces.h"
#include "areas/devices/widgets/settings/SmsRecipientSlotCard.h"
#include "areas/devices/widgets/settings/SmsRecipientsPanel.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/widgets/settings/ObjectSettingsDialog.h"
#include "areas/objects/widgets/settings/ShowObjectSettingsDialog.h"
#include "console/live/WholeConsole.h"
#include "devserver/DemoDeviceCommands.h"
#include "devserver/DemoDeviceNetwork.h"
#include "devserver/DemoLiveState.h"
#include "devserver/DemoNetworkCycle.h"
#include "devserver/DemoSmsRecipients.h"
#include "kit/components/ConfirmActionDialog.h"
#include "kit/components/DangerActionTile.h"
#include "kit/components/DangerButton.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/ToggleSwitch.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/TestMain.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

using namespace zt;
using namespace zt::testing;

namespace device_settings_road_test {

// The request paths in the tests spell this id out as "n-20", so a change here has to be made in
// those strings too.
const QString kPharmacy = QStringLiteral("n-20");

// The whole console signed in on the double in English, with the pharmacy's live state and its
// link channels pushed on the alerts channel, and the pharmacy's settings open.
struct SettingsRoad : WholeConsole
{
    SettingsRoad()
    {
        // The order matters: the cycle is built on the live state, and both exist before start()
        // signs the console in.
        liveState = std::make_unique<dev::DemoLiveState>(service.service().alerts());
        liveState->withDemoData();
        cycle = std::make_unique<dev::DemoNetworkCycle>(
            *liveState, service.service().area<dev::DemoDeviceNetwork>());
        start({.login = kOperator});
    }
    // Closing here, in the derived destructor, happens while liveState and cycle still exist. Left
    // to the base class, it would run after both had been destroyed.
    ~SettingsRoad() { close(); }

    // Finds the last matching descendant of the window that is not explicitly hidden, or null if
    // there is none. Taking the last match favours a widget added later. isHidden() is false for a
    // child whose parent is hidden, so a match is not necessarily on screen.
    template <class T> T* over() const
    {
        T* found = nullptr;
        for (QWidget* child : window.findChildren<QWidget*>()) {
            if (auto* typed = dynamic_cast<T*>(child); typed && !child->isHidden())
                found = typed;
        }
        return found;
    }

    // The pharmacy selected in the objects list, which subscribes its device, and its settings
    // open on the section.
    ObjectSettingsDialog* openSettings(ObjectSettingsSection section)
    {
        scope->read(routerProvider).go(QStringLiteral("/objects"));
        // The list is loaded after the route change, so the object can't be looked up until items
        // arrive. A timeout returns null, which the callers' QVERIFY turns into a failure.
        if (!awaitUntil([&] { return !scope->read(objectsListProvider).items.isEmpty(); }))
            return nullptr;
        std::optional<MonitoredObject> pharmacy;
        for (const MonitoredObject& item : scope->read(objectsListProvider).items) {
            if (item.id == kPharmacy)
                pharmacy = item;
        }
        if (!pharmacy)
            return nullptr;
        scope->notifier(objectsListProvider).selectObject(*pharmacy);
        // Waits for the subscription so that states pushed by the test have a receiver. Stream 1
        // is tried first, then 0 to 15, because the test doesn't control which stream number the
        // console gets.
        if (!awaitUntil([&] { return liveState->isSubscribed(1, kPharmacy) || anySubscribed(); }))
            return nullptr;
        showObjectSettingsDialog(&window, *scope, *pharmacy);
        auto* dialog = over<ObjectSettingsDialog>();
        if (dialog)
            dialog->choose(section);
        return dialog;
    }
    bool anySubscribed() const
    {
        for (int stream = 0; stream < 16; ++stream) {
            if (liveState->isSubscribed(stream, kPharmacy))
                return true;
        }
        return false;
    }
    // Gives an empty object while no state has arrived for the device, so a lookup in it yields an
    // undefined value rather than failing.
    QJsonObject live() const
    {
        return scope->read(deviceLiveStatesProvider).deviceState.value(kPharmacy);
    }
    dev::DemoDeviceCommands& commands()
    {
        return service.service().area<dev::DemoDeviceCommands>();
    }

    std::unique_ptr<dev::DemoLiveState> liveState;
    std::unique_ptr<dev::DemoNetworkCycle> cycle;
};

} // namespace device_settings_road_test

using namespace device_settings_road_test;

// A device's maintenance, network and SMS sections against the double over real sockets.
class DeviceSettingsRoadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theNetworkSectionFollowsThePushedStates()
    {
        SettingsRoad road;
        QVERIFY(road.openSettings(ObjectSettingsSection::signal));
        auto* panel = road.over<SignalPanel>();
        QVERIFY(panel);
        // The index is also the step number passed to the cycle, so reordering one means
        // reordering the other. For example, step 1 must show "Switching channels…" and step 2
        // "GSM". Steps 3 and 4 share a title, so the title alone can't tell them apart; the GSM
        // row is checked after the loop.
        const QStringList expected{"Ethernet (LAN)", "Switching channels…", "GSM", "Ethernet (LAN)",
                                   "Ethernet (LAN)"};
        for (int step = 0; step < expected.size(); ++step) {
            road.cycle->push(step);
            QVERIFY2(awaitUntil([&] {
                         return panel->shownState().net &&
                                activeChannelCase(panel->shownState()).title == expected[step];
                     }),
                     qPrintable(QString::number(step)));
        }
        QVERIFY(awaitUntil([&] {
            return gsmRowView(panel->shownState()).status == QString("No SIM card (modem off)");
        }));
        // The older firmware's report drops "net".
        road.cycle->push(5);
        QVERIFY(awaitUntil([&] { return !panel->shownState().net; }));
        // The operator name is still shown although the report has no "net" part.
        QCOMPARE(panel->shownState().operatorName, std::optional<QString>("Kcell"));
    }

    void aModeChangeIsAcceptedAndOneRefused()
    {
        SettingsRoad road;
        QVERIFY(road.openSettings(ObjectSettingsSection::signal));
        auto* panel = road.over<SignalPanel>();
        road.cycle->push(0);
        // Starting from the automatic mode makes the switch to LTE below a real change.
        QVERIFY(awaitUntil([&] { return panel->shownMode() == NodaNetMode::auto_; }));
        panel->changeNetMode(NodaNetMode::lte);
        QVERIFY(awaitUntil([&] { return !panel->panelState().pendingMode; }));
        QCOMPARE(panel->panelState().appliedMode, std::optional<NodaNetMode>(NodaNetMode::lte));
        // The next report carries the stored mode.
        road.cycle->pushNext();
        QVERIFY(awaitUntil([&] { return road.live().value("netMode") == QJsonValue("LTE"); }));
        // Queued before the change is requested, so that the request meets this 422 instead of the
        // double's own handling.
        road.service.server().enqueue("POST", "/api/v1/noda/n-20/net-mode",
                                      dev::CannedReply::json(422, QJsonObject{}));
        panel->changeNetMode(NodaNetMode::g2);
        // The pending mode clears on a refusal as well as on success, so the checks after it are
        // what tell the two apart: panel and double both still hold LTE, not the refused mode.
        QVERIFY(awaitUntil([&] { return !panel->panelState().pendingMode; }));
        QCOMPARE(panel->shownMode(), std::optional<NodaNetMode>(NodaNetMode::lte));
        QCOMPARE(road.service.service().area<dev::DemoDeviceNetwork>().mode(kPharmacy),
                 QString("LTE"));
    }

    void aFireResetGoesOutOnlyWithAFireZone()
    {
        SettingsRoad road;
        QVERIFY(road.openSettings(ObjectSettingsSection::fireReset));
        auto* panel = road.over<FireResetPanel>();
        QVERIFY(panel);
        // The operation ends only once the dialog is answered, so it is kept and awaited after the
        // button press. Awaiting it here would stall.
        auto refused = panel->ask();
        auto* question = road.over<ConfirmActionDialog>();
        QCOMPARE(question->titleLabel()->text(), QString("No fire alarm"));
        // The first button dismisses the question and the last one confirms it; only the latter
        // leads to a request.
        question->actionButtons().first()->press();
        QVERIFY(await(refused));
        QVERIFY(!road.commands().calls().contains("POST /api/v1/noda/n-20/fire-reset"));

        road.liveState->updateZone(kPharmacy, 5, QJsonObject{{"state", 3}});
        // The zone change travels over the socket. Asking before the hint has changed would bring
        // up the "No fire alarm" question again.
        QVERIFY(awaitUntil(
            [&] { return panel->hint().startsWith("Reset the fire alarm on the device?"); }));
        auto sent = panel->ask();
        road.over<ConfirmActionDialog>()->actionButtons().last()->press();
        QVERIFY(await(sent));
        QVERIFY(road.commands().calls().contains("POST /api/v1/noda/n-20/fire-reset"));
    }

    void aRebootAndAFactoryReset()
    {
        SettingsRoad road;
        ObjectSettingsDialog* dialog = road.openSettings(ObjectSettingsSection::reboot);
        auto reboot = road.over<RebootPanel>()->ask();
        road.over<ConfirmActionDialog>()->actionButtons().last()->press();
        QVERIFY(await(reboot));
        QVERIFY(road.commands().calls().contains("POST /api/v1/noda/n-20/reboot"));

        // The same dialog moves to another section, so the panel has to be looked up again.
        dialog->choose(ObjectSettingsSection::factoryReset);
        auto* panel = road.over<FactoryResetPanel>();
        QVERIFY(panel);
        panel->tile()->press();
        auto* confirm = road.over<FactoryResetDialog>();
        QVERIFY(confirm);
        QTest::keyClicks(confirm->field(), "CONFIRM");
        confirm->resetButton()->press();
        // Pressing the button returns nothing to await, so the double's call log is polled
        // instead.
        QVERIFY(awaitUntil([&] {
            return road.commands().calls().contains("POST /api/v1/noda/n-20/factory-reset");
        }));
        // The reboot was logged earlier, so the last request is the factory reset. The word typed
        // by the user is "CONFIRM", while the body carries "WIPE"; the two are separate and must
        // not be merged.
        const dev::DemoDeviceCommands::Call call = road.commands().requests().last();
        QCOMPARE(QJsonDocument::fromJson(call.body).object(), (QJsonObject{{"confirm", "WIPE"}}));
        QVERIFY(awaitUntil([&] { return !panel->tile()->isBusy(); }));
    }

    void theSmsSlotsAreListedAndChanged()
    {
        SettingsRoad road;
        QVERIFY(road.openSettings(ObjectSettingsSection::sms));
        auto* panel = road.over<SmsRecipientsPanel>();
        QVERIFY(panel);
        const auto& provider = smsRecipientsProvider(kPharmacy);
        QVERIFY(awaitUntil([&] { return !road.scope->read(provider).loading; }));
        QCOMPARE(road.scope->read(provider).recipients.size(), 3);
        // Cards are indexed from zero, so index 5 is the sixth slot.
        QCOMPARE(panel->slotCards()[5]->lines().first(), QString("Unnamed"));
        QVERIFY(panel->slotCards()[2]->showsOffTag());

        // Added in slot 4 with a pasted phone.
        panel->slotCards()[3]->press();
        auto* editor = road.over<SmsRecipientEditorDialog>();
        // Goes through the clipboard to exercise pasting. The formatted number must reach the
        // double as "+77015550404", without spaces, brackets or dashes.
        QGuiApplication::clipboard()->setText("+7 (701) 555-04-04");
        editor->phoneField()->paste();
        editor->nameField()->setText("Guard");
        QVERIFY(await(editor->onSave()));
        QVERIFY(awaitUntil([&] { return panel->slotCards()[3]->isFilled(); }));
        QCOMPARE(road.service.service()
                     .area<dev::DemoSmsRecipients>()
                     .recipients(kPharmacy)
                     .value(3)
                     .value("phone"),
                 QJsonValue("+77015550404"));

        // Edited and disabled.
        panel->slotCards()[0]->press();
        // Looked up afresh, since the earlier pointer belongs to the editor used for the add.
        editor = road.over<SmsRecipientEditorDialog>();
        editor->enabledSwitch()->toggle();
        QVERIFY(await(editor->onSave()));
        QVERIFY(awaitUntil([&] { return panel->slotCards()[0]->showsOffTag(); }));

        // A write refused with 409 keeps the editor and the list.
        road.service.server().enqueue("PUT", "/api/v1/noda/n-20/sms-recipients/5",
                                      dev::CannedReply::json(409, QJsonObject{}));
        panel->slotCards()[5]->press();
        editor = road.over<SmsRecipientEditorDialog>();
        QVERIFY(await(editor->onSave()));
        QVERIFY(road.over<SmsRecipientEditorDialog>());
        // The refusal left the editor open, so it is closed by hand before the next slot is
        // pressed.
        editor->closeButton()->press();

        // Deleted.
        panel->slotCards()[2]->press();
        // Deletion waits for a confirmation, so the operation is held until the last button of
        // that dialog has been pressed.
        auto deleted = road.over<SmsRecipientEditorDialog>()->onDelete();
        road.over<ConfirmActionDialog>()->actionButtons().last()->press();
        QVERIFY(await(deleted));
        QVERIFY(awaitUntil([&] { return !panel->slotCards()[2]->isFilled(); }));
        QVERIFY(
            !road.service.service().area<dev::DemoSmsRecipients>().recipients(kPharmacy).contains(
                2));

        // Synced.
        panel->refreshButton()->press();
        // The refreshing flag is also false before a refresh begins, so the logged request is
        // needed to prove that one took place.
        QVERIFY(awaitUntil([&] {
            return !road.scope->read(provider).refreshing &&
                   !road.service.requestsTo("noda/n-20/sms-recipients/refresh").isEmpty();
        }));
        // Three at the start, plus the one added, minus the one deleted, leaves three.
        QCOMPARE(road.scope->read(provider).recipients.size(), 3);
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file;
// without it the meta-object code would be missing at link time.
ZT_WIDGET_TEST_MAIN(DeviceSettingsRoadTest)
#include "DeviceSettingsRoadTest.moc"
