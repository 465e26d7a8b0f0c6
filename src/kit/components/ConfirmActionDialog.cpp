/*
 * Builds a modal question from a list of actions and hands its result back as a future. The
 * constructor fills the card with title, message and one button per action; a press passes that
 * action's answer to choose(). showConfirmActionDialog() finds the window, creates the dialog,
 * takes its future and only then opens it.
 */
#include "kit/components/ConfirmActionDialog.h"

#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/LineHeight.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

ConfirmActionDialog::ConfirmActionDialog(QWidget* host, const QString& title,
                                         const QString& message,
                                         const QList<ConfirmAction>& actions)
    : OverlayQuestion(host, colourAt(palette::dialogSurface),
                      {.maxWidth = kMaxWidth, .sideMargin = 24, .verticalMargin = 24}, std::nullopt)
{
    setObjectName(QStringLiteral("confirmActionDialog"));
    static_cast<Surface*>(card())->setRadius(16);
    auto* column = new QVBoxLayout(card());
    column->setContentsMargins(24, 22, 16, 12);
    column->setSpacing(12);
    m_title = makeLabel(title, 18, QFont::Bold, colourAt(palette::white), card());
    m_title->setWordWrap(true);
    column->addWidget(m_title);
    m_message = makeLabel(message, 14, QFont::Normal, colourAt(palette::secondaryText), card());
    m_message->setWordWrap(true);
    setLineHeight(*m_message, 1.4);
    column->addWidget(m_message);
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    row->addStretch(1);
    for (const ConfirmAction& action : actions) {
        // Copied out because the handler runs long after the loop's reference, and perhaps the
        // caller's list, is gone.
        const bool answer = action.answer;
        auto* button = new DialogActionButton(
            action.label, action.filled ? colourAt(palette::white) : action.colour,
            [this, answer] { choose(answer); }, card());
        if (action.filled)
            button->setFill(action.colour);
        row->addWidget(button);
        m_buttons.append(button);
    }
    column->addLayout(row);
    // The first in the list becomes the default whatever it answers, so callers put the harmless
    // action first. The check matters because first() must not be called on an empty list.
    if (!m_buttons.isEmpty())
        setDefaultButton(m_buttons.first());
    fitToHost();
}

QFuture<std::optional<bool>> showConfirmActionDialog(QWidget* context, const QString& title,
                                                     const QString& message,
                                                     const QList<ConfirmAction>& actions)
{
    QWidget* host = context ? context->window() : nullptr;
    // A widget's window() is at least itself, so this is the case of a null context; the caller
    // gets a finished future holding no answer.
    if (!host)
        return QtFuture::makeReadyFuture(std::optional<bool>());
    auto* dialog = new ConfirmActionDialog(host, title, message, actions);
    QFuture<std::optional<bool>> answer = dialog->answer();
    dialog->open();
    return answer;
}

} // namespace zt
