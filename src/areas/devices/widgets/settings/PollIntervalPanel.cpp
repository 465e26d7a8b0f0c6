/*
 * Draws the polling settings of one device from its provider's state and sends the user's edits
 * back to the notifier. Controls never change the state themselves: an edit goes to the notifier,
 * and the state it produces returns to render. There, a state that differs only in the edited
 * values updates the existing controls, while any other difference rebuilds the body. The member
 * pointers to the controls always belong to the body last built and are null for parts it does not
 * have.
 */
#include "areas/devices/widgets/settings/PollIntervalPanel.h"

#include "app/time/TimeSourceProvider.h"
#include "areas/devices/settings/PollIntervalNotifier.h"
#include "areas/devices/texts/PollTexts.h"
#include "areas/devices/widgets/settings/DeviceSettingsRetryView.h"
#include "areas/devices/widgets/settings/MessageToastListener.h"
#include "areas/devices/widgets/settings/PollPieces.h"
#include "base/Palette.h"
#include "kit/components/CardScrollBar.h"
#include "kit/components/SettingsDivider.h"
#include "kit/components/ToggleSwitch.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

namespace zt {

PollIntervalPanel::PollIntervalPanel(ProviderScope& scope, const QString& deviceId, QWidget* parent)
    : SettingsPanelFrame(scope.read(timeSourceProvider), parent), m_scope(scope),
      m_deviceId(deviceId)
{
    setObjectName(QStringLiteral("pollIntervalPanel"));
    const auto& provider = pollIntervalProvider(deviceId);
    m_subscriptions.push_back(
        scope.listen(provider, [this](const PollIntervalState&, const PollIntervalState& state) {
            render(state);
        }));
    m_subscriptions.push_back(messageToastListener(scope, provider, this));
    render(scope.read(provider));
}

QStringList PollIntervalPanel::noteTexts() const
{
    QStringList texts;
    for (const QLabel* note : m_notes)
        texts.append(note->text());
    return texts;
}

void PollIntervalPanel::render(const PollIntervalState& state)
{
    // An edit changes the values shown in place: a slider rebuilt under the pointer would end
    // its drag at every step.
    if (m_switch && m_shown && m_shown->loading == state.loading &&
        m_shown->saving == state.saving && m_shown->loadError == state.loadError &&
        m_shown->config == state.config) {
        // Reached when loading, saving, the error and the configuration are all unchanged, so only
        // the edited values can need redrawing: dragging from 60 to 90 seconds changes
        // intervalSeconds and stays here. The progress and retry bodies have no switch, so after
        // them the body is always rebuilt.
        m_shown = state;
        m_switch->toggle()->setChecked(state.enabled);
        // The interval can be edited only while polling is switched on, so flipping the switch
        // also enables or disables the editor.
        m_editor->show(state.intervalSeconds, state.editable() && state.enabled);
        // The bar exists only if the body was built for an editable state.
        if (m_saveBar)
            m_saveBar->show(state.saving, !state.saving && state.dirty());
        return;
    }
    m_shown = state;
    // Cleared before any of the returns below, so that after a switch to progress or retry the
    // accessors give null and not controls of the replaced body.
    m_notes.clear();
    m_switch = nullptr;
    m_editor = nullptr;
    m_card = nullptr;
    m_saveBar = nullptr;
    auto& provider = pollIntervalProvider(m_deviceId);
    // The actions below capture the scope and the provider instead of the panel, and each asks
    // isAlive first, so a late call does not reach for the notifier of a provider that is gone.
    ProviderScope* scope = &m_scope;
    if (state.loading) {
        setBody(progressBody());
        return;
    }
    // An error takes over the whole body only when there is no configuration to show. With one
    // from an earlier read, the controls stay and the error becomes a warning note further down.
    if (!state.config && state.loadError) {
        setBody(new DeviceSettingsRetryView(
            *state.loadError,
            [scope, &provider] {
                if (scope->isAlive(provider))
                    scope->notifier(provider).load(true);
            },
            RetryViewLook::cloud));
        return;
    }
    const bool editable = state.editable();
    auto* body = new QWidget;
    auto* outer = new QVBoxLayout(body);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* scroll = new QScrollArea(body);
    scroll->setWidgetResizable(true);
    useCardScrollBar(*scroll);
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 8, 0);
    layout->setSpacing(12);
    // Adds a note to the column and to m_notes together, so noteTexts() returns them in the order
    // shown.
    const auto note = [this, column, layout](const QString& text, bool warning) {
        QLabel* label =
            makeLabel(text, 13, warning ? QFont::Medium : QFont::Normal,
                      colourAt(warning ? palette::warningAmber : palette::secondaryText), column);
        label->setWordWrap(true);
        m_notes.append(label);
        layout->addWidget(label);
    };
    note(PollTexts::intro(), false);
    // The engineer's notice explains why the controls are locked, so it is left out when the
    // setting can be edited after all.
    if (state.config && state.config->managedByEngineer && !editable)
        note(PollTexts::managedByEngineer(), true);
    if (state.loadError)
        note(*state.loadError, true);
    // Stays empty when the setting is not editable, so the switch is given nothing to call.
    std::function<void(bool)> onEnabled;
    if (editable) {
        onEnabled = [scope, &provider](bool on) {
            if (scope->isAlive(provider))
                scope->notifier(provider).setEnabled(on);
        };
    }
    m_switch =
        new PollSwitchRow(PollTexts::pollingEnabled(), state.enabled, std::move(onEnabled), column);
    layout->addWidget(m_switch);
    layout->addWidget(new SettingsDivider(column));
    // Unlike the switch, the editor always gets its callback and is locked by the flag, because
    // the in-place update above may enable it later without a rebuild.
    m_editor = new PollIntervalEditor(
        state.intervalSeconds, editable && state.enabled,
        [scope, &provider](qint64 seconds) {
            if (scope->isAlive(provider))
                scope->notifier(provider).setIntervalSeconds(seconds);
        },
        column);
    layout->addWidget(m_editor);
    // The status card needs a configuration to describe; without one it is left out and
    // statusCard() is null.
    if (state.config) {
        m_card = new PollStatusCard(
            *state.config,
            [scope, &provider] {
                if (scope->isAlive(provider))
                    scope->notifier(provider).load(false);
            },
            column);
        layout->addWidget(m_card);
    }
    layout->addStretch(1);
    scroll->setWidget(column);
    // The scroll area fills its body with the light ground of the platform otherwise.
    column->setAutoFillBackground(false);
    outer->addWidget(scroll, 1);
    // Placed below the scroll area and not inside it, so Save stays in view however far the
    // settings are scrolled.
    if (editable) {
        // Offered only when there are unsaved edits and no save is running; the in-place update
        // above uses the same condition and must stay in step with it.
        m_saveBar = new PollSaveBar(
            time(), state.saving, !state.saving && state.dirty(),
            [scope, &provider] {
                if (scope->isAlive(provider))
                    scope->notifier(provider).save();
            },
            body);
        outer->addWidget(m_saveBar);
    }
    setBody(body);
}

} // namespace zt
