/*
 * Puts the section navigation beside one section page and keeps both in step with the user's
 * roles. rebuild() makes the two from the roles and the remembered section, in the constructor and
 * again when the roles change. A tap goes through selectSection(), which stores the choice, moves
 * the highlight and swaps the page alone.
 */
#include "areas/company/widgets/CompanyScreen.h"

#include "api/access/Roles.h"
#include "api/session/AuthNotifier.h"
#include "app/UiChoicesNotifier.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/company/CompanySectionChoice.h"
#include "areas/company/widgets/CompanySectionNav.h"
#include "areas/company/widgets/CompanySectionPages.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

CompanyScreen::CompanyScreen(ProviderScope& scope, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope), m_row(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("companyScreen"));
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(0);
    rebuild();
}

void CompanyScreen::start()
{
    // The roles change with a company switch: the offer follows them.
    keep(m_scope.listen(authProvider, [this](const AuthState& before, const AuthState& now) {
        // Other session changes leave the roles equal and must not rebuild, since that would throw
        // away the open page and what was typed in it.
        if (sessionRoles(before) != sessionRoles(now))
            rebuild();
    }));
}

void CompanyScreen::rebuild()
{
    m_offered = visibleCompanySections(sessionRoles(m_scope.read(authProvider)));
    const CompanySection remembered = rememberedCompanySection(m_scope.notifier(uiChoicesProvider));
    // The fallback is not stored, so the remembered section survives an offer that lacks it.
    const CompanySection shown =
        m_offered.contains(remembered) ? remembered : CompanySection::general;
    delete m_nav;
    // A new offer starts its page afresh.
    delete m_page;
    // showPage() returns early when m_page is set and the section is the same. Without this null,
    // a rebuild onto the same section would keep a dangling pointer and show no page.
    m_page = nullptr;
    m_nav = new CompanySectionNav(
        m_offered, shown, [this](CompanySection section) { selectSection(section); }, this);
    m_row->insertWidget(0, m_nav);
    showPage(shown);
}

void CompanyScreen::selectSection(CompanySection section)
{
    if (!m_offered.contains(section))
        return;
    rememberCompanySection(m_scope.notifier(uiChoicesProvider), section);
    m_nav->setSelected(section);
    showPage(section);
}

void CompanyScreen::showPage(CompanySection section)
{
    // Chosen again, the page stays as it is: a tap on the entry already chosen changes nothing.
    if (m_page && section == m_section)
        return;
    m_section = section;
    delete m_page;
    m_page = makeCompanySectionPage(section, m_scope, this);
    m_row->addWidget(m_page, 1);
}

} // namespace zt
