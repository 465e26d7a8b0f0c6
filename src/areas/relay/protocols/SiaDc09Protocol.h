/*
 * Gives SIA DC-09 forwarding its id, its label and its codec factory, reached through the
 * ForwardingProtocol interface, with no fields of its own.
 */
#pragma once

#include "areas/relay/protocols/ForwardingProtocol.h"

namespace zt {

class SiaDc09Protocol final : public ForwardingProtocol
{
public:
    static const SiaDc09Protocol& instance();

    QString id() const override { return QStringLiteral("sia-dc09"); }
    QString label() const override { return QStringLiteral("SIA DC-09 (ADM-CID)"); }
    std::unique_ptr<FrameCodec> createCodec(const FrameSettings& settings,
                                            const Clock& clock) const override;
};

} // namespace zt
