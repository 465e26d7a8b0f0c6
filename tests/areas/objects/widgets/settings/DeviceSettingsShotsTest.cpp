// The fire reset, reboot and factory reset sections disarmed and armed, the factory reset dialog
// before and after the word, the network section in each state the double pushes and during a
// mode change, the SMS section filled, armed and syncing, the editor of a new and of a filled
// slot and the delete question, in Russian, Kazakh and English, at 1280×800 and in the smallest
// window the console allows. Each shot is checked to fit in the window. With SHOTS naming a
// folder, each is written there as device-settings-<scene>-<size>-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/objects/tests_areas_objects_widgets
//       DeviceSettingsShotsTest
#include "areas/devices/DeviceLiveStatesNotifier.h"
#include "areas/devices/DeviceStatusReport.h"
#include "areas/devices/settings/SmsRecipientsNotifier.h"
#include "areas/devices/widgets/settings/FactoryResetDialog.h"
#include "areas/devices/widgets/settings/MaintenancePanels.h"
#include "areas/devices/widgets/settings/RefreshFromDeviceButton.h"
#include "areas/devices/widgets/settings/SignalPanel.h"
#include "areas/devices/widgets/settings/SmsRecipientEditorDialog.h"
#include "areas/devices/widgets/settings/SmsRecipientSlotCard.h"
#include "areas/devices/widgets/settings/SmsRecipientsPanel.h"
#include "areas/objects/widgets/settings/ObjectSettingsDialog.h"
#include "areas/objects/widgets/settings/ShowObjectSettingsDialog.h"
#include "devserver/DemoDeviceNetwork.h"
#include "kit/components/ConfirmActionDialog.h"
#include "kit/components/DangerActionTile.h"
#include "support/Await.h"
#include "support/Screenshots.h"
#include "support/TestMain.h"

#include "SettingsTesting.h"

#include <QtWidgets/QLineEdit>

using namespace zt;
using namespace zt::testing;

namespace device_settings_shots {

// One picture to take. The name labels the test row, goes into the file name and also steers
// theSections(), which compares its text; a scene that is renamed here alone loses its special
// steps.
struct Scene
{
    const char* name;
    ObjectSettingsSection section;
    bool armed;
};

// Rows may share section and flag and differ by name alone. The last digit of network-0 to
// network-5 is the index of the state to push.
const Scene kScenes[] = {
    {"fire-reset", ObjectSettingsSection::fireReset, false},
    {"fire-reset-no-fire", ObjectSettingsSection::fireReset, true},
    {"reboot", ObjectSettingsSection::reboot, false},
    {"reboot-armed", ObjectSettingsSection::reboot, true},
    {"factory-reset", ObjectSettingsSection::factoryReset, false},
    {"factory-reset-armed", ObjectSettingsSection::factoryReset, true},
    {"factory-reset-dialog", ObjectSettingsSection::factoryReset, false},
    {"factory-reset-dialog-typed", ObjectSettingsSection::factoryReset, false},
    {"network-0", ObjectSettingsSection::signal, false},
    {"network-1", ObjectSettingsSection::signal, false},
    {"network-2", ObjectSettingsSection::signal, false},
    {"network-3", ObjectSettingsSection::signal, false},
    {"network-4", ObjectSettingsSection::signal, false},
    {"network-5", ObjectSettingsSection::signal, false},
    {"network-changing", ObjectSettingsSection::signal, true},
    {"sms", ObjectSettingsSection::sms, false},
    {"sms-armed", ObjectSettingsSection::sms, true},
    {"sms-sync", ObjectSettingsSection::sms, false},
    {"sms-editor-new", ObjectSettingsSection::sms, false},
    {"sms-editor-filled", ObjectSettingsSection::sms, false},
    {"sms-delete", ObjectSettingsSection::sms, false},
};

// Sends one of the double's network states through the same reading as a device report. The index
// has to lie within cycleStates(). The mode is set to LTE each time, so the later change to g2
// asks for a different one.
void pushNetwork(ProviderScope& scope, int index)
{
    QJsonObject state = dev::DemoDeviceNetwork::cycleStates().at(index);
    state.insert("netMode", "LTE");
    scope.notifier(deviceLiveStatesProvider)
        .onDeviceStatusReport(DeviceStatusReport::read(
            QJsonObject{{"type", "NODA_DEVICE_STATE"}, {"deviceId", "n-20"}, {"payload", state}}));
}

} // namespace device_settings_shots

using namespace device_settings_shots;

class DeviceSettingsShotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theSections_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("scene");
        // The first pair spells out its type and the other two take theirs from it.
        for (const auto& [code, locale] :
             {std::pair{"ru", AppLocale::ru}, {"kk", AppLocale::kk}, {"en", AppLocale::en}}) {
            for (const ShotSize& shot : {shotAt1280, shotAtSmallest}) {
                // Passes the index and not the scene, so Scene need not be known to QVariant.
                // Three languages, two sizes and 21 scenes make 126 rows.
                for (int scene = 0; scene < int(std::size(kScenes)); ++scene) {
                    QTest::addRow("%s %s %s", code, shot.name, kScenes[scene].name)
                        << int(locale) << QString::fromLatin1(code)
                        << QString::fromLatin1(shot.name) << shot.size << scene;
                }
            }
        }
    }
    void theSections()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        QFETCH(int, scene);
        const Scene& shown = kScenes[scene];
        const QString name = QString::fromLatin1(shown.name);
        SettingsSession open;
        ProviderScope& scope = *open.session.scope;
        // Language, background and size are set before the dialog is opened, so that it is built
        // and laid out with them.
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        paintAsPage(open.window);
        open.window.resize(size);
        QTest::qWait(20);
        // The other fire reset scene gets no such message, so besides the armed flag this zone
        // state is what sets the two apart.
        if (name == u"fire-reset")
            scope.notifier(deviceLiveStatesProvider)
                .onZonesStateMessage(QJsonObject{
                    {"type", "NODA_ZONES_STATE"},
                    {"deviceId", "n-20"},
                    {"payload", QJsonArray{QJsonObject{{"zoneId", 5},
                                                       {"runtime", QJsonObject{{"state", 3}}}}}}});
        // The name's last character gives the index: network-4 pushes state 4. "network-changing"
        // ends in a letter, for which digitValue() is -1, so it is given state 2 outright.
        if (name.startsWith(u"network-"))
            pushNetwork(scope, name == u"network-changing" ? 2 : name.back().digitValue());
        showObjectSettingsDialog(&open.window, scope,
                                 settingsPharmacy(shown.armed ? "ARMED" : "DISARMED"));
        auto* dialog = shownOver<ObjectSettingsDialog>(open.window);
        QVERIFY(dialog);
        // The device card fills when the record arrives; without this wait a shot could catch it
        // half empty.
        QVERIFY(awaitUntil([&] { return dialog->deviceRecord().has_value(); }));
        // The dialog opens on the signal section by itself, so that one need not be chosen.
        if (shown.section != ObjectSettingsSection::signal)
            dialog->choose(shown.section);
        // The widget that must fit in the window. Scenes that open a further dialog put that
        // dialog's card in its place.
        QWidget* fitted = dialog->card();
        if (shown.section == ObjectSettingsSection::sms) {
            // The slots are pressed below, so their load has to be over first.
            QVERIFY(awaitUntil([&] { return !scope.read(smsRecipientsProvider("n-20")).loading; }));
            auto* panel = shownOver<SmsRecipientsPanel>(open.window);
            QVERIFY(panel);
            if (name == u"sms-sync") {
                // Answered after 3 seconds, long after the shot is taken, so the panel is still
                // syncing in the picture.
                open.session.service.server().enqueue(
                    "POST", "/api/v1/noda/n-20/sms-recipients/refresh",
                    dev::CannedReply::json(200, QJsonObject{}).delayed(3000));
                panel->refreshButton()->press();
            } else if (name.startsWith(u"sms-editor") || name == u"sms-delete") {
                // The second card opens the editor of a new slot, the first that of a filled one,
                // which the delete question needs as well.
                panel->slotCards()[name == u"sms-editor-new" ? 1 : 0]->press();
                auto* editor = shownOver<SmsRecipientEditorDialog>(open.window);
                QVERIFY(editor);
                fitted = editor->card();
                if (name == u"sms-delete") {
                    editor->onDelete();
                    // The question stands over the editor, so from here on it is the question that
                    // has to fit.
                    fitted = shownOver<ConfirmActionDialog>(open.window)->card();
                }
            }
        }
        if (name.startsWith(u"factory-reset-dialog")) {
            shownOver<FactoryResetPanel>(open.window)->tile()->press();
            auto* confirm = shownOver<FactoryResetDialog>(open.window);
            QVERIFY(confirm);
            // Both dialog scenes come this far; the word alone makes the second one.
            if (name.endsWith(u"typed"))
                confirm->field()->setText("CONFIRM");
            fitted = confirm->card();
        }
        if (name == u"network-changing") {
            // Queued before the change is asked for, and slow enough that the shot shows the
            // change still under way.
            open.session.service.server().enqueue(
                "POST", "/api/v1/noda/n-20/net-mode",
                dev::CannedReply::json(200, QJsonObject{}).delayed(3000));
            shownOver<SignalPanel>(open.window)->changeNetMode(NodaNetMode::g2);
        }
        // Lets layout and painting settle. It has to stay well below the 3000 ms of the delayed
        // replies, or the scenes in progress would be over.
        QTest::qWait(80);
        QVERIFY(fitsIn(*fitted, open.window));
        // Content with a large minimum size can make a window grow. Fitting in a grown window
        // would prove nothing about the size under test.
        QCOMPARE(open.window.size(), size);
        QVERIFY(saveShot(open.window, "device-settings-" + name + "-" + variant + "-" + lang));
    }
};

ZT_WIDGET_TEST_MAIN(DeviceSettingsShotsTest)
#include "DeviceSettingsShotsTest.moc"
