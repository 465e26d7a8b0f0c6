#pragma once

#include "app/state/ProviderScope.h"
#include "areas/devices/settings/ArmingSchedule.h"
#include "areas/devices/widgets/settings/SettingsPanelFrame.h"

#include <QtCore/QPointer>

#include <vector>

class QLabel;

namespace zt {

class AddScheduleButton;
class RefreshFromDeviceButton;
class ScheduleEditorDialog;
class ScheduleRow;
struct SchedulesState;

// The arming scenarios of a device: the armed notice, then a ring while loading, the retry view
// whenever the last load failed (also while scenarios are held), or the explanation with "Sync
// with the device", the rows and the add button. While armed or saving the rows take no tap and
// no switch and the add button is left out; the sync stays offered while armed.
class SchedulePanel : public SettingsPanelFrame
{
public:
    SchedulePanel(ProviderScope& scope, const QString& deviceId, bool armed,
                  QWidget* parent = nullptr);

    QList<ScheduleRow*> rows() const { return m_rows; }
    AddScheduleButton* addButton() const { return m_add; }
    RefreshFromDeviceButton* syncButton() const { return m_sync; }
    // The editor it opened, while that is up.
    ScheduleEditorDialog* editor() const;
    void openEditor(const ArmingSchedule& schedule, bool isNew);

private:
    void render(const SchedulesState& state);
    QWidget* content(const SchedulesState& state);

    ProviderScope& m_scope;
    QString m_deviceId;
    std::vector<Subscription> m_subscriptions;
    QWidget* m_column = nullptr;
    QList<ScheduleRow*> m_rows;
    AddScheduleButton* m_add = nullptr;
    RefreshFromDeviceButton* m_sync = nullptr;
    QPointer<ScheduleEditorDialog> m_editor;
};

} // namespace zt
