/*
 * Shows a device's outputs and follows their provider's state. The constructor subscribes and
 * draws the present state, and every later state goes through render, which sets the toolbar,
 * picks one body and replaces the old one unless the list on screen is still right. content builds
 * the tiles and records what they were built from, which is what the next render compares with.
 * Tiles lead back into openOutput, and reloads go through the notifier, whose new state arrives at
 * render again.
 */
#include "areas/devices/widgets/settings/OutputsPanel.h"

#include "app/async/Futures.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/devices/settings/OutputsNotifier.h"
#include "areas/devices/texts/DeviceSettingsTexts.h"
#include "areas/devices/texts/OutputTexts.h"
#include "areas/devices/widgets/settings/MessageToastListener.h"
#include "areas/devices/widgets/settings/OpvRestoreDialog.h"
#include "areas/devices/widgets/settings/OutputEditor.h"
#include "areas/devices/widgets/settings/OutputTile.h"
#include "areas/devices/widgets/settings/OutputsStatusViews.h"
#include "kit/components/WholeBodyScroll.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>

namespace zt {

OutputsPanel::OutputsPanel(ProviderScope& scope, QString deviceId, bool armed, QWidget* parent)
    : SettingsPanelFrame(scope.read(timeSourceProvider), parent), m_scope(scope),
      m_deviceId(std::move(deviceId))
{
    setObjectName(QStringLiteral("outputsPanel"));
    const auto& provider = outputsSettingsProvider(m_deviceId);
    addToolbar(DeviceSettingsTexts::refreshFromDevice(),
               [this, &provider] { m_scope.notifier(provider).refreshFromDevice(); });
    // Comes before the first render, which asks isReadOnly() and so needs the armed state to be
    // set.
    setArmed(armed, DeviceSettingsTexts::armedNotice());
    m_toasts = messageToastListener(scope, provider, this);
    m_watch = scope.listen(provider, [this](const OutputsSettingsState&,
                                            const OutputsSettingsState& after) { render(after); });
    // The listener reports changes, so the state that already exists is drawn by this call.
    render(scope.read(provider));
}

// Both branches open over the top-level window and return the dialog's own future, so a caller can
// wait for the answer. Only the OPV branch adds a reload here, and only on a true answer.
QFuture<bool> OutputsPanel::openOutput(const DeviceOutput& output)
{
    QWidget* host = window();
    if (output.isOpv()) {
        auto* dialog = new OpvRestoreDialog(host, m_scope, m_deviceId);
        dialog->open();
        QFuture<bool> answer = dialog->answer();
        answer.then(guarded(this, [this](bool changed) {
            if (changed)
                m_scope.notifier(outputsSettingsProvider(m_deviceId)).load();
        }));
        return answer;
    }
    auto* editor = new OutputEditor(host, m_scope, m_deviceId, output);
    editor->open();
    return editor->answer();
}

void OutputsPanel::render(const OutputsSettingsState& state)
{
    // The toolbar and the dimming are updated before the early return below, because a refresh can
    // start or end while the outputs stay the same.
    setToolbarState(state.refreshing, !(state.refreshing || state.loading || state.saving));
    setDimmed(state.refreshing);
    const bool readOnly = isReadOnly(state.saving);
    const SettingsBody body =
        chooseSettingsBody(state.loading, bool(state.loadError), !state.outputs.isEmpty());
    // The tiles get their actions at construction, so a change of read-only alone needs a rebuild:
    // when a save starts, the outputs may be equal but the tiles must lose their actions.
    if (body == SettingsBody::content && m_shown == body && m_listed == state.outputs &&
        m_listedReadOnly == readOnly)
        return;
    m_shown = body;
    // Forgets the old tiles and their source before the body changes; only content() fills both
    // again, so they never describe a list that is not shown.
    m_tiles.clear();
    m_listed.reset();
    switch (body) {
    case SettingsBody::progress:
        setBody(progressBody());
        break;
    case SettingsBody::retry:
        // Reading the error relies on chooseSettingsBody choosing retry only when it was told
        // there is one.
        setBody(new OutputsLoadErrorView(*state.loadError, [this] {
            m_scope.notifier(outputsSettingsProvider(m_deviceId)).load();
        }));
        break;
    case SettingsBody::empty:
        setBody(new OutputsEmptyView(OutputTexts::noOutputs()));
        break;
    case SettingsBody::content:
        setBody(content(state, readOnly));
        break;
    }
}

QWidget* OutputsPanel::content(const OutputsSettingsState& state, bool readOnly)
{
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    for (const DeviceOutput& output : state.outputs) {
        // Left empty while read-only, which makes both the tile and its "Edit" inert.
        std::function<void()> open;
        // The output is captured by value, since the tap comes long after this loop and its state
        // reference have gone.
        if (!readOnly)
            open = [this, output] { openOutput(output); };
        auto* tile = new OutputTile(output, open, open, list);
        column->addWidget(tile);
        m_tiles.append(tile);
    }
    column->addStretch(1);
    m_listed = state.outputs;
    m_listedReadOnly = readOnly;
    auto* scroll = new WholeBodyScroll(list);
    scroll->setObjectName(QStringLiteral("outputsList"));
    return scroll;
}

} // namespace zt
