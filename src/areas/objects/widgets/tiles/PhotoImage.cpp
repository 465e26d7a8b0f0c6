#include "areas/objects/widgets/tiles/PhotoImage.h"

#include "api/images/ImageLoader.h"
#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/objects/texts/ObjectPhotoTexts.h"
#include "areas/objects/widgets/tiles/ObjectPhotoFailedPlaceholder.h"
#include "base/Palette.h"
#include "kit/components/OutsideText.h"
#include "kit/widgets/PhotoDecoding.h"
#include "kit/widgets/SmallSpinner.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <algorithm>

namespace zt {

namespace photoimage {

constexpr int kSpinnerSize = 24;
// Decoded at twice its box, and never smaller than this: the box may not have its size yet.
constexpr int kLeastDecodedSide = 1024;

} // namespace photoimage

PhotoImage::PhotoImage(ProviderScope& scope, const QString& address, BoxFit fit, QWidget* parent)
    : QWidget(parent), m_scope(scope), m_address(address), m_fit(fit)
{
    setObjectName(QStringLiteral("photoImage"));
    m_spinner = new SmallSpinner(scope.read(timeSourceProvider), photoimage::kSpinnerSize, 2,
                                 colourAt(palette::white), this);
    m_failed = new ObjectPhotoFailedPlaceholder(this);
    // Taps go to whoever holds the image.
    m_failed->setAttribute(Qt::WA_TransparentForMouseEvents);
    load();
}

PhotoImage::~PhotoImage() = default;

void PhotoImage::setAddress(const QString& address)
{
    if (address == m_address)
        return;
    m_address = address;
    load();
}

void PhotoImage::load()
{
    const quint64 generation = ++m_generation;
    m_image = {};
    m_failure.clear();
    setToolTip(QString());
    ImageLoad load = m_scope.read(imageLoaderProvider).load(m_address);
    if (load.kind == ImageSource::Kind::none || load.kind == ImageSource::Kind::refused) {
        m_showing = Showing::failed;
    } else {
        m_showing = Showing::loading;
        QPointer<PhotoImage> self(this);
        // No context object: Qt asserts when a context dies before the answer does.
        // The status is in place once the bytes are: it comes from the same answer.
        load.bytes.then([self, generation, status = load.status](QByteArray bytes) {
            if (self)
                self->finish(generation, bytes,
                             status.isFinished() && status.resultCount() > 0 ? status.result() : 0);
        });
    }
    place();
    update();
}

void PhotoImage::finish(quint64 generation, const QByteArray& bytes, int status)
{
    if (generation != m_generation)
        return;
    // The loader gives no bytes for a refused answer; the status says why.
    if (status < 200 || status > 299) {
        m_failure = ObjectPhotoTexts::imageLoadFailed() + QString::number(status);
        setToolTip(plainToolTip(m_failure));
        m_showing = Showing::failed;
        place();
        update();
        return;
    }
    const int side = std::max(int(std::max(width(), height()) * devicePixelRatioF() * 2),
                              photoimage::kLeastDecodedSide);
    // Decoded beside the screen: a grid of large photos coming in at once must not stop the
    // scrolling while each one is read. The decoded image comes back to the screen's thread.
    decodePhotoFor(this, bytes, side,
                   [this, generation](const QImage& image) { showDecoded(generation, image); });
}

void PhotoImage::showDecoded(quint64 generation, const QImage& image)
{
    if (generation != m_generation)
        return;
    m_image = image;
    m_showing = m_image.isNull() ? Showing::failed : Showing::photo;
    place();
    update();
}

void PhotoImage::place()
{
    m_spinner->setVisible(m_showing == Showing::loading);
    m_failed->setVisible(m_showing == Showing::failed);
    m_failed->setGeometry(rect());
    const QRect ring(0, 0, photoimage::kSpinnerSize, photoimage::kSpinnerSize);
    m_spinner->setGeometry(ring.translated(rect().center() - ring.center()));
}

void PhotoImage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

QSize PhotoImage::sizeHint() const
{
    return {160, 120};
}

void PhotoImage::paintEvent(QPaintEvent*)
{
    if (m_showing != Showing::photo)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(rect());
    painter.drawImage(fittedRect(m_image.deviceIndependentSize(), QRectF(rect()), m_fit), m_image);
}

} // namespace zt
