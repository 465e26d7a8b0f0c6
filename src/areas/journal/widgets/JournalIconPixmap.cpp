/*
 * Turns an icon's bare name into its asset path, "refresh" into "assets/svg/journal/refresh.svg",
 * and has the shared SVG code tint it.
 */
#include "areas/journal/widgets/JournalIconPixmap.h"

#include "kit/widgets/SvgDrawing.h"

namespace zt {

QPixmap journalIconPixmap(const QString& icon, const QColor& colour, int side,
                          qreal devicePixelRatio)
{
    return svg::tintedAssetPixmap(QStringLiteral("assets/svg/journal/") + icon +
                                      QStringLiteral(".svg"),
                                  colour, side, devicePixelRatio);
}

} // namespace zt
