#pragma once

namespace zt {

// Release builds refuse plain http even to loopback and write no diagnostic output.
constexpr bool isReleaseBuild()
{
#ifdef ZT_RELEASE_BUILD
    return true;
#else
    return false;
#endif
}

} // namespace zt
