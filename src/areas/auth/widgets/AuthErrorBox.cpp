/*
 * Builds the box hidden and lets setMessage() alone decide, by whether the message is empty, if it
 * shows.
 */
#include "areas/auth/widgets/AuthErrorBox.h"

#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/components/OutsideText.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

AuthErrorBox::AuthErrorBox(QWidget* parent) : Surface(parent)
{
    const QColor red = colourAt(palette::accentRed);
    setFill(withOpacity(red, 0.10));
    setBorder(withOpacity(red, 0.6), 1);
    setRadius(10);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 14, 12);
    m_text = makeLabel(QString(), 13, 500, red, this);
    m_text->setWordWrap(true);
    row->addWidget(m_text);
    hide();
}

void AuthErrorBox::setMessage(const QString& message)
{
    setOutsideText(*m_text, message, text_room::panel);
    setVisible(!message.isEmpty());
}

QString AuthErrorBox::shownMessage() const
{
    // isHidden(), unlike isVisible(), does not depend on the parent, so the message is reported
    // even before the form is on screen.
    return isHidden() ? QString() : m_text->text();
}

} // namespace zt
