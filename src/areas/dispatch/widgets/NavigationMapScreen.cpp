#include "areas/dispatch/widgets/NavigationMapScreen.h"

#include "l10n/texts/ShellTexts.h"

namespace zt {

NavigationMapScreen::NavigationMapScreen(QWidget* parent)
    : PageScaffold(ShellTexts::areaMap(), parent)
{
}

} // namespace zt
