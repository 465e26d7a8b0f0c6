#include "areas/support/widgets/SupportTicketsScreen.h"

#include "l10n/texts/ShellTexts.h"

namespace zt {

SupportTicketsScreen::SupportTicketsScreen(QWidget* parent)
    : PageScaffold(ShellTexts::areaTickets(), parent)
{
}

} // namespace zt
