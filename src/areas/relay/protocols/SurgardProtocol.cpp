/*
 * Hands out the one shared Surgard protocol object and makes its codecs from the settings alone;
 * the clock is ignored, as these frames carry no time.
 */
#include "areas/relay/protocols/SurgardProtocol.h"

#include "areas/relay/protocols/SurgardCodec.h"

namespace zt {

const SurgardProtocol& SurgardProtocol::instance()
{
    static const SurgardProtocol protocol;
    return protocol;
}

std::unique_ptr<FrameCodec> SurgardProtocol::createCodec(const FrameSettings& settings,
                                                         const Clock&) const
{
    return std::make_unique<SurgardCodec>(settings);
}

} // namespace zt
