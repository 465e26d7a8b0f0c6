/*
 * Tests the receiver settings dialog over a relay state that the tests fill themselves. DialogBed
 * puts one receiver, and if given its channel status, into that state and opens the dialog on the
 * receiver's id. The tests then read the labelled rows, press actions and check what reached the
 * state, the clipboard, the queue on disk or the calls recorded by the fakes. Changes made through
 * relay().put() while the dialog is open check that it follows the state. Results that need the
 * event loop are awaited with the QTRY macros.
 */
#include "areas/relay/widgets/ReceiverSettingsDialog.h"

#include "RelayPageBed.h"
#include "areas/relay/spool/SpoolFiles.h"
#include "areas/relay/support/ReceiverBuilder.h"
#include "areas/relay/widgets/ReceiverActionRow.h"
#include "areas/relay/widgets/ReceiverDeleteConfirm.h"
#include "areas/relay/widgets/ReceiverInfoRow.h"
#include "areas/relay/widgets/ReceiverNotice.h"
#include "areas/relay/widgets/TestPeriodText.h"
#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"
#include "support/WidgetChildren.h"

#include <QtCore/QPointer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QLabel>

using namespace zt;
using namespace zt::testing;

namespace receiver_settings_dialog_test {

// One id ties together the stored receiver, its channel status, its queue on disk and the calls
// the fakes record.
const QString kId = QStringLiteral("a");

// The settings of receiver "a" over the bed's window.
struct DialogBed : RelayPageBed
{
    explicit DialogBed(
        const ReceiverConfig& receiver = ReceiverBuilder(kId).named("Пульт А").at(9100),
        std::optional<ChannelStatus> status = std::nullopt)
    {
        // open() is handed only the id, so the receiver and its status go into the state first.
        // Without a status the map gets no entry at all, which is a case of its own: the dialog
        // then reads "Link stopped" with zero counts.
        relay().put([&](RelayState& s) {
            s.receivers = {receiver};
            if (status)
                s.channelStatuses.insert(receiver.id, *status);
        });
        dialog = ReceiverSettingsDialog::open(&window, *scope, fakes.dialogs(), receiver.id);
    }

    // label → value of every row the dialog shows now, in order; a label seen again gets "#2".
    QList<std::pair<QString, QString>> rows() const
    {
        QList<std::pair<QString, QString>> out;
        for (ReceiverInfoRow* row : childrenOf<ReceiverInfoRow>(dialog)) {
            // isVisibleTo() asks whether the row would show if the dialog did, so rows the dialog
            // hides drop out whether or not the dialog itself is on screen.
            if (row->isVisibleTo(dialog))
                out.append({row->label(), row->value()});
        }
        return out;
    }
    // The first shown row with that label, null if there is none. "Address" and "Port" occur more
    // than once, and this finds the main address; the later ones have to be looked up in rows().
    ReceiverInfoRow* row(const QString& label) const
    {
        for (ReceiverInfoRow* row : childrenOf<ReceiverInfoRow>(dialog)) {
            if (row->isVisibleTo(dialog) && row->label() == label)
                return row;
        }
        return nullptr;
    }
    QString value(const QString& label) const
    {
        ReceiverInfoRow* found = row(label);
        // A missing row gives a text no test expects, so the comparison fails with a readable
        // message instead of going through a null pointer.
        return found ? found->value() : QStringLiteral("(none)");
    }
    ReceiverDeleteConfirm* confirmation() const
    {
        // The confirmation is looked for under the window, not under the settings dialog. Only a
        // visible one counts, so one that is closed but not yet deleted is passed over.
        const QList<ReceiverDeleteConfirm*> shown = childrenOf<ReceiverDeleteConfirm>(&window);
        for (ReceiverDeleteConfirm* confirm : shown) {
            if (confirm->isVisible())
                return confirm;
        }
        return nullptr;
    }
    // The editor's delete, as the editor calls it.
    void pressDeleteInEditor()
    {
        dialog->editButton()->press();
        // The fake records the call instead of showing an editor. Exactly one call is expected, so
        // this helper works once per bed and not after another press of the edit button. A failed
        // check here returns from the helper alone, and the test goes on.
        QCOMPARE(fakes.editorCalls.size(), 1);
        QVERIFY(fakes.editorCalls.first().onDelete);
        fakes.editorCalls.first().onDelete();
    }

    // Becomes null when the dialog is deleted, which is what the tests wait for to see it closed.
    QPointer<ReceiverSettingsDialog> dialog;
};

} // namespace receiver_settings_dialog_test

using namespace receiver_settings_dialog_test;

// A slot ending in _data fills the table for the test of the same name, which runs once per row
// with init() and cleanup() around each run. Tests that open a dialog build their own DialogBed,
// so the current language is what carries over from one to the next unless it is reset.
class ReceiverSettingsDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { setCurrentTexts(AppTextsEn); }
    // Runs after a failed test as well, so the language a test chose does not leak into the next
    // one.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // The rows expect the largest unit that divides the period evenly: 120 is 2 × 60 and reads as
    // 2 hours, 2880 is 2 × 1440 and reads as 2 days, while 90 leaves 30 over a full hour and stays
    // in minutes.
    void theTestPeriodReadsInEachLanguage_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<AppLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("60 en") << 60 << AppLocale::en << "every 1 hours";
        QTest::newRow("60 ru") << 60 << AppLocale::ru << "раз в 1 ч";
        QTest::newRow("60 kk") << 60 << AppLocale::kk << "1 сағатта бір рет";
        QTest::newRow("90 en") << 90 << AppLocale::en << "every 90 minutes";
        QTest::newRow("90 ru") << 90 << AppLocale::ru << "раз в 90 мин";
        QTest::newRow("90 kk") << 90 << AppLocale::kk << "90 минутта бір рет";
        QTest::newRow("120 en") << 120 << AppLocale::en << "every 2 hours";
        QTest::newRow("1440 en") << 1440 << AppLocale::en << "every 1 days";
        QTest::newRow("2880 en") << 2880 << AppLocale::en << "every 2 days";
        QTest::newRow("2880 ru") << 2880 << AppLocale::ru << "раз в 2 сут.";
        QTest::newRow("2880 kk") << 2880 << AppLocale::kk << "2 тәулікте бір рет";
        // 1500 is more than a day, but 1500 - 1440 leaves 60 minutes over, so it falls back to
        // hours: 1500 / 60 = 25.
        QTest::newRow("1500 kk: hours, not days") << 1500 << AppLocale::kk << "25 сағатта бір рет";
        QTest::newRow("1 ru") << 1 << AppLocale::ru << "раз в 1 мин";
    }

    void theTestPeriodReadsInEachLanguage()
    {
        QFETCH(int, minutes);
        QFETCH(AppLocale, locale);
        QFETCH(QString, text);
        // Replaces the English set by init(). formatTestPeriod() takes only the minutes, so the
        // language has to be current before the call.
        setCurrentTexts(appTextsFor(locale));
        QCOMPARE(formatTestPeriod(minutes), text);
    }

    // The settings as stored, "Not set" for a backup address without a host or a port and "—"
    // for an empty value; the link settings read as the Part of the editor set them.
    void showsTheReceiverAsStored()
    {
        const ReceiverConfig receiver =
            ReceiverBuilder(kId).named("Пульт А").at("10.0.0.5", 9100).with([](ReceiverConfig& r) {
                r.lineNumber.clear();
                // Only the port of the backup address is set: its Address row reads "Not set"
                // while its Port row still shows 9200.
                r.backupPort = 9200;
                r.keepaliveEnabled = true;
                r.keepaliveInterval = std::chrono::seconds(30);
                r.testInterval = std::chrono::minutes(120);
                r.testObjectNumber = QStringLiteral("0001");
            });
        // Opened without a channel status, so the list below ends at "Pending": there is no "Last
        // send", "Unexpected bytes" or "Reason" row.
        DialogBed bed(receiver);
        // The order counts: the first Address and Port are the main address, the second pair the
        // backup one. Values such as "00", "10 s" and code 602 are not set in this test but come
        // from defaults, so changing a default changes this list.
        const QList<std::pair<QString, QString>> expected{
            {"Name", "Пульт А"},
            {"Protocol", "Surgard"},
            {"Connection type", "TCP/IP"},
            {"Address", "10.0.0.5"},
            {"Port", "9100"},
            {"Address", "Not set"},
            {"Port", "9200"},
            {"Receiver number", "00"},
            {"Line number", "—"},
            {"Object number length", "4"},
            {"Wait for acknowledgement", "Yes"},
            {"Response timeout", "10 s"},
            {"Channel keepalive", "every 30 s"},
            {"Periodic channel test", "every 2 hours, object 0001, code 602"},
            {"Objects to send", "0"},
            {"Own object numbers", "0"},
            {"Channel", "Link stopped"},
            {"Delivered", "0"},
            {"Pending", "0"},
        };
        QCOMPARE(bed.rows(), expected);
        // Both counts are 0, but only "Objects to send" turns amber, in step with the single
        // notice checked below.
        QCOMPARE(bed.row("Objects to send")->valueColour(), colourAt(palette::warningAmber));
        QCOMPARE(bed.row("Own object numbers")->valueColour(), colourAt(palette::white));
        const QList<ReceiverNotice*> notices = childrenOf<ReceiverNotice>(bed.dialog);
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices.first()->title(), u"No object is marked for sending");
    }

    void showsTheLinkAsItRuns()
    {
        ChannelStatus status = statusOf(true, true);
        status.onBackup = true;
        status.sent = 12;
        status.queueSize = 3;
        // The row shows the time of day alone, padded to two digits: 14, 5 and 9 read as
        // "14:05:09".
        status.lastSentAt = QDateTime(QDate(2024, 5, 1), QTime(14, 5, 9));
        status.unexpectedBytes = 7;
        DialogBed bed(ReceiverBuilder(kId).named("Пульт А").at(9100), status);
        QCOMPARE(bed.value("Channel"), u"Connected");
        QCOMPARE(bed.row("Channel")->valueColour(), colourAt(palette::accentBlue));
        // Running on the backup adds a further row labelled "Address", and value("Address") would
        // return the main address, so the pair is searched for in all rows.
        QVERIFY(bed.rows().contains(
            std::pair<QString, QString>("Address", "Running on the backup address")));
        QCOMPARE(bed.value("Delivered"), u"12");
        QCOMPARE(bed.value("Pending"), u"3");
        QCOMPARE(bed.value("Last send"), u"14:05:09");
        QCOMPARE(bed.value("Unexpected bytes"), u"7");
        QCOMPARE(bed.dialog->linkAction()->title(), u"Stop the link");

        // A link that goes down, and why, shows without reopening.
        bed.relay().put([](RelayState& s) {
            ChannelStatus down = statusOf(false, false);
            down.lastError = QStringLiteral("Unknown protocol ademco-685");
            // Stored under the same id, so this status takes the place of the connected one.
            s.channelStatuses.insert(kId, down);
        });
        // Read without waiting: the rows have to be up to date by the time put() returns.
        QCOMPARE(bed.value("Channel"), u"Link stopped");
        QCOMPARE(bed.row("Channel")->valueColour(), colourAt(palette::accentRed));
        QCOMPARE(bed.value("Reason"), u"Unknown protocol ademco-685");
        QCOMPARE(bed.dialog->linkAction()->title(), u"Start the link");
    }

    // The tests go out only over a connection, and "Test the channel now" only where the
    // receiver has a periodic test, which the row then says.
    void theTestsNeedAConnection_data()
    {
        // testNow is true only with both flags set, and testEvent follows the connection alone.
        // The hint depends on the periodic test alone, so a missing connection by itself leaves it
        // empty.
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("testEnabled");
        QTest::addColumn<bool>("testNow");
        QTest::addColumn<bool>("testEvent");
        QTest::addColumn<QString>("hint");
        QTest::newRow("connected") << true << true << true << true << "";
        QTest::newRow("not connected") << false << true << false << false << "";
        QTest::newRow("connected, periodic test off")
            << true << false << false << true
            << "The periodic channel test is off — switch it on in the receiver's settings";
        QTest::newRow("not connected, periodic test off")
            << false << false << false << false
            << "The periodic channel test is off — switch it on in the receiver's settings";
    }

    void theTestsNeedAConnection()
    {
        QFETCH(bool, connected);
        QFETCH(bool, testEnabled);
        QFETCH(bool, testNow);
        QFETCH(bool, testEvent);
        QFETCH(QString, hint);
        DialogBed bed(ReceiverBuilder(kId).named("Пульт А").with(
                          [&](ReceiverConfig& r) { r.testEnabled = testEnabled; }),
                      statusOf(true, connected));
        ReceiverActionRow* now = bed.dialog->testNowAction();
        ReceiverActionRow* event = bed.dialog->testEventAction();
        QCOMPARE(now->isEnabled(), testNow);
        QCOMPARE(now->isPressable(), testNow);
        // Comparing the two booleans checks both directions: the title is muted when the action is
        // unavailable and not muted when it is available.
        QCOMPARE(now->titleColour() == colourAt(palette::mutedText), !testNow);
        QCOMPARE(now->hint(), hint);
        QCOMPARE(event->isEnabled(), testEvent);
        QCOMPARE(event->titleColour() == colourAt(palette::mutedText), !testEvent);
        // Starting and stopping the link stays possible in each of the four cases.
        QVERIFY(bed.dialog->linkAction()->isEnabled());

        // Pressed in the disabled cases too, where the press must not record a call.
        event->press();
        QCOMPARE(bed.fakes.testEventCalls.size(), testEvent ? 1 : 0);
    }

    // Gone from the engine, by whatever way, the receiver's dialog closes once the change is
    // through.
    void closesOnceItsReceiverIsGone()
    {
        DialogBed bed;
        QVERIFY(bed.dialog->isVisible());
        bed.relay().put([](RelayState& s) { s.receivers.clear(); });
        // The dialog must outlive the state change that removes its receiver; its deletion comes
        // later, from the event loop, so the next check waits.
        QVERIFY(bed.dialog);
        QTRY_VERIFY(!bed.dialog);
    }

    // The editor's delete asks with the receiver's unsent events counted, from its queue on disk.
    void theDeleteCountsTheQueue_data()
    {
        QTest::addColumn<int>("queued");
        QTest::addColumn<QString>("note");
        // An empty queue gets a different sentence, not one that counts 0 events.
        QTest::newRow("nothing queued")
            << 0 << "The receiver settings, its queue and its code table will be deleted.";
        QTest::newRow("five queued") << 5
                                     << "There are 5 unsent events in the queue. Its queue and "
                                        "code table will be deleted together with the receiver.";
    }

    void theDeleteCountsTheQueue()
    {
        QFETCH(int, queued);
        QFETCH(QString, note);
        DialogBed bed;
        // The events are queued after the dialog has opened, so a count taken at opening would
        // read 0 and fail the second row.
        queueEvents(bed.support.path(), kId, queued, *bed.time);
        bed.pressDeleteInEditor();
        ReceiverDeleteConfirm* confirm = bed.confirmation();
        QVERIFY(confirm);
        QCOMPARE(confirm->questionLabel()->text(), u"Delete «Пульт А»?");
        QCOMPARE(confirm->noteLabel()->text(), note);
        QVERIFY(confirm->deleteButton()->hasFocus());
    }

    // "Cancel" keeps the receiver and its dialog; "Delete" closes the dialog and deletes it with
    // its queue. What the editor answers after its delete is never saved.
    void theDeleteIsConfirmed_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("cancel") << false;
        QTest::newRow("delete") << true;
    }

    void theDeleteIsConfirmed()
    {
        QFETCH(bool, confirmed);
        DialogBed bed;
        // With two events queued, the checks at the end show that the delete removed a queue that
        // really existed.
        queueEvents(bed.support.path(), kId, 2, *bed.time);
        bed.pressDeleteInEditor();
        // The editor answers while the confirmation is still open. If that answer were saved, the
        // cancel case below would find the name "edited".
        bed.fakes.editorCalls.first().done(
            bed.state().receivers.first().copyWith([](ReceiverConfig& r) { r.name = "edited"; }));
        ReceiverDeleteConfirm* confirm = bed.confirmation();
        QVERIFY(confirm);
        (confirmed ? confirm->deleteButton() : confirm->cancelButton())->press();

        // Either button takes the confirmation away at once; the deletion itself is awaited
        // further down.
        QVERIFY(!bed.confirmation());
        if (!confirmed) {
            QCOMPARE(bed.state().receivers.size(), 1);
            QCOMPARE(bed.state().receivers.first().name, u"Пульт А");
            QVERIFY(bed.dialog && bed.dialog->isVisible());
            return;
        }
        QTRY_VERIFY(bed.state().receivers.isEmpty());
        QTRY_VERIFY(!bed.dialog);
        // Not awaited, so the queue and its folder have to be gone by the time the dialog is.
        QCOMPARE(bed.relay().queuedEventCount(kId), 0);
        QVERIFY(!QDir(spool::spoolFolder(bed.support.path(), kId)).exists());
    }

    // An edit comes back to the engine, which keeps the id.
    void anEditIsSaved()
    {
        DialogBed bed;
        bed.dialog->editButton()->press();
        QCOMPARE(bed.fakes.editorCalls.size(), 1);
        // A reference into the fake's list of calls, good as long as the editor is not opened
        // again in this test.
        const FakeRelayDialogs::EditorCall& call = bed.fakes.editorCalls.first();
        QVERIFY(!call.isNew);
        QCOMPARE(call.receiver, bed.state().receivers.first());
        // The answer is built from the receiver the editor was handed, so what the edit leaves
        // alone, the id included, comes back unchanged.
        call.done(call.receiver.copyWith([](ReceiverConfig& r) {
            r.name = QStringLiteral("Пульт Б");
            r.enabled = false;
        }));
        // The save goes through the event loop, so the state is awaited first; once it has
        // changed, the row must already show the new name.
        QTRY_COMPARE(bed.state().receivers.first().name, u"Пульт Б");
        QCOMPARE(bed.value("Name"), u"Пульт Б");
    }

    void theStartAndTheIdCopy()
    {
        // A receiver that is switched off makes the link action offer a start, and pressing it
        // sets the stored enabled flag.
        DialogBed bed(ReceiverBuilder(kId).named("Пульт А").at(0).enabled(false));
        QCOMPARE(bed.dialog->linkAction()->title(), u"Start the link");
        bed.dialog->linkAction()->press();
        QTRY_VERIFY(bed.state().receivers.first().enabled);

        bed.dialog->codeRulesAction()->press();
        QCOMPARE(bed.fakes.codeRulesCalls, QStringList{kId});

        // Emptied first, so the id found afterwards can only come from this press.
        bed.clipboard->held.clear();
        bed.dialog->idButton()->press();
        QCOMPARE(bed.clipboard->text(), kId);
    }

    void theKeyboardStaysInTheDialog()
    {
        DialogBed bed(ReceiverBuilder(kId).named("Пульт А"), statusOf(true, true));
        QVERIFY(bed.dialog->editButton()->hasFocus());
        // The key goes to the dialog itself, not to the focused edit button, and the closing is
        // then awaited.
        QTest::keyClick(bed.dialog, Qt::Key_Escape);
        QTRY_VERIFY(!bed.dialog);
    }
};

// A class with Q_OBJECT defined in a .cpp file needs its generated .moc included after the class,
// as the next line does.
ZT_WIDGET_TEST_MAIN(ReceiverSettingsDialogTest)
#include "ReceiverSettingsDialogTest.moc"
