/*
 * Looks up the code of a serial parity in the parityCodes table.
 */
#include "areas/relay/SerialParity.h"

namespace zt {

QString parityCode(SerialParity parity)
{
    return parityCodes.code(parity);
}

} // namespace zt
