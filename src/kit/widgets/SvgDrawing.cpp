/*
 * Turns bundled SVG files into images in a chosen colour. Bytes come from a cache by path and are
 * rendered at device pixels; colour goes in either before that, by rewriting currentColor in the
 * text, or after it, by recolouring the painted pixels. Failure travels as an empty or null value,
 * so a missing drawing ends as a null pixmap. Both caches are plain function statics, so
 * assetBytes and tintedAssetPixmap belong on one thread, while render works only on what it is
 * given.
 */
#include "kit/widgets/SvgDrawing.h"

#include "app/log/AppLogger.h"

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QRegularExpression>
#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>

#include <cmath>

namespace zt::svg {

QString resourcePath(const QString& assetPath)
{
    return QStringLiteral(":/") + assetPath;
}

QByteArray assetBytes(const QString& assetPath)
{
    static QHash<QString, QByteArray> cache;
    const auto it = cache.constFind(assetPath);
    if (it != cache.constEnd())
        return *it;
    QFile file(resourcePath(assetPath));
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    else
        appLogger().warning(QStringLiteral("No drawing at ") + assetPath);
    // Empty bytes from a failed open are stored too, so that path is not tried again.
    cache.insert(assetPath, bytes);
    return bytes;
}

QByteArray withCurrentColour(const QByteArray& drawing, const QColor& colour)
{
    // Qt's SVG reader takes neither rgba() nor 8-digit colours, so the opacity goes into the
    // matching *-opacity property of the same element.
    const QString rgb = colour.name(QColor::HexRgb);
    const bool translucent = colour.alpha() < 255;
    // Four significant digits: an alpha of 128 is 128 / 255 and is written as 0.502.
    const QString alpha = QString::number(colour.alphaF(), 'g', 4);
    QString text = QString::fromUtf8(drawing);

    // The back-reference \2 makes the closing quote the same kind as the opening one.
    static const QRegularExpression attribute(
        QStringLiteral(R"re(\b(fill|stroke|stop-color|color)\s*=\s*(["'])\s*currentColor\s*\2)re"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression property(
        QStringLiteral(R"re(\b(fill|stroke|stop-color|color)\s*:\s*currentColor)re"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression anyOther(QStringLiteral("currentColor"),
                                             QRegularExpression::CaseInsensitiveOption);

    // stop-color pairs with stop-opacity, while fill and stroke just gain the suffix.
    auto opacityName = [](const QString& name) {
        return name.compare(u"stop-color", Qt::CaseInsensitive) == 0
                   ? QStringLiteral("stop-opacity")
                   : name.toLower() + QStringLiteral("-opacity");
    };
    // Copies the stretches between matches and puts the result of make in place of each match. The
    // offsets refer to the old text, so it is replaced only after the last one.
    auto replaceAll = [&](const QRegularExpression& pattern, auto make) {
        QString out;
        qsizetype last = 0;
        auto matches = pattern.globalMatch(text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch m = matches.next();
            out += QStringView(text).mid(last, m.capturedStart() - last);
            out += make(m);
            last = m.capturedEnd();
        }
        out += QStringView(text).mid(last);
        text = out;
    };
    // Half-transparent red turns fill="currentColor" into fill="#ff0000" fill-opacity="0.502". The
    // color property has no opacity partner, so it gets the plain colour alone.
    replaceAll(attribute, [&](const QRegularExpressionMatch& m) {
        const QString name = m.captured(1);
        QString out = name + QStringLiteral("=\"") + rgb + u'"';
        if (translucent && name.compare(u"color", Qt::CaseInsensitive) != 0)
            out += u' ' + opacityName(name) + QStringLiteral("=\"") + alpha + u'"';
        return out;
    });
    replaceAll(property, [&](const QRegularExpressionMatch& m) {
        const QString name = m.captured(1);
        QString out = name + u':' + rgb;
        if (translucent && name.compare(u"color", Qt::CaseInsensitive) != 0)
            out += u';' + opacityName(name) + u':' + alpha;
        return out;
    });
    // Must run last: it knows no property name and so cannot add an opacity, and run earlier it
    // would take the matches of the two passes above.
    replaceAll(anyOther, [&](const QRegularExpressionMatch&) { return rgb; });
    return text.toUtf8();
}

QSizeF naturalSize(const QSvgRenderer& renderer)
{
    if (!renderer.isValid())
        return {};
    const QSizeF box = renderer.viewBoxF().size();
    // Without a usable view box the renderer's default size stands in.
    return box.isEmpty() ? QSizeF(renderer.defaultSize()) : box;
}

QSizeF naturalSize(const QByteArray& drawing)
{
    if (drawing.isEmpty())
        return {};
    return naturalSize(QSvgRenderer(drawing));
}

QImage render(const QByteArray& drawing, const QSize& pixels, BoxFit fit)
{
    if (drawing.isEmpty() || pixels.isEmpty())
        return {};
    QSvgRenderer renderer(drawing);
    if (!renderer.isValid())
        return {};
    // The fit places the drawing; the renderer must not add its own aspect handling on top.
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, and a contained drawing may leave bands it does not
    // paint.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter,
                    fittedRect(naturalSize(renderer), QRectF(QPointF(), QSizeF(pixels)), fit));
    return image;
}

QImage tinted(QImage image, const QColor& colour)
{
    if (image.isNull())
        return image;
    QPainter painter(&image);
    // SourceIn scales the new colour by the alpha already in the image: transparent pixels stay
    // transparent, and a half-covered pixel under a half-transparent colour ends at about a
    // quarter.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), colour);
    return image;
}

QPixmap tintedAssetPixmap(const QString& assetPath, const QColor& colour, int side,
                          qreal devicePixelRatio)
{
    static QHash<QString, QPixmap> cache;
    // HexArgb keeps the alpha in the key, so one colour at two opacities makes two entries.
    const QString key = assetPath + u'|' + colour.name(QColor::HexArgb) + u'|' +
                        QString::number(side) + u'|' + QString::number(devicePixelRatio);
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    // Rounded up so the image is not short of pixels: side 15 at ratio 1.25 is 18.75, which
    // becomes 19.
    const int pixels = int(std::ceil(side * devicePixelRatio));
    QImage image = render(assetBytes(assetPath), QSize(pixels, pixels), BoxFit::contain);
    QPixmap pixmap;
    if (!image.isNull()) {
        pixmap = QPixmap::fromImage(tinted(std::move(image), colour));
        pixmap.setDevicePixelRatio(devicePixelRatio);
    }
    // A null pixmap is stored as well, so a drawing that failed is not rendered again for this
    // key.
    cache.insert(key, pixmap);
    return pixmap;
}

} // namespace zt::svg
