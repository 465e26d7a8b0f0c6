#include "areas/objects/widgets/contacts/ContactsScroll.h"

#include "kit/components/DarkScrollBar.h"

#include <QtWidgets/QScrollBar>

namespace zt {

ContactsScroll::ContactsScroll(QWidget* parent, Hint hint) : QScrollArea(parent), m_hint(hint)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // On the bar alone: a sheet on the area would reach every field and label inside it.
    verticalScrollBar()->setStyleSheet(darkScrollBarStyle());
}

void ContactsScroll::setContent(QWidget* content)
{
    setWidget(content);
    // The toolkit fills a scrolled widget with the window's colour; here the ground shows.
    content->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
}

QSize ContactsScroll::sizeHint() const
{
    if (m_hint == Hint::wholeContent && widget())
        return widget()->sizeHint();
    return QScrollArea::sizeHint();
}

} // namespace zt
