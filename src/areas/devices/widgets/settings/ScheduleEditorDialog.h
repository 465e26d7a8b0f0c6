#pragma once

#include "app/state/ProviderScope.h"
#include "areas/devices/settings/ArmingSchedule.h"
#include "kit/components/OverlayDialog.h"

#include <QtCore/QPointer>

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace zt {

class DateTimePickers;
class DialogActionButton;
class SchedulePartitionPicker;
class ScheduleValueRow;
class SmallSpinner;
class TimeSource;
class TooltipIconButton;
class WeekdayPicker;
struct SchedulesState;

// The editor of one scenario over the window: it edits a working copy, checks it on every
// change and hands it to the device's schedules notifier. The name field starts with the title,
// so an unnamed scenario is saved under it unless changed. Save is offered only for a valid copy
// with a name while nothing is being saved; a successful save or delete closes the editor, a
// failure leaves it open as it was (the panel tells why). The close button, Escape and a click
// beside the card close it without saving, except while a save or delete runs: then the form,
// the close button and Delete take no input, and its answer decides.
class ScheduleEditorDialog : public OverlayQuestion<bool>
{
public:
    // Shows the editor over the context's window; none without a window.
    static ScheduleEditorDialog* open(ProviderScope& scope, QWidget* context,
                                      const QString& deviceId, const ArmingSchedule& schedule,
                                      bool isNew);

    ScheduleEditorDialog(ProviderScope& scope, QWidget* host, const QString& deviceId,
                         const ArmingSchedule& schedule, bool isNew);

    const ArmingSchedule& workingCopy() const { return m_working; }
    // The working copy under the trimmed name, or its own name while the field is blank.
    ArmingSchedule currentSchedule() const;
    bool hasName() const;
    QString titleText() const;
    QString validationText() const;
    QString nameErrorText() const;
    QLineEdit* nameField() const { return m_name; }
    DialogActionButton* saveButton() const { return m_save; }
    DialogActionButton* deleteButton() const { return m_delete; }
    TooltipIconButton* closeButton() const { return m_close; }
    QWidget* form() const { return m_form; }
    ScheduleValueRow* armingRow() const { return m_armRow; }
    ScheduleValueRow* disarmingRow() const { return m_disarmRow; }
    ScheduleValueRow* dateRow() const { return m_dateRow; }
    WeekdayPicker* weekdayPicker() const { return m_weekdays; }
    SchedulePartitionPicker* partitionPicker() const { return m_partitions; }
    // The switch rows by their labels' order: enabled, night mode, one-time.
    QList<QWidget*> switchRows() const { return m_switchRows; }

    void save();
    void remove();
    void pickTime(bool arming);
    void pickDate();

protected:
    void dismiss() override;

private:
    void change(const ArmingSchedule& next);
    void renderForm();
    void renderState();
    const SchedulesState& schedules() const;
    bool isSaving() const;

    ProviderScope& m_scope;
    QString m_deviceId;
    bool m_isNew;
    ArmingSchedule m_working;
    TimeSource& m_time;
    DateTimePickers& m_pickers;
    Subscription m_subscription;
    QLabel* m_title;
    TooltipIconButton* m_close;
    QLineEdit* m_name;
    QLabel* m_nameError;
    QWidget* m_form;
    QVBoxLayout* m_changingColumn;
    QWidget* m_changing = nullptr;
    QLabel* m_validation = nullptr;
    ScheduleValueRow* m_armRow = nullptr;
    ScheduleValueRow* m_disarmRow = nullptr;
    ScheduleValueRow* m_dateRow = nullptr;
    WeekdayPicker* m_weekdays = nullptr;
    SchedulePartitionPicker* m_partitions = nullptr;
    QList<QWidget*> m_switchRows;
    DialogActionButton* m_delete = nullptr;
    DialogActionButton* m_save;
    SmallSpinner* m_saveSpinner;
};

} // namespace zt
