#include "areas/company/widgets/CompanyScreen.h"

#include "app/AppArea.h"

namespace zt {

CompanyScreen::CompanyScreen(QWidget* parent) : PageScaffold(areaLabel(AppArea::company), parent) {}

} // namespace zt
