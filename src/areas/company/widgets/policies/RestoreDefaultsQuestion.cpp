#include "areas/company/widgets/policies/RestoreDefaultsQuestion.h"

#include "areas/company/texts/IncidentRulesTexts.h"
#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

RestoreDefaultsQuestion::RestoreDefaultsQuestion(QWidget* host)
    : OverlayQuestion(host, colourAt(palette::cardSurface),
                      {.maxWidth = 440, .sideMargin = 24, .verticalMargin = 24}, false)
{
    setObjectName(QStringLiteral("restoreDefaultsQuestion"));
    auto* column = new QVBoxLayout(card());
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    QLabel* title = makeLabel(IncidentRulesTexts::restoreDefaults(), 18, QFont::DemiBold,
                              colourAt(palette::white), card());
    column->addWidget(title);
    QLabel* text = makeLabel(IncidentRulesTexts::restoreQuestion(), 15, QFont::Normal,
                             colourAt(palette::white), card());
    text->setWordWrap(true);
    column->addWidget(text);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    m_cancel = new DialogActionButton(
        CommonTexts::cancel(), [this] { choose(false); }, false, card());
    m_cancel->setFixedHeight(44);
    m_restore = new DialogActionButton(
        IncidentRulesTexts::restoreDefaults(), [this] { choose(true); }, true, card());
    m_restore->setFixedHeight(44);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_restore);
    column->addLayout(buttons);
    // Enter alone deletes nothing: the keyboard starts on "Cancel".
    setDefaultButton(m_cancel);
    fitToHost();
}

} // namespace zt
