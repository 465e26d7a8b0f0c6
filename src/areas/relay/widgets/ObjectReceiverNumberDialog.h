#pragma once

#include "kit/components/OverlayDialog.h"

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

namespace zt {

class DialogActionButton;

// Asks for the number a receiver knows an object by. "Save", and Enter while it can be pressed,
// answer the field's text trimmed, an empty one included (it removes the number); "Save" can be
// pressed only while the text is digits alone, and the dialog says so otherwise. "Cancel",
// Escape and a click beside the card answer nothing. It stores nothing itself.
class ObjectReceiverNumberDialog : public OverlayDialog
{
public:
    static constexpr int kContentWidth = 380;

    // Shows the dialog over the anchor's window and calls done once with its answer, after the
    // dialog has closed; without a window it answers nothing at once.
    // ownNumber: the number sent without one at the receiver; empty when the object has none.
    static ObjectReceiverNumberDialog* open(QWidget* anchor, const QString& receiverName,
                                            const std::optional<QString>& current,
                                            const QString& ownNumber,
                                            std::function<void(std::optional<QString>)> done);

    ObjectReceiverNumberDialog(QWidget* host, const QString& receiverName,
                               const std::optional<QString>& current, const QString& ownNumber,
                               std::function<void(std::optional<QString>)> done);

    QLineEdit* numberField() const { return m_number; }
    QLabel* problemLabel() const { return m_problem; }
    DialogActionButton* saveButton() const { return m_save; }
    DialogActionButton* cancelButton() const { return m_cancel; }

protected:
    void dismiss() override;

private:
    void refresh();
    void save();
    void answer(std::optional<QString> number);

    std::function<void(std::optional<QString>)> m_done;
    QLineEdit* m_number;
    QLabel* m_problem;
    DialogActionButton* m_cancel;
    DialogActionButton* m_save;
    bool m_answered = false;
};

} // namespace zt
