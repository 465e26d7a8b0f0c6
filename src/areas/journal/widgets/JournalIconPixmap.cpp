#include "areas/journal/widgets/JournalIconPixmap.h"

#include "kit/BoxFit.h"
#include "kit/widgets/SvgDrawing.h"

#include <QtCore/QHash>

#include <cmath>

namespace zt {

QPixmap journalIconPixmap(const QString& icon, const QColor& colour, int side,
                          qreal devicePixelRatio)
{
    static QHash<QString, QPixmap> cache;
    const QString key = icon + u'|' + colour.name(QColor::HexArgb) + u'|' + QString::number(side) +
                        u'|' + QString::number(devicePixelRatio);
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    const int pixels = int(std::ceil(side * devicePixelRatio));
    QImage image = svg::render(
        svg::assetBytes(QStringLiteral("assets/svg/journal/") + icon + QStringLiteral(".svg")),
        QSize(pixels, pixels), BoxFit::contain);
    QPixmap pixmap;
    if (!image.isNull()) {
        pixmap = QPixmap::fromImage(svg::tinted(std::move(image), colour));
        pixmap.setDevicePixelRatio(devicePixelRatio);
    }
    cache.insert(key, pixmap);
    return pixmap;
}

} // namespace zt
