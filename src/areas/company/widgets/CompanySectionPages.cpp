/*
 * Maps a section to a newly made page, parented to the widget the caller passes. Most cases
 * construct the page directly; monitoring asks a provider for a maker, which keeps this area from
 * depending on the one that owns that page. A section that yields no page falls through to a bare
 * title bar.
 */
#include "areas/company/widgets/CompanySectionPages.h"

#include "app/state/ProviderScope.h"
#include "areas/company/widgets/CompanyForwardingPage.h"
#include "areas/company/widgets/CompanyGeneralSection.h"
#include "areas/company/widgets/CompanyMonitoringSlot.h"
#include "areas/company/widgets/employees/EmployeesPage.h"
#include "areas/company/widgets/hubs/CompanyHubsPage.h"
#include "areas/company/widgets/installers/InstallerSettingsPage.h"
#include "areas/company/widgets/readonly/ReadonlyAccessPage.h"
#include "areas/company/widgets/rights/AccessRightsPage.h"
#include "areas/company/widgets/teams/CompanyResponseTeamsPage.h"
#include "kit/components/PageTitleBar.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

namespace sectionpages {

// A section whose page is still to come shows its title bar alone.
QWidget* titleOnly(CompanySection section, QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("companySectionTitleOnly"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new PageTitleBar(companySectionLabel(section), page));
    // Takes up the remaining height, so the title bar stays at the top.
    column->addStretch(1);
    return page;
}

} // namespace sectionpages

// The caller gets a new widget on each call and has to delete the former page itself; nothing is
// cached here.
QWidget* makeCompanySectionPage(CompanySection section, ProviderScope& scope, QWidget* parent)
{
    // Each section's page plugs in here: the case of its section makes it.
    switch (section) {
    case CompanySection::general:
        return new CompanyGeneralSection(scope, parent);
    case CompanySection::gbr:
        return new CompanyResponseTeamsPage(scope, parent);
    case CompanySection::cms:
        return new CompanyForwardingPage(scope, parent);
    case CompanySection::accessRights:
        return new AccessRightsPage(scope, parent);
    case CompanySection::employees:
        return new EmployeesPage(scope, parent);
    case CompanySection::readonly:
        return new ReadonlyAccessPage(scope, parent);
    // The company's monitoring settings (CompanyMonitoringPage).
    case CompanySection::monitoring:
        // An empty std::function tests false here; calling it would throw std::bad_function_call.
        if (const CompanyMonitoringPageMaker& make = scope.read(companyMonitoringPageProvider))
            return make(scope, parent);
        break;
    case CompanySection::installers:
        return new InstallerSettingsPage(scope, parent);
    case CompanySection::hubs:
        return new CompanyHubsPage(scope, parent);
    }
    // Reached when monitoring has no maker. The switch has no default, so a compiler that warns
    // about unhandled enumerators can point out a section added later without a case.
    return sectionpages::titleOnly(section, parent);
}

} // namespace zt
