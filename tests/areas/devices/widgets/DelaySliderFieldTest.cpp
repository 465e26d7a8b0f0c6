/*
 * Builds the slider field on its own and checks it from both ends: the value, text and note it
 * presents, and the seconds its callback receives. Rows come from the _data method paired with
 * each test. A row either gives the field a value in code, which must stay silent, or presses a
 * key on the slider, which must be reported. The expected texts depend on the shared current
 * language, so tests that compare the value's text choose one before they build the field.
 */
#include "areas/devices/widgets/config/DelaySliderField.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

#include <QtTest/QTest>
#include <QtWidgets/QSlider>

using namespace zt;

// The seconds slider of the zone and group editor: what it shows for a given value, and that
// only the user's moves reach the editor.
class DelaySliderFieldTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after each data row, failed ones included, so a row's language does not
    // leak into the next.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void theShownValueIsClampedToTheRange_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("text");
        QTest::newRow("en within the range") << int(AppLocale::en) << 75 << 60 << 75 << "75 s";
        QTest::newRow("ru within the range") << int(AppLocale::ru) << 75 << 60 << 75 << "75 с";
        QTest::newRow("kk within the range") << int(AppLocale::kk) << 30 << 0 << 30 << "30 с";
        QTest::newRow("above 300 shows 300") << int(AppLocale::en) << 900 << 0 << 300 << "300 s";
        // 10 lies under the minimum of 60, so both the slider and the text give 60.
        QTest::newRow("below the minimum shows it")
            << int(AppLocale::en) << 10 << 60 << 60 << "60 s";
        QTest::newRow("negative shows zero") << int(AppLocale::ru) << -5 << 0 << 0 << "0 с";
        QTest::newRow("the upper end itself") << int(AppLocale::kk) << 300 << 60 << 300 << "300 с";
    }
    void theShownValueIsClampedToTheRange()
    {
        QFETCH(int, locale);
        QFETCH(int, value);
        QFETCH(int, minimum);
        QFETCH(int, shown);
        QFETCH(QString, text);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        QList<int> heard;
        // The handler keeps a reference to heard, so the list is declared first and outlives the
        // field.
        DelaySliderField field("Entry delay", value, minimum, QString(),
                               [&heard](int seconds) { heard.append(seconds); });
        QCOMPARE(field.slider()->minimum(), minimum);
        QCOMPARE(field.slider()->maximum(), 300);
        QCOMPARE(field.slider()->singleStep(), 1);
        QCOMPARE(field.slider()->value(), shown);
        QCOMPARE(field.valueText(), text);
        // Showing another value is the editor's own doing: it is not told back.
        field.show("Entry delay", value + 1, minimum, QString());
        // In the 75 row the second value is 76, a real move of the slider, and still nothing may
        // be heard. In the 900 row 901 is clamped to 300 again.
        QVERIFY(heard.isEmpty());
    }

    // The arrow keys move one second, Page Up and Down ten; each move is reported once.
    void theUsersMovesAreReported_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("reported");
        QTest::newRow("one second up") << 75 << 60 << int(Qt::Key_Right) << 76;
        QTest::newRow("one second down") << 75 << 60 << int(Qt::Key_Left) << 74;
        QTest::newRow("ten up") << 100 << 0 << int(Qt::Key_PageUp) << 110;
        // A reported value of -1 means that no report is expected; real seconds cannot be negative
        // here, as the minimum is 0 or 60.
        QTest::newRow("down at the minimum stays") << 60 << 60 << int(Qt::Key_Left) << -1;
        QTest::newRow("up at 300 stays") << 300 << 0 << int(Qt::Key_Right) << -1;
    }
    void theUsersMovesAreReported()
    {
        QFETCH(int, start);
        QFETCH(int, minimum);
        QFETCH(int, key);
        QFETCH(int, reported);
        setCurrentTexts(AppTextsEn);
        QList<int> heard;
        DelaySliderField field("Exit delay", start, minimum, QString(),
                               [&heard](int seconds) { heard.append(seconds); });
        QTest::keyClick(field.slider(), Qt::Key(key));
        if (reported < 0) {
            QVERIFY(heard.isEmpty());
            // At the end of the range the key must neither move the slider nor call the handler.
            QCOMPARE(field.slider()->value(), start);
        } else {
            // Comparing the whole list also catches a move that is reported twice.
            QCOMPARE(heard, QList<int>{reported});
            QCOMPARE(field.valueText(), QString::number(reported) + " s");
        }
    }

    void theNoteShowsOnlyWhenGiven_data()
    {
        QTest::addColumn<QString>("note");
        QTest::newRow("none") << QString();
        QTest::newRow("given") << "At least 60 s for this zone";
    }
    void theNoteShowsOnlyWhenGiven()
    {
        QFETCH(QString, note);
        DelaySliderField field("Entry delay", 60, 60, note, {});
        // The note is passed in and compared as it is, so this test needs no language of its own.
        QCOMPARE(field.hintText(), note);
        // A field without a handler still follows the user.
        QTest::keyClick(field.slider(), Qt::Key_Right);
        QCOMPARE(field.slider()->value(), 61);
    }
};

ZT_WIDGET_TEST_MAIN(DelaySliderFieldTest)
#include "DelaySliderFieldTest.moc"
