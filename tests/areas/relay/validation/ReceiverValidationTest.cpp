/*
 * Checks validateReceiver, the texts of the issues it returns and the warning about a channel that
 * is already held. The validator reports one issue, the first that fails, so rows with several bad
 * fields pin the order of the checks: broadly the name, the address, the frame fields, the SIA
 * DC-09 limits, the keepalive and the test code. Rows start from a receiver that passes and change
 * just the fields they are about. The current language is global state: the tests that compare
 * texts set it themselves, and cleanup puts Russian back.
 */
#include "areas/relay/validation/ReceiverValidation.h"
#include "areas/relay/support/ReceiverBuilder.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

using Owners = QHash<QString, QString>;

namespace {

// The base of the rows: a receiver that passes, so an issue comes from the fields a row changes.
// Should the builder's defaults stop being valid, many rows would fail at once.
const ReceiverBuilder kNamed = ReceiverBuilder("r1").named("Пульт");
// Built from kNamed, so it must stay below it: globals in one file are initialised from top to
// bottom.
const ReceiverBuilder kSia = kNamed.protocol("sia-dc09");

} // namespace

class ReceiverValidationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test and each data row, also after a failed one, so a switched language
    // never reaches the next.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void firstFailingCheck_data()
    {
        QTest::addColumn<ReceiverConfig>("receiver");
        QTest::addColumn<std::optional<ReceiverIssue>>("issue");
        using Issue = std::optional<ReceiverIssue>;
        // Leaves the issue's text field at its default. Problems that can occur in several text
        // fields use inField further down, which names the field as well.
        const auto problem = [](ReceiverProblem p, QString detail = {}) {
            return Issue(ReceiverIssue{p, std::move(detail)});
        };

        // An empty Issue means that the receiver passes.
        QTest::newRow("the defaults with a name pass") << kNamed.build() << Issue();
        // Blanks alone count as no name.
        QTest::newRow("a name of blanks")
            << kNamed.with([](auto& r) { r.name = "  "; }) << problem(ReceiverProblem::nameMissing);
        QTest::newRow("the name comes before the address") << kNamed.with([](auto& r) {
            r.name.clear();
            r.host.clear();
        }) << problem(ReceiverProblem::nameMissing);
        QTest::newRow("a blank host")
            << kNamed.with([](auto& r) { r.host = " "; }) << problem(ReceiverProblem::hostMissing);
        // 0 and 65536 are the nearest values outside the valid range of 1 to 65535.
        QTest::newRow("port 0") << kNamed.with([](auto& r) { r.port = 0; })
                                << problem(ReceiverProblem::portOutOfRange);
        QTest::newRow("port 65536") << kNamed.with([](auto& r) { r.port = 65536; })
                                    << problem(ReceiverProblem::portOutOfRange);
        // The default backup port is not a usable one, so setting the host alone is enough to
        // fail.
        QTest::newRow("a backup host without a port")
            << kNamed.with([](auto& r) { r.backupHost = "10.0.0.2"; })
            << problem(ReceiverProblem::backupPortMissing);
        // A backup port out of range is reported as missing; there is no separate problem for it.
        QTest::newRow("a backup port of 70000") << kNamed.with([](auto& r) {
            r.backupHost = "10.0.0.2";
            r.backupPort = 70000;
        }) << problem(ReceiverProblem::backupPortMissing);
        // Without a backup host the port is not used, so even 70000 passes.
        QTest::newRow("a backup port without a host is kept as typed")
            << kNamed.with([](auto& r) { r.backupPort = 70000; }) << Issue();
        // The empty host would fail a TCP receiver with hostMissing.
        QTest::newRow("a COM receiver ignores its host") << kNamed.with([](auto& r) {
            r.transport = RelayTransportKind::serial;
            r.host.clear();
            r.serial.portName = "COM3";
        }) << Issue();
        QTest::newRow("a COM receiver without a port name") << kNamed.with([](auto& r) {
            r.transport = RelayTransportKind::serial;
            r.serial.portName = "  ";
        }) << problem(ReceiverProblem::comPortMissing);
        QTest::newRow("a COM receiver at 0 baud") << kNamed.with([](auto& r) {
            r.transport = RelayTransportKind::serial;
            r.serial.portName = "COM3";
            r.serial.baudRate = 0;
        }) << problem(ReceiverProblem::baudRateNotPositive);

        // The second character is the Cyrillic О and not a zero or a Latin O. They look alike on
        // screen, so the issue's detail carries the offending character.
        QTest::newRow("a Cyrillic letter in the receiver number")
            << kNamed.with([](auto& r) { r.receiverNumber = "0О"; })
            << problem(ReceiverProblem::receiverNumberNotFramable, "О");
        // "é" is U+00E9, below U+0100, so it fits in one Latin-1 byte.
        QTest::newRow("Latin-1 letters are framable") << kNamed.with([](auto& r) {
            r.receiverNumber = "1A";
            r.lineNumber = "é";
        }) << Issue();
        // Unicode counts this character as a digit, so a check that merely asks for digits would
        // let it through although it is not in Latin-1.
        QTest::newRow("Arabic-Indic digits in the line number")
            << kNamed.with([](auto& r) { r.lineNumber = "٣"; })
            << problem(ReceiverProblem::lineNumberNotFramable, "٣");
        // A control character has nothing to show, so the detail gives its code in the form U+0014
        // and not the character itself.
        QTest::newRow("a control character would end a Sur-Gard frame early")
            << kNamed.with([](auto& r) { r.lineNumber = QString("1\x14"); })
            << problem(ReceiverProblem::lineNumberNotFramable, "U+0014");
        // U+0085 is below U+0100 too, so a test of the code's size alone would wrongly accept it.
        QTest::newRow("a C1 control character is no Latin-1 letter")
            << kNamed.with([](auto& r) { r.receiverNumber = QString(QChar(0x85)); })
            << problem(ReceiverProblem::receiverNumberNotFramable, "U+0085");
        // In a QString this character takes two units, a surrogate pair. Taking one unit for the
        // detail would leave half a character, which cannot be displayed.
        QTest::newRow("a character beyond the basic plane is named whole")
            << kNamed.with([](auto& r) { r.testObjectNumber = "12😀"; })
            << problem(ReceiverProblem::testObjectNumberNotFramable, "😀");
        // The upper bound for any protocol. The last row of this table shows that 20 still passes
        // when the protocol is not SIA DC-09.
        QTest::newRow("an account length no receiver uses")
            << kNamed.with([](auto& r) { r.objectNumberLength = 33; })
            << problem(ReceiverProblem::objectNumberLengthTooLong, "33");
        // Both the port and the receiver number are wrong; the port is the one reported.
        QTest::newRow("the address is checked before the frame fields") << kNamed.with([](auto& r) {
            r.port = 0;
            r.receiverNumber = "Ж";
        }) << problem(ReceiverProblem::portOutOfRange);

        QTest::newRow("SIA DC-09 with the defaults") << kSia.with([](auto&) {}) << Issue();
        QTest::newRow("SIA DC-09 with empty numbers") << kSia.with([](auto& r) {
            r.receiverNumber.clear();
            r.lineNumber.clear();
        }) << Issue();
        // Six hexadecimal digits in either case, an account length of 16, and a test object of 19
        // characters: 16 digits and three dashes. The dashes are not counted.
        QTest::newRow("SIA DC-09 at the limits") << kSia.with([](auto& r) {
            r.receiverNumber = "12abEF";
            r.lineNumber = "FFFFFF";
            r.objectNumberLength = 16;
            r.testObjectNumber = "0123-4567-89ab-CDEF";
        }) << Issue();
        QTest::newRow("a SIA DC-09 receiver number of seven digits")
            << kSia.with([](auto& r) { r.receiverNumber = "1234567"; })
            << problem(ReceiverProblem::siaReceiverNumberInvalid);
        QTest::newRow("a SIA DC-09 receiver number with a prefix")
            << kSia.with([](auto& r) { r.receiverNumber = "R12"; })
            << problem(ReceiverProblem::siaReceiverNumberInvalid);
        // The blank at the end is not trimmed away, unlike the blanks around a host name further
        // down.
        QTest::newRow("a SIA DC-09 receiver number with a blank")
            << kSia.with([](auto& r) { r.receiverNumber = "12 "; })
            << problem(ReceiverProblem::siaReceiverNumberInvalid);
        // A dash is accepted in the test object number but not in the line number.
        QTest::newRow("a SIA DC-09 line number with a dash")
            << kSia.with([](auto& r) { r.lineNumber = "1-2"; })
            << problem(ReceiverProblem::siaLineNumberInvalid);
        // The value is just 1, but the limit is on the number of digits, so leading zeros count.
        QTest::newRow("a SIA DC-09 line number of seven digits")
            << kSia.with([](auto& r) { r.lineNumber = "0000001"; })
            << problem(ReceiverProblem::siaLineNumberInvalid);
        // 17 is within the general bound and fails only the SIA DC-09 limit of 16.
        QTest::newRow("a SIA DC-09 account of seventeen")
            << kSia.with([](auto& r) { r.objectNumberLength = 17; })
            << problem(ReceiverProblem::siaObjectNumberLengthTooLong, "17");
        // The text has 21 characters, four of them dashes; the detail counts the digits, 16 + 1 =
        // 17.
        QTest::newRow("a SIA DC-09 test object of seventeen hexadecimal digits")
            << kSia.with([](auto& r) { r.testObjectNumber = "0123-4567-89ab-CDEF-0"; })
            << problem(ReceiverProblem::siaTestObjectNumberTooLong, "17");
        // Three fields are wrong here, and each of the next two rows drops the first of them, so
        // together they pin the order: receiver number, line number, account length, test object
        // number.
        QTest::newRow("the receiver number before the line number") << kSia.with([](auto& r) {
            r.receiverNumber = "x";
            r.lineNumber = "y";
            r.objectNumberLength = 20;
        }) << problem(ReceiverProblem::siaReceiverNumberInvalid);
        QTest::newRow("the line number before the account length") << kSia.with([](auto& r) {
            r.lineNumber = "y";
            r.objectNumberLength = 20;
            r.testObjectNumber = "00000000000000000000";
        }) << problem(ReceiverProblem::siaLineNumberInvalid);
        QTest::newRow("the account length before the test object number") << kSia.with([](auto& r) {
            r.objectNumberLength = 20;
            r.testObjectNumber = "00000000000000000000";
        }) << problem(ReceiverProblem::siaObjectNumberLengthTooLong, "20");
        // "Ж" cannot be framed and the text is also longer than six characters. The general check
        // runs first and names the character.
        QTest::newRow("the frame fields before what SIA DC-09 accepts")
            << kSia.with([](auto& r) { r.receiverNumber = "Ж1234567"; })
            << problem(ReceiverProblem::receiverNumberNotFramable, "Ж");
        // 33 breaks both the general bound and the limit of 16; the general one is reported.
        QTest::newRow("an absurd length is too long for any frame first")
            << kSia.with([](auto& r) { r.objectNumberLength = 33; })
            << problem(ReceiverProblem::objectNumberLengthTooLong, "33");
        // Switches the keepalive on together with its interval, because the interval of a disabled
        // keepalive is not checked.
        const auto keepalive = [](int seconds) {
            return kNamed.with([seconds](auto& r) {
                r.keepaliveEnabled = true;
                r.keepaliveInterval = std::chrono::seconds(seconds);
            });
        };
        // The valid range is 15 to 300 s with both ends included: 14 and 301 fail below, 15 and
        // 300 pass. The detail repeats the refused number so that the message can show it.
        QTest::newRow("a keepalive every 0 s")
            << keepalive(0) << problem(ReceiverProblem::keepaliveIntervalOutOfRange, "0");
        QTest::newRow("a negative keepalive interval")
            << keepalive(-5) << problem(ReceiverProblem::keepaliveIntervalOutOfRange, "-5");
        QTest::newRow("a keepalive below the range")
            << keepalive(14) << problem(ReceiverProblem::keepaliveIntervalOutOfRange, "14");
        QTest::newRow("a keepalive above the range")
            << keepalive(301) << problem(ReceiverProblem::keepaliveIntervalOutOfRange, "301");
        QTest::newRow("the keepalive range's ends") << keepalive(15) << Issue();
        QTest::newRow("the keepalive range's upper end") << keepalive(300) << Issue();
        // The same 0 s that fails above passes here, since it is not in use.
        QTest::newRow("a keepalive that is off is not checked") << kNamed.with([](auto& r) {
            r.keepaliveEnabled = false;
            r.keepaliveInterval = std::chrono::seconds(0);
        }) << Issue();
        QTest::newRow("what SIA DC-09 refuses before the keepalive") << kSia.with([](auto& r) {
            r.receiverNumber = "1234567";
            r.keepaliveEnabled = true;
            r.keepaliveInterval = std::chrono::seconds(0);
        }) << problem(ReceiverProblem::siaReceiverNumberInvalid);
        // What the operator pastes: no connection reaches a URL, and the server refuses texts
        // with control characters or of absurd length, so such a receiver would not come back.
        const auto inField = [](ReceiverProblem p, QString detail, ReceiverTextField field) {
            return Issue(ReceiverIssue{p, std::move(detail), field});
        };
        // Made of digits, so it passes the check for characters that can be framed and fails on
        // its length alone.
        const QString huge(10000, u'7');
        QTest::newRow("a pasted URL as the host")
            << kNamed.with([](auto& r) { r.host = "http://cms.example.kz:9000/in"; })
            << problem(ReceiverProblem::hostNotAName);
        // The colon alone is not what is wrong, as the IPv6 address a few rows below has colons
        // and passes.
        QTest::newRow("host and port in the host field")
            << kNamed.with([](auto& r) { r.host = "10.0.0.5:9000"; })
            << problem(ReceiverProblem::hostNotAName);
        QTest::newRow("a blank inside the host")
            << kNamed.with([](auto& r) { r.host = "cms .example.kz"; })
            << problem(ReceiverProblem::hostNotAName);
        // Each letter is fine in a host name, so the length is what fails. It is reported as
        // hostNotAName and not as textTooLong.
        QTest::newRow("a host of 10,000 characters")
            << kNamed.with([&](auto& r) { r.host = QString(10000, u'a'); })
            << problem(ReceiverProblem::hostNotAName);
        QTest::newRow("an international host name and an IPv6 address pass")
            << kNamed.with([](auto& r) {
                   // Blanks around the name are tolerated, while a blank inside it is refused
                   // above.
                   r.host = " пульт.охрана.kz ";
                   r.backupHost = "fd00::5";
                   r.backupPort = 9001;
               })
            << Issue();
        // For the main address the host's form is checked before the port. The backup address has
        // the opposite order, as a row below shows.
        QTest::newRow("the host's form before the port") << kNamed.with([](auto& r) {
            r.host = "https://cms";
            r.port = 0;
        }) << problem(ReceiverProblem::hostNotAName);
        QTest::newRow("a URL as the backup host") << kNamed.with([](auto& r) {
            r.backupHost = "tcp://10.0.0.6";
            r.backupPort = 9001;
        }) << problem(ReceiverProblem::backupHostNotAName);
        // The backup port is left unset, so both backup fields are wrong and the port is reported.
        QTest::newRow("the backup port before the backup host's form")
            << kNamed.with([](auto& r) { r.backupHost = "tcp://10.0.0.6"; })
            << problem(ReceiverProblem::backupPortMissing);
        // The form shows no host for a serial receiver, so a leftover URL there must not block
        // saving it.
        QTest::newRow("a COM receiver's hidden host is not a name it needs")
            << kNamed.with([](auto& r) {
                   r.transport = RelayTransportKind::serial;
                   r.serial.portName = "/dev/ttyUSB0";
                   r.host = "http://x";
               })
            << Issue();
        QTest::newRow("a tab in the name")
            << kNamed.with([](auto& r) { r.name = "Пульт\t2"; })
            << inField(ReceiverProblem::textHasControlCharacter, "U+0009", ReceiverTextField::name);
        QTest::newRow("a line break in the name comes before the address")
            << kNamed.with([](auto& r) {
                   // The line break at the end is not trimmed away before the check. The empty
                   // host would give hostMissing if the address came first.
                   r.name = "Пульт\n";
                   r.host.clear();
               })
            << inField(ReceiverProblem::textHasControlCharacter, "U+000A", ReceiverTextField::name);
        // The detail is the limit, 255, and not the length of the text.
        QTest::newRow("a name of 10,000 characters")
            << kNamed.with([&](auto& r) { r.name = huge; })
            << inField(ReceiverProblem::textTooLong, "255", ReceiverTextField::name);
        // 255 Cyrillic letters take 510 bytes in UTF-8, so this passes only if the limit counts
        // characters and not bytes.
        QTest::newRow("a name of 255 characters")
            << kNamed.with([](auto& r) { r.name = QString(255, u'Ж'); }) << Issue();
        // U+200F is a formatting character in Unicode and not a control character, yet it is just
        // as invisible, so it is refused with the same problem.
        QTest::newRow("a right-to-left mark in the COM port")
            << kNamed.with([](auto& r) {
                   r.transport = RelayTransportKind::serial;
                   r.serial.portName = QString("/dev/ttyS0") + QChar(0x200F);
               })
            << inField(ReceiverProblem::textHasControlCharacter, "U+200F",
                       ReceiverTextField::comPort);
        // A hidden host is let through, but a hidden COM port is still searched for control
        // characters: it is stored with the receiver even when TCP is in use.
        QTest::newRow("a control character in the hidden COM port of a TCP receiver")
            << kNamed.with([](auto& r) { r.serial.portName = QString("COM1\x07"); })
            << inField(ReceiverProblem::textHasControlCharacter, "U+0007",
                       ReceiverTextField::comPort);
        QTest::newRow("a receiver number of 10,000 digits")
            << kNamed.with([&](auto& r) { r.receiverNumber = huge; })
            << inField(ReceiverProblem::textTooLong, "255", ReceiverTextField::receiverNumber);
        // The zero is added as a QChar because a string literal converted to QString would end at
        // it.
        QTest::newRow("a control character in the keepalive bytes")
            << kNamed.with([](auto& r) { r.keepaliveHex = QString("06") + QChar(0) + "14"; })
            << inField(ReceiverProblem::textHasControlCharacter, "U+0000",
                       ReceiverTextField::keepaliveHex);
        // The text is too long as well; the character that cannot be framed is reported first.
        QTest::newRow("a frame field's character before its length")
            << kNamed.with([&](auto& r) { r.lineNumber = "Ж" + huge; })
            << problem(ReceiverProblem::lineNumberNotFramable, "Ж");
        QTest::newRow("test code -1") << kNamed.with([](auto& r) { r.testEventCode = -1; })
                                      << problem(ReceiverProblem::testEventCodeOutOfRange, "-1");
        QTest::newRow("test code 1000")
            << kNamed.with([](auto& r) { r.testEventCode = 1000; })
            << problem(ReceiverProblem::testEventCodeOutOfRange, "1000");
        // Both ends of the range are valid, so 0 must not be read as a code that was never set.
        QTest::newRow("test codes 0 and 999 are whole codes")
            << kNamed.with([](auto& r) { r.testEventCode = 0; }) << Issue();
        QTest::newRow("test code 999")
            << kNamed.with([](auto& r) { r.testEventCode = 999; }) << Issue();
        // Both values are out of range, and the keepalive is reported.
        QTest::newRow("the keepalive before the test code") << kNamed.with([](auto& r) {
            r.keepaliveEnabled = true;
            r.keepaliveInterval = std::chrono::seconds(0);
            r.testEventCode = 5000;
        }) << problem(ReceiverProblem::keepaliveIntervalOutOfRange, "0");
        // The counterpart of the SIA DC-09 rows: a prefix, a blank, a length of 20 and twenty
        // digits pass here, so those limits must stay tied to the protocol.
        QTest::newRow("a Sur-Gard receiver takes what SIA DC-09 refuses")
            << kNamed.with([](auto& r) {
                   r.receiverNumber = "R-1234567";
                   r.lineNumber = "1 2";
                   r.objectNumberLength = 20;
                   r.testObjectNumber = "00000000000000000000";
               })
            << Issue();
    }
    void firstFailingCheck()
    {
        QFETCH(ReceiverConfig, receiver);
        QFETCH(std::optional<ReceiverIssue>, issue);
        QCOMPARE(validateReceiver(receiver), issue);
    }

    void messagesFollowTheLanguage_data()
    {
        QTest::addColumn<ReceiverIssue>("issue");
        QTest::addColumn<QString>("ru");
        QTest::addColumn<QString>("kk");
        QTest::addColumn<QString>("en");
        QTest::newRow("port") << ReceiverIssue{ReceiverProblem::portOutOfRange, {}}
                              << "Порт — число от 1 до 65535"
                              << "Порт — 1-ден 65535-ке дейінгі сан"
                              << "The port must be a number from 1 to 65535";
        // The offending character stands at a different place in each sentence, so it has to be
        // filled into the text and not appended to it.
        QTest::newRow("the character goes where each language puts it")
            << ReceiverIssue{ReceiverProblem::receiverNumberNotFramable, "Ж"}
            << "Номер приёмника содержит «Ж» — этот символ нельзя передать в кадре; используйте "
               "цифры"
            << "Қабылдағыш нөмірінде «Ж» бар — бұл таңбаны кадрда жіберуге болмайды; цифрларды "
               "пайдаланыңыз"
            << "The receiver number contains «Ж», which cannot be sent in a frame; use digits";
        QTest::newRow("SIA DC-09 receiver number")
            << ReceiverIssue{ReceiverProblem::siaReceiverNumberInvalid, {}}
            << "Номер приёмника для SIA DC-09 — пусто или от 1 до 6 шестнадцатеричных цифр (0–9, "
               "A–F)"
            << "SIA DC-09 үшін қабылдағыш нөмірі — бос немесе 1-ден 6-ға дейін он алтылық цифр "
               "(0–9, A–F)"
            << "For SIA DC-09 the receiver number is empty or 1 to 6 hexadecimal digits (0–9, "
               "A–F)";
        QTest::newRow("SIA DC-09 line number")
            << ReceiverIssue{ReceiverProblem::siaLineNumberInvalid, {}}
            << "Номер линии для SIA DC-09 — пусто или от 1 до 6 шестнадцатеричных цифр (0–9, A–F)"
            << "SIA DC-09 үшін желі нөмірі — бос немесе 1-ден 6-ға дейін он алтылық цифр (0–9, "
               "A–F)"
            << "For SIA DC-09 the line number is empty or 1 to 6 hexadecimal digits (0–9, A–F)";
        QTest::newRow("SIA DC-09 account length, the number where each language puts it")
            << ReceiverIssue{ReceiverProblem::siaObjectNumberLengthTooLong, "20"}
            << "Для SIA DC-09 длина номера объекта — не больше 16, а задано 20"
            << "SIA DC-09 үшін нысан нөмірінің ұзындығы 16-дан аспауы керек, ал берілгені 20"
            << "For SIA DC-09 the object number length is at most 16, not 20";
        QTest::newRow("SIA DC-09 test object number")
            << ReceiverIssue{ReceiverProblem::siaTestObjectNumberTooLong, "18"}
            << "Номер объекта в тесте для SIA DC-09 — не больше 16 шестнадцатеричных цифр, а в "
               "нём 18"
            << "SIA DC-09 үшін тесттегі нысан нөмірі 16 он алтылық цифрдан аспауы керек, ал онда "
               "18"
            << "For SIA DC-09 the object number in the test has at most 16 hexadecimal digits, "
               "not 18";
        // The field's name is translated along with the sentence around it, and it is quoted so
        // that it can be found on the form.
        QTest::newRow("a control character names its field")
            << ReceiverIssue{ReceiverProblem::textHasControlCharacter, "U+0009",
                             ReceiverTextField::testObjectNumber}
            << "Поле «Номер объекта в тесте» содержит управляющий символ U+0009 — удалите его"
            << "«Тесттегі нысан нөмірі» өрісінде U+0009 басқару таңбасы бар — оны алып тастаңыз"
            << "The «Object number in the test» field contains the control character U+0009 — "
               "remove it";
        QTest::newRow("a text too long names its field")
            << ReceiverIssue{ReceiverProblem::textTooLong, "255", ReceiverTextField::comPort}
            << "Поле «COM-порт» длиннее 255 символов"
            << "«COM-порт» өрісі 255 таңбадан ұзын"
            << "The «COM port» field is longer than 255 characters";
        QTest::newRow("a URL as the host")
            << ReceiverIssue{ReceiverProblem::hostNotAName, {}}
            << "Адрес приёмника — IP-адрес или имя узла, без «http://», пути и порта"
            << "Қабылдағыш мекенжайы — IP-мекенжай немесе түйін атауы, «http://», жол мен портсыз"
            << "The receiver address is an IP address or a host name, without «http://», a path "
               "or a port";
        // This message ignores the detail: 1000 is passed in but does not appear in the text.
        QTest::newRow("test code")
            << ReceiverIssue{ReceiverProblem::testEventCodeOutOfRange, "1000"}
            << "Код теста — число от 0 до 999"
            << "Тест коды — 0-ден 999-ға дейінгі сан"
            << "The test code must be a number from 0 to 999";
        QTest::newRow("keepalive interval")
            << ReceiverIssue{ReceiverProblem::keepaliveIntervalOutOfRange, "0"}
            << "Интервал пинга канала — от 15 до 300 с, а задано 0"
            << "Арна пингінің аралығы 15-тен 300 с-қа дейін болуы керек, ал берілгені 0"
            << "The keepalive interval is 15 to 300 s, not 0";
    }
    void messagesFollowTheLanguage()
    {
        QFETCH(ReceiverIssue, issue);
        QFETCH(QString, ru);
        QFETCH(QString, kk);
        QFETCH(QString, en);
        setCurrentTexts(AppTextsRu);
        // The same issue object is asked again after each switch, so the text must be made when
        // message() is called and not stored in the issue.
        QCOMPARE(issue.message(), ru);
        setCurrentTexts(AppTextsKk);
        QCOMPARE(issue.message(), kk);
        setCurrentTexts(AppTextsEn);
        QCOMPARE(issue.message(), en);
        // The log's language, whatever the screens show.
        QCOMPARE(issue.message(AppLocale::ru), ru);
    }

    void channelConflictWarning_data()
    {
        QTest::addColumn<ReceiverConfig>("receiver");
        QTest::addColumn<Owners>("owners");
        QTest::addColumn<std::optional<QString>>("warning");
        // Keys are the kind of transport and its address, values the name of the receiver that
        // holds the channel. The "%1" in the first name must come out unchanged: filling the name
        // in first and the other values afterwards would replace it.
        const Owners owners{{"tcp:127.0.0.1:9000", "Центр «Щит» %1"}, {"serial:COM3", "Склад"}};
        QTest::newRow("a new receiver on a held default address")
            << kNamed.build() << owners
            << std::optional<QString>(
                   "Channel 127.0.0.1:9000 is already held by receiver \"Центр «Щит» %1\". Two "
                   "links writing to one address interleave, and the receiver sees frames made "
                   "of bytes from both.");
        // "com3" finds the owner stored under "serial:COM3", so case does not matter in the
        // lookup, while the warning shows the name as it was typed.
        QTest::newRow("a COM port typed in lower case")
            << kNamed.with([](auto& r) {
                   r.transport = RelayTransportKind::serial;
                   r.serial.portName = "com3";
               })
            << owners
            << std::optional<QString>(
                   "Channel com3 · 9600-8-N-1 is already held by receiver \"Склад\". Two links "
                   "writing to one address interleave, and the receiver sees frames made of "
                   "bytes from both.");
        // The map does hold a key for port 0, so a plain lookup would find it. The warning stays
        // away because such an address already fails validation.
        QTest::newRow("an invalid address warns of nothing")
            << kNamed.with([](auto& r) { r.port = 0; }) << Owners{{"tcp:127.0.0.1:0", "X"}}
            << std::optional<QString>();
        QTest::newRow("a free channel")
            << kNamed.with([](auto& r) { r.port = 9100; }) << owners << std::optional<QString>();
    }
    void channelConflictWarning()
    {
        QFETCH(ReceiverConfig, receiver);
        QFETCH(Owners, owners);
        QFETCH(std::optional<QString>, warning);
        setCurrentTexts(AppTextsEn);
        // The zt:: is required, because inside the class the plain name means the test slot, which
        // hides the free function.
        QCOMPARE(zt::channelConflictWarning(receiver, owners), warning);
    }

    void channelConflictWarningInRussianQuotesTheNameInGuillemets()
    {
        // The quotation marks belong to each language's text: straight ones in the English
        // warning, guillemets in the Russian.
        setCurrentTexts(AppTextsRu);
        QCOMPARE(zt::channelConflictWarning(kNamed.build(), {{"tcp:127.0.0.1:9000", "Склад"}}),
                 std::optional<QString>("Канал 127.0.0.1:9000 уже занят приёмником «Склад». Две "
                                        "связки в один адрес пишут вперемешку, и получатель видит "
                                        "кадры из байтов обеих."));
    }
};

ZT_TEST_MAIN(ReceiverValidationTest)
#include "ReceiverValidationTest.moc"
