/*
 * Asks for confirmation before an employee is deleted, as a small card with the question, the
 * employee's name and two buttons. Each button passes its answer to choose(), so the caller gets a
 * bool and the deletion itself happens elsewhere.
 */
#include "areas/company/widgets/employees/EmployeeDeleteQuestion.h"

#include "areas/company/texts/EmployeesTexts.h"
#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

EmployeeDeleteQuestion::EmployeeDeleteQuestion(QWidget* host, const QString& who)
    : OverlayQuestion(host, colourAt(palette::cardSurface),
                      {.maxWidth = 420, .sideMargin = 24, .verticalMargin = 24}, false)
{
    setObjectName(QStringLiteral("employeeDeleteQuestion"));
    auto* column = new QVBoxLayout(card());
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    QLabel* question = makeLabel(EmployeesTexts::deleteQuestion(), 18, QFont::DemiBold,
                                 colourAt(palette::white), card());
    question->setWordWrap(true);
    column->addWidget(question);
    QLabel* name = makeLabel(who, 15, QFont::Normal, colourAt(palette::secondaryText), card());
    // The name is user data, and a QLabel left to detect the format could render markup in it;
    // plain text shows it exactly as stored.
    name->setTextFormat(Qt::PlainText);
    name->setWordWrap(true);
    // Long names wrap, but only up to this height, so they cannot push the buttons out of reach.
    name->setMaximumHeight(120);
    column->addWidget(name);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    m_cancel = new DialogActionButton(
        CommonTexts::cancel(), [this] { choose(false); }, false, card());
    m_delete = new DialogActionButton(
        CommonTexts::remove(), [this] { choose(true); }, false, card());
    m_delete->setLabelColour(colourAt(palette::accentRed));
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_delete);
    column->addLayout(buttons);
    // Enter therefore cancels; deleting takes a deliberate choice of the other button.
    setDefaultButton(m_cancel);
    fitToHost();
}

} // namespace zt
