#include "areas/relay/protocols/SiaDc09Codec.h"

#include "app/log/AppLogger.h"
#include "areas/relay/protocols/Crc16Arc.h"
#include "areas/relay/protocols/FrameFields.h"
#include "areas/relay/protocols/FrameSettingsException.h"
#include "areas/relay/protocols/SiaTimestamp.h"

#include <QtCore/QVarLengthArray>

#include <algorithm>

namespace zt {

namespace {

using Account = QVarLengthArray<char, 40>;

bool isHexDigit(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

char upperAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

QByteArray hexDigitsUpper(const QString& text)
{
    QByteArray out;
    for (QChar c : text) {
        if (isHexDigit(c.unicode()))
            out.append(upperAscii(static_cast<char>(c.unicode())));
    }
    return out;
}

// Hexadecimal digits only, in upper case, left-padded with "0" to the account length (three at
// least). Of a longer account the last 16 characters go: the low digits are the ones that tell
// objects apart.
Account accountOf(const QString& objectNumber, int objectNumberLength)
{
    Account hex;
    for (QChar c : objectNumber) {
        if (isHexDigit(c.unicode()))
            hex.append(upperAscii(static_cast<char>(c.unicode())));
    }
    Account account;
    if (hex.isEmpty()) {
        account.append("000", 3);
        return account;
    }
    const qsizetype width = std::max(objectNumberLength, 3);
    const qsizetype total =
        std::min(std::max<qsizetype>(hex.size(), width), SiaDc09Codec::maxAccountDigits);
    const qsizetype kept = std::min<qsizetype>(hex.size(), total);
    account.resize(total - kept, '0');
    account.append(hex.constData() + hex.size() - kept, kept);
    return account;
}

bool isLatin1Space(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u == 0x20 || (u >= 0x09 && u <= 0x0D) || u == 0x85 || u == 0xA0;
}

QByteArrayView trimmed(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isLatin1Space(text[begin]))
        ++begin;
    while (end > begin && isLatin1Space(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

bool sameLetters(QByteArrayView token, const char (&word)[4])
{
    if (token.size() != 3)
        return false;
    for (int i = 0; i < 3; ++i) {
        if (upperAscii(token[i]) != word[i])
            return false;
    }
    return true;
}

void appendSequence(QByteArray& out, int sequence)
{
    frame::appendLastDigits(out, sequence, 4);
}

bool isSequence(QByteArrayView text, int sequence)
{
    if (text.size() != 4)
        return false;
    for (int i = 3; i >= 0; --i) {
        if (text[i] != '0' + sequence % 10)
            return false;
        sequence /= 10;
    }
    return true;
}

// Adds bytes to what waits for its CR, or drops both once that would pass the bound.
void hold(QByteArray& buffer, QByteArrayView bytes, qsizetype bound)
{
    if (buffer.size() + bytes.size() > bound)
        buffer.clear();
    else
        buffer.append(bytes);
}

} // namespace

SiaDc09Codec::SiaDc09Codec(FrameSettings settings, const Clock& clock)
    : m_settings(std::move(settings)), m_clock(&clock)
{
    if (const std::optional<ReceiverIssue> issue = m_settings.framingIssue())
        throw FrameSettingsException(*issue);
    const QByteArray receiver = hexDigitsUpper(m_settings.receiverNumber);
    // Only the digits' value decides: 0, 00 and 000 all mean no receiver number.
    const bool hasReceiver =
        std::any_of(receiver.begin(), receiver.end(), [](char c) { return c != '0'; });
    if (hasReceiver)
        m_receiverAndLine = 'R' + receiver;
    // A bare "L" is no line number to a receiver; nothing left means line 0.
    const QByteArray line = hexDigitsUpper(m_settings.lineNumber);
    m_receiverAndLine += 'L' + (line.isEmpty() ? QByteArray("0") : line);
    const Account test = accountOf(m_settings.testObjectNumber, m_settings.objectNumberLength);
    m_testAccount = QByteArray(test.constData(), test.size());
}

QByteArray SiaDc09Codec::encode(const CmsEvent& event)
{
    const bool repeat = m_lastSequence && m_lastEventId == event.id;
    return encodeNumbered(event, repeat ? *m_lastSequence : m_sequenceCounter % 9999 + 1);
}

QByteArray SiaDc09Codec::encodeNumbered(const CmsEvent& event, int sequence)
{
    m_sequenceCounter = sequence;
    m_lastSequence = sequence;
    m_lastEventId = event.id;
    const Account account = accountOf(event.objectNumber, m_settings.objectNumberLength);
    return frame(event.linkTest ? Token::null : Token::adminCid, sequence,
                 QByteArrayView(account.constData(), account.size()), &event);
}

std::optional<QByteArray> SiaDc09Codec::keepaliveFrame() const
{
    return frame(Token::null, 0, m_testAccount, nullptr);
}

QByteArray SiaDc09Codec::frame(Token token, int sequence, QByteArrayView account,
                               const CmsEvent* event) const
{
    // LF, then CRC and length, which cover the body only and are filled in once it is written.
    constexpr qsizetype bodyStart = 9;
    QByteArray out;
    out.reserve(bodyStart + 64 + m_receiverAndLine.size() + 2 * account.size());
    out.append('\n');
    out.append(8, '0');
    out.append(token == Token::null ? QByteArrayView("\"NULL\"") : QByteArrayView("\"ADM-CID\""));
    appendSequence(out, sequence);
    out.append(m_receiverAndLine);
    out.append('#');
    out.append(account);
    if (token == Token::adminCid && event) {
        out.append("[#");
        out.append(account);
        out.append('|');
        out.append(event->restore ? '3' : '1');
        frame::appendLastDigits(out, event->code, 3);
        out.append(' ');
        frame::appendLastDigits(out, event->partition, 2);
        out.append(' ');
        frame::appendLastDigits(out, event->zone, 3);
        out.append(']');
    } else {
        out.append("[]");
    }
    sia::appendTimestamp(
        out, QDateTime::fromMSecsSinceEpoch(m_clock->nowMs() + m_clockOffsetMs, Qt::UTC));
    const QByteArrayView body = QByteArrayView(out).sliced(bodyStart);
    frame::writeHex4(out, 1, crc16Arc(body));
    frame::writeHex4(out, 5, static_cast<unsigned>(body.size()));
    out.append('\r');
    return out;
}

QList<ReplyKind> SiaDc09Codec::parseReplies(QByteArrayView bytes)
{
    QList<ReplyKind> replies;
    qsizetype cr = bytes.indexOf('\r');
    if (cr < 0) {
        hold(m_receiveBuffer, bytes, maxPendingReplyBytes);
        return replies;
    }
    // Bytes held from before complete their message with this chunk's first part; every later
    // message is read in place, without copying.
    qsizetype from = 0;
    if (!m_receiveBuffer.isEmpty()) {
        m_receiveBuffer.append(bytes.first(cr));
        parseMessage(m_receiveBuffer, replies);
        // Keeps the allocation for the next partial reply.
        m_receiveBuffer.resize(0);
        from = cr + 1;
        cr = bytes.indexOf('\r', from);
    }
    while (cr >= 0) {
        parseMessage(bytes.sliced(from, cr - from), replies);
        from = cr + 1;
        cr = bytes.indexOf('\r', from);
    }
    hold(m_receiveBuffer, bytes.sliced(from), maxPendingReplyBytes);
    return replies;
}

void SiaDc09Codec::parseMessage(QByteArrayView raw, QList<ReplyKind>& out)
{
    const QByteArrayView message = trimmed(raw);
    const qsizetype open = message.indexOf('"');
    if (open < 0)
        return;
    const qsizetype close = message.indexOf('"', open + 1);
    if (close < 0)
        return;
    const QByteArrayView token = message.sliced(open + 1, close - open - 1);
    const QByteArrayView afterToken = message.sliced(close + 1);
    const QByteArrayView sequence = afterToken.size() >= 4 ? afterToken.first(4) : QByteArrayView();

    if (sameLetters(token, "ACK")) {
        // A late acknowledgement of an earlier frame, or another link's, is not ours. That
        // includes 0000: it acknowledges a keepalive, never the event that is awaited.
        if (m_lastSequence && !isSequence(sequence, *m_lastSequence))
            return;
        m_lastSequence.reset();
        m_lastEventId.reset();
        out.append(ReplyKind::ack);
    } else if (sameLetters(token, "NAK") || sameLetters(token, "DUH")) {
        // A receiver refuses a message whose time is too far from its own, and says its time
        // in the refusal: every later frame follows the receiver's clock.
        if (const std::optional<QDateTime> theirs = sia::findTimestamp(message))
            learnClock(*theirs);
        out.append(ReplyKind::nak);
    }
}

void SiaDc09Codec::learnClock(const QDateTime& theirs)
{
    const qint64 offset = theirs.toMSecsSinceEpoch() - m_clock->nowMs();
    if (offset >= -maxClockOffsetMs && offset <= maxClockOffsetMs) {
        m_clockOffsetMs = offset;
        return;
    }
    appLogger().warning(QStringLiteral("Часы приёмника расходятся с нашими больше чем на сутки (") +
                        theirs.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
                        QStringLiteral(" UTC), поправка не принята"));
}

void SiaDc09Codec::reset()
{
    m_receiveBuffer.clear();
}

std::optional<QString> SiaDc09Codec::awaitedSequence() const
{
    if (!m_lastSequence)
        return std::nullopt;
    return QStringLiteral("%1").arg(*m_lastSequence, 4, 10, QChar(u'0'));
}

} // namespace zt
