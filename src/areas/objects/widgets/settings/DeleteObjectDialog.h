#pragma once

#include "areas/objects/settings/DeleteObjectChoice.h"
#include "kit/components/OverlayDialog.h"

#include <optional>

class QLabel;
class QLineEdit;

namespace zt {

class DialogActionButton;
class ToggleSwitch;

// Asks whether, and how, an object is deleted: into the bin or at once, with or without a
// factory reset of its device, with an optional reason; "Delete object" waits until the
// operator has typed the confirmation value exactly. "Cancel", Escape and a click beside the
// card answer nothing. Each opening starts from the wipe on, the bin, and empty fields.
class DeleteObjectDialog : public OverlayQuestion<std::optional<DeleteObjectChoice>>
{
public:
    static constexpr int kMaxWidth = 520;

    DeleteObjectDialog(QWidget* host, const QString& confirmationValue, const QString& name,
                       const QString& number);

    // Brings it up with the keyboard in the confirmation field.
    void open();

    ToggleSwitch* wipeSwitch() const { return m_wipe; }
    ToggleSwitch* immediateSwitch() const { return m_immediate; }
    QLineEdit* reasonField() const { return m_reason; }
    QLineEdit* confirmationField() const { return m_confirmation; }
    DialogActionButton* deleteButton() const { return m_delete; }
    DialogActionButton* cancelButton() const { return m_cancel; }
    QLabel* objectLine() const { return m_objectLine; }
    QLabel* immediateTitle() const { return m_immediateTitle; }
    // Shown only while the wipe is on.
    QLabel* resetLine() const { return m_resetLine; }
    QLabel* consequenceLine() const { return m_consequence; }
    bool canDelete() const;
    // What "Delete object" answers now.
    DeleteObjectChoice choice() const;

private:
    void refresh();
    void confirm();

    QString m_value;
    ToggleSwitch* m_wipe;
    ToggleSwitch* m_immediate;
    QLabel* m_objectLine;
    QLabel* m_immediateTitle;
    QLineEdit* m_reason;
    QLabel* m_resetLine;
    QLabel* m_consequence;
    QLineEdit* m_confirmation;
    DialogActionButton* m_delete;
    DialogActionButton* m_cancel;
};

// Shows the dialog over the context's window, the keyboard in the confirmation field, and
// completes with the choice, or none when cancelled or without a window.
QFuture<std::optional<DeleteObjectChoice>> showDeleteObjectDialog(QWidget* context,
                                                                  const QString& confirmationValue,
                                                                  const QString& name,
                                                                  const QString& number);

} // namespace zt
