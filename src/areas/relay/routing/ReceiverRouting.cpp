/*
 * Turns one receiver's routing into text by handing it to TextForm.
 */
#include "areas/relay/routing/ReceiverRouting.h"

#include "base/TextForm.h"

namespace zt {

QString ReceiverRouting::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
