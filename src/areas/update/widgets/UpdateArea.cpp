#include "areas/update/widgets/UpdateArea.h"

#include "areas/update/widgets/UpdateBanner.h"

namespace zt {

AreaRegistration updateArea()
{
    return {.name = QStringLiteral("update"),
            .shellStrip = [](QWidget* parent) -> QWidget* { return new UpdateBanner(parent); }};
}

} // namespace zt
