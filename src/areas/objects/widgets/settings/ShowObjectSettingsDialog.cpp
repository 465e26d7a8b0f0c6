#include "areas/objects/widgets/settings/ShowObjectSettingsDialog.h"

namespace zt {

void showObjectSettingsDialog(QWidget*, ProviderScope&, const MonitoredObject&) {}

} // namespace zt
