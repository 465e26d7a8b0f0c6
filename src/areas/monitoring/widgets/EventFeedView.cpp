/*
 * Switches between a list of events and a message for when there are none. New events go to the
 * model, the delegate paints them, and the stacked layout picks the page; the page on show is also
 * the record of whether the feed is empty.
 */
#include "areas/monitoring/widgets/EventFeedView.h"

#include "areas/monitoring/texts/IncidentPanelTexts.h"
#include "areas/monitoring/widgets/EventFeedDelegate.h"
#include "areas/monitoring/widgets/EventFeedModel.h"
#include "areas/monitoring/widgets/PanelMessage.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QListView>
#include <QtWidgets/QStackedLayout>

namespace zt {

EventFeedView::EventFeedView(bool compact, QWidget* parent)
    : QWidget(parent), m_compact(compact), m_model(new EventFeedModel(this)),
      m_list(new QListView(this)), m_empty(new PanelMessage(IncidentPanelTexts::noEvents(), this)),
      m_stack(new QStackedLayout(this))
{
    m_list->setModel(m_model);
    // A view does not own its delegate, so the list is made its parent to have it deleted.
    m_list->setItemDelegate(new EventFeedDelegate(*m_model, compact, m_list));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Rows are cut or wrapped to the view's width, so there is nothing to scroll to sideways.
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setFocusPolicy(Qt::StrongFocus);
    QPalette colours = m_list->palette();
    colours.setColor(QPalette::Base, colourAt(palette::cardSurface));
    colours.setColor(QPalette::Window, colourAt(palette::cardSurface));
    m_list->setPalette(colours);
    // The list's ground reaches its insets: the frame around it paints the same colour.
    auto* frame = new QWidget(this);
    frame->setPalette(colours);
    frame->setAutoFillBackground(true);
    auto* framing = new QVBoxLayout(frame);
    const int inset = compact ? 8 : 12;
    framing->setContentsMargins(inset, inset, inset, inset);
    framing->addWidget(m_list);
    // The order sets the page numbers that setEvents and showsEmptyMessage rely on: 0 is the
    // message, 1 the list.
    m_stack->addWidget(m_empty);
    m_stack->addWidget(frame);
}

void EventFeedView::setEvents(const QList<QJsonObject>& events)
{
    m_model->setEvents(events);
    m_stack->setCurrentIndex(events.isEmpty() ? 0 : 1);
}

bool EventFeedView::showsEmptyMessage() const
{
    return m_stack->currentIndex() == 0;
}

} // namespace zt
