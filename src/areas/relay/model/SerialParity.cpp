/*
 * Looks the parity's letter up in the header's parityCodes table.
 */
#include "areas/relay/model/SerialParity.h"

namespace zt {

QString parityCode(SerialParity parity)
{
    return parityCodes.code(parity);
}

} // namespace zt
