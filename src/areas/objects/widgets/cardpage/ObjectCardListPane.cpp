/*
 * Shows the list state of objectsListProvider as a narrow column and sends the user's actions back
 * to its notifier. Data flows one way: the listener calls render, which fills the model and picks
 * the list or the empty line, while clicks and scrolling only ask the notifier for a selection or
 * a page. The marked object comes from the owner through setSelectedObject, which also starts the
 * border fade. The model, the delegate and the view work on the same rows, the last of which may
 * be the ring's.
 */
#include "areas/objects/widgets/cardpage/ObjectCardListPane.h"

#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/texts/ObjectCardPageTexts.h"
#include "areas/objects/widgets/ObjectsTableModel.h"
#include "areas/objects/widgets/cardpage/ObjectCardListItem.h"
#include "areas/objects/widgets/list/LoadMoreRing.h"
#include "areas/objects/widgets/list/ToolbarButton.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DarkScrollBar.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/SmallSpinner.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QTimer>
#include <QtCore/QVariantAnimation>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedLayout>

namespace zt {

ObjectCardListPane::ObjectCardListPane(ProviderScope& scope, MonitoredObject selectedObject,
                                       std::function<void()> onBack, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope),
      m_selected(std::move(selectedObject)), m_onBack(std::move(onBack))
{
    setObjectName(QStringLiteral("objectCardListPane"));
    setFixedWidth(paneWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(4);
    m_back = new Surface(this);
    m_back->setObjectName(QStringLiteral("objectCardListBack"));
    m_back->setToolTip(ObjectCardPageTexts::backToList());
    m_back->setAccessibleName(ObjectCardPageTexts::backToList());
    m_back->setRadius(14);
    m_back->setHoverOverlay(colourAt(palette::white, 0.06));
    m_back->setKeyboardFocusRing(colourAt(palette::white));
    auto* backRow = new QHBoxLayout(m_back);
    backRow->setContentsMargins(5, 5, 5, 5);
    backRow->addWidget(new AppIcon(AppIconData{QStringLiteral("altArrowLeft")}, 18,
                                   colourAt(palette::secondaryText), m_back));
    m_back->setOnPress([this] {
        if (m_onBack)
            m_onBack();
    });
    header->addWidget(m_back);
    m_refresh = new ToolbarButton(
        CommonTexts::refresh(), QStringLiteral("refresh"),
        [this] { m_scope.notifier(objectsListProvider).loadObjectsList(); }, false, this);
    header->addWidget(m_refresh);
    header->addStretch(1);
    column->addLayout(header);

    auto* body = new QWidget(this);
    // render switches to the empty box by index 0, so that box has to be added before the view.
    m_body = new QStackedLayout(body);
    auto* emptyBox = new QWidget(body);
    auto* emptyColumn = new QVBoxLayout(emptyBox);
    emptyColumn->setContentsMargins(16, 16, 16, 16);
    m_empty = makeLabel(CommonTexts::nothingFound(), 13, QFont::Normal,
                        colourAt(palette::secondaryText), emptyBox);
    m_empty->setObjectName(QStringLiteral("objectCardListEmpty"));
    m_empty->setWordWrap(true);
    emptyColumn->addWidget(m_empty);
    emptyColumn->addStretch(1);
    m_body->addWidget(emptyBox);

    m_view = new QListView(body);
    m_view->setObjectName(QStringLiteral("objectCardList"));
    m_view->setFrameShape(QFrame::NoFrame);
    // Rows of one height: tens of thousands of them are laid out without asking each.
    m_view->setUniformItemSizes(true);
    // The mark of the shown object comes from the delegate's callback, so the view keeps no
    // selection of its own that could differ from it.
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->verticalScrollBar()->setSingleStep(24);
    m_view->verticalScrollBar()->setStyleSheet(darkScrollBarStyle());
    m_view->setMouseTracking(true);
    // Hover has to reach the viewport for the delegate to see the mouse-over state.
    m_view->viewport()->setAttribute(Qt::WA_Hover);
    m_view->viewport()->setAutoFillBackground(false);
    m_view->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    m_model = new ObjectsTableModel(m_view);
    m_view->setModel(m_model);
    // The callback reads m_selected at each paint, so a new selection needs a repaint but no
    // change to the model. Objects are matched by id, so a reloaded copy of the same object stays
    // marked.
    m_item = new ObjectCardListItem(
        [this](const MonitoredObject& object) { return object.id == m_selected.id; }, m_view);
    m_view->setItemDelegate(m_item);
    m_borderFade = new QVariantAnimation(this);
    m_borderFade->setDuration(kBorderFadeMs);
    m_borderFade->setStartValue(0.0);
    m_borderFade->setEndValue(1.0);
    // Only the progress changes here; the two ids of the fade stay as setSelectedObject put them.
    connect(m_borderFade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        SelectionFade fade = m_item->selectionFade();
        fade.progress = value.toReal();
        m_item->setSelectionFade(fade);
        // Only the cards on screen are painted, however long the list.
        m_view->viewport()->update();
    });
    // Pressed answers the mouse button going down, activated adds the keyboard. One mouse action
    // can raise both, so choose may run twice for the same object.
    connect(m_view, &QListView::pressed, this, [this](const QModelIndex& index) { choose(index); });
    connect(m_view, &QListView::activated, this,
            [this](const QModelIndex& index) { choose(index); });
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { onScrolled(); });
    m_body->addWidget(m_view);
    column->addWidget(body, 1);

    // A change of the selected object alone does not render: it arrives through setSelectedObject.
    keep(m_scope.listen(
        objectsListProvider, [this](const ObjectsListState& was, const ObjectsListState& now) {
            // The same list shares its data: comparing tens of thousands of
            // objects on every change of the state would cost more than a
            // render.
            if (was.items.constData() != now.items.constData() ||
                was.items.size() != now.items.size() || was.loadingMore != now.loadingMore)
                render();
        }));
    // Shows what the state already holds; later renders come from the listener.
    render();
}

void ObjectCardListPane::setSelectedObject(const MonitoredObject& object)
{
    // Both the comparison and the old id must be taken before m_selected is overwritten. The new
    // object is kept even when the id is the same, since its other fields may differ, but then
    // nothing fades.
    const bool moved = object.id != m_selected.id;
    const QString left = m_selected.id;
    m_selected = object;
    if (!moved)
        return;
    // A fade still running is stopped first, then the new pair of ids goes in at progress 0 before
    // the restart. A quick second choice thus begins a fresh fade from the object chosen last.
    m_borderFade->stop();
    m_item->setSelectionFade(SelectionFade{object.id, left, 0});
    m_borderFade->start();
    m_view->viewport()->update();
}

QLabel* ObjectCardListPane::emptyLine() const
{
    // The label exists all the time, so whether it is shown is told by the current page of the
    // stack.
    return m_body->currentWidget() == m_view ? nullptr : m_empty;
}

void ObjectCardListPane::render()
{
    const ObjectsListState& state = m_scope.read(objectsListProvider);
    if (state.items.isEmpty()) {
        // The model is emptied too, so the hidden view keeps no rows of the former list.
        m_model->setObjects({}, false);
        m_body->setCurrentIndex(0);
        return;
    }
    // The extra row holds the ring while the next page loads.
    m_model->setObjects(state.items, state.loadingMore);
    m_body->setCurrentWidget(m_view);
    // Comes after setObjects, because the ring belongs to the row that call may have added.
    placeRing();
}

void ObjectCardListPane::placeRing()
{
    // The ring's row is the last one: 50 objects and a page loading make 51 rows, with the ring at
    // row 50.
    if (m_model->hasLoadMoreRow())
        placeLoadMoreRing(*m_view, m_model->index(m_model->rowCount() - 1), m_ring,
                          m_scope.read(timeSourceProvider), 12);
}

void ObjectCardListPane::choose(const QModelIndex& index)
{
    // The ring's row lies past the end of objects(), so it must be turned away before the at()
    // below.
    if (!index.isValid() || m_model->isLoadMoreRow(index.row()))
        return;
    // m_selected is left alone here: the choice goes to the shared state, and the mark moves once
    // the owner calls setSelectedObject.
    m_scope.notifier(objectsListProvider).selectObject(m_model->objects().at(index.row()));
}

void ObjectCardListPane::onScrolled()
{
    // The bar's value can also change without the user, for example when rows are replaced, so a
    // released pane or a hidden list asks for nothing.
    if (isReleased() || !m_view->isVisible())
        return;
    const ObjectsListState& state = m_scope.read(objectsListProvider);
    if (state.loadingMore || !state.hasNext)
        return;
    const QScrollBar* bar = m_view->verticalScrollBar();
    // With a maximum of 5000 the request starts at a value of 4700; at 4699 nothing happens. The
    // flag turns away further scrolls while a request is already waiting.
    if (bar->value() < bar->maximum() - nearEndPx || m_loadMoreScheduled)
        return;
    m_loadMoreScheduled = true;
    // At the end of the frame: a burst of scroll events within it asks for one page.
    QTimer::singleShot(0, this, [this] {
        // Cleared before any return, or one skipped request would block all later ones.
        m_loadMoreScheduled = false;
        if (isReleased())
            return;
        // Read afresh, since a page may have begun loading or the list may have changed after the
        // request was scheduled.
        const ObjectsListState& now = m_scope.read(objectsListProvider);
        if (now.hasNext && !now.loadingMore)
            m_scope.notifier(objectsListProvider).loadMoreObjects();
    });
}

} // namespace zt
