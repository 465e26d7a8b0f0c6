/*
 * Drives the test event dialog through key presses, clicks and direct calls, and checks what its
 * callback receives: a filled request when it is sent, an empty optional otherwise. The
 * dialog-only cases open it over a DialogWindow, which counts the answers and keeps the last one.
 * The final case passes the answer to a relay engine connected to a receiver on the loopback, and
 * follows the event into the frame and the feed. Several cases press Send on a dialog that has
 * already answered, so closing must not destroy the dialog at once.
 */
#include "areas/relay/widgets/TestEventDialog.h"

#include "areas/relay/support/OfflineRelayScope.h"
#include "areas/relay/support/ReceiverBuilder.h"
#include "areas/relay/support/TestReceiver.h"
#include "areas/relay/widgets/PanelTextButton.h"
#include "areas/relay/widgets/RelayDiagnosticsPanel.h"
#include "areas/relay/widgets/RelayFeedModel.h"
#include "areas/relay/widgets/RelayFeedTab.h"
#include "areas/relay/widgets/SegmentedChoiceRow.h"
#include "kit/components/DialogActionButton.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/TestMain.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

using namespace zt;
using namespace zt::testing;

namespace test_event_dialog_test {

// Built during static initialisation, before main creates the application, so nothing in the
// builder may depend on a running QApplication. The name is compared with the dialog's receiver
// label.
const ReceiverConfig kReceiver = ReceiverBuilder("a").named("Пульт охраны");

// A window of the given size for the dialog to lie over, and what the dialog answered.
struct DialogWindow
{
    QWidget window;
    // Counted apart from the answer, because an empty optional looks the same before any answer
    // and after a cancel. Only the count tells "not answered yet" from "answered nothing", and
    // shows a second answer.
    int answers = 0;
    std::optional<TestEventRequest> answer;

    explicit DialogWindow(QSize size = {1280, 800})
    {
        window.resize(size);
        window.show();
        // The keyboard reaches a window once it is active.
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("the test window never became active");
    }

    TestEventDialog* open(const ReceiverConfig& receiver = kReceiver)
    {
        // The callback keeps a pointer to this struct, so the struct has to outlive any answer the
        // dialog can still give.
        return TestEventDialog::open(&window, receiver,
                                     [this](std::optional<TestEventRequest> request) {
                                         ++answers;
                                         answer = std::move(request);
                                     });
    }
};

enum class WayOut
{
    cancel,
    escape,
    clickBeside,
};

} // namespace test_event_dialog_test

// Lets WayOut travel through a QTest data column. The macro specialises a Qt template, so it
// stands at global scope with the full name, ahead of the addColumn and QFETCH that use the type.
Q_DECLARE_METATYPE(test_event_dialog_test::WayOut)

using namespace test_event_dialog_test;

class TestEventDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test function and again before each data row. The label comparisons below,
    // such as "Cancel" and "Test event", rely on the English texts.
    void init() { setCurrentTexts(AppTextsEn); }
    // Runs even when a check has failed and left the test early, so a language set inside a test
    // does not leak into the next one.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void sendingAtOnceAnswersTheInitialValues()
    {
        DialogWindow w;
        TestEventDialog* dialog = w.open();
        QVERIFY(dialog->objectNumberField()->hasFocus());
        QCOMPARE(dialog->findChild<QLabel*>("testEventReceiver")->text(), u"Пульт охраны");
        QTest::keyClick(dialog->objectNumberField(), Qt::Key_Return);
        QCOMPARE(w.answers, 1);
        // The values are object number, code, restore, partition and zone. The outer parentheses
        // keep the macro from splitting the braces at their commas.
        QCOMPARE(w.answer, (TestEventRequest{"1234", 132, false, 1, 5}));
        QVERIFY(dialog->isHidden());
    }

    // "Send", the button and Enter alike, goes only while the code is 0 to 999 and the object
    // number is not blank; nothing is said otherwise.
    void sendsOnlyWhatCanBeSent_data()
    {
        QTest::addColumn<QString>("objectNumber");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("sendable");
        QTest::newRow("code 999") << "1234"
                                  << "999" << true;
        QTest::newRow("code 0") << "1234"
                                << "0" << true;
        QTest::newRow("code with blanks") << "1234"
                                          << "  42 " << true;
        QTest::newRow("code 1000") << "1234"
                                   << "1000" << false;
        QTest::newRow("code -1") << "1234"
                                 << "-1" << false;
        QTest::newRow("code erased") << "1234"
                                     << "" << false;
        QTest::newRow("object number of blanks") << "   "
                                                 << "132" << false;
        QTest::newRow("object number with blanks") << " 77 "
                                                   << "132" << true;
    }

    void sendsOnlyWhatCanBeSent()
    {
        QFETCH(QString, objectNumber);
        QFETCH(QString, code);
        QFETCH(bool, sendable);
        DialogWindow w;
        TestEventDialog* dialog = w.open();
        dialog->objectNumberField()->selectAll();
        QTest::keyClicks(dialog->objectNumberField(), objectNumber);
        dialog->codeField()->selectAll();
        // An empty string types no key, so without this Backspace the "code erased" row would keep
        // the initial 132 and be sendable. The object number needs no such step: each row types at
        // least one character over the selection.
        QTest::keyClick(dialog->codeField(), Qt::Key_Backspace);
        QTest::keyClicks(dialog->codeField(), code);
        QCOMPARE(dialog->sendButton()->isEnabled(), sendable);

        // Both ways of sending are tried in every row. When the values are sendable, Enter answers
        // and the press that follows must add nothing, which leaves 1; when they are not, both
        // must be refused, which leaves 0.
        QTest::keyClick(dialog->codeField(), Qt::Key_Return);
        dialog->sendButton()->press();
        QCOMPARE(w.answers, sendable ? 1 : 0);
        if (sendable) {
            // Blanks around a value are accepted but not passed on: " 77 " is answered as "77" and
            // "  42 " as 42.
            QCOMPARE(w.answer->objectNumber, objectNumber.trimmed());
            QCOMPARE(w.answer->code, code.trimmed().toInt());
        }
    }

    // Every way out but "Send" answers nothing, once; the next opening starts afresh.
    void everyOtherWayOutAnswersNothing_data()
    {
        QTest::addColumn<WayOut>("way");
        QTest::newRow("Cancel") << WayOut::cancel;
        QTest::newRow("Escape") << WayOut::escape;
        QTest::newRow("a click beside the card") << WayOut::clickBeside;
    }

    void everyOtherWayOutAnswersNothing()
    {
        QFETCH(WayOut, way);
        DialogWindow w;
        TestEventDialog* dialog = w.open();
        // Values other than the initial ones, so that the second opening below would show anything
        // carried over from this one.
        dialog->objectNumberField()->setText("9999");
        dialog->zoneField()->setText("12");
        dialog->qualifierChoice()->select(1);
        switch (way) {
        case WayOut::cancel:
            QCOMPARE(dialog->cancelButton()->findChild<QLabel*>()->text(), u"Cancel");
            dialog->cancelButton()->press();
            break;
        case WayOut::escape:
            QTest::keyClick(dialog->zoneField(), Qt::Key_Escape);
            break;
        case WayOut::clickBeside:
            // The point is in the dialog's own coordinates, near its top left corner. The dialog
            // therefore has to reach beyond its card for this click to count as one beside it.
            QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(4, 4));
            break;
        }
        QCOMPARE(w.answers, 1);
        QCOMPARE(w.answer, std::nullopt);
        // A dialog that has been left must stay silent, even if its Send is pressed afterwards.
        dialog->sendButton()->press();
        QCOMPARE(w.answers, 1);

        TestEventDialog* next = w.open();
        QCOMPARE(next->request(), (TestEventRequest{"1234", 132, false, 1, 5}));
    }

    // The keyboard alone: Tab goes round the dialog's fields, the two segments and the buttons
    // without leaving it; Right chooses the restore, which then cannot be unchosen.
    void worksFromTheKeyboard()
    {
        DialogWindow w;
        TestEventDialog* dialog = w.open();
        QList<QWidget*> visited;
        // The focus starts in the object number field, so the first Tab reaches the code and the
        // eighth comes back to the start. Each key goes to whatever holds the focus at that
        // moment, so a Tab that left the dialog would show up in the list.
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(QApplication::focusWidget());
        }
        const QList<QWidget*> expected{dialog->codeField(),
                                       dialog->partitionField(),
                                       dialog->zoneField(),
                                       dialog->qualifierChoice()->segments().at(0),
                                       dialog->qualifierChoice()->segments().at(1),
                                       dialog->cancelButton(),
                                       dialog->sendButton(),
                                       dialog->objectNumberField()};
        QCOMPARE(visited, expected);

        Surface* event = dialog->qualifierChoice()->segments().at(0);
        // The round ended in the object number field, so the focus is put on the first segment by
        // hand before the arrow key is tried.
        event->setFocus(Qt::TabFocusReason);
        QTest::keyClick(event, Qt::Key_Right);
        QCOMPARE(dialog->qualifierChoice()->selected(), 1);
        // Space goes to whichever widget has the focus after Right; the choice has to remain at 1
        // either way.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(dialog->qualifierChoice()->selected(), 1);
        dialog->sendButton()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(dialog->sendButton(), Qt::Key_Return);
        QCOMPARE(w.answer, (TestEventRequest{"1234", 132, true, 1, 5}));
    }

    // At 1280 × 800 everything shows at once; in the smallest window the console allows on a
    // 1366 × 768 display too; in a lower one the body scrolls and the buttons stay in the
    // window.
    void fitsTheWindow_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("1280 × 800") << QSize(1280, 800) << false;
        QTest::newRow("the smallest window") << QSize(956, 538) << false;
        QTest::newRow("a window lower than the dialog") << QSize(956, 400) << true;
    }

    void fitsTheWindow()
    {
        QFETCH(QSize, window);
        QFETCH(bool, scrolls);
        // Replaces the English set by init, and comes before the dialog is opened so that it is
        // built and measured with the Kazakh texts.
        setCurrentTexts(AppTextsKk);
        DialogWindow w(window);
        TestEventDialog* dialog = w.open();
        // Lets pending layout work finish, since the geometry read next would otherwise be out of
        // date.
        QCoreApplication::processEvents();
        const QRect card = dialog->card()->geometry();
        QVERIFY(QRect(QPoint(), window).contains(card));
        for (QWidget* button : {static_cast<QWidget*>(dialog->sendButton()),
                                static_cast<QWidget*>(dialog->cancelButton())}) {
            // The button is mapped to window coordinates while the card's geometry is relative to
            // its parent, so the comparison holds as long as that parent starts at the window's
            // origin.
            const QRect place(button->mapTo(&w.window, QPoint()), button->size());
            QVERIFY(card.contains(place));
        }
        // A scroll bar has a maximum above 0 exactly when the content is taller than the viewport.
        QCOMPARE(dialog->body()->verticalScrollBar()->maximum() > 0, scrolls);
        // The last field the keyboard reaches in the body scrolls into view.
        Surface* restore = dialog->qualifierChoice()->segments().at(1);
        restore->setFocus(Qt::TabFocusReason);
        // Mapped to the viewport, a segment scrolled out above gets a negative y and one below
        // ends past the bottom edge, so either fails the check.
        const QRect shown(restore->mapTo(dialog->body()->viewport(), QPoint()), restore->size());
        QVERIFY(dialog->body()->viewport()->rect().contains(shown));
    }

    // The dialog's answer handed to the engine: the event goes out on the receiver's channel,
    // arrives at the receiver and shows in the feed (a manual test has no rule of the CID
    // table, so it shows once all events are shown), delivered once acknowledged.
    void aSentTestEventAppearsInTheFeedAndAtTheReceiver()
    {
        TestReceiver receiver(TestReceiver::Framing::surgard);
        // Set before the engine exists, so the reply is in place when the first frame arrives.
        receiver.replyWithByte(0x06);
        // The order of the locals matters: they are destroyed in reverse, so the window and its
        // panel go before the engine whose scope the panel uses, and the engine before the
        // receiver it is connected to.
        OfflineRelayScope engine({ReceiverBuilder::onLoopback("a", receiver.port())});
        RelayController& relay = engine.relay();
        // The channel connects in the background; the test event is sent only once the link is up.
        QVERIFY(QTest::qWaitFor([&] { return engine.state().statusFor("a").connected; }, 5000));

        QWidget window;
        window.resize(1280, 800);
        auto* panel = new RelayDiagnosticsPanel(*engine.scope, &window);
        panel->setGeometry(20, 420, 1240, 340);
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("the test window never became active");
        // Filled by the callback while Send is being pressed, so it holds the engine's future by
        // the time it is awaited. An empty answer would leave it unassigned.
        QFuture<void> sent;
        TestEventDialog* dialog = TestEventDialog::open(
            panel, *engine.state().receiverById("a"), [&](std::optional<TestEventRequest> request) {
                if (request)
                    sent = relay.sendTestEvent("a", request->objectNumber, request->code,
                                               request->restore, request->partition, request->zone);
            });
        dialog->objectNumberField()->setText(" 77 ");
        dialog->codeField()->setText("602");
        dialog->qualifierChoice()->select(1);
        dialog->sendButton()->press();
        QVERIFY(await(sent, 5000));

        QVERIFY(receiver.waitForFrames(1));
        // The end of the frame traces the input: 77 trimmed and padded to 0077, R for the restore,
        // code 602, then the untouched partition 1 as 01 and zone 5 as 005. What precedes these in
        // the frame is not checked.
        QVERIFY(receiver.frameTexts().first().endsWith("0077R60201005"));
        // Shown at once, without "Show all": the operator chose its Contact ID code.
        RelayFeedTab* feed = panel->feedTab();
        QVERIFY(!feed->filterLine()->isVisible());
        // Also guards the calls to first() below, which need a row to exist.
        QCOMPARE(feed->model()->rowCount(), 1);
        // The row can appear before the delivery is recorded in it, so its first line is polled
        // rather than read once.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return feed->model()->rows().first().look.lines.first().text.startsWith(
                    "Пульт a: delivered ");
            },
            5000));
        // Copied only after the wait, so the summary is read from a row that already reports the
        // delivery.
        const RelayFeedRowLook look = feed->model()->rows().first().look;
        QCOMPARE(look.title, u"Test event");
        QCOMPARE(look.badge, u"R602");
        QCOMPARE(look.summary, u"1 of 1 sent");
    }
};

ZT_WIDGET_TEST_MAIN(TestEventDialogTest)
#include "TestEventDialogTest.moc"
