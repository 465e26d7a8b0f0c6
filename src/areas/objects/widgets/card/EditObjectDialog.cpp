/*
 * Builds the quick-edit form and hands its outcome back as a future. The static ask creates the
 * dialog over the host window, takes the future, shows the dialog and puts the focus in the first
 * field. The buttons end the question through choose, with either nothing or the values read from
 * the fields at that moment. The fields are known only by their position in m_fields, which ties
 * the constructor's rows to typed.
 */
#include "areas/objects/widgets/card/EditObjectDialog.h"

#include "areas/objects/texts/ObjectAboutTexts.h"
#include "areas/objects/texts/ObjectFactTexts.h"
#include "areas/objects/texts/ObjectInfoTexts.h"
#include "areas/objects/widgets/card/EditObjectField.h"
#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Surface.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace zt {

QFuture<std::optional<QuickEditFields>> EditObjectDialog::ask(QWidget* context,
                                                              const QuickEditFields& start)
{
    QWidget* host = context ? context->window() : nullptr;
    if (!host)
        return QtFuture::makeReadyFuture(std::optional<QuickEditFields>());
    auto* dialog = new EditObjectDialog(host, start);
    QFuture<std::optional<QuickEditFields>> answer = dialog->answer();
    dialog->present();
    // With the popup reason QLineEdit does not select its text, as it would on Tab, so the first
    // key typed does not replace the whole name.
    dialog->m_fields.first()->field()->setFocus(Qt::PopupFocusReason);
    return answer;
}

EditObjectDialog::EditObjectDialog(QWidget* host, const QuickEditFields& start)
    : OverlayQuestion(host, colourAt(palette::dialogSurface),
                      {.maxWidth = kContentWidth + 48, .sideMargin = 16, .verticalMargin = 12},
                      std::nullopt)
{
    setObjectName(QStringLiteral("editObjectDialog"));
    QWidget* card = this->card();
    auto* column = new QVBoxLayout(card);
    // The side margins of 24 use up the 48 added to kContentWidth above: a card 508 wide leaves
    // 460 for the fields.
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(0);
    QLabel* title = makeLabel(ObjectAboutTexts::editObject(), 20, QFont::DemiBold,
                              colourAt(palette::white), card);
    title->setObjectName(QStringLiteral("editObjectTitle"));
    title->setWordWrap(true);
    column->addWidget(title);
    column->addSpacing(16);
    // The order here is both the order on screen and the order typed reads by; a row moved or
    // inserted needs the same change there.
    const QList<QPair<QString, QString>> rows{
        {ObjectFactTexts::name(), start.name},
        {ObjectFactTexts::address(), start.address},
        {ObjectInfoTexts::contractNumber(), start.contract},
        {ObjectFactTexts::phone(), start.phone},
        {ObjectFactTexts::workingHours(), start.workingHours}};
    for (const auto& [label, text] : rows) {
        auto* field = new EditObjectField(label, text, card);
        // A long value shows its start.
        field->field()->setCursorPosition(0);
        column->addWidget(field);
        m_fields.append(field);
    }
    column->addSpacing(10);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    m_cancel = new DialogActionButton(
        CommonTexts::cancel(), [this] { choose(std::nullopt); }, false, card);
    m_cancel->setObjectName(QStringLiteral("editObjectCancel"));
    // The fields are read when the button is pressed, not when it is built, so the answer holds
    // the latest text.
    m_save = new DialogActionButton(
        CommonTexts::save(), [this] { choose(typed()); }, true, card);
    m_save->setObjectName(QStringLiteral("editObjectSave"));
    buttons->addWidget(m_cancel, 1);
    buttons->addWidget(m_save, 1);
    column->addLayout(buttons);
    setDefaultButton(m_save);
    fitToHost();
}

QuickEditFields EditObjectDialog::typed() const
{
    // Positions follow the constructor's rows: 0 is the name, 2 the contract number, 4 the working
    // hours.
    return {m_fields.at(0)->text(), m_fields.at(1)->text(), m_fields.at(2)->text(),
            m_fields.at(3)->text(), m_fields.at(4)->text()};
}

} // namespace zt
