#include "areas/company/widgets/CompanyScreen.h"

#include "l10n/texts/ShellTexts.h"

namespace zt {

CompanyScreen::CompanyScreen(QWidget* parent) : PageScaffold(ShellTexts::areaCompany(), parent) {}

} // namespace zt
