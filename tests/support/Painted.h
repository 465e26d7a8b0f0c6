#pragma once

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace zt::testing {

// What a widget paints by itself, on a transparent ground, at one device pixel per pixel.
inline QImage painted(QWidget& widget, QSize size = {})
{
    if (size.isEmpty())
        size = widget.size().isEmpty() ? widget.sizeHint() : widget.size();
    if (widget.size() != size)
        widget.resize(size);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

struct PaintSummary
{
    // Pixels with any coverage at all.
    int paintedPixels = 0;
    // The colour of the most covered pixel, with that pixel's coverage as its alpha.
    QColor strongest;
    // Every pixel of full coverage has the same colour.
    bool oneOpaqueColour = true;
};

inline PaintSummary summarise(const QImage& image, QRect area = {})
{
    if (area.isNull())
        area = image.rect();
    PaintSummary out;
    int best = 0;
    std::optional<QRgb> opaque;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int alpha = qAlpha(pixel);
            if (alpha == 0)
                continue;
            ++out.paintedPixels;
            if (alpha > best) {
                best = alpha;
                out.strongest = QColor::fromRgba(pixel);
            }
            if (alpha == 255) {
                const QRgb rgb = pixel & 0x00FFFFFF;
                if (opaque && *opaque != rgb)
                    out.oneOpaqueColour = false;
                opaque = rgb;
            }
        }
    }
    return out;
}

inline bool sameRgb(const QColor& a, const QColor& b, int tolerance = 2)
{
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace zt::testing
