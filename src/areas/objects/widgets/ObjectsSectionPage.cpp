#include "areas/objects/widgets/ObjectsSectionPage.h"

#include "areas/objects/widgets/ObjectServicesPage.h"
#include "l10n/texts/ShellTexts.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

ObjectsSectionPage::ObjectsSectionPage(ProviderScope& scope, std::optional<QString> hubId,
                                       std::optional<int> partition, QWidget* parent)
    : PageScaffold(ShellTexts::areaObjects(), parent), m_hubId(std::move(hubId)),
      m_partition(partition)
{
    if (m_hubId && !m_hubId->trimmed().isEmpty()) {
        m_services = new ObjectServicesPage(scope, *m_hubId, m_partition, this);
        content()->addWidget(m_services, 1);
    }
}

} // namespace zt
