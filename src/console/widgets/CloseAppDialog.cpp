#include "console/widgets/CloseAppDialog.h"

#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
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

    auto* question =
        makeLabel(ShellTexts::closeQuestion(), 24, QFont::Medium, colourAt(palette::white), card);
    question->setObjectName(QStringLiteral("closeQuestion"));
    auto* note = makeLabel(ShellTexts::trayNote(), 16, QFont::Normal,
                           colourAt(palette::secondaryText), card);
    note->setObjectName(QStringLiteral("closeTrayNote"));
    for (QLabel* label : {question, note}) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
    }

    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(32, 40, 32, 32);
    layout->setSpacing(0);
    layout->addWidget(question);
    layout->addSpacing(12);
    layout->addWidget(note);
    layout->addSpacing(32);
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
