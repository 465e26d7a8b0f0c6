#include "areas/update/widgets/UpdateArea.h"

namespace zt {

AreaRegistration updateArea()
{
    return {.name = QStringLiteral("update")};
}

} // namespace zt
