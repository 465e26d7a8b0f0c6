#include "areas/objects/widgets/ObjectsSectionPage.h"

#include "app/AppArea.h"

namespace zt {

ObjectsSectionPage::ObjectsSectionPage(std::optional<QString> hubId, std::optional<int> partition,
                                       QWidget* parent)
    : PageScaffold(areaLabel(AppArea::objects), parent), m_hubId(std::move(hubId)),
      m_partition(partition)
{
}

} // namespace zt
