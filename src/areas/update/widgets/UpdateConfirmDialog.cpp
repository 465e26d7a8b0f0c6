/*
 * Asks the user about installing a version and hands the answer back as a future. ask() finds the
 * window, builds the dialog over it, takes the future and then shows it. The constructor fills the
 * card once: canSelfUpdate picks the body and the second button, and both buttons settle the
 * answer through choose().
 */
#include "areas/update/widgets/UpdateConfirmDialog.h"

#include "app/async/Futures.h"
#include "areas/update/texts/UpdateTexts.h"
#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Surface.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

QFuture<InstallAnswer> UpdateConfirmDialog::ask(QWidget* anchor, const QString& version,
                                                AdminPrompt prompt, bool canSelfUpdate)
{
    QWidget* host = anchor ? anchor->window() : nullptr;
    // With no window to ask in, the caller gets a finished future holding cancel, so it needs no
    // separate path for that case.
    if (!host)
        return readyFuture(InstallAnswer::cancel);
    auto* dialog = new UpdateConfirmDialog(host, version, prompt, canSelfUpdate);
    // Taken before present(), so nothing is asked of the dialog once it is on screen.
    QFuture<InstallAnswer> answer = dialog->answer();
    dialog->present();
    return answer;
}

UpdateConfirmDialog::UpdateConfirmDialog(QWidget* host, const QString& version, AdminPrompt prompt,
                                         bool canSelfUpdate)
    : OverlayQuestion(host, colourAt(palette::dialogSurface),
                      {.maxWidth = 560, .sideMargin = 24, .verticalMargin = 32},
                      InstallAnswer::cancel)
{
    setObjectName(QStringLiteral("updateConfirmDialog"));
    QWidget* card = this->card();
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(32, 32, 32, 28);
    column->setSpacing(0);
    m_title =
        makeLabel(UpdateTexts::confirmTitle(), 22, QFont::Medium, colourAt(palette::white), card);
    m_title->setWordWrap(true);
    column->addWidget(m_title);
    column->addSpacing(12);
    QString body;
    // The prompt matters only here: a console that cannot install itself gets one text whatever
    // the prompt is.
    if (canSelfUpdate) {
        const QString first = prompt == AdminPrompt::windows
                                  ? UpdateTexts::confirmBodyWindows().arg(version)
                                  : UpdateTexts::confirmBodyDesktop().arg(version);
        // The version goes into the first paragraph before the second is joined on, so arg() never
        // scans the second for placeholders.
        body = first + QStringLiteral("\n\n") + UpdateTexts::confirmUnfinished();
    } else {
        body = UpdateTexts::cannotSelfUpdate().arg(version);
    }
    m_body = makeLabel(body, 14, QFont::Normal, colourAt(palette::secondaryText), card);
    m_body->setWordWrap(true);
    column->addWidget(m_body);
    column->addSpacing(24);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    m_cancel = new DialogActionButton(
        CommonTexts::cancel(), [this] { choose(InstallAnswer::cancel); }, false, card);
    m_cancel->setObjectName(QStringLiteral("updateConfirmCancel"));
    // Both variants are the accented button and share one object name below, so a lookup by name
    // finds whichever was made; only the label and the answer differ.
    m_confirm = canSelfUpdate
                    ? new DialogActionButton(
                          UpdateTexts::installAndRestart(),
                          [this] { choose(InstallAnswer::install); }, true, card)
                    : new DialogActionButton(
                          UpdateTexts::downloadManually(),
                          [this] { choose(InstallAnswer::downloadManually); }, true, card);
    m_confirm->setObjectName(QStringLiteral("updateConfirmAccept"));
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_confirm);
    column->addLayout(buttons);
    setDefaultButton(m_cancel);
    // Comes last, when the card already holds its texts and buttons.
    fitToHost();
}

QString UpdateConfirmDialog::titleText() const
{
    return m_title->text();
}

QString UpdateConfirmDialog::bodyText() const
{
    return m_body->text();
}

} // namespace zt
