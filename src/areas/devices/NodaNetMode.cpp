#include "areas/devices/NodaNetMode.h"

namespace zt {

QString netModeCode(NodaNetMode mode)
{
    return netModeCodes.code(mode);
}

QString netModeStoredLabel(NodaNetMode mode)
{
    switch (mode) {
    case NodaNetMode::auto_:
        return QStringLiteral("AUTO");
    case NodaNetMode::g2:
        return QStringLiteral("2G");
    case NodaNetMode::lte:
        return QStringLiteral("4G");
    case NodaNetMode::g2lte:
        return QStringLiteral("2G+LTE");
    }
    return {};
}

} // namespace zt
