#include "areas/monitoring/widgets/MonitoringScreen.h"

#include "app/AppArea.h"

namespace zt {

MonitoringScreen::MonitoringScreen(QWidget* parent)
    : PageScaffold(areaLabel(AppArea::monitoring), parent)
{
}

} // namespace zt
