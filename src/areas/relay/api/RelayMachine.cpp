/*
 * Gives the machine record its text by handing itself to TextForm.
 */
#include "areas/relay/api/RelayMachine.h"

#include "base/TextForm.h"

namespace zt {

QString RelayMachine::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
