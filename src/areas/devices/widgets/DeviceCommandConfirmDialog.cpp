/*
 * Asks a yes-or-no question on a card over the window and delivers the reply as a future of bool.
 * Callers use the static ask(), which creates the dialog, takes its future, shows it and returns
 * at once without waiting for the user. The buttons answer through choose(), and whatever isn't an
 * explicit "Execute" counts as no.
 */
#include "areas/devices/widgets/DeviceCommandConfirmDialog.h"

#include "areas/devices/texts/DeviceCommandTexts.h"
#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Surface.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

QFuture<bool> DeviceCommandConfirmDialog::ask(QWidget* context, const QString& title,
                                              const QString& text)
{
    QWidget* host = context ? context->window() : nullptr;
    // With no window to lie over, nobody can confirm, so the future is already finished with false
    // and the caller's continuation works unchanged.
    if (!host)
        return QtFuture::makeReadyFuture(false);
    auto* dialog = new DeviceCommandConfirmDialog(host, title, text);
    QFuture<bool> answer = dialog->answer();
    dialog->present();
    return answer;
}

// The closing false is the answer for a dialog that goes away without a choice. It has to stay
// false, as the callers run the command on true.
DeviceCommandConfirmDialog::DeviceCommandConfirmDialog(QWidget* host, const QString& title,
                                                       const QString& text)
    : OverlayQuestion(host, colourAt(palette::dialogSurface),
                      {.maxWidth = 440, .sideMargin = 24, .verticalMargin = std::nullopt}, false)
{
    setObjectName(QStringLiteral("deviceCommandConfirmDialog"));
    QWidget* card = this->card();
    auto* heading = makeLabel(title, 17, QFont::DemiBold, colourAt(palette::white), card);
    heading->setWordWrap(true);
    auto* question = makeLabel(text, 13, QFont::Normal, colourAt(palette::secondaryText), card);
    question->setObjectName(QStringLiteral("deviceCommandQuestion"));
    question->setWordWrap(true);
    // Both buttons end in choose() and differ only in the value, so the caller can't tell "Cancel"
    // from Escape.
    m_cancel = new DialogActionButton(
        CommonTexts::cancel(), [this] { choose(false); }, false, card);
    m_execute = new DialogActionButton(
        DeviceCommandTexts::execute(), [this] { choose(true); }, true, card);

    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);
    column->addWidget(heading);
    column->addWidget(question);
    column->addSpacing(12);
    auto* actions = new QHBoxLayout;
    actions->setSpacing(12);
    // The stretch in front pushes both buttons to the far end of the row, with "Execute" last.
    actions->addStretch(1);
    actions->addWidget(m_cancel);
    actions->addWidget(m_execute);
    column->addLayout(actions);
    // Makes Enter harmless: the command needs a deliberate move to the other button.
    setDefaultButton(m_cancel);
    fitToHost();
}

} // namespace zt
