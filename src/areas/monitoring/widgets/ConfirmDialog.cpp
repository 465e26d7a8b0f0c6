/*
 * Puts a question on a card with two buttons and hands the caller a future for the reply. ask
 * builds the dialog on the context's window, takes the future and then presents it; a press on
 * either button settles the answer through choose.
 */
#include "areas/monitoring/widgets/ConfirmDialog.h"

#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Surface.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

QFuture<bool> ConfirmDialog::ask(QWidget* context, const QString& question)
{
    QWidget* host = context ? context->window() : nullptr;
    // With no window to cover there is nobody to ask, so the caller gets a finished "no" and needs
    // no case of its own.
    if (!host)
        return QtFuture::makeReadyFuture(false);
    auto* dialog = new ConfirmDialog(host, question);
    QFuture<bool> answer = dialog->answer();
    dialog->present();
    return answer;
}

ConfirmDialog::ConfirmDialog(QWidget* host, const QString& question)
    : OverlayQuestion(host, colourAt(palette::cardSurface),
                      {.maxWidth = 420, .sideMargin = 24, .verticalMargin = std::nullopt}, false)
{
    setObjectName(QStringLiteral("confirmDialog"));

    QWidget* card = this->card();
    auto* title = makeLabel(question, 18, QFont::Medium, colourAt(palette::white), card);
    title->setObjectName(QStringLiteral("confirmQuestion"));
    title->setWordWrap(true);
    m_cancel = new DialogActionButton(
        CommonTexts::cancel(), [this] { choose(false); }, false, card);
    m_yes = new DialogActionButton(
        CommonTexts::yes(), [this] { choose(true); }, true, card);

    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(24);
    column->addWidget(title);
    auto* actions = new QHBoxLayout;
    actions->setSpacing(12);
    actions->addWidget(m_cancel);
    actions->addWidget(m_yes);
    column->addLayout(actions);
    setDefaultButton(m_yes);

    // Comes last, once the card's layout holds the question and both buttons that the fit has to
    // allow for.
    fitToHost();
}

QString ConfirmDialog::question() const
{
    // The label is found by the object name set in the constructor; the two must change together,
    // or this returns an empty string.
    auto* title = card()->findChild<QLabel*>(QStringLiteral("confirmQuestion"));
    return title ? title->text() : QString();
}

} // namespace zt
