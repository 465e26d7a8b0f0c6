#pragma once

#include "app/state/ProviderScope.h"
#include "areas/devices/settings/PollIntervalState.h"
#include "areas/devices/widgets/settings/SettingsPanelFrame.h"

#include <optional>
#include <vector>

class QLabel;

namespace zt {

class PollIntervalEditor;
class PollSaveBar;
class PollStatusCard;
class PollSwitchRow;

// How the service polls a device: a ring while reading, the retry view after a failed first
// read, else the note, the engineer's notice when the setting is his, a failed reload as a
// warning, the switch, the interval and the status card, and the Save bar while the setting is
// editable. Save is offered once the edits differ from the configuration.
class PollIntervalPanel : public SettingsPanelFrame
{
public:
    PollIntervalPanel(ProviderScope& scope, const QString& deviceId, QWidget* parent = nullptr);

    PollSwitchRow* switchRow() const { return m_switch; }
    PollIntervalEditor* intervalEditor() const { return m_editor; }
    PollStatusCard* statusCard() const { return m_card; }
    PollSaveBar* saveBar() const { return m_saveBar; }
    // The notes shown above the switch, in order.
    QStringList noteTexts() const;

private:
    void render(const PollIntervalState& state);

    ProviderScope& m_scope;
    QString m_deviceId;
    std::vector<Subscription> m_subscriptions;
    std::optional<PollIntervalState> m_shown;
    QList<QLabel*> m_notes;
    PollSwitchRow* m_switch = nullptr;
    PollIntervalEditor* m_editor = nullptr;
    PollStatusCard* m_card = nullptr;
    PollSaveBar* m_saveBar = nullptr;
};

} // namespace zt
