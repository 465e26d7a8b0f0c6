/*
 * Builds the whole card in the constructor: a title, a text of two lines and a row of two buttons,
 * each passing its answer to choose() of the base. The class keeps no state beyond pointers to the
 * buttons, and open() merely presents what was built here.
 */
#include "areas/company/widgets/readonly/RevokeAccessQuestion.h"

#include "areas/company/texts/ReadonlyAccessTexts.h"
#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Surface.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

RevokeAccessQuestion::RevokeAccessQuestion(QWidget* host, const QString& objectNumber)
    : OverlayQuestion(host, colourAt(palette::cardSurface),
                      {.maxWidth = 440, .sideMargin = 24, .verticalMargin = 24}, false)
{
    setObjectName(QStringLiteral("revokeAccessQuestion"));
    QWidget* card = this->card();
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    QLabel* title = makeLabel(ReadonlyAccessTexts::revokeAccess(), 18, QFont::DemiBold,
                              colourAt(palette::white), card);
    title->setWordWrap(true);
    column->addWidget(title);
    // The number is put into the first sentence before the second is joined on, so arg() does not
    // search the second sentence for a place marker.
    QLabel* text = makeLabel(ReadonlyAccessTexts::revokeQuestion().arg(objectNumber) + u'\n' +
                                 ReadonlyAccessTexts::revokeLastObject(),
                             14, QFont::Normal, colourAt(palette::secondaryText), card);
    text->setObjectName(QStringLiteral("revokeAccessText"));
    text->setWordWrap(true);
    column->addWidget(text);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    // Both buttons exist before either joins the row; their order on screen comes from the
    // addWidget() calls below, "Cancel" first.
    m_cancel = new DialogActionButton(
        CommonTexts::cancel(), [this] { choose(false); }, false, card);
    m_cancel->setFixedHeight(44);
    m_revoke = new DialogActionButton(
        ReadonlyAccessTexts::revoke(), [this] { choose(true); }, false, card);
    m_revoke->setLabelColour(colourAt(palette::accentRed));
    m_revoke->setFixedHeight(44);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_revoke);
    column->addLayout(buttons);
    setDefaultButton(m_cancel);
    // Comes last, when the card already holds its texts and buttons.
    fitToHost();
}

} // namespace zt
