#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtWidgets/QWidget>

class QListView;
class QStackedLayout;

namespace zt {

class EventFeedModel;
class PanelMessage;

// A plain list of events, newest as given: an incident's activity, an object's history when it
// has no timeline. "No events" when there is none.
class EventFeedView : public QWidget
{
public:
    explicit EventFeedView(bool compact, QWidget* parent = nullptr);

    void setEvents(const QList<QJsonObject>& events);

    bool isCompact() const { return m_compact; }
    EventFeedModel* model() const { return m_model; }
    QListView* list() const { return m_list; }
    bool showsEmptyMessage() const;

private:
    bool m_compact;
    EventFeedModel* m_model;
    QListView* m_list;
    PanelMessage* m_empty;
    QStackedLayout* m_stack;
};

} // namespace zt
