#pragma once

#include "app/time/Clock.h"
#include "areas/relay/protocols/FrameCodec.h"
#include "areas/relay/protocols/FrameSettings.h"

#include <QtCore/QString>

#include <memory>

namespace zt {

// One wire protocol; one constant instance of each lives in the protocol registry.
class ForwardingProtocol
{
public:
    virtual ~ForwardingProtocol() = default;

    // What a receiver stores in "protocolId".
    virtual QString id() const = 0;
    // What the screens show.
    virtual QString label() const = 0;
    // A codec in its initial state. Throws FrameSettingsException when the settings hold a
    // field no frame can carry unchanged; the clock must outlive the codec.
    virtual std::unique_ptr<FrameCodec> createCodec(const FrameSettings& settings,
                                                    const Clock& clock) const = 0;
};

} // namespace zt
