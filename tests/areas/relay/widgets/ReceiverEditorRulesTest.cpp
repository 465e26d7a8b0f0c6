/*
 * Checks the rules between a stored receiver and its editor: reading typed numbers, merging typed
 * texts into the stored receiver, and wording the test intervals and the note about the periodic
 * test. Except for the offered intervals, each test is a pair of slots: the one ending in _data
 * fills a table, and Qt Test runs its namesake once per row. The receiver rows all start from one
 * constant receiver and change only the fields under test. The language is shared state that the
 * wording tests switch, so it is put back after every row.
 */
#include "areas/relay/support/ReceiverBuilder.h"
#include "areas/relay/widgets/TestPeriodText.h"
#include "areas/relay/widgets/editor/EditedReceiver.h"
#include "areas/relay/widgets/editor/PeriodicTestNote.h"
#include "areas/relay/widgets/editor/ReceiverFormTexts.h"
#include "areas/relay/widgets/editor/TestIntervalChoices.h"
#include "areas/relay/widgets/editor/WholeNumberText.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

namespace editor_rules_test {

// Shared by all tables and const, so a row that derives a variant from it cannot affect the rows
// after it.
const ReceiverBuilder kRulesStored = ReceiverBuilder("r1").named("Пульт");

// The texts the editor opens with, with one field typed over.
ReceiverFormTexts typedOver(const std::function<void(ReceiverFormTexts&)>& edit)
{
    // Starting from the texts of the stored receiver means the fields left alone read back as
    // stored, so a mismatch in a row points to the field that was typed over.
    ReceiverFormTexts texts = ReceiverFormTexts::of(kRulesStored.build());
    edit(texts);
    return texts;
}

} // namespace editor_rules_test

using namespace editor_rules_test;

// How the editor reads what was typed and says what its test sends; the dialog shows these.
class ReceiverEditorRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after every test function and every data row, also when a comparison
    // failed and left the slot early. A test that ended in Kazakh or English therefore does not
    // pass its language on to the next one.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // An empty optional means the text is no number, which is kept apart from a typed 0. Callers
    // need that difference to decide between keeping a stored value and taking the typed one.
    void wholeNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<int>>("number");
        using N = std::optional<int>;
        QTest::newRow("digits") << "9000" << N(9000);
        QTest::newRow("blanks around") << " 9000\t" << N(9000);
        QTest::newRow("a sign") << "+80" << N(80);
        QTest::newRow("minus one") << "-1" << N(-1);
        QTest::newRow("zero") << "0" << N(0);
        // Reading has no range rule of its own. One past the highest port, 65535, still comes back
        // as a number.
        QTest::newRow("65536 is a number, out of a port's range") << "65536" << N(65536);
        // Overflow gives 2147483647 rather than no number. If it gave none, an absurdly large port
        // would silently keep the stored one instead of being taken as typed.
        QTest::newRow("beyond an int, the nearest int")
            << "99999999999999999999999" << N(std::numeric_limits<int>::max());
        QTest::newRow("far below an int") << "-99999999999" << N(std::numeric_limits<int>::min());
        // Length alone does not make a text invalid: ten thousand nines end at the same limit as
        // 23 of them.
        QTest::newRow("10,000 digits")
            << QString(10000, u'9') << N(std::numeric_limits<int>::max());
        QTest::newRow("a letter inside") << "90a0" << N();
        QTest::newRow("empty") << "" << N();
        QTest::newRow("blanks") << "   " << N();
        QTest::newRow("a sign alone") << "-" << N();
        QTest::newRow("a blank inside") << "90 00" << N();
        // Unicode counts these and the full-width forms below as decimal digits, so a check with
        // QChar::isDigit would let them through. Only ASCII digits are expected to count.
        QTest::newRow("Arabic-Indic digits") << "٩٠٠٠" << N();
        QTest::newRow("full-width digits") << "９０００" << N();
        QTest::newRow("a fraction") << "9000.5" << N();
        // Trimming removes the tab in an earlier row, but character 7 is not white space. It stays
        // in the text and makes it no number.
        QTest::newRow("a control character") << QString("90\x07") << N();
    }
    void wholeNumbers()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<int>, number);
        QCOMPARE(readWholeNumber(text), number);
    }

    // A port, baud rate or test code that is no number keeps the stored value; a backup port
    // that is none is 0. Every text is trimmed.
    void editedReceiver_data()
    {
        QTest::addColumn<ReceiverFormTexts>("texts");
        QTest::addColumn<ReceiverConfig>("edited");
        // The baseline: turning the receiver into texts and back must change nothing.
        QTest::newRow("nothing typed")
            << typedOver([](auto&) {}) << kRulesStored.with([](auto&) {});
        QTest::newRow("90a0 keeps port 9000")
            << typedOver([](auto& t) { t.port = "90a0"; }) << kRulesStored.with([](auto&) {});
        QTest::newRow("an empty port keeps it too")
            << typedOver([](auto& t) { t.port = ""; }) << kRulesStored.with([](auto&) {});
        // The merge does not check ranges. Keeping 65536 in the result leaves the out-of-range
        // value visible to a later check, where falling back to 9000 would hide the mistake.
        QTest::newRow("port 65536 is taken, to be refused")
            << typedOver([](auto& t) { t.port = "65536"; })
            << kRulesStored.with([](auto& r) { r.port = 65536; });
        // The last two characters are the letter O, not zeros. The test code 6O2 further down has
        // the same slip.
        QTest::newRow("a baud rate that is no number")
            << typedOver([](auto& t) { t.baudRate = "96OO"; }) << kRulesStored.with([](auto&) {});
        QTest::newRow("baud rate -1") << typedOver([](auto& t) { t.baudRate = "-1"; })
                                      << kRulesStored.with([](auto& r) { r.serial.baudRate = -1; });
        QTest::newRow("a test code that is no number")
            << typedOver([](auto& t) { t.testCode = "6O2"; }) << kRulesStored.with([](auto&) {});
        QTest::newRow("test code 130") << typedOver([](auto& t) { t.testCode = " 130 "; })
                                       << kRulesStored.with([](auto& r) { r.testEventCode = 130; });
        // Unlike the main port, the backup port has a value for "none", so clearing its field has
        // to remove it rather than bring the stored one back.
        QTest::newRow("an empty backup port is 0")
            << typedOver([](auto& t) { t.backupPort = ""; }) << kRulesStored.with([](auto&) {});
        QTest::newRow("a backup port that is no number is 0")
            << typedOver([](auto& t) { t.backupPort = "x"; }) << kRulesStored.with([](auto&) {});
        QTest::newRow("a backup port of 70000 as typed")
            << typedOver([](auto& t) { t.backupPort = "70000"; })
            << kRulesStored.with([](auto& r) { r.backupPort = 70000; });
        // Only the outer blanks go. The capitals in the host, the blank inside 06 14 and the
        // leading zeros of 0001 must survive, because these fields are texts and are not read as
        // numbers.
        QTest::newRow("texts trimmed") << typedOver([](auto& t) {
            t.name = "  Пульт 2 ";
            t.host = " Example.LAN ";
            t.backupHost = "\t10.0.0.2 ";
            t.comPort = " /dev/ttyUSB0 ";
            t.receiverNumber = " 12 ";
            t.lineNumber = " 3 ";
            t.keepaliveHex = " 06 14 ";
            t.testObjectNumber = " 0001 ";
        }) << kRulesStored.with([](auto& r) {
            r.name = "Пульт 2";
            r.host = "Example.LAN";
            r.backupHost = "10.0.0.2";
            r.serial.portName = "/dev/ttyUSB0";
            r.receiverNumber = "12";
            r.lineNumber = "3";
            r.keepaliveHex = "06 14";
            r.testObjectNumber = "0001";
        });
    }
    void editedReceiver()
    {
        QFETCH(ReceiverFormTexts, texts);
        QFETCH(ReceiverConfig, edited);
        // The zt:: prefix is needed: inside the class the plain name finds this slot, which hides
        // the free function.
        QCOMPARE(zt::editedReceiver(kRulesStored.build(), texts), edited);
    }

    // Each row follows a receiver through opening and saving: stored, then the working copy, then
    // its texts, then the merge back. The last column is the backup port's text, empty when that
    // port is 0.
    void whatTheEditorOpensWith_data()
    {
        QTest::addColumn<ReceiverConfig>("stored");
        QTest::addColumn<ReceiverConfig>("copy");
        QTest::addColumn<QString>("backupPortText");
        // The length changes in the working copy, before any text is made from it, so saving an
        // untouched editor writes 4 over the stored 5.
        QTest::newRow("a length of 5 opens as 4")
            << kRulesStored.with([](auto& r) { r.objectNumberLength = 5; })
            << kRulesStored.with([](auto& r) { r.objectNumberLength = 4; }) << "";
        QTest::newRow("a length of 10 stays")
            << kRulesStored.with([](auto& r) { r.objectNumberLength = 10; })
            << kRulesStored.with([](auto& r) { r.objectNumberLength = 10; }) << "";
        // Plain digits matter for the way back. Grouped as "9 001", the text would have a blank
        // inside, read as no number and turn the backup port into 0.
        QTest::newRow("a backup port opens in decimal")
            << kRulesStored.with([](auto& r) { r.backupPort = 9001; })
            << kRulesStored.with([](auto& r) { r.backupPort = 9001; }) << "9001";
        // What the editor has no control for passes through.
        QTest::newRow("the COM line settings and the server option stay")
            << kRulesStored.with([](auto& r) {
                   r.serial.dataBits = 7;
                   r.serial.stopBits = 2;
                   r.serial.parity = SerialParity::even;
                   r.onlyMappedObjects = true;
                   r.enabled = false;
               })
            << kRulesStored.with([](auto& r) {
                   r.serial.dataBits = 7;
                   r.serial.stopBits = 2;
                   r.serial.parity = SerialParity::even;
                   r.onlyMappedObjects = true;
                   r.enabled = false;
               })
            << "";
    }
    void whatTheEditorOpensWith()
    {
        QFETCH(ReceiverConfig, stored);
        QFETCH(ReceiverConfig, copy);
        QFETCH(QString, backupPortText);
        // From here on the working copy is the base, not the stored receiver. Merging into the
        // stored one would bring back the length of 5.
        const ReceiverConfig opened = openingCopy(stored);
        QCOMPARE(opened, copy);
        const ReceiverFormTexts texts = ReceiverFormTexts::of(opened);
        QCOMPARE(texts.backupPort, backupPortText);
        // Saved untouched, it is the working copy.
        QCOMPARE(zt::editedReceiver(opened, texts), copy);
    }

    // The label uses the largest unit that divides the minutes evenly: days of 1440, then hours of
    // 60, else minutes.
    void testIntervalLabels_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("ru");
        QTest::addColumn<QString>("kk");
        QTest::addColumn<QString>("en");
        QTest::newRow("5") << 5 << "раз в 5 мин"
                           << "5 минутта бір рет"
                           << "every 5 minutes";
        QTest::newRow("60") << 60 << "раз в 1 ч"
                            << "1 сағатта бір рет"
                            << "every 1 hours";
        QTest::newRow("240") << 240 << "раз в 4 ч"
                             << "4 сағатта бір рет"
                             << "every 4 hours";
        QTest::newRow("1440") << 1440 << "раз в 1 сут."
                              << "1 тәулікте бір рет"
                              << "every 1 days";
        // Both units divide 2880, giving 2 days or 48 hours, so this row fixes which is tried
        // first.
        QTest::newRow("2880, days before hours") << 2880 << "раз в 2 сут."
                                                 << "2 тәулікте бір рет"
                                                 << "every 2 days";
        // 90 is more than an hour but leaves 30 over, so it must not be rounded to 1 or 2 hours.
        QTest::newRow("90 is minutes") << 90 << "раз в 90 мин"
                                       << "90 минутта бір рет"
                                       << "every 90 minutes";
    }
    void testIntervalLabels()
    {
        QFETCH(int, minutes);
        QFETCH(QString, ru);
        QFETCH(QString, kk);
        QFETCH(QString, en);
        // formatTestPeriod takes only the minutes and finds its wording in the current texts, so
        // the language has to be set before each call.
        setCurrentTexts(AppTextsRu);
        QCOMPARE(formatTestPeriod(minutes), ru);
        setCurrentTexts(AppTextsKk);
        QCOMPARE(formatTestPeriod(minutes), kk);
        setCurrentTexts(AppTextsEn);
        QCOMPARE(formatTestPeriod(minutes), en);
    }

    // Fixes both the choice of intervals and their order. Comparing labels instead of minutes also
    // covers 720, which has no row above: 720 / 60 gives 12 hours.
    void theOfferedIntervalsInEnglish()
    {
        setCurrentTexts(AppTextsEn);
        QStringList labels;
        for (int minutes : offeredTestIntervals())
            labels << formatTestPeriod(minutes);
        // The extra parentheses keep the commas of the braced list from being taken as separators
        // between macro arguments.
        QCOMPARE(labels, (QStringList{"every 5 minutes", "every 10 minutes", "every 15 minutes",
                                      "every 30 minutes", "every 1 hours", "every 4 hours",
                                      "every 12 hours", "every 1 days"}));
    }

    // The note says what the link test actually sends: a SIA DC-09 receiver gets a NULL
    // message, which has no code; a Sur-Gard one the test event with its code, as the frame
    // writes it.
    void periodicTestNote_data()
    {
        QTest::addColumn<ReceiverConfig>("receiver");
        QTest::addColumn<QString>("ru");
        QTest::addColumn<QString>("kk");
        QTest::addColumn<QString>("en");
        QTest::newRow("Sur-Gard with the default code")
            << kRulesStored.build() << "Событие E602 получателю. Период согласуйте с ним."
            << "Алушыға E602 оқиғасы. Кезеңді онымен келісіңіз."
            << "Event E602 to the receiver. Agree the interval with them.";
        // The code is filled with zeros to three digits, so 9 becomes E009.
        QTest::newRow("Sur-Gard with another code, padded as in the frame")
            << kRulesStored.with([](auto& r) { r.testEventCode = 9; })
            << "Событие E009 получателю. Период согласуйте с ним."
            << "Алушыға E009 оқиғасы. Кезеңді онымен келісіңіз."
            << "Event E009 to the receiver. Agree the interval with them.";
        // The code is set to 130 to show that the protocol decides: the number must not appear in
        // any of the three texts.
        QTest::newRow("SIA DC-09 whatever the code")
            << kRulesStored.protocol("sia-dc09").with([](auto& r) { r.testEventCode = 130; })
            << "Сообщение NULL (проверка связи SIA DC-09) получателю, без кода события. Период "
               "согласуйте с ним."
            << "Алушыға NULL хабарламасы (SIA DC-09 байланыс тексерісі), оқиға кодынсыз. "
               "Кезеңді онымен келісіңіз."
            << "A NULL message (the SIA DC-09 link test) to the receiver, without an event code. "
               "Agree the interval with them.";
    }
    void periodicTestNote()
    {
        QFETCH(ReceiverConfig, receiver);
        QFETCH(QString, ru);
        QFETCH(QString, kk);
        QFETCH(QString, en);
        // The same receiver is worded in three languages in turn. A failed comparison ends the
        // slot, so the languages after it go unchecked for that row.
        setCurrentTexts(AppTextsRu);
        QCOMPARE(zt::periodicTestNote(receiver), ru);
        setCurrentTexts(AppTextsKk);
        QCOMPARE(zt::periodicTestNote(receiver), kk);
        setCurrentTexts(AppTextsEn);
        QCOMPARE(zt::periodicTestNote(receiver), en);
    }
};

// The .moc include has to stay below the class: Q_OBJECT is used in a .cpp here, and the generated
// code needs the full class definition before it.
ZT_WIDGET_TEST_MAIN(ReceiverEditorRulesTest)
#include "ReceiverEditorRulesTest.moc"
