#include "areas/journal/widgets/JournalScreen.h"

#include "l10n/texts/ShellTexts.h"

namespace zt {

JournalScreen::JournalScreen(QWidget* parent) : PageScaffold(ShellTexts::areaJournal(), parent) {}

} // namespace zt
