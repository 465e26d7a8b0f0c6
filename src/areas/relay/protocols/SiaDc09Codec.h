#pragma once

#include "app/time/Clock.h"
#include "areas/relay/protocols/FrameCodec.h"
#include "areas/relay/protocols/FrameSettings.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <optional>

namespace zt {

// SIA DC-09 carrying Contact ID (ADM-CID), link tests and keepalives as NULL messages. It keeps
// the sequence an acknowledgement must carry and the receiver's clock offset from frame to
// frame, and holds reply bytes until their CR arrives.
class SiaDc09Codec final : public FrameCodec
{
public:
    // Reply bytes held without a CR beyond this are dropped: a receiver that never ends its
    // message must not grow the buffer without bound.
    static constexpr qsizetype maxPendingReplyBytes = 4096;
    // Receivers reject longer accounts; of a longer object number the last ones go.
    static constexpr qsizetype maxAccountDigits = 16;
    // A receiver's clock further from ours than this is broken, not merely off: following it
    // would date every later frame wrongly, so it is logged and not followed.
    static constexpr qint64 maxClockOffsetMs = 24LL * 3600 * 1000;

    // Throws FrameSettingsException.
    SiaDc09Codec(FrameSettings settings, const Clock& clock);

    // Resending the event last encoded, with no acknowledgement between, repeats its sequence,
    // also across reset(): receivers tell a repeat from a new event by account and sequence, and
    // would deliver a renumbered repeat as a second alarm.
    QByteArray encode(const CmsEvent& event) override;
    bool numbersFrames() const override { return true; }
    // Under the number the session took for it (1 to 9999); the acknowledgement must carry it.
    QByteArray encodeNumbered(const CmsEvent& event, int sequence) override;
    // A NULL message with sequence 0000 and the test account; changes no sequence state.
    std::optional<QByteArray> keepaliveFrame() const override;
    QList<ReplyKind> parseReplies(QByteArrayView bytes) override;
    // Drops only the reply bytes held from the last connection. The sequence counter, the
    // awaited sequence and the clock offset belong to the session, not to one connection: the
    // event resent after a reopening keeps its number and is still the one awaited.
    void reset() override;

    // The sequence an acknowledgement must carry, as four digits; none while nothing is awaited.
    std::optional<QString> awaitedSequence() const;
    // The receiver's clock minus ours, learnt from its NAK or DUH; at most a day either way.
    qint64 clockOffsetMs() const { return m_clockOffsetMs; }
    qsizetype pendingReplyBytes() const { return m_receiveBuffer.size(); }

private:
    enum class Token
    {
        adminCid,
        null
    };

    QByteArray frame(Token token, int sequence, QByteArrayView account,
                     const CmsEvent* event) const;
    void parseMessage(QByteArrayView message, QList<ReplyKind>& out);
    void learnClock(const QDateTime& theirs);

    FrameSettings m_settings;
    const Clock* m_clock;
    // Both fixed by the settings, so made once.
    QByteArray m_receiverAndLine;
    QByteArray m_testAccount;
    QByteArray m_receiveBuffer;
    int m_sequenceCounter = 0;
    std::optional<int> m_lastSequence;
    std::optional<QString> m_lastEventId;
    qint64 m_clockOffsetMs = 0;
};

} // namespace zt
