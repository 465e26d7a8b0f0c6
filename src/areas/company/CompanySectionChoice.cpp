/*
 * Reads and writes the chosen section under one key of the UI choices, with general as the
 * fallback of the read.
 */
#include "areas/company/CompanySectionChoice.h"

#include "app/UiChoicesNotifier.h"
#include "areas/company/CompanyKeys.h"

namespace zt {

CompanySection rememberedCompanySection(const UiChoicesNotifier& choices)
{
    return choices.readUiChoice(uichoice::companySection, CompanySection::general);
}

void rememberCompanySection(UiChoicesNotifier& choices, CompanySection section)
{
    choices.setUiChoice(uichoice::companySection, QVariant::fromValue(section));
}

} // namespace zt
