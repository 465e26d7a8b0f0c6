/*
 * Builds the clock, the notes, the offset rows and the save bar once, and from then on only
 * changes their state. Two sources feed it: the time zone notifier holds the user's pick and the
 * running save, and the live states of the devices give the offset this device reports, kept in
 * m_reported. A press on a row or on "Save" goes to the notifier, and its new state comes back
 * through render(). A timer moves the clock between renders.
 */
#include "areas/devices/widgets/settings/TimeZonePanel.h"

#include "app/time/RepeatingTimer.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/devices/DeviceLiveStatesNotifier.h"
#include "areas/devices/settings/TimeZoneNotifier.h"
#include "areas/devices/settings/TimeZoneTable.h"
#include "areas/devices/texts/TimeZoneTexts.h"
#include "areas/devices/widgets/settings/DeviceClockCard.h"
#include "areas/devices/widgets/settings/MessageToastListener.h"
#include "areas/devices/widgets/settings/TimeZoneRow.h"
#include "areas/devices/widgets/settings/TimeZoneSaveBar.h"
#include "base/Palette.h"
#include "kit/components/CardScrollBar.h"
#include "kit/components/LineHeight.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

namespace zt {

namespace time_zone_panel {

QLabel* note(const QString& text, bool warning, QWidget* parent)
{
    QLabel* label =
        makeLabel(text, 13, QFont::Normal,
                  colourAt(warning ? palette::warningAmber : palette::secondaryText), parent);
    label->setWordWrap(true);
    setLineHeight(*label, 1.35);
    return label;
}

// value() gives a default-constructed state for a device that is not among the live states, so an
// unknown device needs no branch of its own.
std::optional<int> reportedOf(ProviderScope& scope, const QString& deviceId)
{
    return reportedTimeZone(scope.read(deviceLiveStatesProvider).deviceState.value(deviceId));
}

} // namespace time_zone_panel

TimeZonePanel::TimeZonePanel(ProviderScope& scope, QString deviceId, bool armed, QWidget* parent)
    : SettingsPanelFrame(scope.read(timeSourceProvider), parent), m_scope(scope),
      m_deviceId(std::move(deviceId)), m_armedFlag(armed)
{
    using time_zone_panel::note;
    setObjectName(QStringLiteral("timeZonePanel"));
    const auto& provider = timeZoneProvider(m_deviceId);
    // Read before the live listener is set up, which compares against it, and before the first
    // render(), which shows it.
    m_reported = time_zone_panel::reportedOf(scope, m_deviceId);

    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* scroll = new QScrollArea(body);
    scroll->setWidgetResizable(true);
    useCardScrollBar(*scroll);
    auto* list = new QWidget(scroll);
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 8, 0);
    rows->setSpacing(10);
    m_clock = new DeviceClockCard(list);
    rows->addWidget(m_clock);
    rows->addWidget(note(TimeZoneTexts::aboutClock(), false, list));
    m_factoryNote =
        note(TimeZoneTexts::factoryDefault().arg(timeZoneName(kFactoryTimeZoneOffset),
                                                 utcOffsetLabel(kFactoryTimeZoneOffset)),
             true, list);
    m_factoryNote->setObjectName(QStringLiteral("timeZoneFactoryNote"));
    rows->addWidget(m_factoryNote);
    m_armedNote = note(TimeZoneTexts::disarmFirst(), true, list);
    m_armedNote->setObjectName(QStringLiteral("timeZoneArmedNote"));
    rows->addWidget(m_armedNote);
    auto* table = new QVBoxLayout;
    table->setSpacing(0);
    const QList<int> offsets = timeZoneOffsets();
    for (int offset : offsets) {
        // A line goes above each row but the first, so 27 offsets get 26 lines. The test compares
        // values and so needs the offsets to be distinct.
        if (offset != offsets.first()) {
            auto* line = new Surface(list);
            line->setFill(colourAt(palette::border));
            line->setFixedHeight(1);
            table->addWidget(line);
        }
        auto* row = new TimeZoneRow(
            offset, [&scope, &provider](int picked) { scope.notifier(provider).select(picked); },
            list);
        m_rows.append(row);
        table->addWidget(row);
    }
    rows->addLayout(table);
    rows->addStretch(1);
    scroll->setWidget(list);
    // The rows lie on the panel's own ground; the scroll area would paint the page's.
    list->setAutoFillBackground(false);
    column->addWidget(scroll, 1);
    // The bar sits below the scroll area, not in it, so it stays in view while the list scrolls.
    m_save = new TimeZoneSaveBar(
        time(), [&scope, &provider] { scope.notifier(provider).save(); }, body);
    column->addWidget(m_save);
    setBody(body);

    m_state =
        scope.listen(provider, [this](const TimeZoneState&, const TimeZoneState&) { render(); });
    // The live states cover other devices and other values as well. Only a change of this device's
    // offset, including from or to "not reported", leads to a render.
    m_live = scope.listen(
        deviceLiveStatesProvider, [this](const DeviceLiveStates&, const DeviceLiveStates&) {
            const std::optional<int> reported = time_zone_panel::reportedOf(m_scope, m_deviceId);
            if (reported == m_reported)
                return;
            m_reported = reported;
            render();
        });
    m_toasts = messageToastListener(scope, provider, this);
    // The first tick comes after a second; until then the clock shows what the render() below
    // gives it.
    m_clockTimer = time().startRepeating(1000, [this] { tick(); });
    render();
}

// Defined here because the header only declares RepeatingTimer, and the unique_ptr needs the
// complete type to delete it.
TimeZonePanel::~TimeZonePanel() = default;

int TimeZonePanel::shownOffset() const
{
    return m_reported.value_or(kFactoryTimeZoneOffset);
}

TimeZoneRow* TimeZonePanel::row(int offset) const
{
    for (TimeZoneRow* row : m_rows) {
        if (row->offset() == offset)
            return row;
    }
    // Null for an offset that is not in the table, so callers have to check.
    return nullptr;
}

bool TimeZonePanel::clockRunning() const
{
    return m_clockTimer && m_clockTimer->isActive();
}

void TimeZonePanel::tick()
{
    // The offset is worked out anew on each tick, so the clock never runs on with an old one.
    m_clock->show(time().now(), shownOffset());
}

void TimeZonePanel::render()
{
    const TimeZoneState& state = m_scope.read(timeZoneProvider(m_deviceId));
    const int shown = shownOffset();
    // The user's pick wins over the device's offset. If the device reports 3 and 7 is picked, row
    // 7 is highlighted, row 3 keeps the "current" mark, the clock stays at 3 and "Save" opens.
    // Picking 3 again closes it.
    const int highlighted = state.selectedOffset.value_or(shown);
    tick();
    m_factoryNote->setVisible(!m_reported);
    m_armedNote->setVisible(m_armedFlag);
    // An empty m_reported equals no offset, so no row is marked "current" then, though the factory
    // offset is highlighted. Only a running save blocks the rows; the armed flag does not.
    for (TimeZoneRow* row : m_rows)
        row->setState(row->offset() == highlighted, row->offset() == m_reported, !state.saving);
    const bool canSave =
        state.selectedOffset && *state.selectedOffset != shown && !state.saving && !m_armedFlag;
    m_save->setState(state.saving, canSave);
}

} // namespace zt
