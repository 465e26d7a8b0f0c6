/*
 * Shows objects as rows under a fixed header, reports the chosen one and asks for more as the end
 * comes near. The view draws through its model and delegate, so there is no widget per row.
 * Scrolling leads to onNearEnd, whose owner is expected to bring the longer list back through
 * setObjects().
 */
#include "areas/objects/widgets/ObjectsTable.h"

#include "areas/objects/widgets/ObjectsTableDelegate.h"
#include "areas/objects/widgets/ObjectsTableModel.h"
#include "areas/objects/widgets/list/LoadMoreRing.h"
#include "areas/objects/widgets/list/TableHeaderRow.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DarkScrollBar.h"
#include "kit/components/Surface.h"
#include "kit/widgets/SmallSpinner.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QListView>
#include <QtWidgets/QScrollBar>

namespace zt {

ObjectsTable::ObjectsTable(TimeSource& time, std::function<void(const MonitoredObject&)> onChoose,
                           std::function<void()> onNearEnd, QWidget* parent)
    : QWidget(parent), m_time(time), m_onChoose(std::move(onChoose)),
      m_onNearEnd(std::move(onNearEnd))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_header = new TableHeaderRow(objectsTableTitles(), objectsTableColumns(), this);
    column->addWidget(m_header);
    m_view = new QListView(this);
    m_view->setObjectName(QStringLiteral("objectsTable"));
    m_view->setFrameShape(QFrame::NoFrame);
    // Lets the view measure one row and use that size for the others, which keeps long lists
    // quick; rows of differing heights would be laid out wrongly.
    m_view->setUniformItemSizes(true);
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->verticalScrollBar()->setStyleSheet(darkScrollBarStyle());
    m_view->setMouseTracking(true);
    m_view->viewport()->setAttribute(Qt::WA_Hover);
    m_view->viewport()->setAutoFillBackground(false);
    m_view->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    m_model = new ObjectsTableModel(m_view);
    m_view->setModel(m_model);
    m_view->setItemDelegate(new ObjectsTableDelegate(m_view));
    const auto choose = [this](const QModelIndex& index) {
        // The load-more row has no object behind it, so its index must not reach objects().at().
        if (index.isValid() && !m_model->isLoadMoreRow(index.row()) && m_onChoose)
            m_onChoose(m_model->objects().at(index.row()));
    };
    // A press chooses as soon as the button goes down; activated adds the keyboard's Enter.
    connect(m_view, &QListView::pressed, this, choose);
    connect(m_view, &QListView::activated, this, choose);
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { onScrolled(); });
    column->addWidget(m_view, 1);
}

void ObjectsTable::setObjects(const QList<MonitoredObject>& objects, bool hasNext)
{
    m_model->setObjects(objects, hasNext);
    placeRing();
}

void ObjectsTable::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only a shown bar has taken the width its style gives it.
    m_header->setTrailingSpace(m_view->verticalScrollBar()->sizeHint().width());
}

void ObjectsTable::placeRing()
{
    // The load-more row is the last one, hence rowCount() - 1. The ring is placed again after each
    // new list, because that row moves down as objects are added.
    if (m_model->hasLoadMoreRow())
        placeLoadMoreRing(*m_view, m_model->index(m_model->rowCount() - 1), m_ring, m_time, 0);
}

void ObjectsTable::onScrolled()
{
    const QScrollBar* bar = m_view->verticalScrollBar();
    // With a maximum of 5000 and a nearEndPx of, say, 300, scrolling counts as near the end from
    // 4700 on. While a call is already scheduled, further events are ignored.
    if (m_nextPageScheduled || bar->value() < bar->maximum() - nearEndPx)
        return;
    m_nextPageScheduled = true;
    // After the frame: a burst of scroll events within it asks for one page.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the callback, so scrolling caused by the callback can schedule the next
        // call. The table may have been hidden since the timer was set, so visibility is checked
        // only now.
        m_nextPageScheduled = false;
        if (isVisible() && m_onNearEnd)
            m_onNearEnd();
    });
}

} // namespace zt
