/*
 * Fills an overlay card with a title, a question and two buttons, all in the constructor. Both
 * buttons report through choose(), and the caller picks the result up from answer() after open().
 */
#include "areas/company/widgets/policies/RestoreDefaultsQuestion.h"

#include "areas/company/texts/IncidentRulesTexts.h"
#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace restorequestion {

constexpr int kMaxWidth = 440;
// Sets the card's margins and also enters the width test for the buttons, so the two stay in step
// when it changes.
constexpr int kPadding = 24;

} // namespace restorequestion

RestoreDefaultsQuestion::RestoreDefaultsQuestion(QWidget* host)
    : OverlayQuestion(
          host, colourAt(palette::cardSurface),
          {.maxWidth = restorequestion::kMaxWidth, .sideMargin = 24, .verticalMargin = 24}, false)
{
    setObjectName(QStringLiteral("restoreDefaultsQuestion"));
    auto* column = new QVBoxLayout(card());
    const int padding = restorequestion::kPadding;
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(16);
    QLabel* title = makeLabel(IncidentRulesTexts::restoreDefaults(), 18, QFont::DemiBold,
                              colourAt(palette::white), card());
    column->addWidget(title);
    QLabel* text = makeLabel(IncidentRulesTexts::restoreQuestion(), 15, QFont::Normal,
                             colourAt(palette::white), card());
    text->setWordWrap(true);
    column->addWidget(text);
    auto* buttons = new QBoxLayout(QBoxLayout::LeftToRight);
    buttons->setSpacing(12);
    m_cancel = new DialogActionButton(
        CommonTexts::cancel(), [this] { choose(false); }, false, card());
    m_cancel->setFixedHeight(44);
    m_restore = new DialogActionButton(
        IncidentRulesTexts::restoreDefaults(), [this] { choose(true); }, true, card());
    m_restore->setFixedHeight(44);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_restore);
    // Side by side while both labels fit the card; a longer wording stands one under another.
    const int sideBySide =
        m_cancel->sizeHint().width() + buttons->spacing() + m_restore->sizeHint().width();
    // The room inside the card is 440 - 2 * 24 = 392. Buttons of 120 and 260 with the gap of 12
    // need exactly 392 and stay side by side; one pixel more stacks them, with "Cancel" on top
    // because it was added first. The gap must be set before the sum reads it.
    if (sideBySide > restorequestion::kMaxWidth - 2 * padding)
        buttons->setDirection(QBoxLayout::TopToBottom);
    column->addLayout(buttons);
    // Enter alone deletes nothing: the keyboard starts on "Cancel".
    setDefaultButton(m_cancel);
    fitToHost();
}

} // namespace zt
