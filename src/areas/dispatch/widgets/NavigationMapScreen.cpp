#include "areas/dispatch/widgets/NavigationMapScreen.h"

#include "app/AppArea.h"

namespace zt {

NavigationMapScreen::NavigationMapScreen(QWidget* parent)
    : PageScaffold(areaLabel(AppArea::map), parent)
{
}

} // namespace zt
