/*
 * Drives the receiver editor through ReceiverEditorWindow, which opens the dialog on a receiver,
 * types into its fields and gathers the answers and deletes it gives. The validation tests share
 * one path: open, type, compare the message with the state of Save, then press Save and count the
 * answers. An answer is an optional: a receiver when saved, empty when the editor is left another
 * way, so the list shows both what was answered and how often. Further tests cover the channel
 * warning, the COM port list, ways of closing, the controls against the saved result, and keyboard
 * focus.
 */
#include "ReceiverEditorWindow.h"

#include "areas/relay/api/ServerReceiver.h"
#include "areas/relay/support/ReceiverBuilder.h"
#include "areas/relay/validation/ReceiverValidation.h"
#include "areas/relay/widgets/editor/EditedReceiver.h"
#include "areas/relay/widgets/editor/FormNumberField.h"
#include "areas/relay/widgets/editor/FormSwitchRow.h"
#include "areas/relay/widgets/editor/ReceiverEditorTitleBar.h"
#include "areas/relay/widgets/editor/ReceiverFrameFormatTab.h"
#include "kit/components/TabStrip.h"
#include "kit/components/TabStripItem.h"
#include "kit/components/ToggleSwitch.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSlider>

using namespace zt;
using namespace zt::testing;

using Owners = QHash<QString, QString>;

namespace editor_dialog_test {

const ReceiverBuilder kStored = ReceiverBuilder("r1").named("Пульт");
const ReceiverBuilder kCom = kStored.onComPort("/dev/ttyS0");
const ReceiverConfig kComReceiver = kCom.build();
const ReceiverConfig kSia = kStored.protocol("sia-dc09");

// The messages are written out in full instead of being read from the texts, so a change of
// wording in the English texts must be repeated here.
const QString kNameMissing = QStringLiteral("Enter the receiver name");
const QString kComPortMissing = QStringLiteral("Enter the COM port");
const QString kBaudRate = QStringLiteral("The baud rate must be greater than zero");
const QString kHostMissing = QStringLiteral("Enter the receiver address");
const QString kPortRange = QStringLiteral("The port must be a number from 1 to 65535");
const QString kBackupPort = QStringLiteral("No port is set for the backup address");
const QString kHostNotAName = QStringLiteral(
    "The receiver address is an IP address or a host name, without «http://», a path or a port");
const QString kBackupNotAName = QStringLiteral(
    "The backup address is an IP address or a host name, without «http://», a path or a port");
const QString kTestCode = QStringLiteral("The test code must be a number from 0 to 999");

QString tooLong(const QString& field)
{
    return QStringLiteral("The «%1» field is longer than 255 characters").arg(field);
}

// The code is the character's U+ form, such as U+0007, since the character itself prints nothing.
// Both places are filled in one arg() call, so a percent sign in the first value cannot be taken
// for a place.
QString control(const QString& field, const QString& code)
{
    return QStringLiteral("The «%1» field contains the control character %2 — remove it")
        .arg(field, code);
}

// The second argument is the character itself when it can be shown, as Ж, and its U+ code when it
// cannot, as U+0014.
QString notFramable(const QString& what, const QString& character)
{
    return QStringLiteral("%1 contains «%2», which cannot be sent in a frame; use digits")
        .arg(what, character);
}

// Ten thousand nines overflow any built-in integer type. The number fields must take this as a
// number out of range and refuse it, not as text that is no number, which would quietly keep the
// old value.
const QString kHuge(10000, u'9');
const QString kHugeText = QString(10000, u'ж');

using Message = std::optional<QString>;

// What every field is given in turn.
const QStringList kHostileInputs{
    "",           "   ", kHugeText, kHuge, QString("1\x07") + QChar(0x200F) + "\t2",
    "Ёлка-Түйін", "0",   "65536",   "-1",  "http://cms.example.kz:9000/in?x=1"};

} // namespace editor_dialog_test

using namespace editor_dialog_test;

// In the message columns an empty optional stands for a receiver that breaks no rule. The tests
// expect Save to be pressable exactly then, so a message and an enabled Save never go together.
class ReceiverEditorDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { setCurrentTexts(AppTextsEn); }
    // Runs after a failed row too, so the next test does not inherit the English texts.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // The first failing rule's message, in the rules' order; Save is pressable exactly while
    // there is none, and pressing it answers only then.
    void validationOrderAndMessages_data()
    {
        QTest::addColumn<ReceiverConfig>("receiver");
        QTest::addColumn<Typing>("typing");
        QTest::addColumn<Message>("message");
        QTest::newRow("as stored") << kStored.build() << Typing{} << Message();
        // Blanks count as nothing, so three of them give the same message as an empty name.
        QTest::newRow("a name of blanks")
            << kStored.build() << Typing{{EditorField::name, "   "}} << Message(kNameMissing);
        // Two fields are wrong and one message is shown. The rows with two faults fix the order of
        // the rules, so moving a rule changes what they expect.
        QTest::newRow("the name before the host")
            << kStored.build() << Typing{{EditorField::name, ""}, {EditorField::host, ""}}
            << Message(kNameMissing);
        QTest::newRow("the host before the port")
            << kStored.build() << Typing{{EditorField::host, " "}, {EditorField::port, "0"}}
            << Message(kHostMissing);
        QTest::newRow("port 0") << kStored.build() << Typing{{EditorField::port, "0"}}
                                << Message(kPortRange);
        // 65536 is one past the top of the range. The backup host lacks a port as well, and that
        // fault has to wait its turn.
        QTest::newRow("the port before the backup address")
            << kStored.build()
            << Typing{{EditorField::port, "65536"}, {EditorField::backupHost, "10.0.0.2"}}
            << Message(kPortRange);
        QTest::newRow("a backup host without a port")
            << kStored.build() << Typing{{EditorField::backupHost, "10.0.0.2"}}
            << Message(kBackupPort);
        // A backup port of 0 means that none is set. 0 and 70000 share one message, as the backup
        // port has no range message of its own.
        QTest::newRow("a backup host with port 0")
            << kStored.build()
            << Typing{{EditorField::backupHost, "10.0.0.2"}, {EditorField::backupPort, "0"}}
            << Message(kBackupPort);
        QTest::newRow("a backup port of 70000")
            << kStored.build()
            << Typing{{EditorField::backupHost, "10.0.0.2"}, {EditorField::backupPort, "70000"}}
            << Message(kBackupPort);
        // The backup port is looked at only when there is a backup host, so even 70000 passes
        // here.
        QTest::newRow("a backup port without a host is no fault")
            << kStored.build() << Typing{{EditorField::backupPort, "70000"}} << Message();
        QTest::newRow("a COM receiver without a port")
            << kComReceiver << Typing{{EditorField::comPort, "  "}} << Message(kComPortMissing);
        QTest::newRow("the COM port before the baud rate")
            << kComReceiver << Typing{{EditorField::comPort, ""}, {EditorField::baudRate, "0"}}
            << Message(kComPortMissing);
        QTest::newRow("baud rate 0")
            << kComReceiver << Typing{{EditorField::baudRate, "0"}} << Message(kBaudRate);
        // On a COM port the network address is not used, so an empty host and port 0 do not block
        // Save.
        QTest::newRow("a COM receiver's hidden host is not checked")
            << kComReceiver << Typing{{EditorField::host, ""}, {EditorField::port, "0"}}
            << Message();
        // Ж would be refused in the receiver number by itself; the address rule comes first and
        // hides that until the port is right.
        QTest::newRow("the address before the frame fields")
            << kStored.build()
            << Typing{{EditorField::port, "0"}, {EditorField::receiverNumber, "Ж"}}
            << Message(kPortRange);
        // Three characters are within the allowed length, so it is the R, not a hexadecimal digit,
        // that fails.
        QTest::newRow("what SIA DC-09 takes in the receiver number")
            << kSia << Typing{{EditorField::receiverNumber, "R12"}}
            << Message("For SIA DC-09 the receiver number is empty or 1 to 6 hexadecimal digits "
                       "(0–9, A–F)");
    }
    void validationOrderAndMessages()
    {
        QFETCH(ReceiverConfig, receiver);
        QFETCH(Typing, typing);
        QFETCH(Message, message);
        ReceiverEditorWindow w;
        w.open(receiver);
        // Fields are typed in the order of the list, each on top of the last, so the message read
        // below is for the final state.
        for (const auto& [field, text] : typing)
            w.type(field, text);
        QCOMPARE(w.message(), message);
        QCOMPARE(w.savePressable(), !message);
        // Pressed in the refused rows too, where it must do nothing. The dialog is still there
        // afterwards, so the Enter that follows has a field to go to.
        w.pressSave();
        // Enter presses it too, and answers no more than it.
        QTest::keyClick(fieldOf(*w.dialog, EditorField::name), Qt::Key_Return);
        // Save and Enter were both pressed, so one answer for a valid receiver also shows that the
        // second press added nothing.
        QCOMPARE(w.answers.size(), message ? 0 : 1);
    }

    // "90a0" on a receiver stored with port 9000 gives no message and keeps 9000; the same for
    // the baud rate and the test code. A number out of range is taken, to be refused.
    void aTextThatIsNoNumberKeepsTheValue_data()
    {
        QTest::addColumn<ReceiverConfig>("receiver");
        QTest::addColumn<EditorField>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<ReceiverConfig>("saved");
        QTest::newRow("port 90a0")
            << kStored.build() << EditorField::port << "90a0" << kStored.build();
        // These are the digits of 9100 in another script. Taking them would save 9100, so the
        // expected 9000 shows that only plain ASCII digits are read as a number.
        QTest::newRow("port in Arabic-Indic digits")
            << kStored.build() << EditorField::port << "٩١٠٠" << kStored.build();
        QTest::newRow("an empty port")
            << kStored.build() << EditorField::port << "" << kStored.build();
        // The counterpart of the rows above: a real number does replace the stored 9000.
        QTest::newRow("port 9100")
            << kStored.build() << EditorField::port << "9100" << kStored.at(9100).build();
        // The third character is the letter O, not a zero, so the stored rate is kept.
        QTest::newRow("baud rate 96O0")
            << kComReceiver << EditorField::baudRate << "96O0" << kComReceiver;
        QTest::newRow("baud rate 19200") << kComReceiver << EditorField::baudRate << "19200"
                                         << kCom.with([](auto& r) { r.serial.baudRate = 19200; });
        QTest::newRow("test code 6o2")
            << kStored.build() << EditorField::testCode << "6o2" << kStored.build();
        // The backup port differs from the port: emptied, it becomes 0, which means not set, while
        // an emptied port keeps its 9000.
        QTest::newRow("an empty backup port is 0")
            << kStored.with([](auto& r) { r.backupPort = 9001; }) << EditorField::backupPort << ""
            << kStored.build();
    }
    void aTextThatIsNoNumberKeepsTheValue()
    {
        QFETCH(ReceiverConfig, receiver);
        QFETCH(EditorField, field);
        QFETCH(QString, text);
        QFETCH(ReceiverConfig, saved);
        ReceiverEditorWindow w;
        w.open(receiver);
        w.type(field, text);
        QCOMPARE(w.message(), Message());
        // The field keeps what was typed.
        QCOMPARE(fieldOf(*w.dialog, field)->text(), text);
        w.pressSave();
        // The whole receiver is compared, so a change to any other field would fail the row as
        // well.
        QCOMPARE(w.answers, (QList<std::optional<ReceiverConfig>>{saved}));
    }

    // Every field given what an operator may paste: the editor stays usable, keeps the text,
    // shows the first failing rule's message, and never answers a receiver that the rules or
    // the server would refuse.
    void hostileInputs_data()
    {
        QTest::addColumn<ReceiverConfig>("receiver");
        QTest::addColumn<EditorField>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Message>("message");
        // The keepalive is switched on for the rows that type its bytes, so that the field is in
        // use.
        const ReceiverConfig keepalive = kStored.with([](auto& r) { r.keepaliveEnabled = true; });
        // The parameter types do the converting: a builder becomes a ReceiverConfig and a literal
        // a QString before they are streamed. QTest checks each value's type against its column,
        // so passing a builder straight on would not do.
        const auto row = [](const char* name, const ReceiverConfig& receiver, EditorField field,
                            const QString& text, Message message) {
            QTest::newRow(name) << receiver << field << text << message;
        };
        row("name: 10,000 letters", kStored, EditorField::name, kHugeText, tooLong("Name"));
        row("name: a bell", kStored, EditorField::name, QString("Пульт\x07"),
            control("Name", "U+0007"));
        // The mark is invisible in the field, so the message has to name it by its code.
        row("name: a right-to-left mark", kStored, EditorField::name,
            QString("Пульт") + QChar(0x200F), control("Name", "U+200F"));
        row("name: Cyrillic and Kazakh letters", kStored, EditorField::name, "Пульт Түйін №1",
            Message());
        row("host: a pasted URL", kStored, EditorField::host, "http://cms.example.kz:9000/in",
            kHostNotAName);
        row("host: host and port", kStored, EditorField::host, "10.0.0.5:9000", kHostNotAName);
        // An overlong host gets the message about not being an address, not the one about 255
        // characters that the name gets.
        row("host: 10,000 letters", kStored, EditorField::host, QString(10000, u'a'),
            kHostNotAName);
        // A tab within the address is refused, while blanks around it, two rows further on, are
        // allowed.
        row("host: a tab inside", kStored, EditorField::host, "10.0.0.5\t1", kHostNotAName);
        row("host: an international name", kStored, EditorField::host, "пульт.охрана.kz",
            Message());
        row("host: blanks around", kStored, EditorField::host, "  cms.example.kz  ", Message());
        // A minus sign still makes a number, so -1 is taken and refused for its range. Compare
        // 90a0, which is no number and leaves the stored port in place.
        row("port: -1", kStored, EditorField::port, "-1", kPortRange);
        row("port: 65536", kStored, EditorField::port, "65536", kPortRange);
        row("port: 10,000 digits", kStored, EditorField::port, kHuge, kPortRange);
        // The stored backup port of 9001 satisfies the rule about a missing port, so the fault
        // left to report is the URL.
        row("backup host: a URL", kStored.with([](auto& r) { r.backupPort = 9001; }),
            EditorField::backupHost, "tcp://10.0.0.6", kBackupNotAName);
        // The backup host has to be there, as without one the backup port is not checked.
        row("backup port: -1", kStored.with([](auto& r) { r.backupHost = "10.0.0.6"; }),
            EditorField::backupPort, "-1", kBackupPort);
        row("COM port: 10,000 letters", kComReceiver, EditorField::comPort, kHugeText,
            tooLong("COM port"));
        row("COM port: a control character", kComReceiver, EditorField::comPort,
            QString("/dev/ttyS0\x01"), control("COM port", "U+0001"));
        row("COM port: a Cyrillic path", kComReceiver, EditorField::comPort, "/dev/порт0",
            Message());
        // A hidden field is not always ignored: the COM receiver's hidden host may be empty, but a
        // control character in a hidden COM port still blocks Save.
        row("a TCP receiver's hidden COM port is checked for what it holds", kStored,
            EditorField::comPort, QString("COM1\x1b"), control("COM port", "U+001B"));
        row("baud rate: -1", kComReceiver, EditorField::baudRate, "-1", kBaudRate);
        row("receiver number: a Cyrillic letter", kStored, EditorField::receiverNumber, "0Ж",
            notFramable("The receiver number", "Ж"));
        // In a frame field a control character gets the message about frames, not the general one
        // that the name and the COM port get.
        row("receiver number: a control character", kStored, EditorField::receiverNumber,
            QString("1\x14"), notFramable("The receiver number", "U+0014"));
        // Nines alone could be framed, so the length is all that is wrong here.
        row("receiver number: 10,000 digits", kStored, EditorField::receiverNumber, kHuge,
            tooLong("Receiver number"));
        row("line number: 10,000 digits", kStored, EditorField::lineNumber, kHuge,
            tooLong("Line number"));
        // The literal is split on purpose: a hexadecimal escape takes in every hex digit that
        // follows, so 14 written in the same literal would become part of the character's code.
        row("keepalive bytes: a control character", keepalive, EditorField::keepaliveBytes,
            QString("06\x07") + "14", control("Keepalive bytes (hex)", "U+0007"));
        row("keepalive bytes: 10,000 digits", keepalive, EditorField::keepaliveBytes, kHuge,
            tooLong("Keepalive bytes (hex)"));
        row("test object number: a Kazakh letter", kStored, EditorField::testObjectNumber, "Ә1",
            notFramable("The object number in the test", "Ә"));
        row("test object number: 10,000 digits", kStored, EditorField::testObjectNumber, kHuge,
            tooLong("Object number in the test"));
        row("test code: -1", kStored, EditorField::testCode, "-1", kTestCode);
        // 65536 cut down to 16 bits would be 0, which is a valid code, so the range has to be
        // checked before any narrowing.
        row("test code: 65536", kStored, EditorField::testCode, "65536", kTestCode);
        // 0 is the lowest valid code and does not mean unset, unlike a backup port of 0.
        row("test code: 0", kStored, EditorField::testCode, "0", Message());
        row("test code: 10,000 digits", kStored, EditorField::testCode, kHuge, kTestCode);
    }
    void hostileInputs()
    {
        QFETCH(ReceiverConfig, receiver);
        QFETCH(EditorField, field);
        QFETCH(QString, text);
        QFETCH(Message, message);
        ReceiverEditorWindow w;
        w.open(receiver);
        w.type(field, text);
        QCOMPARE(w.message(), message);
        // Refused or not, the text stays as typed, so the operator can correct it instead of
        // starting again.
        QCOMPARE(fieldOf(*w.dialog, field)->text(), text);
        QCOMPARE(w.savePressable(), !message);
        w.pressSave();
        QCOMPARE(w.answers.size(), message ? 0 : 1);
    }

    void noHostileInputIsEverSaved_data()
    {
        // Protocol and transport decide which rules apply, so the whole set of inputs is run over
        // three different receivers.
        QTest::addColumn<ReceiverConfig>("receiver");
        QTest::newRow("Sur-Gard over TCP with the keepalive on")
            << kStored.with([](auto& r) { r.keepaliveEnabled = true; });
        QTest::newRow("SIA DC-09 over TCP") << kSia;
        QTest::newRow("Sur-Gard on a COM port") << kComReceiver;
    }
    void noHostileInputIsEverSaved()
    {
        QFETCH(ReceiverConfig, receiver);
        ReceiverEditorWindow w;
        ReceiverEditorDialog& dialog = w.open(receiver);
        // Walks the enum by number, which needs name to come first, testCode last and no gaps
        // between. A field added after testCode would not be tried.
        for (int f = int(EditorField::name); f <= int(EditorField::testCode); ++f) {
            const auto field = EditorField(f);
            // Kept so that the field can be put back once its inputs are done. Otherwise the last
            // bad input would leave a message standing and hide how the later fields behave.
            const QString before = fieldOf(dialog, field)->text();
            for (const QString& text : kHostileInputs) {
                // The input is cut to 20 characters to keep ten thousand letters out of a
                // failure's text.
                const QString row = QStringLiteral("field %1, input %2").arg(f).arg(text.left(20));
                w.type(field, text);
                // Exactly one of the two has to hold: Save is pressable, or there is a message.
                // Both or neither would fail.
                QVERIFY2(w.savePressable() != w.message().has_value(), qPrintable(row));
                // A message that is there must say something; an empty one would block Save
                // without a reason.
                QVERIFY2(!w.message() || !w.message()->isEmpty(), qPrintable(row));
                if (!w.savePressable())
                    continue;
                // What Save would answer (the other tests see that it answers just this).
                const ReceiverConfig saved = dialog.editedReceiver();
                // The working copy is read without pressing Save, since an answer would close the
                // dialog and end the loop. A result from validateReceiver() is a problem, so none
                // is expected.
                QVERIFY2(!validateReceiver(saved), qPrintable(row));
                // What the server would be sent it takes back.
                const std::optional<QString> refused =
                    serverReceiverProblem(ServerReceiver{saved, {}});
                // value_or() gives the failure text something to print even when nothing was
                // refused.
                QVERIFY2(!refused, qPrintable(row + u' ' + refused.value_or(QString())));
            }
            w.type(field, before);
        }
        // Still usable after all of it.
        QCOMPARE(w.message(), std::optional<QString>());
        w.pressSave();
        // With each field put back, the answer has to equal openingCopy() of the receiver, so no
        // input has left a trace in the result.
        QCOMPARE(w.answers, (QList<std::optional<ReceiverConfig>>{openingCopy(receiver)}));
    }

    // The conflict warns at once and leaves Save pressable: sharing a channel is the
    // operator's call.
    void theConflictWarningLeavesSaveEnabled_data()
    {
        // The conflict and the message have separate columns, because only the message may disable
        // Save.
        QTest::addColumn<ReceiverConfig>("receiver");
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<Typing>("typing");
        QTest::addColumn<Message>("conflict");
        QTest::addColumn<Message>("message");
        // Nothing is typed, so the warning has to be there as soon as the editor opens.
        QTest::newRow("a new receiver on the held default address")
            << ReceiverConfig(kStored) << true << Typing{}
            << Message("Channel 127.0.0.1:9000 is already held by receiver \"Склад\". Two links "
                       "writing to one address interleave, and the receiver sees frames made of "
                       "bytes from both.")
            << Message();
        // com3 and COM3 count as one port when channels are compared, while the warning shows the
        // name as it was typed.
        QTest::newRow("com3 typed while another holds COM3")
            << ReceiverConfig(kComReceiver) << false << Typing{{EditorField::comPort, "com3"}}
            << Message("Channel com3 · 9600-8-N-1 is already held by receiver \"Пульт COM\". "
                       "Two links writing to one address interleave, and the receiver sees "
                       "frames made of bytes from both.")
            << Message();
        // The typed host is trimmed and its case ignored to match cms.example.kz:9100. The warning
        // drops the blanks but keeps the capitals.
        QTest::newRow("the host in capitals with blanks")
            << kStored.at("10.0.0.9", 9000).build() << false
            << Typing{{EditorField::host, " CMS.Example.KZ "}, {EditorField::port, "9100"}}
            << Message("Channel CMS.Example.KZ:9100 is already held by receiver \"Офис\". Two "
                       "links writing to one address interleave, and the receiver sees frames "
                       "made of bytes from both.")
            << Message();
        // The receiver opens on port 9000, which Склад holds. Typing 9001 has to take the warning
        // away again, not only avoid a new one.
        QTest::newRow("moved to a free port")
            << ReceiverConfig(kStored) << false << Typing{{EditorField::port, "9001"}} << Message()
            << Message();
        QTest::newRow("an invalid address warns of nothing, the message says why")
            << ReceiverConfig(kStored) << false << Typing{{EditorField::port, "0"}} << Message()
            << Message(kPortRange);
    }
    void theConflictWarningLeavesSaveEnabled()
    {
        QFETCH(ReceiverConfig, receiver);
        QFETCH(bool, isNew);
        QFETCH(Typing, typing);
        QFETCH(Message, conflict);
        QFETCH(Message, message);
        ReceiverEditorWindow w;
        ReceiverEditorRequest request = w.request(receiver, isNew);
        // The keys name a channel, either as tcp with host and port or as serial with a port name,
        // and the values are the receivers that hold them. They have to be in the request before
        // it is opened.
        request.channelOwners = {{"tcp:127.0.0.1:9000", "Склад"},
                                 {"serial:COM3", "Пульт COM"},
                                 {"tcp:cms.example.kz:9100", "Офис"}};
        w.open(std::move(request));
        for (const auto& [field, text] : typing)
            w.type(field, text);
        QCOMPARE(w.conflict(), conflict);
        QCOMPARE(w.message(), message);
        // Depends on the message alone: rows with a conflict and no message still expect Save to
        // work.
        QCOMPARE(w.savePressable(), !message);
        w.pressSave();
        QCOMPARE(w.answers.size(), message ? 0 : 1);
    }

    // Another receiver's name as the server keeps it: the warning shows as much as a panel
    // reads, not a label of megabytes.
    void aHugeOwnerNameIsCutInTheWarning()
    {
        ReceiverEditorWindow w;
        ReceiverEditorRequest request = w.request(kStored);
        request.channelOwners = {{"tcp:127.0.0.1:9000", QString(100000, u'Щ')}};
        w.open(std::move(request));
        // Must come before the size check, which reads through the optional.
        QVERIFY(w.conflict());
        // The owner's name has 100,000 letters, and the limit covers the whole warning, its fixed
        // wording included.
        QVERIFY(w.conflict()->size() < 3000);
        QVERIFY(w.savePressable());
    }

    // The note says what the link test sends, for the protocol and the code being edited.
    void theTestNoteFollowsTheProtocolAndTheCode()
    {
        ReceiverEditorWindow w;
        ReceiverEditorDialog& dialog = w.open(kStored);
        FormSwitchRow* test = dialog.connectionTab()->testRow();
        // The note puts an E before the code, so the stored 602 reads as E602.
        QCOMPARE(test->note(),
                 QString("Event E602 to the receiver. Agree the interval with them."));
        // 130 is a number within 0 to 999, so the note follows it at once, with nothing saved.
        w.type(EditorField::testCode, "130");
        QCOMPARE(test->note(),
                 QString("Event E130 to the receiver. Agree the interval with them."));
        // A code that is no number is not what would be sent.
        w.type(EditorField::testCode, "13x");
        // The note goes back to the stored 602, not to the 130 typed just before: text that is no
        // number leaves the value the editor was opened with.
        QCOMPARE(test->note(),
                 QString("Event E602 to the receiver. Agree the interval with them."));
        pick(*dialog.connectionTab()->protocolField(), "sia-dc09");
        QCOMPARE(test->note(), QString("A NULL message (the SIA DC-09 link test) to the receiver, "
                                       "without an event code. Agree the interval with them."));
        setCurrentTexts(AppTextsRu);
        // The editor stays open while the language changes. Picking a protocol makes the note
        // again, and that is when it takes the Russian texts; the code is still 602.
        pick(*dialog.connectionTab()->protocolField(), "surgard");
        QCOMPARE(test->note(), QString("Событие E602 получателю. Период согласуйте с ним."));
    }

    // The list is read when the editor opens and on each refresh; a port that goes away takes
    // nothing typed with it, and a listing that fails leaves the list empty.
    void theComPortList()
    {
        ReceiverEditorWindow w;
        ReceiverEditorDialog& dialog = w.open(kComReceiver);
        ComPortLine* line = dialog.connectionTab()->comPortLine();
        // Reads the menu anew at each call, so the checks compare what is offered at that moment.
        const auto offered = [line] {
            QStringList names;
            for (QAction* action : line->menu()->actions())
                names << action->text();
            return names;
        };
        QCOMPARE(offered(), (QStringList{"/dev/ttyS0", "/dev/ttyUSB0"}));
        QVERIFY(line->menuButton()->isPressable());
        // Choosing an entry writes its name into the field, which the operator can also fill by
        // hand.
        line->menu()->actions().at(1)->trigger();
        QCOMPARE(line->input()->text(), QString("/dev/ttyUSB0"));

        // The adapter is pulled out while the editor is open.
        *w.ports = QStringList{"/dev/ttyS0"};
        // The source has changed but the menu has not: the ports are read at opening and on
        // refresh, not watched in between.
        QCOMPARE(offered(), (QStringList{"/dev/ttyS0", "/dev/ttyUSB0"}));
        line->refreshButton()->press();
        QCOMPARE(offered(), QStringList{"/dev/ttyS0"});
        // The chosen port is no longer offered, yet the field keeps it, so an adapter may be
        // unplugged during editing without losing the setting.
        QCOMPARE(line->input()->text(), QString("/dev/ttyUSB0"));
        *w.ports = QStringList{};
        line->refreshButton()->press();
        QVERIFY(offered().isEmpty());
        // With nothing to offer, the menu button is off instead of opening an empty menu.
        QVERIFY(!line->menuButton()->isPressable());
        QCOMPARE(w.message(), Message());
        w.pressSave();
        QCOMPARE(w.answers.size(), 1);
        // The port is saved although it is in no list, since the list only helps with typing and
        // is not a rule.
        QCOMPARE(w.answers.first()->serial.portName, QString("/dev/ttyUSB0"));

        ReceiverEditorWindow failing;
        ReceiverEditorRequest request = failing.request(kComReceiver);
        // Has to replace the window's own listing before open(), as the ports are first read
        // there. The exception must not come out of open().
        request.listPorts = []() -> QStringList { throw std::runtime_error("no /sys"); };
        ReceiverEditorDialog& other = failing.open(std::move(request));
        QVERIFY(other.comPorts().isEmpty());
        QVERIFY(!other.connectionTab()->comPortLine()->menuButton()->isPressable());
        failing.type(EditorField::comPort, "/dev/ttyACM0");
        // A listing that fails does not stop the work: a port typed by hand is enough to save.
        QVERIFY(failing.savePressable());
    }

    // Save answers the edited receiver; every other way out answers nothing; each answers once.
    void howItCloses_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<int>("deletes");
        QTest::newRow("Save") << "save" << true << 0;
        QTest::newRow("Enter in a field") << "enter" << true << 0;
        QTest::newRow("the close icon") << "close" << false << 0;
        QTest::newRow("the back arrow") << "back" << false << 0;
        QTest::newRow("Escape") << "escape" << false << 0;
        QTest::newRow("a click beside the card") << "beside" << false << 0;
        // Delete also closes the editor with one empty answer, and the request to delete is
        // counted apart from it.
        QTest::newRow("Delete receiver") << "delete" << false << 1;
    }
    void howItCloses()
    {
        QFETCH(QString, way);
        QFETCH(bool, saved);
        QFETCH(int, deletes);
        auto w = std::make_unique<ReceiverEditorWindow>();
        ReceiverEditorDialog& dialog = w->openWithDelete(kStored);
        // The name is changed first, so a saved answer can be told from the stored receiver, and
        // the other ways out have an edit to drop.
        w->type(EditorField::name, "Пульт 2");
        const QList<std::optional<ReceiverConfig>>* answers = &w->answers;
        // Enter here is the keypad's key, while the validation test uses Return. The click at 4, 4
        // lands on the dialog, which covers the window, but outside its card.
        if (way == "save")
            w->pressSave();
        else if (way == "enter")
            QTest::keyClick(fieldOf(dialog, EditorField::host), Qt::Key_Enter);
        else if (way == "close")
            dialog.titleBar()->closeButton()->press();
        else if (way == "back")
            dialog.titleBar()->backButton()->press();
        else if (way == "escape")
            QTest::keyClick(fieldOf(dialog, EditorField::port), Qt::Key_Escape);
        else if (way == "beside")
            QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(4, 4));
        else if (way == "delete")
            dialog.footer()->deleteButton()->press();
        // Pressed again, or closed some other way after: nothing more.
        if (w->dialog) {
            // A second way out is tried on the dialog that has already answered. If it is gone by
            // now there is nothing to press, hence the check around this.
            w->dialog->save();
            QTest::keyClick(w->dialog, Qt::Key_Escape);
        }
        // One answer in every row, in spite of the further save and Escape, so the caller can rely
        // on being called back a single time.
        QCOMPARE(answers->size(), 1);
        QCOMPARE(answers->first().has_value(), saved);
        if (saved)
            QCOMPARE(answers->first()->name, QString("Пульт 2"));
        QCOMPARE(w->deletes, deletes);
        // The dialog is not deleted within the call that closed it, so the check waits for the
        // event loop to do it.
        QTRY_VERIFY(!w->dialog);
    }

    // The opener going takes the editor along unanswered, its window going too; without a
    // window to lie over it answers nothing, after the caller's turn.
    void withoutItsOpener_data()
    {
        QTest::addColumn<bool>("windowGoes");
        QTest::newRow("the page that opened it goes") << false;
        QTest::newRow("the whole window goes") << true;
    }
    void withoutItsOpener()
    {
        QFETCH(bool, windowGoes);
        // Stands before the window on purpose: locals go in reverse order, so the list outlives
        // the window and the callback that refers to it.
        QList<std::optional<ReceiverConfig>> heard;
        auto window = std::make_unique<QWidget>();
        window->resize(1280, 800);
        window->show();
        auto* page = new QWidget(window.get());
        ReceiverEditorRequest request;
        request.receiver = kStored;
        request.listPorts = [] { return QStringList(); };
        QPointer<ReceiverEditorDialog> dialog = ReceiverEditorDialog::open(
            page, std::move(request),
            [&heard](std::optional<ReceiverConfig> answer) { heard.append(std::move(answer)); });
        // The dialog lies over the whole window, so its parent is the window and not the page. It
        // therefore has to notice by itself when the page goes.
        QVERIFY(dialog && dialog->parentWidget() == window.get());
        if (windowGoes) {
            window.reset();
            // The window owns the dialog and deletes it directly, so no wait is needed here.
            QVERIFY(!dialog);
        } else {
            delete page;
            // When only the page goes, the dialog hides at once and is deleted later from the
            // event loop, so for a moment it is hidden but still there.
            QVERIFY(dialog && dialog->isHidden());
            QTRY_VERIFY(!dialog);
        }
        // The opener that wanted the answer is gone, so not even an empty one may be sent.
        QVERIFY(heard.isEmpty());
    }

    void withoutAWindow()
    {
        QList<std::optional<ReceiverConfig>> heard;
        ReceiverEditorDialog::open(nullptr, {}, [&heard](std::optional<ReceiverConfig> answer) {
            heard.append(std::move(answer));
        });
        // Nothing has come by the time open() returns, so a caller can finish its own setup before
        // the callback runs.
        QVERIFY(heard.isEmpty());
        QTRY_COMPARE(heard.size(), 1);
        // The late answer is empty, the same as for an editor closed without saving.
        QVERIFY(!heard.first());
    }

    void titleArrowAndDelete_data()
    {
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<bool>("withDelete");
        QTest::addColumn<QString>("title");
        // The arrow goes by whether the receiver is new, and the delete button by whether the
        // request has a delete action; the third row shows that the two are independent.
        QTest::newRow("a new receiver") << true << false << "Add receiver";
        QTest::newRow("an existing one from the settings") << false << true << "Edit information";
        QTest::newRow("an existing one without a delete action")
            << false << false << "Edit information";
    }
    void titleArrowAndDelete()
    {
        QFETCH(bool, isNew);
        QFETCH(bool, withDelete);
        QFETCH(QString, title);
        ReceiverEditorWindow w;
        ReceiverEditorRequest request = w.request(kStored, isNew);
        // An action that does nothing is enough: the button depends on there being one.
        if (withDelete)
            request.onDelete = [] {};
        ReceiverEditorDialog& dialog = w.open(std::move(request));
        QCOMPARE(dialog.titleBar()->title(), title);
        // A button that does not apply is not made at all, so its getter gives null and callers
        // have to check.
        QCOMPARE(dialog.titleBar()->backButton() != nullptr, !isNew);
        QCOMPARE(dialog.footer()->deleteButton() != nullptr, withDelete);
    }

    // What the dropdowns, switches and sliders show of stored values they do not offer, and
    // that those stay unless changed.
    void storedValuesTheControlsDoNotOffer()
    {
        ReceiverEditorWindow w;
        ReceiverEditorDialog& dialog = w.open(kStored.with([](auto& r) {
            // Four values the controls have no place for: a length that is not offered, a timeout
            // past the slider's end, an interval missing from the list and an unknown protocol.
            r.objectNumberLength = 5;
            r.ackTimeout = std::chrono::seconds(120);
            r.testInterval = std::chrono::minutes(120);
            r.protocolId = "ademco";
        }));
        ReceiverConnectionTab& tab = *dialog.connectionTab();
        // The length is the value that does not survive: a stored 5 is shown as 4 and, as checked
        // below, saved as 4 without being touched.
        QCOMPARE(tab.objectNumberLengthField()->box()->currentText(), QString("4"));
        QCOMPARE(tab.ackTimeoutField()->valueText(), QString("120 s"));
        // The slider stops at its end, 60, while the label tells the real 120 s. Opening must not
        // write the slider's 60 back into the receiver.
        QCOMPARE(tab.ackTimeoutField()->slider()->value(), 60);
        // An index of -1 means no entry is chosen; the stored value appears as the placeholder
        // instead, so it is not mistaken for one of those offered.
        QCOMPARE(tab.testIntervalField()->box()->currentIndex(), -1);
        QCOMPARE(tab.testIntervalField()->box()->placeholderText(), QString("every 2 hours"));
        QCOMPARE(tab.protocolField()->box()->currentIndex(), -1);
        QCOMPARE(tab.protocolField()->box()->placeholderText(), QString("ADEMCO"));
        dialog.save();
        QCOMPARE(w.answers.size(), 1);
        const ReceiverConfig saved = *w.answers.first();
        QCOMPARE(saved.objectNumberLength, 4);
        QCOMPARE(saved.ackTimeout, ReceiverConfig::Duration(std::chrono::seconds(120)));
        QCOMPARE(saved.testInterval, ReceiverConfig::Duration(std::chrono::minutes(120)));
        QCOMPARE(saved.protocolId, QString("ademco"));
    }

    void theControlsChangeTheWorkingCopy()
    {
        ReceiverEditorWindow w;
        ReceiverEditorDialog& dialog = w.open(kStored);
        ReceiverConnectionTab& tab = *dialog.connectionTab();
        tab.ackTimeoutField()->slider()->setValue(30);
        QCOMPARE(tab.ackTimeoutField()->valueText(), QString("30 s"));
        tab.waitForAckRow()->toggle()->toggle();
        // The timeout is hidden once nothing waits for an acknowledgement, but the 30 s set before
        // still go into the result.
        QVERIFY(tab.ackTimeoutField()->isHidden());
        tab.keepaliveRow()->toggle()->toggle();
        QVERIFY(!tab.keepaliveIntervalField()->isHidden());
        QVERIFY(!tab.keepaliveBytesField()->isHidden());
        tab.keepaliveIntervalField()->slider()->setValue(45);
        w.type(EditorField::keepaliveBytes, "06");
        // The choice is made by the entry's value, here minutes, not by its place in the list.
        pick(*tab.testIntervalField(), 240);
        pick(*tab.objectNumberLengthField(), 6);
        pick(*tab.transportField(), enumIndex(RelayTransportKind::serial));
        QVERIFY(tab.tcpRows()->isHidden());
        QVERIFY(!tab.comRows()->isHidden());
        // A COM receiver without a port is refused, so one is typed before the save at the end.
        w.type(EditorField::comPort, "/dev/ttyUSB0");

        // Switching to SIA DC-09 hides the keepalive bytes and empties the frame tab to its
        // note; the bytes typed still go into the result.
        pick(*tab.protocolField(), "sia-dc09");
        QVERIFY(tab.keepaliveBytesField()->isHidden());
        ReceiverFrameFormatTab& frame = *dialog.frameFormatTab();
        QVERIFY(frame.surgardRows()->isHidden());
        QVERIFY(!frame.noSettingsNote()->isHidden());
        // The protocol goes back to what it was, so it does not appear among the changes expected
        // at the end.
        pick(*tab.protocolField(), "surgard");
        QVERIFY(!frame.surgardRows()->isHidden());
        frame.spaceRow()->toggle()->toggle();
        // The sample frame in the note is written without the space, so the operator sees the
        // effect of the switch.
        QCOMPARE(frame.spaceRow()->note(), QString("Frame like 5000181234E13201005"));
        pick(*frame.terminatorField(), enumIndex(SurgardTerminator::none));
        QCOMPARE(frame.terminatorField()->box()->currentText(), QString("no terminator"));
        // Both tabs work on one copy: switching loses nothing.
        dialog.selectTab(1);
        dialog.selectTab(0);
        QCOMPARE(fieldOf(dialog, EditorField::comPort)->text(), QString("/dev/ttyUSB0"));

        dialog.save();
        QCOMPARE(w.answers.size(), 1);
        // The result is the stored receiver with these changes and no others, so a control that
        // altered something else on the way would be caught. The keepalive bytes are still 06
        // after having been hidden.
        QCOMPARE(*w.answers.first(), kStored.with([](auto& r) {
            r.transport = RelayTransportKind::serial;
            r.serial.portName = "/dev/ttyUSB0";
            r.ackTimeout = std::chrono::seconds(30);
            r.waitForAck = false;
            r.keepaliveEnabled = true;
            r.keepaliveInterval = std::chrono::seconds(45);
            r.keepaliveHex = "06";
            r.testInterval = std::chrono::minutes(240);
            r.objectNumberLength = 6;
            r.surgardSpaceBeforeType = false;
            r.surgardTerminator = SurgardTerminator::none;
        }));
    }

    // The keyboard goes round the card's controls only, reaches the tabs and the switches, and
    // a field it reaches out of sight scrolls into view.
    void theKeyboardStaysOnTheCard()
    {
        // A window this low leaves little room for the form, which gives the check on scrolling
        // something to find.
        ReceiverEditorWindow w(QSize(956, 538));
        // This field can take focus and belongs to the window, not to the dialog, so Tab would
        // reach it if the editor let the focus out.
        auto* outside = new QLineEdit(&w.window);
        outside->move(2, 2);
        ReceiverEditorDialog& dialog = w.open(kStored);
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        // The editor opens with the name focused, and that is where the walk with Tab starts.
        QVERIFY(fieldOf(dialog, EditorField::name)->hasFocus());
        bool sawTab = false;
        bool sawSwitch = false;
        bool sawSave = false;
        QScrollArea* scroll = dialog.tabScrollArea(0);
        // The count has to cover a full round of the card. With more than 60 stops, Save might not
        // be reached and the check after the loop would fail.
        for (int i = 0; i < 60; ++i) {
            // The key goes to whichever widget has the focus now, so each turn moves on from the
            // last.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            QVERIFY(now != outside && dialog.isAncestorOf(now));
            sawTab |= dynamic_cast<TabStripItem*>(now) != nullptr;
            sawSwitch |= dynamic_cast<ToggleSwitch*>(now) != nullptr;
            sawSave |= now == dialog.footer()->saveButton();
            // The tabs and the footer are outside the scrolled form, so the check on being in view
            // applies only to widgets within it.
            if (scroll->widget()->isAncestorOf(now)) {
                const QRect shown(now->mapTo(scroll->viewport(), QPoint()), now->size());
                // Partly in view is enough, as a tall control need not fit whole.
                QVERIFY(scroll->viewport()->rect().intersects(shown));
            }
        }
        QVERIFY(sawTab && sawSwitch && sawSave);
        // A tab taken from the keyboard switches the page.
        TabStripItem* frameTab = dialog.tabStrip()->items().at(1);
        // The focus is set directly, as the loop has already shown that Tab can reach a tab item.
        frameTab->setFocus();
        QTest::keyClick(frameTab, Qt::Key_Space);
        QTRY_COMPARE(dialog.selectedTab(), 1);
        // The item is fetched again after the switch, and it must hold the focus so that the
        // keyboard can go on from the same tab.
        QVERIFY(dialog.tabStrip()->items().at(1)->hasFocus());
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the code moc
// makes for it has to be included after the class, as the last line does.
ZT_WIDGET_TEST_MAIN(ReceiverEditorDialogTest)
#include "ReceiverEditorDialogTest.moc"
