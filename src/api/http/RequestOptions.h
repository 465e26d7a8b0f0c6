#pragma once

#include "api/http/HttpRequest.h"
#include "base/ValueType.h"

#include <optional>

namespace zt {

// What one call changes of its client's settings. Each value that is set replaces the client's
// for that call alone; one left unset keeps the client's (its base address, headers, connect
// time-out and which statuses come back as answers are never a call's to change).
struct RequestOptions
{
    // The receive time-out of the call, counted once its request has gone out.
    std::optional<int> receiveTimeoutMs;

    // The request with these options applied.
    HttpRequest appliedTo(HttpRequest request) const;

    ZT_VALUE(RequestOptions, receiveTimeoutMs);
};

} // namespace zt
