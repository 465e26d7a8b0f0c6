#pragma once

#include "areas/company/CompanySection.h"

namespace zt {

class UiChoicesNotifier;

// The company page reopens on the section last chosen in this run; general at first.
CompanySection rememberedCompanySection(const UiChoicesNotifier& choices);
void rememberCompanySection(UiChoicesNotifier& choices, CompanySection section);

} // namespace zt
