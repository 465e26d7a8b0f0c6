/*
 * Registers the update area under its name, with a factory that makes the banner for the shell's
 * strip.
 */
#include "areas/update/widgets/UpdateArea.h"

#include "areas/update/widgets/UpdateBanner.h"

namespace zt {

AreaRegistration updateArea()
{
    return {.name = QStringLiteral("update"),
            .shellStrip = [](ProviderScope& scope, QWidget* parent) -> QWidget* {
                return new UpdateBanner(scope, parent);
            }};
}

} // namespace zt
