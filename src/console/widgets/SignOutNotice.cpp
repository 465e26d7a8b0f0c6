/*
 * Builds a question with two buttons on top of OverlayQuestion, whose choose() each button calls
 * with its own answer. ask() keeps no hold on the dialog it creates: the caller gets only the
 * future.
 */
#include "console/widgets/SignOutNotice.h"

#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/QuestionCardHead.h"
#include "kit/components/Surface.h"
#include "l10n/texts/AuthTexts.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace zt {

QFuture<bool> SignOutNotice::ask(QWidget* host, const QString& notice)
{
    auto* dialog = new SignOutNotice(host, notice);
    // Taken before the dialog is presented, so the future is in hand whatever happens to the
    // dialog from then on.
    QFuture<bool> answer = dialog->answer();
    dialog->present();
    return answer;
}

SignOutNotice::SignOutNotice(QWidget* host, const QString& notice)
    : OverlayQuestion(host, colourAt(palette::dialogSurface),
                      {.maxWidth = 620, .sideMargin = 24, .verticalMargin = 32}, false)
{
    setObjectName(QStringLiteral("signOutNotice"));
    QWidget* card = this->card();

    const QuestionCardHead head = layOutQuestionCard(card, AuthTexts::exitQuestion(), notice);
    head.question->setObjectName(QStringLiteral("signOutQuestion"));
    head.note->setObjectName(QStringLiteral("signOutText"));
    // The buttons go into the same column as the question and the note, below them.
    QVBoxLayout* layout = head.column;
    m_confirm = new DialogActionButton(
        AuthTexts::confirmSignOut(), [this] { choose(true); }, true, card);
    layout->addWidget(m_confirm);
    layout->addSpacing(12);
    m_cancel = new DialogActionButton(
        AuthTexts::cancelExit(), [this] { choose(false); }, false, card);
    layout->addWidget(m_cancel);
    setDefaultButton(m_cancel);

    // Comes last, when the card holds its texts and both buttons.
    fitToHost();
}

} // namespace zt
