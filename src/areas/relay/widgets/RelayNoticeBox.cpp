/*
 * Puts one word-wrapped label into a rounded card. The label is the only place the notice is kept,
 * so text() gives back what setOutsideText left in it, not the string that was passed to setText.
 */
#include "areas/relay/widgets/RelayNoticeBox.h"

#include "base/Palette.h"
#include "kit/components/OutsideText.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

RelayNoticeBox::RelayNoticeBox(QWidget* parent) : Surface(parent)
{
    setFill(colourAt(palette::cardSurface));
    setRadius(10);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 14, 12);
    m_text = makeLabel(QString(), 13, QFont::Normal, colourAt(palette::secondaryText), this);
    m_text->setWordWrap(true);
    row->addWidget(m_text);
}

void RelayNoticeBox::setText(const QString& text)
{
    // The engine's notices may carry the service's own message.
    setOutsideText(*m_text, text, text_room::panel);
}

QString RelayNoticeBox::text() const
{
    return m_text->text();
}

} // namespace zt
