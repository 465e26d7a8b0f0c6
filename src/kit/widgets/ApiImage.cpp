/*
 * Loads one address and shows the result as a drawing or a photo, with a child widget standing in
 * otherwise. load() clears the last result and starts a round, finish() turns the bytes into an
 * SVG renderer or hands them to the photo decoder, and showDecoded() takes the decoded picture.
 * Each round carries its own value of m_generation, and an answer with an older number is dropped.
 * showing() derives what is visible from m_state and the two pictures; both showChildren() and
 * paintEvent() follow it, so a change of state has to be followed by showChildren() and update().
 */
#include "kit/widgets/ApiImage.h"

#include "api/images/ImageLoader.h"
#include "kit/VectorImage.h"
#include "kit/widgets/PhotoDecoding.h"
#include "kit/widgets/SvgDrawing.h"

#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace zt {

ApiImage::ApiImage(ProviderScope& scope, const QString& url, QWidget* parent)
    : QWidget(parent), m_scope(scope), m_url(url)
{
    setFallback(nullptr);
    load();
}

ApiImage::~ApiImage() = default;

void ApiImage::setUrl(const QString& url)
{
    if (url == m_url)
        return;
    // m_key stays as it was, so a key set earlier remains beside the new address.
    m_url = url;
    load();
}

void ApiImage::setUrl(const QString& url, const QString& key)
{
    if (url == m_url && key == m_key)
        return;
    m_url = url;
    m_key = key;
    load();
}

void ApiImage::setFit(BoxFit fit)
{
    m_fit = fit;
    update();
}

void ApiImage::setPlaceholder(QWidget* placeholder)
{
    // Handing in the widget already held must not delete it; a different one, or nullptr, destroys
    // the old.
    if (m_placeholder != placeholder)
        delete m_placeholder.data();
    m_placeholder = placeholder;
    if (placeholder)
        placeholder->setParent(this);
    showChildren();
}

void ApiImage::setFallback(QWidget* fallback)
{
    if (m_fallback != fallback)
        delete m_fallback.data();
    m_fallback = fallback ? fallback : new QWidget;
    m_fallback->setParent(this);
    showChildren();
}

ApiImage::Showing ApiImage::showing() const
{
    switch (m_state) {
    case State::empty:
    case State::failed:
        return Showing::fallback;
    case State::loading:
        return m_placeholder ? Showing::placeholder : Showing::fallback;
    case State::loaded:
        break;
    }
    if (m_vector)
        return Showing::vector;
    return m_raster.isNull() ? Showing::fallback : Showing::raster;
}

void ApiImage::load()
{
    // Raised even when the new address starts no request, so that an answer still under way for
    // the previous one is dropped.
    const quint64 generation = ++m_generation;
    m_bytes.clear();
    m_vector.reset();
    m_raster = {};
    ImageLoad load = m_scope.read(imageLoaderProvider).load(m_url);
    switch (load.kind) {
    case ImageSource::Kind::none:
        m_state = State::empty;
        break;
    case ImageSource::Kind::refused:
        m_state = State::failed;
        break;
    case ImageSource::Kind::service:
    case ImageSource::Kind::foreign: {
        // Set before waiting: an answer known at once (a refused client) finishes right here.
        m_state = State::loading;
        // A view gone or moved on drops the answer. No context: Qt asserts when a context dies
        // before the answer does.
        QPointer<ApiImage> self(this);
        load.bytes.then([self, generation](QByteArray bytes) {
            if (self)
                self->finish(generation, std::move(bytes));
        });
        break;
    }
    }
    showChildren();
    update();
}

void ApiImage::finish(quint64 generation, QByteArray bytes)
{
    if (generation != m_generation)
        return;
    m_bytes = std::move(bytes);
    if (m_bytes.isEmpty()) {
        m_state = State::failed;
    } else if (isVectorImage(m_url.trimmed(), m_bytes)) {
        // XML allows nothing before its declaration, yet servers send a blank line or a byte
        // order mark there; the drawing is read from its first mark on.
        qsizetype start = m_bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
        // With a byte order mark and one newline before the first mark, start goes from 3 to 4.
        // Bytes that are all blank end the loop at the size.
        while (start < m_bytes.size() && QChar::isSpace(static_cast<uchar>(m_bytes.at(start))))
            ++start;
        auto renderer = std::make_unique<QSvgRenderer>(m_bytes.mid(start));
        // An invalid drawing leaves m_vector empty, so the same bytes go on to the photo decoder
        // below instead of failing here.
        if (renderer->isValid()) {
            // The fitted rectangle already keeps the proportions.
            renderer->setAspectRatioMode(Qt::IgnoreAspectRatio);
            m_vector = std::move(renderer);
            m_state = State::loaded;
        }
    }
    if (!m_bytes.isEmpty() && !m_vector) {
        // A photo (also under an address that says ".svg"): still loading until it is decoded,
        // and a newer load drops this one's picture.
        decodePhotoFor(this, m_bytes, decodeSide(),
                       [this, generation](const QImage& image) { showDecoded(generation, image); });
        // Nothing to lay out or repaint yet: showDecoded() does both when the picture arrives.
        return;
    }
    showChildren();
    updateGeometry();
    update();
}

void ApiImage::showDecoded(quint64 generation, const QImage& image)
{
    if (generation != m_generation)
        return;
    m_raster = image;
    // A null image means decoding gave no picture, and the fallback takes over.
    m_state = image.isNull() ? State::failed : State::loaded;
    showChildren();
    updateGeometry();
    update();
}

int ApiImage::decodeSide() const
{
    constexpr int kLeast = 256;
    constexpr int kMost = 4096;
    // A 300 by 200 view at ratio 1.5 gives 450. A 100 by 100 view at ratio 2 is first raised to
    // 256 and gives 512. Results above 4096 are cut to 4096.
    const int side = std::max({width(), height(), kLeast});
    return std::min(kMost, int(std::ceil(side * devicePixelRatioF())));
}

void ApiImage::showChildren()
{
    const Showing now = showing();
    if (m_placeholder) {
        m_placeholder->setGeometry(rect());
        m_placeholder->setVisible(now == Showing::placeholder);
    }
    // The pointer turns null if the widget is deleted elsewhere, hence the check although
    // setFallback() leaves one in place.
    if (m_fallback) {
        m_fallback->setGeometry(rect());
        m_fallback->setVisible(now == Showing::fallback);
    }
}

void ApiImage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only the child widgets follow the new size here; a photo is not decoded again but scaled in
    // paintEvent().
    showChildren();
}

QSize ApiImage::sizeHint() const
{
    switch (showing()) {
    case Showing::vector:
        return m_vector->defaultSize();
    case Showing::raster:
        return m_raster.deviceIndependentSize().toSize();
    case Showing::placeholder:
        return m_placeholder->sizeHint();
    case Showing::fallback:
        break;
    }
    return m_fallback ? m_fallback->sizeHint() : QSize();
}

void ApiImage::paintEvent(QPaintEvent*)
{
    const Showing now = showing();
    // In the other two cases the child widget paints itself over this one.
    if (now != Showing::vector && now != Showing::raster)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(rect());
    if (now == Showing::vector) {
        m_vector->render(&painter, fittedRect(svg::naturalSize(*m_vector), QRectF(rect()), m_fit));
        return;
    }
    painter.drawImage(fittedRect(m_raster.deviceIndependentSize(), QRectF(rect()), m_fit),
                      m_raster);
}

} // namespace zt
