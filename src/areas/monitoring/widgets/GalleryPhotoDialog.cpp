/*
 * Shows one photo in an overlay card, with a header above a graphics view that can be zoomed and
 * panned. Keys and mouse both end in setTransform(), which applies the transform to the view and
 * reads the scale back into m_zoom, the base of the next zoom step. The event filter keeps the
 * picture as large as the viewport and fits the area's height to the host.
 */
#include "areas/monitoring/widgets/GalleryPhotoDialog.h"

#include "api/config/ServiceConfig.h"
#include "api/envelope/JsonValues.h"
#include "app/state/ProviderScope.h"
#include "areas/monitoring/IncidentPhotos.h"
#include "areas/monitoring/texts/IncidentObjectTexts.h"
#include "areas/monitoring/widgets/PhotoThumbnail.h"
#include "base/Palette.h"
#include "kit/components/LineClampedText.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/ZoomTransform.h"
#include "l10n/texts/CommonTexts.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGraphicsProxyWidget>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>

namespace zt {

namespace gallery_dialog {

// The step of one key press and also of one wheel notch.
constexpr double kKeyStep = 0.25;
constexpr int kMargin = 12;
// The header row and the divider under it.
constexpr int kHeaderHeight = 52;

} // namespace gallery_dialog

using namespace gallery_dialog;

GalleryPhotoDialog::GalleryPhotoDialog(QWidget* host, ProviderScope& scope,
                                       const QJsonObject& photo)
    : OverlayDialog(host, colourAt(palette::black),
                    {.maxWidth = maxWidth, .sideMargin = kMargin, .verticalMargin = kMargin})
{
    setObjectName(QStringLiteral("galleryPhotoDialog"));
    QWidget* card = this->card();
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(14, 10, 14, 10);
    header->setSpacing(10);
    const QString name = jsonText(photo.value(QStringLiteral("name")));
    m_title =
        new LineClampedText(name.isEmpty() ? IncidentObjectTexts::previewTitle() : name, 1, card);
    m_title->setObjectName(QStringLiteral("galleryPhotoTitle"));
    QFont titleFont = m_title->font();
    titleFont.setPixelSize(14);
    titleFont.setWeight(QFont::Bold);
    m_title->setFont(titleFont);
    QPalette titleColours = m_title->palette();
    titleColours.setColor(QPalette::WindowText, colourAt(palette::white));
    m_title->setPalette(titleColours);
    // Ignored lets the title become narrower than its text, so that a long name does not force the
    // header wider or squeeze the type and the close button.
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    header->addWidget(m_title, 1);
    const QString type = jsonText(photo.value(QStringLiteral("type")));
    // The label exists only for a photo with a type, which is why typeText() tests the pointer.
    if (!type.isEmpty()) {
        m_type = makeLabel(galleryCategoryLabel(type), 12, QFont::Normal,
                           colourAt(palette::secondaryText), card);
        m_type->setObjectName(QStringLiteral("galleryPhotoType"));
        header->addWidget(m_type);
    }
    m_close = new Surface(card);
    m_close->setObjectName(QStringLiteral("galleryPhotoClose"));
    m_close->setRadius(8);
    m_close->setHoverOverlay(withOpacity(colourAt(palette::white), 0.08));
    m_close->setKeyboardFocusRing(colourAt(palette::white));
    m_close->setToolTip(CommonTexts::close());
    m_close->setAccessibleName(CommonTexts::close());
    m_close->setOnPress([this] { dismiss(); });
    auto* closeLine = new QHBoxLayout(m_close);
    closeLine->setContentsMargins(4, 4, 4, 4);
    closeLine->addWidget(
        makeIcon(QStringLiteral("closeCircle"), 22, colourAt(palette::white), m_close));
    header->addWidget(m_close);
    column->addLayout(header);
    auto* divider = new QWidget(card);
    divider->setFixedHeight(1);
    divider->setAutoFillBackground(true);
    QPalette lined = divider->palette();
    lined.setColor(QPalette::Window, colourAt(palette::border));
    divider->setPalette(lined);
    column->addWidget(divider);

    m_view = new QGraphicsView(card);
    m_view->setObjectName(QStringLiteral("galleryPhotoArea"));
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setBackgroundBrush(colourAt(palette::black));
    // Without focus on the view, key presses are left to the dialog's keyPressEvent().
    m_view->setFocusPolicy(Qt::NoFocus);
    auto* scene = new QGraphicsScene(m_view);
    m_thumbnail = new PhotoThumbnail(
        scope, galleryPhotoUrl(photo, scope.read(serviceConfigProvider).apiBase()),
        BoxFit::contain);
    m_thumbnail->setAttribute(Qt::WA_TranslucentBackground);
    // The scene wraps the thumbnail in a proxy and takes ownership of it. Qt embeds only widgets
    // without an ordinary parent, so the thumbnail is created without one.
    m_proxy = scene->addWidget(m_thumbnail);
    m_proxy->setPos(0, 0);
    m_view->setScene(scene);
    holdSceneOrigin(*m_view);
    // A scroll area gets its mouse, wheel and resize events at the viewport, so the filter belongs
    // there and not on the view.
    m_view->viewport()->installEventFilter(this);
    column->addWidget(m_view, 1);
    setDefaultButton(m_close);
    fitArea();
    fitToHost();
}

void GalleryPhotoDialog::fitArea()
{
    // As high as the card may be, and no higher than 680 with the header.
    QWidget* host = parentWidget();
    const int room = host ? host->height() - 2 * kMargin : maxHeight;
    // A host 600 high leaves 576 of room and an area of 524; one 1000 high is capped at 680,
    // giving 628. The floor of 80 holds for very low hosts: at 120 the sum would be only 44.
    m_view->setFixedHeight(std::max(80, std::min(maxHeight, room) - kHeaderHeight));
}

// The close button's own press handler calls this, so the deletion waits for the event loop;
// deleting at once would destroy the button while its handler still runs.
void GalleryPhotoDialog::dismiss()
{
    hide();
    deleteLater();
}

QTransform GalleryPhotoDialog::transform() const
{
    return m_view->transform();
}

void GalleryPhotoDialog::setScale(double zoom)
{
    const double x = std::clamp(zoom, minZoom, maxZoom);
    const QSize area = m_view->viewport()->size();
    // The transform is built from the centre and the zoom alone, so an earlier pan is dropped,
    // also when a resize of the viewport leads here.
    setTransform(zoomAbout(QPointF(area.width() / 2.0, area.height() / 2.0), x));
}

void GalleryPhotoDialog::pan(const QPointF& by)
{
    // Multiplied on the right, the shift applies after the zoom and counts in viewport pixels: at
    // zoom 2, a pan of 10 moves the picture by 10, not 20.
    setTransform(m_view->transform() * QTransform::fromTranslate(by.x(), by.y()));
}

void GalleryPhotoDialog::wheelZoom(int angleDelta)
{
    // Qt reports 120 for a usual wheel notch, so one notch takes the zoom from 1.0 to 1.25, and a
    // fine step of 60 adds 0.125. Negative angles zoom out.
    setScale(m_zoom + kKeyStep * angleDelta / 120.0);
}

void GalleryPhotoDialog::setTransform(const QTransform& transform)
{
    m_view->setTransform(transform);
    // The zoom scales all three axes alike: z is never the longest.
    const double shown = largestAxisScale(m_view->transform(), 0);
    // Differences up to 0.001 count as rounding and leave m_zoom alone, so a pan does not make it
    // drift.
    if (std::abs(shown - m_zoom) > 0.001)
        m_zoom = shown;
}

QString GalleryPhotoDialog::title() const
{
    return m_title->fullText();
}

QString GalleryPhotoDialog::typeText() const
{
    return m_type ? m_type->text() : QString();
}

void GalleryPhotoDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Plus:
    // On many keyboards plus shares its key with the equals sign, so this zooms in without Shift.
    case Qt::Key_Equal:
        setScale(m_zoom + kKeyStep);
        return;
    case Qt::Key_Minus:
        setScale(m_zoom - kKeyStep);
        return;
    case Qt::Key_0:
        setScale(1.0);
        return;
    default:
        OverlayDialog::keyPressEvent(event);
    }
}

bool GalleryPhotoDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The host's events come from the start, before the area is built.
    if (m_view && watched == m_view->viewport()) {
        switch (event->type()) {
        case QEvent::Resize:
            // The picture fills the area at zoom 1; a zoom keeps its centre.
            m_thumbnail->resize(m_view->viewport()->size());
            setScale(m_zoom);
            break;
        default:
            // An event the mouse helper has used stops here, so that the view does not act on it
            // as well.
            if (m_mouse.handle(
                    event, [this](QPointF by) { pan(by); },
                    [this](int angle) { wheelZoom(angle); }))
                return true;
            break;
        }
    } else if (m_view && watched == parentWidget() && event->type() == QEvent::Resize) {
        // Only the area's height is set here; when that changes the viewport, its own Resize event
        // brings the picture along through the branch above.
        fitArea();
    }
    return OverlayDialog::eventFilter(watched, event);
}

// The dialog covers the whole window that holds context; without a context there is none and the
// result is null. dismiss() deletes the dialog, so the returned pointer must not be used after it
// closes.
GalleryPhotoDialog* showGalleryPhotoDialog(QWidget* context, ProviderScope& scope,
                                           const QJsonObject& photo)
{
    QWidget* host = context ? context->window() : nullptr;
    if (!host)
        return nullptr;
    auto* dialog = new GalleryPhotoDialog(host, scope, photo);
    dialog->open();
    return dialog;
}

} // namespace zt
