#include "areas/relay/widgets/ForwardingConsoleScreen.h"

#include "app/AppArea.h"

namespace zt {

ForwardingConsoleScreen::ForwardingConsoleScreen(QWidget* parent)
    : PageScaffold(areaLabel(AppArea::relay), parent)
{
}

} // namespace zt
