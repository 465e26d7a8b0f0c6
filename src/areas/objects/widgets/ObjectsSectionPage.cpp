/*
 * Chooses by account kind which of two pages fills the section, and answers requests for the inner
 * panels through the card page when that is the one built.
 */
#include "areas/objects/widgets/ObjectsSectionPage.h"

#include "api/access/Roles.h"
#include "api/session/AuthNotifier.h"
#include "app/state/ProviderScope.h"
#include "areas/objects/widgets/ObjectsSidePanel.h"
#include "areas/objects/widgets/ObjectsTablePanel.h"
#include "areas/objects/widgets/cardpage/ObjectCardPage.h"
#include "areas/objects/widgets/facilities/MyFacilitiesPage.h"
#include "l10n/texts/ShellTexts.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

ObjectsSectionPage::ObjectsSectionPage(ProviderScope& scope, std::optional<QString> hubId,
                                       std::optional<int> partition, QWidget* parent)
    : PageScaffold(ShellTexts::areaObjects(), parent), m_scope(scope), m_hubId(std::move(hubId)),
      m_partition(partition)
{
    // Decided once, at construction: exactly one of m_card and m_facilities is set, and the other
    // stays null. The pages get m_hubId rather than the parameter, which has already been moved
    // from.
    if (!isPersonalAccount(scope.read(authProvider))) {
        m_card = new ObjectCardPage(scope, m_hubId, this);
        content()->addWidget(m_card, 1);
        return;
    }
    m_facilities = new MyFacilitiesPage(scope, m_hubId, m_partition, this);
    content()->addWidget(m_facilities, 1);
}

ObjectsSidePanel* ObjectsSectionPage::sidePanel() const
{
    return m_card ? m_card->sidePanel() : nullptr;
}

ObjectsTablePanel* ObjectsSectionPage::tablePanel() const
{
    return m_card ? m_card->tablePanel() : nullptr;
}

} // namespace zt
