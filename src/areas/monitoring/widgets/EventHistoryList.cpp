#include "areas/monitoring/widgets/EventHistoryList.h"

#include "areas/monitoring/widgets/EventDayHeader.h"
#include "areas/monitoring/widgets/EventHistoryDelegate.h"
#include "areas/monitoring/widgets/EventHistoryModel.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtGui/QPainter>
#include <QtWidgets/QScrollBar>

namespace zt {

namespace {
// Rows are laid out this many at a time, so that a long history shows its first rows at once.
constexpr int kLayoutBatch = 200;
} // namespace

EventHistoryList::EventHistoryList(EventHistoryModel& model, QWidget* parent)
    : QListView(parent), m_model(model), m_delegate(new EventHistoryDelegate(model, this))
{
    setModel(&m_model);
    setItemDelegate(m_delegate);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLayoutMode(QListView::Batched);
    setBatchSize(kLayoutBatch);
    setUniformItemSizes(false);
    // Reachable with Tab, so that the arrows and the page keys scroll it.
    setFocusPolicy(Qt::StrongFocus);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colourAt(palette::pageBackground));
    setPalette(colours);
    verticalScrollBar()->setSingleStep(24);
}

int EventHistoryList::pinnedGroup() const
{
    if (m_model.rowCount() == 0)
        return -1;
    const QModelIndex top = indexAt(QPoint(1, 0));
    return top.isValid() ? m_model.groupOf(top.row()) : 0;
}

QRect EventHistoryList::pinnedHeaderRect() const
{
    const int group = pinnedGroup();
    QRect bar(0, 0, viewport()->width(), EventDayHeader::kHeight);
    if (group < 0)
        return {};
    if (group + 1 < m_model.groups().size()) {
        const QRect next = visualRect(m_model.index(m_model.headerRow(group + 1)));
        if (next.isValid() && next.top() < EventDayHeader::kHeight)
            bar.moveTop(next.top() - EventDayHeader::kHeight);
    }
    return bar;
}

void EventHistoryList::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    const int group = pinnedGroup();
    if (group < 0)
        return;
    QPainter painter(viewport());
    EventDayHeader::paint(painter, pinnedHeaderRect(), m_model.groups().at(group).label);
}

void EventHistoryList::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    // The pinned header stays where it is while the rows move: what was scrolled along with the
    // rows is painted again.
    viewport()->update();
}

void EventHistoryList::resizeEvent(QResizeEvent* event)
{
    m_delegate->forgetHeights();
    QListView::resizeEvent(event);
}

} // namespace zt
