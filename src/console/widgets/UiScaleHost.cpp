#include "console/widgets/UiScaleHost.h"

#include "app/EffectiveUiScale.h"
#include "app/UiScaleNotifier.h"
#include "app/ZoomKeys.h"
#include "app/platform/PlatformProviders.h"
#include "base/Palette.h"
#include "console/widgets/ScaledTreeScene.h"

#include <QtWidgets/QGraphicsProxyWidget>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QScrollBar>

#include <cmath>

namespace zt {

UiScaleHost::UiScaleHost(ProviderScope& scope, QWidget* child, QWidget* parent)
    : QGraphicsView(parent), m_scope(scope), m_keyboard(scope.read(keyboardHookProvider)),
      m_scene(new ScaledTreeScene(this)), m_child(child)
{
    setObjectName(QStringLiteral("uiScaleHost"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    setFocusPolicy(Qt::StrongFocus);
    const QColor ground(QRgb(palette::pageBackground));
    setBackgroundBrush(ground);
    m_scene->setBackgroundBrush(ground);
    // The tree paints every pixel of its own; the scene has nothing else to sort or save.
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    setOptimizationFlags(QGraphicsView::DontSavePainterState |
                         QGraphicsView::DontAdjustForAntialiasing);
    setScene(m_scene);
    m_proxy = m_scene->addWidget(child);
    connect(m_scene, &QGraphicsScene::focusItemChanged, this,
            [this](QGraphicsItem* now, QGraphicsItem*, Qt::FocusReason) {
                if (now)
                    followSceneFocus(*now);
            });

    m_keyHandler = m_keyboard.addHandler([this](const HardwareKey& key) {
        return applyZoomKey(m_scope.notifier(uiScaleProvider), key);
    });
    m_scaleWatch = m_scope.listen(
        uiScaleProvider, [this](const UiScaleState&, const UiScaleState&) { applyScale(); });
    applyScale();
}

UiScaleHost::~UiScaleHost()
{
    m_keyboard.removeHandler(m_keyHandler);
    m_scaleWatch.cancel();
    // The tree goes before the view it is drawn in; its proxy follows it.
    delete m_child.data();
}

QSize UiScaleHost::logicalSize() const
{
    return m_child ? m_child->size() : QSize();
}

void UiScaleHost::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    applyScale();
}

void UiScaleHost::showEvent(QShowEvent* event)
{
    QGraphicsView::showEvent(event);
    // What the tree chose for the keyboard before it could have it (a field asks for it as it
    // shows, before the scene holds the view's focus), it gets now: else, in a window that is
    // active already, the page's first field would stay deaf.
    if (m_child && m_child->focusWidget() && !m_scene->focusItem())
        m_proxy->setFocus(Qt::OtherFocusReason);
}

void UiScaleHost::followSceneFocus(QGraphicsItem& item)
{
    // A modal dialog embedded beside the tree is modal in the scene: the window's own modality
    // knows nothing of windows without a native window.
    if (auto* proxy = qgraphicsitem_cast<QGraphicsProxyWidget*>(&item)) {
        QWidget* embedded = proxy->widget();
        if (embedded && embedded->isWindow() && embedded->isModal() &&
            proxy->panelModality() == QGraphicsItem::NonModal)
            proxy->setPanelModality(QGraphicsItem::SceneModal);
    }
    if (!hasFocus())
        setFocus(Qt::OtherFocusReason);
}

void UiScaleHost::applyScale()
{
    if (!m_child)
        return;
    const QSize available = viewport()->size();
    const double scale =
        effectiveUiScale(available.width(), available.height(), m_scope.read(uiScaleProvider));
    m_scale = scale;
    const QSizeF logical(available.width() / scale, available.height() / scale);
    // Whole pixels that cover the place: the part of a pixel past its edge is never seen.
    const QSize laidOut(int(std::ceil(logical.width() - 1e-6)),
                        int(std::ceil(logical.height() - 1e-6)));
    m_proxy->setGeometry(QRectF(QPointF(0, 0), QSizeF(laidOut)));
    m_scene->setSceneRect(QRectF(QPointF(0, 0), logical));
    setTransform(QTransform::fromScale(scale, scale));
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

} // namespace zt
