/*
 * Drives a whole journal filter panel with key presses and direct calls on the filter notifier,
 * then compares the widgets, the journal state and the requests the service double received. The
 * frame waits for the start-up loads and forgets their requests, so a test counts from zero. Its
 * clock stands still, so the delayed reload comes only when a test advances the time, while
 * replies and colour animations still need real waiting. Texts are global, so tests that compare
 * translated words set the language before building the frame.
 */
#include "areas/journal/widgets/JournalFilterPanel.h"
#include "api/access/Privileges.h"
#include "areas/journal/JournalFilterNotifier.h"
#include "areas/journal/texts/JournalPanelTexts.h"
#include "areas/journal/widgets/EventTypeBadge.h"
#include "areas/journal/widgets/JournalExportBlock.h"
#include "areas/journal/widgets/JournalFilterChips.h"
#include "areas/journal/widgets/JournalFilterExtras.h"
#include "areas/journal/widgets/JournalFilterSection.h"
#include "areas/journal/widgets/JournalFilterSwitch.h"
#include "areas/journal/widgets/ObjectNumberFilterField.h"
#include "devserver/CannedReply.h"
#include "devserver/DevServer.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/Toast.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>

using namespace zt;
using namespace zt::testing;

namespace journalpanel {

// One dictionary entry in the shape the service sends; the description stays empty unless given.
QJsonObject type(const QString& id, const QString& name, const QString& description = {})
{
    return {{"id", id}, {"name", name}, {"description", description}};
}

// The double's dictionary with both availability types, the six categories in a shuffled
// order, a lower-case "alarm" and one further type.
QJsonArray demoTypes()
{
    // The chips keep this order, so their indexes are SERVICE 0, ALARM 1, NORMAL 2, INCIDENTS 3,
    // SECURITY_ACTIVATE 4 and SECURITY_DEACTIVATE 5. Tests address chips by these numbers, so
    // reordering the entries changes what at(1) or at(5) means.
    return {type("t-srv", "SERVICE"),
            type("t-hub", "HUB_AVAILABLE", "Hubs"),
            type("t-alarm", "ALARM"),
            type("t-low", "alarm"),
            type("t-norm", "NORMAL"),
            type("t-op", "OPERATOR_AVAILABLE", "Operators"),
            type("t-inc", "INCIDENTS"),
            type("t-arm", "SECURITY_ACTIVATE"),
            type("t-dis", "SECURITY_DEACTIVATE"),
            type("t-video", "VIDEO", "Video events")};
}

// Owns the signed-in console, the window and the panel. The constructor returns after waiting for
// the start-up loads, so tests can press controls right away.
struct PanelFrame
{
    // The default login lacks the export privilege; tests that export pass kHeadOfOperators
    // instead.
    explicit PanelFrame(QJsonArray types = demoTypes(), const QString& login = kOperator)
        : console(SignedInOptions{.login = login,
                                  .prepare =
                                      [types](ServiceDouble& service) {
                                          // The types are captured by value in both lambdas,
                                          // because the route answers requests after the
                                          // constructor's argument is gone.
                                          service.server().route(
                                              "GET", "/api/v1/journal/dictionary/types",
                                              [types](const dev::ReceivedRequest&) {
                                                  return dev::CannedReply::envelope(types);
                                              });
                                      },
                                  .stillTime = true})
    {
        window.resize(JournalFilterPanel::columnWidth, 900);
        panel = new JournalFilterPanel(*console.scope, &window);
        panel->resize(JournalFilterPanel::columnWidth, 900);
        window.show();
        // With an empty dictionary the state's type list stays empty, so waiting for it to fill
        // would only run into the timeout.
        const bool typesAsked = !types.isEmpty();
        awaitUntil([this, typesAsked] {
            // Types, codes and privileges are loaded separately, and the panel depends on all
            // three: types for the chips and toggles, codes for the labels of active filters,
            // privileges for the export button.
            return (!typesAsked || !state().eventTypes.isEmpty()) &&
                   !state().codeDictionary.isEmpty() &&
                   console.scope->read(privilegesProvider).loaded;
        });
        // Drops the start-up traffic. asked() relies on this, and so does the export test that
        // takes any privileges request as a reload.
        console.service.server().clearReceived();
    }
    // The panel is deleted by hand so that it and its deferred deletions finish while the console,
    // whose scope it uses, is still alive.
    ~PanelFrame()
    {
        delete panel;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Changes the filters behind the panel's back, which shows that the widgets follow the state
    // and not only their own input.
    JournalFilterNotifier& journal() { return console.scope->notifier(journalFilterProvider); }
    const JournalState& state() { return console.scope->read(journalFilterProvider); }
    // Counts filter requests since the frame was built, not since the last call.
    qsizetype asked() const { return console.service.requestsTo("journal/filter").size(); }
    // Lets the debounce run out and the answer come.
    bool reloadedOnceAfterDebounce()
    {
        // Stops one millisecond short of the delay, where no request may have gone out, then adds
        // the last one and expects exactly one. Call it only while asked() is still 0 and before
        // the test advances the clock itself.
        console.time->advanceMs(JournalFilterNotifier::reloadDelayMs - 1);
        // The clock is simulated but the request is not, so a reload sent too early needs a moment
        // of real time to show up.
        QTest::qWait(10);
        if (asked() != 0)
            return false;
        console.time->advanceMs(1);
        // Also waits for loading to end, so that the caller meets a settled state and not a reply
        // still on its way.
        return awaitUntil([this] { return asked() == 1 && !state().loading; });
    }
    QStringList chipLabels() const
    {
        QStringList labels;
        for (JournalTypeChip* chip : panel->categories()->chips())
            labels << chip->label()->text();
        return labels;
    }
    QStringList activeChipTexts() const
    {
        QStringList texts;
        for (JournalActiveChip* chip : panel->activeChips())
            texts << chip->text();
        return texts;
    }

    // Declared first and therefore destroyed last, after the window.
    SignedIn console;
    QWidget window;
    JournalFilterPanel* panel = nullptr;
};

} // namespace journalpanel

using namespace journalpanel;

// Lets QTest store the optional in a data column; it has to stand outside the namespaces and
// before the first use of the type.
Q_DECLARE_METATYPE(std::optional<QString>)

class JournalFilterPanelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this after every data row too, so a language set by one row does not leak into
    // the next.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // Only the six exact names get a chip, in the dictionary's order, labelled in the language.
    void categoryChipsInEachLanguage_data()
    {
        QTest::addColumn<AppLocale>("locale");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("en") << AppLocale::en << QStringList{"Service",   "Alarm",  "Normal",
                                                            "Incidents", "Arming", "Disarming"};
        QTest::newRow("ru") << AppLocale::ru << QStringList{"Сервис",    "Тревога",    "Норма",
                                                            "Инциденты", "Постановка", "Снятие"};
        QTest::newRow("kk") << AppLocale::kk
                            << QStringList{"Сервис",      "Дабыл",       "Норма",
                                           "Инциденттер", "Күзетке қою", "Күзеттен алу"};
    }
    void categoryChipsInEachLanguage()
    {
        QFETCH(AppLocale, locale);
        QFETCH(QStringList, labels);
        // Set before the frame, so the panel is built with these texts.
        setCurrentTexts(appTextsFor(locale));
        PanelFrame f;
        QCOMPARE(f.chipLabels(), labels);
    }

    // A tap selects its type, also when it is selected already, and reloads after 350 ms.
    void aCategoryChipSelectsItsType()
    {
        PanelFrame f;
        QTest::keyClick(f.panel->categories()->chips().at(1), Qt::Key_Space);
        QCOMPARE(f.state().typeId, QString("t-alarm"));
        QVERIFY(f.panel->categories()->chips().at(1)->isSelected());
        QVERIFY(f.reloadedOnceAfterDebounce());
        // The request must carry the dictionary's id and not the category's name or its label.
        QCOMPARE(f.console.service.requestsTo("journal/filter").first().json()["typeId"].toString(),
                 QString("t-alarm"));

        // A chip is not a toggle: a second press keeps the type, whereas a second press on an
        // availability switch clears it.
        QTest::keyClick(f.panel->categories()->chips().at(1), Qt::Key_Space);
        QCOMPARE(f.state().typeId, QString("t-alarm"));
        QVERIFY(f.panel->categories()->chips().at(1)->isSelected());
    }

    // A toggle's and a chip's ground move to their new colour rather than jump, and arrive.
    void colourChangesMoveOver200Ms()
    {
        PanelFrame f;
        JournalFilterSwitch* toggle = f.panel->hubAvailabilitySwitch();
        JournalTypeChip* chip = f.panel->categories()->chips().at(0);
        const QColor toggleBefore = toggle->fill();
        const QColor chipBefore = chip->fill();
        QTest::keyClick(toggle, Qt::Key_Space);
        // Checked before the event loop runs again: the target has changed already while the
        // painted colour is still the old one. A jump would fail the next comparison.
        QCOMPARE(toggle->targetFill(), QColor(0x01, 0x01, 0x01));
        QCOMPARE(toggle->fill(), toggleBefore);
        // QTRY keeps the event loop running, which the animation needs. The 1000 ms are an upper
        // bound and do not measure the 200 ms.
        QTRY_COMPARE_WITH_TIMEOUT(toggle->fill(), toggle->targetFill(), 1000);

        // Choosing a category takes the shared type away from the hub toggle, so this press starts
        // two changes: the chip's, checked next, and the toggle's way back to its off colour,
        // checked last.
        QTest::keyClick(chip, Qt::Key_Space);
        QVERIFY(chip->isSelected());
        QVERIFY(chip->targetFill() != chipBefore);
        QCOMPARE(chip->fill(), chipBefore);
        QTRY_COMPARE_WITH_TIMEOUT(chip->fill(), chip->targetFill(), 1000);
        QTRY_COMPARE_WITH_TIMEOUT(toggle->fill(), QColor(0x1A, 0x28, 0x38), 1000);
    }

    void withoutTheDictionaryNothingIsOffered()
    {
        PanelFrame f(QJsonArray{});
        QVERIFY(f.panel->categories()->chips().isEmpty());
        // Without the dictionary there is no id to select, so a press must leave no trace: no
        // type, no opened section and no check icon.
        QTest::keyClick(f.panel->hubAvailabilitySwitch(), Qt::Key_Space);
        QTest::keyClick(f.panel->operatorAvailabilitySwitch(), Qt::Key_Space);
        QVERIFY(f.state().typeId.isEmpty());
        QVERIFY(!f.panel->isTimeRangeExpanded());
        QVERIFY(!f.panel->hubAvailabilitySwitch()->checkIcon());
    }

    // The toggles and the chips share one type; switching on opens "Time range".
    void theAvailabilityTogglesShareTheType()
    {
        PanelFrame f;
        QTest::keyClick(f.panel->operatorAvailabilitySwitch(), Qt::Key_Space);
        QCOMPARE(f.state().typeId, QString("t-op"));
        QVERIFY(f.panel->isTimeRangeExpanded());
        QVERIFY(f.panel->timeRangeEditor()->isVisibleTo(f.panel));

        // There is one typeId for all of these controls, so switching the hubs on switches the
        // operators off without a second press.
        QTest::keyClick(f.panel->hubAvailabilitySwitch(), Qt::Key_Space);
        QCOMPARE(f.state().typeId, QString("t-hub"));
        QVERIFY(f.panel->hubAvailabilitySwitch()->checkIcon());
        QVERIFY(!f.panel->operatorAvailabilitySwitch()->checkIcon());

        // Off clears the type, whatever was chosen.
        QTest::keyClick(f.panel->hubAvailabilitySwitch(), Qt::Key_Space);
        QVERIFY(f.state().typeId.isEmpty());
        // A chip is chosen first, then the toggle replaces it and is switched off again. The type
        // ends up empty: the earlier chip does not come back.
        QTest::keyClick(f.panel->categories()->chips().at(0), Qt::Key_Space);
        QTest::keyClick(f.panel->operatorAvailabilitySwitch(), Qt::Key_Space);
        QTest::keyClick(f.panel->operatorAvailabilitySwitch(), Qt::Key_Space);
        QVERIFY(f.state().typeId.isEmpty());
        // The clock has not moved since the first press, so all the changes above fall into one
        // delay and lead to a single request.
        QVERIFY(f.reloadedOnceAfterDebounce());
        // The section stays open: only its own switch closes it.
        QVERIFY(f.panel->isTimeRangeExpanded());
        QTest::keyClick(f.panel->timeRangeSection()->toggle(), Qt::Key_Space);
        QVERIFY(!f.panel->isTimeRangeExpanded());
    }

    // The object first, then the codes in list order, labelled from the dictionary or by the
    // code itself.
    void activeFiltersShowAsChips_data()
    {
        QTest::addColumn<AppLocale>("locale");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("en") << AppLocale::en
                            << QStringList{"Object 42", "Пожарная тревога", "NOT_IN_DICTIONARY"};
        // The dictionary's label is the same in all three rows; only the object's text is
        // translated.
        QTest::newRow("kk") << AppLocale::kk
                            << QStringList{"42 нысаны", "Пожарная тревога", "NOT_IN_DICTIONARY"};
        QTest::newRow("ru") << AppLocale::ru
                            << QStringList{"Объект 42", "Пожарная тревога", "NOT_IN_DICTIONARY"};
    }
    void activeFiltersShowAsChips()
    {
        QFETCH(AppLocale, locale);
        QFETCH(QStringList, texts);
        setCurrentTexts(appTextsFor(locale));
        PanelFrame f;
        QVERIFY(f.panel->activeChips().isEmpty());
        // The codes go in as lower case and come out as upper case, in the state and on the chip
        // of a code the dictionary lacks.
        f.journal().toggleJournalEventCode("alarm_fire");
        f.journal().toggleJournalEventCode("not_in_dictionary");
        // Set last but expected first, so the object's place does not depend on the order of the
        // calls.
        f.journal().setJournalObjectNumber("42");
        QCOMPARE(f.activeChipTexts(), texts);
        // A number set from outside opens its section and shows in the field.
        QVERIFY(f.panel->isObjectNumberExpanded());
        QCOMPARE(f.panel->objectNumberField()->field()->text(), QString("42"));

        // Index 1 is the first code, since the object's chip holds index 0. Closing it must remove
        // that code alone.
        QTest::keyClick(f.panel->activeChips().at(1)->closeButton(), Qt::Key_Space);
        QCOMPARE(f.state().eventCodes, QStringList{"NOT_IN_DICTIONARY"});
        QTest::mouseClick(f.panel->activeChips().at(0)->closeButton(), Qt::LeftButton);
        QVERIFY(f.state().objectNumber.isEmpty());
        // Closing the chip clears the state, and the field has to follow, or it would show a
        // number that no longer filters.
        QVERIFY(f.panel->objectNumberField()->field()->text().isEmpty());
        QCOMPARE(f.activeChipTexts(), QStringList{"NOT_IN_DICTIONARY"});
        QVERIFY(f.reloadedOnceAfterDebounce());
    }

    // A code's chip carries the code's drawing in the accent colour, visibly.
    void aCodeChipShowsItsBadge()
    {
        PanelFrame f;
        f.journal().toggleJournalEventCode("ALARM_INTRUSION");
        QCOMPARE(f.panel->activeChips().size(), 1);
        auto* badge = f.panel->activeChips().at(0)->findChild<EventTypeBadge*>();
        QVERIFY(badge);
        const QImage look = badge->grab().toImage();
        // Each comparison adds 0 or 1, so this counts the pixels that are more than half opaque.
        // The threshold of 10 tells a drawing from an empty badge; the colour itself is not
        // compared.
        int painted = 0;
        for (int y = 0; y < look.height(); ++y) {
            for (int x = 0; x < look.width(); ++x)
                painted += qAlpha(look.pixel(x, y)) > 128;
        }
        QVERIFY2(painted > 10, qPrintable(QString::number(painted)));
    }

    void aLongObjectNumberIsCutInItsChip()
    {
        PanelFrame f;
        // 300 digits are far wider than the chip's room, so the text has to be shortened.
        const QString number(300, u'7');
        f.journal().setJournalObjectNumber(number);
        JournalActiveChip* chip = f.panel->activeChips().at(0);
        QVERIFY(chip->label()->text().endsWith(u'…'));
        // The 4 pixels allow for a size hint slightly larger than the room given to the text.
        QVERIFY(chip->label()->sizeHint().width() <= JournalActiveChip::textRoom + 4);
        QVERIFY(chip->width() <= JournalFilterPanel::columnWidth);
    }

    // Typing reloads once, 350 ms after the last key, with the whole text; Enter at once.
    void theObjectNumberFieldReloads()
    {
        PanelFrame f;
        QTest::keyClick(f.panel->objectNumberSection()->toggle(), Qt::Key_Space);
        QLineEdit* field = f.panel->objectNumberField()->field();
        // The keys come 200 ms apart, 800 ms in all, which is longer than the delay; still nothing
        // is sent, because every key starts the wait again. QByteArray is used because looping
        // over the literal itself would also type its closing zero byte.
        for (const char key : QByteArray("1234")) {
            QTest::keyClick(field, key);
            f.console.time->advanceMs(200);
        }
        QCOMPARE(f.state().objectNumber, QString("1234"));
        QCOMPARE(f.asked(), 0);
        // 200 ms have already passed since the last key, so 149 more make 349, one short of the
        // delay; the next millisecond makes 350.
        f.console.time->advanceMs(149);
        QTest::qWait(10);
        QCOMPARE(f.asked(), 0);
        f.console.time->advanceMs(1);
        QVERIFY(awaitUntil([&f] { return f.asked() == 1; }));
        QCOMPARE(
            f.console.service.requestsTo("journal/filter").first().json()["hubNumber"].toString(),
            QString("1234"));

        // The text is unchanged and the clock is not advanced, so this second request comes from
        // Enter alone.
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(awaitUntil([&f] { return f.asked() == 2; }));
    }

    // With both sections open and chips of long labels, nothing reaches past the column, in
    // any language.
    void everythingFitsTheColumn_data()
    {
        QTest::addColumn<AppLocale>("locale");
        QTest::newRow("ru") << AppLocale::ru;
        QTest::newRow("kk") << AppLocale::kk;
        QTest::newRow("en") << AppLocale::en;
    }
    void everythingFitsTheColumn()
    {
        QFETCH(AppLocale, locale);
        setCurrentTexts(appTextsFor(locale));
        PanelFrame f;
        // Also opens the object number section, as any number set from outside does, so only the
        // time range needs its switch pressed below.
        f.journal().setJournalObjectNumber(QString(80, u'8'));
        for (const char* code : {"ALARM_FIRE", "POWER_LOST", "HUB_LINK_OK", "A_VERY_LONG_CODE_X"})
            f.journal().toggleJournalEventCode(code);
        QTest::keyClick(f.panel->timeRangeSection()->toggle(), Qt::Key_Space);
        f.window.resize(JournalFilterPanel::columnWidth, 538);
        f.panel->resize(JournalFilterPanel::columnWidth, 538);
        // Lets the new size reach the nested layouts before positions are read.
        QApplication::processEvents();
        QCOMPARE(f.panel->width(), JournalFilterPanel::columnWidth);
        for (QWidget* child : f.panel->findChildren<QWidget*>()) {
            // Hidden widgets are left out, as they take no room on the screen; scroll bars are
            // left out too.
            if (!child->isVisibleTo(f.panel) || child->inherits("QScrollBar"))
                continue;
            // A child's position is relative to its own parent, so it is mapped to the panel
            // first. QRect::right() is left + width - 1: a child that fills the column exactly
            // ends at columnWidth - 1 and still passes.
            const QRect inPanel(child->mapTo(f.panel, QPoint(0, 0)), child->size());
            QVERIFY2(
                inPanel.left() >= 0 && inPanel.right() < JournalFilterPanel::columnWidth,
                qPrintable(child->metaObject()->className() + QString(" ") + child->objectName()));
        }
    }

    // Tab walks the controls in their order, the scrolled column with it.
    void theKeyboardReachesEveryControl()
    {
        PanelFrame f;
        // The number adds an active chip with a close button and opens the section, which puts its
        // field within reach of Tab.
        f.journal().setJournalObjectNumber("5");
        // focusWidget() returns a widget only while one of the application's windows is active.
        QApplication::setActiveWindow(&f.window);
        f.panel->resetButton()->setFocus(Qt::TabFocusReason);
        // One round, back to where it began.
        QList<QWidget*> reached;
        // The limit of 60 ends the loop if focus never gets back to the reset button.
        for (int step = 0; step < 60; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == f.panel->resetButton())
                break;
            reached << QApplication::focusWidget();
        }
        // Of the six chips only the first and the last are listed, and other controls may lie in
        // between: the check is about order, not about a complete list.
        const QList<QWidget*> expected{f.panel->refreshButton(),
                                       f.panel->activeChips().at(0)->closeButton(),
                                       f.panel->hubAvailabilitySwitch(),
                                       f.panel->operatorAvailabilitySwitch(),
                                       f.panel->timeRangeSection()->toggle(),
                                       f.panel->objectNumberSection()->toggle(),
                                       f.panel->objectNumberField()->field(),
                                       f.panel->categories()->chips().at(0),
                                       f.panel->categories()->chips().at(5),
                                       f.panel->exportBlock()->button()};
        // Each search starts behind the previous match. A control that is missing or comes too
        // early gives -1, which is never greater than at, so the check fails and names it.
        qsizetype at = -1;
        for (QWidget* control : expected) {
            const qsizetype found = reached.indexOf(control, at + 1);
            QVERIFY2(found > at, qPrintable(control->objectName()));
            at = found;
        }
    }

    // While a load runs "Refresh" waits with its ring; "Reset all" reloads at once with the
    // week before today and nothing else chosen.
    void refreshAndResetAll()
    {
        PanelFrame f;
        QVERIFY(!f.panel->refreshShowsSpinner());
        QTest::keyClick(f.panel->refreshButton(), Qt::Key_Space);
        // Read straight after the press, without running the event loop: loading is set at once,
        // and the spinner has to show it before the reply arrives.
        QVERIFY(f.state().loading);
        QVERIFY(f.panel->refreshShowsSpinner());
        QVERIFY(!f.panel->refreshButton()->isPressable());
        QVERIFY(awaitUntil([&f] { return !f.state().loading; }));
        QVERIFY(!f.panel->refreshShowsSpinner());
        // The clock was never advanced, so the button does not go through the delay.
        QCOMPARE(f.asked(), 1);

        // These three changes leave a delayed reload waiting. The reset must send its own request
        // without the clock moving, which brings the total to 2.
        f.journal().setJournalObjectNumber("9");
        f.journal().toggleJournalEventCode("ARMED");
        f.journal().setJournalTimeRange({"2001-01-01", "10:00", "2001-01-02", "11:00"});
        QTest::keyClick(f.panel->resetButton(), Qt::Key_Space);
        QVERIFY(awaitUntil([&f] { return f.asked() == 2; }));
        // Taken from the frame's clock and not the machine's, so that the expected dates match
        // those the panel works out.
        const QDate today = f.console.time->now().toLocalTime().date();
        QCOMPARE(JournalTimeRange::of(f.state()),
                 (JournalTimeRange{today.addDays(-7).toString(Qt::ISODate), "00:00",
                                   today.toString(Qt::ISODate), "23:59"}));
        QVERIFY(f.state().objectNumber.isEmpty() && f.state().eventCodes.isEmpty());
        // The end is more than today's date: the flag marks it as one that moves on with the day.
        QVERIFY(f.state().endFollowsToday);
        QVERIFY(f.panel->activeChips().isEmpty());
    }

    void theExportPeriodLine_data()
    {
        QTest::addColumn<QString>("fromDate");
        QTest::addColumn<QString>("toDate");
        QTest::addColumn<QString>("shown");
        QTest::newRow("both dates") << "2024-05-01"
                                    << "2024-05-03"
                                    << "2024-05-01 08:00 — 2024-05-03 18:30";
        // A missing start date becomes a dash while its time stays, so the line begins with "—
        // 08:00".
        QTest::newRow("no start date") << ""
                                       << "2024-05-03"
                                       << "— 08:00 — 2024-05-03 18:30";
        // An empty end date means today. The data function has no frame and so no clock; the word
        // is a placeholder that the test replaces with the date and 18:30.
        QTest::newRow("the end follows today") << "2024-05-01"
                                               << ""
                                               << "2024-05-01 08:00 — today";
    }
    void theExportPeriodLine()
    {
        QFETCH(QString, fromDate);
        QFETCH(QString, toDate);
        QFETCH(QString, shown);
        PanelFrame f;
        f.journal().setJournalTimeRange({fromDate, "08:00", toDate, "18:30"});
        const QString today = f.console.time->now().toLocalTime().date().toString(Qt::ISODate);
        shown.replace("today", today + " 18:30");
        QCOMPARE(f.panel->exportBlock()->periodText(), shown);
        // The label is only asked to contain the period, so words around it do not matter.
        QVERIFY(f.panel->exportBlock()
                    ->findChild<QLabel*>("journalExportPeriod")
                    ->text()
                    .contains(shown));
    }

    // The button follows the privilege once it has loaded; its menu offers the four formats.
    void theExportButtonFollowsThePrivilege_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("with the privilege") << kHeadOfOperators << true << "Export format";
        QTest::newRow("without it")
            << kOperator << false
            << "Access denied: the «Export event log records» privilege is required.";
    }
    void theExportButtonFollowsThePrivilege()
    {
        QFETCH(QString, login);
        QFETCH(bool, enabled);
        QFETCH(QString, tooltip);
        setCurrentTexts(AppTextsEn);
        PanelFrame f(demoTypes(), login);
        JournalExportBlock* block = f.panel->exportBlock();
        QCOMPARE(block->isExportEnabled(), enabled);
        QCOMPARE(block->button()->toolTip(), tooltip);
        // Pressed in both rows: a button without the privilege must not create a menu at all.
        QTest::keyClick(block->button(), Qt::Key_Space);
        QCOMPARE(block->menu() != nullptr, enabled);
        // There is no menu in this row, so the steps below would follow a null pointer.
        if (!enabled)
            return;
        QStringList items;
        for (QAction* action : block->menu()->actions())
            items << action->text();
        QCOMPARE(items, (QStringList{"Excel (.xlsx)", "CSV (.csv)", "PDF (.pdf)", "Word (.docx)"}));
        // An open popup takes the input, so it is closed before the frame goes.
        block->menu()->close();
    }

    // The export's message shows as a toast ("Log saved" when there is none); a refusal has the
    // privileges read again.
    void anExportShowsItsMessage_data()
    {
        // An empty optional stands for success; any text is shown as it is.
        QTest::addColumn<std::optional<QString>>("message");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("reloadsPrivileges");
        QTest::newRow("saved") << std::optional<QString>() << "Log saved" << false;
        QTest::newRow("cancelled")
            << std::optional<QString>("Export cancelled") << "Export cancelled" << false;
        QTest::newRow("refused") << std::optional<QString>(
                                        "Access denied: exporting the event log is not permitted.")
                                 << "Access denied: exporting the event log is not permitted."
                                 << true;
        // The save step hands back only text, so a refusal is recognised by its words. This row is
        // Russian while the interface is English: the recognition must not depend on the chosen
        // language.
        QTest::newRow("refused in Russian words")
            << std::optional<QString>("Сервер: нет доступа") << "Сервер: нет доступа" << true;
        QTest::newRow("insufficient rights")
            << std::optional<QString>("Insufficient rights for this action.")
            << "Insufficient rights for this action." << true;
    }
    void anExportShowsItsMessage()
    {
        QFETCH(std::optional<QString>, message);
        QFETCH(QString, toast);
        QFETCH(bool, reloadsPrivileges);
        setCurrentTexts(AppTextsEn);
        PanelFrame f(demoTypes(), kHeadOfOperators);
        QList<JournalExportFormat> asked;
        // Replaces the real saving, so no dialog opens and no export request is made. The ready
        // future still delivers its message through the block's usual path.
        f.panel->exportBlock()->setSaveStep([&asked, message](JournalExportFormat format) {
            asked << format;
            return QtFuture::makeReadyFuture(message);
        });
        f.panel->exportBlock()->runJournalExport(JournalExportFormat::pdf);
        QVERIFY(awaitUntil([&f] { return !ToastEntry::toastsOn(f.panel->window()).isEmpty(); }));
        QCOMPARE(asked, QList<JournalExportFormat>{JournalExportFormat::pdf});
        QCOMPARE(ToastEntry::toastsOn(f.panel->window()).first()->card()->text(), toast);
        // Real time for a privileges request to arrive, or for its absence to mean something.
        QTest::qWait(20);
        QCOMPARE(!f.console.service.requestsTo("privileges/me").isEmpty(), reloadsPrivileges);
    }
};

ZT_WIDGET_TEST_MAIN(JournalFilterPanelTest)
#include "JournalFilterPanelTest.moc"
