#include "areas/objects/widgets/TrashScreen.h"

#include "app/AppArea.h"

namespace zt {

TrashScreen::TrashScreen(QWidget* parent) : PageScaffold(areaLabel(AppArea::trash), parent) {}

} // namespace zt
