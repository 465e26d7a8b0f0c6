/*
 * Wraps a single label in a rounded, half-transparent pill.
 */
#include "areas/devices/widgets/config/InfoChip.h"

#include "base/Palette.h"
#include "kit/components/OutsideText.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

InfoChip::InfoChip(const QString& text, QWidget* parent) : Surface(parent)
{
    setObjectName(QStringLiteral("infoChip"));
    setFill(colourAt(palette::panelSurface, 0.3));
    setBorder(colourAt(palette::border));
    setRadius(20);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 4, 10, 4);
    // Made empty, as setOutsideLine below brings in the text together with its width limit.
    m_label = makeLabel(QString(), 11, QFont::Normal, colourAt(palette::mutedText), this);
    setOutsideLine(*m_label, text, kMaxTextWidth);
    row->addWidget(m_label);
}

// Gives what the label holds after setOutsideLine, not the constructor's argument.
QString InfoChip::text() const
{
    return m_label->text();
}

} // namespace zt
