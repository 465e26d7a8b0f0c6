/*
 * Builds a small badge from one flag, which settles words and colour for good in the constructor;
 * the getters read both back from the label rather than keep copies.
 */
#include "kit/components/MenuToggleIndicator.h"

#include "base/Palette.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

MenuToggleIndicator::MenuToggleIndicator(bool on, QWidget* parent) : Surface(parent)
{
    const QColor colour = colourAt(on ? palette::accentBlue : palette::accentRed);
    // Mixed from the label's own colour, so ground and words match.
    setFill(withOpacity(colour, 0.18));
    setRadius(4);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 2, 8, 2);
    m_label = makeLabel(on ? CommonTexts::on() : CommonTexts::off(), 10, 700, colour, this);
    row->addWidget(m_label);
}

QString MenuToggleIndicator::text() const
{
    return m_label->text();
}

QColor MenuToggleIndicator::colour() const
{
    return zt::labelColour(m_label);
}

} // namespace zt
