#include "kit/widgets/TopoPattern.h"

#include <QtCore/QFutureWatcher>

#include "kit/widgets/PaintRatio.h"
#include "kit/widgets/SvgDrawing.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QPointer>
#include <QtGui/QPainter>

namespace zt {

QFuture<QImage> topoPatternImage()
{
    // Rendering 1920 × 1080 of contour lines takes long enough to stall a first frame, so it
    // runs on the pool; the image then lives until the process ends.
    static const QFuture<QImage> shared = [] {
        const QByteArray drawing = svg::assetBytes(QStringLiteral("assets/images/bg_topo.svg"));
        return QtConcurrent::run([drawing] {
            // BoxFit::fill: the drawing is stretched to 1920 / its width by 1080 / its height,
            // whatever its own proportions.
            return svg::render(drawing, QSize(TopoPattern::kImageWidth, TopoPattern::kImageHeight),
                               BoxFit::fill);
        });
    }();
    return shared;
}

TopoPattern::TopoPattern(double opacity, QWidget* parent) : QWidget(parent), m_opacity(opacity)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    QFuture<QImage> pending = topoPatternImage();
    if (pending.isFinished()) {
        take(pending.result());
        return;
    }
    // A watcher, not a continuation: every pattern waits on the one shared future, and a
    // future takes a single continuation.
    auto* watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcher<QImage>::finished, this,
            [this, watcher] { take(watcher->result()); });
    watcher->setFuture(pending);
}

void TopoPattern::take(const QImage& image)
{
    if (image.isNull())
        return;
    m_image = image;
    m_scaled = {};
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    updateGeometry();
    update();
}

void TopoPattern::setOpacity(double opacity)
{
    if (opacity == m_opacity)
        return;
    m_opacity = opacity;
    update();
}

QSize TopoPattern::sizeHint() const
{
    return isReady() ? QSize(kImageWidth, kImageHeight) : QSize(0, 0);
}

void TopoPattern::paintEvent(QPaintEvent*)
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return;
    QPainter painter(this);
    const qreal ratio = paintPixelRatio(painter);
    const QSize pixels = size() * ratio;
    if (m_scaled.isNull() || m_scaled.size() != pixels) {
        // Covered: the contours keep their proportions and reach every edge. Scaled as an
        // image first, since a painter's bilinear scaling breaks thin lines up when it shrinks.
        const QRectF target =
            fittedRect(QSizeF(m_image.size()), QRectF(QPointF(), QSizeF(pixels)), BoxFit::cover);
        const QImage resized =
            m_image.scaled(target.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QImage scaled(pixels, QImage::Format_ARGB32_Premultiplied);
        scaled.fill(Qt::transparent);
        QPainter p(&scaled);
        p.drawImage(target.topLeft(), resized);
        p.end();
        m_scaled = QPixmap::fromImage(scaled);
        m_scaled.setDevicePixelRatio(ratio);
    }
    painter.setOpacity(m_opacity);
    painter.drawPixmap(0, 0, m_scaled);
}

} // namespace zt
