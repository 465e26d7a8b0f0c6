/*
 * Shows the journal as a column header over a list of rows, and turns presses and keys on a row
 * into the actions it was given. A new state, from the providers after start() or straight from
 * show(), is kept in members and goes through apply(), which updates geometry, model, error band,
 * empty notice and spinner. The table lies in a sideways scroll area, while the list view inside
 * scrolls up and down and asks for more near its end. Mouse and keyboard both end in activate().
 */
#include "areas/journal/widgets/JournalEventList.h"

#include "app/LocaleNotifier.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/journal/JournalFilterNotifier.h"
#include "areas/journal/texts/JournalListTexts.h"
#include "areas/journal/widgets/JournalEventDelegate.h"
#include "areas/journal/widgets/JournalEventListModel.h"
#include "areas/journal/widgets/JournalTableHeader.h"
#include "base/Palette.h"
#include "kit/components/DarkScrollBar.h"
#include "kit/components/Surface.h"

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace zt {

JournalEventList::JournalEventList(ProviderScope& scope, QWidget* parent)
    : JournalEventList(scope, JournalListActions{}, parent)
{
    // The actions are made from this list, so the other constructor runs first with empty ones and
    // they are filled in here.
    m_actions = journalListActions(scope, this);
    // Set nowhere else here, so a list made with actions of its own ignores the providers in
    // start() and is fed through show().
    m_followsScope = true;
}

JournalEventList::JournalEventList(ProviderScope& scope, JournalListActions actions,
                                   QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope), m_actions(std::move(actions)),
      m_model(new JournalEventListModel(this)), m_delegate(new JournalEventDelegate(*m_model, this))
{
    setObjectName(QStringLiteral("journalEventList"));
    build();
}

void JournalEventList::build()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_sideways = new QScrollArea(this);
    m_sideways->setObjectName(QStringLiteral("journalTableSideways"));
    m_sideways->setFrameShape(QFrame::NoFrame);
    // The table grows with the viewport, and the minimum width set in apply() makes it scroll
    // sideways when the viewport is narrower.
    m_sideways->setWidgetResizable(true);
    m_sideways->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_sideways->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_sideways->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    m_sideways->viewport()->setAutoFillBackground(false);
    outer->addWidget(m_sideways);

    m_table = new QWidget;
    m_table->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(m_table);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_header = new JournalTableHeader(m_table);
    // m_actions is read at each drag and not copied, because it may be filled after build() has
    // run.
    m_header->setOnResize([this](JournalColumn which, double dx) {
        if (m_actions.resizeColumn)
            m_actions.resizeColumn(which, dx);
    });
    column->addWidget(m_header);

    m_error = makeLabel(QString(), 12, QFont::Normal, colourAt(palette::accentRed), m_table);
    m_error->setObjectName(QStringLiteral("journalErrorBand"));
    m_error->setAlignment(Qt::AlignCenter);
    m_error->setWordWrap(true);
    m_error->setContentsMargins(12, 12, 12, 12);
    m_error->setAutoFillBackground(true);
    QPalette band = m_error->palette();
    band.setColor(QPalette::Window, colourAt(palette::accentRed, 0.1));
    m_error->setPalette(band);
    m_error->hide();
    column->addWidget(m_error);

    m_empty = makeLabel(JournalListTexts::noEvents(), 13, QFont::Normal,
                        colourAt(palette::secondaryText), m_table);
    m_empty->setObjectName(QStringLiteral("journalNoEvents"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->hide();
    column->addWidget(m_empty, 1);

    m_rows = new QListView(m_table);
    m_rows->setObjectName(QStringLiteral("journalRows"));
    m_rows->setModel(m_model);
    m_rows->setItemDelegate(m_delegate);
    m_rows->setFrameShape(QFrame::NoFrame);
    // Bands, entry rows and the footer differ in height, so the view must ask sizeHint() for each.
    m_rows->setUniformItemSizes(false);
    // Nothing is selected, but the view still keeps a current line, and the keys in eventFilter()
    // act on it.
    m_rows->setSelectionMode(QAbstractItemView::NoSelection);
    m_rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rows->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_rows->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lines are laid out 400 at a time with a return to the event loop between, so a long journal
    // doesn't freeze the window.
    m_rows->setLayoutMode(QListView::Batched);
    m_rows->setBatchSize(400);
    // Without tracking, moves arrive only while a button is held, and the pointer's shape wouldn't
    // follow the controls.
    m_rows->setMouseTracking(true);
    m_rows->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    m_rows->viewport()->setAutoFillBackground(false);
    // Mouse events reach the viewport and keys the view itself, so both need the filter.
    m_rows->viewport()->installEventFilter(this);
    m_rows->installEventFilter(this);
    column->addWidget(m_rows, 1);
    m_sideways->setWidget(m_table);
    // The scroll area gives what it holds a background of its own; the table shows the box
    // it lies in.
    m_table->setAutoFillBackground(false);

    connect(m_rows->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { checkLoadMore(); });
    m_sideways->horizontalScrollBar()->setStyleSheet(darkHorizontalScrollBarStyle());
    m_rows->verticalScrollBar()->setStyleSheet(darkScrollBarStyle());
    m_sideways->viewport()->installEventFilter(this);
    connect(m_sideways->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { followSideways(); });

    m_spinner = new QTimer(this);
    m_spinner->setInterval(60);
    // At 30 degrees every 60 ms the ring goes round in 12 ticks, or 720 ms. Only the last line,
    // the footer, is repainted.
    connect(m_spinner, &QTimer::timeout, this, [this] {
        static int turn = 0;
        turn = (turn + 30) % 360;
        m_delegate->setSpinnerTurn(turn);
        const QModelIndex footer = m_model->index(m_model->rowCount() - 1);
        m_rows->viewport()->update(m_rows->visualRect(footer));
    });
}

void JournalEventList::start()
{
    if (!m_followsScope)
        return;
    // All three are read before the apply() at the end, which needs them together. After that each
    // listener replaces its own part and applies the whole again.
    m_state = m_scope.read(journalFilterProvider);
    m_widths = m_scope.read(journalColumnWidthsProvider);
    m_locale = m_scope.read(localeProvider);
    keep(m_scope.listen(journalFilterProvider,
                        [this](const JournalState&, const JournalState& next) {
                            m_state = next;
                            apply();
                        }));
    keep(m_scope.listen(journalColumnWidthsProvider,
                        [this](const JournalColumnWidths&, const JournalColumnWidths& next) {
                            m_widths = next;
                            apply();
                        }));
    apply();
}

void JournalEventList::show(const JournalState& state, const JournalColumnWidths& widths,
                            AppLocale locale)
{
    m_state = state;
    m_widths = widths;
    m_locale = locale;
    apply();
}

void JournalEventList::apply()
{
    const JournalTableGeometry geometry{m_widths};
    // Delegate, header and table width change together, or the header's columns would no longer
    // stand over the cells. An update with the same widths skips this.
    if (!(m_delegate->geometry().widths == geometry.widths)) {
        m_delegate->setGeometry(geometry);
        m_header->setGeometryOf(geometry);
        m_table->setMinimumWidth(geometry.width());
        m_rows->viewport()->update();
    }
    // The model goes first, because the checks below read its items for the new state.
    m_model->setState(m_state, m_locale);
    m_error->setVisible(m_state.error.has_value());
    if (m_state.error)
        m_error->setText(m_state.error->left(2000));
    const bool empty = m_model->items().isEmpty();
    // The notice says that there are no events, so it waits until a load has ended without an
    // error.
    m_empty->setVisible(empty && !m_state.loading && !m_state.error);
    // With nothing listed and a load on its way, the body is blank: no footer either.
    m_rows->setVisible(!empty);
    // The ring is part of the footer, so the timer runs only while there are lines to show it
    // under.
    if (m_state.loading && !empty)
        m_spinner->start();
    else
        m_spinner->stop();
}

// Runs on a sideways scroll and on a resize of the viewport. The repaint is needed because day
// bands centre their text in this span.
void JournalEventList::followSideways()
{
    m_delegate->setShownSpan(m_sideways->horizontalScrollBar()->value(),
                             m_sideways->viewport()->width());
    m_rows->viewport()->update();
}

void JournalEventList::checkLoadMore()
{
    const QScrollBar* bar = m_rows->verticalScrollBar();
    // With a maximum of 0 the test below would hold at once, so a list with nothing to scroll asks
    // for nothing.
    if (bar->maximum() <= 0)
        return;
    // This holds at every scroll step near the end, so loadMore may be called many times in a row
    // and has to bear it.
    if (bar->value() >= bar->maximum() - kLoadMoreDistance && m_actions.loadMore)
        m_actions.loadMore();
}

// Checks again that the entry has what the target needs: targetAt() has seen to it for the mouse,
// but the keys name a target without looking. An action left empty does nothing.
void JournalEventList::activate(int row, int target)
{
    const JournalEvent* event = m_model->eventAt(row);
    if (!event)
        return;
    switch (JournalRowTarget(target)) {
    case JournalRowTarget::objectNumber:
        if (m_actions.setObjectNumber && !event->hubNumber.isEmpty())
            m_actions.setObjectNumber(event->hubNumber);
        break;
    case JournalRowTarget::badge:
        if (m_actions.toggleCode && m_model->lookAt(row).codeFilterable)
            m_actions.toggleCode(event->codeKey());
        break;
    case JournalRowTarget::showOnMap:
        if (m_actions.showOnMap && hasJournalPlace(*event))
            m_actions.showOnMap(*event);
        break;
    case JournalRowTarget::incidentHistory:
        if (m_actions.openIncidentHistory && !event->incidentId.value_or(QString()).isEmpty())
            m_actions.openIncidentHistory(*event->incidentId);
        break;
    case JournalRowTarget::none:
        break;
    }
}

void JournalEventList::pressAt(const QPoint& point)
{
    const QModelIndex index = m_rows->indexAt(point);
    if (!index.isValid())
        return;
    // The point and visualRect() are both in the viewport's coordinates, as targetAt() expects.
    const JournalRowTarget target =
        m_delegate->targetAt(index.row(), m_rows->visualRect(index), point);
    activate(index.row(), int(target));
}

bool JournalEventList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_sideways->viewport() && event->type() == QEvent::Resize)
        followSideways();
    if (watched == m_rows->viewport()) {
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton)
                pressAt(mouse->position().toPoint());
        } else if (event->type() == QEvent::MouseMove) {
            const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
            const QModelIndex index = m_rows->indexAt(point);
            const bool over = index.isValid() &&
                              m_delegate->targetAt(index.row(), m_rows->visualRect(index), point) !=
                                  JournalRowTarget::none;
            m_rows->viewport()->setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
    } else if (watched == m_rows && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int row = m_rows->currentIndex().row();
        const JournalEvent* entry = m_model->eventAt(row);
        // On a line without an entry the keys are not taken and go on to the view.
        if (entry) {
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // Enter opens the incident's history if the entry has one and otherwise tries the
                // map. With no place either, activate() does nothing, yet the key is still
                // consumed.
                activate(row, int(entry->incidentId.value_or(QString()).isEmpty()
                                      ? JournalRowTarget::showOnMap
                                      : JournalRowTarget::incidentHistory));
                return true;
            }
            if (key->key() == Qt::Key_Space) {
                activate(row, int(JournalRowTarget::objectNumber));
                return true;
            }
            if (key->key() == Qt::Key_F) {
                activate(row, int(JournalRowTarget::badge));
                return true;
            }
        }
    }
    // Mouse moves, releases and resizes are acted on but passed on, so the view can still handle
    // them; only the keys above stop here.
    return Screen::eventFilter(watched, event);
}

} // namespace zt
