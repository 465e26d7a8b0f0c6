/*
 * Hands out the one shared SIA DC-09 protocol object, and through it makes a new codec for each
 * createCodec() call.
 */
#include "areas/relay/protocols/SiaDc09Protocol.h"

#include "areas/relay/protocols/SiaDc09Codec.h"

namespace zt {

const SiaDc09Protocol& SiaDc09Protocol::instance()
{
    static const SiaDc09Protocol protocol;
    return protocol;
}

std::unique_ptr<FrameCodec> SiaDc09Protocol::createCodec(const FrameSettings& settings,
                                                         const Clock& clock) const
{
    return std::make_unique<SiaDc09Codec>(settings, clock);
}

} // namespace zt
