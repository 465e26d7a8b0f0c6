#include "areas/relay/SerialParity.h"

namespace zt {

QString parityCode(SerialParity parity)
{
    switch (parity) {
    case SerialParity::none:
        return QStringLiteral("N");
    case SerialParity::even:
        return QStringLiteral("E");
    case SerialParity::odd:
        return QStringLiteral("O");
    }
    return {};
}

} // namespace zt
