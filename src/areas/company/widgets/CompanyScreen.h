#pragma once

#include "app/state/ProviderScope.h"
#include "areas/company/CompanySection.h"
#include "kit/screen/Screen.h"

#include <QtCore/QList>

class QBoxLayout;

namespace zt {

class CompanySectionNav;

// The company page: the navigation of the sections the user is offered beside the page of the
// chosen one. The choice is remembered for this run of the console ("company.section"); a
// remembered section that the user is not offered (after a switch to a company where they are
// no owner) shows the general information, and comes back once it is offered again.
class CompanyScreen : public Screen
{
public:
    explicit CompanyScreen(ProviderScope& scope, QWidget* parent = nullptr);

    QList<CompanySection> offeredSections() const { return m_offered; }
    CompanySection section() const { return m_section; }
    CompanySectionNav* navigation() const { return m_nav; }
    QWidget* sectionPage() const { return m_page; }

    // What a tap on the section's entry does: remembers it and shows its page.
    void selectSection(CompanySection section);

protected:
    void start() override;

private:
    // Builds the navigation and the page for the user's roles and the remembered section.
    void rebuild();
    void showPage(CompanySection section);

    ProviderScope& m_scope;
    QBoxLayout* m_row;
    QList<CompanySection> m_offered;
    CompanySection m_section = CompanySection::general;
    CompanySectionNav* m_nav = nullptr;
    QWidget* m_page = nullptr;
};

} // namespace zt
