/*
 * Draws one SVG asset as a tinted square, with size and colour from the icon's own values or else
 * from the surrounding theme. The setters and the theme-related events end in changed(), which
 * empties the pixmap cache and asks for layout and paint; paintEvent() then resolves size and
 * colour afresh and renders when the cache does not match. That match does not look at the icon's
 * file, so whatever changes m_icon has to call changed().
 */
#include "kit/widgets/AppIcon.h"

#include "kit/widgets/IconTheme.h"
#include "kit/widgets/PaintRatio.h"
#include "kit/widgets/SvgDrawing.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace zt {

AppIcon::AppIcon(std::optional<AppIconData> icon, std::optional<double> size,
                 std::optional<QColor> color, QWidget* parent)
    : QWidget(parent), m_icon(std::move(icon)), m_size(size), m_color(color)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TranslucentBackground);
}

void AppIcon::setIcon(std::optional<AppIconData> icon)
{
    m_icon = std::move(icon);
    changed();
}

void AppIcon::setIconSize(std::optional<double> size)
{
    m_size = size;
    changed();
}

void AppIcon::setColor(std::optional<QColor> color)
{
    m_color = color;
    changed();
}

double AppIcon::resolvedSize() const
{
    if (m_size)
        return *m_size;
    // Looked up from the widget's present place on each call and not stored, so the answer may
    // differ after a move.
    const auto theme = iconThemeOf(this);
    return theme && theme->size ? *theme->size : kDefaultSize;
}

QColor AppIcon::resolvedColor() const
{
    if (m_color)
        return *m_color;
    const auto theme = iconThemeOf(this);
    QColor colour = theme && theme->color ? *theme->color : QColor(Qt::black);
    // Opacity multiplies the alpha the theme colour already has: 0.5 at opacity 0.5 gives 0.25. A
    // colour set on the icon itself has returned above and is not dimmed.
    if (theme && theme->opacity && *theme->opacity != 1.0)
        colour.setAlphaF(colour.alphaF() * std::clamp(*theme->opacity, 0.0, 1.0));
    return colour;
}

QString AppIcon::file() const
{
    return m_icon ? m_icon->file() : QString();
}

QSize AppIcon::sizeHint() const
{
    const int side = static_cast<int>(std::ceil(resolvedSize()));
    return {side, side};
}

void AppIcon::changed()
{
    m_cache = {};
    updateGeometry();
    update();
}

void AppIcon::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Another parent can bring another theme, and with it another size hint as well as another
    // colour.
    if (event->type() == QEvent::ParentChange)
        changed();
}

bool AppIcon::event(QEvent* event)
{
    // A theme set on an ancestor after this icon was placed shows on the next polish.
    if (event->type() == QEvent::Polish || event->type() == QEvent::DynamicPropertyChange)
        changed();
    return QWidget::event(event);
}

void AppIcon::paintEvent(QPaintEvent*)
{
    if (!m_icon)
        return;
    QPainter painter(this);
    const double side = resolvedSize();
    const QColor colour = resolvedColor();
    const qreal ratio = paintPixelRatio(painter);
    // Counted in device pixels, so the drawing stays sharp: side 24 at ratio 1.5 gives 36 by 36.
    const QSize pixels(static_cast<int>(std::ceil(side * ratio)),
                       static_cast<int>(std::ceil(side * ratio)));
    // Comparing pixel sizes also catches a move to a screen of another ratio without a call of
    // changed().
    if (m_cache.isNull() || m_cache.size() != pixels || m_cacheColour != colour) {
        const QByteArray drawing = svg::withCurrentColour(svg::assetBytes(m_icon->file()), colour);
        m_cache = QPixmap::fromImage(svg::render(drawing, pixels, BoxFit::contain));
        // Makes those 36 pixels count as 24 units again; without it the icon would be drawn 1.5
        // times too large.
        m_cache.setDevicePixelRatio(ratio);
        m_cacheColour = colour;
    }
    if (m_cache.isNull())
        return;
    const QRectF square((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    painter.drawPixmap(square.topLeft(), m_cache);
}

QIcon buttonIcon(const AppIconData& icon, int side, const QColor& colour, qreal devicePixelRatio)
{
    return QIcon(svg::tintedAssetPixmap(icon.file(), colour, side, devicePixelRatio));
}

} // namespace zt
