/*
 * Lists the monitoring requests in one list view and asks for more as its end comes near. render
 * copies the requests from the list state into the model, and the delegate draws title and date
 * straight from the model's list. The page does not subscribe to the state: the constructor
 * renders once, and later changes reach the rows only through another call of render.
 */
#include "areas/objects/widgets/RequestsListPage.h"

#include "app/state/ProviderScope.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/widgets/ObjectsTableDelegate.h"
#include "areas/objects/widgets/list/ListLook.h"
#include "areas/objects/widgets/list/TableDataRow.h"
#include "base/Palette.h"
#include "kit/components/DarkScrollBar.h"
#include "kit/components/Surface.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QListView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyledItemDelegate>

namespace zt {

namespace {

constexpr int kDateColumnWidth = 200;

// Draws a request as two columns, its title and its date, on the same row ground as the objects
// table.
class RequestRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // The cast is unchecked, so this delegate may only serve a view whose model is a
        // RequestsListModel itself, with no proxy between. Every row of it is a request; there is
        // no load-more row to skip.
        const auto* model = static_cast<const RequestsListModel*>(index.model());
        const MonitoringRequest& request = model->requests().at(index.row());
        painter->save();
        const QRect cells = paintTableDataRow(*painter, option.rect,
                                              option.state.testFlag(QStyle::State_MouseOver));
        QFont font = option.font;
        font.setPixelSize(listlook::dataRowTextSize);
        painter->setFont(font);
        const QFontMetrics metrics(font);
        const QRect title = cells.adjusted(0, 0, -kDateColumnWidth, 0);
        // QRect::right() is the last pixel inside, hence the + 1. Cells 800 px wide give a title
        // of 600 px, its text cut at 592, and a date column of 200 px right behind it.
        const QRect date(title.right() + 1, cells.top(), kDateColumnWidth, cells.height());
        painter->setPen(colourAt(palette::white));
        painter->drawText(
            title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
            metrics.elidedText(requestRowTitle(request), Qt::ElideRight, title.width() - 8));
        painter->setPen(colourAt(palette::white, 0.6));
        painter->drawText(
            date, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
            metrics.elidedText(objectCellLine(request.dateOfRequest, QStringLiteral("—")),
                               Qt::ElideRight, date.width()));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        // One height for every row, which the view's uniform item sizes depend on.
        return {option.rect.width(), ObjectsTableDelegate::rowHeight};
    }
};

} // namespace

QString requestRowTitle(const MonitoringRequest& request)
{
    return objectCellLine(request.objectTitle, QStringLiteral("—"));
}

void RequestsListModel::setRequests(const QList<MonitoringRequest>& requests)
{
    // A reset makes the view drop its current row and lay out anew, so an unchanged list is left
    // alone. Any other list, one grown by a page included, replaces all rows.
    if (requests == m_requests)
        return;
    beginResetModel();
    m_requests = requests;
    endResetModel();
}

int RequestsListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_requests.size());
}

QVariant RequestsListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return requestRowTitle(m_requests.at(index.row()));
    return {};
}

RequestsListPage::RequestsListPage(ProviderScope& scope, QWidget* parent)
    : QWidget(parent), m_scope(scope)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_view = new QListView(this);
    m_view->setObjectName(QStringLiteral("requestsList"));
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setUniformItemSizes(true);
    // The distance to the end is counted in pixels, not rows.
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->verticalScrollBar()->setStyleSheet(darkScrollBarStyle());
    // Rows light up under the pointer, so moves must be reported without a button held down.
    m_view->setMouseTracking(true);
    m_view->viewport()->setAttribute(Qt::WA_Hover);
    m_view->viewport()->setAutoFillBackground(false);
    m_view->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    // Model and delegate are children of the view and are deleted with it.
    m_model = new RequestsListModel(m_view);
    m_view->setModel(m_model);
    m_view->setItemDelegate(new RequestRowDelegate(m_view));
    column->addWidget(m_view);
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int position) { scrolled(position); });
    render();
}

void RequestsListPage::scrolled(int position)
{
    // The scroll bar can report a change while the view has no model, and then there is no list to
    // continue.
    if (!m_view->model())
        return;
    // True for each scroll step inside the distance, so loadMoreMonitoringRequests has to cope
    // with being asked repeatedly.
    if (position >= m_view->verticalScrollBar()->maximum() - kNextPageDistance)
        m_scope.notifier(objectsListProvider).loadMoreMonitoringRequests();
}

void RequestsListPage::render()
{
    // The model compares before it resets, so calling this for a state change that left the
    // requests alone costs no new layout.
    m_model->setRequests(m_scope.read(objectsListProvider).requests);
}

QStringList RequestsListPage::rowTexts() const
{
    QStringList rows;
    for (const MonitoringRequest& request : m_model->requests())
        rows.append(requestRowTitle(request) + u' ' + request.dateOfRequest);
    return rows;
}

} // namespace zt
