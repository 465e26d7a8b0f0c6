/*
 * Shows a text that acts as a link when it was built with both an address and an opener. A mouse
 * release and a key press both end in press(), which hands the address to the opener;
 * isPressable() guards each of these paths.
 */
#include "areas/objects/widgets/list/LinkText.h"

#include "app/platform/UrlOpener.h"
#include "base/Palette.h"
#include "kit/components/LineHeight.h"
#include "kit/components/Surface.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>

namespace zt {

LinkText::LinkText(const QString& text, std::optional<QUrl> link, UrlOpener* opener,
                   QWidget* parent)
    : QLabel(parent), m_link(std::move(link)), m_opener(opener)
{
    QFont font = this->font();
    font.setPixelSize(15);
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colourAt(palette::white));
    setPalette(colours);
    setText(text);
    setLineHeight(*this, 1.35);
    setWordWrap(true);
    if (isPressable()) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    }
}

void LinkText::press()
{
    // The opener decides what may leave the console; a refused or unopened link shows nothing.
    if (isPressable())
        m_opener->open(*m_link);
}

void LinkText::mouseReleaseEvent(QMouseEvent* event)
{
    // The release must fall inside the label, so dragging off it before letting go cancels the
    // press.
    if (isPressable() && event->button() == Qt::LeftButton && rect().contains(event->pos()))
        press();
    QLabel::mouseReleaseEvent(event);
}

void LinkText::keyPressEvent(QKeyEvent* event)
{
    if (isPressable() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                          event->key() == Qt::Key_Space)) {
        // A key that presses the link is consumed here; other keys go on to QLabel.
        press();
        return;
    }
    QLabel::keyPressEvent(event);
}

} // namespace zt
