/*
 * Passes the trash area's title to the page scaffold.
 */
#include "areas/objects/widgets/TrashScreen.h"

#include "l10n/texts/ShellTexts.h"

namespace zt {

TrashScreen::TrashScreen(QWidget* parent) : PageScaffold(ShellTexts::areaTrash(), parent) {}

} // namespace zt
