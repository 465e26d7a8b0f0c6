/*
 * Builds a dialog that shows one photo in a graphics view and lets the user zoom and pan it. The
 * zoom buttons, the wheel, a double click and a drag all end in setTransform(), which writes the
 * view's transform and then calls showZoom(), where m_zoom, the percentage and the enabled state
 * of the buttons are derived from it. The transform is thus the real state, and m_zoom is a copy
 * from which the next step starts. A photo whose address resolves to nothing gets no view,
 * percentage or zoom buttons, and the zoom methods then change nothing.
 */
#include "areas/objects/widgets/photos/PhotoViewer.h"

#include "api/config/ServiceConfig.h"
#include "api/images/PhotoAddress.h"
#include "app/state/ProviderScope.h"
#include "areas/objects/PhotoCategory.h"
#include "areas/objects/texts/ObjectPhotoTexts.h"
#include "areas/objects/widgets/tiles/PhotoImage.h"
#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/ZoomTransform.h"
#include "l10n/texts/CommonTexts.h"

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

namespace photo_viewer {

// One press moves the zoom by half a unit, so ten presses lead from 1 to 6.
constexpr double kStep = 0.5;
constexpr double kToggledZoom = 2.5;
// Tolerance for comparing zooms read back from a matrix: 1.005 still counts as not zoomed, and
// 5.995 as fully zoomed.
constexpr double kEdge = 0.01;

// The button has only an icon, so the tip also serves as its accessible name.
Surface* makeZoomButton(const QString& icon, const QString& tip, std::function<void()> onPress,
                        QWidget* parent)
{
    auto* button = new Surface(parent);
    button->setRadius(8);
    button->setHoverOverlay(withOpacity(colourAt(palette::white), 0.08));
    button->setKeyboardFocusRing(colourAt(palette::white));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setOnPress(std::move(onPress));
    auto* line = new QHBoxLayout(button);
    line->setContentsMargins(6, 6, 6, 6);
    line->addWidget(makeIcon(icon, 22, colourAt(palette::white), button));
    return button;
}

} // namespace photo_viewer

using namespace photo_viewer;

// The 48 added to the content width is the card's left and right margin of 24 each. The zoom row
// must exist before showZoom() runs at the end, since that fills the percentage and sets the
// buttons.
PhotoViewer::PhotoViewer(QWidget* host, ProviderScope& scope, const QJsonObject& photo)
    : OverlayDialog(host, colourAt(palette::dialogSurface),
                    {.maxWidth = contentWidth + 48, .sideMargin = 16, .verticalMargin = 12})
{
    setObjectName(QStringLiteral("photoViewer"));
    QWidget* card = this->card();
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(12);
    const QString name = photoField(photo, QStringLiteral("name"));
    // The fallback title depends on the key being absent, not on its text being empty.
    m_title =
        makeLabel(photo.contains(QStringLiteral("name")) ? name : ObjectPhotoTexts::viewerTitle(),
                  17, QFont::DemiBold, colourAt(palette::white), card);
    // The name comes from the photo's data, so markup in it must show as typed; a label would
    // otherwise detect rich text by itself.
    m_title->setTextFormat(Qt::PlainText);
    column->addWidget(m_title);
    const QString address = resolvePhotoUrl(photoField(photo, QStringLiteral("url")),
                                            scope.read(serviceConfigProvider).apiBase());
    if (!address.isEmpty()) {
        m_view = new QGraphicsView(card);
        m_view->setObjectName(QStringLiteral("photoViewerArea"));
        // 520 high, and lower in a window too short for it, so that the buttons below stay.
        m_view->setMaximumHeight(areaHeight);
        // The layout may shrink the picture from 520 down to 160, but no further.
        m_view->setMinimumHeight(160);
        m_view->setFrameShape(QFrame::NoFrame);
        m_view->setBackgroundBrush(colourAt(palette::black));
        // A view does not own the scene set on it, so the scene is made the view's child to be
        // deleted with it.
        auto* scene = new QGraphicsScene(m_view);
        // Made without a parent because a scene embeds top-level widgets only; the proxy then owns
        // the image.
        m_image = new PhotoImage(scope, address, BoxFit::contain);
        QGraphicsProxyWidget* proxy = scene->addWidget(m_image);
        proxy->setPos(0, 0);
        m_image->resize(contentWidth, areaHeight);
        m_view->setScene(scene);
        holdSceneOrigin(*m_view);
        // A scroll area receives its mouse, wheel and resize events through the viewport, so a
        // filter on the view itself would miss them.
        m_view->viewport()->installEventFilter(this);
        column->addWidget(m_view);
    }
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    const QString type = photoField(photo, QStringLiteral("type"));
    m_type = makeLabel(ObjectPhotoTexts::typePrefix() + u' ' +
                           (type.isEmpty() ? QStringLiteral("—") : photoCategoryLabel(type)),
                       13, QFont::Normal, colourAt(palette::secondaryText), card);
    m_type->setTextFormat(Qt::PlainText);
    row->addWidget(m_type, 1);
    if (m_view) {
        // The handlers read m_zoom when pressed, so a step starts from the current zoom, even one
        // set by the wheel.
        m_zoomOut = makeZoomButton(
            QStringLiteral("minusCircle"), ObjectPhotoTexts::zoomOut(),
            [this] { setScale(m_zoom - kStep); }, card);
        m_zoomOut->setObjectName(QStringLiteral("photoZoomOut"));
        m_percent = makeLabel(QString(), 13, QFont::Medium, colourAt(palette::white), card);
        m_percent->setTextFormat(Qt::PlainText);
        m_percent->setAlignment(Qt::AlignCenter);
        m_percent->setFixedWidth(52);
        m_zoomIn = makeZoomButton(
            QStringLiteral("addCircle"), ObjectPhotoTexts::zoomIn(),
            [this] { setScale(m_zoom + kStep); }, card);
        m_zoomIn->setObjectName(QStringLiteral("photoZoomIn"));
        m_original = makeZoomButton(
            QStringLiteral("maximizeSquare"), ObjectPhotoTexts::originalSize(),
            [this] { setScale(minZoom); }, card);
        m_original->setObjectName(QStringLiteral("photoOriginalSize"));
        row->addWidget(m_zoomOut);
        row->addWidget(m_percent);
        row->addWidget(m_zoomIn);
        row->addWidget(m_original);
    }
    column->addLayout(row);
    auto* close = new DialogActionButton(
        CommonTexts::close(), [this] { dismiss(); }, true, card);
    close->setObjectName(QStringLiteral("photoViewerClose"));
    column->addWidget(close);
    setDefaultButton(close);
    showZoom();
    fitToHost();
}

// Deletion is deferred because the close button calls this from its own press handler, and the
// button is a child of the dialog.
void PhotoViewer::dismiss()
{
    hide();
    deleteLater();
}

double PhotoViewer::axisScale(const QTransform& transform)
{
    // The zoom scales x and y only: z stays at 1.
    return largestAxisScale(transform, 1.0);
}

QTransform PhotoViewer::transform() const
{
    return m_view ? m_view->transform() : QTransform();
}

// Replaces the whole transform with a zoom about the middle of the area, so an earlier pan is
// dropped. Input outside 1 to 6 is clamped: "zoom out" at 1.25 asks for 0.75 and gets 1, which
// resets to the identity.
void PhotoViewer::setScale(double zoom)
{
    const double x = std::clamp(zoom, minZoom, maxZoom);
    if (x == minZoom) {
        setTransform(QTransform());
        return;
    }
    // Before the first layout the area is taken at the content's width.
    const bool laidOut = m_view && m_view->width() > 0 && m_view->isVisible();
    // The fallback size of 720 by 520 puts the centre at (360, 260).
    const double w = laidOut ? m_view->width() : contentWidth;
    const double h = laidOut ? m_view->height() : areaHeight;
    setTransform(zoomAbout(QPointF(w / 2, h / 2), x));
}

void PhotoViewer::toggleZoom()
{
    setScale(m_zoom > minZoom + kEdge ? minZoom : kToggledZoom);
}

// Does nothing at the base zoom, where the picture already fills the area.
void PhotoViewer::pan(const QPointF& by)
{
    if (!m_view || m_zoom <= minZoom + kEdge)
        return;
    // The translation is multiplied on the right, so it applies after the scale: a drag of 10
    // pixels moves the picture 10 pixels at zoom 2.5, not 25.
    const QTransform now = m_view->transform();
    setTransform(now * QTransform::fromTranslate(by.x(), by.y()));
}

// A half notch of 60 adds 0.125, and a negative delta zooms out.
void PhotoViewer::wheelZoom(int angleDelta)
{
    setScale(m_zoom + 0.25 * angleDelta / 120.0);
}

void PhotoViewer::setTransform(const QTransform& transform)
{
    if (!m_view)
        return;
    m_view->setTransform(transform);
    showZoom();
}

// Without a view, transform() is the identity, so the zoom reads 1 and the method returns before
// it touches the label and buttons, which are null then.
void PhotoViewer::showZoom()
{
    const double shown = axisScale(transform());
    // Differences up to 0.001 are rounding from the matrix and leave m_zoom as it is.
    if (std::abs(shown - m_zoom) > 0.001)
        m_zoom = shown;
    if (!m_view)
        return;
    m_percent->setText(QString::number(std::lround(m_zoom * 100)) + u'%');
    m_zoomOut->setEnabled(m_zoom > minZoom + kEdge);
    m_zoomIn->setEnabled(m_zoom < maxZoom - kEdge);
    m_original->setEnabled(m_zoom > minZoom + kEdge);
}

QString PhotoViewer::title() const
{
    return m_title->text();
}

QString PhotoViewer::typeText() const
{
    return m_type->text();
}

QString PhotoViewer::percentText() const
{
    return m_percent ? m_percent->text() : QString();
}

bool PhotoViewer::eventFilter(QObject* watched, QEvent* event)
{
    if (m_view && watched == m_view->viewport()) {
        switch (event->type()) {
        case QEvent::Resize:
            // The picture fills the area, whatever height the window leaves it.
            m_image->resize(m_view->viewport()->size());
            break;
        // Taken before m_mouse sees it and consumed, so a double click only toggles the zoom.
        case QEvent::MouseButtonDblClick:
            toggleZoom();
            return true;
        default:
            if (m_mouse.handle(
                    event, [this](QPointF by) { pan(by); },
                    [this](int angle) { wheelZoom(angle); }))
                return true;
            break;
        }
    }
    return OverlayDialog::eventFilter(watched, event);
}

// The viewer deletes itself in dismiss(), so the returned pointer must not be used after it
// closes.
PhotoViewer* showPhotoViewer(QWidget* context, ProviderScope& scope, const QJsonObject& photo)
{
    QWidget* host = context ? context->window() : nullptr;
    if (!host)
        return nullptr;
    auto* viewer = new PhotoViewer(host, scope, photo);
    viewer->open();
    return viewer;
}

} // namespace zt
