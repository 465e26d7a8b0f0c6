/*
 * Checks how a device output's record becomes an editable form and then the JSON body of a write,
 * along with the choice lists, labels and tile lines shown around it. The body rows run one path:
 * JSON is read into a DeviceOutput, a form is built from it, an edit function changes the form,
 * and the whole body is compared, so a missing key fails as surely as an extra one. The other
 * tests call the free functions directly. The texts in force are shared by all tests here: English
 * is set once at the start, and a test that switches language has to set it back.
 */
#include "areas/devices/settings/OutputEditorForm.h"
#include "areas/devices/settings/OutputWording.h"
#include "areas/devices/texts/OutputTexts.h"
#include "l10n/AppTexts.h"
#include "support/JsonTesting.h"
#include "support/OptionalMetaTypes.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

#include <functional>

using namespace zt;
using namespace zt::testing;

namespace output_editor_form_test {

using Edit = std::function<void(OutputEditorForm&)>;

// Goes through the same reader as a service answer, so keys left out of the JSON take the reader's
// defaults. The siren row depends on this: it gives only a type and a time, and expects zeros for
// the rest.
DeviceOutput outputOf(const char* json)
{
    return readDeviceOutput(jsonObject(json));
}

// Chosen so that an unchanged form still shows rules at work: the groups are out of order, restore
// is true although the tactic is 9, and options 6 is binary 110, a confirmation of 2 with bit 2
// set above it.
const char* const kGeneric = R"({"outputNum": 2, "type": "PCN", "src": 2, "sid": 3, "ev": 9,
    "inverted": false, "pulseMs": 250, "mode": 4, "delayS": 5, "timeS": 60, "options": 6,
    "restore": true, "behavior": 7, "partitions": [5, 2]})";
// Has restore true, which a lamp's body must not carry, and a pulse and tactic that differ from
// the edits made to it below.
const char* const kLamp = R"({"outputNum": 3, "type": "LAMP", "src": 1, "sid": 1, "ev": 3,
    "pulseMs": 10, "mode": 2, "delayS": 1, "timeS": 30, "options": 1, "behavior": 4,
    "restore": true, "partitions": [1]})";
// Leaves out delayS and inverted, which the bodies then expect as 0 and false. Mode 6 with restore
// false lets a row show that the ticked value comes from the form.
const char* const kStart = R"({"outputNum": 5, "type": "ZAP", "src": 1, "sid": 2, "ev": 1,
    "pulseMs": 20, "mode": 6, "timeS": 3, "options": 2, "restore": false, "behavior": 1,
    "partitions": [2]})";

} // namespace output_editor_form_test

using namespace output_editor_form_test;

// QTest::addColumn and QFETCH find a column's type through Qt's metatypes. The macro specialises a
// template at global scope, so it stands outside the namespace, after the using directive that
// makes Edit visible.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(DeviceOutput)

// What the output editor sends by kind, and the rules of its choices and fields.
class OutputEditorFormTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first test, not before each one.
    void initTestCase() { setCurrentTexts(AppTextsEn); }

    // An ordinary output sends the form's values and no type. A lamp or siren sends its type, and
    // START sends its type with the form's mode and run time. The key restore appears in two cases
    // only: an ordinary output with tactic 6 and START in mode 6; elsewhere it is absent, not
    // false.
    void theBodyFollowsTheKind_data()
    {
        QTest::addColumn<DeviceOutput>("output");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QJsonObject>("body");
        // The record's type PCN is not sent, restore is dropped because the tactic is 9, and the
        // groups 5, 2 go out in ascending order as 2, 5.
        QTest::newRow("ordinary, unchanged: no type, restore left out off tactic 6")
            << outputOf(kGeneric) << Edit([](OutputEditorForm&) {})
            << jsonObject(R"({"src": 2, "sid": 3, "ev": 9, "inverted": false, "pulseMs": 250,
                "mode": 4, "delayS": 5, "timeS": 60, "options": 6, "behavior": 7,
                "partitions": [2, 5]})");
        // Restore is not touched by the edit: the true in the body comes from the record and shows
        // up only because the tactic is now 6.
        QTest::newRow("ordinary, edited, tactic 6 sends restore")
            << outputOf(kGeneric) << Edit([](OutputEditorForm& form) {
                   form.tactic = 6;
                   // The source has to be chosen before the id. Going from 2 to 1 sets the id to
                   // 0, so the reverse order would lose the 4.
                   form.chooseSource(1);
                   form.sourceId = 4;
                   // Field texts turn into numbers for the body: an empty one gives 0, "12" gives
                   // 12, and 99999999999 gives 0 because it does not fit an int.
                   form.pulseText = "";
                   form.delayText = "12";
                   form.runTimeText = "99999999999";
                   form.inverted = true;
                   // Options 6 is binary 110; choosing 1 replaces the two low bits and keeps bit
                   // 2, giving 101, which is 5.
                   form.chooseConfirmation(1);
                   // Group 5 was in the list and leaves it, group 7 was not and joins it, so 2, 5
                   // becomes 2, 7.
                   form.toggleGroup(5);
                   form.toggleGroup(7);
               })
            << jsonObject(R"({"src": 1, "sid": 4, "ev": 6, "inverted": true, "pulseMs": 0,
                "mode": 4, "delayS": 12, "timeS": 0, "options": 5, "behavior": 7,
                "restore": true, "partitions": [2, 7]})");
        // The tactic at the time the body is built decides. Restore stays ticked in the form, yet
        // tactic 2 leaves the key out.
        QTest::newRow("ordinary, tactic away from 6 drops a ticked restore")
            << outputOf(kGeneric) << Edit([](OutputEditorForm& form) {
                   form.tactic = 6;
                   form.restore = true;
                   form.tactic = 2;
               })
            << jsonObject(R"({"src": 2, "sid": 3, "ev": 2, "inverted": false, "pulseMs": 250,
                "mode": 4, "delayS": 5, "timeS": 60, "options": 6, "behavior": 7,
                "partitions": [2, 5]})");
        // The edited tactic 5 and pulse 999 are ignored: the body keeps the record's 3 and 10.
        // Only the groups follow the form: 1 is switched off, then 5 and 2 on, and they are sent
        // sorted as 2, 5.
        QTest::newRow("lamp: its own values but the groups")
            << outputOf(kLamp) << Edit([](OutputEditorForm& form) {
                   form.tactic = 5;
                   form.pulseText = "999";
                   form.toggleGroup(1);
                   form.toggleGroup(5);
                   form.toggleGroup(2);
               })
            << jsonObject(R"({"type": "LAMP", "src": 1, "sid": 1, "ev": 3, "inverted": false,
                "pulseMs": 10, "mode": 2, "delayS": 1, "timeS": 30, "options": 1,
                "behavior": 4, "partitions": [2, 5]})");
        // Values that the record lacks are sent as zeros, false and an empty array rather than
        // left out.
        QTest::newRow("siren keeps its type")
            << outputOf(R"({"outputNum": 4, "type": "SIREN", "timeS": 180})")
            << Edit([](OutputEditorForm&) {})
            << jsonObject(R"({"type": "SIREN", "src": 0, "sid": 0, "ev": 0, "inverted": false,
                "pulseMs": 0, "mode": 0, "delayS": 0, "timeS": 180, "options": 0,
                "behavior": 0, "partitions": []})");
        // The run time "0" replaces the record's 3, and the form's restore wins over the record's
        // false.
        QTest::newRow("START in mode 6 sends restore")
            << outputOf(kStart) << Edit([](OutputEditorForm& form) {
                   form.restore = true;
                   form.runTimeText = "0";
               })
            << jsonObject(R"({"type": "ZAP", "src": 1, "sid": 2, "ev": 1, "inverted": false,
                "pulseMs": 20, "mode": 6, "delayS": 0, "timeS": 0, "options": 2,
                "behavior": 1, "restore": true, "partitions": [2]})");
        // Same record and the same ticked restore as the row above, but in mode 5 the key
        // disappears. The mode sent is the form's, not the record's 6.
        QTest::newRow("START in mode 5 sends none")
            << outputOf(kStart) << Edit([](OutputEditorForm& form) {
                   form.startMode = 5;
                   form.restore = true;
                   form.runTimeText = "7";
               })
            << jsonObject(R"({"type": "ZAP", "src": 1, "sid": 2, "ev": 1, "inverted": false,
                "pulseMs": 20, "mode": 5, "delayS": 0, "timeS": 7, "options": 2,
                "behavior": 1, "partitions": [2]})");
    }
    void theBodyFollowsTheKind()
    {
        QFETCH(DeviceOutput, output);
        QFETCH(Edit, edit);
        QFETCH(QJsonObject, body);
        OutputEditorForm form = OutputEditorForm::of(output);
        edit(form);
        // The record goes in beside the form because the form alone is not enough: a lamp's pulse
        // is taken from the record even when the form holds another text.
        QCOMPARE(outputEditorBody(output, form), body);
    }

    // Choosing the source that is already set must keep the id, here 3. A real change resets it to
    // 0, since the same number means a zone under source 2 and a group under source 1.
    void aNewSourceStartsItsIdAfresh()
    {
        OutputEditorForm form = OutputEditorForm::of(outputOf(kGeneric));
        form.chooseSource(2);
        QCOMPARE(form.sourceId, 3);
        form.chooseSource(1);
        QCOMPARE(form.source, 1);
        QCOMPARE(form.sourceId, 0);
    }

    // Only bits 0-1 are the confirmation; the others travel as they came.
    void theConfirmationTakesBitsZeroAndOne_data()
    {
        // The columns are the options as they came, the confirmation shown for them, the one then
        // chosen, and the options after that choice.
        QTest::addColumn<int>("options");
        QTest::addColumn<std::optional<int>>("shown");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("sent");
        // Only 1 and 2 are confirmations. The low bits 0 and 3 show no choice at all, but choosing
        // one still works from there.
        QTest::newRow("0 is not set") << 0 << std::optional<int>() << 2 << 2;
        QTest::newRow("3 is not set") << 3 << std::optional<int>() << 1 << 1;
        // 7 is binary 111, so its low bits read 3. Choosing 1 must clear both of them before
        // setting bit 0: 100 plus 1 is 5. Merely adding the bit would leave 7.
        QTest::newRow("7 is not set, siren keeps bit 2") << 7 << std::optional<int>() << 1 << 5;
        QTest::newRow("6 shows the key fob") << 6 << std::optional<int>(2) << 1 << 5;
        // The parentheses keep the shift apart from the row's own chain of << operators.
        QTest::newRow("high bits kept")
            << (1 << 20 | 1) << std::optional<int>(1) << 2 << (1 << 20 | 2);
    }
    void theConfirmationTakesBitsZeroAndOne()
    {
        QFETCH(int, options);
        QFETCH(std::optional<int>, shown);
        QFETCH(int, chosen);
        QFETCH(int, sent);
        QCOMPARE(shownConfirmation(options), shown);
        OutputEditorForm form;
        form.options = options;
        form.chooseConfirmation(chosen);
        QCOMPARE(form.options, sent);
    }

    // A current code outside the list is appended, so that it shows and stays selectable.
    void anUnknownCodeIsAppended()
    {
        // With 6 as its first argument the list has seven items, so a current 9 makes eight, while
        // a current 4 is already among them and adds none.
        const CodeItems tactics = codeItems(6, 9, &tacticLabel);
        QCOMPARE(tactics.size(), 8);
        // The outer parentheses are needed: the preprocessor does not see braces or angle brackets
        // as grouping and would split the macro's argument at their commas.
        QCOMPARE(tactics.last(), (QPair<int, QString>{9, "Event 9"}));
        QCOMPARE(codeItems(6, 4, &tacticLabel).size(), 7);
        // A code below the range is appended at the end as well, not put in front.
        QCOMPARE(codeItems(2, -1, &sourceLabel).last(), (QPair<int, QString>{-1, "Source -1"}));
        QCOMPARE(codeItems(6, 8, &startModeLabel).last(), (QPair<int, QString>{8, "Mode 8"}));
        QCOMPARE(confirmationItems().size(), 2);
    }

    // The choices are the numbers that have names, joined by the current id when it is not one of
    // them. An id of 0 means none and adds nothing.
    void theSourceIdChoices_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("sourceId");
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QString>("lastLabel");
        QTest::newRow("zones 1-4 and the current 12")
            << 2 << 12 << QList<int>{1, 2, 3, 4, 12} << "Zone 12";
        QTest::newRow("a current among them is not repeated")
            << 2 << 3 << QList<int>{1, 2, 3, 4} << "Zone 4";
        QTest::newRow("a group without a name") << 1 << 9 << QList<int>{1, 2, 9} << "Group 9";
        QTest::newRow("no current id") << 1 << 0 << QList<int>{1, 2} << "Store";
    }
    void theSourceIdChoices()
    {
        QFETCH(int, source);
        QFETCH(int, sourceId);
        QFETCH(QList<int>, codes);
        QFETCH(QString, lastLabel);
        // Blanks around a name are trimmed before it is shown, hence the padded third zone. The
        // fourth has only blanks and tests the fallback to the number.
        const QMap<int, QString> zones{{1, "Door"}, {2, "Window"}, {3, " Back door "}, {4, " "}};
        const QMap<int, QString> groups{{1, "Hall"}, {2, "Store"}};
        const QMap<int, QString>& names = source == 1 ? groups : zones;
        const QList<int> found = sourceIdCodes(names, sourceId);
        QCOMPARE(found, codes);
        // Calling last() needs a list that is not empty. The comparison above leaves the test on a
        // mismatch, and each row expects at least two codes.
        QCOMPARE(sourceIdLabel(source, found.last(), names), lastLabel);
        QCOMPARE(sourceIdLabel(2, 3, zones), QString("Back door"));
        // A name of blanks alone reads as the number.
        QCOMPARE(sourceIdLabel(2, 4, zones), QString("Zone 4"));
        // Without names there is nothing to choose: a number field instead.
        QVERIFY(sourceIdCodes({}, 0).isEmpty());
        // A current id is offered even when no names are known, so the value in use is not lost
        // from the choice.
        QCOMPARE(sourceIdCodes({}, 7), QList<int>{7});
    }

    // The chips are the named groups and the output's own groups together, in ascending order: a
    // named 3 and a chosen 5 give 3, 5. A group without a name reads as its number in the current
    // language.
    void theGroupChips()
    {
        QCOMPARE(groupChipCodes({}, {5, 2}), (QList<int>{2, 5}));
        QCOMPARE(groupChipCodes({{3, "Hall"}}, {5}), (QList<int>{3, 5}));
        QCOMPARE(groupChipLabel(2, {}), QString("Group 2"));
        QCOMPARE(groupChipLabel(3, {{3, " Hall "}}), QString("Hall"));
        setCurrentTexts(AppTextsKk);
        QCOMPARE(groupChipLabel(2, {}), QString::fromUtf8("2 тобы"));
        // The tile and cutoff tests compare English wording, so the Kazakh texts must not stay in
        // force.
        setCurrentTexts(AppTextsEn);
    }

    // A text that is not a whole number within the range of int reads as 0 instead of raising an
    // error. There is no partial reading: "12a" gives 0, not 12.
    void numberFieldsReadWholeNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("read");
        QTest::newRow("digits") << "250" << 250;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("leading zeros") << "007" << 7;
        QTest::newRow("more than an integer holds") << "99999999999" << 0;
        // This is the upper bound of a 32-bit int and must still be read exactly.
        QTest::newRow("the largest") << "2147483647" << 2147483647;
        QTest::newRow("letters") << "12a" << 0;
    }
    void numberFieldsReadWholeNumbers()
    {
        QFETCH(QString, text);
        QFETCH(int, read);
        QCOMPARE(fieldNumber(text), read);
    }

    // Numbers count from 1; Kazakh puts the number first.
    void titlesAndLinesInEachLanguage_data()
    {
        // The number is cast to AppLocale below, so these values have to match its order: 0 for
        // Russian, 1 for Kazakh, 2 for English.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("updated");
        QTest::addColumn<QString>("minutes");
        QTest::newRow("en") << 2 << "Output 1"
                            << "Output 1 updated"
                            << "15 min";
        QTest::newRow("ru") << 0 << QString::fromUtf8("Выход 1")
                            << QString::fromUtf8("Выход 1 обновлен") << QString::fromUtf8("15 мин");
        QTest::newRow("kk") << 1 << QString::fromUtf8("1 шығысы")
                            << QString::fromUtf8("1 шығысы жаңартылды")
                            << QString::fromUtf8("15 мин");
    }
    void titlesAndLinesInEachLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, title);
        QFETCH(QString, updated);
        QFETCH(QString, minutes);
        setCurrentTexts(appTextsFor(AppLocale(language)));
        // The title takes the number counted from 0 and adds one itself. The text for an update
        // gets its number already counted from 1, so its caller has to add the one.
        QCOMPARE(outputTitle("PCN", 0), title);
        QCOMPARE(OutputTexts::updated().arg(1), updated);
        QCOMPARE(opvCutoffLine(15).text, minutes);
        setCurrentTexts(AppTextsEn);
    }

    // The subtitle's source depends on the type: the tactic for an ordinary output, the mode for
    // START, and a fixed wording for lamp, siren and OPV. Without groups the line is absent, not
    // empty.
    void tileLines_data()
    {
        QTest::addColumn<DeviceOutput>("output");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<std::optional<QString>>("groups");
        QTest::newRow("ordinary alarm")
            << outputOf(R"({"outputNum": 0, "ev": 2, "partitions": [3, 1]})") << "Output 1"
            << "Alarm" << std::optional<QString>("Groups: 1, 3");
        QTest::newRow("START mode 3")
            << outputOf(R"({"outputNum": 5, "type": "ZAP", "mode": 3})") << "START output"
            << "Group lamp" << std::optional<QString>();
        QTest::newRow("lamp") << outputOf(R"({"type": "LAMP", "partitions": [2]})") << "Lamp"
                              << "Partition binding" << std::optional<QString>("Groups: 2");
        QTest::newRow("siren") << outputOf(R"({"type": "SIREN"})") << "Siren"
                               << "Partition binding" << std::optional<QString>();
        // The type outranks the tactic: 2 would read "Alarm" on an ordinary output.
        QTest::newRow("OPV") << outputOf(R"({"type": "OPV", "ev": 2})")
                             << "OPV - notification release"
                             << "Release (OPV mirror)" << std::optional<QString>();
        QTest::newRow("unknown tactic") << outputOf(R"({"outputNum": 1, "ev": 9})") << "Output 2"
                                        << "Event 9" << std::optional<QString>();
    }
    void tileLines()
    {
        QFETCH(DeviceOutput, output);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        QFETCH(std::optional<QString>, groups);
        QCOMPARE(outputTitle(output.type, output.outputNum), title);
        QCOMPARE(outputSubtitle(output), subtitle);
        QCOMPARE(outputGroupsLine(output.partitions), groups);
    }

    // Zero and negative minutes both mean off and carry no warning; the warning starts at 1
    // minute.
    void theCutoffLine_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("warning");
        QTest::newRow("0") << 0 << "Off (per GOST)" << false;
        QTest::newRow("below 0") << -3 << "Off (per GOST)" << false;
        QTest::newRow("1") << 1 << "1 min" << true;
        QTest::newRow("15") << 15 << "15 min" << true;
    }
    void theCutoffLine()
    {
        QFETCH(int, minutes);
        QFETCH(QString, text);
        QFETCH(bool, warning);
        QCOMPARE(opvCutoffLine(minutes).text, text);
        QCOMPARE(opvCutoffLine(minutes).warning, warning);
    }
};

ZT_TEST_MAIN(OutputEditorFormTest)
#include "OutputEditorFormTest.moc"
