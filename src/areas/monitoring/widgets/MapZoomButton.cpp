/*
 * Builds a round Surface with one centred icon and keeps its colour and its response to a press in
 * step with Qt's enabled state. The constructor gives it the enabled look; later changes arrive
 * through changeEvent, which has showEnabled switch both together.
 */
#include "areas/monitoring/widgets/MapZoomButton.h"

#include "kit/components/OutsideText.h"
#include "kit/widgets/AppIcon.h"

#include <QtCore/QEvent>
#include <QtWidgets/QHBoxLayout>

namespace zt {

namespace {
constexpr int kIconSize = 18;
const QColor kEnabledIcon = Qt::white;
const QColor kDisabledIcon(0x6E, 0x6E, 0x73);
} // namespace

MapZoomButton::MapZoomButton(const QString& icon, const QString& label,
                             std::function<void()> onPress, QWidget* parent)
    : Surface(parent)
{
    setFixedSize(kSize, kSize);
    // Half the side turns the square into a circle: 30 / 2.0 = 15.
    setRadius(kSize / 2.0);
    setFill(colourAt(0xFF101319, 0.92));
    setToolTip(plainToolTip(label));
    setOnPress(std::move(onPress));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_icon = makeIcon(icon, kIconSize, kEnabledIcon, this);
    layout->addWidget(m_icon, 0, Qt::AlignCenter);
}

QColor MapZoomButton::iconColour() const
{
    return m_icon->resolvedColor();
}

void MapZoomButton::changeEvent(QEvent* event)
{
    Surface::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        showEnabled();
}

void MapZoomButton::showEnabled()
{
    // isEnabled() is also false while a parent is disabled, so the button greys along with it.
    setPressable(isEnabled());
    m_icon->setColor(isEnabled() ? kEnabledIcon : kDisabledIcon);
}

} // namespace zt
