/*
 * Checks that an alarm confirmation says yes only through its send button, and that a labelled row
 * stands in a dash for an empty value. The main test makes the same gesture on two dialogs in
 * turn: one opened directly, which answers with an optional bool, and one opened through
 * confirmSendAlarm(), which answers with a plain bool. The answers go into lists, so a missing or
 * doubled callback fails as well as a wrong one. The last test saves a picture of the dialog per
 * language.
 */
#include "kit/components/DialogActionButton.h"
#include "kit/components/LabelledValueRow.h"
#include "kit/components/SendAlarmConfirmDialog.h"
#include "kit/components/TooltipIconButton.h"
#include "l10n/AppTexts.h"
#include "support/Screenshots.h"
#include "support/TestMain.h"

#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace zt;
using namespace zt::testing;

namespace sendalarm {

// The gesture is a column of the test data, so one table row can steer both switches of
// onlySendAlarmConfirms().
enum class Answer
{
    close,
    send,
    outside,
    escape,
};

} // namespace sendalarm

// QTest carries column values in QVariant, which needs the type declared. The macro specialises a
// Qt template, so it stands outside the namespace.
Q_DECLARE_METATYPE(sendalarm::Answer)

using sendalarm::Answer;

// The confirmation before an alarm signal goes to a device, and the labelled rows of detail
// views.
class SendAlarmConfirmTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every data row, even one that stopped at a failed check, so the language that
    // shots() sets does not leak into the next test.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void onlySendAlarmConfirms_data()
    {
        QTest::addColumn<Answer>("how");
        // Three outcomes are told apart here: false for the close button, true for sending, and an
        // empty optional for leaving without pressing either button.
        QTest::addColumn<std::optional<bool>>("dialogAnswer");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("the close button") << Answer::close << std::optional(false) << false;
        QTest::newRow("send alarm") << Answer::send << std::optional(true) << true;
        QTest::newRow("a click beside the card")
            << Answer::outside << std::optional<bool>() << false;
        QTest::newRow("escape") << Answer::escape << std::optional<bool>() << false;
    }
    void onlySendAlarmConfirms()
    {
        QFETCH(Answer, how);
        QFETCH(std::optional<bool>, dialogAnswer);
        QFETCH(bool, confirmed);
        QWidget host;
        host.resize(1366, 768);
        host.show();

        QList<std::optional<bool>> answers;
        SendAlarmConfirmDialog* dialog = SendAlarmConfirmDialog::open(
            &host, [&](std::optional<bool> answer) { answers << answer; });
        QVERIFY(dialog);
        QVERIFY(dialog->card()->width() <= SendAlarmConfirmDialog::kMaxWidth);
        QCOMPARE(dialog->sendButton()->height(), SendAlarmConfirmDialog::kButtonHeight);
        // Enter alone must not raise an alarm: the keyboard starts on the close button.
        QCOMPARE(dialog->defaultButton(), static_cast<Surface*>(dialog->closeButton()));
        switch (how) {
        case Answer::close:
            QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
            break;
        case Answer::send:
            QTest::mouseClick(dialog->sendButton(), Qt::LeftButton);
            break;
        case Answer::outside:
            // The click goes to the dialog itself, 4 pixels in from its corner, where the card
            // does not reach.
            QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(4, 4));
            break;
        case Answer::escape:
            QTest::keyClick(dialog, Qt::Key_Escape);
            break;
        }
        QCOMPARE(answers, QList<std::optional<bool>>{dialogAnswer});

        // The first dialog is gone before the second one comes.
        QPointer<SendAlarmConfirmDialog> first(dialog);
        // Deferred deletion waits for an event loop, and none runs inside a test function, so the
        // pending deletes are delivered by hand. The QPointer turns null once the dialog is
        // destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        QList<bool> results;
        // The wrapper folds the three outcomes into two: an empty optional arrives as false, the
        // same as the close button.
        SendAlarmConfirmDialog* second = confirmSendAlarm(&host, [&](bool yes) { results << yes; });
        QVERIFY(second);
        switch (how) {
        case Answer::close:
            QTest::mouseClick(second->closeButton(), Qt::LeftButton);
            break;
        case Answer::send:
            QTest::mouseClick(second->sendButton(), Qt::LeftButton);
            break;
        case Answer::outside:
            QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(4, 4));
            break;
        case Answer::escape:
            QTest::keyClick(second, Qt::Key_Escape);
            break;
        }
        QCOMPARE(results, QList<bool>{confirmed});
    }

    void withoutAWindowTheAnswerIsNo()
    {
        QList<bool> results;
        // With no host there is nothing to show the dialog on, yet the caller still gets its
        // answer. No events run before the comparison, so the callback must be called before
        // confirmSendAlarm() returns.
        confirmSendAlarm(nullptr, [&](bool yes) { results << yes; });
        QCOMPARE(results, QList<bool>{false});
    }

    void aLabelledRowShowsADashForAnEmptyValue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("emphasised");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("size");
        QTest::newRow("a value") << "1001" << false << "1001" << 15;
        QTest::newRow("emphasised") << "1001" << true << "1001" << 20;
        QTest::newRow("empty") << "" << false << "—" << 15;
        // The value is expected back with its tags, so it must not be turned into italics.
        QTest::newRow("markup stays text") << "<i>x</i>" << false << "<i>x</i>" << 15;
    }
    void aLabelledRowShowsADashForAnEmptyValue()
    {
        QFETCH(QString, value);
        QFETCH(bool, emphasised);
        QFETCH(QString, shown);
        QFETCH(int, size);
        LabelledValueRow row(QStringLiteral("Phone"), value, emphasised);
        QCOMPARE(row.labelText(), QString("Phone"));
        QCOMPARE(row.valueText(), shown);
        QCOMPARE(row.valuePixelSize(), size);
        QCOMPARE(row.findChild<QLabel*>()->width(), LabelledValueRow::kLabelWidth);
    }

    void shots_data() { addShotRows({shotAt1366}); }
    void shots()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        // The shot rows carry the locale as an int, so it is cast back. The texts are set before
        // the dialog is built, so that it is built in that language.
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        QWidget window;
        paintAsPage(window);
        window.resize(1366, 768);
        window.show();
        SendAlarmConfirmDialog* dialog = SendAlarmConfirmDialog::open(&window, {});
        QVERIFY(dialog);
        QVERIFY(fitsIn(*dialog->card(), window));
        QVERIFY(saveShot(window, QStringLiteral("send-alarm-confirm-%1").arg(lang)));
    }
};

ZT_WIDGET_TEST_MAIN(SendAlarmConfirmTest)
#include "SendAlarmConfirmTest.moc"
