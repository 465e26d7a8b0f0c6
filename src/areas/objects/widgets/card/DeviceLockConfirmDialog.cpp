/*
 * Builds a yes-or-no card in one of two forms and hands the answer back as a future. The form for
 * locking has a box to tick, the one for unlocking has none, and a null m_acknowledgement is how
 * refresh() and confirm() tell them apart. Each tick runs refresh(), which opens or closes the
 * main button, and confirm() tests the box once more before it answers. The buttons and the close
 * icon all end in choose().
 */
#include "areas/objects/widgets/card/DeviceLockConfirmDialog.h"

#include "areas/objects/texts/DeviceLockTexts.h"
#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Surface.h"
#include "kit/components/TooltipIconButton.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QLabel>

namespace zt {

namespace lock_confirm_dialog {

constexpr int kBadge = 72;

// The round badge with the lock, amber when the lock goes on.
Surface* makeBadge(bool lock, QWidget* parent)
{
    auto* badge = new Surface(parent);
    badge->setFixedSize(kBadge, kBadge);
    // Half the side as radius makes the square a circle: 72 / 2.0 = 36.
    badge->setRadius(kBadge / 2.0);
    badge->setFill(colourAt(palette::buttonSurface));
    auto* centre = new QHBoxLayout(badge);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(
        makeIcon(lock ? QStringLiteral("lock") : QStringLiteral("lockUnlocked"), 34,
                 lock ? colourAt(palette::warningAmber) : colourAt(palette::secondaryText), badge),
        0, Qt::AlignCenter);
    return badge;
}

} // namespace lock_confirm_dialog

QFuture<bool> DeviceLockConfirmDialog::ask(QWidget* context, bool lock)
{
    QWidget* host = context ? context->window() : nullptr;
    // The caller gets a finished future here, so its continuation runs the same way as after a
    // real "no".
    if (!host)
        return QtFuture::makeReadyFuture(false);
    auto* dialog = new DeviceLockConfirmDialog(host, lock);
    // The future is fetched before the dialog is presented, so nothing here touches the dialog
    // once it is on show.
    QFuture<bool> answer = dialog->answer();
    dialog->present();
    return answer;
}

DeviceLockConfirmDialog::DeviceLockConfirmDialog(QWidget* host, bool lock)
    : OverlayQuestion(host, colourAt(palette::dialogSurface),
                      {.maxWidth = kWidth, .sideMargin = 24, .verticalMargin = 16}, false)
{
    setObjectName(QStringLiteral("deviceLockConfirmDialog"));
    QWidget* card = this->card();
    auto* column = new QVBoxLayout(card);
    // The right margin is 12 so that the close icon sits nearer the edge; the body below adds 12
    // of its own on the right, which makes 24 on both sides and keeps the texts centred in the
    // card.
    column->setContentsMargins(24, 12, 12, 24);
    column->setSpacing(12);

    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    m_close = new TooltipIconButton(
        AppIconData{QStringLiteral("closeCircle")}, CommonTexts::close(), [this] { choose(false); },
        card);
    m_close->setIconSize(24);
    // The ring takes the icon's own colour, read back from the button.
    m_close->setKeyboardFocusRing(m_close->iconColour());
    bar->addWidget(m_close);
    column->addLayout(bar);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(0, 0, 12, 0);
    body->setSpacing(12);
    body->addWidget(lock_confirm_dialog::makeBadge(lock, card), 0, Qt::AlignHCenter);
    QLabel* title =
        makeLabel(lock ? DeviceLockTexts::lockQuestion() : DeviceLockTexts::unlockQuestion(), 20,
                  QFont::DemiBold, colourAt(palette::white), card);
    title->setObjectName(QStringLiteral("deviceLockQuestion"));
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    body->addWidget(title);
    QLabel* text = makeLabel(lock ? DeviceLockTexts::lockWarning() : DeviceLockTexts::unlockNote(),
                             14, QFont::Normal, colourAt(palette::secondaryText), card);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    body->addWidget(text);
    if (lock) {
        // The box and its text apart, so that a long text wraps instead of being cut; a click
        // on the text ticks the box as a click on the box does.
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        m_acknowledgement = new QCheckBox(card);
        m_acknowledgement->setObjectName(QStringLiteral("deviceLockAcknowledgement"));
        m_acknowledgement->setAccessibleName(DeviceLockTexts::lockAcknowledgement());
        QObject::connect(m_acknowledgement, &QCheckBox::toggled, this, [this] { refresh(); });
        row->addWidget(m_acknowledgement, 0, Qt::AlignTop);
        m_acknowledgementText = makeLabel(DeviceLockTexts::lockAcknowledgement(), 14, QFont::Normal,
                                          colourAt(palette::white), card);
        m_acknowledgementText->setWordWrap(true);
        // A plain label does not react to clicks, so its mouse events are sent through
        // eventFilter() of this dialog.
        m_acknowledgementText->installEventFilter(this);
        row->addWidget(m_acknowledgementText, 1);
        body->addLayout(row);
    }

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    m_cancel = new DialogActionButton(
        CommonTexts::cancel(), [this] { choose(false); }, false, card);
    m_confirm = new DialogActionButton(
        lock ? DeviceLockTexts::lock() : DeviceLockTexts::unlock(), [this] { confirm(); }, true,
        card);
    m_confirm->setObjectName(QStringLiteral("deviceLockConfirm"));
    buttons->addWidget(m_cancel, 1);
    buttons->addWidget(m_confirm, 1);
    body->addSpacing(4);
    body->addLayout(buttons);
    column->addLayout(body);

    // The default is the button that answers no, in both forms of the dialog.
    setDefaultButton(m_cancel);
    // refresh() writes to m_confirm, so it has to wait until that button exists. For locking it
    // starts the button disabled, as the box is not ticked yet; for unlocking it leaves it
    // enabled.
    refresh();
    // The fitting comes once the card holds all its content.
    fitToHost();
}

bool DeviceLockConfirmDialog::eventFilter(QObject* watched, QEvent* event)
{
    // While unlocking m_acknowledgementText is null and matches no watched object, so the box is
    // not touched when there is none. toggle() emits toggled, which runs refresh(); returning true
    // ends the event here.
    if (watched == m_acknowledgementText && event->type() == QEvent::MouseButtonRelease) {
        m_acknowledgement->toggle();
        return true;
    }
    return OverlayQuestion::eventFilter(watched, event);
}

void DeviceLockConfirmDialog::refresh()
{
    // No box means ready at once. With a box, unticked gives a disabled button at opacity 0.4 and
    // ticked an enabled one at 1.0.
    const bool ready = !m_acknowledgement || m_acknowledgement->isChecked();
    m_confirm->setPressable(ready);
    m_confirm->setEnabled(ready);
    // Until the box is ticked the button must not look as if it would lock.
    auto* dim = new QGraphicsOpacityEffect(m_confirm);
    dim->setOpacity(ready ? 1.0 : 0.4);
    // The widget owns its effect and deletes the one it had, so a new effect on each tick does not
    // pile up.
    m_confirm->setGraphicsEffect(dim);
}

void DeviceLockConfirmDialog::confirm()
{
    // The acknowledgement is the whole point of the question: without it, no lock.
    if (m_acknowledgement && !m_acknowledgement->isChecked())
        return;
    choose(true);
}

} // namespace zt
