/*
 * Shows the events of one group in an overlay, either as two read-only lists or as one list with
 * ticks that can be saved. Every action changes a few members and then calls render(), which reads
 * the shared policy state again and sets up the header, the list part or the note in its place,
 * and the model. The model hands rows to the delegate, which only paints; clicks and keys come
 * back to the editor through toggleRow(). Edit mode works on two sets of keys, the ticks at the
 * start and the ticks now, and saving is possible only while they differ. A shared alive flag,
 * lowered on closing, keeps a late save result from touching the editor.
 */
#include "areas/company/widgets/policies/EventPolicyEditor.h"

#include "app/time/TimeSourceProvider.h"
#include "areas/company/policies/EventPolicyNotifier.h"
#include "areas/company/texts/EventPolicyEditorTexts.h"
#include "areas/company/widgets/policies/EventPolicyListModel.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/AccentFollow.h"
#include "kit/components/DarkScrollBar.h"
#include "kit/components/InfoBanner.h"
#include "kit/components/NoticeCard.h"
#include "kit/components/PrimaryActionButton.h"
#include "kit/components/SearchField.h"
#include "kit/components/Surface.h"
#include "kit/components/TabStrip.h"
#include "kit/components/TextLinkButton.h"
#include "kit/components/Toast.h"
#include "kit/components/TooltipIconButton.h"
#include "kit/widgets/SmallSpinner.h"
#include "l10n/texts/CommonTexts.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QStyledItemDelegate>

#include <algorithm>

namespace zt {

namespace policyeditor {

constexpr int kMaxWidth = 640;
constexpr int kMaxHeight = 820;
// Shared by the delegate's size hint and the list's preferred and least heights, so the three stay
// in whole rows.
constexpr int kRowHeight = 48;
constexpr int kLeadingSlot = 48;
constexpr int kHeaderIcon = 24;

// kRowPadding and kBox place the tick in boxRect() and also set where the label has to end in
// paint().
constexpr int kRowPadding = 16;
constexpr int kBox = 20;

// A row: the label, and in view mode "Set by the company" in grey at its end when the company
// set it; in edit mode the tick at its end, drawn in the live accent colour.
class EventRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The width stays the toolkit's; only the height is fixed, which the list's uniform item sizes
    // depend on.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight};
    }

    // The rows are ticked by the editor itself: a click anywhere on a row, or Space or Enter on
    // the current one. The toolkit's own handling would look for a box at the left.
    bool editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&,
                     const QModelIndex&) override
    {
        return false;
    }

    // Where the tick of a row stands.
    static QRect boxRect(const QRect& row)
    {
        // QRect::right() is the last pixel inside the row, hence the + 1. In a row at 0,0 of 600
        // by 48, x is 599 - 16 - 20 + 1 = 564, so the box covers 564 to 583 and leaves 16 pixels
        // free; y is 23 - 10 + 1 = 14, which leaves 14 above and 14 below.
        return {row.right() - kRowPadding - kBox + 1, row.center().y() - kBox / 2 + 1, kBox, kBox};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // The view uses the same painter for the other rows, so the pen, font and hints changed
        // here are put back at the end.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRect rect = option.rect;
        // Selection wins over hover, so the two tints do not add up.
        if (option.state & QStyle::State_Selected)
            painter->fillRect(rect, withOpacity(colourAt(palette::white), 0.06));
        else if (option.state & QStyle::State_MouseOver)
            painter->fillRect(rect, withOpacity(colourAt(palette::white), 0.03));
        // The ring marks the row the keyboard acts on. It is inset by 1.5 so that its one-pixel
        // line lies wholly inside the row.
        if ((option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_Selected)) {
            painter->setPen(QPen(withOpacity(colourAt(palette::white), 0.5), 1));
            painter->setBrush(Qt::NoBrush);
            painter->drawRoundedRect(QRectF(rect).adjusted(1.5, 1.5, -1.5, -1.5), 6, 6);
        }

        // The model gives a valid check state only in edit mode, so this value also tells the
        // delegate which mode it paints. A valid tick rules out the company mark, since both would
        // stand at the same end.
        const QVariant tick = index.data(Qt::CheckStateRole);
        const bool configured =
            index.data(EventPolicyListModel::kConfiguredRole).toBool() && !tick.isValid();
        // The right limit of the label, moved left by whatever is drawn at the row's end. In a row
        // 600 wide it starts at 583; a tick takes 20 + 12 and leaves 551, so the label has 551 -
        // 16 = 535 pixels.
        int right = rect.right() - kRowPadding;
        if (tick.isValid()) {
            paintTick(painter, boxRect(rect), tick.toInt() == Qt::Checked);
            right -= kBox + 12;
        } else if (configured) {
            // The mark is measured in the same small font it is drawn in, or its width would not
            // fit the text.
            QFont small = option.font;
            small.setPixelSize(13);
            const QString mark = EventPolicyEditorTexts::setByCompany();
            const int markWidth = QFontMetrics(small).horizontalAdvance(mark);
            painter->setFont(small);
            painter->setPen(colourAt(palette::secondaryText));
            painter->drawText(QRect(right - markWidth, rect.top(), markWidth, rect.height()),
                              Qt::AlignVCenter | Qt::AlignRight, mark);
            right -= markWidth + 12;
        }

        QFont font = option.font;
        font.setPixelSize(16);
        painter->setFont(font);
        painter->setPen(colourAt(palette::white));
        // In a very narrow row the mark can take more than there is, so the width is held at zero
        // instead of going negative.
        const QRect textRect(rect.left() + kRowPadding, rect.top(),
                             std::max(0, right - rect.left() - kRowPadding), rect.height());
        painter->drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
                          QFontMetrics(font).elidedText(index.data(Qt::DisplayRole).toString(),
                                                        Qt::ElideRight, textRect.width()));

        // The divider starts under the label but runs to the row's very edge. It lies on the last
        // pixel line of the row, so it does not change the row height.
        painter->setPen(withOpacity(colourAt(palette::white), 0.08));
        painter->drawLine(rect.left() + kRowPadding, rect.bottom(), rect.right(), rect.bottom());
        painter->restore();
    }

private:
    // A rounded box: filled in the accent colour with a white check while ticked, a grey
    // outline otherwise.
    static void paintTick(QPainter* painter, const QRect& box, bool ticked)
    {
        // Inset by one pixel because the grey outline is two pixels wide and spreads one to each
        // side; without it the line would leave the 20-pixel box.
        const QRectF frame = QRectF(box).adjusted(1, 1, -1, -1);
        if (ticked) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(colourAt(accentColour()));
            painter->drawRoundedRect(frame, 4, 4);
            QPen check(colourAt(palette::white), 2);
            check.setCapStyle(Qt::RoundCap);
            check.setJoinStyle(Qt::RoundJoin);
            painter->setPen(check);
            painter->setBrush(Qt::NoBrush);
            const QPointF at = frame.topLeft();
            const qreal side = frame.width();
            // The three points are shares of the frame's side, so the check scales with the box.
            // For a side of 18 they are about (4.5, 9.4), (7.7, 12.6) and (13.7, 5.8): down to the
            // low point, then up to the right.
            painter->drawPolyline(QPolygonF{at + QPointF(side * 0.25, side * 0.52),
                                            at + QPointF(side * 0.43, side * 0.70),
                                            at + QPointF(side * 0.76, side * 0.32)});
        } else {
            painter->setPen(QPen(colourAt(palette::secondaryText), 2));
            painter->setBrush(Qt::NoBrush);
            painter->drawRoundedRect(frame, 4, 4);
        }
    }
};

// The list asks for room for a handful of rows, so the dialog stands as tall as the window lets
// it; a small window still gets it down to its least three rows.
class EventList : public QListView
{
public:
    using QListView::QListView;

    QSize sizeHint() const override
    {
        // Eight rows of 48 ask for 384 pixels.
        return {QListView::sizeHint().width(), kPreferredRows * kRowHeight};
    }

private:
    static constexpr int kPreferredRows = 8;
};

// Hides the widget at once but leaves its deletion to the event loop, because render() can run
// from inside a press on that very widget, as with the retry button of the error card. The pointer
// is taken by reference so that the caller's own member becomes null; a null one is accepted.
void retire(QWidget*& widget)
{
    if (!widget)
        return;
    widget->hide();
    widget->deleteLater();
    widget = nullptr;
}

} // namespace policyeditor

// Returns null when there is no context to take a window from. The editor schedules its own
// deletion in dismiss(), so the caller must not delete the pointer.
EventPolicyEditor* EventPolicyEditor::open(QWidget* context, ProviderScope& scope,
                                           const QString& groupKey, const QString& title)
{
    QWidget* host = context ? context->window() : nullptr;
    if (!host)
        return nullptr;
    auto* editor = new EventPolicyEditor(host, scope, groupKey, title);
    editor->present();
    return editor;
}

EventPolicyEditor::EventPolicyEditor(QWidget* host, ProviderScope& scope, QString groupKey,
                                     QString title)
    : OverlayDialog(host, colourAt(palette::cardSurface),
                    {.maxWidth = policyeditor::kMaxWidth, .sideMargin = 24, .verticalMargin = 32}),
      m_scope(scope), m_groupKey(std::move(groupKey)), m_title(std::move(title))
{
    setObjectName(QStringLiteral("eventPolicyEditor"));
    card()->setMaximumHeight(policyeditor::kMaxHeight);
    // The widgets have to exist before the subscription and the first render, since render() uses
    // them without checking for null.
    buildBody();
    // The subscription is held in m_watches, which dismiss() empties to stop further renders.
    m_watches.push_back(
        m_scope.listen(eventPolicyProvider,
                       [this](const EventPolicyState&, const EventPolicyState&) { render(); }));
    render();
    fitToHost();
}

// Covers an editor destroyed without dismiss(), for example together with its host. The flag is
// shared with the save callback, so it can still be read after the editor is gone.
EventPolicyEditor::~EventPolicyEditor()
{
    *m_alive = false;
}

void EventPolicyEditor::buildBody()
{
    auto* column = new QVBoxLayout(card());
    column->setContentsMargins(20, 16, 20, 20);
    column->setSpacing(12);
    buildHeader(column);

    // The order of the captions matters: index 1 is the list with incidents, and render() compares
    // m_segment with 1. m_segment starts at 1, so the dialog opens on that list.
    m_segmentSwitch = new TabStrip(
        {EventPolicyEditorTexts::withoutIncidents(), EventPolicyEditorTexts::withIncidents()},
        m_segment, [this](int index) { setSegment(index); }, card());
    m_segmentSwitch->setObjectName(QStringLiteral("eventPolicySegments"));
    m_segmentSwitch->shareWidthEvenly();
    m_segmentSwitch->useKeyboard();
    column->addWidget(m_segmentSwitch);

    // Everything that belongs to the list sits in one widget, so render() can hide it as a whole
    // when a spinner or note takes its place.
    m_listPart = new QWidget(card());
    auto* part = new QVBoxLayout(m_listPart);
    part->setContentsMargins(0, 0, 0, 0);
    part->setSpacing(10);
    m_search = new SearchField(
        EventPolicyEditorTexts::searchHint(), [this](const QString& text) { setQuery(text); },
        m_listPart);
    part->addWidget(m_search);
    // These texts are only a start; render() sets both according to mode and segment.
    m_banner = new InfoBanner(QStringLiteral("bellBing"), EventPolicyEditorTexts::createTitle(),
                              EventPolicyEditorTexts::switchToEdit(), m_listPart);
    part->addWidget(m_banner);
    m_heading = new QWidget(m_listPart);
    auto* heading = new QHBoxLayout(m_heading);
    heading->setContentsMargins(16, 4, 16, 4);
    heading->addWidget(makeLabel(EventPolicyEditorTexts::eventType(), 14, QFont::Normal,
                                 colourAt(palette::secondaryText), m_heading),
                       1);
    m_selectAll = new TextLinkButton(
        EventPolicyEditorTexts::selectAll(), [this] { toggleAllOrNone(); }, m_heading);
    m_selectAll->setObjectName(QStringLiteral("eventPolicySelectAll"));
    heading->addWidget(m_selectAll);
    part->addWidget(m_heading);
    buildList(part);
    m_nothing = makeLabel(CommonTexts::nothingFound(), 15, QFont::Normal,
                          colourAt(palette::secondaryText), m_listPart);
    m_nothing->setAlignment(Qt::AlignCenter);
    part->addWidget(m_nothing);
    // While the list is hidden this takes the spare height and keeps the search field at the top;
    // while it is shown, the list's stretch of 1 takes it.
    part->addStretch(0);

    // m_listPart stays in this layout for good, and m_stateView is added beside it when needed.
    // Only one of them is visible at a time, so each can have the full stretch.
    m_content = new QVBoxLayout;
    m_content->setContentsMargins(0, 0, 0, 0);
    m_content->addWidget(m_listPart, 1);
    column->addLayout(m_content, 1);

    m_save = new PrimaryActionButton(
        CommonTexts::save(), [this] { save(); }, card());
    m_save->setObjectName(QStringLiteral("eventPolicySave"));
    column->addWidget(m_save);
    card()->setMinimumHeight(360);
}

void EventPolicyEditor::buildHeader(QVBoxLayout* column)
{
    using namespace policyeditor;
    const auto iconButton = [this](const QString& icon, const QString& tip,
                                   std::function<void()> onPress, QWidget* parent) {
        auto* button = new TooltipIconButton(AppIconData{icon}, tip, std::move(onPress), parent);
        button->setIconSize(kHeaderIcon);
        // Half of the icon size plus 10, that is 17.
        button->setRadius((kHeaderIcon + 10) / 2.0);
        button->setKeyboardFocusRing(colourAt(palette::white));
        return button;
    };
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    // The back button's slot keeps its width in view mode too, so the title does not move.
    auto* slot = new QWidget(card());
    slot->setFixedWidth(kLeadingSlot);
    auto* slotRow = new QHBoxLayout(slot);
    slotRow->setContentsMargins(0, 0, 0, 0);
    m_back = iconButton(
        QStringLiteral("altArrowLeft"), CommonTexts::back(), [this] { leaveEdit(); }, slot);
    m_back->setObjectName(QStringLiteral("eventPolicyBack"));
    slotRow->addWidget(m_back, 0, Qt::AlignLeft | Qt::AlignVCenter);
    header->addWidget(slot);
    m_titleLabel = makeLabel(m_title, 18, QFont::DemiBold, colourAt(palette::white), card());
    m_titleLabel->setAlignment(Qt::AlignCenter);
    header->addWidget(m_titleLabel, 1);
    m_edit = new TextLinkButton(
        CommonTexts::edit(), [this] { enterEdit(); }, card());
    m_edit->setObjectName(QStringLiteral("eventPolicyEdit"));
    header->addWidget(m_edit);
    m_close = iconButton(
        QStringLiteral("closeCircle"), CommonTexts::close(), [this] { dismiss(); }, card());
    m_close->setObjectName(QStringLiteral("eventPolicyClose"));
    header->addWidget(m_close);
    column->addLayout(header);
    auto* rule = new Surface(card());
    rule->setFill(colourAt(palette::border));
    rule->setFixedHeight(1);
    column->addWidget(rule);
}

void EventPolicyEditor::buildList(QVBoxLayout* part)
{
    using namespace policyeditor;
    m_model = new EventPolicyListModel(this);
    m_list = new EventList(m_listPart);
    m_list->setObjectName(QStringLiteral("eventPolicyList"));
    m_list->setModel(m_model);
    // Lets the view measure one row for all of them, which holds because the delegate gives every
    // row the same height.
    m_list->setUniformItemSizes(true);
    m_list->setItemDelegate(new EventRowDelegate(m_list));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setMouseTracking(true);
    m_list->setStyleSheet(QStringLiteral("QListView { background: rgba(255,255,255,0.04); "
                                         "border-radius: 8px; color: white; }") +
                          darkScrollBarStyle());
    m_list->setMinimumHeight(kRowHeight * 3);
    // Connected in both modes; toggleRow() ignores the click unless the editor is in edit mode.
    connect(m_list, &QListView::clicked, this,
            [this](const QModelIndex& index) { toggleRow(index); });
    // The editor sees the key presses before the list does and can keep Space and Enter for the
    // ticks.
    m_list->installEventFilter(this);
    // The ticks are drawn in the accent of the moment.
    followAccent(m_list, [this] { m_list->viewport()->update(); });
    part->addWidget(m_list, 1);
}

void EventPolicyEditor::toggleRow(const QModelIndex& index)
{
    if (!m_editing || !index.isValid())
        return;
    // Key and row are read before setTicked(), because its render resets the model and the index
    // is stale afterwards. The row number still fits, since a tick neither adds, removes nor moves
    // rows in edit mode.
    const QString key = index.data(EventPolicyListModel::kKeyRole).toString();
    const int row = index.row();
    setTicked(key, !m_selected.contains(key));
    // The keyboard stays on the row it ticked.
    if (row < m_model->rowCount())
        m_list->setCurrentIndex(m_model->index(row));
}

bool EventPolicyEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The key is consumed even without a current row, so it does not travel on to the list or
        // the dialog. In view mode these keys take their normal way.
        if (m_editing && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
            toggleRow(m_list->currentIndex());
            return true;
        }
    }
    return OverlayDialog::eventFilter(watched, event);
}

QString EventPolicyEditor::titleText() const
{
    return m_titleLabel->text();
}

QStringList EventPolicyEditor::shownKeys() const
{
    QStringList keys;
    for (const EventPolicyItem& item : m_model->items())
        keys << item.key();
    return keys;
}

// Brings every widget in line with the members and the shared state. It may run at any time after
// buildBody() and leaves early, with the list part hidden, when a spinner, an error or an empty
// note is shown instead.
void EventPolicyEditor::render()
{
    using namespace policyeditor;
    const EventPolicyState& state = m_scope.read(eventPolicyProvider);
    const QList<EventPolicyItem> all = itemsOfGroup(state, m_groupKey);

    m_titleLabel->setText(m_editing ? CommonTexts::edit() : m_title);
    m_back->setVisible(m_editing);
    // A group without events offers nothing to edit, so the link goes too.
    m_edit->setVisible(!m_editing && !all.isEmpty());
    m_save->setVisible(m_editing);
    m_save->setText(m_saving ? EventPolicyEditorTexts::saving() : CommonTexts::save());
    // The sets are compared by content, so ticking an event and unticking it again makes the
    // button inactive once more.
    m_save->setActive(!m_saving && m_selected != m_initial);

    // The old note goes before any branch below, so at most one is current and the normal path
    // ends with none.
    retire(m_stateView);
    // Loading is tested first inside, so state.error is dereferenced only when nothing is loading
    // and an error is set.
    if (state.loading || state.error) {
        m_segmentSwitch->setVisible(false);
        m_listPart->setVisible(false);
        if (state.loading) {
            m_stateView = new QWidget(card());
            auto* centre = new QVBoxLayout(m_stateView);
            centre->addWidget(new SmallSpinner(m_scope.read(timeSourceProvider), 32, 3,
                                               colourAt(accentColour()), m_stateView),
                              0, Qt::AlignCenter);
        } else {
            m_stateView = new NoticeCard(
                QStringLiteral("dangerCircle"), *state.error,
                EventPolicyEditorTexts::checkConnection(),
                NoticeCard::Action{CommonTexts::retry(),
                                   [this] { m_scope.notifier(eventPolicyProvider).load(); }},
                card());
        }
        m_content->addWidget(m_stateView, 1);
        return;
    }

    // Edit mode lists both kinds of events together, so the choice between them is hidden there.
    m_segmentSwitch->setVisible(!m_editing);
    m_segmentSwitch->setSelected(m_segment);

    const QString lowered = m_query.toLower();
    QList<EventPolicyItem> shown;
    for (const EventPolicyItem& item : all) {
        // In segment 1 an event with createIncident false gives false != true and is left out; in
        // segment 0 it stays.
        if (!m_editing && item.createIncident != (m_segment == 1))
            continue;
        if (item.matchesSearch(lowered))
            shown.append(item);
    }

    // Only a list that is empty without a search gets the note. With a query the list part has to
    // stay, or the search field would vanish and the query could not be cleared; "nothing found"
    // is shown there instead.
    if (!m_editing && shown.isEmpty() && m_query.isEmpty()) {
        m_listPart->setVisible(false);
        const bool with = m_segment == 1;
        m_stateView = new NoticeCard(QStringLiteral("bell"),
                                     with ? EventPolicyEditorTexts::emptyWithTitle()
                                          : EventPolicyEditorTexts::emptyWithoutTitle(),
                                     with ? EventPolicyEditorTexts::emptyWithText()
                                          : EventPolicyEditorTexts::emptyWithoutText(),
                                     std::nullopt, card());
        m_content->addWidget(m_stateView, 1);
        return;
    }
    m_listPart->setVisible(true);
    if (m_editing) {
        m_banner->title()->setText(EventPolicyEditorTexts::chooseTitle());
        m_banner->text()->setText(EventPolicyEditorTexts::chooseText());
    } else {
        m_banner->title()->setText(m_segment == 1 ? EventPolicyEditorTexts::createTitle()
                                                  : EventPolicyEditorTexts::noCreateTitle());
        m_banner->text()->setText(EventPolicyEditorTexts::switchToEdit());
    }
    m_heading->setVisible(m_editing);
    // Judged over the whole group and not over the rows the search leaves, because the link ticks
    // and clears the whole group as well.
    bool everyTicked = !all.isEmpty();
    for (const EventPolicyItem& item : all) {
        if (!m_selected.contains(item.key())) {
            everyTicked = false;
            break;
        }
    }
    m_selectAll->label()->setText(everyTicked ? EventPolicyEditorTexts::clearSelection()
                                              : EventPolicyEditorTexts::selectAll());
    // Rows first, then ticks: setSelection() announces its change for the rows the model holds at
    // that moment.
    m_model->setItems(shown, m_editing);
    m_model->setSelection(m_selected);
    m_list->setVisible(!shown.isEmpty());
    m_nothing->setVisible(shown.isEmpty());
}

// Takes the stored incident keys as both the baseline and the working copy. Later changes of the
// shared state redraw the rows but do not touch either set.
void EventPolicyEditor::enterEdit()
{
    const EventPolicyState& state = m_scope.read(eventPolicyProvider);
    m_initial = incidentKeys(itemsOfGroup(state, m_groupKey));
    m_selected = m_initial;
    m_editing = true;
    // m_query is emptied before the field, so a report of the empty text finds nothing new in
    // setQuery() and causes no extra render.
    m_query.clear();
    m_search->field()->clear();
    render();
}

// Unsaved ticks are dropped by the next enterEdit(), which overwrites both sets.
void EventPolicyEditor::leaveEdit()
{
    m_editing = false;
    m_query.clear();
    m_search->field()->clear();
    render();
}

void EventPolicyEditor::setSegment(int segment)
{
    m_segment = segment;
    render();
}

// Does nothing for an unchanged text, which spares a model reset and the loss of the current row.
void EventPolicyEditor::setQuery(const QString& query)
{
    if (m_query == query)
        return;
    m_query = query;
    render();
}

void EventPolicyEditor::toggleAllOrNone()
{
    const EventPolicyState& state = m_scope.read(eventPolicyProvider);
    QSet<QString> every;
    for (const EventPolicyItem& item : itemsOfGroup(state, m_groupKey))
        every.insert(item.key());
    // Taking the ticked keys out of the full set leaves the unticked ones. With a, b and c in the
    // group and only a ticked, b and c remain, so all three get ticked; a second press leaves
    // nothing over and clears the selection.
    const bool everyTicked = every.subtract(m_selected).isEmpty();
    if (everyTicked) {
        m_selected.clear();
    } else {
        for (const EventPolicyItem& item : itemsOfGroup(state, m_groupKey))
            m_selected.insert(item.key());
    }
    render();
}

void EventPolicyEditor::setTicked(const QString& key, bool ticked)
{
    if (ticked)
        m_selected.insert(key);
    else
        m_selected.remove(key);
    render();
}

void EventPolicyEditor::save()
{
    // Stops a second write while one is running, and a write that would change nothing.
    if (m_saving || m_selected == m_initial)
        return;
    // Set and rendered before the write starts, so the button already shows the saving text and is
    // inactive.
    m_saving = true;
    render();
    std::shared_ptr<bool> alive = m_alive;
    // The host and the time source are fetched now, while the editor surely exists, for the toast
    // shown after the write.
    QWidget* host = parentWidget();
    TimeSource* time = &m_scope.read(timeSourceProvider);
    m_scope.notifier(eventPolicyProvider)
        .saveGroup(m_groupKey, m_selected)
        .then([this, alive, host, time](bool saved) {
            // A dialog closed meanwhile lets the save finish and says nothing.
            if (!*alive)
                return;
            // Cleared for both outcomes. After a failure the editor stays in edit mode with the
            // ticks as they were, so the user can try again.
            m_saving = false;
            if (saved) {
                m_editing = false;
                // Signals are blocked so that setting the text does not come back as a new query.
                m_search->field()->blockSignals(true);
                m_search->field()->setText(m_query);
                m_search->field()->blockSignals(false);
            }
            render();
            showToast(host,
                      saved ? EventPolicyEditorTexts::saved()
                            : EventPolicyEditorTexts::saveFailed(),
                      *time);
        });
}

// The flag is lowered first, so a save still running finds the editor closed. Then the
// subscription ends, because the hidden editor lives on until the event loop deletes it and must
// not render meanwhile. The deletion is deferred since the call can come from the editor's own
// close button.
void EventPolicyEditor::dismiss()
{
    *m_alive = false;
    m_watches.clear();
    hide();
    deleteLater();
}

} // namespace zt
