/*
 * Checks the form that pairs an event code with a Contact ID code: what it answers on save, which
 * hint it shows and how it opens from an edit input. The form is a plain value, so the tests fill
 * it directly and need no dialog. A slot ending in _data builds the table for the slot of the same
 * name, which then runs once per row. cidRule turns a short key into a rule and savedAs turns a
 * result into text, which keeps each row readable.
 */
#include "areas/relay/codelist/CidCodeForm.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

using namespace zt;

// QTest::addColumn and QFETCH need a metatype for these column types. The macro has to stand
// outside any namespace, so it comes after the using directive and before the helpers.
Q_DECLARE_METATYPE(CidCodeHintKind)
Q_DECLARE_METATYPE(CidCodeEditInput)
Q_DECLARE_METATYPE(CidCodeForm)

namespace cid_code_form_test {

// Drops the first letter and reads the rest as a decimal number: "R401" gives 401 with the restore
// flag set, "E007" gives 7 without it. The key is not checked: a first letter other than R counts
// as an event and unreadable digits become 0.
CidCodeRule cidRule(const char* key, bool enabled = true)
{
    const QString text = QString::fromLatin1(key);
    return CidCodeRule{text.mid(1).toInt(), text.startsWith(u'R'), enabled};
}

// "E007 forwarded", "R132 not forwarded", or "none".
QString savedAs(const std::optional<CidCodeEditResult>& result)
{
    // An empty result becomes "none", the value the tables expect for input that must be refused.
    if (!result)
        return QStringLiteral("none");
    // The event code stands first, so one comparison covers event code, qualifier, number and
    // switch, as in "GATE R132 not forwarded".
    return result->eventCode + u' ' + result->rule.key() +
           (result->rule.enabled ? QStringLiteral(" forwarded") : QStringLiteral(" not forwarded"));
}

} // namespace cid_code_form_test

using namespace cid_code_form_test;

class CidCodeFormTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each row. The code descriptions expected below are Russian all the
    // same, while the hint sentences are English.
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanupTestCase() { setCurrentTexts(AppTextsRu); }

    // What "Save" answers for what was typed: the Contact ID text trimmed and read as a whole
    // number from 0 to 999, the event code trimmed and in upper case and not empty.
    void typedCodesAreNormalised_data()
    {
        // Columns must be declared before the first row, and each row streams its values in this
        // order. A string literal is stored as a QString, so it fits the text columns.
        QTest::addColumn<QString>("eventCode");
        QTest::addColumn<QString>("cid");
        QTest::addColumn<bool>("restore");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blanks around a short code")
            << "GATE"
            << " 7 " << false << true << "GATE E007 forwarded";
        // The value is limited, not the length: four characters pass here because they read as
        // 132. The number is decimal too; read as octal, 0132 would be 90.
        QTest::newRow("a leading zero") << "GATE"
                                        << "0132" << false << true << "GATE E132 forwarded";
        QTest::newRow("restore, not forwarded")
            << "GATE"
            << "132" << true << false << "GATE R132 not forwarded";
        // Both ends of the range are accepted, and zero is a real code, not a sign of missing
        // input.
        QTest::newRow("the lowest code") << "GATE"
                                         << "0" << false << true << "GATE E000 forwarded";
        QTest::newRow("the highest code") << "GATE"
                                          << "999" << false << true << "GATE E999 forwarded";
        QTest::newRow("four digits") << "GATE"
                                     << "1000" << false << true << "none";
        // This parses as a whole number, so it is the lower bound that refuses it.
        QTest::newRow("below zero") << "GATE"
                                    << "-1" << false << true << "none";
        QTest::newRow("a blank inside") << "GATE"
                                        << "1 32" << false << true << "none";
        QTest::newRow("letters") << "GATE"
                                 << "13a" << false << true << "none";
        QTest::newRow("a fraction") << "GATE"
                                    << "13.0" << false << true << "none";
        QTest::newRow("nothing") << "GATE"
                                 << "" << false << true << "none";
        // Twenty nines exceed even a 64-bit integer. The conversion has to fail here and not wrap
        // round to a number within the range.
        QTest::newRow("a code too long for any number")
            << "GATE"
            << "99999999999999999999" << false << true << "none";
        QTest::newRow("the event code upper-cased and trimmed")
            << "  door_opened "
            << "134" << false << true << "DOOR_OPENED E134 forwarded";
        // Upper-casing must follow Unicode; an ASCII-only conversion would leave this code as
        // typed.
        QTest::newRow("Cyrillic event code") << "дверь"
                                             << "134" << false << true << "ДВЕРЬ E134 forwarded";
        // Trimming comes before the check for emptiness, so blanks alone count as no event code.
        QTest::newRow("an event code of blanks") << "   "
                                                 << "134" << false << true << "none";
        QTest::newRow("no event code") << ""
                                       << "134" << false << true << "none";
    }

    void typedCodesAreNormalised()
    {
        QFETCH(QString, eventCode);
        QFETCH(QString, cid);
        QFETCH(bool, restore);
        QFETCH(bool, forward);
        QFETCH(QString, expected);
        const CidCodeForm form{eventCode, cid, restore, forward};
        QCOMPARE(savedAs(form.result()), expected);
        // isValid must agree with result on every row: it is true exactly where a result is
        // expected.
        QCOMPARE(form.isValid(), expected != QStringLiteral("none"));
    }

    // The hint follows the code and the qualifier; it warns but does not block.
    void hintLine_data()
    {
        QTest::addColumn<QString>("cid");
        QTest::addColumn<bool>("restore");
        QTest::addColumn<CidCodeHintKind>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("no number") << "abc" << false << CidCodeHintKind::noNumber
                                   << "Enter a code from the receiver catalogue";
        QTest::newRow("E132 is known")
            << "132" << false << CidCodeHintKind::known << "Тревога охранной зоны";
        // The qualifier takes part in the lookup: the same number 132 has one description as an
        // event and another as a restore.
        QTest::newRow("R132 is known")
            << "132" << true << CidCodeHintKind::known << "Восстановление внутренней зоны";
        QTest::newRow("E121 is known")
            << "121" << false << CidCodeHintKind::known << "Снятие с охраны под принуждением";
        QTest::newRow("R121 is not")
            << "121" << true << CidCodeHintKind::missing
            << "Code R121 is missing from the receiver catalogue — it will not be parsed";
        // The hint trims and pads like the saved key does, so " 7" is reported as E007.
        QTest::newRow("a short code is padded")
            << " 7" << false << CidCodeHintKind::missing
            << "Code E007 is missing from the receiver catalogue — it will not be parsed";
        // Out of range is not the same as no number: 1000 is still named in the hint as E1000,
        // although the form refuses to save it.
        QTest::newRow("four digits")
            << "1000" << false << CidCodeHintKind::missing
            << "Code E1000 is missing from the receiver catalogue — it will not be parsed";
    }

    void hintLine()
    {
        QFETCH(QString, cid);
        QFETCH(bool, restore);
        QFETCH(CidCodeHintKind, kind);
        QFETCH(QString, text);
        const CidCodeForm form{QStringLiteral("GATE"), cid, restore, true};
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(form.hint(), (CidCodeHint{kind, text}));
    }

    // A missing code can still be saved: the warning is only a warning.
    void aCodeTheReceiverLacksCanBeSaved()
    {
        const CidCodeForm form{QStringLiteral("GATE"), QStringLiteral("121"), true, true};
        QCOMPARE(form.hint().kind, CidCodeHintKind::missing);
        QCOMPARE(savedAs(form.result()), QStringLiteral("GATE R121 forwarded"));
    }

    // What the three uses open with, and the title, first found wins.
    void opening_data()
    {
        QTest::addColumn<CidCodeEditInput>("input");
        QTest::addColumn<QString>("title");
        QTest::addColumn<CidCodeForm>("form");
        // Input members that a row does not name keep their defaults. With no rule given, the form
        // opens with an empty number, restore off and forwarding on.
        QTest::newRow("custom code") << CidCodeEditInput{.eventCodeFieldShown = true}
                                     << "Custom event code" << CidCodeForm{"", "", false, true};
        QTest::newRow("listed code with an event type label")
            << CidCodeEditInput{.eventKey = "ALARM_INTRUSION", .initialRule = cidRule("E132")}
            << "Тревога: проникновение" << CidCodeForm{"ALARM_INTRUSION", "132", false, true};
        // With neither a title nor a label to use, the dialog title falls back to the event key.
        QTest::newRow("listed code without a rule or a label")
            << CidCodeEditInput{.eventKey = "GATE_FORCED"} << "GATE_FORCED"
            << CidCodeForm{"GATE_FORCED", "", false, true};
        // The rule's enabled flag becomes the forward switch and its qualifier the restore switch,
        // so R401 switched off opens as 401, true, false.
        QTest::newRow("a switched-off restore rule")
            << CidCodeEditInput{.eventKey = "R401", .initialRule = cidRule("R401", false)} << "R401"
            << CidCodeForm{"R401", "401", true, false};
        // The field shows the number without padding: the rule for E007 opens as "7", and saving
        // pads it again.
        QTest::newRow("a short code in plain decimal")
            << CidCodeEditInput{.eventKey = "GATE", .initialRule = cidRule("E007")} << "GATE"
            << CidCodeForm{"GATE", "7", false, true};
        QTest::newRow("fallback, its own title")
            << CidCodeEditInput{.eventKey = "FALLBACK",
                                .initialRule = cidRule("E132"),
                                .title = "Code for unknown events"}
            << "Code for unknown events" << CidCodeForm{"FALLBACK", "132", false, true};
    }

    void opening()
    {
        QFETCH(CidCodeEditInput, input);
        QFETCH(QString, title);
        QFETCH(CidCodeForm, form);
        QCOMPARE(input.dialogTitle(), title);
        QCOMPARE(CidCodeForm::openedWith(input), form);
    }

    // A listed code that ends with a blank is answered without it, as the caller stores it.
    void aHiddenEventCodeIsStillNormalised()
    {
        // The event code field is not shown for this input, so the user could not remove the
        // trailing blank; result has to do it.
        const CidCodeForm form = CidCodeForm::openedWith(
            CidCodeEditInput{.eventKey = "GATE_OPEN ", .initialRule = cidRule("E134")});
        QCOMPARE(savedAs(form.result()), QStringLiteral("GATE_OPEN E134 forwarded"));
    }
};

// The class is declared in a source file, so its moc output must be included below, after the full
// declaration.
ZT_TEST_MAIN(CidCodeFormTest)
#include "CidCodeFormTest.moc"
