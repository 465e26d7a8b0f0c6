#include "areas/journal/widgets/JournalScreen.h"

#include "app/AppArea.h"

namespace zt {

JournalScreen::JournalScreen(QWidget* parent) : PageScaffold(areaLabel(AppArea::journal), parent) {}

} // namespace zt
