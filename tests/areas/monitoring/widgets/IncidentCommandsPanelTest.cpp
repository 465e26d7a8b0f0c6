/*
 * Drives the commands dialog from the outside, by clicks and keys, and checks what the operator
 * sees and what reaches the server double. OpenIncidentCommands shows a header, clicks its
 * commands button and keeps the panel that appears. A test first queues a canned reply for a
 * command's path, then presses the button, then waits for runningCommand() to empty or for a
 * toast. The order matters, because the press sends the request. Delayed replies keep a command
 * running long enough to look at the disabled buttons, close the dialog or delete the page.
 */
#include "areas/monitoring/widgets/IncidentCommandsPanel.h"
#include "app/LocaleNotifier.h"
#include "areas/monitoring/widgets/IncidentCommandButton.h"
#include "areas/monitoring/widgets/IncidentHeader.h"
#include "areas/monitoring/widgets/MonitoringFrame.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/ToolbarIconButton.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/SvgDrawing.h"
#include "support/Await.h"
#include "support/JsonTesting.h"
#include "support/Screenshots.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace {

// Long enough for a test to act while the command is still running, and short enough to wait out
// in each row.
constexpr int kSlowCommandMs = 400;
// The order is that of the panel's buttons, so one index picks both the button and its path: 1 is
// the second button and "fire-reset". Reordering either side breaks the tests that index both.
const QStringList kCommandPaths{"time", "fire-reset", "reboot"};

} // namespace

// The commands dialog of the demo pharmacy's noda, opened from its header, over the double with
// the operator signed in.
struct OpenIncidentCommands
{
    explicit OpenIncidentCommands(AppLocale locale = AppLocale::en, QSize size = {1280, 800})
    {
        // Locale and window size are set before the header is made, so the header and the dialog
        // are built in them from the start.
        f.scope->notifier(localeProvider).setLocale(locale);
        f.window.resize(size);
        const Incident incident = Incident::fromJson(jsonObject(
            R"({"noda": {"deviceId": "n-20", "displayName": "Pharmacy", "status": "ONLINE"}})"));
        header = f.show(new IncidentHeader(*f.scope, IncidentHeader::Form::queue, incident));
        if (!QTest::qWaitForWindowExposed(&f.window))
            qFatal("the header did not show");
        QTest::mouseClick(header->commandsButton(), Qt::LeftButton);
        // The dialog is looked up right after the click, with no waiting in between, so it has to
        // be created while the click is being handled. A missing dialog ends the run through
        // qFatal, since a constructor cannot report a failed QVERIFY to its test.
        const QList<IncidentCommandsPanel*> open = childrenOf<IncidentCommandsPanel>(&f.window);
        panel = open.isEmpty() ? nullptr : open.first();
        if (!panel)
            qFatal("the commands dialog did not open");
    }

    // Reads through the panel, so it may be called only while the dialog exists. The index is 0
    // for time, 1 for fire-reset and 2 for reboot.
    IncidentCommandButton* button(int index) const { return panel->commandButtons().at(index); }

    // Searches the window instead of asking the stored pointer, so it tells whether a panel is
    // still among the window's children.
    bool isOpen() const { return !childrenOf<IncidentCommandsPanel>(&f.window).isEmpty(); }

    // Gives the part after the device's prefix for each matching request, in the order received:
    // "/api/v1/noda/n-20/reboot" becomes "reboot". Requests to other paths are left out. A command
    // that is sent twice is listed twice, which lets a test prove that only one went out.
    QStringList commandsSent()
    {
        QStringList sent;
        for (const auto& request : f.double_.server().received()) {
            if (request.path.startsWith("/api/v1/noda/n-20/"))
                sent << request.path.mid(QString("/api/v1/noda/n-20/").size());
        }
        return sent;
    }

    // Declared first and so destroyed last, after the pointers into its window.
    MonitoringFrame f;
    IncidentHeader* header = nullptr;
    // Becomes null by itself when the dialog is destroyed, unlike the header pointer, which
    // dangles once a test deletes the header.
    QPointer<IncidentCommandsPanel> panel;
};

class IncidentCommandsPanelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The dialog with reboot on its way, in each language, at 1280 x 800 and at the smallest
    // window.
    void shots_data() { addShotRows({shotAt1280, shotAtSmallest}); }
    void shots()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        OpenIncidentCommands s(AppLocale(locale), size);
        // The reply is held for 2000 ms, so the reboot is still running after the 150 ms pause
        // when the picture is taken.
        s.f.double_.server().enqueue("POST", "/api/v1/noda/n-20/reboot",
                                     CannedReply::json(200, QJsonObject{}).delayed(2000));
        QTest::mouseClick(s.button(2), Qt::LeftButton);
        QVERIFY(s.button(2)->isBusy());
        QTest::qWait(150);
        QVERIFY(fitsIn(*s.panel->closeButton(), s.f.window));
        QVERIFY(saveShot(s.f.window, "incident-control-running-" + lang + "-" + variant));
        // Waits for the delayed reply, with 5000 ms to cover its 2000, so the command has ended
        // before the window is torn down.
        QVERIFY(awaitUntil([&] { return !s.panel->runningCommand(); }, 5000));
    }

    void theDialogTellsWhatItControls()
    {
        OpenIncidentCommands s;
        // The pharmacy has no address: its name stands in.
        QCOMPARE(s.panel->addressText(), QString("Pharmacy"));
        QCOMPARE(s.panel->statusText(), QString("ONLINE"));
        QStringList labels;
        for (IncidentCommandButton* button : s.panel->commandButtons())
            labels << button->label();
        QCOMPARE(labels, (QStringList{"Sync time", "Alarm reset", "Reboot"}));
        QCOMPARE(s.panel->closeButton(), s.panel->defaultButton());
        // The object's mark is the block of buildings, drawn from a file the console ships.
        QStringList marks;
        // Icons are told apart by size: only the object's mark is expected at 58. Comparing the
        // whole list also proves that there is exactly one of that size.
        for (const AppIcon* icon : s.panel->findChildren<AppIcon*>()) {
            if (icon->resolvedSize() == 58) {
                marks << icon->icon()->name;
                QVERIFY(!svg::assetBytes(icon->file()).isEmpty());
            }
        }
        QCOMPARE(marks, QStringList{"buildings2"});
    }

    // While one command runs, all three are disabled and only the running one turns; the others
    // fade. When it ends they are usable again, and the toast tells it was sent.
    void oneCommandRunsAtATime_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("sync time") << 0;
        QTest::newRow("alarm reset") << 1;
        QTest::newRow("reboot") << 2;
    }
    void oneCommandRunsAtATime()
    {
        QFETCH(int, index);
        OpenIncidentCommands s;
        s.f.double_.server().enqueue("POST", "/api/v1/noda/n-20/" + kCommandPaths[index],
                                     CannedReply::json(200, QJsonObject{}).delayed(kSlowCommandMs));
        QTest::mouseClick(s.button(index), Qt::LeftButton);
        // The running command has its own key, which is not always the path: the first button runs
        // "sync-time" but posts to "time". It is set as soon as the click returns, before any
        // reply.
        QCOMPARE(s.panel->runningCommand(),
                 std::optional<QString>(QStringList{"sync-time", "fire-reset", "reboot"}[index]));
        // With index 1, button 1 is busy at full opacity while 0 and 2 stand at 0.45, yet all
        // three refuse a press.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(s.button(i)->isDisabled());
            QVERIFY(!s.button(i)->isPressable());
            QCOMPARE(s.button(i)->isBusy(), i == index);
            QCOMPARE(s.button(i)->opacity(), i == index ? 1.0 : 0.45);
        }
        // A press on another, meanwhile, sends nothing.
        QTest::mouseClick(s.button((index + 1) % 3), Qt::LeftButton);

        QVERIFY(awaitUntil([&] { return !s.panel->runningCommand(); }));
        // The whole list is compared, so a request from the press on the neighbouring button would
        // show up as a second entry.
        QCOMPARE(s.commandsSent(), QStringList{kCommandPaths[index]});
        QCOMPARE(s.f.toasts(), QStringList{"Command sent."});
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!s.button(i)->isBusy());
            QVERIFY(s.button(i)->isPressable());
            QCOMPARE(s.button(i)->opacity(), 1.0);
        }
        QVERIFY(s.isOpen());
    }

    void afterAFailureTheButtonsAreUsableAgain_data()
    {
        QTest::addColumn<QVariant>("reply");
        QTest::newRow("server error") << QVariant::fromValue(CannedReply::text(500, "down"));
        QTest::newRow("refused") << QVariant::fromValue(CannedReply::json(409, QJsonObject{}));
        QTest::newRow("connection dropped") << QVariant::fromValue(CannedReply::drop());
    }
    void afterAFailureTheButtonsAreUsableAgain()
    {
        QFETCH(QVariant, reply);
        OpenIncidentCommands s;
        // The client sends a POST again when its connection drops before any answer.
        for (int i = 0; i < 4; ++i)
            s.f.double_.server().enqueue("POST", "/api/v1/noda/n-20/reboot",
                                         reply.value<CannedReply>());
        QTest::mouseClick(s.button(2), Qt::LeftButton);
        QVERIFY(awaitUntil([&] { return !s.panel->runningCommand(); }));
        // One toast is expected for the command as a whole, even when the client posted more than
        // once.
        QCOMPARE(s.f.toasts(), QStringList{"Could not send the command."});
        QVERIFY(s.isOpen());
        for (int i = 0; i < 3; ++i)
            QVERIFY(s.button(i)->isPressable());

        // Forgets the reboot attempts, so that commandsSent() below lists only the command pressed
        // next.
        s.f.double_.server().clearReceived();
        s.f.double_.server().enqueue("POST", "/api/v1/noda/n-20/time",
                                     CannedReply::json(200, QJsonObject{}));
        QTest::mouseClick(s.button(0), Qt::LeftButton);
        // Uses contains() because the failure toast may still be listed beside the new one.
        QVERIFY(awaitUntil([&] { return s.f.toasts().contains("Command sent."); }));
        QCOMPARE(s.commandsSent(), QStringList{"time"});
    }

    // Closing the dialog does not take the command back: its toast still comes, on the page.
    void aCommandOutlivesItsDialog_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        QTest::newRow("sent") << 200 << "Command sent.";
        QTest::newRow("failed") << 500 << "Could not send the command.";
    }
    void aCommandOutlivesItsDialog()
    {
        QFETCH(int, status);
        QFETCH(QString, toast);
        OpenIncidentCommands s;
        s.f.double_.server().enqueue(
            "POST", "/api/v1/noda/n-20/fire-reset",
            CannedReply::json(status, QJsonObject{}).delayed(kSlowCommandMs));
        QTest::mouseClick(s.button(1), Qt::LeftButton);
        QTest::mouseClick(s.panel->closeButton(), Qt::LeftButton);
        // The dialog has to be gone first; the toast awaited next then belongs to a command
        // without its dialog.
        QVERIFY(awaitUntil([&] { return !s.isOpen(); }));
        QVERIFY(awaitUntil([&] { return !s.f.toasts().isEmpty(); }));
        QCOMPARE(s.f.toasts(), QStringList{toast});
    }

    // A command that ends after its page went tells nobody.
    void noToastOnceThePageIsGone()
    {
        OpenIncidentCommands s;
        s.f.double_.server().enqueue("POST", "/api/v1/noda/n-20/reboot",
                                     CannedReply::json(200, QJsonObject{}).delayed(kSlowCommandMs));
        QTest::mouseClick(s.button(2), Qt::LeftButton);
        delete s.header;
        // Nothing can be awaited for a toast that must not come, so the test sleeps past the
        // reply: 400 + 300 = 700 ms.
        QTest::qWait(kSlowCommandMs + 300);
        // Shows that the reboot did reach the server, so the empty toast list is not merely the
        // result of a press that sent nothing.
        QCOMPARE(s.commandsSent(), QStringList{"reboot"});
        QVERIFY(s.f.toasts().isEmpty());
    }

    void theKeyboardRunsAndClosesTheDialog()
    {
        OpenIncidentCommands s;
        s.f.double_.server().enqueue("POST", "/api/v1/noda/n-20/time",
                                     CannedReply::json(200, QJsonObject{}));
        QVERIFY(s.button(0)->focusPolicy() & Qt::TabFocus);
        s.button(0)->setFocus();
        QTest::keyClick(s.button(0), Qt::Key_Space);
        QVERIFY(awaitUntil([&] { return s.f.toasts().contains("Command sent."); }));
        // The button is disabled while its command runs, so focus may have moved on. Wherever it
        // went, it must still be inside the panel, or Escape would not reach the dialog.
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused && s.panel->isAncestorOf(focused));
        QTest::keyClick(focused, Qt::Key_Escape);
        QVERIFY(awaitUntil([&] { return !s.isOpen(); }));
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
ZT_TEST_MAIN(IncidentCommandsPanelTest)
#include "IncidentCommandsPanelTest.moc"
