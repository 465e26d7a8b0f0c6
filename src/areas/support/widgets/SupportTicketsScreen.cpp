#include "areas/support/widgets/SupportTicketsScreen.h"

#include "app/AppArea.h"

namespace zt {

SupportTicketsScreen::SupportTicketsScreen(QWidget* parent)
    : PageScaffold(areaLabel(AppArea::tickets), parent)
{
}

} // namespace zt
