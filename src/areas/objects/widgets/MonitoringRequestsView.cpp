/*
 * Shows the pending requests of the objects list state as a table and carries out the operator's
 * decisions on them. A state change goes through render and showRequests into the model, whose row
 * signals, like scrolling and resizing, lead to placeActions, which lays real button widgets over
 * the painted rows. A button press goes through pressed to a dialog, then to the objects list
 * notifier, and ends in settle. m_inFlight holds the ids of requests being decided; a button's
 * enabled state is derived from it in placeActions, so each change to the set is followed by that
 * call.
 */
#include "areas/objects/widgets/MonitoringRequestsView.h"

#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/objects/MonitoredObjectJson.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/texts/MonitoringRequestTexts.h"
#include "areas/objects/texts/ObjectListTexts.h"
#include "areas/objects/widgets/MonitoringRequestsModel.h"
#include "areas/objects/widgets/ObjectsTableDelegate.h"
#include "areas/objects/widgets/RejectRequestDialog.h"
#include "areas/objects/widgets/RequestActionButton.h"
#include "areas/objects/widgets/RequestConfirmation.h"
#include "areas/objects/widgets/list/ListLook.h"
#include "areas/objects/widgets/list/TableDataRow.h"
#include "areas/objects/widgets/list/TableHeaderRow.h"
#include "base/Palette.h"
#include "kit/components/DarkScrollBar.h"
#include "kit/components/SnackBar.h"
#include "kit/components/Surface.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedLayout>
#include <QtWidgets/QStyledItemDelegate>

namespace zt {

namespace requests_view {

// Every row, the loading row included, as high as the objects table's.
constexpr int kRowHeight = ObjectsTableDelegate::rowHeight;
constexpr int kButtonSpacing = 8;

// Where a row's cells go within its rectangle, as the row's ground leaves them.
QRect cellsOf(const QRect& row)
{
    return row.adjusted(listlook::dataRowInset, 0, -listlook::dataRowInset, -listlook::dataRowGap);
}

// One request: the four text columns, each on one line cut with an ellipsis, on the table row's
// ground with a thin line along its bottom; the actions column is left to the buttons placed
// over it. The loading row is the centred grey "Loading…".
class RequestRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // The cast relies on the model being set on the view directly; with a proxy model in
        // between, index.model() would be another type.
        const auto* model = static_cast<const MonitoringRequestsModel*>(index.model());
        painter->save();
        QFont font = option.font;
        font.setPixelSize(listlook::dataRowTextSize);
        painter->setFont(font);
        if (model->isLoadingRow(index.row())) {
            painter->setPen(colourAt(palette::secondaryText));
            painter->drawText(option.rect, Qt::AlignCenter, ObjectListTexts::loading());
            painter->restore();
            return;
        }
        // The row with the keyboard focus is lit like the one under the pointer, so it can be seen
        // which row Enter will open.
        const bool hovered = option.state.testFlag(QStyle::State_MouseOver) ||
                             option.state.testFlag(QStyle::State_HasFocus);
        const QRect cells = paintTableDataRow(*painter, option.rect, hovered);
        painter->fillRect(QRect(cells.left(), cells.bottom(), cells.width(), 1),
                          colourAt(palette::white, 0.08));
        const QFontMetrics metrics(font);
        const QStringList texts = monitoringRequestCells(model->requests().at(index.row()));
        // There are five widths but four texts, so the loop ends before the actions column and
        // leaves it unpainted.
        const QList<int> widths = tableColumnWidths(monitoringRequestsColumns(), cells.width());
        // One opacity for each text of monitoringRequestCells; a further cell there needs a
        // further value here, or the loop reads past the array.
        const qreal opacities[] = {1.0, 1.0, 0.75, 0.6};
        int x = cells.left();
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const int width = widths.at(i);
            // The text is cut 8 pixels short of the column's end, so that it does not touch the
            // next column, while x still advances by the full width.
            const QRect cell(x, cells.top(), width - 8, cells.height());
            painter->setPen(colourAt(palette::white, opacities[i]));
            painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                              metrics.elidedText(objectCellLine(texts.at(i), QStringLiteral("—")),
                                                 Qt::ElideRight, cell.width()));
            x += width;
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        // The same height for each row is what lets the view use uniform item sizes.
        return {option.rect.width(), kRowHeight};
    }
};

} // namespace requests_view

// Builds the header above a stack of two pages, the status label and the list, and connects the
// list before the first render, so the rows that render adds already get their buttons scheduled.
// The category is still empty here, which gives the header the applicant's title.
MonitoringRequestsView::MonitoringRequestsView(ProviderScope& scope, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope)
{
    setObjectName(QStringLiteral("monitoringRequestsView"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_header =
        new TableHeaderRow(monitoringRequestsTitles(m_category), monitoringRequestsColumns(), this);
    m_column->addWidget(m_header);

    auto* body = new QWidget(this);
    m_body = new QStackedLayout(body);
    m_status = makeLabel(QString(), 13, QFont::DemiBold, colourAt(palette::secondaryText), body);
    m_status->setObjectName(QStringLiteral("requestsStatus"));
    m_status->setAlignment(Qt::AlignCenter);
    m_status->setWordWrap(true);
    m_body->addWidget(m_status);

    m_view = new QListView(body);
    m_view->setObjectName(QStringLiteral("requestsList"));
    m_view->setFrameShape(QFrame::NoFrame);
    // The view measures one row and takes its height for the others, which spares a long list a
    // measuring pass.
    m_view->setUniformItemSizes(true);
    // The distance to the end is counted in pixels, not rows.
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->verticalScrollBar()->setStyleSheet(darkScrollBarStyle());
    m_view->setMouseTracking(true);
    // Hover events make the view repaint the row under the pointer, whose state the delegate
    // reads.
    m_view->viewport()->setAttribute(Qt::WA_Hover);
    m_view->viewport()->setAutoFillBackground(false);
    m_view->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    m_model = new MonitoringRequestsModel(m_view);
    m_view->setModel(m_model);
    m_view->setItemDelegate(new requests_view::RequestRowDelegate(m_view));
    // The viewport's size decides which rows are on screen, so its resize and show events are
    // watched in eventFilter.
    m_view->viewport()->installEventFilter(this);
    // The loading row can be pressed like any other but has no request behind it, and reading the
    // list at its index would be out of range.
    const auto open = [this](const QModelIndex& index) {
        if (index.isValid() && !m_model->isLoadingRow(index.row()))
            openRequestObject(m_model->requests().at(index.row()));
    };
    connect(m_view, &QListView::pressed, this, open);
    connect(m_view, &QListView::activated, this, open);
    // The buttons are moved in the same step as the scroll, not queued, so they do not lag behind
    // their rows.
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int position) {
        scrolled(position);
        placeActions();
    });
    connect(m_view->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { schedulePlaceActions(); });
    // dataChanged needs no such connection: the model emits it for rows that keep their ids and
    // places, so the buttons over them still belong to the same requests.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { schedulePlaceActions(); });
    connect(m_model, &QAbstractItemModel::layoutChanged, this, [this] { schedulePlaceActions(); });
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] { schedulePlaceActions(); });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] { schedulePlaceActions(); });
    m_body->addWidget(m_view);
    m_column->addWidget(body, 1);

    keep(m_scope.listen(objectsListProvider,
                        [this](const ObjectsListState&, const ObjectsListState&) { render(); }));
    render();
}

void MonitoringRequestsView::render()
{
    const ObjectsListState& state = m_scope.read(objectsListProvider);
    // While the filter is not a request category the view keeps what it last showed.
    if (!state.showsRequests())
        return;
    showRequests(state.filter, state.requests, state.loading, state.loadingMore);
}

void MonitoringRequestsView::showRequests(const QString& category,
                                          const QList<MonitoringRequest>& requests, bool loading,
                                          bool loadingMore)
{
    if (category != m_category || !m_header) {
        m_category = category;
        // The applicant's title follows the category.
        auto* header = new TableHeaderRow(monitoringRequestsTitles(category),
                                          monitoringRequestsColumns(), this);
        // A visible scroll bar narrows the rows but not the header, which lies outside the list,
        // so the header is given the bar's width as trailing space.
        header->setTrailingSpace(m_view->verticalScrollBar()->sizeHint().width());
        m_column->replaceWidget(m_header, header);
        delete m_header;
        m_header = header;
    }
    if (requests.isEmpty()) {
        m_status->setText(loading ? ObjectListTexts::loading()
                                  : MonitoringRequestTexts::noRequests());
        m_body->setCurrentWidget(m_status);
        // The old rows go as well, so that no button or row text of the former category can be
        // reached behind the status line.
        m_model->setRequests({}, false);
        // With the status page in front this finds no row to serve and hides every pair at once,
        // without waiting for the queued pass.
        placeActions();
        return;
    }
    // placeActions is not called here: the model's row signals schedule it, and so does the
    // viewport's show event when the list page comes to the front.
    m_model->setRequests(requests, loadingMore);
    m_body->setCurrentWidget(m_view);
}

QString MonitoringRequestsView::statusText() const
{
    return m_body->currentWidget() == m_status ? m_status->text() : QString();
}

QStringList MonitoringRequestsView::rowTexts() const
{
    QStringList rows;
    for (int row = 0; row < m_model->rowCount(); ++row)
        rows.append(m_model->isLoadingRow(row)
                        ? ObjectListTexts::loading()
                        : monitoringRequestCells(m_model->requests().at(row)).join(u" | "));
    return rows;
}

bool MonitoringRequestsView::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed and still goes on to its receiver through the base class.
    if (watched == m_view->viewport() &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        schedulePlaceActions();
    return Screen::eventFilter(watched, event);
}

void MonitoringRequestsView::scrolled(int position)
{
    // Emptying the list can move the scroll bar too, and that is no reason to ask for a next page.
    if (m_model->requests().isEmpty())
        return;
    // With a maximum of 1000 this holds from position 700 on. It holds again at each further
    // scroll step there, so the call is repeated until the page arrives.
    if (position >= m_view->verticalScrollBar()->maximum() - kNextPageDistance)
        m_scope.notifier(objectsListProvider).loadMoreMonitoringRequests();
}

// One change of the list can emit several signals, such as rows removed, rows inserted and a new
// scroll range. The flag folds them into a single pass.
void MonitoringRequestsView::schedulePlaceActions()
{
    if (m_placeScheduled)
        return;
    m_placeScheduled = true;
    // After the view has laid its rows out anew.
    QTimer::singleShot(0, this, [this] {
        // Cleared before placing, so that a change set off by the placing itself can queue another
        // pass.
        m_placeScheduled = false;
        placeActions();
    });
}

// Pairs are created on demand and reused, so their number follows the most rows ever on screen,
// not the length of the list. The returned reference holds only until the next call, since a
// growing vector moves its elements.
MonitoringRequestsView::RowActions& MonitoringRequestsView::actionsAt(size_t slot)
{
    while (m_actions.size() <= slot) {
        RowActions actions;
        actions.box = new QWidget(m_view->viewport());
        auto* row = new QHBoxLayout(actions.box);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(requests_view::kButtonSpacing);
        // The buttons capture the pair's index, not its row or address: the row changes as the
        // list scrolls and the address as the vector grows. If pair 2 currently lies over row 7, a
        // press looks up 7 at that moment.
        const size_t index = m_actions.size();
        actions.approve = new RequestActionButton(
            QStringLiteral("checkCircle"), colourAt(palette::accentBlue),
            MonitoringRequestTexts::approveTooltip(),
            [this, index] { pressed(m_actions.at(index).row, true); }, actions.box);
        actions.reject = new RequestActionButton(
            QStringLiteral("closeCircle"), colourAt(palette::accentRed),
            MonitoringRequestTexts::rejectTooltip(),
            [this, index] { pressed(m_actions.at(index).row, false); }, actions.box);
        row->addWidget(actions.approve);
        row->addWidget(actions.reject);
        row->addStretch(1);
        m_actions.push_back(actions);
    }
    return m_actions.at(slot);
}

// Hands the pairs out from the top of the viewport downwards, so a pair belongs to a place on
// screen and not to a request. Row, position and lock are therefore set anew on each pass. The
// loop runs over the requests alone, which leaves the loading row without buttons.
void MonitoringRequestsView::placeActions()
{
    size_t used = 0;
    const QList<MonitoringRequest>& requests = m_model->requests();
    if (m_body->currentWidget() == m_view && !requests.isEmpty()) {
        const QRect area = m_view->viewport()->rect();
        // Where no row lies under that point the index is invalid, and the walk starts from row 0.
        const QModelIndex top = m_view->indexAt(QPoint(area.width() / 2, 0));
        for (int row = top.isValid() ? top.row() : 0; row < int(requests.size()); ++row) {
            const QRect rect = m_view->visualRect(m_model->index(row));
            // Rows further down lie lower still, so the walk ends here and costs one screenful,
            // however long the list is.
            if (!rect.isValid() || rect.top() >= area.bottom())
                break;
            if (rect.bottom() < 0)
                continue;
            const QRect cells = requests_view::cellsOf(rect);
            RowActions& actions = actionsAt(used++);
            actions.row = row;
            // QRect::right() is the last pixel inside, hence the + 1: for cells 800 wide from 0 it
            // is 799, and the box 96 wide starts at 704 and ends at 799.
            actions.box->setGeometry(cells.right() - kRequestActionsWidth + 1, cells.top(),
                                     kRequestActionsWidth, cells.height());
            // Looked up by id, since a request can move to another row while its decision is on
            // its way.
            const bool locked = m_inFlight.contains(requests.at(row).id);
            actions.approve->setEnabled(!locked);
            actions.reject->setEnabled(!locked);
            actions.box->show();
        }
    }
    // Pairs left over are hidden and lose their row, so actionsOf and pressed pass over them.
    for (size_t slot = used; slot < m_actions.size(); ++slot) {
        m_actions[slot].row = -1;
        m_actions[slot].box->hide();
    }
}

const MonitoringRequestsView::RowActions*
MonitoringRequestsView::actionsOf(const QString& requestId) const
{
    for (const RowActions& actions : m_actions) {
        // Between a change of the model and the queued pass a pair can still name a row the list
        // no longer has, so the row is checked against the list before it is read.
        if (actions.row >= 0 && actions.row < m_model->requests().size() &&
            m_model->requests().at(actions.row).id == requestId && actions.box->isVisible())
            return &actions;
    }
    return nullptr;
}

RequestActionButton* MonitoringRequestsView::approveButtonOf(const QString& requestId) const
{
    const RowActions* actions = actionsOf(requestId);
    return actions ? actions->approve : nullptr;
}

RequestActionButton* MonitoringRequestsView::rejectButtonOf(const QString& requestId) const
{
    const RowActions* actions = actionsOf(requestId);
    return actions ? actions->reject : nullptr;
}

void MonitoringRequestsView::pressed(int row, bool approve)
{
    // A press can come before the queued pass too, with a row past the end of a list that has
    // shrunk.
    if (row < 0 || row >= m_model->requests().size())
        return;
    // A copy, so that nothing further on depends on the model's list, which the next state
    // replaces.
    const MonitoringRequest request = m_model->requests().at(row);
    if (m_inFlight.contains(request.id))
        return;
    if (approve)
        confirmApproveRequest(request);
    else
        rejectRequestWithReason(request);
}

void MonitoringRequestsView::snack(const QString& message, bool error)
{
    showSnackBarMessage(this, message, error, m_scope.read(timeSourceProvider));
}

void MonitoringRequestsView::settle(const QString& requestId, const std::optional<QString>& failure,
                                    const QString& success)
{
    // Only this decision's own request is freed: another row's stays locked until its answer.
    m_inFlight.remove(requestId);
    // Frees the buttons wherever the request's row now is; if it has left the list there is simply
    // nothing to free.
    placeActions();
    // A failure's text takes the place of the success message, and its presence alone makes the
    // bar red.
    snack(failure.value_or(success), failure.has_value());
}

QFuture<void> MonitoringRequestsView::confirmApproveRequest(const MonitoringRequest& request)
{
    // The handlers run after this call has returned, when the caller's request may be gone, so
    // they carry the id by value.
    const QString id = request.id;
    // The handler of the answer returns a future of its own; unwrap joins the two, so the caller
    // waits for the service's answer and not just for the operator's.
    return showRequestConfirmation(this, MonitoringRequestTexts::approveQuestion(),
                                   approveRequestText(request), MonitoringRequestTexts::approve())
        .then(whileShown([this, id](bool yes) -> QFuture<void> {
            // Tested again after the answer, because another decision on the same request may have
            // started while the question was open.
            if (!yes || m_inFlight.contains(id))
                return readyFuture();
            // The id goes in before placeActions, which reads the set to lock the buttons.
            m_inFlight.insert(id);
            placeActions();
            return m_scope.notifier(objectsListProvider)
                .approveRequest(id)
                .then(whileShown([this, id](const std::optional<QString>& failure) {
                    settle(id, failure, MonitoringRequestTexts::approved());
                }));
        }))
        .unwrap()
        .onFailed([] {});
}

QFuture<void> MonitoringRequestsView::rejectRequestWithReason(const MonitoringRequest& request)
{
    const QString id = request.id;
    return showRejectRequestDialog(this, request)
        .then(whileShown([this, id](const std::optional<QString>& typed) -> QFuture<void> {
            // Without typed text, or when rejectionReason gets no reason out of it, nothing is
            // sent and nothing is locked.
            const std::optional<QString> reason =
                typed ? rejectionReason(*typed) : std::optional<QString>();
            if (!reason || m_inFlight.contains(id))
                return readyFuture();
            m_inFlight.insert(id);
            placeActions();
            return m_scope.notifier(objectsListProvider)
                .rejectRequest(id, *reason)
                .then(whileShown([this, id](const std::optional<QString>& failure) {
                    settle(id, failure, MonitoringRequestTexts::rejected());
                }));
        }))
        .unwrap()
        .onFailed([] {});
}

QFuture<void> MonitoringRequestsView::openRequestObject(const MonitoringRequest& request)
{
    if (request.hubResponse) {
        // The hub the service sent along opens even when the loaded list does not hold it.
        m_scope.notifier(objectsListProvider).selectObject(parseHubObjectRow(*request.hubResponse));
        return readyFuture();
    }
    QStringList ids;
    // The order is the order of the tries, and empty ids drop out: with no device id and the hub
    // id "H1" the list is just "H1".
    for (const QString& id : {request.nodaDeviceId, request.hubId}) {
        if (!id.isEmpty())
            ids.append(id);
    }
    return openById(ids);
}

// Tries the ids one after another, each only when the one before was not found. For A and B, a
// miss on A calls this again with B, and a miss on B calls it with an empty list, which ends in
// the failure message.
QFuture<void> MonitoringRequestsView::openById(QStringList ids)
{
    if (ids.isEmpty()) {
        snack(MonitoringRequestTexts::objectNotInList(), true);
        return readyFuture();
    }
    // Taken off before the handler captures the list, so the capture holds only the ids still to
    // be tried and the chain has to end.
    const QString id = ids.takeFirst();
    return m_scope.notifier(objectsListProvider)
        .selectObjectById(id)
        .then(whileShown([this, ids](bool found) -> QFuture<void> {
            if (found)
                return readyFuture();
            return openById(ids);
        }))
        .unwrap()
        .onFailed([] {});
}

} // namespace zt
