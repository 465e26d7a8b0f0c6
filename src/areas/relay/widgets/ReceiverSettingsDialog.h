#pragma once

#include "app/state/ProviderScope.h"
#include "areas/relay/RelayState.h"
#include "areas/relay/widgets/RelayDialogs.h"
#include "kit/components/OverlayDialog.h"

#include <optional>

class QVBoxLayout;

namespace zt {

class ReceiverActionRow;
class SettingsPanel;
class Surface;

// One receiver over the whole window: its settings, what is sent to it, the live state of its
// link, commissioning (start or stop the link, test the channel, send a test event), its event
// code rules and its id to copy. "Edit" opens the editor, whose delete is confirmed here. It
// shows the engine's state as published and closes itself once its receiver is gone.
class ReceiverSettingsDialog : public OverlayDialog
{
public:
    static constexpr int kMaxWidth = 520;
    static constexpr int kMaxHeight = 720;

    // Shows the dialog over the context's window; nothing without one. The scope outlives it.
    static ReceiverSettingsDialog* open(QWidget* context, ProviderScope& scope,
                                        RelayDialogs dialogs, const QString& receiverId);

    ReceiverSettingsDialog(QWidget* host, ProviderScope& scope, RelayDialogs dialogs,
                           QString receiverId);

    const QString& receiverId() const { return m_receiverId; }
    bool isClosed() const { return m_closed; }
    SettingsPanel* panel() const { return m_panel; }
    Surface* editButton() const { return m_edit; }
    ReceiverActionRow* linkAction() const { return m_link; }
    ReceiverActionRow* testNowAction() const { return m_testNow; }
    ReceiverActionRow* testEventAction() const { return m_testEvent; }
    ReceiverActionRow* codeRulesAction() const { return m_codeRules; }
    Surface* idButton() const { return m_id; }

    void openEditor();
    void openTestEvent();
    // The editor's delete: asks with the receiver's unsent events counted, and deletes only on
    // "Delete".
    void confirmDelete();

protected:
    void dismiss() override;

private:
    void showState(const RelayState& state);
    void showCommissioning(const ReceiverConfig& receiver, const ChannelStatus& status);
    // Empties the part's column for it to be laid out anew.
    static void clear(QVBoxLayout& column);

    ProviderScope& m_scope;
    RelayDialogs m_dialogs;
    QString m_receiverId;
    Subscription m_watch;
    bool m_closed = false;
    SettingsPanel* m_panel;
    Surface* m_edit;
    QVBoxLayout* m_settingsPart;
    QVBoxLayout* m_sendingPart;
    QVBoxLayout* m_statePart;
    ReceiverActionRow* m_link;
    ReceiverActionRow* m_testNow;
    ReceiverActionRow* m_testEvent;
    ReceiverActionRow* m_codeRules;
    Surface* m_id;
    // What each part shows now, so that a state that changes none of it rebuilds nothing.
    std::optional<ReceiverConfig> m_shownReceiver;
    std::optional<std::pair<int, int>> m_shownSending;
    std::optional<ChannelStatus> m_shownStatus;
};

} // namespace zt
