#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtWidgets/QWidget>

class QStackedLayout;

namespace zt {

class EventHistoryList;
class EventHistoryModel;
class PanelMessage;

// An object's recent events by day, the incident's own highlighted: "No events in the last
// 2 weeks" when none is left to show. One list view over one model, so five thousand events
// scroll as smoothly as five.
class EventHistoryView : public QWidget
{
public:
    explicit EventHistoryView(QWidget* parent = nullptr);

    // now is the moment the 14 days are counted back from.
    void setEvents(const QList<QJsonObject>& events, const QSet<QString>& highlightedIds,
                   const QDateTime& now);

    EventHistoryModel* model() const { return m_model; }
    EventHistoryList* list() const { return m_list; }
    PanelMessage* emptyMessage() const { return m_empty; }
    bool showsEmptyMessage() const;

private:
    EventHistoryModel* m_model;
    EventHistoryList* m_list;
    PanelMessage* m_empty;
    QStackedLayout* m_stack;
};

} // namespace zt
