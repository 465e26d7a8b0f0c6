/*
 * Shows events grouped by day, or a message when there are none. Both widgets share a stack, with
 * the message added first and so on show until setEvents() is called. That call fills the model
 * before it picks the page, because the choice rests on the resulting groups, not on the list
 * passed in.
 */
#include "areas/monitoring/widgets/EventHistoryView.h"

#include "areas/monitoring/texts/IncidentPanelTexts.h"
#include "areas/monitoring/widgets/EventHistoryList.h"
#include "areas/monitoring/widgets/EventHistoryModel.h"
#include "areas/monitoring/widgets/PanelMessage.h"

#include <QtWidgets/QStackedLayout>

namespace zt {

// The list takes *m_model, so m_model has to stay declared before m_list: members are initialised
// in the order of declaration.
EventHistoryView::EventHistoryView(QWidget* parent)
    : QWidget(parent), m_model(new EventHistoryModel(this)),
      m_list(new EventHistoryList(*m_model, this)),
      m_empty(new PanelMessage(IncidentPanelTexts::noEventsInTwoWeeks(), this)),
      m_stack(new QStackedLayout(this))
{
    m_stack->addWidget(m_empty);
    m_stack->addWidget(m_list);
}

void EventHistoryView::setEvents(const QList<QJsonObject>& events,
                                 const QSet<QString>& highlightedIds, const QDateTime& now)
{
    m_model->setEvents(events, highlightedIds, now);
    m_stack->setCurrentWidget(m_model->groups().isEmpty() ? static_cast<QWidget*>(m_empty)
                                                          : m_list);
}

bool EventHistoryView::showsEmptyMessage() const
{
    return m_stack->currentWidget() == m_empty;
}

} // namespace zt
