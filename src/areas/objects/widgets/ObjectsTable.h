#pragma once

#include "areas/objects/MonitoredObject.h"
#include "kit/widgets/SmallSpinner.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <functional>

class QListView;

namespace zt {

class ObjectsTableModel;
class TableHeaderRow;
class TimeSource;

// The objects table: the column titles over one list view of every loaded object (a model and
// a delegate, never a widget a row), with the load-more ring as its last row while another page
// follows. Scrolling within 300 px of the end asks for the next page once per frame; pressing a
// row, or Enter on it, chooses its object.
class ObjectsTable : public QWidget
{
public:
    static constexpr int nearEndPx = 300;

    ObjectsTable(TimeSource& time, std::function<void(const MonitoredObject&)> onChoose,
                 std::function<void()> onNearEnd, QWidget* parent = nullptr);

    void setObjects(const QList<MonitoredObject>& objects, bool hasNext);

    QListView* view() const { return m_view; }
    ObjectsTableModel* model() const { return m_model; }
    TableHeaderRow* header() const { return m_header; }
    // The ring of the load-more row; null while no further page follows.
    SmallSpinner* loadMoreRing() const { return m_ring; }
    bool nextPageScheduled() const { return m_nextPageScheduled; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void onScrolled();
    void placeRing();

    TimeSource& m_time;
    std::function<void(const MonitoredObject&)> m_onChoose;
    std::function<void()> m_onNearEnd;
    TableHeaderRow* m_header;
    QListView* m_view;
    ObjectsTableModel* m_model;
    QPointer<SmallSpinner> m_ring;
    bool m_nextPageScheduled = false;
};

} // namespace zt
