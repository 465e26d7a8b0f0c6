#pragma once

#include "areas/company/CompanySection.h"

class QWidget;

namespace zt {

class ProviderScope;

// The page that fills the company page beside the navigation for the section, made anew each
// time the section is chosen (a page that loads its data loads it again then).
QWidget* makeCompanySectionPage(CompanySection section, ProviderScope& scope, QWidget* parent);

} // namespace zt
