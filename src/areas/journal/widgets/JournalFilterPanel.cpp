/*
 * Builds the journal's filter column and keeps it in step with the journal filter state. The
 * constructor lays out the widgets, paints them from the current state and then listens; the
 * listener compares old and new state and redraws the parts whose fields differ. User actions go
 * the other way: a press calls the filter notifier, and the widgets follow when the new state
 * comes back. Whether the two sections are open is the exception, kept in the panel itself. The
 * dictionaries behind the switches and the chip labels are asked for in start().
 */
#include "areas/journal/widgets/JournalFilterPanel.h"

#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/journal/JournalFilterNotifier.h"
#include "areas/journal/texts/JournalPanelTexts.h"
#include "areas/journal/texts/JournalTexts.h"
#include "areas/journal/widgets/JournalExportBlock.h"
#include "areas/journal/widgets/JournalFilterChips.h"
#include "areas/journal/widgets/JournalFilterExtras.h"
#include "areas/journal/widgets/JournalFilterSection.h"
#include "areas/journal/widgets/JournalFilterSwitch.h"
#include "areas/journal/widgets/JournalTimeRangeFilter.h"
#include "areas/journal/widgets/ObjectNumberFilterField.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DarkScrollBar.h"
#include "kit/components/Surface.h"
#include "kit/components/ToggleSwitch.h"
#include "kit/components/WrapLayout.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/SmallSpinner.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QTimer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>

namespace zt {

namespace {

// Side margin of the chips and the scrolled body. The header uses 16 - 8 = 8 because its buttons
// pad 8 px inside, which puts their content on the same 16 px line.
constexpr int kInset = 16;

QFrame* panelDivider(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: #1A2C3E;"));
    return line;
}

Surface* headerButton(const QString& objectName, QWidget* parent)
{
    auto* button = new Surface(parent);
    button->setObjectName(objectName);
    button->setRadius(8);
    button->setHoverOverlay(colourAt(palette::white, 0.06));
    button->setKeyboardFocusRing(colourAt(palette::white));
    return button;
}

} // namespace

JournalFilterPanel::JournalFilterPanel(ProviderScope& scope, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope)
{
    setObjectName(QStringLiteral("journalFilterPanel"));
    setFixedWidth(columnWidth);
    // A QWidget subclass does not paint a style sheet background without this attribute. The id
    // selector below keeps the colour from spreading to the child widgets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#journalFilterPanel { background: %1; }")
                      .arg(colourAt(palette::panelSurface).name()));
    const JournalState& state = scope.read(journalFilterProvider);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, kInset, 0, 0);
    column->setSpacing(0);

    // 1. The header: "Reset all" at the left, "Refresh" at the right.
    auto* header = new QHBoxLayout;
    header->setContentsMargins(kInset - 8, 0, kInset - 8, 0);
    m_reset = headerButton(QStringLiteral("journalResetAll"), this);
    auto* resetRow = new QHBoxLayout(m_reset);
    resetRow->setContentsMargins(8, 6, 8, 6);
    resetRow->addWidget(makeLabel(JournalPanelTexts::resetAll(), 13, QFont::Medium,
                                  colourAt(palette::accentRed), m_reset));
    m_reset->setAccessibleName(JournalPanelTexts::resetAll());
    m_reset->setOnPress([this] { m_scope.notifier(journalFilterProvider).resetJournalFilter(); });
    header->addWidget(m_reset);
    header->addStretch(1);

    const QColor accent = colourAt(accentColour());
    m_refresh = headerButton(QStringLiteral("journalRefresh"), this);
    auto* refreshRow = new QHBoxLayout(m_refresh);
    refreshRow->setContentsMargins(8, 6, 8, 6);
    refreshRow->setSpacing(6);
    m_refreshIcon = makeIcon(QStringLiteral("refresh"), 16, accent, m_refresh);
    refreshRow->addWidget(m_refreshIcon);
    // Icon and spinner share the row; showLoading() shows one and hides the other.
    m_refreshSpinner = new SmallSpinner(scope.read(timeSourceProvider), 14, 2, accent, m_refresh);
    m_refreshSpinner->setAttribute(Qt::WA_TransparentForMouseEvents);
    refreshRow->addWidget(m_refreshSpinner);
    refreshRow->addWidget(
        makeLabel(CommonTexts::refresh(), 13, QFont::Medium, colourAt(palette::white), m_refresh));
    m_refresh->setAccessibleName(CommonTexts::refresh());
    m_refresh->setOnPress([this] { m_scope.notifier(journalFilterProvider).reloadJournal(); });
    header->addWidget(m_refresh);
    column->addLayout(header);

    // 2. The active filters; the box is hidden while there are none.
    m_chipsBox = new QWidget(this);
    m_chips = new WrapLayout(8, 8, m_chipsBox);
    // The 12 px top margin belongs to the box and vanishes with it; the 16 px spacing added below
    // belongs to the column and stays either way.
    m_chips->setContentsMargins(kInset, 12, kInset, 0);
    column->addWidget(m_chipsBox);
    column->addSpacing(16);

    // 3. The scrolling column.
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The body takes the viewport's width, so with the horizontal bar off its content has to fit
    // the fixed column.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }") +
                            darkScrollBarStyle());
    // Made without a parent: setWidget() further down hands it to the scroll area, which then owns
    // it.
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("journalFilterBody"));
    body->setAttribute(Qt::WA_StyledBackground);
    body->setStyleSheet(QStringLiteral("#journalFilterBody { background: transparent; }"));
    auto* inner = new QVBoxLayout(body);
    inner->setContentsMargins(kInset, 0, kInset, kInset);
    inner->setSpacing(0);

    // Has to exist before makeSwitch() runs, which uses it as the parent of both switches.
    m_switchesBox = new QWidget(body);
    auto* switches = new QVBoxLayout(m_switchesBox);
    switches->setContentsMargins(0, 0, 0, 0);
    switches->setSpacing(14);
    m_hubSwitch = makeSwitch(JournalPanelTexts::hubAvailability(), hubAvailabilityName, state);
    m_operatorSwitch =
        makeSwitch(JournalPanelTexts::operatorAvailability(), operatorAvailabilityName, state);
    switches->addWidget(m_hubSwitch);
    switches->addWidget(m_operatorSwitch);
    inner->addWidget(m_switchesBox);
    inner->addSpacing(14);
    inner->addWidget(panelDivider(body));
    inner->addSpacing(14);

    // Made without a parent because the section created next takes it as its child.
    m_timeRange = new JournalTimeRangeFilter(scope);
    m_timeSection = new JournalFilterSection(
        JournalTexts::timeRange(), m_timeRange, false,
        [this](bool open) { setTimeRangeExpanded(open); }, body);
    m_timeSection->setObjectName(QStringLiteral("journalTimeRangeSection"));
    inner->addWidget(m_timeSection);
    inner->addSpacing(14);

    m_objectField = new ObjectNumberFilterField(scope);
    m_objectSection = new JournalFilterSection(
        JournalTexts::objectNumber(), m_objectField, false,
        [this](bool open) { setObjectNumberExpanded(open); }, body);
    m_objectSection->setObjectName(QStringLiteral("journalObjectNumberSection"));
    inner->addWidget(m_objectSection);
    inner->addSpacing(14);
    inner->addWidget(panelDivider(body));
    inner->addSpacing(14);

    m_extras = new JournalFilterExtras(scope, body);
    m_extras->setOnChipsChanged([this] { orderTabs(); });
    inner->addWidget(m_extras);
    // Takes up spare height, so that the sections stay at the top when the body is shorter than
    // the viewport.
    inner->addStretch(1);
    m_scroll->setWidget(body);
    // The stretch of 1 gives the scroll area the remaining height, which keeps the header and the
    // export in place while the middle scrolls.
    column->addWidget(m_scroll, 1);

    // 4. The export at the foot.
    column->addWidget(panelDivider(this));
    m_export = new JournalExportBlock(scope, this);
    column->addWidget(m_export);

    // The first painting comes after every widget is made: showChips() ends in orderTabs(), which
    // reads the sections, the categories and the export block.
    showSwitches(state);
    showChips(state);
    showLoading(state.loading);
    // The listener sees changes only, so a number already in the filter when the panel is built
    // has to open its section here.
    if (!state.objectNumber.isEmpty())
        setObjectNumberExpanded(true);
    keep(m_scope.listen(
        journalFilterProvider, [this](const JournalState& before, const JournalState& next) {
            // A switch depends on both fields: the dictionary turns its type name into an id,
            // which is then compared with typeId. A dictionary that arrives late can therefore
            // turn a switch on although the selection stayed the same.
            if (before.eventTypes != next.eventTypes || before.typeId != next.typeId)
                showSwitches(next);
            // The code dictionary supplies the chip labels, so its arrival rebuilds the chips too,
            // and a chip showing a bare code can gain its label.
            if (before.objectNumber != next.objectNumber || before.eventCodes != next.eventCodes ||
                before.codeDictionary != next.codeDictionary)
                showChips(next);
            // The button follows the state and not its own press, so a load begun elsewhere shows
            // the spinner as well.
            if (before.loading != next.loading)
                showLoading(next.loading);
            // A number set from the list opens its section so that it shows.
            if (before.objectNumber != next.objectNumber && !next.objectNumber.isEmpty())
                setObjectNumberExpanded(true);
        }));
}

// The zero timer runs its callback from the event loop, and drops it if the panel is destroyed
// first, since the panel is its context object. What the loads bring reaches the widgets through
// the listener set up in the constructor.
void JournalFilterPanel::start()
{
    // Outside the set-up; neither load waits for the other.
    QTimer::singleShot(0, this, [this] {
        JournalFilterNotifier& journal = m_scope.notifier(journalFilterProvider);
        journal.loadJournalEventTypes();
        journal.loadEventCodeDictionary();
    });
}

bool JournalFilterPanel::refreshShowsSpinner() const
{
    // isHidden() reads the spinner's own flag, so the answer is right even while the panel itself
    // is not on screen; isVisible() would then be false in any case.
    return !m_refreshSpinner->isHidden();
}

QList<JournalActiveChip*> JournalFilterPanel::activeChips() const
{
    QList<JournalActiveChip*> chips;
    // The cast is unchecked and relies on showChips() being what fills this layout; a widget of
    // another kind added there would break it.
    for (int at = 0; at < m_chips->count(); ++at)
        chips.append(static_cast<JournalActiveChip*>(m_chips->itemAt(at)->widget()));
    return chips;
}

void JournalFilterPanel::setJournalAvailabilityFilter(const QString& typeId, bool on)
{
    if (typeId.isEmpty())
        return;
    // The state has a single typeId, so the two switches exclude each other: turning one on
    // replaces the other's id. Turning off sends an empty id, whichever type was passed.
    m_scope.notifier(journalFilterProvider).selectJournalEventType(on ? typeId : QString());
    // Switching off leaves the section as it is, open or closed.
    if (on)
        setTimeRangeExpanded(true);
}

// Rebuilds the whole row instead of patching it: the object number first, then the codes in the
// state's order. Pointers taken earlier from activeChips() should not be kept across this call.
void JournalFilterPanel::showChips(const JournalState& state)
{
    m_chips->clearWidgets();
    // An empty number means no filter, which is also what the chip's close callback sets.
    if (!state.objectNumber.isEmpty()) {
        m_chips->addWidget(new JournalObjectChip(
            state.objectNumber,
            [this] { m_scope.notifier(journalFilterProvider).setJournalObjectNumber(QString()); },
            m_chipsBox));
    }
    for (const QString& code : state.eventCodes) {
        // Only the filter's code is upper-cased, so dictionary entries match when they are in
        // upper case. For "e130" the entry "E130" gives the label; without one the chip shows
        // "e130". The first matching entry wins.
        const QString upper = code.toUpper();
        QString label = code;
        for (const EventCodeInfo& entry : state.codeDictionary) {
            if (entry.code == upper) {
                label = entry.label;
                break;
            }
        }
        // The code is captured by value because the callback runs long after this loop and its
        // state reference are gone.
        m_chips->addWidget(new JournalEventTypeChip(
            code, label,
            [this, code] { m_scope.notifier(journalFilterProvider).toggleJournalEventCode(code); },
            m_chipsBox));
    }
    m_chipsBox->setVisible(m_chips->count() > 0);
    orderTabs();
}

// The switch does not flip itself. A press resolves the type name, goes through
// setJournalAvailabilityFilter() and comes back as a state change; with the type missing the id is
// empty, nothing is sent and the switch stays as it was.
JournalFilterSwitch* JournalFilterPanel::makeSwitch(const QString& label, const QString& typeName,
                                                    const JournalState& state)
{
    auto* toggle = new JournalFilterSwitch(
        label, isAvailabilityOn(state, typeName),
        [this, typeName](bool on) {
            // The id as the dictionary has it now; none when the type is missing.
            setJournalAvailabilityFilter(
                eventTypeIdForName(m_scope.read(journalFilterProvider), typeName), on);
        },
        m_switchesBox);
    toggle->setKeyboardFocusRing(colourAt(palette::white));
    toggle->setAccessibleName(label);
    return toggle;
}

bool JournalFilterPanel::isAvailabilityOn(const JournalState& state, const QString& typeName)
{
    const QString id = eventTypeIdForName(state, typeName);
    // The empty test matters: with the type missing and nothing selected both ids are empty, and
    // the comparison alone would show the switch as on.
    return !id.isEmpty() && id == state.typeId;
}

void JournalFilterPanel::showSwitches(const JournalState& state)
{
    // Both are set each time; setValue() ignores an unchanged value, so only a switch that really
    // changes animates.
    m_hubSwitch->setValue(isAvailabilityOn(state, hubAvailabilityName));
    m_operatorSwitch->setValue(isAvailabilityOn(state, operatorAvailabilityName));
}

// Lists the controls from top to bottom and links each to the next, since setTabOrder() works on
// pairs. The list is read afresh on each call, so it holds the chips that exist now.
void JournalFilterPanel::orderTabs()
{
    using Box = JournalTimeRangeFilter::Box;
    QList<QWidget*> order{m_reset, m_refresh};
    for (JournalActiveChip* chip : activeChips())
        order << chip->closeButton();
    order << m_hubSwitch << m_operatorSwitch << m_timeSection->toggle();
    for (const Box box : {Box::fromDate, Box::fromTime, Box::toDate, Box::toTime})
        order << m_timeRange->box(box);
    order << m_timeRange->applyButton() << m_objectSection->toggle() << m_objectField->field();
    for (JournalTypeChip* chip : m_extras->chips())
        order << chip;
    order << m_export->button();
    QWidget* previous = nullptr;
    for (QWidget* control : order) {
        // A missing control is skipped without moving previous, so the chain closes over the gap:
        // A, null, C links A to C.
        if (!control)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

// While loading, the button cannot be pressed, which keeps a second reload from being started
// here.
void JournalFilterPanel::showLoading(bool loading)
{
    m_refreshIcon->setVisible(!loading);
    m_refreshSpinner->setVisible(loading);
    m_refresh->setPressable(!loading);
}

// Writes the panel's flag and the card together. Calling setSectionEnabled() on the section
// directly would leave isTimeRangeExpanded() behind.
void JournalFilterPanel::setTimeRangeExpanded(bool expanded)
{
    m_timeRangeExpanded = expanded;
    m_timeSection->setSectionEnabled(expanded);
}

// Closing hides the field but sends nothing to the notifier, so a number already in the filter
// keeps its chip.
void JournalFilterPanel::setObjectNumberExpanded(bool expanded)
{
    m_objectNumberExpanded = expanded;
    m_objectSection->setSectionEnabled(expanded);
}

} // namespace zt
