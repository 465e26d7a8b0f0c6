#include "areas/relay/widgets/RelayScreen.h"

#include "l10n/texts/ShellTexts.h"

namespace zt {

RelayScreen::RelayScreen(QWidget* parent) : PageScaffold(ShellTexts::areaRelay(), parent) {}

} // namespace zt
