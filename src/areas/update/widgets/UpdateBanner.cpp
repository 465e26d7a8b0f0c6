#include "areas/update/widgets/UpdateBanner.h"

namespace zt {

UpdateBanner::UpdateBanner(QWidget* parent) : QWidget(parent)
{
    // Empty until the release check fills it.
    hide();
}

} // namespace zt
