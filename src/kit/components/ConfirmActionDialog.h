#pragma once

#include "kit/components/OverlayDialog.h"

#include <QtCore/QList>
#include <QtGui/QColor>

#include <optional>

class QLabel;

namespace zt {

class DialogActionButton;

// One button of a confirmation: its label and colour, and what pressing it answers. A filled
// one is drawn white on its colour, the others as flat text in it.
struct ConfirmAction
{
    QString label;
    QColor colour;
    bool answer = false;
    bool filled = false;
};

// A short question on the dark dialog ground, at most 420 wide: the title in bold white, the
// message in grey and the actions as flat buttons in one row at the end. The pressed action's
// answer closes it; Escape or a click beside it answer nothing. The keyboard starts on the
// first action, so Enter alone never confirms a destructive one.
class ConfirmActionDialog : public OverlayQuestion<std::optional<bool>>
{
public:
    static constexpr int kMaxWidth = 420;

    ConfirmActionDialog(QWidget* host, const QString& title, const QString& message,
                        const QList<ConfirmAction>& actions);

    void open() { present(); }

    QLabel* titleLabel() const { return m_title; }
    QLabel* messageLabel() const { return m_message; }
    QList<DialogActionButton*> actionButtons() const { return m_buttons; }

private:
    QLabel* m_title;
    QLabel* m_message;
    QList<DialogActionButton*> m_buttons;
};

// Shows the dialog over the context's window and completes with the answer; none when it was
// dismissed or there is no window.
QFuture<std::optional<bool>> showConfirmActionDialog(QWidget* context, const QString& title,
                                                     const QString& message,
                                                     const QList<ConfirmAction>& actions);

} // namespace zt
