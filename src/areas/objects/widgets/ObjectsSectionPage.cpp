#include "areas/objects/widgets/ObjectsSectionPage.h"

#include "api/access/Roles.h"
#include "api/session/AuthNotifier.h"
#include "app/state/ProviderScope.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/widgets/ObjectServicesPage.h"
#include "areas/objects/widgets/ObjectsSidePanel.h"
#include "areas/objects/widgets/ObjectsTablePanel.h"
#include "areas/objects/widgets/cardpage/ObjectCardPage.h"
#include "l10n/texts/ShellTexts.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>

namespace zt {

ObjectsSectionPage::ObjectsSectionPage(ProviderScope& scope, std::optional<QString> hubId,
                                       std::optional<int> partition, QWidget* parent)
    : PageScaffold(ShellTexts::areaObjects(), parent), m_scope(scope), m_hubId(std::move(hubId)),
      m_partition(partition)
{
    if (!isPersonalAccount(scope.read(authProvider))) {
        m_card = new ObjectCardPage(scope, m_hubId, this);
        content()->addWidget(m_card, 1);
        return;
    }
    if (m_hubId && !m_hubId->trimmed().isEmpty()) {
        m_services = new ObjectServicesPage(scope, *m_hubId, m_partition, this);
        content()->addWidget(m_services, 1);
        return;
    }
    auto* sides = new QHBoxLayout;
    sides->setContentsMargins(0, 0, 0, 0);
    sides->setSpacing(0);
    m_side = new ObjectsSidePanel(scope, false, this);
    sides->addWidget(m_side);
    m_table = new ObjectsTablePanel(scope, this);
    sides->addWidget(m_table, 1);
    content()->addLayout(sides, 1);
}

ObjectsSidePanel* ObjectsSectionPage::sidePanel() const
{
    return m_card ? m_card->sidePanel() : m_side;
}

ObjectsTablePanel* ObjectsSectionPage::tablePanel() const
{
    return m_card ? m_card->tablePanel() : m_table;
}

void ObjectsSectionPage::start()
{
    if (!m_table)
        return;
    QPointer<ObjectsListNotifier> list = &m_scope.notifier(objectsListProvider);
    list->holdLiveUpdates();
    onRelease([list] {
        // A sign-out may have disposed of the list before the page goes.
        if (list && !list->isDisposed())
            list->releaseLiveUpdates();
    });
}

} // namespace zt
