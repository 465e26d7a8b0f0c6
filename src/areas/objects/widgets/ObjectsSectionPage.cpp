#include "areas/objects/widgets/ObjectsSectionPage.h"

#include "l10n/texts/ShellTexts.h"

namespace zt {

ObjectsSectionPage::ObjectsSectionPage(std::optional<QString> hubId, std::optional<int> partition,
                                       QWidget* parent)
    : PageScaffold(ShellTexts::areaObjects(), parent), m_hubId(std::move(hubId)),
      m_partition(partition)
{
}

} // namespace zt
