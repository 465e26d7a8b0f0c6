/*
 * Puts a yes-or-no question over the window of the caller's widget and hands the answer back as a
 * future. confirmConfigDeletion finds the window, builds the dialog on it, takes the dialog's
 * future and then presents it. Both buttons answer through choose(): false from cancel, true from
 * the red one. With no widget to find a window from, no dialog is made and the future returned has
 * already finished with false.
 */
#include "areas/devices/widgets/config/ConfigDeletionConfirm.h"

#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/OverlayDialog.h"
#include "kit/components/Surface.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace config_deletion_confirm {

// "Delete" in red with a white label, whatever the console's accent.
Surface* makeDeleteButton(const QString& text, std::function<void()> onPress, QWidget* parent)
{
    auto* button = new Surface(parent);
    button->setObjectName(QStringLiteral("deletionConfirm"));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The same height as the DialogActionButton that stands beside it, so that the two line up.
    button->setFixedHeight(DialogActionButton::kHeight);
    button->setRadius(10);
    button->setFill(colourAt(palette::accentRed));
    button->setKeyboardFocusRing(colourAt(palette::white));
    // The text sits in a child label, so the button has to be given its name for screen readers
    // separately.
    button->setAccessibleName(text);
    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(16, 0, 16, 0);
    QLabel* label = makeLabel(text, 17, 600, colourAt(palette::white), button);
    label->setAlignment(Qt::AlignCenter);
    row->addWidget(label);
    button->setOnPress(std::move(onPress));
    return button;
}

class ConfigDeletionConfirmDialog : public OverlayQuestion<bool>
{
public:
    ConfigDeletionConfirmDialog(QWidget* host, const QString& title, const QString& text,
                                const QString& yes)
        : OverlayQuestion(host, colourAt(palette::dialogSurface),
                          {.maxWidth = 440, .sideMargin = 16, .verticalMargin = 12}, false)
    {
        setObjectName(QStringLiteral("configDeletionConfirm"));
        QWidget* card = this->card();
        auto* column = new QVBoxLayout(card);
        column->setContentsMargins(24, 24, 24, 24);
        column->setSpacing(12);
        // The text may name a record in the device's words: it goes in cut and breakable.
        QLabel* heading = makeLabel(roomText(title, text_room::line), 17, QFont::DemiBold,
                                    colourAt(palette::white), card);
        heading->setWordWrap(true);
        column->addWidget(heading);
        QLabel* body = makeLabel(roomText(text, text_room::panel), 14, QFont::Normal,
                                 colourAt(palette::secondaryText), card);
        body->setObjectName(QStringLiteral("configDeletionText"));
        body->setWordWrap(true);
        column->addWidget(body);
        column->addSpacing(8);
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(12);
        auto* cancel = new DialogActionButton(
            CommonTexts::cancel(), [this] { choose(false); }, false, card);
        cancel->setObjectName(QStringLiteral("deletionCancel"));
        Surface* remove = makeDeleteButton(
            yes, [this] { choose(true); }, card);
        // Equal stretch on both buttons splits the row in half, however long the caller's own
        // label is.
        buttons->addWidget(cancel, 1);
        buttons->addWidget(remove, 1);
        column->addLayout(buttons);
        // Cancel is the default, so an Enter pressed without reading keeps the record.
        setDefaultButton(cancel);
        fitToHost();
    }

    void start() { present(); }
};

} // namespace config_deletion_confirm

QFuture<bool> confirmConfigDeletion(QWidget* context, const QString& title, const QString& text,
                                    const std::optional<QString>& yes)
{
    // window() returns the widget itself when it is already top-level, so the host is null only
    // for a null context.
    QWidget* host = context ? context->window() : nullptr;
    if (!host)
        return QtFuture::makeReadyFuture(false);
    // Only an absent label falls back to the standard one: an empty string counts as given and
    // would leave the button blank.
    auto* dialog = new config_deletion_confirm::ConfigDeletionConfirmDialog(
        host, title, text, yes.value_or(CommonTexts::remove()));
    // Taken before the dialog is presented, so that nothing has to be asked of the dialog once it
    // is running.
    QFuture<bool> answer = dialog->answer();
    dialog->start();
    return answer;
}

} // namespace zt
