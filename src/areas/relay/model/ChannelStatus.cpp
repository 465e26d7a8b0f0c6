/*
 * Renders a channel's status as text through TextForm, from the whole value.
 */
#include "areas/relay/model/ChannelStatus.h"

#include "base/TextForm.h"

namespace zt {

QString ChannelStatus::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
