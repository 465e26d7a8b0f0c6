/*
 * Draws a severity as a pill in a single tone. The word is mapped to a tone, the tone to a colour,
 * and the fill, the border and the text all derive from that colour.
 */
#include "areas/devices/widgets/config/SeverityBadge.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/OutsideText.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

QColor SeverityBadge::toneColour(SeverityTone tone)
{
    // The plain tone leaves the switch for the grey below, which also covers a value outside the
    // listed ones.
    switch (tone) {
    case SeverityTone::danger:
        return colourAt(palette::accentRed);
    case SeverityTone::warning:
        return colourAt(palette::warningAmber);
    case SeverityTone::info:
        return colourAt(accentColour());
    case SeverityTone::plain:
        break;
    }
    return colourAt(palette::secondaryText);
}

SeverityBadge::SeverityBadge(const QString& severity, QWidget* parent)
    : Surface(parent), m_colour(toneColour(severityTone(severity)))
{
    setObjectName(QStringLiteral("severityBadge"));
    setFill(withOpacity(m_colour, 0.15));
    setBorder(withOpacity(m_colour, 0.4));
    setRadius(20);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 2, 8, 2);
    m_label = makeLabel(QString(), 10, QFont::Bold, m_colour, this);
    // Only the shown text is trimmed and upper-cased, so " high " reads "HIGH"; severityTone got
    // the word as it came.
    setOutsideLine(*m_label, severity.trimmed().toUpper(), kMaxTextWidth);
    row->addWidget(m_label);
}

QString SeverityBadge::text() const
{
    return m_label->text();
}

} // namespace zt
