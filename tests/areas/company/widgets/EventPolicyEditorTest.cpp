/*
 * Drives the event policy editor and the incident rules card through their widgets against a demo
 * service, checking lists, ticking, saving, keyboard use, colours and button widths. Each test
 * builds its own PolicyEditorWindow, which fills the service with four events and waits for the
 * policies to load; the test then opens the editor or puts a card into the same window. Results
 * are read back from the widgets and, for the card's reset, from the requests the service
 * received. Steps that finish later, such as a save, are polled with the QTRY macros.
 */
#include "areas/company/widgets/policies/EventPolicyEditor.h"

#include "areas/company/policies/EventPolicyNotifier.h"
#include "areas/company/texts/EventPolicyEditorTexts.h"
#include "areas/company/texts/IncidentRulesTexts.h"
#include "areas/company/widgets/policies/IncidentRulesCard.h"
#include "areas/company/widgets/policies/RestoreDefaultsQuestion.h"
#include "base/Palette.h"
#include "devserver/DemoEventPolicies.h"
#include "kit/AlarmAccent.h"
#include "kit/components/InfoBanner.h"
#include "kit/components/PrimaryActionButton.h"
#include "kit/components/SearchField.h"
#include "kit/components/SettingsNavRow.h"
#include "kit/components/Surface.h"
#include "kit/components/TabStrip.h"
#include "kit/components/TabStripItem.h"
#include "kit/components/TextLinkButton.h"
#include "kit/components/TooltipIconButton.h"
#include "l10n/AppTexts.h"
#include "l10n/texts/CommonTexts.h"
#include "support/AccentGuard.h"
#include "support/Await.h"
#include "support/Screenshots.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>

#include <QtCore/QPointer>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace policyeditortest {

// The incident flag sets both createIncident and createAlarm. The category is fixed to "fire", so
// an editor opened for another group, such as "POWER", has no events to list.
QJsonObject entry(const QString& code, const QString& description, bool incident,
                  bool configured = false)
{
    return {{"code", code},
            {"description", description},
            {"category", "fire"},
            {"createIncident", incident},
            {"createAlarm", incident},
            {"configured", configured}};
}

// The colours drawn in a row of the list, by where they stand: the left half or the right one.
struct RowColours
{
    QSet<QRgb> left;
    QSet<QRgb> right;
};

// Collects the colours of one row from a picture of the list's viewport. The row has to be in view
// already, since nothing here scrolls to it.
RowColours rowColours(QListView& list, int row)
{
    const QImage drawn = list.viewport()->grab().toImage();
    // visualRect() counts in logical pixels and the picture in device pixels, so each coordinate
    // is multiplied by this ratio: at 2, the point (10, 5) is read at (20, 10).
    const qreal ratio = drawn.devicePixelRatio();
    const QRect rect = list.visualRect(list.model()->index(row, 0));
    RowColours colours;
    // The outermost lines are left out, so what is drawn along the row's edge does not count: a
    // row with top 0 and bottom 39 is read from 2 to 36.
    for (int y = rect.top() + 2; y < rect.bottom() - 2; ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            // Alpha is forced to full because QColor::rgb(), which the tests compare with, reports
            // an opaque value; without it equal colours could differ in the top byte.
            const QRgb pixel = drawn.pixel(int(x * ratio), int(y * ratio)) | 0xff000000u;
            (x < rect.center().x() ? colours.left : colours.right).insert(pixel);
        }
    }
    return colours;
}

// Relies on shownKeys() listing the keys in the order of the model's rows. Gives -1 for a key that
// is not shown, for instance one hidden by a search.
int rowOf(const EventPolicyEditor& editor, const QString& key)
{
    return int(editor.shownKeys().indexOf(key));
}

// The members are built in this order and destroyed in reverse, so the window and its child
// widgets go before the console whose scope they were given.
struct PolicyEditorWindow
{
    SignedIn console{{.login = kDispatcher, .prepare = [](ServiceDouble& service) {
                          auto& demo = service.service().area<dev::DemoEventPolicies>();
                          demo.setKinds({"HUB", "NODA"});
                          // E110 exists under both kinds, which is why keys carry the kind as
                          // well: "HUB|E110" and "NODA|E110". Two of the four events have
                          // incidents, and only HUB's E110 is configured; the counts and the reset
                          // offer in the tests below rest on this.
                          demo.setCatalog("HUB", QJsonArray{entry("E110", "Smoke", true, true),
                                                            entry("E111", "Heat", false),
                                                            entry("E112", "Flame", true)});
                          demo.setCatalog("NODA", QJsonArray{entry("E110", "Smoke", false)});
                      }}};
    QWidget window;
    EventPolicyEditor* editor = nullptr;

    RestoreDefaultsQuestion* question()
    {
        // The dialogs carry no meta-object of their own, so findChild would take any widget.
        for (QWidget* child : window.findChildren<QWidget*>()) {
            auto* asked = dynamic_cast<RestoreDefaultsQuestion*>(child);
            // Hidden questions are passed over, so one that was dismissed but still hangs under
            // the window is not returned in place of the open one.
            if (asked && asked->isVisible())
                return asked;
        }
        return nullptr;
    }

    PolicyEditorWindow()
    {
        window.resize(1280, 800);
        window.show();
        // The notifier is asked for before the wait, and the wait ends once loading is false, so
        // tests start from loaded policies.
        console.scope->notifier(eventPolicyProvider);
        awaitUntil([this] { return !console.scope->read(eventPolicyProvider).loading; });
    }
    EventPolicyEditor* open(const QString& key = QStringLiteral("FIRE"))
    {
        editor = EventPolicyEditor::open(&window, *console.scope, key, QStringLiteral("Fire"));
        return editor;
    }
    dev::DemoEventPolicies& demo()
    {
        return console.service.service().area<dev::DemoEventPolicies>();
    }
};

} // namespace policyeditortest

using namespace policyeditortest;

class EventPolicyEditorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every test and data row, also when a failed check has left the test early, so a
    // language set by one test does not reach the next.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // View mode lists the segment's events by label; the query finds a code too, is not
    // trimmed, and leaves the field and "Nothing found" when it matches nothing.
    void viewModeListsTheSegment_data()
    {
        QTest::addColumn<int>("segment");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("shown");
        // Flame comes before Smoke although E112 is the higher code: the order follows the label.
        QTest::newRow("with incidents") << 1 << "" << QStringList{"HUB|E112", "HUB|E110"};
        QTest::newRow("without incidents") << 0 << "" << QStringList{"HUB|E111", "NODA|E110"};
        QTest::newRow("by a part of the code") << 1 << "112" << QStringList{"HUB|E112"};
        QTest::newRow("by the label in capitals") << 0 << "HEAT" << QStringList{"HUB|E111"};
        // Neither Flame nor Smoke contains a blank. Were the query trimmed it would be empty and
        // list both events, as in the first row.
        QTest::newRow("blanks as typed") << 1 << " " << QStringList{};
    }
    void viewModeListsTheSegment()
    {
        QFETCH(int, segment);
        QFETCH(QString, query);
        QFETCH(QStringList, shown);
        PolicyEditorWindow view;
        EventPolicyEditor* editor = view.open();
        // The editor opens on the segment with incidents, which has index 1; index 0 holds the
        // events without.
        QCOMPARE(editor->segment(), 1);
        editor->setSegment(segment);
        editor->search()->field()->setText(query);
        QCOMPARE(editor->shownKeys(), shown);
        // Visibility is asked relative to the editor, so the answer does not depend on whether the
        // editor's own ancestors are shown.
        QVERIFY(editor->search()->isVisibleTo(editor));
        QCOMPARE(editor->nothingFound()->isVisibleTo(editor), shown.isEmpty());
        QVERIFY(editor->editLink()->isVisibleTo(editor));
    }

    // A group without events offers no "Edit" and shows the segment's empty note.
    void anEmptyGroupShowsItsNote()
    {
        PolicyEditorWindow view;
        EventPolicyEditor* editor = view.open(QStringLiteral("POWER"));
        QVERIFY(!editor->editLink()->isVisibleTo(editor));
        // The state view exists only while a note takes the place of the list, so a non-null
        // pointer is the check.
        QVERIFY(editor->stateView());
        QVERIFY(!editor->search()->isVisibleTo(editor));
    }

    // "Select all" under a search ticks the hidden events too; ticking and unticking one
    // makes Save idle again.
    void selectingAndSave()
    {
        PolicyEditorWindow view;
        EventPolicyEditor* editor = view.open();
        editor->enterEdit();
        QCOMPARE(editor->titleText(), CommonTexts::edit());
        // Edit mode puts both segments in one list: two events with incidents and two without.
        QCOMPARE(editor->shownKeys().size(), 4);
        QVERIFY(!editor->saveButton()->isActive());
        // Save compares the selection with the stored one rather than remembering that something
        // was touched: adding E111 to E110 and E112 is a change, and taking it out again is none.
        editor->setTicked("HUB|E111", true);
        QVERIFY(editor->saveButton()->isActive());
        editor->setTicked("HUB|E111", false);
        QVERIFY(!editor->saveButton()->isActive());
        editor->search()->field()->setText("flame");
        QCOMPARE(editor->shownKeys(), QStringList{"HUB|E112"});
        // Two of the four events are ticked at this point, so the link still offers to select the
        // rest, even though the only row shown is ticked.
        QCOMPARE(editor->selectLink()->text(), EventPolicyEditorTexts::selectAll());
        // Works on the whole group and not on the filtered list: one row is shown, yet four keys
        // end up selected.
        editor->toggleAllOrNone();
        QCOMPARE(editor->selectedKeys().size(), 4);
        QCOMPARE(editor->selectLink()->text(), EventPolicyEditorTexts::clearSelection());
        editor->save();
        // The save is already under way when save() returns. The poll that follows waits for the
        // answer, and only then has edit mode ended.
        QVERIFY(editor->saving());
        QTRY_VERIFY(!editor->saving());
        QVERIFY(!editor->editing());
        // Cleared so that "flame" cannot narrow the list that is counted next.
        editor->search()->field()->clear();
        editor->setSegment(1);
        // All four events now have incidents, so segment 1 holds four and segment 0 is left with
        // its empty note.
        QCOMPARE(editor->shownKeys().size(), 4);
        editor->setSegment(0);
        QVERIFY(editor->stateView());
    }

    // In edit mode a ticked row carries its tick at its right end in the accent of the moment,
    // an unticked one a box without it, and nothing of the accent stands at the left.
    void theTickStandsAtTheRightInTheAccent_data()
    {
        QTest::addColumn<bool>("alarm");
        QTest::newRow("quiet") << false;
        QTest::newRow("alarm raised while open") << true;
    }
    void theTickStandsAtTheRightInTheAccent()
    {
        QFETCH(bool, alarm);
        PolicyEditorWindow view;
        EventPolicyEditor* editor = view.open();
        editor->enterEdit();
        // Gives the event loop a moment to lay out and paint the edit mode before the accent
        // changes.
        QTest::qWait(20);
        // Made after the editor is open, so the alarm row covers an accent that changes under
        // existing widgets, not one they were built with.
        AccentGuard accent(alarm);
        // Waits until the new accent has reached the editor; a picture taken earlier could still
        // hold the old colour.
        QTRY_COMPARE(editor->closeButton()->iconColour(), colourAt(accentColour()));
        const QRgb accentRgb = colourAt(accentColour()).rgb();
        QListView& list = *editor->list();
        // E112 starts ticked because it has an incident, and E111 starts unticked because it has
        // none.
        const RowColours ticked = rowColours(list, rowOf(*editor, "HUB|E112"));
        QVERIFY(ticked.right.contains(accentRgb));
        QVERIFY(!ticked.left.contains(accentRgb));
        const RowColours unticked = rowColours(list, rowOf(*editor, "HUB|E111"));
        QVERIFY(!unticked.right.contains(accentRgb));
        QVERIFY(!unticked.left.contains(accentRgb));
        // The other accent is nowhere.
        const QRgb other = colourAt(accentColourFor(!alarm)).rgb();
        QVERIFY(!ticked.right.contains(other));
        // The chosen segment is underlined in the same accent once back in view mode.
        editor->leaveEdit();
        TabStrip* segments = editor->segmentSwitch();
        QCOMPARE(segments->items().at(1)->underline(), colourAt(accentColour()));
        QCOMPARE(segments->items().at(1)->titleColour(), colourAt(accentColour()));
        // An unchosen segment keeps an underline that is fully transparent, so its alpha is
        // checked and not its colour.
        QCOMPARE(segments->items().at(0)->underline().alpha(), 0);
        QCOMPARE(segments->items().at(0)->titleColour(), colourAt(palette::secondaryText));
    }

    // The keyboard reaches every control of the header and the switch, and ticks the current
    // row of the list.
    void theKeyboardTicksTheCurrentRow_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("space") << int(Qt::Key_Space);
        // Qt tells the main Return key from Enter on the keypad, so each needs its own row.
        QTest::newRow("return") << int(Qt::Key_Return);
        QTest::newRow("enter") << int(Qt::Key_Enter);
    }
    void theKeyboardTicksTheCurrentRow()
    {
        QFETCH(int, key);
        PolicyEditorWindow view;
        EventPolicyEditor* editor = view.open();
        editor->enterEdit();
        QListView* list = editor->list();
        list->setFocus();
        const int row = rowOf(*editor, "HUB|E111");
        list->setCurrentIndex(list->model()->index(row, 0));
        QTest::keyClick(list, Qt::Key(key));
        QVERIFY(editor->selectedKeys().contains("HUB|E111"));
        // The key must tick without moving on, otherwise the second press would land on another
        // row and E111 would stay selected.
        QCOMPARE(list->currentIndex().row(), row);
        QVERIFY(editor->saveButton()->isActive());
        QTest::keyClick(list, Qt::Key(key));
        QVERIFY(!editor->selectedKeys().contains("HUB|E111"));
        QVERIFY(!editor->saveButton()->isActive());
    }

    // Back and close are icon buttons named by their tooltips, reached by Tab and pressed by
    // Space; the segment switch moves by the arrows and chooses by Space.
    void theHeaderAndTheSwitchFromTheKeyboard()
    {
        PolicyEditorWindow view;
        // Closing destroys the editor at the end of this test. The QPointer turns null then, while
        // a plain pointer would dangle.
        QPointer<EventPolicyEditor> editor = view.open();
        TabStrip* segments = editor->segmentSwitch();
        TabStripItem* with = segments->items().at(1);
        TabStripItem* without = segments->items().at(0);
        QVERIFY(with->focusPolicy() & Qt::TabFocus);
        with->setFocus();
        // An arrow moves the focus alone: the segment stays 1 until Space is pressed on the item
        // that now has it.
        QTest::keyClick(with, Qt::Key_Left);
        QVERIFY(without->hasFocus());
        QCOMPARE(editor->segment(), 1);
        QTest::keyClick(without, Qt::Key_Space);
        QCOMPARE(editor->segment(), 0);
        QCOMPARE(editor->shownKeys(), (QStringList{"HUB|E111", "NODA|E110"}));
        QVERIFY(without->hasFocus());
        QTest::keyClick(without, Qt::Key_Right);
        // Return chooses a segment just as Space does.
        QTest::keyClick(with, Qt::Key_Return);
        QCOMPARE(editor->segment(), 1);

        struct Expected
        {
            TooltipIconButton* button;
            QString name;
        };
        for (const Expected& expected : {Expected{editor->backButton(), CommonTexts::back()},
                                         Expected{editor->closeButton(), CommonTexts::close()}}) {
            QCOMPARE(expected.button->toolTip(), expected.name);
            QCOMPARE(expected.button->accessibleName(), expected.name);
            QVERIFY(expected.button->focusPolicy() & Qt::TabFocus);
        }
        // Back belongs to edit mode and leads to view mode without closing the editor; close,
        // pressed last, removes the editor itself.
        QVERIFY(!editor->backButton()->isVisibleTo(editor));
        editor->enterEdit();
        QVERIFY(editor->backButton()->isVisibleTo(editor));
        QVERIFY(!editor->segmentSwitch()->isVisibleTo(editor));
        editor->backButton()->setFocus();
        QTest::keyClick(editor->backButton(), Qt::Key_Space);
        QVERIFY(!editor->editing());
        QVERIFY(!editor->backButton()->isVisibleTo(editor));
        editor->closeButton()->setFocus();
        QTest::keyClick(editor->closeButton(), Qt::Key_Space);
        // Polled, because the editor may be deleted only once the event loop runs again.
        QTRY_VERIFY(editor.isNull());
    }

    // The reset question shows the whole words of both its buttons in every language.
    void theRestoreQuestionShowsItsButtonsWhole_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("ru") << 0;
        QTest::newRow("kk") << 1;
        QTest::newRow("en") << 2;
    }
    void theRestoreQuestionShowsItsButtonsWhole()
    {
        QFETCH(int, language);
        const AppTexts* texts[] = {&AppTextsRu, &AppTextsKk, &AppTextsEn};
        // Set before any widget is built, so texts read during construction are already in the
        // language under test. The row's number is the index into the array above.
        setCurrentTexts(*texts[language]);
        PolicyEditorWindow view;
        view.window.resize(956, 538);
        paintAsPage(view.window);
        auto* card = new IncidentRulesCard(*view.console.scope, &view.window);
        card->show();
        card->restoreDefaults();
        RestoreDefaultsQuestion* question = view.question();
        QVERIFY(question);
        // Lets the layout settle first, since the widths measured below are meaningless before it
        // has run.
        QTest::qWait(20);
        // The casts give both buttons one type, which a braced list in a range-for needs.
        for (Surface* button : {static_cast<Surface*>(question->cancelButton()),
                                static_cast<Surface*>(question->restoreButton())}) {
            auto* words = button->findChild<QLabel*>();
            QVERIFY(words);
            // A label narrower than its size hint cuts its text: with a hint of 120, a width of
            // 110 fails. The text itself is printed to show which word did not fit.
            QVERIFY2(words->width() >= words->sizeHint().width(), qPrintable(words->text()));
            QVERIFY(fitsIn(*button, view.window));
        }
        setCurrentTexts(AppTextsRu);
    }

    // A refused save keeps edit mode and the selection.
    void aRefusedSaveStaysInEditMode()
    {
        PolicyEditorWindow view;
        EventPolicyEditor* editor = view.open();
        editor->enterEdit();
        editor->setTicked("HUB|E111", true);
        // Set after the first load is done, so the refusal meets the save and not the loading of
        // the catalogue.
        view.demo().setRefusal(CannedReply::envelope(QJsonValue::Undefined, 400, "No", 400));
        editor->save();
        QTRY_VERIFY(!editor->saving());
        QVERIFY(editor->editing());
        QVERIFY(editor->selectedKeys().contains("HUB|E111"));
        // E111 is still ticked but not stored, so the selection still differs and the save can be
        // tried again.
        QVERIFY(editor->saveButton()->isActive());
    }

    // The rules card counts each category's events with incidents and offers the reset only
    // while some rule is the company's own; cancelling the question sends nothing.
    void theRulesCard()
    {
        PolicyEditorWindow view;
        auto* card = new IncidentRulesCard(*view.console.scope, &view.window);
        card->show();
        QCOMPARE(card->showing(), IncidentRulesCard::Showing::groups);
        // All four events share the category "fire", hence one row, and its subtitle reads two
        // with incidents out of four.
        QCOMPARE(card->groupRows().size(), 1);
        QCOMPARE(card->groupRows().first()->subtitle()->text(),
                 IncidentRulesTexts::incidentCount().arg(2).arg(4));
        // Offered because HUB's E110 is marked as configured.
        QVERIFY(card->restoreLink());
        card->restoreDefaults();
        RestoreDefaultsQuestion* question = view.question();
        QVERIFY(question);
        question->cancelButton()->press();
        // A request that must not come cannot be polled for, so the test leaves it time to arrive
        // before checking that there is none.
        QTest::qWait(50);
        QVERIFY(view.console.service.requestsTo("event-policies").isEmpty());
        card->restoreDefaults();
        // Looked up afresh, as the earlier pointer belongs to the question that was cancelled.
        question = view.question();
        QVERIFY(question);
        question->restoreButton()->press();
        // The log was empty just before, so both requests stem from this confirmation.
        QTRY_COMPARE(view.console.service.requestsTo("event-policies").size(), 2);
        QTRY_COMPARE(card->showing(), IncidentRulesCard::Showing::groups);
    }
};

// Q_OBJECT stands in a .cpp here, so the moc output has to be included after the class for the
// test to link.
ZT_WIDGET_TEST_MAIN(EventPolicyEditorTest)
#include "EventPolicyEditorTest.moc"
