/*
 * Shows an object's incident history as a column of cards, under a toolbar with filter chips, two
 * date buttons and a refresh button. The history lives in the object card's provider: picking a
 * date or refreshing asks its notifier to load, and the listener set in start() calls render()
 * when the state changes. The filter works only on entries already loaded. render() picks one of
 * three body pages and rebuilds the cards only when the filtered list differs from the one last
 * built.
 */
#include "areas/objects/widgets/card/ObjectTimelineTab.h"

#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/objects/card/ObjectCardNotifier.h"
#include "areas/objects/card/TimelineFilter.h"
#include "areas/objects/texts/ObjectTimelineTexts.h"
#include "areas/objects/widgets/card/TimelineEntryCard.h"
#include "areas/objects/widgets/card/TimelineFilterChip.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DarkScrollBar.h"
#include "kit/components/DateTimePickers.h"
#include "kit/components/Surface.h"
#include "kit/components/WrapLayout.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/SmallSpinner.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStackedWidget>

namespace zt {

namespace {

// Both members are references, so the objects named in the table must live as long as the table
// does.
struct ChipChoice
{
    const Text& label;
    const QString& code;
};

// render() pairs the chip at index i with entry i here, so the chips must be created in this
// order, one for each entry.
const ChipChoice kChipChoices[] = {{ObjectTimelineTexts::all, kTimelineAll},
                                   {ObjectTimelineTexts::alarms, kTimelineAlarms},
                                   {ObjectTimelineTexts::events, kTimelineTechnical}};

} // namespace

ObjectTimelineTab::ObjectTimelineTab(ProviderScope& scope, QString number, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope), m_number(std::move(number)),
      m_filter(kTimelineAll)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* toolbar = new QWidget(this);
    auto* wrap = new WrapLayout(8, 8, toolbar);
    wrap->setContentsMargins(12, 12, 12, 12);
    for (const ChipChoice& choice : kChipChoices) {
        // The lambda keeps its own copy of the code, as the press comes long after this loop has
        // ended.
        const QString code = choice.code;
        auto* chip = new TimelineFilterChip(
            choice.label(), code == m_filter, [this, code] { selectFilter(code); }, toolbar);
        m_chips.append(chip);
        wrap->addWidget(chip);
    }
    wrap->addWidget(dateButton(TimelineDate::from));
    wrap->addWidget(dateButton(TimelineDate::to));
    const QColor accent = colourAt(accentColour());
    auto* refresh = new Surface(toolbar);
    refresh->setToolTip(ObjectTimelineTexts::refresh());
    refresh->setAccessibleName(ObjectTimelineTexts::refresh());
    refresh->setRadius(8);
    refresh->setFill(colourAt(palette::buttonSurface));
    refresh->setHoverOverlay(colourAt(palette::white, 0.06));
    refresh->setKeyboardFocusRing(colourAt(palette::white, 0.6));
    refresh->setMinimumSize(36, 32);
    auto* refreshRow = new QHBoxLayout(refresh);
    refreshRow->setContentsMargins(8, 6, 8, 6);
    refreshRow->addWidget(makeIcon(QStringLiteral("refresh"), 18, accent, refresh), 0,
                          Qt::AlignCenter);
    refresh->setOnPress([this] { reloadObjectTimeline(); });
    refresh->setObjectName(QStringLiteral("timelineRefresh"));
    wrap->addWidget(refresh);
    column->addWidget(toolbar);

    // The pages are known by number further down: 0 is the progress, 1 the list of cards, 2 the
    // empty text. The order of the addWidget() calls must match.
    m_body = new QStackedWidget(this);
    auto* progress = new QWidget(m_body);
    auto* progressRow = new QVBoxLayout(progress);
    m_spinner = new SmallSpinner(scope.read(timeSourceProvider), 32, 3, accent, progress);
    progressRow->addWidget(m_spinner, 0, Qt::AlignCenter);
    m_body->addWidget(progress);

    auto* scroll = new QScrollArea(m_body);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, #timelineViewport, #timelineList "
                                         "{ background: transparent; }") +
                          darkScrollBarStyle());
    // The names tie the viewport and the list to the selectors above, so both let the tab's
    // background through.
    scroll->viewport()->setObjectName(QStringLiteral("timelineViewport"));
    scroll->viewport()->setAutoFillBackground(false);
    m_list = new QWidget(scroll);
    m_list->setAutoFillBackground(false);
    m_list->setObjectName(QStringLiteral("timelineList"));
    m_listColumn = new QVBoxLayout(m_list);
    m_listColumn->setContentsMargins(12, 0, 12, 12);
    m_listColumn->setSpacing(8);
    scroll->setWidget(m_list);
    m_body->addWidget(scroll);

    m_empty = makeLabel(ObjectTimelineTexts::empty(), 13, QFont::Normal,
                        colourAt(palette::secondaryText), m_body);
    m_empty->setAlignment(Qt::AlignCenter);
    m_body->addWidget(m_empty);
    column->addWidget(m_body, 1);
}

// Stores the new label in m_fromLabel or m_toLabel. The label has no text until render() gives it
// a date or the caption, so both buttons must exist before the first render.
Surface* ObjectTimelineTab::dateButton(TimelineDate which)
{
    auto* button = new Surface(this);
    button->setRadius(8);
    button->setFill(colourAt(palette::buttonSurface));
    button->setBorder(colourAt(palette::border), 1);
    button->setHoverOverlay(colourAt(palette::white, 0.06));
    button->setKeyboardFocusRing(colourAt(palette::white, 0.6));
    button->setMinimumHeight(32);
    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(12, 6, 12, 6);
    row->setSpacing(6);
    const bool from = which == TimelineDate::from;
    row->addWidget(makeIcon(from ? QStringLiteral("calendar") : QStringLiteral("calendarDate"), 16,
                            colourAt(palette::secondaryText), button));
    QLabel* label = makeLabel(QString(), 13, QFont::Medium, colourAt(palette::white), button);
    row->addWidget(label);
    (from ? m_fromLabel : m_toLabel) = label;
    button->setObjectName(from ? QStringLiteral("timelineDateFrom")
                               : QStringLiteral("timelineDateTo"));
    button->setOnPress([this, which] { pickTimelineDate(which); });
    return button;
}

// Starts no load: it shows what the card's state already holds and then follows its changes.
void ObjectTimelineTab::start()
{
    render();
    keep(m_scope.listen(objectCardProvider,
                        [this](const ObjectCardState&, const ObjectCardState&) { render(); }));
}

void ObjectTimelineTab::selectFilter(const QString& code)
{
    if (code == m_filter)
        return;
    m_filter = code;
    // Forgetting the built list makes render() build the cards anew if the new filter finds
    // entries, even when they equal the old ones.
    m_shown.reset();
    render();
}

// Sends the two dates as text, each an empty string until a day has been picked.
QFuture<void> ObjectTimelineTab::reloadObjectTimeline()
{
    return m_scope.notifier(objectCardProvider)
        .loadHubIncidentHistory(m_number, m_dateFrom, m_dateTo);
}

// The returned future finishes after the reload that follows the choice, or straight after the
// picker when no day was chosen.
QFuture<void> ObjectTimelineTab::pickTimelineDate(TimelineDate which)
{
    const QDate today = m_scope.read(timeSourceProvider).now().date();
    QFuture<std::optional<QDate>> picked =
        m_scope.read(dateTimePickersProvider)
            .pickDate(this, today, firstTimelineDay(), lastTimelineDay(today));
    // The tab may be destroyed while the picker is open; the guarded pointer then reads null, and
    // the continuation touches nothing.
    QPointer<ObjectTimelineTab> self(this);
    return picked
        .then([self, which](const std::optional<QDate>& day) -> QFuture<void> {
            // Closing the picker without a day keeps the earlier date and loads nothing; a
            // finished future still lets the caller go on.
            if (!self || !day)
                return QtFuture::makeReadyFuture();
            (which == TimelineDate::from ? self->m_dateFrom : self->m_dateTo) =
                timelineDayText(*day);
            // Puts the picked day on its button at once, before the reload brings its answer.
            self->render();
            return self->reloadObjectTimeline();
        })
        .unwrap();
}

void ObjectTimelineTab::render()
{
    for (TimelineFilterChip* chip : std::as_const(m_chips)) {
        const qsizetype index = m_chips.indexOf(chip);
        chip->setSelected(kChipChoices[index].code == m_filter);
    }
    m_fromLabel->setText(m_dateFrom.isEmpty() ? ObjectTimelineTexts::dateFrom() : m_dateFrom);
    m_toLabel->setText(m_dateTo.isEmpty() ? ObjectTimelineTexts::dateTo() : m_dateTo);
    const ObjectCardState& state = m_scope.read(objectCardProvider);
    // Returns before the cards are touched, so they and m_shown survive a reload and can be used
    // again if the same entries come back.
    if (state.incidentHistoryLoading) {
        m_body->setCurrentIndex(0);
        return;
    }
    const QList<HubIncidentHistoryItem> shown = filteredTimeline(m_filter, state.incidentHistory);
    if (shown.isEmpty()) {
        m_body->setCurrentIndex(2);
        return;
    }
    // m_shown is empty before the first build and after a filter change. If five entries are built
    // and the same five arrive again, only the page is switched and the card widgets stay.
    if (!m_shown || *m_shown != shown)
        renderEntries(shown);
    m_body->setCurrentIndex(1);
}

// Takes items from the front until the layout is empty. The closing stretch is an item without a
// widget, and deleting its null pointer does nothing.
void ObjectTimelineTab::renderEntries(const QList<HubIncidentHistoryItem>& history)
{
    while (QLayoutItem* item = m_listColumn->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const HubIncidentHistoryItem& entry : history)
        m_listColumn->addWidget(new TimelineEntryCard(entry, m_list));
    // Takes up the height left below the cards, so that a short list stays at the top.
    m_listColumn->addStretch(1);
    m_shown = history;
}

// Cards of an earlier list can remain while the progress or the empty text shows, so they count
// only when the list page is in front.
QList<TimelineEntryCard*> ObjectTimelineTab::entryCards() const
{
    if (m_body->currentIndex() != 1)
        return {};
    return m_list->findChildren<TimelineEntryCard*>(Qt::FindDirectChildrenOnly);
}

bool ObjectTimelineTab::showsProgress() const
{
    return m_body->currentIndex() == 0;
}

bool ObjectTimelineTab::showsEmpty() const
{
    return m_body->currentIndex() == 2;
}

QString ObjectTimelineTab::dateButtonText(TimelineDate which) const
{
    return (which == TimelineDate::from ? m_fromLabel : m_toLabel)->text();
}

} // namespace zt
