/*
 * Checks that a line edit under DigitsOnlyFormatter keeps the digits 0 to 9 and drops the rest.
 * The table test inserts text at a given caret and compares both the text and the caret left
 * behind. The other tests type key by key, and apply the rule to a field that already holds text.
 */
#include "kit/widgets/DigitsOnlyFormatter.h"
#include "support/TestMain.h"

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>

using namespace zt;

// Every digits-only field keeps the digits of whatever reaches it, typed or pasted, where a
// validator would refuse a paste whole.
class DigitsOnlyFormatterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onlyDigitsStay_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("keptCaret");
        QTest::newRow("digits") << "" << 0 << "250"
                                << "250" << 3;
        QTest::newRow("letters alone") << "12" << 2 << "abc"
                                       << "12" << 2;
        QTest::newRow("a mixed paste") << "" << 0 << "1 2a3"
                                       << "123" << 3;
        QTest::newRow("blanks around") << "" << 0 << "  45  "
                                       << "45" << 2;
        // The caret moves by what was kept, not by what was pasted: of "x5-" put in at 1 only the
        // 5 stays, so it ends at 1 + 1 = 2.
        QTest::newRow("into the middle") << "19" << 1 << "x5-"
                                         << "159" << 2;
        QTest::newRow("a sign and a point") << "" << 0 << "-3.5"
                                            << "35" << 2;
        // The first character is an Arabic-Indic digit. QChar::isDigit() would accept it, but this
        // rule must not.
        QTest::newRow("other scripts' digits") << "" << 0 << "٣4"
                                               << "4" << 1;
        // Twenty nines exceed even a 64-bit integer, so the text must not pass through a number on
        // its way.
        QTest::newRow("more digits than an integer holds") << "" << 0 << "99999999999999999999"
                                                           << "99999999999999999999" << 20;
    }
    void onlyDigitsStay()
    {
        QFETCH(QString, start);
        QFETCH(int, caret);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        QFETCH(int, keptCaret);
        QLineEdit field(start);
        DigitsOnlyFormatter::applyTo(&field);
        field.setCursorPosition(caret);
        field.insert(pasted);
        QCOMPARE(field.text(), kept);
        QCOMPARE(field.cursorPosition(), keptCaret);
    }

    void typedLettersAreDropped()
    {
        QLineEdit field;
        DigitsOnlyFormatter::applyTo(&field);
        QTest::keyClicks(&field, "12a3");
        QCOMPARE(field.text(), QString("123"));
    }

    void aTextGivenBeforeTheRulePassesIt()
    {
        // applyTo() also works on the text already there. The input hint asks on-screen keyboards
        // for digits.
        QLineEdit field("7 seconds");
        DigitsOnlyFormatter::applyTo(&field);
        QCOMPARE(field.text(), QString("7"));
        QVERIFY(field.inputMethodHints() & Qt::ImhDigitsOnly);
    }
};

ZT_WIDGET_TEST_MAIN(DigitsOnlyFormatterTest)
#include "DigitsOnlyFormatterTest.moc"
