/*
 * Drives the commands tab against a demo service run by the test: a press passes through the
 * confirmation question, where there is one, and the device card notifier to an HTTP request, and
 * the answer comes back as a lit tile and a toast or as an error banner. TabFrame signs in, hands
 * the devices to the notifier and then builds the tab on top of that state. A test that needs a
 * particular answer queues it on the server before the press that is to receive it. The clock
 * stands still until a test advances it.
 */
#include "areas/devices/widgets/DeviceCommandsTab.h"
#include "api/http/HttpClient.h"
#include "app/LocaleNotifier.h"
#include "areas/devices/DeviceApiClients.h"
#include "areas/devices/DeviceCardNotifier.h"
#include "areas/devices/widgets/CommandErrorBanner.h"
#include "areas/devices/widgets/DeviceCommandButton.h"
#include "areas/devices/widgets/DeviceCommandConfirmDialog.h"
#include "devserver/DemoDeviceCommands.h"
#include "devserver/DemoService.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Toast.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/Screenshots.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;
using dev::DemoDeviceCommands;

namespace commandstab {

const QString kReadOnly = QStringLiteral("readonly-commands@zorvel.test");

// A read-only operator of the demo company, for this test only.
void addReadOnlyOperator(ServiceDouble& service)
{
    // The copy keeps the fields not set below, so this operator differs from the first demo
    // account in login, user id, role and second factor only.
    dev::DemoService::Account account = dev::DemoService::demoAccounts().first();
    account.login = kReadOnly;
    account.userId = QStringLiteral("u-1901");
    account.role = QStringLiteral("READONLY_OPERATOR");
    account.secondFactorCode.clear();
    service.service().addAccount(account);
}

SignedInOptions options(const QString& login, QList<ProviderOverride> overrides)
{
    SignedInOptions chosen;
    chosen.login = login;
    chosen.overrides = std::move(overrides);
    // The extra account is added for each frame, whichever login is used; the login alone decides
    // who signs in.
    chosen.prepare = &addReadOnlyOperator;
    chosen.stillTime = true;
    return chosen;
}

// The console signed in, in English, on the test's clock, with the tab in a window.
struct TabFrame : SignedIn
{
    // The base class is constructed first, so the scope and the service already exist when the
    // body uses them.
    explicit TabFrame(const QString& login = kOperator, QList<ProviderOverride> overrides = {})
        : SignedIn(options(login, std::move(overrides)))
    {
        // The tests compare English texts, so the language is set before the tab is built.
        scope->notifier(localeProvider).setLocale(AppLocale::en);
        window.resize(700, 520);
        paintAsPage(window);
        window.show();
    }
    ~TabFrame()
    {
        // Runs while the signed-in scope of the base class still exists, so the tab goes before
        // the state it was built on. Only direct children are listed because deleting a widget
        // deletes its own children; a full list would free some of them twice.
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        // The frame switched the shared texts to English, so it puts Russian back for whatever
        // runs next.
        setCurrentTexts(AppTextsRu);
    }

    // Fills the notifier first and builds the tab after it, so the tab finds the list and the
    // selection in place from the start. The window owns the tab. Call it once per frame: a second
    // call would lay another tab over the first.
    DeviceCommandsTab* show(QList<DeviceListItem> items, EngineerDeviceApiMode kind,
                            std::optional<QString> selected)
    {
        scope->notifier(deviceCardProvider).showDevices(std::move(items), kind, selected);
        tab = new DeviceCommandsTab(*scope, &window);
        tab->resize(window.size());
        // The window is already visible, and Qt does not show a child that is added to a visible
        // parent by itself.
        tab->show();
        return tab;
    }
    // Lists one device and selects it, so the command tiles are there to press.
    DeviceCommandsTab* showDevice(const QString& id, EngineerDeviceApiMode kind)
    {
        return show({{id, "Device " + id, "1", true, {}}}, kind, id);
    }

    // Returns the confirmation question now on screen, or null. Tests also wait for null to learn
    // that the question has gone. The dynamic_cast goes by C++ type, so the search needs neither
    // an object name nor a meta-object, and the visibility check passes over a dialog that is
    // hidden but not yet deleted.
    DeviceCommandConfirmDialog* dialog() const
    {
        for (QWidget* child : window.findChildren<QWidget*>()) {
            if (auto* found = dynamic_cast<DeviceCommandConfirmDialog*>(child);
                found && found->isVisible())
                return found;
        }
        return nullptr;
    }
    // Collects the texts of the toasts on the window as a list, so a test can check the number of
    // messages as well as their wording. The const_cast only serves the lookup, which takes a
    // non-const widget.
    QStringList toasts() const
    {
        QStringList texts;
        for (ToastEntry* toast : ToastEntry::toastsOn(const_cast<QWidget*>(&window)))
            texts << toast->card()->text();
        return texts;
    }
    // Picks the command requests out of all that the server received, by the end of the path,
    // since the list can also hold other traffic of the console. The order of arrival is kept, and
    // one test relies on it.
    QList<dev::ReceivedRequest> commands()
    {
        QList<dev::ReceivedRequest> found;
        for (const dev::ReceivedRequest& request : service.server().received()) {
            if (request.path.endsWith("/time") || request.path.endsWith("/reboot") ||
                request.path.endsWith("/fire-reset"))
                found << request;
        }
        return found;
    }
    // Presses the command's button and answers its question, if it asks one.
    void send(const QString& key, bool confirm = true)
    {
        tab->button(key)->press();
        // Time sync asks no question, so waiting for a dialog here would run into the timeout.
        if (key == "sync-time")
            return;
        // A failing QVERIFY leaves only this helper: the failure is recorded, but the calling test
        // carries on with its next line.
        QVERIFY(awaitUntil([this] { return dialog() != nullptr; }));
        DeviceCommandConfirmDialog* shown = dialog();
        (confirm ? shown->executeButton() : shown->cancelButton())->press();
    }
    // Waits until the notifier names no running command and returns false if that does not happen
    // in time. It is true at once when nothing is running, so it says something only after a send.
    bool settled() const
    {
        return awaitUntil([this] { return !scope->read(deviceCardProvider).busyCommand; });
    }

    QWidget window;
    // Owned by the window, and null until show() has run.
    DeviceCommandsTab* tab = nullptr;
};

// The two prefixes keep the back ends apart: hub devices are reached under the command base, the
// others under the noda path.
const QString kHubPath = DemoDeviceCommands::commandBase + QStringLiteral("api/v1/devices/");
const QString kNodaPath = QStringLiteral("/api/v1/noda/");

} // namespace commandstab

using namespace commandstab;

// Each data row builds a TabFrame of its own, so requests, toasts and queued replies do not carry
// over from one row to the next.
class DeviceCommandsTabTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsWhatTheSelectionAllows_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("notice");
        const QString select = "Select a device";
        // The device is listed and selected here, so the notice can come only from the operator's
        // role.
        QTest::newRow("read-only operator with a device selected")
            << kReadOnly << QStringList{"d-12"} << "d-12"
            << "Read-only access — device commands are unavailable";
        QTest::newRow("hub with no devices") << kOperator << QStringList{} << "" << select;
        // d-99 is not in the list, so the tab has to treat the selection as if there were none.
        QTest::newRow("selection names no listed device")
            << kOperator << QStringList{"d-12"} << "d-99" << select;
        QTest::newRow("listed device selected") << kOperator << QStringList{"d-12"} << "d-12"
                                                << "";
    }
    void showsWhatTheSelectionAllows()
    {
        QFETCH(QString, login);
        QFETCH(QStringList, listed);
        QFETCH(QString, selected);
        QFETCH(QString, notice);
        TabFrame frame(login);
        QList<DeviceListItem> items;
        for (const QString& id : listed)
            items.append({id, "Device " + id, "1", true, {}});
        // An empty selected column stands for no selection at all, not for a device with an empty
        // id.
        frame.show(items, EngineerDeviceApiMode::hub,
                   selected.isEmpty() ? std::nullopt : std::optional<QString>(selected));
        QCOMPARE(frame.tab->noticeText(), notice);
        // The tiles and the notice exclude each other: the reboot button exists exactly when the
        // notice is empty.
        QCOMPARE(frame.tab->button("reboot") != nullptr, notice.isEmpty());
    }

    void commandsReachTheDeviceOnItsBackEnd_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("withTime");
        const int hub = int(EngineerDeviceApiMode::hub);
        const int noda = int(EngineerDeviceApiMode::noda);
        // A virtual object's device is expected on the noda path, so this mode shares its prefix
        // with noda and not with hub.
        const int virtualObject = int(EngineerDeviceApiMode::virtualObject);
        QTest::newRow("sync time, hub device")
            << "sync-time" << hub << "d-12" << kHubPath + "d-12/time" << true;
        QTest::newRow("sync time, noda")
            << "sync-time" << noda << "n-20" << kNodaPath + "n-20/time" << true;
        QTest::newRow("alarm reset, hub device")
            << "fire-reset" << hub << "d-12" << kHubPath + "d-12/fire-reset" << false;
        QTest::newRow("alarm reset, noda")
            << "fire-reset" << noda << "n-20" << kNodaPath + "n-20/fire-reset" << false;
        QTest::newRow("reboot, hub device")
            << "reboot" << hub << "d-12" << kHubPath + "d-12/reboot" << false;
        QTest::newRow("reboot, virtual object's device")
            << "reboot" << virtualObject << "n-20" << kNodaPath + "n-20/reboot" << false;
    }
    void commandsReachTheDeviceOnItsBackEnd()
    {
        QFETCH(QString, key);
        QFETCH(int, kind);
        QFETCH(QString, device);
        QFETCH(QString, path);
        QFETCH(bool, withTime);
        TabFrame frame;
        frame.showDevice(device, EngineerDeviceApiMode(kind));
        frame.send(key);
        // The toast marks the end of the command; the request, the light and the missing banner
        // can then be checked without more waiting.
        QVERIFY(awaitUntil([&] { return frame.toasts().contains("Command sent."); }));
        const QList<dev::ReceivedRequest> sent = frame.commands();
        // Exactly one request: confirming the question must not send the command twice.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("POST"));
        QCOMPARE(sent.first().path, path);
        // The clock counts milliseconds and ts is in seconds, so 1500 ms would be sent as 1. The
        // still clock makes an exact comparison possible.
        if (withTime)
            QCOMPARE(sent.first().json()["ts"].toInteger(), frame.time->nowMs() / 1000);
        QVERIFY(frame.tab->button(key)->isLit());
        QVERIFY(!frame.tab->button(key)->isBusy());
        QCOMPARE(frame.tab->banner(), nullptr);
    }

    void refusalsAreToldInTheBannerAndOnce_data()
    {
        QTest::addColumn<QString>("device");
        // Status 0 means that no reply is queued, so the service's own handling of the device
        // answers.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("404") << "d-12" << 404 << "Device or command not found.";
        QTest::newRow("400") << "d-12" << 400 << "Could not execute the command.";
        QTest::newRow("403") << "d-12" << 403 << "Insufficient rights to perform the operation.";
        // The double's failing demo device answers 500.
        QTest::newRow("500") << DemoDeviceCommands::failingDevice << 0
                             << "Server error. Please try again later.";
    }
    void refusalsAreToldInTheBannerAndOnce()
    {
        QFETCH(QString, device);
        QFETCH(int, status);
        QFETCH(QString, text);
        TabFrame frame;
        // The queued reply must be in place before the press, or the demo service would answer the
        // reboot in its own way.
        if (status)
            frame.service.server().enqueue("POST", kHubPath + device + "/reboot",
                                           CannedReply::json(status, QJsonObject{}));
        frame.showDevice(device, EngineerDeviceApiMode::hub);
        frame.send("reboot");
        QVERIFY(awaitUntil([&] { return frame.tab->banner() != nullptr; }));
        QCOMPARE(frame.tab->banner()->messageText(), text);
        // One entry and no more: the refusal appears in the banner and in a single toast.
        QCOMPARE(frame.toasts(), QStringList{text});
        // The light belongs to commands that went through, so a refused one must leave its tile
        // dark.
        QVERIFY(!frame.tab->button("reboot")->isLit());

        // The banner stays until Close.
        frame.tab->banner()->closeButton()->press();
        QCOMPARE(frame.tab->banner(), nullptr);
        // Close also clears the message in the notifier's state and does not merely hide the
        // banner.
        QCOMPARE(frame.scope->read(deviceCardProvider).message, std::nullopt);
    }

    void nextCommandTakesTheBannerAway()
    {
        TabFrame frame;
        frame.showDevice(DemoDeviceCommands::failingDevice, EngineerDeviceApiMode::hub);
        // No reply is queued yet, so the failing device refuses this first command and brings up
        // the banner.
        frame.send("sync-time");
        QVERIFY(awaitUntil([&] { return frame.tab->banner() != nullptr; }));
        // The queued success takes the place of the device's usual refusal. Its 300 ms delay
        // leaves time to see the tab while the second command is still running.
        frame.service.server().enqueue("POST",
                                       kHubPath + DemoDeviceCommands::failingDevice + "/time",
                                       CannedReply::json(200, QJsonObject{}).delayed(300));
        frame.send("sync-time");
        // Checked straight after the press: the banner must go when the next command starts, not
        // when its answer arrives.
        QCOMPARE(frame.tab->banner(), nullptr);
        QVERIFY(frame.tab->button("sync-time")->isBusy());
        QVERIFY(frame.settled());
        QCOMPARE(frame.tab->banner(), nullptr);
        QVERIFY(frame.tab->button("sync-time")->isLit());
    }

    // The service holds the reboot's answer: starting alarm reset meanwhile leaves "Reboot"
    // busy, so no second reboot goes out; each tile gets its action back only when its own
    // command ends.
    void aStalledCommandKeepsItsTileBusy_data()
    {
        QTest::addColumn<int>("rebootMs");
        QTest::addColumn<int>("resetMs");
        // The gap of 750 ms between the answers leaves room to look at the tab when one command
        // has ended and the other has not. The two rows swap the order of the answers, while the
        // presses keep theirs.
        QTest::newRow("reboot answers last") << 900 << 150;
        QTest::newRow("reboot answers first") << 150 << 900;
    }
    void aStalledCommandKeepsItsTileBusy()
    {
        QFETCH(int, rebootMs);
        QFETCH(int, resetMs);
        TabFrame frame;
        // Both answers are queued before the first press, each under its own path, so neither
        // command can pick up the other's delay.
        frame.service.server().enqueue("POST", kHubPath + "d-12/reboot",
                                       CannedReply::json(200, QJsonObject{}).delayed(rebootMs));
        frame.service.server().enqueue("POST", kHubPath + "d-12/fire-reset",
                                       CannedReply::json(200, QJsonObject{}).delayed(resetMs));
        frame.showDevice("d-12", EngineerDeviceApiMode::hub);
        frame.send("reboot");
        QVERIFY(frame.tab->button("reboot")->isBusy());
        frame.send("fire-reset");
        QVERIFY(frame.tab->button("fire-reset")->isBusy());
        QVERIFY(frame.tab->button("reboot")->isBusy());
        // A busy tile does nothing: no question, no second request.
        frame.tab->button("reboot")->press();
        // Gives a wrongly opened question time to appear. The wait is shorter than the quicker
        // answer's 150 ms.
        QTest::qWait(50);
        QCOMPARE(frame.dialog(), nullptr);
        // The tile that is free still works beside both.
        QVERIFY(!frame.tab->button("sync-time")->isBusy());

        // With 900 and 150 the comparison is false, so early is the alarm reset and late is the
        // reboot; the second row turns this round.
        const QString early = rebootMs < resetMs ? "reboot" : "fire-reset";
        const QString late = rebootMs < resetMs ? "fire-reset" : "reboot";
        QVERIFY(awaitUntil([&] { return !frame.tab->button(early)->isBusy(); }));
        QVERIFY(frame.tab->button(late)->isBusy());
        // The state must name the command still running, whether it was started first or second;
        // the end of one command must not clear the other's.
        QCOMPARE(frame.scope->read(deviceCardProvider).busyCommand, std::optional<QString>(late));
        QVERIFY(frame.settled());
        QVERIFY(!frame.tab->button(late)->isBusy());
        // Each command reports its own success, so the same text is expected twice.
        QCOMPARE(frame.toasts(), (QStringList{"Command sent.", "Command sent."}));
        QStringList paths;
        for (const dev::ReceivedRequest& request : frame.commands())
            paths << request.path;
        // Requests are listed in the order they were sent, whichever answer comes first. A second
        // reboot from the press on the busy tile would show up as a third path.
        QCOMPARE(paths, (QStringList{kHubPath + "d-12/reboot", kHubPath + "d-12/fire-reset"}));
    }

    void refusedConnectionIsAConnectionError()
    {
        HttpClientOptions nowhere;
        nowhere.baseUrl = ServiceDouble::refusedAddress();
        // The lambda below takes a share of this client, so the client lives as long as the
        // override that uses it.
        auto refused = std::make_shared<HttpClient>(nowhere);
        // Both device back ends get the client whose address refuses connections, so no HTTP
        // status ever comes back and the text must be the one for a failed connection.
        TabFrame frame(
            kOperator, {deviceApiClientsProvider.overrideWith([refused](Ref&) {
                return std::make_shared<DeviceApiClients>(DeviceApiClients{*refused, *refused});
            })});
        frame.showDevice("n-20", EngineerDeviceApiMode::noda);
        frame.send("reboot");
        QVERIFY(awaitUntil([&] { return frame.tab->banner() != nullptr; }));
        QCOMPARE(frame.tab->banner()->messageText(), QString("Connection error."));
        QCOMPARE(frame.toasts(), QStringList{"Connection error."});
    }

    void declinedQuestionSendsNothing_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("escape");
        QTest::newRow("reboot, cancel") << "reboot" << false;
        QTest::newRow("reboot, escape") << "reboot" << true;
        QTest::newRow("alarm reset, cancel") << "fire-reset" << false;
    }
    // Declines the question by its button or by Escape; both ways must leave the service without a
    // request and the notifier without a running command.
    void declinedQuestionSendsNothing()
    {
        QFETCH(QString, key);
        QFETCH(bool, escape);
        TabFrame frame;
        frame.showDevice("d-12", EngineerDeviceApiMode::hub);
        frame.tab->button(key)->press();
        QVERIFY(awaitUntil([&] { return frame.dialog() != nullptr; }));
        if (escape)
            QTest::keyClick(frame.dialog(), Qt::Key_Escape);
        else
            frame.dialog()->cancelButton()->press();
        QVERIFY(awaitUntil([&] { return frame.dialog() == nullptr; }));
        // There is no event to wait for when nothing should happen, so this gives a request sent
        // by mistake time to arrive.
        QTest::qWait(100);
        QVERIFY(frame.commands().isEmpty());
        QCOMPARE(frame.scope->read(deviceCardProvider).busyCommand, std::nullopt);
    }

    // A second success within the two seconds takes the light; the first one's timer then
    // leaves it where it is.
    void lightFollowsTheLastSuccess()
    {
        TabFrame frame;
        frame.showDevice("d-12", EngineerDeviceApiMode::hub);
        frame.send("sync-time");
        QVERIFY(frame.settled());
        QVERIFY(awaitUntil([&] { return frame.tab->button("sync-time")->isLit(); }));
        // The time sync lights its tile at 0 ms and the reboot takes the light at 1500 ms. At 2100
        // ms the first command's two seconds are over, yet the reboot has been lit for only 600 ms
        // and must stay so. The last step of 1400 ms completes its own two seconds.
        frame.time->advanceMs(1500);
        frame.send("reboot");
        QVERIFY(awaitUntil([&] { return frame.tab->button("reboot")->isLit(); }));
        // Only one tile is lit at a time: the new success puts out the earlier light before its
        // time is up.
        QVERIFY(!frame.tab->button("sync-time")->isLit());
        frame.time->advanceMs(600);
        QVERIFY(frame.tab->button("reboot")->isLit());
        frame.time->advanceMs(1400);
        QVERIFY(!frame.tab->button("reboot")->isLit());
        QCOMPARE(frame.tab->lastSentCommand(), std::nullopt);
    }

    // The banner of a failed command with the light of a command that went through.
    void shots_data() { addShotRows({shotAt1280, shotAtSmallest}); }
    void shots()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        TabFrame frame;
        // Replaces the English that the frame has set, before the tab is built.
        frame.scope->notifier(localeProvider).setLocale(AppLocale(locale));
        // The resize has to come before showDevice, which gives the tab the window's size at that
        // moment.
        frame.window.resize(size);
        // The device was not ready: the banner names its zones.
        frame.service.server().enqueue("POST", kHubPath + "d-12/reboot",
                                       CannedReply::json(409, DemoDeviceCommands::notReadyBody()));
        frame.showDevice("d-12", EngineerDeviceApiMode::hub);
        frame.send("sync-time");
        // Lets the time sync finish first. Its light then stays for the shot, because the clock
        // does not move and the refused reboot does not take it.
        QVERIFY(frame.settled());
        frame.send("reboot");
        QVERIFY(awaitUntil([&] { return frame.tab->banner() != nullptr; }));
        // The tab shows the banner as soon as it has one, at the size the window gives it: a
        // shot taken at once is the tab as drawn, not a tab still empty or still laid out.
        QVERIFY(frame.tab->banner()->isVisible());
        // The banner has to be part of the page and not a window of its own, or it would be
        // missing from the shot.
        QCOMPARE(frame.tab->banner()->window(), &frame.window);
        QVERIFY(fitsIn(*frame.tab->banner(), frame.window));
        // Checks that the banner is centred: the left margin counted twice plus the width gives
        // the full window. In a window 1280 wide, a banner of 600 would have to start at 340, as
        // 680 + 600 = 1280.
        QCOMPARE(frame.tab->banner()->mapTo(&frame.window, QPoint()).x() * 2 +
                     frame.tab->banner()->width(),
                 size.width());
        // Everything fits both windows: no bar scrolls it.
        for (const QScrollBar* bar : frame.tab->findChildren<QScrollBar*>())
            QVERIFY(!bar->isVisible());
        QVERIFY(frame.tab->button("sync-time")->isLit());
        QVERIFY(fitsIn(*frame.tab->button("reboot"), frame.window));
        QVERIFY(saveShot(frame.window, "device-commands-" + lang + "-" + variant));
    }
};

ZT_WIDGET_TEST_MAIN(DeviceCommandsTabTest)
#include "DeviceCommandsTabTest.moc"
