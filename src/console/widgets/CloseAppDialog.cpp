/*
 * Lays out the question card with its three buttons and delivers the press as a future. Each
 * button passes its own CloseAppChoice to choose(), and the cancel given to the base class in the
 * constructor is the same value the third button sends. The constructor builds the whole card and
 * starts the fade; ask() then presents the dialog and returns without waiting for an answer.
 */
#include "console/widgets/CloseAppDialog.h"

#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/QuestionCardHead.h"
#include "kit/components/Surface.h"
#include "l10n/texts/AuthTexts.h"
#include "l10n/texts/ShellTexts.h"

#include <QtCore/QPropertyAnimation>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace zt {

QFuture<CloseAppChoice> CloseAppDialog::ask(QWidget* host)
{
    auto* dialog = new CloseAppDialog(host);
    // Taken before present(), so that the caller's future exists before the user can press
    // anything.
    QFuture<CloseAppChoice> answer = dialog->choice();
    dialog->present();
    return answer;
}

CloseAppDialog::CloseAppDialog(QWidget* host)
    : OverlayQuestion(host, colourAt(palette::dialogSurface),
                      {.maxWidth = 620, .sideMargin = 24, .verticalMargin = 32},
                      CloseAppChoice::cancel)
{
    setObjectName(QStringLiteral("closeAppDialog"));
    QWidget* card = this->card();
    card->setObjectName(QStringLiteral("closeAppCard"));

    const QuestionCardHead head =
        layOutQuestionCard(card, ShellTexts::closeQuestion(), ShellTexts::trayNote());
    head.question->setObjectName(QStringLiteral("closeQuestion"));
    head.note->setObjectName(QStringLiteral("closeTrayNote"));
    QVBoxLayout* layout = head.column;
    auto* quit = new DialogActionButton(
        ShellTexts::quitApplication(), [this] { choose(CloseAppChoice::exit); }, true, card);
    layout->addWidget(quit);
    layout->addSpacing(12);
    auto* minimise = new DialogActionButton(
        ShellTexts::minimizeToTray(), [this] { choose(CloseAppChoice::minimize); }, false, card);
    layout->addWidget(minimise);
    // Enter at once keeps the console receiving alarms: quitting takes a deliberate choice.
    setDefaultButton(minimise);
    layout->addSpacing(12);
    layout->addWidget(new DialogActionButton(
        AuthTexts::cancelExit(), [this] { choose(CloseAppChoice::cancel); }, false, card));

    fitToHost();

    // The effect is needed only for the 100 ms entrance: a widget that has one is drawn through an
    // offscreen pixmap on every repaint. Clearing it at the end deletes it, so nothing may use the
    // fade pointer past that point.
    auto* fade = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(fade);
    auto* enter = new QPropertyAnimation(fade, "opacity", this);
    enter->setDuration(100);
    enter->setStartValue(0.0);
    enter->setEndValue(1.0);
    connect(enter, &QPropertyAnimation::finished, this, [this] { setGraphicsEffect(nullptr); });
    enter->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace zt
