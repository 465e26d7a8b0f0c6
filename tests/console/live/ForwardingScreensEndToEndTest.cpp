#include "app/LocaleNotifier.h"
#include "areas/relay/RelayController.h"
#include "areas/relay/spool/SpoolFiles.h"
#include "areas/relay/support/TestReceiver.h"
#include "areas/relay/widgets/ForwardingPage.h"
#include "areas/relay/widgets/ReceiverActionRow.h"
#include "areas/relay/widgets/ReceiverDeleteConfirm.h"
#include "areas/relay/widgets/ReceiverInfoRow.h"
#include "areas/relay/widgets/ReceiverListTile.h"
#include "areas/relay/widgets/ReceiverSettingsDialog.h"
#include "areas/relay/widgets/ReceiversSection.h"
#include "areas/relay/widgets/RelayDiagnosticsPanel.h"
#include "areas/relay/widgets/RelayFeedModel.h"
#include "areas/relay/widgets/RelayFeedTab.h"
#include "areas/relay/widgets/RelayScreen.h"
#include "areas/relay/widgets/TestEventDialog.h"
#include "areas/relay/widgets/editor/FormTextField.h"
#include "areas/relay/widgets/editor/ReceiverConnectionTab.h"
#include "areas/relay/widgets/editor/ReceiverEditorDialog.h"
#include "areas/relay/widgets/editor/ReceiverEditorFooter.h"
#include "console/live/WholeConsole.h"
#include "console/widgets/AccountMenu.h"
#include "console/widgets/AccountMenuPanel.h"
#include "console/widgets/NavigationShell.h"
#include "console/widgets/SectionNavBar.h"
#include "devserver/AlertsChannel.h"
#include "devserver/DemoRelay.h"
#include "devserver/DemoService.h"
#include "kit/components/AccountMenuItem.h"
#include "kit/components/DialogActionButton.h"
#include "l10n/AppTexts.h"
#include "support/DemoAccounts.h"
#include "support/TestMain.h"
#include "support/WidgetChildren.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>

#include <memory>

using namespace zt;
using namespace zt::testing;

namespace forwarding_screens_end_to_end_test {

const QString kName = QStringLiteral("Пульт охраны");

// A journal entry of the double's hub H1, object 12, as the alerts channel carries it.
QString journalEntry(int n)
{
    return QStringLiteral("{\"type\":\"JOURNAL_ENTRY_CREATED\",\"payload\":{\"id\":\"j-%1\","
                          "\"eventCode\":\"ALARM_FIRE\",\"hubId\":\"H1\",\"objectNumber\":\"12\","
                          "\"zone\":%1,\"event\":\"Пожар\"}}")
        .arg(n);
}

// The whole console in a window of a station's screen, signed in on the double as an operator,
// in English, its forwarding spool in a folder of the test's own.
struct Console : WholeConsole
{
    Console() : WholeConsole({.login = kOperator, .windowShown = false, .ownSupportFolder = true})
    {
        // The dialogs put the keyboard on their first control, which takes an active window.
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the console's window did not become active");
    }

    NavigationShell* shell() const { return dynamic_cast<NavigationShell*>(app->currentPage()); }
    ForwardingPage* page() const
    {
        NavigationShell* now = shell();
        auto* screen = now ? dynamic_cast<RelayScreen*>(now->page()) : nullptr;
        return screen ? screen->page() : nullptr;
    }
    ReceiverListTile* onlyTile() const
    {
        const QList<ReceiverListTile*>& tiles = page()->receivers()->tiles();
        return tiles.size() == 1 ? tiles.first() : nullptr;
    }
    QListView* feed() const
    {
        const QList<RelayDiagnosticsPanel*> panels = childrenOf<RelayDiagnosticsPanel>(page());
        return panels.size() == 1 ? panels.first()->feedTab()->list() : nullptr;
    }
    QStringList feedRows() const
    {
        QStringList rows;
        if (QListView* list = feed()) {
            for (int row = 0; row < list->model()->rowCount(); ++row)
                rows << list->model()->index(row, 0).data().toString();
        }
        return rows;
    }
    // The one dialog of the kind that shows now, or none.
    template <class T> T* shown() const
    {
        T* found = nullptr;
        for (T* dialog : childrenOf<T>(&window)) {
            if (dialog->isVisible()) {
                if (found)
                    return nullptr;
                found = dialog;
            }
        }
        return found;
    }

    RelayController& engine() { return scope->notifier(relayControllerProvider); }
};

// Types into the field as a user does: a click into it, everything in it selected, the text a
// key at a time (Cyrillic too, which QTest::keyClicks cannot type).
void typeInto(QLineEdit* field, const QString& text)
{
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(letter), Qt::NoModifier);
}

// What the settings dialog's row with the label says.
QString rowValue(const ReceiverSettingsDialog& dialog, const QString& label)
{
    for (ReceiverInfoRow* row : childrenOf<ReceiverInfoRow>(&dialog)) {
        if (row->isVisible() && row->label() == label)
            return row->value();
    }
    return QStringLiteral("(no row %1)").arg(label);
}

} // namespace forwarding_screens_end_to_end_test

// Qualified: the live tests share one batched build, and their helpers share names.
namespace road = forwarding_screens_end_to_end_test;

// An operator sets a receiver up on the forwarding page of the running console over the double,
// sees it connect, sends it a test event, sees its link go down, and deletes it with events
// still queued: every step through the screens, by mouse and keyboard, against a Sur-Gard
// receiver on loopback.
class ForwardingScreensEndToEndTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void aReceiverIsAddedTestedLostAndDeletedThroughTheScreens()
    {
        TestReceiver receiver(TestReceiver::Framing::surgard);
        receiver.reply = [&](const QByteArray& f) { return receiver.acknowledge(f); };
        road::Console c;
        dev::DemoService& double_ = c.service.service();
        QTRY_VERIFY(c.shell());
        QTRY_COMPARE(double_.alerts().openCount(), 1);

        // "Integration" in the account menu opens the forwarding page, with no receiver yet.
        auto* menu = dynamic_cast<AccountMenu*>(c.shell()->navBar()->accountMenu());
        QVERIFY(menu);
        QTest::mouseClick(menu, Qt::LeftButton);
        QTRY_VERIFY(menu->panel());
        AccountMenuItem* integration = menu->panel()->item(AccountMenuEntry::relay);
        QVERIFY(integration);
        QCOMPARE(integration->label()->text(), QStringLiteral("Integration"));
        QTest::mouseClick(integration, Qt::LeftButton);
        QTRY_VERIFY(c.page() && c.page()->isVisible());
        // The offscreen platform hands the activation to no window once the menu's popup is gone,
        // where a desktop gives it back to the console's: the keyboard needs an active window.
        c.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&c.window));
        QTRY_VERIFY(c.page()->receivers()->emptyText()->isVisible());
        QVERIFY(c.page()->receivers()->tiles().isEmpty());

        // "Add receiver" opens the editor on a new receiver; its name, address and port are
        // typed in and saved.
        QTest::mouseClick(c.page()->receivers()->addButton(), Qt::LeftButton);
        ReceiverEditorDialog* editor = nullptr;
        QTRY_VERIFY((editor = c.shown<ReceiverEditorDialog>()));
        ReceiverConnectionTab* form = editor->connectionTab();
        road::typeInto(form->nameField()->input(), road::kName);
        road::typeInto(form->hostField()->input(), QStringLiteral("127.0.0.1"));
        road::typeInto(form->portField()->input(), QString::number(receiver.port()));
        QVERIFY2(editor->footer()->messageLabel()->isHidden(),
                 qPrintable(editor->footer()->messageLabel()->text()));
        QVERIFY(editor->footer()->saveButton()->isPressable());
        QTest::mouseClick(editor->footer()->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(!c.shown<ReceiverEditorDialog>());

        // Its tile comes and turns "Connected"; the service has it, so it is no longer only
        // on this machine.
        QTRY_VERIFY(c.onlyTile());
        ReceiverListTile* tile = c.onlyTile();
        QCOMPARE(tile->nameLabel()->text(), road::kName);
        QCOMPARE(tile->addressLabel()->text(), receiver.label());
        QTRY_COMPARE(tile->statusLabel()->text(), QStringLiteral("Connected"));
        QVERIFY(!tile->reasonLabel()->isVisible());
        QTRY_VERIFY(!tile->localOnlyLabel()->isVisible());
        QTRY_COMPARE(double_.relay().savedReceivers().size(), 1);
        QVERIFY(receiver.connected());
        const QString id = tile->inputs().receiver.id;
        // The object card's "Services" tab marks the double's hub H1 for this receiver.
        c.engine().setObjectRegistered(RegisteredObject{{"h1"}, "Склад", "12"}, id, true);

        // Its settings: the link is up, so a test event can be sent; the dialog's defaults go
        // out with Enter.
        QTest::mouseClick(tile, Qt::LeftButton);
        ReceiverSettingsDialog* settings = nullptr;
        QTRY_VERIFY((settings = c.shown<ReceiverSettingsDialog>()));
        QCOMPARE(road::rowValue(*settings, "Channel"), QStringLiteral("Connected"));
        QVERIFY(settings->testEventAction()->isPressable());
        settings->testEventAction()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(settings->testEventAction(), Qt::Key_Return);
        TestEventDialog* test = nullptr;
        QTRY_VERIFY((test = c.shown<TestEventDialog>()));
        QTest::keyClick(test->codeField(), Qt::Key_Return);
        QTRY_VERIFY(!c.shown<TestEventDialog>());

        // The receiver gets the frame, after the link test it had on connecting: object 1234,
        // E132, partition 01, zone 005. The feed shows it delivered, and the dialog counts it.
        const auto testEventFrames = [&receiver] {
            QList<QByteArray> found;
            for (const TestReceiver::Frame& frame : receiver.frames()) {
                if (frame.bytes.contains("E13201005"))
                    found << frame.bytes;
            }
            return found;
        };
        QTRY_COMPARE(testEventFrames().size(), 1);
        QVERIFY2(testEventFrames().first().contains("1234"), testEventFrames().first().constData());
        const qsizetype framesBeforeTheLoss = receiver.frames().size();
        QTRY_COMPARE(c.feedRows().size(), 1);
        QTRY_VERIFY2(c.feedRows().first().contains(road::kName + ": delivered"),
                     qPrintable(c.feedRows().first()));
        QTRY_COMPARE(road::rowValue(*settings, "Delivered"), QStringLiteral("1"));
        QTest::keyClick(settings, Qt::Key_Escape);
        QTRY_VERIFY(!c.shown<ReceiverSettingsDialog>());

        // The receiver goes away: the tile says the link is down and why, without any timer of
        // the console having run.
        receiver.shutDown();
        QTRY_COMPARE(tile->statusLabel()->text(), QStringLiteral("Not connected"));
        QTRY_VERIFY(tile->reasonLabel()->isVisible());
        QVERIFY(!tile->reasonLabel()->text().isEmpty());

        // What the service sends meanwhile waits in the receiver's queue.
        for (int n = 1; n <= 3; ++n)
            double_.alerts().push(road::journalEntry(n));
        QTRY_COMPARE(c.feedRows().size(), 4);
        QVERIFY2(c.feedRows().first().contains(road::kName + ": queued"),
                 qPrintable(c.feedRows().first()));
        QTRY_COMPARE(c.engine().queuedEventCount(id), 3);

        // Deleted from the editor that its settings open: the question counts the queued events,
        // and Enter answers "Delete".
        QTest::mouseClick(tile, Qt::LeftButton);
        QTRY_VERIFY((settings = c.shown<ReceiverSettingsDialog>()));
        QCOMPARE(road::rowValue(*settings, "Pending"), QStringLiteral("3"));
        QTest::keyClick(settings->editButton(), Qt::Key_Return);
        QTRY_VERIFY((editor = c.shown<ReceiverEditorDialog>()));
        QVERIFY(editor->footer()->deleteButton());
        QTest::mouseClick(editor->footer()->deleteButton(), Qt::LeftButton);
        ReceiverDeleteConfirm* confirm = nullptr;
        QTRY_VERIFY((confirm = c.shown<ReceiverDeleteConfirm>()));
        QVERIFY(!c.shown<ReceiverEditorDialog>());
        QCOMPARE(confirm->questionLabel()->text(), QStringLiteral("Delete «%1»?").arg(road::kName));
        QCOMPARE(confirm->noteLabel()->text(),
                 QStringLiteral("There are 3 unsent events in the queue. Its queue and code "
                                "table will be deleted together with the receiver."));
        QTRY_VERIFY(confirm->deleteButton()->hasFocus());
        QTest::keyClick(confirm->deleteButton(), Qt::Key_Return);

        // The tile is gone and the settings with it; so are its queue and its copy on the
        // service.
        QTRY_VERIFY(!c.shown<ReceiverDeleteConfirm>());
        QTRY_VERIFY(c.page()->receivers()->tiles().isEmpty());
        QVERIFY(c.page()->receivers()->emptyText()->isVisible());
        QTRY_VERIFY(!c.shown<ReceiverSettingsDialog>());
        QTRY_VERIFY(!QFileInfo::exists(spool::spoolFolder(c.support.path(), id)));
        QTRY_COMPARE(double_.relay().deletedReceivers().size(), 1);
        // Nothing of what was queued reached the receiver.
        QCOMPARE(receiver.frames().size(), framesBeforeTheLoss);
    }
};

ZT_WIDGET_TEST_MAIN(ForwardingScreensEndToEndTest)
#include "ForwardingScreensEndToEndTest.moc"
