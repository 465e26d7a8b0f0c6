/*
 * Builds a menu row with two step buttons around a pressable percentage, and keeps all three in
 * line with the scale held by uiScaleProvider. A press only calls the notifier; the new scale
 * comes back through the listener, which runs showScale to rewrite the percentage and to give the
 * buttons their actions or take them away. followAction then settles which buttons Tab can reach
 * and where the keyboard goes when one drops out.
 */
#include "kit/components/ZoomMenuRow.h"

#include "app/UiScaleNotifier.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/TooltipIconButton.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/ShellTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

#include <cmath>

namespace zt {

namespace {

// Takes Tab while it has an action; a button that lost its action hands the keyboard to the
// percentage beside it, which always has one.
void followAction(TooltipIconButton& button, std::function<void()> action, Surface& fallback)
{
    const bool active = bool(action);
    // Read before the action and the focus policy change, so the answer does not depend on what
    // those calls do to the focus.
    const bool hadFocus = button.hasFocus();
    button.setAction(std::move(action));
    button.setFocusPolicy(active ? Qt::TabFocus : Qt::NoFocus);
    // The focus moves only if this button held it; otherwise a scale changed from elsewhere would
    // pull the keyboard into the row.
    if (hadFocus && !active)
        fallback.setFocus(Qt::OtherFocusReason);
}

} // namespace

QString zoomPercentText(double step)
{
    // Rounded, not cut: 1.15 * 100 is 114.99999999999999 in a double, which would otherwise read
    // "114%".
    return QString::number(std::lround(step * 100)) + u'%';
}

ZoomMenuRow::ZoomMenuRow(ProviderScope& scope, QWidget* parent) : Surface(parent), m_scope(scope)
{
    setObjectName(QStringLiteral("zoomMenuRow"));
    // At least its width; wider where "Zoom" takes more room than the row leaves it ("Масштаб").
    setMinimumWidth(kWidth);
    setAccessibleName(ShellTexts::zoom());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 4, 8, 4);
    row->setSpacing(0);
    row->addWidget(
        makeIcon(QStringLiteral("maximizeSquare"), 18, colourAt(palette::secondaryText), this));
    row->addSpacing(12);
    QLabel* title = makeLabel(ShellTexts::zoom(), 13, 400, colourAt(palette::white), this);
    // Keeps the layout from squeezing the title below its text; the stretch of 1 then gives it the
    // spare width, which holds the controls at the right edge.
    title->setMinimumWidth(title->sizeHint().width());
    row->addWidget(title, 1);

    const QColor ring = colourAt(accentColour());
    m_zoomOut = new TooltipIconButton(AppIconData{QStringLiteral("minusCircle")},
                                      ShellTexts::zoomOut(), {}, this);
    m_zoomOut->setObjectName(QStringLiteral("zoomOut"));
    m_zoomOut->setKeyboardFocusRing(ring);
    row->addWidget(m_zoomOut);

    m_reset = new Surface(this);
    m_reset->setObjectName(QStringLiteral("zoomReset"));
    // A fixed box, so the buttons on either side stay put when the text goes from "90%" to "125%".
    m_reset->setFixedSize(44, 28);
    m_reset->setRadius(6);
    m_reset->setHoverOverlay(colourAt(palette::white, 0.06));
    m_reset->setKeyboardFocusRing(ring);
    m_reset->setToolTip(ShellTexts::zoomReset());
    m_reset->setAccessibleName(ShellTexts::zoomReset());
    auto* centre = new QHBoxLayout(m_reset);
    centre->setContentsMargins(0, 0, 0, 0);
    m_percent = makeLabel(QString(), 12, 600, colourAt(palette::white), m_reset);
    m_percent->setAlignment(Qt::AlignCenter);
    centre->addWidget(m_percent);
    m_reset->setOnPress([this] { m_scope.notifier(uiScaleProvider).resetZoom(); });
    row->addWidget(m_reset);

    m_zoomIn = new TooltipIconButton(AppIconData{QStringLiteral("addCircle")}, ShellTexts::zoomIn(),
                                     {}, this);
    m_zoomIn->setObjectName(QStringLiteral("zoomIn"));
    m_zoomIn->setKeyboardFocusRing(ring);
    row->addWidget(m_zoomIn);

    // Shows the present scale without waiting for a change. It uses the percentage and both
    // buttons, so it has to stay below their creation.
    showScale();
    m_scaleWatch = m_scope.listen(
        uiScaleProvider, [this](const UiScaleState&, const UiScaleState&) { showScale(); });
}

QString ZoomMenuRow::percentText() const
{
    return m_percent->text();
}

void ZoomMenuRow::showScale()
{
    UiScaleNotifier& scale = m_scope.notifier(uiScaleProvider);
    m_percent->setText(zoomPercentText(scale.state().scale));
    // An empty function marks a step that cannot be taken: at the lowest scale canZoomOut is
    // false, zoomOut stays empty, and followAction takes the button out of the Tab order.
    std::function<void()> zoomOut;
    if (scale.canZoomOut())
        zoomOut = [this] { m_scope.notifier(uiScaleProvider).zoomOut(); };
    std::function<void()> zoomIn;
    if (scale.canZoomIn())
        zoomIn = [this] { m_scope.notifier(uiScaleProvider).zoomIn(); };
    followAction(*m_zoomOut, std::move(zoomOut), *m_reset);
    followAction(*m_zoomIn, std::move(zoomIn), *m_reset);
}

} // namespace zt
