/*
 * Asks which hubs to list by their maintenance and gives the answer as an optional bool. The
 * constructor puts a heading, a text and three buttons on the card, and a press hands that
 * button's value to choose; whoever opened the dialog receives it through answer().
 */
#include "areas/company/widgets/hubs/MaintenanceFilterDialog.h"

#include "areas/company/texts/CompanyHubsTexts.h"
#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

MaintenanceFilterDialog::MaintenanceFilterDialog(QWidget* host)
    : OverlayQuestion(host, colourAt(palette::cardSurface),
                      {.maxWidth = 460, .sideMargin = 24, .verticalMargin = 24}, std::nullopt)
{
    setObjectName(QStringLiteral("maintenanceFilterDialog"));
    auto* column = new QVBoxLayout(card());
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    column->addWidget(makeLabel(CompanyHubsTexts::columnMaintenance(), 18, QFont::DemiBold,
                                colourAt(palette::white), card()));
    QLabel* text = makeLabel(CompanyHubsTexts::filterText(), 15, QFont::Normal,
                             colourAt(palette::secondaryText), card());
    text->setWordWrap(true);
    column->addWidget(text);
    // One under another: the Kazakh words do not fit three abreast on a narrow window.
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(10);
    // Answers and labels are matched by index, so both arrays must keep one order: no value for
    // all, then true, then false.
    const std::optional<bool> answers[3] = {std::nullopt, true, false};
    const QString labels[3] = {CommonTexts::all(), CompanyHubsTexts::serviced(),
                               CompanyHubsTexts::notProvided()};
    for (int index = 0; index < 3; ++index) {
        // Copied for each button, since the press comes long after the array is gone.
        const std::optional<bool> answer = answers[index];
        m_buttons[index] = new DialogActionButton(
            labels[index], [this, answer] { choose(answer); }, index == 0, card());
        m_buttons[index]->setFixedHeight(44);
        buttons->addWidget(m_buttons[index]);
    }
    column->addLayout(buttons);
    // The first button, the one that sets no filter, is the default.
    setDefaultButton(m_buttons[0]);
    fitToHost();
}

} // namespace zt
