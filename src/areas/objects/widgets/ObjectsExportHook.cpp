#include "areas/objects/widgets/ObjectsExportHook.h"

#include "app/log/AppLogger.h"
#include "base/Enumeration.h"

namespace zt {

// Until the export itself is in place the menu's choice only leaves a line in the log.
void exportObjects(ProviderScope&, QPointer<QWidget>, ObjectExportFormat format)
{
    appLogger().warning(QStringLiteral("The objects export is not available yet: ") +
                        enumName(format));
}

} // namespace zt
