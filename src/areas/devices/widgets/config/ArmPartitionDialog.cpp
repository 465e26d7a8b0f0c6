/*
 * Asks a yes or no question on a card over the window and delivers the answer through a future.
 * showArmPartitionDialog() finds the window, makes the dialog, takes its future and only then
 * presents it. Nothing is armed here: the caller acts on the answer.
 */
#include "areas/devices/widgets/config/ArmPartitionDialog.h"

#include "areas/devices/texts/DeviceConfigTexts.h"
#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/OverlayDialog.h"
#include "kit/components/Surface.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace arm_partition_dialog {

// The false given to the base is the answer for closing without a button, so a caller cannot tell
// that from Cancel.
class ArmPartitionDialog : public OverlayQuestion<bool>
{
public:
    ArmPartitionDialog(QWidget* host, std::optional<int> group)
        : OverlayQuestion(host, colourAt(palette::dialogSurface),
                          {.maxWidth = 440, .sideMargin = 16, .verticalMargin = 12}, false)
    {
        setObjectName(QStringLiteral("armPartitionDialog"));
        QWidget* card = this->card();
        auto* column = new QVBoxLayout(card);
        column->setContentsMargins(24, 24, 24, 24);
        column->setSpacing(12);
        QLabel* title = makeLabel(armPartitionTitle(group), 17, QFont::DemiBold,
                                  colourAt(palette::white), card);
        title->setObjectName(QStringLiteral("armPartitionTitle"));
        title->setWordWrap(true);
        column->addWidget(title);
        QLabel* question = makeLabel(DeviceConfigTexts::armQuestion(), 14, QFont::Normal,
                                     colourAt(palette::secondaryText), card);
        question->setWordWrap(true);
        column->addWidget(question);
        column->addSpacing(8);
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(12);
        // Both buttons answer through choose(), and they share the width equally through their
        // stretch of 1.
        auto* cancel = new DialogActionButton(
            CommonTexts::cancel(), [this] { choose(false); }, false, card);
        cancel->setObjectName(QStringLiteral("armCancel"));
        auto* arm = new DialogActionButton(
            DeviceConfigTexts::arm(), [this] { choose(true); }, true, card);
        arm->setObjectName(QStringLiteral("armConfirm"));
        buttons->addWidget(cancel, 1);
        buttons->addWidget(arm, 1);
        column->addLayout(buttons);
        // Enter alone never arms a group.
        setDefaultButton(cancel);
        // The card is fitted once all its content is in place, as the wrapped title and question
        // affect its height.
        fitToHost();
    }

    // Presenting is kept out of the constructor so that the future can be taken first.
    void start() { present(); }
};

} // namespace arm_partition_dialog

QString armPartitionTitle(std::optional<int> group)
{
    // This tests whether a number is present, not its value, so group 0 still gets the numbered
    // title.
    return group ? DeviceConfigTexts::armPartition(*group) : DeviceConfigTexts::armTitle();
}

QFuture<bool> showArmPartitionDialog(QWidget* context, std::optional<int> group)
{
    // The dialog covers the whole window of the context, not just the context widget. With no
    // context there is no host, and the future returned is already finished with false, so callers
    // need no special case.
    QWidget* host = context ? context->window() : nullptr;
    if (!host)
        return QtFuture::makeReadyFuture(false);
    auto* dialog = new arm_partition_dialog::ArmPartitionDialog(host, group);
    // The future is taken before the dialog starts, and the dialog is not touched after that.
    QFuture<bool> answer = dialog->answer();
    dialog->start();
    return answer;
}

} // namespace zt
