/*
 * Builds a round icon button and keeps its icon pale while it is disabled. paintIcon derives the
 * shown colour from m_colour, once at building and again whenever the enabled state changes.
 */
#include "areas/objects/widgets/RequestActionButton.h"

#include "base/Palette.h"
#include "kit/widgets/AppIcon.h"

#include <QtCore/QEvent>
#include <QtWidgets/QBoxLayout>

namespace zt {

RequestActionButton::RequestActionButton(const QString& icon, const QColor& colour,
                                         const QString& tooltip, std::function<void()> onPress,
                                         QWidget* parent)
    : Surface(parent), m_colour(colour)
{
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    setFixedSize(kSize, kSize);
    // Half of the 36 px side, 18, makes the square a circle.
    setRadius(kSize / 2.0);
    setHoverOverlay(colourAt(palette::white, 0.08));
    setKeyboardFocusRing(colourAt(palette::white));
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    m_icon = makeIcon(icon, 22, colour, this);
    box->addWidget(m_icon, 0, Qt::AlignCenter);
    setOnPress(std::move(onPress));
    paintIcon();
}

QColor RequestActionButton::iconColour() const
{
    return m_icon->resolvedColor();
}

void RequestActionButton::changeEvent(QEvent* event)
{
    Surface::changeEvent(event);
    // Qt also sends this when a parent is disabled, so the icon pales along with its row.
    if (event->type() == QEvent::EnabledChange)
        paintIcon();
}

void RequestActionButton::paintIcon()
{
    // Starts from the full colour each time; fading the icon's present colour would make it paler
    // with every change.
    m_icon->setColor(withOpacity(m_colour, isEnabled() ? 1.0 : kDisabledOpacity));
}

} // namespace zt
