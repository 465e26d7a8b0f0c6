#include "areas/objects/widgets/card/ObjectStatusBadge.h"

#include "areas/objects/texts/CardControlTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/SecurityStatusLook.h"
#include "kit/widgets/AnimatedStatusIcon.h"

#include <QtCore/QEvent>
#include <QtWidgets/QBoxLayout>

namespace zt {

ObjectStatusBadge::ObjectStatusBadge(TimeSource& time, SecurityStatusView status,
                                     std::function<void()> onTap, QWidget* parent)
    : Surface(parent), m_status(status), m_tappable(bool(onTap)),
      m_icon(new AnimatedStatusIcon(time, status, kIconSize, this))
{
    setObjectName(QStringLiteral("objectStatusBadge"));
    setFixedSize(kSide, kSide);
    setFill(colourAt(palette::buttonSurface));
    setRadius(10);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_icon, 0, Qt::AlignCenter);
    if (m_tappable) {
        setOnPress(std::move(onTap));
        setKeyboardFocusRing(colourAt(accentColour()));
    }
    setToolTip(tooltipText());
}

void ObjectStatusBadge::setStatus(SecurityStatusView status)
{
    m_status = status;
    m_icon->setStatus(status);
    setToolTip(tooltipText());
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
