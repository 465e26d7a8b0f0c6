#include "console/widgets/SignOutNotice.h"

#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Surface.h"
#include "l10n/texts/AuthTexts.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace zt {

QFuture<bool> SignOutNotice::ask(QWidget* host, const QString& notice)
{
    auto* dialog = new SignOutNotice(host, notice);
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

    auto* question =
        makeLabel(AuthTexts::exitQuestion(), 24, QFont::Medium, colourAt(palette::white), card);
    question->setObjectName(QStringLiteral("signOutQuestion"));
    auto* note = makeLabel(notice, 16, QFont::Normal, colourAt(palette::secondaryText), card);
    note->setObjectName(QStringLiteral("signOutText"));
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
    m_confirm = new DialogActionButton(
        AuthTexts::confirmSignOut(), [this] { choose(true); }, true, card);
    layout->addWidget(m_confirm);
    layout->addSpacing(12);
    m_cancel = new DialogActionButton(
        AuthTexts::cancelExit(), [this] { choose(false); }, false, card);
    layout->addWidget(m_cancel);
    setDefaultButton(m_cancel);

    fitToHost();
}

} // namespace zt
