/*
 * Builds Sur-Gard frames from events and picks the ACK and NAK bytes out of what the receiver
 * sends back. The constructor checks the settings and makes the constant prefix once; encode()
 * then adds the object number, the event fields and the terminator.
 */
#include "areas/relay/protocols/SurgardCodec.h"

#include "areas/relay/protocols/FrameFields.h"
#include "areas/relay/protocols/FrameSettingsException.h"

namespace zt {

namespace {
constexpr char kAck = 0x06;
constexpr char kNak = 0x15;
} // namespace

// The terminator is read from m_settings, not from the parameter, which has been moved from by
// then; this needs m_settings to be declared before m_terminator.
SurgardCodec::SurgardCodec(FrameSettings settings)
    : m_settings(std::move(settings)), m_terminator(terminatorBytes(m_settings.surgardTerminator))
{
    // The numbers go in as entered; the check makes sure that "as entered" survives Latin-1.
    if (const std::optional<ReceiverIssue> issue = m_settings.framingIssue())
        throw FrameSettingsException(*issue);
    m_prefix.append('5');
    m_prefix.append(m_settings.receiverNumber.toLatin1());
    m_prefix.append(m_settings.lineNumber.toLatin1());
    m_prefix.append(m_settings.surgardSpaceBeforeType ? " 18" : "18");
}

QByteArray SurgardCodec::encode(const CmsEvent& event)
{
    qsizetype digits = 0;
    for (QChar c : event.objectNumber) {
        if (c.unicode() >= u'0' && c.unicode() <= u'9')
            ++digits;
    }
    // Short numbers are filled with zeros on the left: with a length of 4, A12 has two digits and
    // becomes 0012. A longer number goes in whole, as the padding stops at 0.
    const qsizetype padding = std::max<qsizetype>(0, m_settings.objectNumberLength - digits);
    QByteArray out;
    // The 9 is the event letter plus 3 + 2 + 3 digits for code, partition and zone.
    out.reserve(m_prefix.size() + padding + digits + 9 + m_terminator.size());
    out.append(m_prefix);
    out.append(padding, '0');
    for (QChar c : event.objectNumber) {
        if (c.unicode() >= u'0' && c.unicode() <= u'9')
            out.append(static_cast<char>(c.unicode()));
    }
    out.append(event.restore ? 'R' : 'E');
    frame::appendLastDigits(out, event.code, 3);
    frame::appendLastDigits(out, event.partition, 2);
    frame::appendLastDigits(out, event.zone, 3);
    out.append(m_terminator);
    return out;
}

std::optional<QByteArray> SurgardCodec::keepaliveFrame() const
{
    if (m_settings.keepaliveBytes.isEmpty())
        return std::nullopt;
    return m_settings.keepaliveBytes;
}

QList<ReplyKind> SurgardCodec::parseReplies(QByteArrayView bytes)
{
    QList<ReplyKind> replies;
    // Other bytes are skipped. A reply is a single byte, so nothing has to be held for the next
    // call.
    for (char byte : bytes) {
        if (byte == kAck)
            replies.append(ReplyKind::ack);
        else if (byte == kNak)
            replies.append(ReplyKind::nak);
    }
    return replies;
}

} // namespace zt
