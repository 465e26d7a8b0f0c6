/*
 * Drives the event-code rules dialog as a user would, by clicks, toggles and typed text, then
 * compares what it shows with what the engine holds. Most tests build a RulesPanelEngine, open the
 * panel for receiver "r", act on a row or button, and then read the rule table, its stored copy
 * and the counts of local saves and server pushes. The refresh test uses ServedRulesPanel instead,
 * because its catalogue has to come from a service that answers requests. Rows are reused for
 * other codes as the list scrolls or filters, so tests look a row up again after a change.
 */
#include "areas/relay/widgets/EventCodeRulesPanel.h"
#include "areas/relay/texts/EventCodeRuleTexts.h"
#include "areas/relay/widgets/CidCodeEditDialog.h"
#include "areas/relay/widgets/CodeCategoryTabs.h"
#include "areas/relay/widgets/EventCodeRuleList.h"
#include "areas/relay/widgets/EventCodeRuleRow.h"
#include "areas/relay/widgets/EventCodeRulesDialog.h"
#include "areas/relay/widgets/FallbackCodeRow.h"
#include "areas/relay/widgets/RestoreChoice.h"
#include "areas/relay/widgets/RowText.h"
#include "areas/relay/widgets/RuleButtons.h"
#include "areas/relay/widgets/RulelessCodesBanner.h"
#include "areas/relay/widgets/RulesPanelEngine.h"
#include "base/Palette.h"
#include "devserver/CannedReply.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "kit/components/ToggleSwitch.h"
#include "kit/widgets/SmallSpinner.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"
#include "support/WidgetChildren.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <algorithm>

using namespace zt;
using namespace zt::testing;

// Lets a tab travel inside a QVariant, which is how addColumn() and QFETCH carry the values of a
// data row. It has to stand outside any namespace and before the first column of this type.
Q_DECLARE_METATYPE(CodeListTab)

namespace rules_panel_test {

// Builds a rule from its written key: the letter tells an event from a restore and the digits give
// the number. "R401" becomes number 401 with the restore flag set, and "E134" becomes 134 without
// it. Leading zeros are lost in toInt(), and text without digits after the letter would give 0.
CidCodeRule cidRule(const char* key, bool enabled = true)
{
    const QString text = QString::fromLatin1(key);
    return CidCodeRule{text.mid(1).toInt(), text.startsWith(u'R'), enabled};
}

// Three codes without a rule that the suggester has a word for, one it has nothing for, and a
// label for a built-in code.
QList<CidCatalogEntry> suggestingCatalogue()
{
    return {{"GATE_FORCED_DOOR", "Ворота взломаны", "INFO"},
            {"PUMP_FAULT", "Насос неисправен", "INFO"},
            {"SAFE_TAMPER", "Вскрыт сейф", "INFO"},
            {"DOORBELL_PRESSED", "Звонок", "INFO"},
            {"ALARM_FIRE", "Пожарная тревога", "CRITICAL"}};
}

// Flattens the overrides to "code=key" strings so that a whole table compares in one line and a
// failure prints readably. A rule switched off gets "-off" at the end, as in
// "ALARM_FIRE=E110-off". Built-in rules do not appear here, so an empty list means the receiver
// runs on the defaults.
QStringList overridesOf(const ReceiverCodeTable& table)
{
    QStringList out;
    for (auto it = table.overrides.constBegin(); it != table.overrides.constEnd(); ++it)
        out.append(it.key() + u'=' + it->key() +
                   (it->enabled ? QString() : QStringLiteral("-off")));
    return out;
}

// Opens the dialog for the receiver and hands back its panel, or null when open() refuses, as it
// does for a receiver the engine does not know. Each call opens another dialog over the same
// window.
EventCodeRulesPanel* panelOf(RulesPanelEngine& engine, const QString& receiverId = "r")
{
    EventCodeRulesDialog* dialog =
        EventCodeRulesPanel::open(&engine.window, *engine.scope, receiverId);
    return dialog ? dialog->panel() : nullptr;
}

// The row of the code, scrolled into view; null when the list does not hold it.
EventCodeRuleRow* rowOf(EventCodeRulesPanel* panel, const QString& code)
{
    EventCodeRuleList* list = panel->list();
    // The scroll has to come first, since only codes on screen have a row widget. The pointer
    // returned is good for this code until the next scroll or filter, after which the same widget
    // may show another code.
    list->scrollToIndex(int(list->codes().indexOf(code)));
    return list->shownRow(code);
}

// Finds the code dialog that is open now. Hidden ones are passed over, so a dialog that was closed
// but still hangs on the window is not mistaken for a new one. Null means none is showing.
CidCodeEditDialog* editDialogOver(QWidget& window)
{
    for (CidCodeEditDialog* dialog : childrenOf<CidCodeEditDialog>(&window)) {
        if (dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Types the text as key presses that carry it, Cyrillic included, one character at a time.
void typeInto(QWidget* widget, const QString& text)
{
    for (const QChar ch : text) {
        // The character goes along as the text of the event, because a Cyrillic letter has no key
        // that QTest::keyClicks() could derive from Latin-1. A line edit inserts that text and
        // does not need a known key.
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// The engine in a console signed in on the service double, with receiver "r", for what the
// panel fetches from the service.
struct ServedRulesPanel
{
    // The order matters. The receiver is saved in the preferences before the scope starts, so that
    // the engine can find it there, and the operator is signed in before the panel opens. open()
    // returns null for an unknown receiver and its result is used unchecked, so a missing "r"
    // would crash here.
    ServedRulesPanel()
    {
        ReceiverStore(*service.preferences()).saveReceivers({ReceiverBuilder("r").named().at(0)});
        scope = service.start({timeSourceProvider.overrideWithValue(time),
                               appSupportFolderProvider.overrideWithValue(
                                   std::make_shared<QString>(support.path()))});
        service.signIn(*scope, kOperator);
        window.resize(1280, 800);
        window.show();
        panel = EventCodeRulesPanel::open(&window, *scope, "r")->panel();
    }
    ~ServedRulesPanel()
    {
        // The dialogs must go while the scope they were opened with is still alive. Without this
        // line they would last until the window member is destroyed, which happens after the body
        // of this destructor has already reset the scope. From here on the panel pointer dangles.
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        scope.reset();
    }

    // The texts of the toasts now on the window, so that a test can check both the wording and
    // that no further toast appeared.
    QStringList toasts()
    {
        QStringList texts;
        for (ToastEntry* toast : ToastEntry::toastsOn(&window))
            texts << toast->card()->text();
        return texts;
    }

    // Members are destroyed in reverse order of declaration, so the service, the clock and the
    // temporary folder outlive the scope that was started on them. Keep the scope below these
    // three.
    ServiceDouble service;
    std::shared_ptr<FakeTime> time = std::make_shared<FakeTime>();
    QTemporaryDir support;
    std::unique_ptr<ProviderScope> scope;
    QWidget window;
    EventCodeRulesPanel* panel = nullptr;
};

} // namespace rules_panel_test

using namespace rules_panel_test;

// Qt Test runs each private slot as a test. A slot whose name ends in "_data" is not a test
// itself: it fills the table for the slot it is named after, which then runs once per row with the
// values read by QFETCH.
class EventCodeRulesPanelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test, so the expected interface texts are the English ones. Labels and
    // descriptions of the built-in codes are still expected in Russian, which shows that they do
    // not follow this setting.
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanupTestCase() { setCurrentTexts(AppTextsRu); }

    void opensOverTheWindowForAKnownReceiver()
    {
        RulesPanelEngine engine(suggestingCatalogue());
        EventCodeRulesDialog* dialog =
            EventCodeRulesPanel::open(&engine.window, *engine.scope, "r");
        QVERIFY(dialog);
        QCOMPARE(dialog->titleText()->text(), QStringLiteral("Event code rules · Пульт r"));
        QVERIFY(dialog->panel()->searchField()->hasFocus());
        QCOMPARE(dialog->panel()->tab(), CodeListTab::device);
        QVERIFY(dialog->panel()->searchText().isEmpty());
        QVERIFY(dialog->card()->height() <= EventCodeRulesDialog::kMaxHeight);
        QVERIFY(dialog->card()->width() <= EventCodeRulesDialog::kMaxWidth);
        // Escape is sent to the search field because that is where the focus is on opening. With
        // nothing typed, one press is enough to close the dialog.
        QTest::keyClick(dialog->panel()->searchField(), Qt::Key_Escape);
        QVERIFY(dialog->isClosed());
        // An unknown receiver and a missing window both give null rather than a dialog, so callers
        // have to check the result before they use it.
        QVERIFY(!EventCodeRulesPanel::open(&engine.window, *engine.scope, "gone"));
        QVERIFY(!EventCodeRulesPanel::open(nullptr, *engine.scope, "r"));
    }

    // Typed into the field: the tab first, then the code or its label in any case.
    void searchAndTabs_data()
    {
        // The values streamed into a row must follow the order and the types of these columns, and
        // QFETCH finds them by the column name given here.
        QTest::addColumn<CodeListTab>("tab");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("a catalogue label in lower case")
            << CodeListTab::category << "взлом" << QStringList{"GATE_FORCED_DOOR"};
        QTest::newRow("a type label, Cyrillic in any case")
            << CodeListTab::category << "ПОЖАР" << QStringList{"ALARM_FIRE"};
        QTest::newRow("a code in lower case")
            << CodeListTab::all << "pump" << QStringList{"PUMP_FAULT"};
        // The typed stem is found in the Russian descriptions of four device codes. ALARM_FIRE has
        // a matching label as well, but it is a named code and therefore stays off this tab.
        QTest::newRow("device codes by description")
            << CodeListTab::device << "пожарн" << QStringList{"E110", "E115", "E373", "R110"};
        QTest::newRow("no match") << CodeListTab::all << "zzz" << QStringList{};
    }

    void searchAndTabs()
    {
        QFETCH(CodeListTab, tab);
        QFETCH(QString, typed);
        QFETCH(QStringList, listed);
        RulesPanelEngine engine(suggestingCatalogue());
        EventCodeRulesPanel* panel = panelOf(engine);
        QTest::mouseClick(panel->tabs()->chip(tab), Qt::LeftButton);
        QCOMPARE(panel->tab(), tab);
        QCOMPARE(panel->tabs()->selected(), tab);
        // The note on device codes shows beside device codes only.
        QCOMPARE(panel->note()->isVisibleTo(panel), tab != CodeListTab::category);
        typeInto(panel->searchField(), typed);
        QCOMPARE(panel->list()->codes(), listed);
        // The row count equals the code count only because the longest result here, four codes,
        // fits on screen. For a longer list the rows would be fewer than the codes.
        QCOMPARE(panel->list()->shownRows().size(), listed.size());
    }

    // Accepting one suggestion or all of them is one local save and one server save.
    void acceptingSavesAndPushesOnce_data()
    {
        QTest::addColumn<bool>("all");
        QTest::addColumn<QStringList>("overrides");
        QTest::addColumn<int>("stillWithoutRule");
        // Three catalogue codes come with a suggestion, so accepting one leaves two in the banner
        // and accepting all leaves none. DOORBELL_PRESSED has no rule either, but nothing is
        // suggested for it, so the banner does not count it.
        QTest::newRow("one") << false << QStringList{"GATE_FORCED_DOOR=E134"} << 2;
        QTest::newRow("all") << true
                             << QStringList{"GATE_FORCED_DOOR=E134", "PUMP_FAULT=E380",
                                            "SAFE_TAMPER=E383"}
                             << 0;
    }

    void acceptingSavesAndPushesOnce()
    {
        QFETCH(bool, all);
        QFETCH(QStringList, overrides);
        QFETCH(int, stillWithoutRule);
        RulesPanelEngine engine(suggestingCatalogue());
        EventCodeRulesPanel* panel = panelOf(engine);
        panel->setTab(CodeListTab::category);
        QVERIFY(panel->banner()->isVisibleTo(panel));
        QCOMPARE(
            panel->banner()->text(),
            QStringLiteral("Without a rule: 3. The converter picked codes — review and confirm."));

        if (all) {
            QTest::mouseClick(panel->banner()->acceptAllButton(), Qt::LeftButton);
        } else {
            EventCodeRuleRow* row = rowOf(panel, "GATE_FORCED_DOOR");
            QVERIFY(row->acceptButton()->isVisibleTo(row));
            QVERIFY(!row->toggle()->isVisibleTo(row));
            QTest::mouseClick(row->acceptButton(), Qt::LeftButton);
        }
        // The table in memory and the stored copy must agree, or the change would be lost on the
        // next load. Accepting all three suggestions still has to give one save and a single push
        // of "r", so the rules must be written together and not one after another.
        QCOMPARE(overridesOf(engine.table()), overrides);
        QCOMPARE(engine.stored(), engine.table());
        QCOMPARE(engine.saves(), 1);
        QCOMPARE(engine.relay->pushes, QStringList{"r"});
        QCOMPARE(panel->banner()->isVisibleTo(panel), stillWithoutRule > 0);
        QCOMPARE(panel->banner()->count(), stillWithoutRule);

        // Accepted, the row shows its rule, switched on and changed.
        EventCodeRuleRow* accepted = rowOf(panel, "GATE_FORCED_DOOR");
        QCOMPARE(accepted->keyText()->text(), QStringLiteral("E134"));
        QVERIFY(accepted->toggle()->isVisibleTo(accepted));
        QVERIFY(accepted->toggle()->isChecked());
        QVERIFY(!accepted->acceptButton()->isVisibleTo(accepted));
        QVERIFY(accepted->changedMark()->isVisibleTo(accepted));
        QVERIFY(!accepted->suggestionText()->isVisibleTo(accepted));
    }

    // What a row shows of its code.
    void rowShowsTheCodesRule_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("codeLine");
        QTest::addColumn<QString>("suggestion");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("forwarded");
        QTest::addColumn<bool>("changed");
        // "forwarded" is what the switch and the text colour are held to, and "changed" is what
        // the mark and the reset button are held to. They vary independently: a built-in rule in
        // use is forwarded and unchanged, while the same kind of rule switched off is changed and
        // not forwarded.
        QTest::newRow("a built-in rule, seen in the feed") << "ALARM_FIRE"
                                                           << "Пожарная тревога"
                                                           << "ALARM_FIRE   seen in feed: 5"
                                                           << ""
                                                           << "E110"
                                                           << "Пожарная тревога" << true << false;
        QTest::newRow("neither a rule nor a suggestion") << "DOORBELL_PRESSED"
                                                         << "Звонок"
                                                         << "DOORBELL_PRESSED"
                                                         << ""
                                                         << "—"
                                                         << "" << false << false;
        QTest::newRow("a suggestion") << "PUMP_FAULT"
                                      << "Насос неисправен"
                                      << "PUMP_FAULT"
                                      << "suggested E380 · By the word «FAULT» in the code"
                                      << "—"
                                      << "" << false << false;
        // A number the receiver's catalogue lacks is still stored and forwarded. The row says so
        // in place of a description, instead of leaving the line empty.
        QTest::newRow("a rule the receiver does not know")
            << "SAFE_TAMPER"
            << "Вскрыт сейф"
            << "SAFE_TAMPER"
            << ""
            << "E999"
            << "not in the receiver catalogue" << true << true;
        // The key is the built-in one and only the enabled flag differs, yet this counts as
        // changed. The key and its description stay readable while the rule is off.
        QTest::newRow("a switched-off built-in rule")
            << "ARMED"
            << "Поставлено под охрану"
            << "ARMED"
            << ""
            << "R401"
            << "Пользователь поставил на охрану" << false << true;
    }

    void rowShowsTheCodesRule()
    {
        QFETCH(QString, code);
        QFETCH(QString, label);
        QFETCH(QString, codeLine);
        QFETCH(QString, suggestion);
        QFETCH(QString, key);
        QFETCH(QString, description);
        QFETCH(bool, forwarded);
        QFETCH(bool, changed);
        // The second argument gives the feed counts by code. Five for ALARM_FIRE is what adds
        // "seen in feed: 5" to its code line, while codes without a count show the code alone.
        RulesPanelEngine engine(suggestingCatalogue(), {{"ALARM_FIRE", 5}});
        // Both overrides are set and awaited before the panel opens, so the first thing the rows
        // show is the finished table.
        QVERIFY(await(engine.relay->setCodeRule("r", "SAFE_TAMPER", cidRule("E999"))));
        QVERIFY(await(engine.relay->setCodeRule("r", "ARMED", cidRule("R401", false))));
        EventCodeRulesPanel* panel = panelOf(engine);
        panel->setTab(CodeListTab::category);
        EventCodeRuleRow* row = rowOf(panel, code);
        QVERIFY(row);
        QCOMPARE(row->labelText()->text(), label);
        QCOMPARE(row->codeText()->text(), codeLine);
        QCOMPARE(row->suggestionText()->isVisibleTo(row), !suggestion.isEmpty());
        if (!suggestion.isEmpty())
            QCOMPARE(row->suggestionText()->text(), suggestion);
        QCOMPARE(row->keyText()->text(), key);
        QCOMPARE(row->descriptionText()->isVisibleTo(row), !description.isEmpty());
        if (!description.isEmpty())
            QCOMPARE(row->descriptionText()->text(), description);
        const QColor bright = colourAt(forwarded ? palette::white : palette::mutedText);
        QCOMPARE(row->labelText()->colour(), bright);
        QCOMPARE(row->keyText()->colour(), bright);
        QCOMPARE(row->toggle()->isChecked(), forwarded);
        QCOMPARE(row->changedMark()->isVisibleTo(row), changed);
        QCOMPARE(row->resetButton()->isActive(), changed);
        QVERIFY(row->editButton()->isActive());
    }

    // The switch stores the rule switched off or on again; a code without a rule has nothing
    // to switch; "Reset to default" takes the override away.
    void switchingAndResettingARule()
    {
        RulesPanelEngine engine(suggestingCatalogue());
        EventCodeRulesPanel* panel = panelOf(engine);
        panel->setTab(CodeListTab::category);

        EventCodeRuleRow* none = rowOf(panel, "DOORBELL_PRESSED");
        // The switch flips itself first, and with no rule behind it the panel has to put it back.
        // Checking the position alone would miss a stray write, so the saves and pushes are
        // checked too.
        none->toggle()->toggle();
        QVERIFY(!rowOf(panel, "DOORBELL_PRESSED")->toggle()->isChecked());
        QCOMPARE(engine.saves(), 0);
        QVERIFY(engine.relay->pushes.isEmpty());

        rowOf(panel, "ALARM_FIRE")->toggle()->toggle();
        // Switching off keeps the code E110 in an override that is disabled. That way the row can
        // go on showing the code, and switching on again needs no new choice.
        QCOMPARE(overridesOf(engine.table()), QStringList{"ALARM_FIRE=E110-off"});
        QCOMPARE(engine.saves(), 1);
        EventCodeRuleRow* off = rowOf(panel, "ALARM_FIRE");
        QVERIFY(!off->toggle()->isChecked());
        QVERIFY(off->changedMark()->isVisibleTo(off));
        QCOMPARE(off->labelText()->colour(), colourAt(palette::mutedText));

        QTest::mouseClick(off->resetButton(), Qt::LeftButton);
        // Resetting removes the entry instead of writing the built-in rule over it, so the table
        // is empty again. It is a change like any other: a second save and a second push after
        // those of the switch.
        QVERIFY(engine.table().overrides.isEmpty());
        QCOMPARE(engine.stored(), engine.table());
        QCOMPARE(engine.saves(), 2);
        QCOMPARE(engine.relay->pushes, (QStringList{"r", "r"}));
        EventCodeRuleRow* back = rowOf(panel, "ALARM_FIRE");
        QVERIFY(back->toggle()->isChecked());
        QVERIFY(!back->resetButton()->isActive());
    }

    void theFallbackRow()
    {
        RulesPanelEngine engine(suggestingCatalogue());
        FallbackCodeRow* fallback = panelOf(engine)->fallbackRow();
        // Without a fallback there is nothing to edit, so the button stays inactive until the
        // switch creates one.
        QCOMPARE(fallback->keyText()->text(), QStringLiteral("not transmitted"));
        QVERIFY(!fallback->editButton()->isActive());

        // Here the switch means that a fallback exists, unlike in a code row, where it means that
        // the rule is enabled. Switching on stores E132, and switching off later removes the
        // fallback entirely, leaving nullopt and not a disabled rule.
        fallback->toggle()->toggle();
        QCOMPARE(engine.table().fallback, std::optional(cidRule("E132")));
        QCOMPARE(fallback->keyText()->text(), QStringLiteral("E132"));
        QVERIFY(fallback->editButton()->isActive());

        // Its own dialog, without the event-code field; a fallback saved with forwarding off
        // still shows as there.
        QTest::mouseClick(fallback->editButton(), Qt::LeftButton);
        CidCodeEditDialog* dialog = editDialogOver(engine.window);
        QVERIFY(dialog);
        QCOMPARE(dialog->titleText()->text(), QStringLiteral("Code for unknown events"));
        QVERIFY(!dialog->eventCodeField());
        QCOMPARE(dialog->cidField()->text(), QStringLiteral("132"));
        dialog->cidField()->setText(QStringLiteral("120"));
        // Forwarding is turned off inside the dialog, so E120 is stored as disabled. The row's own
        // switch must remain on, since the fallback is still there.
        dialog->forwardSwitch()->toggle();
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        QCOMPARE(engine.table().fallback, std::optional(cidRule("E120", false)));
        QCOMPARE(fallback->keyText()->text(), QStringLiteral("E120"));
        QVERIFY(fallback->toggle()->isChecked());

        fallback->toggle()->toggle();
        QCOMPARE(engine.table().fallback, std::nullopt);
        QCOMPARE(fallback->keyText()->text(), QStringLiteral("not transmitted"));
        QVERIFY(!fallback->editButton()->isActive());
        // One save each for switching on, for the dialog and for switching off, with one push to
        // go with each.
        QCOMPARE(engine.saves(), 3);
        QCOMPARE(engine.relay->pushes.size(), 3);
    }

    // "Custom code" stores what the dialog answers under the typed code, which then shows on
    // its tab for every receiver; a cancelled dialog stores nothing.
    void aCustomCode_data()
    {
        QTest::addColumn<QString>("typedCode");
        QTest::addColumn<QString>("typedCid");
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<CodeListTab>("tab");
        // The typed code is trimmed and upper-cased before it becomes the key of the override, so
        // " door_opened " ends up as DOOR_OPENED.
        QTest::newRow("a named code, upper-cased")
            << " door_opened "
            << "134" << true << "DOOR_OPENED=E134" << CodeListTab::category;
        // One letter and three digits read as a Contact ID code, so E777 belongs on the device
        // tab. The number typed as 7 is stored as 7 and written with three digits, giving E007.
        QTest::newRow("a code of Contact ID form")
            << "e777"
            << "7" << true << "E777=E007" << CodeListTab::device;
        QTest::newRow("cancelled") << "DOOR_OPENED"
                                   << "134" << false << "" << CodeListTab::category;
    }

    void aCustomCode()
    {
        QFETCH(QString, typedCode);
        QFETCH(QString, typedCid);
        QFETCH(bool, save);
        QFETCH(QString, stored);
        QFETCH(CodeListTab, tab);
        RulesPanelEngine engine(suggestingCatalogue());
        EventCodeRulesPanel* panel = panelOf(engine);
        QTest::mouseClick(panel->customCodeButton(), Qt::LeftButton);
        CidCodeEditDialog* dialog = editDialogOver(engine.window);
        QVERIFY(dialog);
        QCOMPARE(dialog->titleText()->text(), QStringLiteral("Custom event code"));
        QVERIFY(dialog->eventCodeField()->hasFocus());
        QTest::keyClicks(dialog->eventCodeField(), typedCode);
        QTest::keyClicks(dialog->cidField(), typedCid);
        // The casts give both branches of the conditional the same pointer type, which it needs
        // when the two buttons are of different classes.
        QTest::mouseClick(save ? static_cast<QWidget*>(dialog->saveButton())
                               : static_cast<QWidget*>(dialog->cancelButton()),
                          Qt::LeftButton);
        // A table without overrides joins to an empty text, which is what the cancelled row
        // expects. The text of a single entry has no comma, so it compares as it is.
        QCOMPARE(overridesOf(engine.table()).join(u','), stored);
        QCOMPARE(engine.saves(), save ? 1 : 0);
        if (!save)
            return;
        // Takes the part before the equals sign, so "E777=E007" gives E777, the code as it was
        // stored and not as it was typed.
        const QString code = stored.section(u'=', 0, 0);
        panel->setTab(tab);
        QVERIFY(panel->list()->codes().contains(code));
        // The other receiver lists it too, without a rule of its own.
        EventCodeRulesPanel* other = panelOf(engine, "s");
        other->setTab(tab);
        QVERIFY(other->list()->codes().contains(code));
        QCOMPARE(rowOf(other, code)->keyText()->text(), QStringLiteral("—"));
    }

    // "Edit code" of a listed code opens with its rule and stores the answer under the code.
    void editingAListedCode()
    {
        RulesPanelEngine engine(suggestingCatalogue());
        EventCodeRulesPanel* panel = panelOf(engine);
        panel->setTab(CodeListTab::category);
        EventCodeRuleRow* row = rowOf(panel, "ALARM_INTRUSION");
        // The button is focused and pressed from the keyboard so that there is a focus to come
        // back to once the dialog has closed.
        row->editButton()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(row->editButton(), Qt::Key_Space);
        CidCodeEditDialog* dialog = editDialogOver(engine.window);
        QVERIFY(dialog);
        QCOMPARE(dialog->titleText()->text(), QStringLiteral("Тревога: проникновение"));
        QCOMPARE(dialog->cidField()->text(), QStringLiteral("132"));
        QVERIFY(!dialog->restoreChoice()->isRestore());
        // Switching to restore keeps the number and changes only the letter, so E132 is stored as
        // R132. Return in the number field then saves as the button would.
        QTest::mouseClick(dialog->restoreChoice()->restorePart(), Qt::LeftButton);
        QTest::keyClick(dialog->cidField(), Qt::Key_Return);
        QCOMPARE(overridesOf(engine.table()), QStringList{"ALARM_INTRUSION=R132"});
        // The keyboard is back on the row's "Edit code", with its code.
        EventCodeRuleRow* after = rowOf(panel, "ALARM_INTRUSION");
        QVERIFY(after->editButton()->hasFocus());
        QCOMPARE(after->keyText()->text(), QStringLiteral("R132"));
    }

    // Thousands of codes: a handful of rows is laid out once and shows other codes as the
    // search or the scroll changes; the keyboard walks on past the last row on screen.
    void thousandsOfCodesKeepAHandfulOfRows()
    {
        QList<CidCatalogEntry> catalogue;
        // The number is padded to four digits in the code but not in the label. The codes
        // therefore sort by number, while a search for a number in the label also finds it at the
        // start of longer ones.
        for (int i = 0; i < 5000; ++i)
            catalogue.append({QStringLiteral("CODE_%1").arg(i, 4, 10, QChar(u'0')),
                              QStringLiteral("Событие номер %1").arg(i), QStringLiteral("INFO")});
        RulesPanelEngine engine(catalogue);
        EventCodeRulesPanel* panel = panelOf(engine);
        panel->setTab(CodeListTab::category);
        // The 5000 codes of the catalogue come on top of the 31 named codes that are built in,
        // none of which is among them.
        QCOMPARE(panel->list()->codes().size(), 5000 + 31);
        const QList<EventCodeRuleRow*> rows = childrenOf<EventCodeRuleRow>(panel);
        // The division gives the rows that fit completely, and one more may be cut off at the
        // bottom edge. The limit depends on the height of the list and not on the number of codes.
        QVERIFY(rows.size() <= panel->list()->height() / EventCodeRuleRow::kHeight + 1);

        typeInto(panel->searchField(), QStringLiteral("номер 49"));
        // "номер 49" matches 49, 490 to 499 and 4900 to 4999, which is 1 + 10 + 100 = 111. After
        // the Backspace "номер 4" also takes in the thousands: 1 + 10 + 100 + 1000 = 1111.
        QCOMPARE(panel->list()->codes().size(), 111);
        QCOMPARE(panel->list()->shownRows().first()->code(), QStringLiteral("CODE_0049"));
        QTest::keyClick(panel->searchField(), Qt::Key_Backspace);
        QCOMPARE(panel->list()->codes().size(), 1111);
        // Compares the pointers, not the contents: the very same widgets must still be there after
        // two searches.
        QCOMPARE(childrenOf<EventCodeRuleRow>(panel), rows);

        // Tab from the last control of the last row on screen brings the next code in.
        panel->searchField()->clear();
        EventCodeRuleList* list = panel->list();
        // Counts only rows that are completely visible. With indices from zero the last of them is
        // whole - 1, so the code at index whole is the first that needs a scroll. Tab moves the
        // list by one row, just enough to bring that code in.
        const int whole = list->wholeRows();
        EventCodeRuleRow* last = list->shownRows().at(whole - 1);
        const QString next = list->codes().at(whole);
        last->tabStops().last()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(last->tabStops().last(), Qt::Key_Tab);
        QCOMPARE(list->firstShown(), 1);
        EventCodeRuleRow* focused = list->shownRow(next);
        QVERIFY(focused);
        QVERIFY(focused->tabStops().first()->hasFocus());
        // Down goes to the same control a row further, scrolling as it must.
        QTest::keyClick(focused->tabStops().first(), Qt::Key_Down);
        QCOMPARE(list->firstShown(), 2);
        QVERIFY(list->shownRow(list->codes().at(whole + 1))->tabStops().first()->hasFocus());
    }

    // With an empty catalogue the built-in tables alone are listed.
    void anEmptyCatalogueListsTheBuiltInTables_data()
    {
        QTest::addColumn<CodeListTab>("tab");
        QTest::addColumn<int>("rows");
        // The two built-in tables share no code, so the tab with all of them lists 94 + 31 = 125.
        // A code added to either table changes its own row here and the last one.
        QTest::newRow("device") << CodeListTab::device << 94;
        QTest::newRow("category") << CodeListTab::category << 31;
        QTest::newRow("all") << CodeListTab::all << 125;
    }

    void anEmptyCatalogueListsTheBuiltInTables()
    {
        QFETCH(CodeListTab, tab);
        QFETCH(int, rows);
        RulesPanelEngine engine;
        EventCodeRulesPanel* panel = panelOf(engine);
        panel->setTab(tab);
        QCOMPARE(panel->list()->codes().size(), rows);
        QVERIFY(!panel->banner()->isVisibleTo(panel));
    }

    // While the catalogue is fetched the button cannot be pressed again and turns a spinner in
    // its place; the fetched codes are listed once it ends, and a failure is told in a toast.
    void refreshingTheCatalogue_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("answered") << false;
        QTest::newRow("refused") << true;
    }

    void refreshingTheCatalogue()
    {
        QFETCH(bool, fails);
        ServedRulesPanel served;
        // The refusing route has to be in place before the button is pressed. The other data row
        // leaves the service double to give its usual answer.
        if (fails)
            served.service.server().route(
                "GET", "/api/v1/journal/dictionary/event-codes",
                [](const dev::ReceivedRequest&) { return dev::CannedReply::text(503, "busy"); });
        EventCodeRulesPanel* panel = served.panel;
        panel->setTab(CodeListTab::category);
        // Makes sure that GLASS_BREAK is not listed beforehand, so that finding it later proves it
        // came with the fetched catalogue.
        QVERIFY(!panel->list()->codes().contains("GLASS_BREAK"));

        QTest::mouseClick(panel->refreshButton(), Qt::LeftButton);
        QVERIFY(!panel->refreshButton()->isActive());
        QVERIFY(panel->refreshSpinner()->isVisibleTo(panel));
        // press() is called directly because a mouse click on an inactive button might not reach
        // it at all. The request count below shows that this second press sent nothing.
        panel->refreshButton()->press();
        QVERIFY(awaitUntil([&] { return panel->refreshButton()->isActive(); }));
        QCOMPARE(served.service.requestsTo("journal/dictionary/event-codes").size(), 1);
        QVERIFY(!panel->refreshSpinner()->isVisibleTo(panel));
        QCOMPARE(panel->list()->codes().contains("GLASS_BREAK"), !fails);
        // A refusal gives exactly one toast and leaves the list as it was, while a successful
        // refresh stays silent.
        QCOMPARE(served.toasts(),
                 fails ? QStringList{"The code catalogue is unavailable — check the server "
                                     "connection"}
                       : QStringList{});
    }

    // The dialog goes once its receiver is no longer in the engine's list.
    void theDialogClosesWhenItsReceiverGoes()
    {
        RulesPanelEngine engine(suggestingCatalogue());
        EventCodeRulesDialog* dialog =
            EventCodeRulesPanel::open(&engine.window, *engine.scope, "r");
        engine.relay->deleteReceiver("r");
        // Waits instead of checking at once, because the dialog may learn of the removal only when
        // the event loop runs.
        QVERIFY(awaitUntil([&] { return dialog->isClosed(); }));
    }
};

// Provides the program's entry point for this class. The include of the .moc file after it is
// needed because a class with Q_OBJECT is defined in a source file and not in a header.
ZT_WIDGET_TEST_MAIN(EventCodeRulesPanelTest)
#include "EventCodeRulesPanelTest.moc"
