// Receiver replies are bytes from the network: any of them, cut into reads anywhere.

#include "FuzzSupport.h"
#include "areas/relay/protocols/Crc16Arc.h"
#include "areas/relay/protocols/SiaDc09Codec.h"
#include "areas/relay/protocols/SurgardCodec.h"

#include <QtCore/QTimeZone>

#include <cstdint>
#include <cstdlib>

using namespace zt;
using namespace zt::fuzz;

namespace {

CmsEvent probe()
{
    CmsEvent e;
    e.id = QStringLiteral("probe");
    e.objectNumber = QStringLiteral("1234");
    e.code = 130;
    return e;
}

// LF, CRC and length of the body, the body, CR: whatever clock offset the replies taught.
void requireSoundFrame(const QByteArray& frame)
{
    require(frame.size() > 10 && frame.front() == '\n' && frame.back() == '\r');
    // Nine bytes stand before the body (LF, four hex digits of CRC, four of length) and a CR
    // follows, so the body is the frame less ten. A frame of 60 bytes has a body of 50 and must
    // carry 0032 as its length.
    const QByteArray body = frame.mid(9, frame.size() - 10);
    bool ok = false;
    require(frame.mid(5, 4).toInt(&ok, 16) == body.size() && ok);
    require(frame.mid(1, 4).toUInt(&ok, 16) == crc16Arc(body) && ok);
    for (char c : body)
        require(c >= 0x20 && c < 0x7F);
}

struct Run
{
    QList<ReplyKind> replies;
    qint64 offsetMs = 0;
    qsizetype pending = 0;
};

// Each call builds its own codec, so two runs over the same bytes share no state and their results
// can be compared. With awaiting set, a frame is encoded first and dropped: only its effect on the
// codec counts.
Run parse(QByteArrayView bytes, qsizetype chunk, bool awaiting)
{
    const FixedClock clock;
    SiaDc09Codec codec(FrameSettings(), clock);
    if (awaiting)
        codec.encode(probe());
    Run run;
    // The last read takes what is left: 10 bytes with a chunk of 4 arrive as 4, 4 and 2. The chunk
    // must be above zero, or the loop would not advance.
    for (qsizetype at = 0; at < bytes.size(); at += chunk) {
        run.replies += codec.parseReplies(bytes.sliced(at, std::min(chunk, bytes.size() - at)));
        require(codec.pendingReplyBytes() <= SiaDc09Codec::maxPendingReplyBytes);
    }
    for (ReplyKind kind : run.replies)
        require(kind == ReplyKind::ack || kind == ReplyKind::nak);
    requireSoundFrame(*codec.keepaliveFrame());
    requireSoundFrame(codec.encode(probe()));
    run.offsetMs = codec.clockOffsetMs();
    run.pending = codec.pendingReplyBytes();
    return run;
}

// Whether every message, and the tail, fits the bound: only then may the cut matter nowhere.
bool fitsTheBound(QByteArrayView bytes)
{
    qsizetype from = 0;
    for (qsizetype cr = bytes.indexOf('\r'); cr >= 0; cr = bytes.indexOf('\r', from)) {
        if (cr - from > SiaDc09Codec::maxPendingReplyBytes)
            return false;
        from = cr + 1;
    }
    return bytes.size() - from <= SiaDc09Codec::maxPendingReplyBytes;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    quietAppLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte steers the run and is not parsed as a reply. Its low five bits set the read
    // size, 1 to 32, and its top bit sets awaiting, so neither disturbs the other: 0x85 gives
    // reads of 6 bytes with awaiting on.
    const qsizetype chunk = 1 + data[0] % 32;
    const bool awaiting = (data[0] & 0x80) != 0;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data) + 1,
                               static_cast<qsizetype>(size - 1));

    const Run whole = parse(bytes, std::max<qsizetype>(bytes.size(), 1), awaiting);
    const Run cut = parse(bytes, chunk, awaiting);
    if (fitsTheBound(bytes)) {
        require(cut.replies == whole.replies);
        require(cut.offsetMs == whole.offsetMs);
        require(cut.pending == whole.pending);
    }

    SurgardCodec surgard{FrameSettings()};
    const QList<ReplyKind> replies = surgard.parseReplies(bytes);
    // The number of replies must equal the number of ACK (0x06) and NAK (0x15) bytes, wherever
    // they stand among other bytes.
    require(replies.size() == bytes.count('\x06') + bytes.count('\x15'));
    return 0;
}
