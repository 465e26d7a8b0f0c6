#pragma once

#include "app/state/Provider.h"

#include <functional>

class QWidget;

namespace zt {

class ProviderScope;

// Makes the page of the company's monitoring settings. The page lives with the alarm sounds
// of incident monitoring, an area over this one, so the console puts its maker in place; without
// one the section shows its title alone.
using CompanyMonitoringPageMaker = std::function<QWidget*(ProviderScope& scope, QWidget* parent)>;

extern const Provider<CompanyMonitoringPageMaker> companyMonitoringPageProvider;

} // namespace zt
