/*
 * Runs a dialog text field through real key events and direct calls, and compares what it stores
 * with what it reports. Each test builds the field from a label, a start text and a set of
 * options, then works on the inner QLineEdit that field() returns. A typed edit passes the
 * formatter before onChange hears it. Text set by code passes the same formatter but stays silent.
 * Masking changes the echo mode and the input hints, while text() still gives the plain value.
 */
#include "areas/devices/widgets/config/DialogTextField.h"
#include "areas/devices/widgets/config/Utf8ByteLimitFormatter.h"
#include "support/TestMain.h"

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>

using namespace zt;

class DialogTextFieldTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anEditGoesThroughTheFormatter_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("keptCaret");

        QTest::newRow("fits") << "ab" << 2 << "c"
                              << "abc" << 3;
        // The limit is 4 bytes and these letters take one byte each, so "abcd" is full: the "e" is
        // dropped and the caret stays at 4.
        QTest::newRow("typed past the limit at the end") << "abcd" << 4 << "e"
                                                         << "abcd" << 4;
        // The caret stays where the user typed, as long as the text reaches it.
        QTest::newRow("typed in the middle") << "ab" << 1 << "x"
                                             << "axb" << 2;
    }

    void anEditGoesThroughTheFormatter()
    {
        QFETCH(QString, start);
        QFETCH(int, caret);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(int, keptCaret);

        QStringList heard;
        DialogTextField field(QStringLiteral("Name"), start,
                              {.formatter = new Utf8ByteLimitFormatter(4),
                               .onChange = [&heard](const QString& text) { heard.append(text); }});
        // QLineEdit inserts at the caret, so the caret is placed before the keys are sent: "ab"
        // with the caret at 1 and "x" gives "axb".
        field.field()->setCursorPosition(caret);
        QTest::keyClicks(field.field(), typed);

        QCOMPARE(field.text(), kept);
        QCOMPARE(field.field()->cursorPosition(), keptCaret);
        // last() needs a non-empty list, so this check comes first. Only the final call is
        // compared; how many calls an edit makes is left open.
        QVERIFY(!heard.isEmpty());
        QCOMPARE(heard.last(), kept);
    }

    void theCallersOwnTextIsNotAnEdit()
    {
        int heard = 0;
        DialogTextField field(QStringLiteral("Name"), QString(),
                              {.formatter = new Utf8ByteLimitFormatter(4),
                               .onChange = [&heard](const QString&) { ++heard; }});
        // In QLineEdit, setText emits textChanged but not textEdited, which is how a change made
        // by code differs from typing.
        field.field()->setText(QStringLiteral("longer than four"));
        // The rule still holds for it, so a stored name the device cannot hold opens cut.
        QCOMPARE(heard, 0);
        QCOMPARE(field.text(), QStringLiteral("long"));
    }

    void aMaskedFieldHidesItsText_data()
    {
        QTest::addColumn<bool>("masked");
        QTest::addColumn<int>("echo");
        QTest::addColumn<bool>("sensitive");

        QTest::newRow("masked") << true << int(QLineEdit::Password) << true;
        QTest::newRow("plain") << false << int(QLineEdit::Normal) << false;
    }

    void aMaskedFieldHidesItsText()
    {
        QFETCH(bool, masked);
        QFETCH(int, echo);
        QFETCH(bool, sensitive);

        DialogTextField field(
            QStringLiteral("TM card"), QStringLiteral("A1B2"),
            {.masked = masked, .keyboard = Qt::ImhDigitsOnly, .hint = QStringLiteral("hint")});
        QCOMPARE(int(field.field()->echoMode()), echo);
        QCOMPARE(field.field()->inputMethodHints().testFlag(Qt::ImhSensitiveData), sensitive);
        QCOMPARE(field.field()->inputMethodHints().testFlag(Qt::ImhNoPredictiveText), sensitive);
        // The caller's keyboard hint must survive in both rows, so masking has to add its flags to
        // the given ones and not replace them.
        QVERIFY(field.field()->inputMethodHints().testFlag(Qt::ImhDigitsOnly));
        QCOMPARE(field.field()->placeholderText(), QStringLiteral("hint"));
        QCOMPARE(field.text(), QStringLiteral("A1B2"));
    }
};

ZT_WIDGET_TEST_MAIN(DialogTextFieldTest)
#include "DialogTextFieldTest.moc"
