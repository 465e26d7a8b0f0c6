/*
 * Shows a security state as an icon that fades in on each change, driven by an animation that
 * writes the opacity of an effect laid over the icon. Whether an action was given is settled at
 * construction and decides both the press handling and the tooltip's ending.
 */
#include "areas/objects/widgets/card/ObjectStatusBadge.h"

#include "areas/objects/texts/CardControlTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/SecurityStatusLook.h"
#include "kit/widgets/AnimatedStatusIcon.h"

#include <QtCore/QEvent>
#include <QtCore/QVariantAnimation>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGraphicsOpacityEffect>

namespace zt {

ObjectStatusBadge::ObjectStatusBadge(TimeSource& time, SecurityStatusView status,
                                     std::function<void()> onTap, QWidget* parent)
    : Surface(parent), m_status(status), m_tappable(bool(onTap)),
      m_icon(new AnimatedStatusIcon(time, status, kIconSize, this)),
      m_fade(new QGraphicsOpacityEffect(m_icon)), m_fadeIn(new QVariantAnimation(this))
{
    m_fade->setOpacity(1.0);
    // The icon takes ownership of the effect, so the two are deleted together.
    m_icon->setGraphicsEffect(m_fade);
    m_fadeIn->setDuration(kChangeMs);
    m_fadeIn->setStartValue(0.0);
    m_fadeIn->setEndValue(1.0);
    QObject::connect(m_fadeIn, &QVariantAnimation::valueChanged, m_fade,
                     [this](const QVariant& value) { m_fade->setOpacity(value.toDouble()); });
    setObjectName(QStringLiteral("objectStatusBadge"));
    setFixedSize(kSide, kSide);
    setFill(colourAt(palette::buttonSurface));
    setRadius(10);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_icon, 0, Qt::AlignCenter);
    // Reads the flag, taken in the initialiser list before onTap is moved away.
    if (m_tappable) {
        setOnPress(std::move(onTap));
        setKeyboardFocusRing(colourAt(accentColour()));
    }
    setToolTip(tooltipText());
}

// The same state again changes nothing, so repeated updates do not make the icon flicker.
void ObjectStatusBadge::setStatus(SecurityStatusView status)
{
    if (status == m_status)
        return;
    m_status = status;
    // A change halfway through a fade, at 100 of 200 ms, starts again from 0. The opacity drops
    // before the icon is switched, so the new one begins unseen.
    m_fadeIn->stop();
    m_fade->setOpacity(0.0);
    m_fadeIn->start();
    m_icon->setStatus(status);
    setToolTip(tooltipText());
}

double ObjectStatusBadge::iconOpacity() const
{
    return m_fade->opacity();
}

QString ObjectStatusBadge::tooltipText() const
{
    const QString label = securityStatusLabel(m_status);
    return m_tappable ? label + CardControlTexts::controlSuffix() : label;
}

void ObjectStatusBadge::changeEvent(QEvent* event)
{
    Surface::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setToolTip(tooltipText());
}

} // namespace zt
