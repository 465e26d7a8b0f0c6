/*
 * Drives a PollIntervalPanel against a service double as a signed-in installer, and checks three
 * things side by side: what the panel shows, what the poll interval provider holds and what
 * request reached the double. Each test builds its own PollWindow, which may prepare the double
 * first and comes back once the first read has ended. The test then moves the panel's own widgets
 * and waits with awaitUntil for the asynchronous outcome. A canned reply has to be queued before
 * the action whose request it answers. Texts are compared in English, so the class switches the
 * global texts and puts Russian back at the end.
 */
#include "areas/devices/widgets/settings/PollIntervalPanel.h"
#include "areas/devices/settings/PollIntervalNotifier.h"
#include "areas/devices/widgets/settings/DeviceSettingsRetryView.h"
#include "areas/devices/widgets/settings/PollPieces.h"
#include "devserver/DemoPollConfig.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/Toast.h"
#include "kit/components/ToggleSwitch.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/JsonTesting.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtTest/QTest>
#include <QtWidgets/QSlider>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;
using dev::DemoPollConfig;

namespace poll_panel_test {

const QString kPolled = QStringLiteral("n-20");

struct PollWindow
{
    explicit PollWindow(std::function<void(ServiceDouble&)> prepare = {})
        : session({.login = kInstaller, .prepare = std::move(prepare)})
    {
        window.resize(900, 700);
        panel = new PollIntervalPanel(*session.scope, kPolled, &window);
        // No layout manages the panel, so it takes the window's size by hand.
        panel->resize(window.size());
        window.show();
        // Loading turns false after a failed read as well as a good one, so a test can look at the
        // panel's parts straight after construction in both cases.
        awaitUntil([this] { return !state().loading; });
    }
    const PollIntervalState& state() const
    {
        return session.scope->read(pollIntervalProvider(kPolled));
    }
    // Collects the toasts on the window at the moment of the call. A toast comes only after the
    // answer to a save, so callers ask again inside awaitUntil.
    QStringList toasts()
    {
        QStringList texts;
        for (ToastEntry* toast : ToastEntry::toastsOn(&window))
            texts.append(toast->card()->text());
        return texts;
    }

    // Members are destroyed in reverse order: the window takes the panel, its child, with it while
    // the session's scope, which the panel was given, still exists.
    SignedIn session;
    QWidget window;
    PollIntervalPanel* panel;
};

// The returned function keeps the pointer and not a copy of the text, so json has to live until
// the session has run it. String literals do.
std::function<void(ServiceDouble&)> configured(const char* json)
{
    return [json](ServiceDouble& double_) {
        double_.service().area<DemoPollConfig>().setConfig(kPolled, jsonObject(json));
    };
}

} // namespace poll_panel_test

using namespace poll_panel_test;

// The poll interval panel over the double: its parts for each configuration, the moves of the
// user and the save with its result.
class PollIntervalPanelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setCurrentTexts(AppTextsEn); }
    void cleanupTestCase() { setCurrentTexts(AppTextsRu); }

    // The double's own configuration is 60 s, enabled and editable, and shows a single note. The
    // test walks through one whole edit: change, undo, change again, switch off, save, then
    // refresh until the device has applied it.
    void anEditableConfigurationIsChangedAndSaved()
    {
        PollWindow shown;
        QCOMPARE(shown.panel->noteTexts().size(), 1);
        QVERIFY(shown.panel->switchRow()->isEditable());
        QVERIFY(shown.panel->intervalEditor()->slider()->isEnabled());
        QCOMPARE(shown.panel->intervalEditor()->valueText(), "60 s");
        QVERIFY(shown.panel->saveBar());
        QVERIFY(!shown.panel->saveBar()->button()->isEnabled());
        // The later moves all go through this pointer, so a panel that rebuilt its slider on a
        // change would leave it dangling.
        QSlider* slider = shown.panel->intervalEditor()->slider();
        // Slider values are steps and not seconds: 6 steps take 60 s to 90 s, so one step is 5 s.
        slider->setValue(slider->value() + 6);
        QCOMPARE(shown.state().intervalSeconds, 90);
        // The same slider stays under the pointer.
        QCOMPARE(shown.panel->intervalEditor()->slider(), slider);
        QCOMPARE(shown.panel->intervalEditor()->valueText(), "90 s");
        QVERIFY(shown.panel->saveBar()->button()->isEnabled());
        // Back at 60 s there is nothing to save. The button follows the difference from the stored
        // configuration, not whether the slider was ever touched.
        slider->setValue(slider->value() - 6);
        QVERIFY(!shown.panel->saveBar()->button()->isEnabled());
        slider->setValue(slider->value() + 6);
        // Polling off keeps the interval, which the write still sends.
        shown.panel->switchRow()->toggle()->toggle();
        QVERIFY(!shown.panel->intervalEditor()->slider()->isEnabled());
        QCOMPARE(shown.panel->intervalEditor()->valueText(), "90 s");
        shown.panel->saveBar()->button()->press();
        QVERIFY(
            awaitUntil([&] { return shown.toasts().contains("Saved, applying on the device"); }));
        QCOMPARE(shown.session.service.requestsTo("noda/n-20/poll-config").last().json(),
                 jsonValue(R"({"intervalSeconds":90,"enabled":false})"));
        // The device has not confirmed the new period yet, so the card warns that the previous one
        // is still in use and shows the waiting colour.
        QVERIFY(shown.panel->statusCard()->showsPreviousPeriodNote());
        QCOMPARE(shown.panel->statusCard()->stateColour(), QColor(0xFFF59E0B));
        shown.panel->statusCard()->refreshButton()->press();
        // The config is tested before it is dereferenced, as it may be empty.
        QVERIFY(awaitUntil([&] {
            return shown.state().config &&
                   shown.state().config->applyState == PollApplyState::applied;
        }));
        QCOMPARE(shown.panel->statusCard()->stateColour(), QColor(0xFF002FA7));
        QVERIFY(!shown.panel->statusCard()->showsPreviousPeriodNote());
    }

    void aConfigurationManagedByTheEngineerIsShownReadOnly()
    {
        PollWindow shown(configured(R"({"intervalSeconds":120,"enabled":true,
            "managedByEngineer":true,"editable":false,"appliedIntervalSeconds":60,
            "applyState":"applied"})"));
        // Note 0 is the one every configuration shows; the engineer's note comes second.
        QCOMPARE(shown.panel->noteTexts().at(1),
                 "This setting is managed by the assigned engineer — changes are unavailable.");
        QVERIFY(!shown.panel->switchRow()->isEditable());
        QCOMPARE(shown.panel->switchRow()->labelColour(), QColor(0xFF6E6E73));
        QVERIFY(!shown.panel->intervalEditor()->slider()->isEnabled());
        QVERIFY(!shown.panel->saveBar());
        QCOMPARE(shown.panel->statusCard()->rowTexts(),
                 (QStringList{"Requested: 120 s", "Applied: 60 s", "State: Applied"}));
        // The state says applied, yet 60 s applied differs from 120 s requested, and the note
        // still shows: it does not hang on the state alone.
        QVERIFY(shown.panel->statusCard()->showsPreviousPeriodNote());
    }

    void anIntervalOutsideTheRangeShowsAsItCame()
    {
        PollWindow shown(configured(R"({"intervalSeconds":5,"enabled":true,"editable":true})"));
        QCOMPARE(shown.panel->intervalEditor()->valueText(), "5 s");
        // The slider cannot go below 15 s and rests there, while the text and the card keep the 5
        // s received. The applied period and the state are missing from the JSON, so both read as
        // not confirmed.
        QCOMPARE(shown.panel->intervalEditor()->sliderSeconds(), 15);
        QCOMPARE(shown.panel->statusCard()->rowTexts(),
                 (QStringList{"Requested: 5 s", "Applied: not confirmed", "State: not confirmed"}));
    }

    void aFailedFirstReadShowsTheRetryViewAndALaterOneAWarning()
    {
        PollWindow shown([](ServiceDouble& double_) {
            // Queued while the double is prepared, because the panel's first read is already over
            // when the PollWindow constructor returns.
            double_.server().enqueue("GET", "/api/v1/noda/n-20/poll-config",
                                     CannedReply::json(500, QJsonObject{}));
        });
        auto* retry = dynamic_cast<DeviceSettingsRetryView*>(shown.panel->body());
        QVERIFY(retry);
        QCOMPARE(retry->message(), "Failed to load the polling setting");
        retry->retryButton()->press();
        // Only one failure was queued, so the retry gets the double's ordinary answer and the
        // status card appears.
        QVERIFY(awaitUntil([&] { return shown.panel->statusCard() != nullptr; }));
        shown.session.service.server().enqueue("GET", "/api/v1/noda/n-20/poll-config",
                                               CannedReply::json(403, QJsonObject{}));
        shown.panel->statusCard()->refreshButton()->press();
        // A configuration is now held, so the failed refresh adds a second note and leaves the
        // card in place instead of replacing the body.
        QVERIFY(awaitUntil([&] { return shown.panel->noteTexts().size() == 2; }));
        QCOMPARE(shown.panel->noteTexts().at(1), "Failed to load the polling setting");
        QVERIFY(shown.panel->statusCard());
    }

    void aRefusedSaveKeepsTheEditsAndSaysWhy()
    {
        PollWindow shown;
        // The lowest position gives 15 s, which differs from the stored 60 s and so enables the
        // save button.
        shown.panel->intervalEditor()->slider()->setValue(0);
        shown.session.service.server().enqueue("PUT", "/api/v1/noda/n-20/poll-config",
                                               CannedReply::json(403, QJsonObject{}));
        shown.panel->saveBar()->button()->press();
        QVERIFY(awaitUntil([&] {
            return shown.toasts().contains("Not enough permissions to change the setting");
        }));
        QCOMPARE(shown.state().intervalSeconds, 15);
        // The edit still differs from the stored configuration, so the user can press save again.
        QVERIFY(shown.panel->saveBar()->button()->isEnabled());
    }
};

ZT_WIDGET_TEST_MAIN(PollIntervalPanelTest)

#include "PollIntervalPanelTest.moc"
