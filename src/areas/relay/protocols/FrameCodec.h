#pragma once

#include "areas/relay/model/CmsEvent.h"
#include "areas/relay/protocols/ReplyKind.h"

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QList>

#include <optional>

namespace zt {

// The frames of one channel session. A codec does no input or output and never waits; the
// session keeps one for its whole life, since a codec may carry state from frame to frame.
class FrameCodec
{
public:
    virtual ~FrameCodec() = default;

    // The complete frame of one event, ready to be written.
    virtual QByteArray encode(const CmsEvent& event) = 0;
    // Whether frames carry a sequence number by which receivers tell repeats. The session then
    // takes each number from the receiver's spool, where it outlives this codec, and encodes
    // with encodeNumbered.
    virtual bool numbersFrames() const { return false; }
    // The frame of one event under the given sequence number; a codec that numbers nothing
    // ignores it.
    virtual QByteArray encodeNumbered(const CmsEvent& event, int sequence)
    {
        Q_UNUSED(sequence);
        return encode(event);
    }
    // What to write while the channel is idle; none when these settings define nothing.
    virtual std::optional<QByteArray> keepaliveFrame() const = 0;
    // One result per complete reply in these bytes and any held back from before, in arrival
    // order; bytes that form no reply give nothing.
    virtual QList<ReplyKind> parseReplies(QByteArrayView bytes) = 0;
    // After every successful opening of the transport, before anything is written.
    virtual void reset() = 0;
};

} // namespace zt
