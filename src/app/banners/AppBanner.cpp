#include "app/banners/AppBanner.h"

#include "base/TextForm.h"

namespace zt {

bool BannerAction::operator==(const BannerAction& other) const
{
    // Callbacks cannot be compared: two actions with callbacks are never the same, so a
    // banner posted again always reaches the screen with its new callbacks.
    return label == other.label && !onPressed && !other.onPressed;
}

QString AppBanner::toString() const
{
    QStringList labels;
    for (const BannerAction& action : actions)
        labels << action.label.text();
    return TextForm(*this)
        .raw("color", color ? QStringLiteral("#%1").arg(*color, 8, 16, QLatin1Char('0'))
                            : QStringLiteral("null"))
        .field("actions", labels)
        .str();
}

} // namespace zt
