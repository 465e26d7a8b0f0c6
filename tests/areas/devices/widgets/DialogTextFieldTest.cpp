#include "areas/devices/widgets/config/DialogTextField.h"
#include "support/TestMain.h"

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>

using namespace zt;

namespace {

// Keeps the first four characters, as a length limit would.
QString firstFour(const QString& text)
{
    return text.left(4);
}

QString upper(const QString& text)
{
    return text.toUpper();
}

} // namespace

class DialogTextFieldTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anEditGoesThroughTheFormatters_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("keptCaret");

        QTest::newRow("fits") << "ab" << 2 << "c"
                              << "ABC" << 3;
        QTest::newRow("typed past the limit at the end") << "abcd" << 4 << "e"
                                                         << "ABCD" << 4;
        // The caret stays where the user typed, as long as the text reaches it.
        QTest::newRow("typed in the middle") << "abc" << 1 << "x"
                                             << "AXBC" << 2;
        QTest::newRow("a paste is cut alike") << "" << 0 << "pasted text"
                                              << "PAST" << 4;
    }

    void anEditGoesThroughTheFormatters()
    {
        QFETCH(QString, start);
        QFETCH(int, caret);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(int, keptCaret);

        QStringList heard;
        DialogTextField field(QStringLiteral("Name"), start,
                              {.onChange = [&heard](const QString& text) { heard.append(text); },
                               .formatters = {&firstFour, &upper}});
        field.field()->setCursorPosition(caret);
        QTest::keyClicks(field.field(), typed);

        QCOMPARE(field.text(), kept);
        QCOMPARE(field.field()->cursorPosition(), keptCaret);
        QVERIFY(!heard.isEmpty());
        QCOMPARE(heard.last(), kept);
    }

    void theCallersOwnTextIsNotAnEdit()
    {
        int heard = 0;
        DialogTextField field(
            QStringLiteral("Name"), QString(),
            {.onChange = [&heard](const QString&) { ++heard; }, .formatters = {&firstFour}});
        field.field()->setText(QStringLiteral("longer than four"));
        QCOMPARE(heard, 0);
        QCOMPARE(field.text(), QStringLiteral("longer than four"));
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
            {.hint = QStringLiteral("hint"), .keyboard = Qt::ImhDigitsOnly, .masked = masked});
        QCOMPARE(int(field.field()->echoMode()), echo);
        QCOMPARE(field.field()->inputMethodHints().testFlag(Qt::ImhSensitiveData), sensitive);
        QCOMPARE(field.field()->inputMethodHints().testFlag(Qt::ImhNoPredictiveText), sensitive);
        QVERIFY(field.field()->inputMethodHints().testFlag(Qt::ImhDigitsOnly));
        QCOMPARE(field.field()->placeholderText(), QStringLiteral("hint"));
        QCOMPARE(field.text(), QStringLiteral("A1B2"));
    }
};

ZT_WIDGET_TEST_MAIN(DialogTextFieldTest)
#include "DialogTextFieldTest.moc"
