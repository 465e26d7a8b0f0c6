#pragma once

#include "app/state/ProviderScope.h"
#include "areas/devices/SmsEvent.h"
#include "areas/devices/settings/SmsRecipient.h"
#include "kit/components/OverlayDialog.h"

#include <QtCore/QList>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace zt {

class RecipientSaveBar;
class Surface;
class TimeSource;
class ToggleSwitch;

// The editor of one SMS slot over the whole window, at most 520 × 720: the name, the phone
// (digits and "+" only, at most 19 of them however they came), whether the slot sends, and its
// events with three quick choices. An empty slot starts enabled with every event. Save and
// Delete go through the device's SMS notifier and close the editor only when the write went
// through; while one runs the editor is frozen. "Close", Escape and a click beside it close it
// without a request.
class SmsRecipientEditorDialog : public OverlayQuestion<bool>
{
public:
    static constexpr int kMaxWidth = 520;
    static constexpr int kMaxHeight = 720;

    SmsRecipientEditorDialog(QWidget* host, ProviderScope& scope, const QString& deviceId, int slot,
                             const std::optional<SmsRecipient>& recipient);

    void open();

    QLabel* titleLabel() const { return m_title; }
    Surface* deleteButton() const { return m_delete; }
    Surface* closeButton() const { return m_close; }
    QLineEdit* nameField() const { return m_name; }
    QLineEdit* phoneField() const { return m_phone; }
    ToggleSwitch* enabledSwitch() const { return m_enabled; }
    QList<QCheckBox*> eventBoxes() const { return m_boxes; }
    QList<Surface*> quickChoices() const { return m_chips; }
    RecipientSaveBar* saveBar() const { return m_save; }
    QWidget* form() const { return m_form; }
    // The events ticked now.
    QList<SmsEvent> events() const;
    void setEvents(const QList<SmsEvent>& events);

    // The Save and Delete handlers; each completes when its step is over.
    QFuture<void> onSave();
    QFuture<void> onDelete();

protected:
    void dismiss() override;

private:
    void follow(bool saving);

    ProviderScope& m_scope;
    TimeSource& m_time;
    QString m_deviceId;
    int m_slot;
    bool m_saving = false;
    QLabel* m_title;
    Surface* m_delete = nullptr;
    Surface* m_close;
    QWidget* m_form;
    QLineEdit* m_name;
    QLineEdit* m_phone;
    ToggleSwitch* m_enabled;
    QList<QCheckBox*> m_boxes;
    QList<Surface*> m_chips;
    RecipientSaveBar* m_save;
    Subscription m_state;
};

// The question before a slot is cleared: "Cancel" answers false, the red "Delete" true, any
// other close nothing.
QFuture<std::optional<bool>> showSmsRecipientDeleteDialog(QWidget* context, int slot);

// Shows the editor of the slot over the context's window; completes when it closes.
QFuture<void> openSmsRecipientEditor(QWidget* context, ProviderScope& scope,
                                     const QString& deviceId,
                                     const std::optional<SmsRecipient>& recipient, int slot);

} // namespace zt
