/*
 * Sets up a scroll area whose column starts with just a message and a closing stretch; a subclass
 * puts its rows between them and switches the message with showEmpty.
 */
#include "areas/monitoring/widgets/ObjectTabList.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

ObjectTabList::ObjectTabList(const QString& objectName, const QString& emptyMessage, int spacing,
                             QWidget* parent)
    : QScrollArea(parent)
{
    setObjectName(objectName);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    auto* content = new QWidget;
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(16, 12, 16, 12);
    m_column->setSpacing(spacing);
    m_empty = makeLabel(emptyMessage, 13, QFont::Normal, colourAt(palette::secondaryText), content);
    m_empty->setAlignment(Qt::AlignCenter);
    m_column->addWidget(m_empty, 1);
    // Shares the spare height equally with the message; once that is hidden, it takes all of it
    // and keeps the rows at the top.
    m_column->addStretch(1);
    setWidget(content);
}

QString ObjectTabList::emptyText() const
{
    // isVisible() would also be false while the whole list is off screen, so the label's own
    // hidden flag is asked.
    return m_empty->isHidden() ? QString() : m_empty->text();
}

void ObjectTabList::showEmpty(bool empty)
{
    m_empty->setVisible(empty);
}

} // namespace zt
