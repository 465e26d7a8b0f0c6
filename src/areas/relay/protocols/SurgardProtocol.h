/*
 * Gives Surgard forwarding its id, its label and its codec factory, reached through the
 * ForwardingProtocol interface, with no fields of its own.
 */
#pragma once

#include "areas/relay/protocols/ForwardingProtocol.h"

namespace zt {

class SurgardProtocol final : public ForwardingProtocol
{
public:
    static const SurgardProtocol& instance();

    QString id() const override { return QStringLiteral("surgard"); }
    QString label() const override { return QStringLiteral("Surgard"); }
    std::unique_ptr<FrameCodec> createCodec(const FrameSettings& settings,
                                            const Clock& clock) const override;
};

} // namespace zt
