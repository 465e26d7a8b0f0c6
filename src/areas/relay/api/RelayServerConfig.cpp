/*
 * Gives the configuration its text by handing itself to TextForm.
 */
#include "areas/relay/api/RelayServerConfig.h"

#include "base/TextForm.h"

namespace zt {

QString RelayServerConfig::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
