#include "areas/monitoring/widgets/MonitoringScreen.h"

#include "l10n/texts/ShellTexts.h"

namespace zt {

MonitoringScreen::MonitoringScreen(QWidget* parent)
    : PageScaffold(ShellTexts::areaMonitoring(), parent)
{
}

} // namespace zt
