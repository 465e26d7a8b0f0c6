/*
 * Builds the card that asks whether to delete: a question that may wrap, and under it two buttons
 * of the same height. Both buttons end in choose(), with false for "Cancel" and true for "Yes", so
 * whoever opened the card hears the result through the future of OverlayQuestion and not through a
 * callback.
 */
#include "areas/company/widgets/teams/ResponseTeamDeleteQuestion.h"

#include "areas/company/texts/ResponseTeamsPageTexts.h"
#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

ResponseTeamDeleteQuestion::ResponseTeamDeleteQuestion(QWidget* host)
    : OverlayQuestion(host, colourAt(palette::cardSurface),
                      {.maxWidth = 400, .sideMargin = 24, .verticalMargin = 24}, false)
{
    setObjectName(QStringLiteral("responseTeamDeleteQuestion"));
    auto* column = new QVBoxLayout(card());
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(20);
    QLabel* question = makeLabel(ResponseTeamsPageTexts::deleteQuestion(), 18, QFont::DemiBold,
                                 colourAt(palette::white), card());
    // The card is at most 400 wide with 24 of margin on each side, which leaves 352 for the text,
    // so a longer translation has to wrap.
    question->setWordWrap(true);
    column->addWidget(question);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    m_cancel = new DialogActionButton(
        CommonTexts::cancel(), [this] { choose(false); }, false, card());
    m_cancel->setFixedHeight(44);
    m_yes = new DialogActionButton(
        CommonTexts::yes(), [this] { choose(true); }, true, card());
    m_yes->setFixedHeight(44);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_yes);
    column->addLayout(buttons);
    // Enter alone does not delete: the keyboard starts on "Cancel".
    setDefaultButton(m_cancel);
    fitToHost();
}

} // namespace zt
