/*
 * Counts an identity as null when its first certificate or its key is missing.
 */
#include "devserver/TlsIdentity.h"

namespace zt::dev {

bool TlsIdentity::isNull() const
{
    return certificateChain.isEmpty() || certificateChain.first().isNull() || privateKey.isNull();
}

} // namespace zt::dev
