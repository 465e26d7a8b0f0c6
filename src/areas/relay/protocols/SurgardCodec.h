#pragma once

#include "areas/relay/protocols/FrameCodec.h"
#include "areas/relay/protocols/FrameSettings.h"

#include <QtCore/QByteArray>

namespace zt {

// Contact ID in the Sur-Gard receiver format, closed by the configured terminator and
// acknowledged by one ACK or NAK byte. It keeps no state between frames.
class SurgardCodec final : public FrameCodec
{
public:
    // Throws FrameSettingsException.
    explicit SurgardCodec(FrameSettings settings);

    QByteArray encode(const CmsEvent& event) override;
    // The configured keepalive bytes; none when there are none.
    std::optional<QByteArray> keepaliveFrame() const override;
    QList<ReplyKind> parseReplies(QByteArrayView bytes) override;
    void reset() override {}

private:
    FrameSettings m_settings;
    // "5", receiver and line number, " 18": the same in every frame.
    QByteArray m_prefix;
    QByteArray m_terminator;
};

} // namespace zt
