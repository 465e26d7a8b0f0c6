/*
 * Builds the ticket page once and then fills it from SupportTicketsState. The constructor lays out
 * the header, the status chips, the list and the details, then listens to supportTicketsProvider,
 * and each change runs render(). Actions go the other way: refresh, a chip or a row calls the
 * notifier, and the new state comes back through render(). Each of the three stacked layouts holds
 * its placeholder at index 0 and its content at index 1, so the order in which their pages are
 * added matters. start() asks for the first load.
 */
#include "areas/support/widgets/SupportTicketsScreen.h"

#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/support/SupportTicketsNotifier.h"
#include "areas/support/TicketStatus.h"
#include "areas/support/texts/SupportTexts.h"
#include "areas/support/widgets/TicketDetailsView.h"
#include "areas/support/widgets/TicketListDelegate.h"
#include "areas/support/widgets/TicketListModel.h"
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
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedLayout>

namespace zt {

namespace {

constexpr int kListWidth = 380;
// These colours carry their alpha in the top byte, unlike the 0xRRGGBB values of
// TicketStatusStyle.
constexpr quint32 kForbiddenAmber = 0xFFF59E0B;
constexpr quint32 kNewBlue = 0xFF60A5FA;
constexpr int kRefreshIcon = 16;
constexpr int kRowFadeMs = 200;

// Starts without text; the constructor or render() sets it. Wrapping lets a long message fit the
// narrow list side.
QLabel* placeholderLabel(QWidget* parent)
{
    QLabel* label =
        makeLabel(QString(), 14, QFont::Normal, colourAt(palette::secondaryText), parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

QFrame* roundedBox(QWidget* parent)
{
    auto* box = new QFrame(parent);
    box->setObjectName(QStringLiteral("ticketsBox"));
    // The selector names the box, so the border stays on it; a rule without a selector would pass
    // to the widgets inside as well.
    box->setStyleSheet(QStringLiteral("#ticketsBox { border: 1px solid #1A2C3E; "
                                      "border-radius: 12px; }"));
    return box;
}

void setPlaceholderColour(QLabel& label, quint32 argb)
{
    // Changes one role in a copy of the label's palette, which leaves its other colours as they
    // were.
    QPalette colours = label.palette();
    colours.setColor(QPalette::WindowText, colourAt(argb));
    label.setPalette(colours);
}

} // namespace

SupportTicketsScreen::SupportTicketsScreen(ProviderScope& scope, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope)
{
    setObjectName(QStringLiteral("supportTicketsScreen"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);

    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(
        makeLabel(SupportTexts::title(), 20, QFont::Bold, colourAt(palette::white), this));
    m_total = makeLabel(QString(), 13, QFont::Normal, colourAt(palette::secondaryText), this);
    header->addWidget(m_total);
    m_newPill = makeLabel(QString(), 12, QFont::DemiBold, colourAt(kNewBlue), this);
    m_newPill->setStyleSheet(QStringLiteral("QLabel { background: rgba(96, 165, 250, 0.15); "
                                            "border-radius: 9px; padding: 2px 8px; }"));
    header->addWidget(m_newPill);
    header->addStretch(1);
    m_refresh = new QPushButton(CommonTexts::refresh(), this);
    m_refresh->setObjectName(QStringLiteral("ticketsRefresh"));
    m_refresh->setFlat(true);
    m_refresh->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; padding: 6px; }"
                                            " QPushButton:disabled { color: #8E8E93; }")
                                 .arg(colourAt(accentColour()).name()));
    m_refresh->setIconSize(QSize(kRefreshIcon, kRefreshIcon));
    // Drawn once and kept, so that showRefreshing can put it back after each load.
    m_refreshIcon = buttonIcon(AppIconData{QStringLiteral("refresh")}, kRefreshIcon,
                               colourAt(accentColour()), devicePixelRatioF());
    // While a load runs the ring stands where the icon was; the icon's room stays empty so that
    // the button keeps its width.
    auto* refreshIconPlace = new QHBoxLayout(m_refresh);
    refreshIconPlace->setContentsMargins(6, 0, 0, 0);
    m_refreshSpinner = new SmallSpinner(scope.read(timeSourceProvider), kRefreshIcon - 2, 2,
                                        colourAt(accentColour()), m_refresh);
    m_refreshSpinner->setAttribute(Qt::WA_TransparentForMouseEvents);
    refreshIconPlace->addWidget(m_refreshSpinner, 0, Qt::AlignLeft | Qt::AlignVCenter);
    refreshIconPlace->addStretch(1);
    connect(m_refresh, &QPushButton::clicked, this,
            [this] { m_scope.notifier(supportTicketsProvider).loadSupportTickets(); });
    header->addWidget(m_refresh);
    column->addLayout(header);

    // Left empty here; renderChips() fills it once the statuses are known.
    m_chipRow = new QWidget(this);
    m_chipLayout = new QHBoxLayout(m_chipRow);
    m_chipLayout->setContentsMargins(0, 0, 0, 0);
    m_chipLayout->setSpacing(8);
    column->addWidget(m_chipRow);

    auto* body = new QWidget(this);
    m_body = new QStackedLayout(body);
    m_placeholder = placeholderLabel(body);
    // Must be added first: render() and placeholder() take index 0 to be the placeholder.
    m_body->addWidget(m_placeholder);
    auto* content = new QWidget(body);
    auto* sides = new QHBoxLayout(content);
    sides->setContentsMargins(0, 0, 0, 0);
    sides->setSpacing(12);

    QFrame* listBox = roundedBox(content);
    listBox->setFixedWidth(kListWidth);
    m_listSide = new QStackedLayout(listBox);
    m_listEmpty = placeholderLabel(listBox);
    m_listEmpty->setText(SupportTexts::noTicketsWithStatus());
    m_listSide->addWidget(m_listEmpty);
    m_list = new QListView(listBox);
    m_list->setObjectName(QStringLiteral("ticketList"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->verticalScrollBar()->setStyleSheet(darkScrollBarStyle());
    // Lets the view measure one row and use that size for the rest, so the delegate's rows must
    // all be equally high.
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    m_model = new TicketListModel(m_list);
    m_list->setModel(m_model);
    m_delegate = new TicketListDelegate(m_list);
    m_list->setItemDelegate(m_delegate);
    m_rowFade = new QVariantAnimation(this);
    m_rowFade->setDuration(kRowFadeMs);
    m_rowFade->setStartValue(0.0);
    m_rowFade->setEndValue(1.0);
    // The view does not notice that the delegate's fade has moved on, so each step has to ask for
    // a repaint.
    connect(m_rowFade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_delegate->setSelectionFade(value.toReal());
        m_list->viewport()->update();
    });
    // Connected after setModel, which gives the view a new selection model; setting another model
    // later would leave this connection on the old one.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                // A list laid anew shows its selection at once; a move within it fades.
                const auto idOf = [this](const QModelIndex& index) -> std::optional<QString> {
                    // The previous index can lie beyond the end of a list that has just become
                    // shorter, and ticketAt must not be asked for such a row.
                    if (!index.isValid() || index.row() >= m_model->rowCount())
                        return std::nullopt;
                    return m_model->ticketAt(index.row()).id;
                };
                fadeSelection(idOf(previous), idOf(current));
                if (!current.isValid())
                    return;
                const QString id = m_model->ticketAt(current.row()).id;
                // render() also moves the current row and so ends up here. Without this
                // comparison, a selection that came from the state would be sent back to the
                // notifier and set off another render.
                if (m_scope.read(supportTicketsProvider).selectedId != id)
                    m_scope.notifier(supportTicketsProvider).selectTicket(id);
            });
    m_listSide->addWidget(m_list);
    sides->addWidget(listBox);

    auto* detailsHolder = new QWidget(content);
    m_detailsSide = new QStackedLayout(detailsHolder);
    m_detailsEmpty = placeholderLabel(detailsHolder);
    m_detailsEmpty->setText(SupportTexts::selectTicket());
    m_detailsSide->addWidget(m_detailsEmpty);
    QFrame* detailsBox = roundedBox(detailsHolder);
    auto* detailsColumn = new QVBoxLayout(detailsBox);
    // One pixel on each side keeps the scroll area from covering the box's border.
    detailsColumn->setContentsMargins(1, 1, 1, 1);
    m_detailsScroll = new QScrollArea(detailsBox);
    m_detailsScroll->setFrameShape(QFrame::NoFrame);
    m_detailsScroll->verticalScrollBar()->setStyleSheet(darkScrollBarStyle());
    // Makes the details follow the width of the area, which matters as there is no horizontal
    // scroll bar.
    m_detailsScroll->setWidgetResizable(true);
    m_detailsScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_detailsScroll->viewport()->setAutoFillBackground(false);
    m_details = new TicketDetailsView(m_scope, m_detailsScroll);
    m_detailsScroll->setWidget(m_details);
    // The area fills what it holds with the light window colour; the page's dark ground shows.
    m_details->setAutoFillBackground(false);
    detailsColumn->addWidget(m_detailsScroll);
    m_detailsSide->addWidget(detailsBox);
    sides->addWidget(detailsHolder, 1);
    m_body->addWidget(content);
    column->addWidget(body, 1);

    // Both states passed in are ignored, since render() reads the current one itself.
    keep(m_scope.listen(supportTicketsProvider, [this](const SupportTicketsState&,
                                                       const SupportTicketsState&) { render(); }));
    // Shows the state as it stands now. Before a first load that is the loading text, because
    // loading starts out true.
    render();
}

void SupportTicketsScreen::start()
{
    // After the page is in place, so that the load's first state reaches a built screen.
    QTimer::singleShot(0, this, [this] {
        if (!isReleased())
            m_scope.notifier(supportTicketsProvider).loadSupportTickets();
    });
}

QStringList SupportTicketsScreen::chipLabels() const
{
    QStringList labels;
    // isHidden() tells what render() decided, whereas isVisible() would also be false as long as
    // the window itself is not shown. countsText() relies on the same.
    if (!m_chipRow->isHidden()) {
        for (const QPushButton* chip : m_chips)
            labels.append(chip->text());
    }
    return labels;
}

QString SupportTicketsScreen::placeholder() const
{
    // Empty while the tickets are on show, even though the label still holds its last text.
    return m_body->currentIndex() == 0 ? m_placeholder->text() : QString();
}

QString SupportTicketsScreen::countsText() const
{
    QStringList parts;
    if (!m_total->isHidden())
        parts.append(m_total->text());
    if (!m_newPill->isHidden())
        parts.append(m_newPill->text());
    return parts.join(QLatin1Char(' '));
}

// Goes through the cases in order of precedence: loading, failure, no tickets, then the list. The
// first three return early, so the list keeps its old rows behind the placeholder until a state
// with tickets arrives.
void SupportTicketsScreen::render()
{
    const SupportTicketsState& state = m_scope.read(supportTicketsProvider);
    // After a failure other than a refusal the counts stay, since the tickets loaded before are
    // still in the state. The total covers all items, whatever the filter.
    const bool counts = !state.loading && !state.forbidden;
    m_total->setVisible(counts);
    m_total->setText(SupportTexts::totalPrefix() + QString::number(state.items.size()));
    const qsizetype fresh = state.newTicketCount();
    m_newPill->setVisible(counts && fresh > 0);
    m_newPill->setText(QString::number(fresh) + SupportTexts::newSuffix());
    showRefreshing(state.loading);
    renderChips();

    if (state.loading) {
        // The conversation is not refreshed by itself: a reload makes the next one anew.
        m_details->forgetTicket();
        m_placeholder->setText(SupportTexts::loading());
        setPlaceholderColour(*m_placeholder, palette::secondaryText);
        m_body->setCurrentIndex(0);
        return;
    }
    if (state.forbidden || state.error) {
        // The general error text steps in if forbidden is set without a message.
        m_placeholder->setText(state.error.value_or(CommonTexts::error()));
        setPlaceholderColour(*m_placeholder,
                             state.forbidden ? kForbiddenAmber : palette::accentRed);
        m_body->setCurrentIndex(0);
        return;
    }
    if (state.items.isEmpty()) {
        m_placeholder->setText(SupportTexts::noTickets());
        setPlaceholderColour(*m_placeholder, palette::secondaryText);
        m_body->setCurrentIndex(0);
        return;
    }
    m_body->setCurrentIndex(1);
    // The model is filled before the row is looked up, since the row counts within the filtered
    // list.
    m_model->setTickets(state.visibleTickets());
    m_listSide->setCurrentIndex(m_model->rowCount() == 0 ? 0 : 1);
    // A selected ticket that the filter leaves out has no row. The list then shows no selection,
    // while the details still show the ticket, because selectedTicket() searches all items.
    const int row = state.selectedId ? m_model->rowOf(*state.selectedId) : -1;
    const QModelIndex wanted = row < 0 ? QModelIndex() : m_model->index(row);
    // Touched only when it differs, so that a state change that does not concern the selection
    // leaves a running fade alone.
    if (m_list->currentIndex() != wanted) {
        if (wanted.isValid())
            m_list->selectionModel()->setCurrentIndex(wanted, QItemSelectionModel::ClearAndSelect);
        else
            m_list->selectionModel()->clear();
    }
    // Passes the running flag along with the ticket, so the details learn of a status change's
    // start and end through the same call.
    if (const std::optional<SupportTicket> selected = state.selectedTicket()) {
        m_details->setTicket(*selected, state.updating);
        m_detailsSide->setCurrentIndex(1);
    } else {
        m_detailsSide->setCurrentIndex(0);
    }
}

void SupportTicketsScreen::showRefreshing(bool loading)
{
    m_refresh->setEnabled(!loading);
    m_refreshSpinner->setVisible(loading);
    if (loading) {
        // Sized in device pixels and then given the ratio: at 1.5 the pixmap is 24 pixels wide and
        // still takes 16 in the layout.
        QPixmap room(QSize(kRefreshIcon, kRefreshIcon) * devicePixelRatioF());
        room.setDevicePixelRatio(devicePixelRatioF());
        room.fill(Qt::transparent);
        m_refresh->setIcon(QIcon(room));
    } else {
        m_refresh->setIcon(m_refreshIcon);
    }
}

void SupportTicketsScreen::fadeSelection(const std::optional<QString>& from,
                                         const std::optional<QString>& to)
{
    // Stops a fade still under way, whose next step would otherwise overwrite the value set below.
    m_rowFade->stop();
    // With no earlier row there is nothing to fade from, so the selection appears at full
    // strength.
    if (!from) {
        m_delegate->setSelectionFade(1.0);
        return;
    }
    // The delegate takes the new ticket first and the old one second, the reverse of this method's
    // order. It must know both before the animation starts.
    m_delegate->startSelectionFade(to, from);
    m_rowFade->start();
}

void SupportTicketsScreen::renderChips()
{
    const SupportTicketsState& state = m_scope.read(supportTicketsProvider);
    const QStringList statuses = state.statusesPresent();
    // A single status offers no choice, so the row is hidden, though its chips are still built.
    m_chipRow->setVisible(statuses.size() >= 2);
    // The chips are reused only for the same statuses in the same order. The second test matters
    // on the first call: with no tickets both lists are empty and equal, yet the chip for all has
    // still to be made.
    if (statuses == m_chipStatuses && !m_chips.isEmpty()) {
        // The same chips: only the selection moves, and it fades.
        m_chips.first()->setSelected(!state.statusFilter);
        // The chip for all sits at index 0, so each status is one further on: with NEW and CLOSED,
        // CLOSED is chip 2.
        for (qsizetype i = 0; i < statuses.size(); ++i)
            m_chips.at(i + 1)->setSelected(state.statusFilter == statuses.at(i));
        return;
    }
    m_chipStatuses = statuses;
    // Deleted later, not at once, because this can run inside the click of one of these very
    // chips. The list is emptied first, so it never holds a chip on its way out.
    for (TicketStatusChip* chip : std::exchange(m_chips, {}))
        chip->deleteLater();
    // Removes the layout's items, the closing stretch among them; deleting an item does not delete
    // the chip it held.
    while (QLayoutItem* item = m_chipLayout->takeAt(0))
        delete item;
    const auto addChip = [this](const QString& label, bool selected,
                                const std::optional<QString>& status) {
        auto* chip = new TicketStatusChip(label, selected, m_chipRow);
        // The status is captured by value, as the click comes long after this call has ended; for
        // the chip for all it is none, which lifts the filter.
        connect(chip, &QPushButton::clicked, this, [this, status] {
            m_scope.notifier(supportTicketsProvider).setTicketStatusFilter(status);
        });
        m_chipLayout->addWidget(chip);
        m_chips.append(chip);
    };
    addChip(CommonTexts::all(), !state.statusFilter, std::nullopt);
    // The label is for reading only; the filter gets the upper-cased code.
    for (const QString& status : statuses)
        addChip(ticketStatusStyle(status).label, state.statusFilter == status, status);
    // Takes up the spare width, so the chips stay together on the left.
    m_chipLayout->addStretch(1);
}

} // namespace zt
