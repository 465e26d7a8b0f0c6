/*
 * Drives the sleep mode tab against a test double of the service, through real requests and a
 * clock the tests move by hand. A SleepFrame holds the scope, the window, the double and the demo
 * data; a test puts a sleep into the demo data or queues a canned reply, then has showPage build
 * the tab and wait for its first load. From there it presses rows and buttons as a user would and
 * reads back texts, toasts and request counts. Sleeps and queued replies must be in place before
 * showPage, because the first load takes them.
 */
#include "areas/monitoring/widgets/SleepModeTabPage.h"
#include "areas/devices/DeviceCommands.h"
#include "areas/monitoring/SleepingObjectsNotifier.h"
#include "areas/monitoring/widgets/MonitoringFrame.h"
#include "areas/monitoring/widgets/MonitoringTabBar.h"
#include "areas/monitoring/widgets/SleepDetailsPanel.h"
#include "areas/monitoring/widgets/SleepObjectPanel.h"
#include "areas/monitoring/widgets/SleepObjectRow.h"
#include "areas/objects/widgets/ObjectNotesPanel.h"
#include "devserver/DemoObjects.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/TabCountBadge.h"
#include "kit/widgets/SleepCountdownText.h"
#include "support/JsonTesting.h"
#include "support/Screenshots.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtTest/QTest>

using namespace zt;
using namespace zt::testing;

namespace sleeptab {

// The list's load is a POST to this path. A reply queued for it is taken by the next load, after
// which the double answers from its demo objects again.
const QString kUnifiedPath = QStringLiteral("/api/v1/hub/getObjects/unified");

// The monitoring frame over the double, the double's sleeps on the frame's clock and none of
// the demo's own, so that every countdown is known.
struct SleepFrame : MonitoringFrame
{
    // Ends the two sleeps the demo rows bring with them, so a new frame starts with an empty sleep
    // list and a test sees no sleeps but its own.
    SleepFrame()
    {
        // The four objects behind the demo incidents, without the generated ones and their sleeps.
        demo().setRows(dev::DemoObjects::demoRows());
        // The double has to count from the same clock as the console. With two clocks, a sleep of
        // 30 minutes would not give a countdown known to the second. The capture copies the time
        // member itself, so the clock does not go through the frame's this pointer.
        demo().sleep().setClock([time = time] { return time->now(); });
        for (const char* id : {"h-30", "v-21"})
            demo().sleep().wake("c-100", id);
    }

    // The demo data behind the double. Changes made here bypass the console, which learns of them
    // at its next load.
    dev::DemoObjects& demo() { return double_.service().area<dev::DemoObjects>(); }
    const SleepingObjectsState& state() { return scope->read(sleepingObjectsProvider); }

    // Returns the page once the first load has ended, whether it succeeded or was refused, and
    // null if the wait runs out. Callers therefore check the pointer with QVERIFY before using it;
    // a QVERIFY in here could not end the calling test.
    SleepModeTabPage* showPage()
    {
        // The sleeping objects' state lives in the scope, not in the page, so the wait below can
        // watch the load without asking the page.
        auto* page = show(new SleepModeTabPage(*scope));
        return awaitUntil([this] { return !state().loading; }) ? page : nullptr;
    }
};

// Joins a row's name, countdown and reason into one string, such as "1001 / Central bank | 29:50 |
// Operator", so that a single comparison covers the number of rows, their order and their texts.
QStringList namesOf(const SleepModeTabPage& page)
{
    QStringList names;
    for (SleepObjectRow* row : page.rows())
        names << row->nameText() + " | " + row->countdown()->text() + " | " + row->reasonText();
    return names;
}

} // namespace sleeptab

using namespace sleeptab;

// Each test builds its own SleepFrame, so sleeps, queued replies and clock moves do not pass from
// one data row to the next. The current texts are global, and a test that changes them has to put
// them back.
class SleepModeTabPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Over real sockets: the device goes to sleep through the device call, the tab finds it on
    // its next tick and counts it, and waking it from the tab takes it out again.
    void anObjectPutToSleepShowsWithItsCountdownAndLeavesWhenWoken()
    {
        SleepFrame f;
        SleepModeTabPage* page = f.showPage();
        QVERIFY(page);
        // The bar reads the same scope as the page, so its badge must follow the same list without
        // a load of its own.
        auto* bar = f.show(new MonitoringTabBar(*f.scope));
        // An empty list is an answer, not a failure: it has its own message and offers no retry.
        QCOMPARE(page->bodyMessage(), QString("No objects in sleep mode"));
        QVERIFY(!page->retryButton()->isVisible());
        QCOMPARE(page->detailsPanel()->message(), QString("No object selected"));
        QCOMPARE(page->objectPanel()->message(),
                 QString("Select an object from the list on the left"));

        // Goes through the API clients and not through demo(), so the sleep is made by the request
        // the console itself would send. The page is not told of it.
        QVERIFY(await(enableDeviceSleep(f.scope->read(deviceApiClientsProvider),
                                        QStringLiteral("h-10"), 30)));
        // Taken before the clock moves, so that the check after the tick proves one interval costs
        // exactly one request, even with the tab bar shown beside the page.
        const qsizetype asked = f.double_.requestsTo("hub/getObjects/unified").size();
        f.time->advanceMs(SleepingObjectsNotifier::refreshIntervalMs);
        QVERIFY(awaitUntil([&] { return page->rows().size() == 1; }));
        QCOMPARE(f.double_.requestsTo("hub/getObjects/unified").size(), asked + 1);
        // The sleep was set for 30 minutes and the clock has moved by one refresh interval of ten
        // seconds, which leaves 29:50.
        QCOMPARE(namesOf(*page), QStringList{"1001 / Central bank | 29:50 | Operator"});
        QCOMPARE(bar->badges().at(2)->pillText(), QString("1"));
        // Half an interval, so no new load is due: 29:50 becomes 29:45 by the countdown's own
        // ticking.
        f.time->advanceMs(5'000);
        QCOMPARE(page->rows().at(0)->countdown()->text(), QString("29:45"));

        page->rows().at(0)->press();
        QVERIFY(page->rows().at(0)->isSelected());
        SleepDetailsPanel* details = page->detailsPanel();
        // The panel must agree with the row to the second, although it was filled five seconds
        // after the load.
        QCOMPARE(details->countdown()->text(), QString("29:45"));
        QCOMPARE(details->countdown()->fontSize(), 28.0);
        QCOMPARE(details->reasonText(), QString("Operator"));
        QVERIFY(!details->wakesAtText().isEmpty());
        QCOMPARE(details->wakeButtonText(), QString("Wake the object"));
        // Facts are label and value pairs in a fixed order, and the checks go by position. A new
        // fact in the middle shifts the indexes used here.
        const auto facts = page->objectPanel()->facts();
        QCOMPARE(facts.at(0), qMakePair(QString("Object number"), QString("1001")));
        QCOMPARE(facts.at(1), qMakePair(QString("Name"), QString("Central bank")));
        QCOMPARE(facts.at(4), qMakePair(QString("Working hours"), QString("No schedule")));
        QCOMPARE(facts.at(5), qMakePair(QString("Connection status"), QString("Online")));
        // Below the facts, the object's notes as its notes call answers them.
        ObjectNotesPanel* notes = page->objectPanel()->notesPanel();
        // The notes panel exists while an object is selected; the check after the wake-up expects
        // null again.
        QVERIFY(notes);
        QVERIFY(awaitUntil([&] { return !notes->isLoading(); }));
        QCOMPARE(notes->rowTexts().size(), 1);
        QCOMPARE(notes->rowTexts().at(0).first,
                 QString("Keys at the guard post; call the manager first"));
        // Selecting the object asks for its notes once, not again with redraws or ticks.
        QCOMPARE(f.double_.requestsTo("hub/h-10/notes").size(), 1);

        details->wakeButton()->press();
        // Checked straight after the press, before the event loop can deliver the answer. The page
        // must therefore mark itself as waking at once, and the closed button keeps a second press
        // from sending the call twice.
        QVERIFY(page->isWaking());
        QCOMPARE(page->detailsPanel()->wakeButtonText(), QString("Turning off..."));
        QVERIFY(!page->detailsPanel()->wakeButton()->isPressable());
        QVERIFY(awaitUntil([&] { return !page->isWaking(); }));
        QCOMPARE(f.toasts(), QStringList{"Sleep mode disabled."});
        // The clock has not moved since the press, so the row leaves because of the wake-up itself
        // and not because of a refresh tick. The selection goes with it, and both side panels fall
        // back to their empty state.
        QVERIFY(page->rows().isEmpty());
        QCOMPARE(page->bodyMessage(), QString("No objects in sleep mode"));
        QCOMPARE(page->detailsPanel()->message(), QString("No object selected"));
        QVERIFY(!page->objectPanel()->notesPanel());
        // Looks into the double as well: the row must be gone because the service dropped the
        // sleep, not because the page merely hid it.
        QVERIFY(!f.demo().sleep().entry("c-100", "h-10"));
        QVERIFY(!bar->badges().at(2)->hasPill());
    }

    // The tab with a sleeping object selected, its facts as labelled rows (the missing phone as
    // "—"), in each language, at a station's screen and in the smallest window the console
    // allows: all of it fits, the details keep their 360 px, and the window keeps its size. With
    // SHOTS naming a folder it is written as sleep-tab-<lang>.png (1366) and
    // sleep-tab-smallest-<lang>.png.
    void theSelectedObjectAsShown_data() { addShotRows({shotAt1366, shotAtSmallest}); }
    // Runs once for each combination that addShotRows supplies: a language, given as its number
    // and its short name, and a window size with its variant name.
    void theSelectedObjectAsShown()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        SleepFrame f;
        // The language is set twice, in the scope's provider and in the global current texts, so
        // that readers of either get the same one. Both come before the page is built.
        f.scope->notifier(localeProvider).setLocale(AppLocale(locale));
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        paintAsPage(f.window);
        f.window.resize(size);
        // The end is given in milliseconds on the frame's clock: 45 * 60'000 is 45 minutes from
        // now.
        f.demo().sleep().sleep("c-100", "h-30", {f.time->nowMs() + 45 * 60'000, "Works", false});
        SleepModeTabPage* page = f.showPage();
        QVERIFY(page);
        QCOMPARE(page->rows().size(), 1);
        page->rows().at(0)->press();
        const auto facts = page->objectPanel()->facts();
        QCOMPARE(facts.size(), 6);
        // A missing value must still show something, such as the dash for the phone. The label is
        // printed on failure to tell which fact was empty.
        for (const auto& [label, value] : facts)
            QVERIFY2(!value.isEmpty(), qPrintable(label));
        QVERIFY(awaitUntil([&] { return !page->objectPanel()->notesPanel()->isLoading(); }));
        // Real time, not the frame's clock: it lets the event loop finish pending layout and
        // painting before sizes are measured and the picture is taken.
        QTest::qWait(50);
        // Put back before the size checks, because a failed check leaves the function at once and
        // would carry this row's language into the next test.
        setCurrentTexts(AppTextsRu);
        // A page whose minimum is wider than the smallest window would push the window larger or
        // be cut off. The message prints the width actually needed.
        QVERIFY2(page->minimumSizeHint().width() <= shotAtSmallest.size.width(),
                 qPrintable(QString::number(page->minimumSizeHint().width())));
        QCOMPARE(f.window.size(), size);
        QVERIFY(fitsIn(*page, f.window));
        SleepDetailsPanel* details = page->detailsPanel();
        QCOMPARE(details->width(), SleepDetailsPanel::kWidth);
        for (QWidget* shown : {static_cast<QWidget*>(page->rows().at(0)),
                               static_cast<QWidget*>(details->wakeButton()),
                               static_cast<QWidget*>(page->objectPanel())})
            QVERIFY2(shown->isVisible() && fitsIn(*shown, f.window),
                     shown->metaObject()->className());
        // Object names are data and stay the same in each language, unlike the labels around them.
        QCOMPARE(page->rows().at(0)->nameText(), QString("3003 / Warehouse"));
        QVERIFY(saveShot(f.window, variant == QLatin1String("1366")
                                       ? "sleep-tab-" + lang
                                       : "sleep-tab-" + variant + "-" + lang));
    }

    // The notes of the sleeping object refused by the service read "Could not load notes", not
    // "No notes"; "Retry" asks again over the same sockets and shows them.
    void refusedNotesOfTheSleepingObjectComeWithRetry_data()
    {
        // The canned reply travels inside a QVariant and is unpacked with value() in the test. The
        // three rows are refusals of different kinds: an HTTP error with an envelope, an HTTP
        // success whose envelope carries code 1, and a plain text body that is no envelope at all.
        QTest::addColumn<QVariant>("reply");
        QTest::newRow("forbidden")
            << QVariant::fromValue(dev::CannedReply::envelope({}, 403, "No", 403));
        QTest::newRow("refused inside a 200")
            << QVariant::fromValue(dev::CannedReply::envelope(QJsonArray{}, 1, "No"));
        QTest::newRow("server down") << QVariant::fromValue(dev::CannedReply::text(502, "down"));
    }
    void refusedNotesOfTheSleepingObjectComeWithRetry()
    {
        QFETCH(QVariant, reply);
        SleepFrame f;
        f.demo().sleep().sleep("c-100", "h-30", {f.time->nowMs() + 45 * 60'000, "Works", false});
        // Queued before the page exists, since selecting the row sends the notes call straight
        // away. It serves one request, so the retry gets the double's real notes.
        f.double_.server().enqueue("GET", "/api/v1/hub/h-30/notes",
                                   reply.value<dev::CannedReply>());
        SleepModeTabPage* page = f.showPage();
        QVERIFY(page);
        page->rows().at(0)->press();
        ObjectNotesPanel* notes = page->objectPanel()->notesPanel();
        QVERIFY(notes);
        QVERIFY(awaitUntil([&] { return !notes->isLoading(); }));
        QVERIFY(notes->hasFailed());
        QCOMPARE(notes->message(), QString("Could not load notes"));
        QVERIFY(notes->retryButton()->isVisible());
        // A failed load must not leave rows beside the error message.
        QVERIFY(notes->rowTexts().isEmpty());

        notes->retryButton()->press();
        // This wait relies on the press marking the panel as loading at once. Were that delayed,
        // the wait would end immediately and the old failure would still be there.
        QVERIFY(awaitUntil([&] { return !notes->isLoading(); }));
        QVERIFY(!notes->hasFailed());
        QVERIFY(!notes->retryButton()->isVisible());
        QCOMPARE(notes->rowTexts().size(), 2);
        // The second note carries its end date and the word "expired": it is still listed after
        // its time, with a mark.
        QCOMPARE(notes->rowTexts().at(1), qMakePair(QString("Guard dog on the premises at night"),
                                                    QString("02.03.2026 10:05 · expired")));
        // One refused request and one from the retry; the panel does not repeat a failed call by
        // itself.
        QCOMPARE(f.double_.requestsTo("hub/h-30/notes").size(), 2);
    }

    void aWakeUpThatFailsKeepsTheObject()
    {
        SleepFrame f;
        f.demo().sleep().sleep("c-100", "h-30", {f.time->nowMs() + 90 * 60'000, "Works", false});
        SleepModeTabPage* page = f.showPage();
        QVERIFY(page);
        // From an hour upwards the countdown gains an hours part: 90 minutes read 1:30:00, while
        // 30 minutes or less show minutes and seconds alone.
        QCOMPARE(namesOf(*page), QStringList{"3003 / Warehouse | 1:30:00 | Works"});
        // The double would grant this wake-up, so the refusal is queued. The sleep itself stays in
        // the demo data.
        f.double_.server().enqueue("DELETE", "/api/v1/noda/h-30/sleep",
                                   dev::CannedReply::envelope({}, 403, "No", 403));
        page->rows().at(0)->press();
        page->detailsPanel()->wakeButton()->press();
        QVERIFY(awaitUntil([&] { return !page->isWaking(); }));
        QCOMPARE(f.toasts(), QStringList{"Could not disable sleep mode — please try again."});
        // The row may go only after the service has agreed. After a refusal it stays selected, and
        // the button returns to its first label so the user can try again.
        QCOMPARE(page->rows().size(), 1);
        QCOMPARE(page->detailsPanel()->wakeButtonText(), QString("Wake the object"));
    }

    // What a sleep entry may carry: a past end stays at 00:00 until the next load removes it,
    // and an unreadable one shows a dash, never a countdown that runs backwards.
    void oddEndsOfSleep_data()
    {
        // The frame's clock starts at 1700000000 seconds. An end of 1700360000 is thus 360000
        // seconds or 100 hours ahead, and the hours are not turned into days. The ISO text is
        // 23:13:20 in UTC against a clock at 22:13:20, which gives 1:00:00; ignoring its offset
        // would give two hours. The column "later" holds the countdown three seconds on.
        QTest::addColumn<QString>("until");
        QTest::addColumn<QString>("countdown");
        QTest::addColumn<bool>("wakesAtShown");
        QTest::addColumn<QString>("later");
        QTest::newRow("passed") << "1600000000"
                                << "00:00" << true << "00:00";
        QTest::newRow("negative") << "-5"
                                  << "00:00" << true << "00:00";
        QTest::newRow("far ahead") << "1700360000"
                                   << "100:00:00" << true << "99:59:57";
        QTest::newRow("not a number") << "tomorrow"
                                      << "—" << false << "—";
        QTest::newRow("ISO with an offset") << "2023-11-15T00:13:20+01:00"
                                            << "1:00:00" << true << "59:57";
    }
    void oddEndsOfSleep()
    {
        QFETCH(QString, until);
        QFETCH(QString, countdown);
        QFETCH(bool, wakesAtShown);
        QFETCH(QString, later);
        SleepFrame f;
        // The end is placed between quotes, so even the numeric ones arrive as JSON strings. The
        // name holds tags to check that it is shown as plain text, and the reason is left out,
        // which the row shows as a dash.
        const QJsonObject data = jsonObject(
            R"({"items":[{"rowType":"HUB","object":{"id":"h-9","hubNumber":"9",
                "facilityName":"<b>Kiosk</b>","sleepUntil":")" +
            until.toUtf8() + R"("}}],"counts":{"SLEEP":1}})");
        f.double_.server().enqueue("POST", kUnifiedPath, dev::CannedReply::envelope(data));
        SleepModeTabPage* page = f.showPage();
        QVERIFY(page);
        QCOMPARE(namesOf(*page), QStringList{"9 / <b>Kiosk</b> | " + countdown + " | —"});
        page->rows().at(0)->press();
        QCOMPARE(page->detailsPanel()->countdown()->text(), countdown);
        // An unreadable end has no time to show, so the wake-up time stays empty; a past end still
        // has one.
        QCOMPARE(!page->detailsPanel()->wakesAtText().isEmpty(), wakesAtShown);
        // Three seconds stay below the refresh interval. A refresh would find the queued reply
        // used up, get the demo's empty list and take the row away.
        f.time->advanceMs(3'000);
        QCOMPARE(page->rows().at(0)->countdown()->text(), later);
        QCOMPARE(page->detailsPanel()->countdown()->text(), later);
    }

    void aRefusedLoadShowsTheErrorWithRetry()
    {
        SleepFrame f;
        f.demo().sleep().sleep("c-100", "h-30", {f.time->nowMs() + 60'000, "Works", false});
        f.double_.server().enqueue(
            "POST", kUnifiedPath,
            dev::CannedReply::envelope(QJsonValue::Undefined, 403, "No", 403));
        // showPage still returns a page here, because a refused load ends the loading state too.
        SleepModeTabPage* page = f.showPage();
        QVERIFY(page);
        QCOMPARE(page->bodyMessage(), QString("Could not load objects in sleep mode"));
        QVERIFY(page->retryButton()->isVisible());
        page->retryButton()->press();
        // The refusal was used up by the first load, so this one reaches the demo data and finds
        // the sleeping object. The clock stands still, which shows that the button starts the load
        // and not a tick.
        QVERIFY(awaitUntil([&] { return page->rows().size() == 1; }));
        QVERIFY(page->bodyMessage().isEmpty());
    }
};

// Q_OBJECT is used in a .cpp file here, so the moc output has to be included after the class for
// the test to link.
ZT_WIDGET_TEST_MAIN(SleepModeTabPageTest)
#include "SleepModeTabPageTest.moc"
