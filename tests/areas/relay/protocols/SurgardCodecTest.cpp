/*
 * Checks the frames and replies of the Surgard codec, whose frames carry no sequence, checksum or
 * time. Tables pair settings and an event with the exact bytes expected, so each field can be read
 * off by its position. Replies are single bytes and nothing is kept between reads, so a codec can
 * be made afresh for each check. The last test covers settings that the constructor refuses by
 * throwing an exception that names the problem.
 */
#include "areas/relay/protocols/SurgardCodec.h"
#include "areas/relay/protocols/FrameSettingsException.h"
#include "support/TestMain.h"

using namespace zt;

namespace {

// There are no defaults here, so each row shows the settings that shape its frame.
FrameSettings settings(const char* receiver, const char* line, int length, bool space,
                       SurgardTerminator terminator)
{
    FrameSettings s;
    s.receiverNumber = QString::fromUtf8(receiver);
    s.lineNumber = QString::fromUtf8(line);
    s.objectNumberLength = length;
    s.surgardSpaceBeforeType = space;
    s.surgardTerminator = terminator;
    return s;
}

// The id is the same for all events, since it does not appear in the frame.
CmsEvent cmsEvent(const char* objectNumber, int code, bool restore, int partition, int zone)
{
    CmsEvent e;
    e.id = QStringLiteral("e");
    e.objectNumber = QString::fromUtf8(objectNumber);
    e.code = code;
    e.restore = restore;
    e.partition = partition;
    e.zone = zone;
    return e;
}

} // namespace

class SurgardCodecTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A frame is 5, the receiver number, the line number, an optional space, 18, the account, E or
    // R, three digits of code, two of partition, three of zone and the terminator.
    void frames_data()
    {
        QTest::addColumn<FrameSettings>("settings");
        QTest::addColumn<CmsEvent>("event");
        QTest::addColumn<QByteArray>("frame");
        const auto dc4 = SurgardTerminator::dc4;
        QTest::newRow("new event, space before 18, DC4")
            << settings("01", "1", 4, true, dc4) << cmsEvent("1234", 130, false, 1, 5)
            << QByteArray("5011 181234E13001005\x14");
        QTest::newRow("no space before 18, a restore")
            << settings("01", "1", 4, false, dc4) << cmsEvent("1234", 401, true, 2, 0)
            << QByteArray("501118"
                          "1234R40102000\x14");
        QTest::newRow("CR") << settings("00", "0", 4, true, SurgardTerminator::cr)
                            << cmsEvent("1", 1, false, 0, 0)
                            << QByteArray("5000 180001E00100000\r");
        QTest::newRow("CR+LF") << settings("00", "0", 4, true, SurgardTerminator::crlf)
                               << cmsEvent("1", 1, false, 0, 0)
                               << QByteArray("5000 180001E00100000\r\n");
        QTest::newRow("no terminator")
            << settings("00", "0", 4, true, SurgardTerminator::none)
            << cmsEvent("1", 1, false, 0, 0) << QByteArray("5000 180001E00100000");
        QTest::newRow("short account padded")
            << settings("00", "0", 4, true, dc4) << cmsEvent("7", 602, false, 0, 0)
            << QByteArray("5000 180007E60200000\x14");
        // With no digit left the account is still filled to the configured length, giving 0000.
        QTest::newRow("no digits at all")
            << settings("00", "0", 4, true, dc4) << cmsEvent("A-B", 602, false, 0, 0)
            << QByteArray("5000 180000E60200000\x14");
        QTest::newRow("a longer account sent whole")
            << settings("00", "0", 4, true, dc4) << cmsEvent("12-34-56", 602, false, 0, 0)
            << QByteArray("5000 18123456E60200000\x14");
        QTest::newRow("a length of 6")
            << settings("00", "0", 6, true, dc4) << cmsEvent("42", 602, false, 0, 0)
            << QByteArray("5000 18000042E60200000\x14");
        // Of these characters only the plain 1 and 2 remain, and they are padded to 0012. A and b
        // would have counted as digits in a hexadecimal account.
        QTest::newRow("only decimal digits count, not hexadecimal or full-width ones")
            << settings("00", "0", 4, true, dc4) << cmsEvent("A1b2１", 602, false, 0, 0)
            << QByteArray("5000 180012E60200000\x14");
        QTest::newRow("numbers keep their last digits")
            << settings("00", "0", 4, true, dc4) << cmsEvent("1", 1602, false, 123, 1234)
            << QByteArray("5000 180001E60223234\x14");
        // Receiver and line numbers are neither filtered nor padded. The é goes out as the single
        // Latin-1 byte E9, and zone -5 loses its sign.
        QTest::newRow("receiver and line numbers as entered")
            << settings("A-1", "é", 4, true, dc4) << cmsEvent("1", 1, false, 0, -5)
            << QByteArray("5A-1\xE9 180001E00100005\x14");
    }
    void frames()
    {
        QFETCH(FrameSettings, settings);
        QFETCH(CmsEvent, event);
        QFETCH(QByteArray, frame);
        QCOMPARE(SurgardCodec(settings).encode(event), frame);
        // A link test has no form of its own here: setting the flag must leave the bytes
        // unchanged.
        CmsEvent test = event;
        test.linkTest = true;
        QCOMPARE(SurgardCodec(settings).encode(test), frame);
    }

    void keepalive_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<std::optional<QByteArray>>("frame");
        QTest::newRow("the configured bytes")
            << QByteArray("\x06\x14") << std::optional<QByteArray>("\x06\x14");
        // With no bytes configured there is no keepalive at all, which is not the same as an empty
        // frame.
        QTest::newRow("none configured") << QByteArray() << std::optional<QByteArray>();
    }
    void keepalive()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(std::optional<QByteArray>, frame);
        FrameSettings s;
        s.keepaliveBytes = bytes;
        QCOMPARE(SurgardCodec(s).keepaliveFrame(), frame);
    }

    void replies_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<ReplyKind>>("replies");
        using R = QList<ReplyKind>;
        QTest::newRow("ack, nak, ack")
            << QByteArray("\x06\x15\x06") << R{ReplyKind::ack, ReplyKind::nak, ReplyKind::ack};
        // The size is given because the zero byte would otherwise end the literal. 0x86 and 0x95
        // are the ACK and NAK bytes with the top bit set, so bytes must be compared in full, not
        // by their low seven bits.
        QTest::newRow("other bytes are ignored")
            << QByteArray("A\x00\x14\r\x86\x95\x06", 7) << R{ReplyKind::ack};
        QTest::newRow("nothing") << QByteArray() << R{};
    }
    void replies()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<ReplyKind>, replies);
        SurgardCodec codec{FrameSettings()};
        QCOMPARE(codec.parseReplies(bytes), replies);
        // Nothing is held between reads.
        QCOMPARE(codec.parseReplies(QByteArray()), QList<ReplyKind>());
    }

    // Values that cannot be sent as they stand are refused when the codec is made, before any
    // frame exists.
    void settingsNoFrameCanCarryAreRefused_data()
    {
        QTest::addColumn<FrameSettings>("settings");
        QTest::addColumn<ReceiverIssue>("issue");
        // The letter looks like a Latin O but has no place in Latin-1, so it cannot be sent as one
        // byte. The issue names that character alone, not the whole number.
        QTest::newRow("a Cyrillic letter in the receiver number")
            << settings("0О", "0", 4, true, SurgardTerminator::dc4)
            << ReceiverIssue{ReceiverProblem::receiverNumberNotFramable, "О"};
        // CR is refused even though this codec ends its frames with DC4. As it cannot be seen in a
        // message, it is named by its code point.
        QTest::newRow("a terminator byte in the line number")
            << settings("00", "1\r", 4, true, SurgardTerminator::dc4)
            << ReceiverIssue{ReceiverProblem::lineNumberNotFramable, "U+000D"};
        QTest::newRow("an account length that would pad a frame to megabytes")
            << settings("00", "0", 1'000'000, true, SurgardTerminator::dc4)
            << ReceiverIssue{ReceiverProblem::objectNumberLengthTooLong, "1000000"};
    }
    void settingsNoFrameCanCarryAreRefused()
    {
        QFETCH(FrameSettings, settings);
        QFETCH(ReceiverIssue, issue);
        try {
            // The constructor has to throw. If it returns, QFAIL on the next line ends the row as
            // failed.
            SurgardCodec codec(settings);
            QFAIL("made a codec that would alter its frames");
        } catch (const FrameSettingsException& refused) {
            QCOMPARE(refused.issue(), issue);
            QCOMPARE(refused.message(), issue.message());
        }
    }
};

ZT_TEST_MAIN(SurgardCodecTest)
#include "SurgardCodecTest.moc"
