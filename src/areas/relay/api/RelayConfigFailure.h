#pragma once

#include "base/Enumeration.h"

namespace zt {

// Why a forwarding REST call failed: the server does not know this workstation or receiver, the
// account lacks the right, or the network, server or protocol let it down.
ZT_ENUM(RelayConfigFailure, notRegistered, forbidden, unavailable)

} // namespace zt
