/*
 * Puts the settings frame into a state through its setters and reads the result back from its
 * parts: the refresh button, the dim layer, the armed notice and the body. Data rows pair the
 * flags that go in with the look or rule expected to come out. The last case leaves the frame
 * aside: it queues replies on a service double, saves through a real notifier, and follows the
 * resulting message through the listener to the toasts on a window.
 */
#include "areas/devices/widgets/settings/SettingsPanelFrame.h"
#include "areas/devices/settings/OutputsNotifier.h"
#include "areas/devices/widgets/settings/ArmedConfigNotice.h"
#include "areas/devices/widgets/settings/DeviceSettingsRetryView.h"
#include "areas/devices/widgets/settings/MessageToastListener.h"
#include "areas/devices/widgets/settings/RefreshFromDeviceButton.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/FakeTime.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtTest/QTest>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

// A data column stores its cells by meta type, so the enum has to be declared before addColumn and
// QFETCH use it.
Q_DECLARE_METATYPE(RetryViewLook)

// The frame every settings panel shares: its toolbar, notice, dim layer and body, and the
// toasts of the one-off messages.
class SettingsPanelFrameTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first case; the strings compared below, such as "Retry", are the
    // English ones.
    void initTestCase() { setCurrentTexts(AppTextsEn); }

    void theToolbarFollowsTheState_data()
    {
        QTest::addColumn<bool>("refreshing");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("idle") << false << true;
        QTest::newRow("asking the device") << true << false;
        // The two flags are separate: here the button is disabled without looking busy.
        QTest::newRow("loading or saving") << false << false;
    }
    void theToolbarFollowsTheState()
    {
        QFETCH(bool, refreshing);
        QFETCH(bool, enabled);
        FakeTime time;
        SettingsPanelFrame frame(time);
        int presses = 0;
        frame.addToolbar("Refresh from device", [&presses] { ++presses; });
        frame.resize(600, 400);
        frame.show();
        frame.setToolbarState(refreshing, enabled);
        RefreshFromDeviceButton* button = frame.refreshButton();
        QCOMPARE(button->text(), QString("Refresh from device"));
        QCOMPARE(button->isSyncing(), refreshing);
        QCOMPARE(button->isPressable(), enabled);
        QTest::mouseClick(button, Qt::LeftButton);
        // The click is sent in every row, so a disabled button has to swallow it: one press when
        // idle, none in the other two rows.
        QCOMPARE(presses, enabled ? 1 : 0);
    }

    // While the device is asked a layer covers the whole panel and takes the pointer.
    void theDimLayerCoversThePanel()
    {
        FakeTime time;
        SettingsPanelFrame frame(time);
        frame.resize(600, 400);
        int taps = 0;
        auto* body = new DialogActionButton(
            "Edit", [&taps] { ++taps; }, true);
        frame.setBody(body);
        frame.show();
        frame.setDimmed(true);
        QVERIFY(frame.dimLayer()->isVisible());
        QCOMPARE(frame.dimLayer()->geometry(), frame.rect());
        // childAt expects the frame's coordinates, so the centre of the button is mapped into them
        // first.
        const QPoint centre = body->mapTo(&frame, body->rect().center());
        // childAt gives the topmost, innermost widget at the point. That may be something inside
        // the layer, so a descendant of it counts as well; the button itself would mean the layer
        // lies underneath.
        QWidget* hit = frame.childAt(centre);
        QVERIFY(hit == frame.dimLayer() || frame.dimLayer()->isAncestorOf(hit));
        // Resized while dimmed, the layer has to follow the frame from 600×400 to 700×500.
        frame.resize(700, 500);
        QCOMPARE(frame.dimLayer()->geometry(), frame.rect());
        frame.setDimmed(false);
        QVERIFY(!frame.dimLayer()->isVisible());
        QTest::mouseClick(body, Qt::LeftButton);
        QCOMPARE(taps, 1);
    }

    // The expected column is true when either of the other two is: only the disarmed, idle row
    // leaves the panel editable.
    void theArmedNoticeAndTheReadOnlyRule_data()
    {
        QTest::addColumn<bool>("armed");
        QTest::addColumn<bool>("saving");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("disarmed, idle") << false << false << false;
        QTest::newRow("disarmed, saving") << false << true << true;
        QTest::newRow("armed") << true << false << true;
        QTest::newRow("armed, saving") << true << true << true;
    }
    void theArmedNoticeAndTheReadOnlyRule()
    {
        QFETCH(bool, armed);
        QFETCH(bool, saving);
        QFETCH(bool, readOnly);
        FakeTime time;
        SettingsPanelFrame frame(time);
        frame.setArmed(armed, "This object is armed.");
        frame.show();
        // The frame may have no notice at all while disarmed, so the pointer is tested first; a
        // missing notice and a hidden one both count as not shown.
        QCOMPARE(bool(frame.armedNotice()) && frame.armedNotice()->isVisible(), armed);
        if (armed)
            QCOMPARE(frame.armedNotice()->text(), QString("This object is armed."));
        // The frame remembers the armed state from setArmed, while saving is passed in with each
        // question.
        QCOMPARE(frame.isReadOnly(saving), readOnly);
    }

    void aNewBodyReplacesTheOld()
    {
        FakeTime time;
        SettingsPanelFrame frame(time);
        // A QPointer turns null when its widget is destroyed, which is how the deletion of the old
        // body is seen.
        QPointer<QWidget> first = frame.progressBody();
        frame.setBody(first);
        auto* retry = new DeviceSettingsRetryView(
            "Failed", [] {}, RetryViewLook::alert);
        frame.setBody(retry);
        QCOMPARE(frame.body(), retry);
        // body() has to change at once, but the old widget may go later, from the event loop, so
        // its end is awaited.
        QVERIFY(awaitUntil([&] { return first.isNull(); }));
    }

    void theRetryViewHasTwoLooks_data()
    {
        QTest::addColumn<RetryViewLook>("look");
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("size");
        // The size is written 48.0 because a cell must have exactly its column's type; a plain 48
        // would be an int.
        QTest::newRow("alert") << RetryViewLook::alert << "assets/icons/dangerCircle.svg" << 48.0;
        QTest::newRow("cloud") << RetryViewLook::cloud << "assets/icons/cloud.svg" << 44.0;
    }
    void theRetryViewHasTwoLooks()
    {
        QFETCH(RetryViewLook, look);
        QFETCH(QString, file);
        QFETCH(double, size);
        int retries = 0;
        DeviceSettingsRetryView view(
            "Failed to load device outputs", [&retries] { ++retries; }, look);
        view.show();
        QCOMPARE(view.message(), QString("Failed to load device outputs"));
        QVERIFY(view.icon()->file().endsWith(file));
        QCOMPARE(view.icon()->resolvedSize(), size);
        QCOMPARE(view.retryButton()->text(), QString("Retry"));
        view.retryButton()->press();
        QCOMPARE(retries, 1);
    }

    // The same text from two operations in a row shows twice: the panel clears it after each.
    void theSameMessageShowsTwice()
    {
        ServiceDouble service;
        auto scope = service.start();
        // The reply to the first load is queued before anything touches the provider, so the
        // request finds it waiting.
        service.server().enqueue("GET", "/api/v1/noda/n-8/outputs",
                                 CannedReply::json(200, QJsonArray{}));
        const auto& provider = outputsSettingsProvider("n-8");
        QWidget window;
        window.resize(800, 600);
        window.show();
        Subscription toasts = messageToastListener(*scope, provider, &window);
        QVERIFY(awaitUntil([&] { return !scope->read(provider).loading; }));
        OutputsNotifier& outputs = scope->notifier(provider);
        for (int round = 0; round < 2; ++round) {
            service.server().enqueue("PUT", "/api/v1/noda/n-8/outputs/2",
                                     CannedReply::json(409, QJsonObject{}));
            // This checks that the save finished, not that it succeeded: the 409 queued above
            // makes it fail in both rounds.
            QVERIFY(await(outputs.save(QJsonObject{}, 2)));
            // The next round starts from no message, so a text equal to the last one is still a
            // change.
            QVERIFY(awaitUntil([&] { return !scope->read(provider).message; }));
        }
        const QList<ToastEntry*> shown = ToastEntry::toastsOn(&window);
        QCOMPARE(shown.size(), 2);
        // The path and the call use index 2 while the text says output 3: the message counts from
        // one.
        for (ToastEntry* toast : shown)
            QCOMPARE(toast->card()->text(), QString("Failed to update output 3"));
    }
};

ZT_WIDGET_TEST_MAIN(SettingsPanelFrameTest)
#include "SettingsPanelFrameTest.moc"
