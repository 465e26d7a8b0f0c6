/*
 * Passes the relay area's title and the parent on to PageScaffold.
 */
#include "areas/relay/widgets/ForwardingConsoleScreen.h"

#include "l10n/texts/ShellTexts.h"

namespace zt {

ForwardingConsoleScreen::ForwardingConsoleScreen(QWidget* parent)
    : PageScaffold(ShellTexts::areaRelay(), parent)
{
}

} // namespace zt
