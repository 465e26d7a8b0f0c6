/*
 * Checks how the codec turns events and keepalives into SIA DC-09 frames and how it reads a
 * receiver's replies. Small helpers build settings, events and replies, and take a finished frame
 * apart again, so that most tests compare only a body or a sequence number. The codec under test
 * carries state from call to call: the sequence number being awaited, bytes of an unfinished reply
 * and an offset to the receiver's clock. Many tests are therefore ordered scripts of encode,
 * parseReplies and reset on one codec. A fake clock fixes the timestamps, except in the test that
 * reads the system clock.
 */
#include "areas/relay/protocols/SiaDc09Codec.h"
#include "areas/relay/protocols/Crc16Arc.h"
#include "support/FakeTime.h"
#include "support/LogRecorder.h"
#include "support/TestMain.h"

#include <QtCore/QTimeZone>

using namespace zt;
using namespace zt::testing;

namespace {

// The result is in UTC, so the expected stamps do not depend on the time zone of the machine that
// runs the tests.
QDateTime utc(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone::utc());
}

// The account length defaults to 4, which is why object number "1" shows up as 0001 in most
// expected bodies.
FrameSettings settings(const char* receiver, const char* line, int length = 4)
{
    FrameSettings s;
    s.receiverNumber = QString::fromUtf8(receiver);
    s.lineNumber = QString::fromUtf8(line);
    s.objectNumberLength = length;
    return s;
}

CmsEvent cmsEvent(const char* id, const char* objectNumber, int code, bool restore, int partition,
                  int zone)
{
    CmsEvent e;
    e.id = QString::fromUtf8(id);
    e.objectNumber = QString::fromUtf8(objectNumber);
    e.code = code;
    e.restore = restore;
    e.partition = partition;
    e.zone = zone;
    return e;
}

// A whole frame: LF, CRC and length in hexadecimal, the body, CR.
QByteArray framed(const char* crc, const char* length, const QByteArray& body)
{
    // The literals are wrapped in QByteArray before they are joined, since '\n' added to a bare
    // pointer would be pointer arithmetic and not concatenation.
    return '\n' + QByteArray(crc) + QByteArray(length) + body + '\r';
}

// The body of a frame whose framing is sound. The CRC is checked against frames worked out by
// hand in referenceFrames, so that here it only has to agree with itself.
QByteArray bodyOf(const QByteArray& frame)
{
    // Ten bytes are the frame around an empty body: LF, four CRC digits, four length digits and
    // CR. The size is tested first, so front() and back() are not reached for an empty array.
    if (frame.size() < 10 || frame.front() != '\n' || frame.back() != '\r')
        return "<not framed>";
    // The body starts at offset 9, after LF (0), the CRC (1 to 4) and the length (5 to 8). Taking
    // size - 10 bytes leaves out the closing CR.
    const QByteArray body = frame.mid(9, frame.size() - 10);
    bool ok = false;
    // toInt runs before ok is read, because || evaluates its left side first. A length field that
    // is not hexadecimal gives 0 and clears ok, so it is caught even when the body is empty.
    if (frame.mid(5, 4).toInt(&ok, 16) != body.size() || !ok)
        return "<wrong length>";
    // The CRC covers the body alone and has to be four upper-case digits with leading zeros: 0x0A1
    // must appear as 00A1.
    if (frame.mid(1, 4) != QByteArray::number(crc16Arc(body), 16).toUpper().rightJustified(4, '0'))
        return "<wrong CRC>";
    return body;
}

// Takes the four characters after the quote that closes the token. The search starts at 1 to pass
// the opening quote. When bodyOf returns one of its error texts there is no quote, so the result
// is the start of that text, such as "<wro", and the comparison with a number fails.
QByteArray sequenceOf(const QByteArray& frame)
{
    const QByteArray body = bodyOf(frame);
    const qsizetype close = body.indexOf('"', 1);
    return body.mid(close + 1, 4);
}

// Each reply gets the same CRC and length digits whatever its body, so the expected results rest
// on the quoted token and the text after it, not on those eight digits.
QByteArray reply(const char* token, const char* rest = "")
{
    return "\n9A2D0014\"" + QByteArray(token) + '"' + QByteArray(rest) + '\r';
}

} // namespace

// Qt Test calls each private slot as a test of its own, and a slot named with _data supplies the
// rows for the slot of the same name. Codecs and clocks are local to a slot, so no state passes
// from one test to another.
class SiaDc09CodecTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Pins the checksum itself with the customary check string. The other tests compute the
    // expected CRC with the same function, so apart from referenceFrames they would not notice a
    // change in it.
    void crcCheckValue()
    {
        QCOMPARE(crc16Arc("123456789"), quint16(0xBB3D));
        QCOMPARE(crc16Arc(""), quint16(0));
    }

    // The frames are encoded while the table is being built, and the rows hold finished bytes. The
    // order of the statements matters here, since the second codec counts its frames from row to
    // row.
    void referenceFrames_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QByteArray>("expected");

        FakeTime first(utc(2026, 12, 14, 14, 35, 7));
        SiaDc09Codec one(settings("12", "3"), first);
        // In 1132 the leading 1 marks a new event and 132 is its code; 01 is the partition and 005
        // the zone. The body is 62 bytes long, hence 003E.
        QTest::newRow("an ordinary event")
            << one.encode(cmsEvent("e1", "1234", 132, false, 1, 5))
            << framed("778D", "003E",
                      R"("ADM-CID"0001R12L3#1234[#1234|1132 01 005]_14:35:07,12-14-2026)");

        FakeTime second(utc(2027, 1, 3, 9, 5, 0));
        SiaDc09Codec two(settings("00", "0"), second);
        // This frame is thrown away. It uses up 0001, so that the next event is numbered 0002.
        two.encode(cmsEvent("e0", "1", 1, false, 0, 0));
        // A restore puts 3 before the code, giving 3401. Receiver "00" leaves out the R field, so
        // the body is three bytes shorter than the one above: 59, or 003B.
        QTest::newRow("a restore, second frame, no receiver field")
            << two.encode(cmsEvent("e2", "42", 401, true, 2, 0))
            << framed("B3CF", "003B",
                      R"("ADM-CID"0002L0#0042[#0042|3401 02 000]_09:05:00,01-03-2027)");

        // The test account "000" is padded to the account length like any other account: 0000,
        // and the CRC and length follow from that body.
        QTest::newRow("keepalive, the test account padded to its length")
            << *two.keepaliveFrame()
            << framed("C728", "0027", R"("NULL"0000L0#0000[]_09:05:00,01-03-2027)");
    }
    void referenceFrames()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QByteArray, expected);
        QCOMPARE(frame, expected);
    }

    // An account keeps only hexadecimal digits, in upper case, and is filled with zeros on the
    // left. The width is the configured length held between 3 and 16, and of a longer number the
    // last sixteen digits remain. A number between the width and sixteen digits is not cut.
    void accounts_data()
    {
        QTest::addColumn<QString>("objectNumber");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("account");
        QTest::newRow("non-hexadecimal characters go, the rest in upper case")
            << "A-12b" << 4 << QByteArray("A12B");
        QTest::newRow("nothing left") << "" << 4 << QByteArray("000");
        // With no digit left the account is 000 whatever the length. Padding to 8 would have given
        // 00000000.
        QTest::newRow("only non-hexadecimal characters") << "Жы-" << 8 << QByteArray("000");
        QTest::newRow("padded to the length") << "7" << 6 << QByteArray("000007");
        QTest::newRow("never shorter than three") << "7" << 0 << QByteArray("007");
        QTest::newRow("a negative length is three") << "7" << -4 << QByteArray("007");
        QTest::newRow("a longer number is sent whole") << "123456" << 4 << QByteArray("123456");
        // The first four of the twenty digits, 0123, are dropped. The cut comes from the limit of
        // sixteen, not from the length of 4.
        QTest::newRow("twenty digits keep their last sixteen, in upper case")
            << "0123456789abcdefABCD" << 4 << QByteArray("456789ABCDEFABCD");
        QTest::newRow("sixteen digits are upper-cased")
            << "0123456789abcdef" << 4 << QByteArray("0123456789ABCDEF");
        QTest::newRow("a length beyond sixteen keeps sixteen, in upper case")
            << "a12b" << 20 << QByteArray("000000000000A12B");
        // The dash goes before the digits are counted. That leaves seventeen, and the cut to
        // sixteen removes the leading f.
        QTest::newRow("seventeen digits with other characters between")
            << "f-0123456789abcdef" << 4 << QByteArray("0123456789ABCDEF");
        QTest::newRow("full-width digits are not hexadecimal") << "１２" << 4 << QByteArray("000");
    }
    void accounts()
    {
        QFETCH(QString, objectNumber);
        QFETCH(int, length);
        QFETCH(QByteArray, account);
        FakeTime clock;
        SiaDc09Codec codec(settings("0", "0", length), clock);
        // The pointer from qPrintable lives until the end of the full expression, which is enough
        // because cmsEvent copies the text into a QString within it.
        const QByteArray body =
            bodyOf(codec.encode(cmsEvent("e", qPrintable(objectNumber), 1, false, 0, 0)));
        // The account stands twice in the body, before the bracket and inside it, and both places
        // must show the same digits.
        QVERIFY2(body.contains("#" + account + "[#" + account + "|"), body.constData());
    }

    // The R field is left out when the receiver number has no hexadecimal digit or only zeros;
    // otherwise its digits are kept as entered, in upper case. The L field is always present and
    // falls back to 0 only when no digit is left, so "00" stays L00.
    void receiverAndLineFields_data()
    {
        QTest::addColumn<QString>("receiver");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QByteArray>("fields");
        QTest::newRow("empty receiver number") << ""
                                               << "3" << QByteArray("0001L3#");
        QTest::newRow("receiver 0") << "0"
                                    << "3" << QByteArray("0001L3#");
        QTest::newRow("receiver 000") << "000"
                                      << "3" << QByteArray("0001L3#");
        QTest::newRow("receiver 1A") << "1A"
                                     << "3" << QByteArray("0001R1AL3#");
        QTest::newRow("receiver in lower case, leading zero kept")
            << "01a"
            << "3" << QByteArray("0001R01AL3#");
        QTest::newRow("non-hexadecimal characters dropped") << "R-12"
                                                            << "L 3" << QByteArray("0001R12L3#");
        QTest::newRow("an empty line number is line 0") << "12"
                                                        << "" << QByteArray("0001R12L0#");
        QTest::newRow("a line number with no hexadecimal digit is line 0")
            << "12"
            << "-x " << QByteArray("0001R12L0#");
        QTest::newRow("a line number 00 stays as written") << "12"
                                                           << "00" << QByteArray("0001R12L00#");
        QTest::newRow("a line number in lower case") << ""
                                                     << "a1" << QByteArray("0001LA1#");
        // The digits of this row and the last one are too many for a 64-bit integer. Deciding
        // whether a receiver number is zero has to look at the characters, since converting the
        // text to an integer would overflow.
        QTest::newRow("a long receiver number of zeros is none") << "00000000000000000000000"
                                                                 << "1" << QByteArray("0001L1#");
        QTest::newRow("a long receiver number is kept")
            << "10000000000000000000000"
            << "1" << QByteArray("0001R10000000000000000000000L1#");
    }
    void receiverAndLineFields()
    {
        QFETCH(QString, receiver);
        QFETCH(QString, line);
        QFETCH(QByteArray, fields);
        FakeTime clock;
        SiaDc09Codec codec(settings(qPrintable(receiver), qPrintable(line)), clock);
        const QByteArray body = bodyOf(codec.encode(cmsEvent("e", "1", 1, false, 0, 0)));
        // The expected fields end in '#', so a stray character between the line number and the
        // account fails the row.
        QVERIFY2(body.startsWith("\"ADM-CID\"" + fields), body.constData());
    }

    // Code, partition and zone have fixed widths of 3, 2 and 3 digits. A number that is too large
    // loses its leading digits, so that the fields after it stay in place.
    void numberFieldsKeepTheirLastDigits()
    {
        FakeTime clock(utc(2026, 1, 2, 3, 4, 5));
        SiaDc09Codec codec(settings("0", "0"), clock);
        // 1602 becomes 602 behind the 3 of a restore, partition 123 becomes 23 and zone 1234
        // becomes 234.
        QCOMPARE(bodyOf(codec.encode(cmsEvent("e", "1", 1602, true, 123, 1234))),
                 QByteArray(R"("ADM-CID"0001L0#0001[#0001|3602 23 234]_03:04:05,01-02-2026)"));
        // A negative number is sent without its sign: -7 as 007, -1 as 01 and -5 as 005.
        QCOMPARE(bodyOf(codec.encode(cmsEvent("f", "1", -7, false, -1, -5))),
                 QByteArray(R"("ADM-CID"0002L0#0001[#0001|1007 01 005]_03:04:05,01-02-2026)"));
    }

    // A link test has the empty brackets of a keepalive, and its code 602 does not appear. It
    // differs in taking a real sequence number and waiting for it, so that its acknowledgement can
    // be told from a keepalive's.
    void linkTestIsANullMessageWithASequence()
    {
        FakeTime clock(utc(2026, 1, 2, 3, 4, 5));
        SiaDc09Codec codec(settings("0", "0"), clock);
        CmsEvent test = cmsEvent("t", "000", 602, false, 0, 0);
        test.linkTest = true;
        QCOMPARE(bodyOf(codec.encode(test)),
                 QByteArray(R"("NULL"0001L0#0000[]_03:04:05,01-02-2026)"));
        QCOMPARE(codec.awaitedSequence(), std::optional<QString>("0001"));
    }

    // An event keeps its number while it is unacknowledged, however often it is encoded and even
    // after a NAK. An accepted ACK ends the wait, after which the same id counts as a new message
    // and takes the next number.
    void sequences()
    {
        FakeTime clock;
        SiaDc09Codec codec(settings("0", "0"), clock);
        const CmsEvent a = cmsEvent("a", "1", 1, false, 0, 0);
        const CmsEvent b = cmsEvent("b", "1", 1, false, 0, 0);
        QCOMPARE(sequenceOf(codec.encode(a)), QByteArray("0001"));
        QCOMPARE(sequenceOf(codec.encode(a)), QByteArray("0001"));
        QCOMPARE(codec.parseReplies(reply("NAK")), QList{ReplyKind::nak});
        QCOMPARE(sequenceOf(codec.encode(a)), QByteArray("0001"));
        QCOMPARE(codec.parseReplies(reply("ACK", "0001L0#0001[]")), QList{ReplyKind::ack});
        QCOMPARE(codec.awaitedSequence(), std::nullopt);
        QCOMPARE(sequenceOf(codec.encode(a)), QByteArray("0002"));
        // A keepalive neither uses up a number nor disturbs the wait: event a is still 0002
        // afterwards.
        QCOMPARE(sequenceOf(*codec.keepaliveFrame()), QByteArray("0000"));
        QCOMPARE(sequenceOf(codec.encode(a)), QByteArray("0002"));
        // A different id takes a new number even though 0002 has not been acknowledged.
        QCOMPARE(sequenceOf(codec.encode(b)), QByteArray("0003"));
    }

    // The channel reopens after a missing acknowledgement and resends: a receiver that knows
    // repeats by account and sequence must see the same number, or it raises the alarm twice.
    void resendAfterResetKeepsItsSequence_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("afterReset");
        QTest::addColumn<QByteArray>("sequence");
        QTest::addColumn<QByteArray>("next");
        QTest::newRow("the same event")
            << QByteArray("a") << QByteArray("a") << QByteArray("0002") << QByteArray("0003");
        QTest::newRow("another event takes the next number")
            << QByteArray("a") << QByteArray("b") << QByteArray("0003") << QByteArray("0004");
    }
    void resendAfterResetKeepsItsSequence()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, afterReset);
        QFETCH(QByteArray, sequence);
        QFETCH(QByteArray, next);
        FakeTime clock;
        SiaDc09Codec codec(settings("0", "0"), clock);
        // The first event takes 0001 and is acknowledged, so the event encoded before the reset is
        // 0002. The expected number thus also shows that reset does not start the count again.
        codec.encode(cmsEvent("first", "1", 1, false, 0, 0));
        QCOMPARE(codec.parseReplies(reply("ACK", "0001")), QList{ReplyKind::ack});
        codec.encode(cmsEvent(before.constData(), "1", 1, false, 0, 0));
        codec.reset();
        QCOMPARE(sequenceOf(codec.encode(cmsEvent(afterReset.constData(), "1", 1, false, 0, 0))),
                 sequence);
        QCOMPARE(codec.awaitedSequence(), std::optional<QString>(QString::fromLatin1(sequence)));
        QCOMPARE(codec.parseReplies(reply("ACK", sequence.constData())), QList{ReplyKind::ack});
        // Id "c" occurs in no row, so it has to take a fresh number, which shows that the count
        // goes on from the resent frame.
        QCOMPARE(sequenceOf(codec.encode(cmsEvent("c", "1", 1, false, 0, 0))), next);
    }

    void sequenceWrapsPast9999WithoutZero()
    {
        FakeTime clock;
        SiaDc09Codec codec(settings("0", "0"), clock);
        QByteArray last;
        // Each id differs from the one before, so each call moves the number on by one without any
        // acknowledgement. After 9999 comes 0001, because 0000 belongs to keepalives.
        for (int i = 1; i <= 9999; ++i)
            last = codec.encode(cmsEvent(qPrintable(QString::number(i)), "1", 1, false, 0, 0));
        QCOMPARE(sequenceOf(last), QByteArray("9999"));
        QCOMPARE(sequenceOf(codec.encode(cmsEvent("next", "1", 1, false, 0, 0))),
                 QByteArray("0001"));
    }

    // While a sequence is awaited, an ACK counts only if it carries exactly that number; any other
    // ACK yields nothing. When nothing is awaited, any ACK counts, even one without a full number.
    // A refusal counts in both cases and needs no number.
    void acknowledgements_data()
    {
        QTest::addColumn<bool>("awaiting");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<ReplyKind>>("replies");
        using R = QList<ReplyKind>;
        QTest::newRow("the awaited sequence")
            << true << reply("ACK", "0001L0#1234[]") << R{ReplyKind::ack};
        QTest::newRow("a keepalive's late 0000 is not the event's")
            << true << reply("ACK", "0000L0#0000[]") << R{};
        QTest::newRow("0000 while nothing is awaited")
            << false << reply("ACK", "0000L0#0000[]") << R{ReplyKind::ack};
        QTest::newRow("the event's ACK after a keepalive's")
            << true << reply("ACK", "0000") + reply("ACK", "0001") << R{ReplyKind::ack};
        QTest::newRow("a late acknowledgement of another frame")
            << true << reply("ACK", "0002L0#1234[]") << R{};
        QTest::newRow("too short for a sequence, while awaiting")
            << true << reply("ACK", "01") << R{};
        QTest::newRow("too short for a sequence, nothing awaited")
            << false << reply("ACK", "01") << R{ReplyKind::ack};
        QTest::newRow("any sequence while nothing is awaited")
            << false << reply("ACK", "0042") << R{ReplyKind::ack};
        QTest::newRow("the token in lower case")
            << true << reply("ack", "0001") << R{ReplyKind::ack};
        // The message is trimmed at both ends, and the byte 0xA0 counts as a blank too. The LF,
        // CRC and length before the token may be absent.
        QTest::newRow("blanks around the message")
            << true << QByteArray(" \t\"ACK\"0001 \xA0\r") << R{ReplyKind::ack};
        QTest::newRow("a blank after three digits is no sequence")
            << true << QByteArray("\"ACK\"000 \r") << R{};
        QTest::newRow("DUH is a refusal") << true << reply("DUH") << R{ReplyKind::nak};
        QTest::newRow("another token") << true << reply("ADM-CID", "0001") << R{};
        QTest::newRow("one quote only") << true << QByteArray("\"ACK0001\r") << R{};
        QTest::newRow("no quotes") << true << QByteArray("ACK0001\r") << R{};
        QTest::newRow("empty messages") << true << QByteArray("\r\r\n\r") << R{};
        QTest::newRow("two replies in one read")
            << true << reply("NAK") + reply("ACK", "0001") << R{ReplyKind::nak, ReplyKind::ack};
        // 0001 ends the wait, so 0007 is judged as if nothing were awaited and is accepted as
        // well.
        QTest::newRow("the first accepted ACK ends the wait, a second is taken too")
            << true << reply("ACK", "0001") + reply("ACK", "0007")
            << R{ReplyKind::ack, ReplyKind::ack};
        QTest::newRow("a reply without its CR waits")
            << true << reply("ACK", "0001").chopped(1) << R{};
    }
    void acknowledgements()
    {
        QFETCH(bool, awaiting);
        QFETCH(QByteArray, bytes);
        QFETCH(QList<ReplyKind>, replies);
        FakeTime clock;
        SiaDc09Codec codec(settings("0", "0"), clock);
        // The first encode of a new codec makes 0001 the awaited sequence, which is the number the
        // rows refer to.
        if (awaiting)
            codec.encode(cmsEvent("a", "1", 1, false, 0, 0));
        QCOMPARE(codec.parseReplies(bytes), replies);
    }

    // Reads from a connection can break off at any byte, so the outcome must not depend on where.
    // Replies, clock offset and held bytes are compared between one whole read and the same stream
    // cut at each pair of places.
    void repliesSplitAnywhereGiveTheSameResults()
    {
        // The noise yields nothing, 0001 ends the wait and 0009 is then accepted. The last ACK
        // lacks its CR, so it gives no reply and stays behind as pending bytes.
        const QByteArray stream = reply("NAK", "0001R1L1#1234[]_10:00:00,12-14-2026") + "noise\r" +
                                  reply("ACK", "0001") + reply("ACK", "0009") +
                                  reply("ack", "0001").chopped(1);
        const QList<ReplyKind> expected{ReplyKind::nak, ReplyKind::ack, ReplyKind::ack};
        // The cuts must be in ascending order, because sliced needs a length that is not negative.
        // Each run starts with a new codec and clock, so earlier cuts leave nothing behind.
        const auto run = [&](const QList<qsizetype>& cuts) {
            FakeTime clock(utc(2026, 12, 14, 9, 59, 30));
            SiaDc09Codec codec(settings("0", "0"), clock);
            codec.encode(cmsEvent("a", "1", 1, false, 0, 0));
            QList<ReplyKind> got;
            qsizetype from = 0;
            for (qsizetype cut : cuts) {
                got += codec.parseReplies(QByteArrayView(stream).sliced(from, cut - from));
                from = cut;
            }
            got += codec.parseReplies(QByteArrayView(stream).sliced(from));
            return std::tuple(got, codec.clockOffsetMs(), codec.pendingReplyBytes());
        };
        const auto whole = run({});
        QCOMPARE(std::get<0>(whole), expected);
        // The NAK names 10:00:00 while the fake clock stands at 09:59:30.
        QCOMPARE(std::get<1>(whole), qint64(30'000));
        for (qsizetype i = 0; i <= stream.size(); ++i) {
            // Starting j at i includes equal cuts, and i and j also reach both ends of the stream,
            // so empty reads are tried too.
            for (qsizetype j = i; j <= stream.size(); ++j) {
                if (run({i, j}) != whole)
                    QFAIL(qPrintable(QStringLiteral("cut at %1 and %2").arg(i).arg(j)));
            }
        }
        QList<qsizetype> everyByte;
        for (qsizetype i = 1; i < stream.size(); ++i)
            everyByte.append(i);
        QVERIFY(run(everyByte) == whole);
    }

    // Bytes without a CR are held up to 4096 and dropped as a whole beyond that. The ACK sent
    // afterwards tells which happened: after 4000 and 96 bytes it is swallowed by the held
    // garbage, after 4000 and 97 it is read cleanly.
    void incompleteReplyDataIsBounded_data()
    {
        QTest::addColumn<QList<int>>("reads");
        QTest::addColumn<QList<ReplyKind>>("replies");
        // A quote first, so that held garbage would spoil the token of what follows.
        QTest::newRow("4096 bytes are held") << QList<int>{4096} << QList<ReplyKind>{};
        QTest::newRow("4097 are dropped") << QList<int>{4097} << QList<ReplyKind>{ReplyKind::ack};
        QTest::newRow("over two reads") << QList<int>{4000, 97} << QList<ReplyKind>{ReplyKind::ack};
        QTest::newRow("just within, over two reads") << QList<int>{4000, 96} << QList<ReplyKind>{};
    }
    void incompleteReplyDataIsBounded()
    {
        QFETCH(QList<int>, reads);
        QFETCH(QList<ReplyKind>, replies);
        FakeTime clock;
        SiaDc09Codec codec(settings("0", "0"), clock);
        bool first = true;
        for (int size : reads) {
            QByteArray garbage(size, 'x');
            // Only the first read opens with a quote, so two reads add up to the same bytes as one
            // read of their total size.
            if (first)
                garbage[0] = '"';
            first = false;
            QVERIFY(codec.parseReplies(garbage).isEmpty());
            QVERIFY(codec.pendingReplyBytes() <= SiaDc09Codec::maxPendingReplyBytes);
        }
        // Nothing is awaited here, so 0000 is accepted if the token can be read. The CR completes
        // the message in either case, which is why no bytes remain pending.
        QCOMPARE(codec.parseReplies("\"ACK\"0000\r"), replies);
        QCOMPARE(codec.pendingReplyBytes(), 0);
    }

    // A refusal that carries a timestamp sets the offset between the receiver's clock and ours.
    // Stamps more than 24 hours away are not followed and are reported in a warning; exactly
    // 86,400 seconds is still accepted.
    void clockCorrection_data()
    {
        QTest::addColumn<QByteArray>("refusal");
        QTest::addColumn<qint64>("offsetMs");
        // The time named in the warning when the receiver's clock is not followed.
        QTest::addColumn<QString>("ignored");
        QTest::newRow("NAK 30 s ahead")
            << reply("NAK", "0000R0L0A0#0[]_10:00:00,12-14-2026") << qint64(30'000) << QString();
        QTest::newRow("DUH behind")
            << reply("DUH", "_09:00:00,12-14-2026") << qint64(-3'570'000) << QString();
        // Only the first complete stamp is used. The second would have given an offset of one hour
        // and 30 seconds.
        QTest::newRow("the first timestamp counts")
            << reply("NAK", "_10:00:00,12-14-2026_11:00:00,12-14-2026") << qint64(30'000)
            << QString();
        QTest::newRow("a partial stamp before a whole one")
            << reply("NAK", "_10:00,_10:00:00,12-14-2026") << qint64(30'000) << QString();
        QTest::newRow("no timestamp keeps the offset")
            << reply("NAK", "0000") << qint64(5'000) << QString();
        // Month 13 matches the shape of a stamp but names no date, so the earlier offset of 5
        // seconds stays and no warning is expected.
        QTest::newRow("a stamp that names no time keeps it")
            << reply("NAK", "_10:00:00,13-14-2026") << qint64(5'000) << QString();
        QTest::newRow("an ACK sets no clock")
            << reply("ACK", "0000_10:00:00,12-14-2026") << qint64(5'000) << QString();
        QTest::newRow("a day ahead is followed")
            << reply("NAK", "_09:59:30,12-15-2026") << qint64(86'400'000) << QString();
        QTest::newRow("a day behind is followed")
            << reply("DUH", "_09:59:30,12-13-2026") << qint64(-86'400'000) << QString();
        QTest::newRow("a second beyond a day ahead is not")
            << reply("NAK", "_09:59:31,12-15-2026") << qint64(5'000)
            << QString("2026-12-15 09:59:31 UTC");
        QTest::newRow("a second beyond a day behind is not")
            << reply("DUH", "_09:59:29,12-13-2026") << qint64(5'000)
            << QString("2026-12-13 09:59:29 UTC");
        QTest::newRow("the year 1") << reply("NAK", "_00:00:00,01-01-0001") << qint64(5'000)
                                    << QString("0001-01-01 00:00:00 UTC");
        QTest::newRow("the year 9999") << reply("NAK", "_23:59:59,12-31-9999") << qint64(5'000)
                                       << QString("9999-12-31 23:59:59 UTC");
    }
    void clockCorrection()
    {
        QFETCH(QByteArray, refusal);
        QFETCH(qint64, offsetMs);
        QFETCH(QString, ignored);
        FakeTime clock(utc(2026, 12, 14, 9, 59, 25));
        SiaDc09Codec codec(settings("0", "0"), clock);
        // Starts from an offset of 5 seconds, so that a row whose stamp is ignored can be told
        // from one that sets the offset to zero.
        codec.parseReplies(reply("NAK", "_09:59:30,12-14-2026"));
        QCOMPARE(codec.clockOffsetMs(), qint64(5'000));
        // Our clock now reads 09:59:30. The rows are measured from there and not from the
        // corrected time: 10:00:00 gives 30,000 ms, not 25,000.
        clock.advanceMs(5'000);
        LogRecorder log;
        codec.parseReplies(refusal);
        QCOMPARE(codec.clockOffsetMs(), offsetMs);
        QStringList warnings;
        if (!ignored.isEmpty())
            warnings << "Часы приёмника расходятся с нашими больше чем на сутки (" + ignored +
                            "), поправка не принята";
        QCOMPARE(log.at(AppLogger::Level::warning), warnings);
        // Counting all lines shows that nothing was logged at another level either.
        QCOMPARE(log.lines.size(), warnings.size());
    }

    // Receivers read the year as four digits, whatever our clock says.
    void timestampYearHasFourDigits_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QByteArray>("stamp");
        QTest::newRow("the year 1") << utc(1, 1, 1, 0, 0, 0) << QByteArray("_00:00:00,01-01-0001");
        QTest::newRow("the year 999")
            << utc(999, 6, 30, 12, 0, 0) << QByteArray("_12:00:00,06-30-0999");
        QTest::newRow("the year 9999")
            << utc(9999, 12, 31, 23, 59, 59) << QByteArray("_23:59:59,12-31-9999");
        // The year is cut to its last four digits, so 10000 is sent as 0000 and the stamp keeps
        // its width.
        QTest::newRow("past 9999, the last four digits")
            << utc(10000, 1, 1, 0, 0, 0) << QByteArray("_00:00:00,01-01-0000");
    }
    void timestampYearHasFourDigits()
    {
        QFETCH(QDateTime, now);
        QFETCH(QByteArray, stamp);
        FakeTime clock(now);
        SiaDc09Codec codec(settings("0", "0"), clock);
        const QByteArray body = bodyOf(*codec.keepaliveFrame());
        QVERIFY2(body.endsWith("[]" + stamp), body.constData());
    }

    // The offset learnt from a NAK applies to the resent event and to keepalives, and it outlives
    // reset: a day later the stamp still runs 30 seconds ahead of our clock.
    void laterFramesFollowTheReceiversClock()
    {
        FakeTime clock(utc(2026, 12, 14, 9, 59, 30));
        SiaDc09Codec codec(settings("0", "0"), clock);
        codec.encode(cmsEvent("a", "1", 1, false, 0, 0));
        codec.parseReplies(reply("NAK", "0001L0#0001[]_10:00:00,12-14-2026"));
        QVERIFY(bodyOf(codec.encode(cmsEvent("a", "1", 1, false, 0, 0)))
                    .endsWith("_10:00:00,12-14-2026"));
        QVERIFY(bodyOf(*codec.keepaliveFrame()).endsWith("_10:00:00,12-14-2026"));
        clock.advanceMs(24 * 3600 * 1000);
        codec.reset();
        QVERIFY(bodyOf(*codec.keepaliveFrame()).endsWith("_10:00:00,12-15-2026"));
    }

    void theSystemClockIsReadInUtc()
    {
        SiaDc09Codec codec(settings("0", "0"), systemClock());
        const QDateTime before = QDateTime::currentDateTimeUtc();
        const QByteArray body = bodyOf(*codec.keepaliveFrame());
        const QDateTime after = QDateTime::currentDateTimeUtc();
        // The stamp without its underscore is 19 characters long. fromString reads it as local
        // time, so the date and time are put into a UTC value below before they are compared.
        const QDateTime stamped = QDateTime::fromString(QString::fromLatin1(body.right(19)),
                                                        QStringLiteral("HH:mm:ss,MM-dd-yyyy"));
        QVERIFY2(stamped.isValid(), body.constData());
        const QDateTime asUtc(stamped.date(), stamped.time(), QTimeZone::utc());
        // The stamp has no milliseconds, so it may lie up to a second before the moment noted
        // first: 12:00:00.900 is sent as 12:00:00.
        QVERIFY(asUtc >= before.addSecs(-1) && asUtc <= after);
    }

    // Held bytes belong to the old connection and are dropped, while the awaited number has to
    // survive so that the resent frame can be matched with its acknowledgement.
    void resetDropsHeldBytesButKeepsTheWait()
    {
        FakeTime clock;
        SiaDc09Codec codec(settings("0", "0"), clock);
        codec.encode(cmsEvent("a", "1", 1, false, 0, 0));
        codec.parseReplies("\n\"ACK\"00");
        codec.reset();
        QCOMPARE(codec.pendingReplyBytes(), 0);
        QCOMPARE(codec.awaitedSequence(), std::optional<QString>("0001"));
        // The old connection's half reply does not join the new one's bytes.
        QCOMPARE(codec.parseReplies("01\r"), QList<ReplyKind>{});
        // 0042 is refused because the wait for 0001 goes on. With nothing awaited it would have
        // been accepted.
        QCOMPARE(codec.parseReplies("\"ACK\"0042\r"), QList<ReplyKind>{});
        QCOMPARE(codec.parseReplies("\"ACK\"0001\r"), QList{ReplyKind::ack});
    }
};

// The class with Q_OBJECT is declared in this .cpp, so its generated .moc file has to be included
// here, after the class.
ZT_TEST_MAIN(SiaDc09CodecTest)
#include "SiaDc09CodecTest.moc"
