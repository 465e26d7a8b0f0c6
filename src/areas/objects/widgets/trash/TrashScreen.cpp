/*
 * Lays out the bin page and keeps it in step with trashProvider. Refresh, the row buttons and the
 * keys only call the notifier; its state change then comes back through the listener, which runs
 * render() and shows a new message. The search text stays in the page and filters the loaded items
 * at each render, so typing asks for no load. The body is a stack of two pages, the placeholder at
 * index 0 and the table at index 1, and render() picks between them.
 */
#include "areas/objects/widgets/trash/TrashScreen.h"

#include "app/state/ProviderScope.h"
#include "app/time/TimeSource.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/texts/ObjectListTexts.h"
#include "areas/objects/trash/TrashNotifier.h"
#include "areas/objects/trash/TrashSearch.h"
#include "areas/objects/trash/TrashTexts.h"
#include "areas/objects/widgets/ObjectsSidePanel.h"
#include "areas/objects/widgets/list/ToolbarButton.h"
#include "areas/objects/widgets/trash/TrashColumns.h"
#include "areas/objects/widgets/trash/TrashListModel.h"
#include "areas/objects/widgets/trash/TrashRowDelegate.h"
#include "areas/objects/widgets/trash/TrashTableHeader.h"
#include "base/Palette.h"
#include "kit/components/DarkScrollBar.h"
#include "kit/components/LineHeight.h"
#include "kit/components/ListSearchToolbar.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedLayout>

namespace zt {

TrashScreen::TrashScreen(ProviderScope& scope, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope),
      m_time(scope.read(timeSourceProvider))
{
    setObjectName(QStringLiteral("trashScreen"));
    auto* sides = new QHBoxLayout(this);
    sides->setContentsMargins(0, 0, 0, 0);
    sides->setSpacing(0);
    m_side = new ObjectsSidePanel(scope, /*binShown=*/true, this);
    sides->addWidget(m_side);

    auto* bin = new QWidget(this);
    auto* column = new QVBoxLayout(bin);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    m_refresh = new ToolbarButton(
        CommonTexts::refresh(), QStringLiteral("refresh"),
        [this] { m_scope.notifier(trashProvider).load(); }, false, bin);
    m_refresh->setObjectName(QStringLiteral("trashRefresh"));
    m_toolbar = new ListSearchToolbar(
        [this](const QString& text) {
            m_query = text;
            render();
        },
        {m_refresh}, bin);
    column->addWidget(m_toolbar);
    QLabel* hint =
        makeLabel(TrashTexts::hint(), 13, QFont::Normal, colourAt(palette::secondaryText), bin);
    hint->setWordWrap(true);
    setLineHeight(*hint, 1.35);
    column->addWidget(hint);

    auto* body = new QWidget(bin);
    m_body = new QStackedLayout(body);
    m_placeholder =
        makeLabel(QString(), 13, QFont::DemiBold, colourAt(palette::secondaryText), body);
    m_placeholder->setAlignment(Qt::AlignCenter);
    m_placeholder->setWordWrap(true);
    // Must be added before the table: render() and placeholder() know the two pages by their
    // index.
    m_body->addWidget(m_placeholder);
    auto* table = new QWidget(body);
    auto* tableColumn = new QVBoxLayout(table);
    tableColumn->setContentsMargins(0, 0, 0, 0);
    tableColumn->setSpacing(0);
    m_header = new TrashTableHeader(table);
    tableColumn->addWidget(m_header);
    m_list = new QListView(table);
    m_list->setObjectName(QStringLiteral("trashList"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setMouseTracking(true);
    // Lets the view measure one row and use its size for the others, which holds as long as the
    // delegate gives them all one height.
    m_list->setUniformItemSizes(true);
    // Rows are not selected; the current index alone marks the row that the keys act on.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->verticalScrollBar()->setStyleSheet(darkScrollBarStyle());
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    m_list->setMinimumWidth(TrashColumns::minimumWidth());
    m_model = new TrashListModel(m_list);
    m_list->setModel(m_model);
    m_list->setItemDelegate(new TrashRowDelegate([this](int row) { restoreRow(row); }, m_list));
    // Installed once the header exists, as eventFilter() passes the scroll bar's width on to it.
    m_list->installEventFilter(this);
    m_list->verticalScrollBar()->installEventFilter(this);
    tableColumn->addWidget(m_list, 1);
    m_body->addWidget(table);
    column->addWidget(body, 1);
    sides->addWidget(bin, 1);

    keep(m_scope.listen(trashProvider, [this](const TrashState& before, const TrashState& after) {
        render();
        showMessageOnce(before.message, after.message);
    }));
    // Fills the page from the state as it stands, without waiting for a change. It touches the
    // toolbar button, the stack, the list and the model, so it comes after all of them are made.
    render();
}

// Defined here because the header only declares ObjectsSidePanel, and turning its pointer into a
// QWidget pointer needs the full class.
QWidget* TrashScreen::sidePanel() const
{
    return m_side;
}

void TrashScreen::start()
{
    // Outside the first build, so that the load's first state reaches a built page.
    QTimer::singleShot(0, this, [this] {
        // The page may have been released between start() and this turn of the event loop.
        if (isReleased())
            return;
        m_scope.notifier(trashProvider).load();
        // The filter column shows the list's counts.
        if (m_scope.read(objectsListProvider).items.isEmpty())
            m_scope.notifier(objectsListProvider).loadObjectsList();
    });
}

QString TrashScreen::placeholder() const
{
    return m_body->currentIndex() == 0 ? m_placeholder->text() : QString();
}

// The row counts within the filtered list that the model holds, not within the state's items: if
// the search leaves only the third and seventh entries, row 1 is the seventh. A row out of range,
// an entry that is not restorable or a busy bin makes this do nothing.
void TrashScreen::restoreRow(int row)
{
    if (!m_model->canRestore(row))
        return;
    m_scope.notifier(trashProvider).restoreTrashedObject(m_model->entryAt(row).deviceId);
}

// Watches the list for the restore keys and its scroll bar for appearing and going, which changes
// the width left to the rows.
bool TrashScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool press = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                           key->key() == Qt::Key_Space;
        if (press && m_list->currentIndex().isValid()) {
            restoreRow(m_list->currentIndex().row());
            // The key is used up even where restoreRow() declined, so the list does not act on it
            // as well.
            return true;
        }
    }
    if (watched == m_list->verticalScrollBar() &&
        (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        // The header spans the full width, scroll bar included, so it has to give up as much as
        // the rows lose.
        m_header->setRightMargin(
            event->type() == QEvent::Show ? m_list->verticalScrollBar()->width() : 0);
    }
    return Screen::eventFilter(watched, event);
}

void TrashScreen::render()
{
    const TrashState& state = m_scope.read(trashProvider);
    // Set before the early return below, so Refresh follows the loading state on both pages.
    m_refresh->setActive(!state.loading);
    const QList<TrashedObject> shown = filterTrashedObjects(state.items, m_query);
    // The order of the tests decides the text. Loading comes first, even over loaded items that
    // the search hides; then 12 loaded items with no match read as nothing found, and only with no
    // items at all does a failed load differ from an empty bin.
    if (shown.isEmpty()) {
        if (state.loading)
            m_placeholder->setText(ObjectListTexts::loading());
        else if (!state.items.isEmpty())
            m_placeholder->setText(ObjectListTexts::noObjects());
        else if (state.loadFailed)
            m_placeholder->setText(TrashTexts::loadFailed());
        else
            m_placeholder->setText(TrashTexts::empty());
        m_body->setCurrentIndex(0);
        // The model keeps its former rows behind the placeholder, so if the same entries return,
        // setEntries() finds them equal and the current row stays.
        return;
    }
    m_model->setEntries(shown, state.busy, m_time.now());
    // A model reset drops the current index, and without one the restore keys would have no row.
    if (!m_list->currentIndex().isValid())
        m_list->setCurrentIndex(m_model->index(0));
    m_body->setCurrentIndex(1);
    // The keyboard starts on the rows, where Enter restores, once they first show.
    if (!m_rowsShown) {
        // Done once only, so that later renders, such as one per change of the search text, do not
        // pull the focus out of the search field.
        m_rowsShown = true;
        m_list->setFocus(Qt::OtherFocusReason);
    }
}

void TrashScreen::showMessageOnce(const std::optional<QString>& before,
                                  const std::optional<QString>& after)
{
    // A state change that merely carries the same message along shows nothing: none to "A" gives a
    // toast, "A" to "A" does not, and neither does "A" to none.
    if (!after || after == before)
        return;
    showToast(this, *after, m_time);
    // After the listeners of this change have all seen it.
    QTimer::singleShot(0, this, [this] {
        if (!isReleased())
            m_scope.notifier(trashProvider).clearMessage();
    });
}

} // namespace zt
