/*
 * Holds one wrapped label between two equal stretches, which keep it in the middle of whatever
 * height it gets.
 */
#include "areas/monitoring/widgets/PanelMessage.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

PanelMessage::PanelMessage(const QString& text, QWidget* parent)
    : QWidget(parent),
      m_label(makeLabel(text, 12, QFont::Normal, colourAt(palette::secondaryText), this))
{
    m_label->setAlignment(Qt::AlignCenter);
    // Without wrapping, a long text would force the panel to be as wide as its line.
    m_label->setWordWrap(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->addStretch(1);
    column->addWidget(m_label);
    column->addStretch(1);
}

QString PanelMessage::text() const
{
    return m_label->text();
}

} // namespace zt
