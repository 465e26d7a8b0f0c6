/*
 * Builds the network section of one device from its entry in the live states and rebuilds its
 * blocks when that entry changes. The constructor draws the first picture, start() then
 * subscribes, and render() turns m_entry and m_state into widgets. changeNetMode() marks a mode as
 * pending, sends it and, once the answer arrives, clears the mark, records an accepted mode and
 * renders again. Live news and mode changes thus meet in render(), which has to run after either
 * field is changed.
 */
#include "areas/devices/widgets/settings/SignalPanel.h"

#include "api/envelope/ErrorTextForm.h"
#include "app/log/AppLogger.h"
#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/devices/DeviceLiveStatesNotifier.h"
#include "areas/devices/settings/DeviceSettingsApi.h"
#include "areas/devices/settings/NetworkPanelRules.h"
#include "areas/devices/settings/SettingsReply.h"
#include "areas/devices/texts/DeviceNetworkTexts.h"
#include "areas/devices/widgets/settings/MaintenanceBlocks.h"
#include "areas/devices/widgets/settings/NetworkCards.h"
#include "areas/devices/widgets/settings/NetworkTypeSelector.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace signal_panel {

// Hands back the entry by value, so the panel can compare it with a later one. A device without an
// entry gives nullopt, which is not the same as an entry that is an empty object.
std::optional<QJsonObject> liveEntry(ProviderScope& scope, const QString& deviceId)
{
    const DeviceLiveStates& live = scope.read(deviceLiveStatesProvider);
    const auto entry = live.deviceState.constFind(deviceId);
    if (entry == live.deviceState.cend())
        return std::nullopt;
    return *entry;
}

} // namespace signal_panel

SignalPanel::SignalPanel(ProviderScope& scope, const QString& deviceId, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope),
      m_time(scope.read(timeSourceProvider)), m_deviceId(deviceId)
{
    setObjectName(QStringLiteral("signalPanel"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* list = new SettingsPanelList(this);
    outer->addWidget(list);
    auto* holder = new QWidget(list->widget());
    m_column = new QVBoxLayout(holder);
    m_column->setContentsMargins(16, 0, 16, 0);
    m_column->setSpacing(0);
    list->add(holder);
    m_entry = signal_panel::liveEntry(scope, deviceId);
    render();
}

void SignalPanel::start()
{
    keep(m_scope.listen(
        deviceLiveStatesProvider, [this](const DeviceLiveStates&, const DeviceLiveStates&) {
            // Another device's news leaves this panel as it is.
            std::optional<QJsonObject> entry = signal_panel::liveEntry(m_scope, m_deviceId);
            // Both sides are compared by value, so an entry that appears or vanishes counts as a
            // change too.
            if (entry == m_entry)
                return;
            m_entry = std::move(entry);
            render();
        }));
}

// pendingMode is not consulted, so the previous mode stays the shown one until a request has
// succeeded.
std::optional<NodaNetMode> SignalPanel::shownMode() const
{
    if (m_state.appliedMode)
        return m_state.appliedMode;
    return parseNetMode(m_network.netMode);
}

void SignalPanel::render()
{
    ++m_renders;
    m_network = readDeviceNetworkState(m_entry);
    // Asked while m_selector still points at the old selector: the rebuild below replaces it, and
    // its keyboard focus would go with it.
    const bool hadFocus = m_selector && m_selector->isAncestorOf(focusWidget());
    auto* blocks = new QWidget(this);
    auto* column = new QVBoxLayout(blocks);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    if (!m_network.net) {
        column->addWidget(activeChannelRow(activeChannelRowCase(m_network), blocks));
        switch (networkSummaryKind(m_network)) {
        case NetworkSummaryKind::ethernetOnly:
            column->addWidget(ethernetOnlyCard(blocks));
            break;
        case NetworkSummaryKind::noSignalData:
            column->addWidget(noSignalDataCard(blocks));
            break;
        case NetworkSummaryKind::signalSummary:
            column->addWidget(signalSummary(m_network, blocks));
            break;
        }
    } else {
        column->addWidget(activeChannelCard(activeChannelCase(m_network), blocks));
        column->addWidget(linkChannelsCard(m_network, blocks));
        // gsm is tested first because powered is read through it.
        if (m_network.net->gsm && m_network.net->gsm->powered == true)
            column->addWidget(detailsTable(gsmDetailRows(m_network, true), blocks));
    }
    column->addSpacing(8);
    m_selector = new NetworkTypeSelector(
        m_time, shownMode(), m_state.pendingMode.has_value(),
        [this](NodaNetMode mode) { changeNetMode(mode); }, blocks);
    column->addWidget(m_selector);
    QLabel* hint = makeLabel(DeviceNetworkTexts::modeHint(), 12, QFont::Normal,
                             colourAt(palette::secondaryText), blocks);
    hint->setWordWrap(true);
    column->addWidget(hint);
    // The new blocks take the old ones' place in the layout. The old widget is hidden at once but
    // deleted later by the event loop, because render() can run inside a callback of the old
    // selector, by way of changeNetMode(), and must not destroy it under its own call.
    if (m_blocks) {
        m_column->replaceWidget(m_blocks, blocks);
        m_blocks->hide();
        m_blocks->deleteLater();
    } else {
        m_column->addWidget(blocks);
    }
    m_blocks = blocks;
    blocks->show();
    if (hadFocus)
        m_selector->dropDown()->setFocus(Qt::OtherFocusReason);
}

void SignalPanel::changeNetMode(NodaNetMode chosen)
{
    if (m_state.pendingMode)
        return;
    // With no applied and no reported mode shownMode() is nullopt, which equals no chosen mode, so
    // the choice is sent.
    if (shownMode() == chosen) {
        showToast(this, netModeChangedText(chosen), m_time);
        return;
    }
    m_state.pendingMode = chosen;
    render();
    QFuture<HttpResponse> sent;
    // A throw while the request is being made becomes a failed future, so it reaches the handler
    // below like a later failure and pendingMode is cleared there.
    try {
        sent = m_scope.read(deviceSettingsApiProvider).postNetMode(m_deviceId, netModeCode(chosen));
    } catch (...) {
        sent = failedFuture<HttpResponse>(std::current_exception());
    }
    // The handler takes the future rather than the response, so it also runs for a failed request;
    // done.result() then rethrows inside the try.
    sent.then(whileShown([this, chosen](QFuture<HttpResponse> done) {
            bool applied = false;
            SettingsFailure failure;
            try {
                const HttpResponse response = done.result();
                applied = !isRefusedStatus(response.status);
                failure = SettingsFailure::ofStatus(response.status);
                if (!applied)
                    appLogger().warning(QStringLiteral("Changing the network mode of ") +
                                        m_deviceId + QStringLiteral(" refused: HTTP ") +
                                        QString::number(response.status));
            } catch (...) {
                failure = SettingsFailure::ofException(std::current_exception());
                appLogger().warning(QStringLiteral("Changing the network mode of ") + m_deviceId +
                                    QStringLiteral(" failed: ") +
                                    errorTextForm(std::current_exception()));
            }
            // A failure without an answer reads as status 0: the general text.
            const QString text =
                applied ? netModeChangedText(chosen)
                        : settingsFailureText(failure, &netModeErrorText, netModeErrorText(0));
            // The pending mark goes on either outcome, while appliedMode changes only on success,
            // so a refused change leaves the previous mode shown. Both are set before render(),
            // which reads them.
            m_state.pendingMode.reset();
            if (applied)
                m_state.appliedMode = chosen;
            render();
            showToast(this, text, m_time);
        }))
        .onFailed([] {});
}

} // namespace zt
