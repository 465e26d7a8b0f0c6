#pragma once

#include <QtWidgets/QListView>

namespace zt {

class EventHistoryDelegate;
class EventHistoryModel;

// The scrolling list of a timeline. The header of the day at the top stays pinned there while
// its events scroll under it, and the next day's header pushes it out as it arrives: the view
// paints it over its rows.
class EventHistoryList : public QListView
{
public:
    EventHistoryList(EventHistoryModel& model, QWidget* parent = nullptr);

    EventHistoryModel& historyModel() const { return m_model; }
    // The group whose header is pinned now, or -1 when there are no rows.
    int pinnedGroup() const;
    // Where the pinned header is painted: at the top, or pushed up by the next day's header.
    QRect pinnedHeaderRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    EventHistoryModel& m_model;
    EventHistoryDelegate* m_delegate;
};

} // namespace zt
