/*
 * Builds a one-label text link whose state is settled at construction by whether it was given an
 * action.
 */
#include "areas/objects/widgets/card/ObjectActionLink.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

ObjectActionLink::ObjectActionLink(const QString& label, const QColor& colour,
                                   std::function<void()> action, QWidget* parent)
    : Surface(parent), m_label(nullptr), m_active(bool(action))
{
    setObjectName(QStringLiteral("objectActionLink"));
    // The colour's own alpha is scaled, not replaced: an alpha of 0.5 ends at 0.2.
    QColor shown = colour;
    if (!m_active)
        shown.setAlphaF(float(colour.alphaF() * kInactiveOpacity));
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(4, 6, 4, 6);
    m_label = makeLabel(label, 15, QFont::DemiBold, shown, this);
    line->addWidget(m_label);
    setRadius(6);
    setAccessibleName(label);
    // Tests m_active, set in the initialiser list, because the move below takes action away.
    if (m_active) {
        setOnPress(std::move(action));
        setKeyboardFocusRing(colour);
    }
}

QString ObjectActionLink::labelText() const
{
    return m_label->text();
}

QColor ObjectActionLink::textColour() const
{
    return labelColour(m_label);
}

} // namespace zt
