#include "areas/monitoring/widgets/PhotoThumbnail.h"

#include "api/images/ImageLoader.h"
#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/PhotoDecoding.h"
#include "kit/widgets/SmallSpinner.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <algorithm>

namespace zt {

QFuture<QByteArray> PhotoThumbnail::loadBytes(ImageLoader& loader, const QString& url)
{
    // Every answer below 500 is bytes, an error page too: what does not decode shows the icon.
    return loader.load(url, ImageLoader::Bodies::belowServerError).bytes;
}

QImage PhotoThumbnail::decode(const QByteArray& bytes, int longestSide)
{
    return decodePhoto(bytes, longestSide);
}

PhotoThumbnail::PhotoThumbnail(ProviderScope& scope, const QString& url, BoxFit fit,
                               QWidget* parent)
    : QWidget(parent), m_scope(scope), m_url(url), m_fit(fit)
{
    setObjectName(QStringLiteral("photoThumbnail"));
    m_spinner =
        new SmallSpinner(scope.read(timeSourceProvider), 22, 2, colourAt(palette::mutedText), this);
    m_placeholder = makeIcon(QStringLiteral("gallery"), 32, colourAt(palette::mutedText), this);
    m_spinner->hide();
    m_placeholder->hide();
}

PhotoThumbnail::~PhotoThumbnail() = default;

PhotoThumbnail::Showing PhotoThumbnail::showing() const
{
    if (m_loading)
        return Showing::loading;
    return m_image.isNull() ? Showing::placeholder : Showing::photo;
}

void PhotoThumbnail::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    load();
}

void PhotoThumbnail::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // An answer that comes while it is away is dropped; it loads again when it is back.
    ++m_generation;
    m_loading = false;
}

void PhotoThumbnail::load()
{
    const quint64 generation = ++m_generation;
    m_image = {};
    m_loading = true;
    place();
    QPointer<PhotoThumbnail> self(this);
    // No context object: Qt asserts when a context dies before the answer does.
    loadBytes(m_scope.read(imageLoaderProvider), m_url).then([self, generation](QByteArray bytes) {
        if (self)
            self->finish(generation, bytes);
    });
}

void PhotoThumbnail::finish(quint64 generation, const QByteArray& bytes)
{
    if (generation != m_generation)
        return;
    // Twice its box, and never less than a tile's: the box may not have its size yet.
    const int side = std::max(int(std::max(width(), height()) * devicePixelRatioF() * 2), 512);
    // Decoded beside the screen, so that a gallery of large photos scrolls while they come in.
    decodePhotoFor(this, bytes, side,
                   [this, generation](const QImage& image) { showDecoded(generation, image); });
}

void PhotoThumbnail::showDecoded(quint64 generation, const QImage& image)
{
    if (generation != m_generation)
        return;
    m_loading = false;
    m_image = image;
    place();
    update();
}

void PhotoThumbnail::place()
{
    const Showing now = showing();
    m_spinner->setVisible(now == Showing::loading);
    m_placeholder->setVisible(now == Showing::placeholder);
    const QSize spinner = m_spinner->sizeHint().isValid() ? m_spinner->sizeHint() : QSize(22, 22);
    m_spinner->setGeometry(
        QRect(QPoint(), spinner).translated(rect().center() - QRect(QPoint(), spinner).center()));
    const QSize icon = m_placeholder->sizeHint();
    m_placeholder->setGeometry(
        QRect(QPoint(), icon).translated(rect().center() - QRect(QPoint(), icon).center()));
}

void PhotoThumbnail::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

void PhotoThumbnail::paintEvent(QPaintEvent*)
{
    if (showing() != Showing::photo)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(rect());
    painter.drawImage(fittedRect(m_image.deviceIndependentSize(), QRectF(rect()), m_fit), m_image);
}

} // namespace zt
