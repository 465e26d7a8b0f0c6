/*
 * Shows the scenarios of one device and passes edits on to its notifier. Each state the provider
 * reports goes through render(), which replaces the whole body; content() builds the list, with
 * callbacks that call the notifier or open the editor. A change is shown when the next state
 * arrives, not by updating a row in place. The row and button pointers kept here belong to the
 * current body only.
 */
#include "areas/devices/widgets/settings/SchedulePanel.h"

#include "app/time/TimeSourceProvider.h"
#include "areas/devices/settings/ScheduleSlots.h"
#include "areas/devices/settings/SchedulesNotifier.h"
#include "areas/devices/settings/SettingsBody.h"
#include "areas/devices/texts/ScheduleTexts.h"
#include "areas/devices/widgets/settings/DeviceSettingsRetryView.h"
#include "areas/devices/widgets/settings/MessageToastListener.h"
#include "areas/devices/widgets/settings/RefreshFromDeviceButton.h"
#include "areas/devices/widgets/settings/ScheduleEditorDialog.h"
#include "areas/devices/widgets/settings/ScheduleListPieces.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/CardScrollBar.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

namespace zt {

SchedulePanel::SchedulePanel(ProviderScope& scope, const QString& deviceId, bool armed,
                             QWidget* parent)
    : SettingsPanelFrame(scope.read(timeSourceProvider), parent), m_scope(scope),
      m_deviceId(deviceId)
{
    setObjectName(QStringLiteral("schedulePanel"));
    // The flag comes before the first render() because content() reads it through isReadOnly(). A
    // later setArmed() alone does not redraw the rows.
    setArmed(armed, ScheduleTexts::armedNotice());
    const auto& provider = schedulesProvider(deviceId);
    m_subscriptions.push_back(scope.listen(
        provider, [this](const SchedulesState&, const SchedulesState& state) { render(state); }));
    m_subscriptions.push_back(messageToastListener(scope, provider, this));
    render(scope.read(provider));
}

void SchedulePanel::render(const SchedulesState& state)
{
    // setBody() disposes of the old body, so the pointers into it are dropped first. While loading
    // or after a failed load they stay null and rows() is empty.
    m_add = nullptr;
    m_sync = nullptr;
    m_column = nullptr;
    m_rows.clear();
    // Loading is tested first, so the ring is shown even if the state still carries an earlier
    // error.
    if (state.loading) {
        setBody(progressBody());
        return;
    }
    if (state.loadError) {
        auto& provider = schedulesProvider(m_deviceId);
        ProviderScope* scope = &m_scope;
        setBody(new DeviceSettingsRetryView(
            *state.loadError,
            [scope, &provider] {
                if (scope->isAlive(provider))
                    scope->notifier(provider).load();
            },
            RetryViewLook::alert));
        return;
    }
    setBody(content(state));
}

QWidget* SchedulePanel::content(const SchedulesState& state)
{
    // The lambdas below capture this reference by reference, which binds them to the provider
    // object and not to the local name, so they do not depend on this call's stack frame.
    auto& provider = schedulesProvider(m_deviceId);
    ProviderScope* scope = &m_scope;
    const bool readOnly = isReadOnly(state.saving);
    // Built without a parent; setBody() takes it over.
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    useCardScrollBar(*scroll);
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("scheduleColumn"));
    column->setAutoFillBackground(false);
    m_column = column;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 8, 0);
    layout->setSpacing(10);

    auto* head = new QHBoxLayout;
    head->setSpacing(12);
    QLabel* explanation = makeLabel(ScheduleTexts::explanation(), 13, QFont::Normal,
                                    colourAt(palette::secondaryText), column);
    explanation->setWordWrap(true);
    head->addWidget(explanation, 1);
    m_sync = new RefreshFromDeviceButton(
        ScheduleTexts::syncWithDevice(),
        [scope, &provider] {
            if (scope->isAlive(provider))
                scope->notifier(provider).syncWithDevice();
        },
        time(), column);
    m_sync->setObjectName(QStringLiteral("scheduleSync"));
    // Offered while armed: reading the device back changes nothing on it.
    m_sync->setState(state.refreshing, !state.refreshing && !state.saving);
    head->addWidget(m_sync, 0, Qt::AlignTop);
    layout->addLayout(head);

    if (state.schedules.isEmpty())
        layout->addWidget(new NoSchedulesView(column));
    for (const ArmingSchedule& schedule : state.schedules) {
        std::function<void()> onOpen;
        std::function<void(bool)> onSwitch;
        if (!readOnly) {
            // The scenario is captured by value because the state it comes from is only borrowed
            // for this call.
            onOpen = [this, schedule] { openEditor(schedule, false); };
            // The scenario as it was when the row was drawn is saved, with only enabled given a
            // new value.
            onSwitch = [scope, &provider, schedule](bool on) {
                if (scope->isAlive(provider))
                    scope->notifier(provider).save(schedule.copyWith({.enabled = on}));
            };
        }
        auto* row = new ScheduleRow(schedule, state.partitionNames, std::move(onOpen),
                                    std::move(onSwitch), column);
        m_rows.append(row);
        layout->addWidget(row);
    }
    if (!readOnly) {
        // Without a free slot onAdd stays empty, which makes the button inert and goes with the
        // label that says so. The slot number is copied out only when the optional holds one.
        const std::optional<int> free = firstFreeScheduleSlot(state.schedules);
        std::function<void()> onAdd;
        if (free)
            onAdd = [this, slot = *free] { openEditor(newScheduleForSlot(slot), true); };
        m_add = new AddScheduleButton(free ? ScheduleTexts::addScenario()
                                           : ScheduleTexts::allSlotsUsed(),
                                      std::move(onAdd), column);
        layout->addWidget(m_add);
    }
    layout->addStretch(1);
    // QScrollArea::setWidget() turns autoFillBackground on, so the earlier setting is lost and has
    // to be repeated after this call.
    scroll->setWidget(column);
    // The scroll area fills its body with the light ground of the platform otherwise.
    column->setAutoFillBackground(false);
    return scroll;
}

ScheduleEditorDialog* SchedulePanel::editor() const
{
    return m_editor.data();
}

void SchedulePanel::openEditor(const ArmingSchedule& schedule, bool isNew)
{
    // One editor at a time: a second request is dropped while the first dialog exists. The
    // QPointer becomes null when the dialog is destroyed, so no reset is needed here.
    if (m_editor)
        return;
    m_editor = ScheduleEditorDialog::open(m_scope, this, m_deviceId, schedule, isNew);
}

} // namespace zt
