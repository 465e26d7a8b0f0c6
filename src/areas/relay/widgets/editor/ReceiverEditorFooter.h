#pragma once

#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace zt {

class DialogActionButton;
class Surface;

// The bottom of the editor: the channel conflict warning in red and the validation message in
// amber when there are any, "Save" across the full width, pressable only while there is no
// validation message, and the outlined red "Delete receiver" when there is a delete action.
class ReceiverEditorFooter : public QWidget
{
public:
    // Without onDelete there is no delete button.
    ReceiverEditorFooter(std::function<void()> onSave, std::function<void()> onDelete,
                         QWidget* parent = nullptr);

    // A conflict warns and leaves Save pressable; a validation message disables it.
    void show(const std::optional<QString>& conflict, const std::optional<QString>& message);

    QLabel* conflictLabel() const { return m_conflict; }
    QLabel* messageLabel() const { return m_message; }
    DialogActionButton* saveButton() const { return m_save; }
    Surface* deleteButton() const { return m_delete; }

private:
    QLabel* m_conflict;
    QLabel* m_message;
    DialogActionButton* m_save;
    Surface* m_delete = nullptr;
};

} // namespace zt
