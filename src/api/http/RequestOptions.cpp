/*
 * Overlays one call's options on its own copy of the request; an unset option leaves that copy's
 * value alone.
 */
#include "api/http/RequestOptions.h"

#include "base/TextForm.h"

namespace zt {

HttpRequest RequestOptions::appliedTo(HttpRequest request) const
{
    if (receiveTimeoutMs)
        request.receiveTimeoutMs = receiveTimeoutMs;
    return request;
}

QString RequestOptions::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
