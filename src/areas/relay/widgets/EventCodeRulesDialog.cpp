/*
 * Puts the rules panel of one receiver in a card over the host window, under a title and a close
 * button. The dialog keeps the receiver's id and looks it up again on each relay state change,
 * which either renames the title or closes the dialog. Every way of closing that is wired here
 * ends in dismiss, which stops the watch, hides the dialog and schedules its deletion.
 */
#include "areas/relay/widgets/EventCodeRulesDialog.h"

#include "areas/relay/RelayController.h"
#include "areas/relay/texts/EventCodeRuleTexts.h"
#include "areas/relay/widgets/EventCodeRulesPanel.h"
#include "areas/relay/widgets/RowText.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLineEdit>

namespace zt {

namespace {

constexpr int kCloseSize = 32;

QFont rulesTitleFont()
{
    QFont font;
    font.setPixelSize(18);
    font.setWeight(QFont::DemiBold);
    return font;
}

QString rulesTitleOf(const ReceiverConfig& receiver)
{
    return EventCodeRuleTexts::rulesDialogTitle().arg(receiver.displayName());
}

} // namespace

// The dialog deletes itself after closing, so a caller that keeps the returned pointer must not
// use it beyond that. Focus is set after present() so that the search field has the last word on
// where the keyboard goes.
EventCodeRulesDialog* EventCodeRulesDialog::openOver(QWidget* host, ProviderScope& scope,
                                                     const ReceiverConfig& receiver)
{
    auto* dialog = new EventCodeRulesDialog(host, scope, receiver);
    dialog->present();
    dialog->m_panel->searchField()->setFocus(Qt::PopupFocusReason);
    return dialog;
}

EventCodeRulesDialog::EventCodeRulesDialog(QWidget* host, ProviderScope& scope,
                                           const ReceiverConfig& receiver)
    : OverlayDialog(host, colourAt(palette::cardSurface),
                    {.maxWidth = kMaxWidth, .sideMargin = 24, .verticalMargin = 24}),
      m_receiverId(receiver.id)
{
    setObjectName(QStringLiteral("eventCodeRulesDialog"));
    // A card of another type simply keeps its own corners.
    if (auto* card = dynamic_cast<Surface*>(this->card()))
        card->setRadius(16);
    auto* column = new QVBoxLayout(this->card());
    column->setContentsMargins(0, 16, 0, 0);
    column->setSpacing(12);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(20, 0, 14, 0);
    titleRow->setSpacing(8);
    m_title = new RowText(rulesTitleFont(), colourAt(palette::white), 1, this->card());
    m_title->setText(rulesTitleOf(receiver));
    titleRow->addWidget(m_title, 1, Qt::AlignVCenter);
    // The button is a plain surface holding only an icon, so its tooltip, accessible name and
    // focus ring have to be given here. A radius of half its size, 16 of 32, makes it a circle.
    m_close = new Surface(this->card());
    m_close->setObjectName(QStringLiteral("codeRulesClose"));
    m_close->setFixedSize(kCloseSize, kCloseSize);
    m_close->setRadius(kCloseSize / 2.0);
    m_close->setHoverOverlay(colourAt(palette::white, 0.08));
    m_close->setToolTip(CommonTexts::close());
    m_close->setAccessibleName(CommonTexts::close());
    auto* closeRow = new QHBoxLayout(m_close);
    closeRow->setContentsMargins(0, 0, 0, 0);
    closeRow->addWidget(
        makeIcon(QStringLiteral("closeCircle"), 24, colourAt(palette::secondaryText), m_close), 0,
        Qt::AlignCenter);
    m_close->setOnPress([this] { dismiss(); });
    m_close->setKeyboardFocusRing(colourAt(palette::white));
    titleRow->addWidget(m_close, 0, Qt::AlignVCenter);
    column->addLayout(titleRow);

    m_panel = new EventCodeRulesPanel(scope, receiver.id, this->card());
    column->addWidget(m_panel, 1);

    // The lookup goes by id because the receiver passed in is only a snapshot; its name can change
    // while the dialog is open.
    m_watch =
        scope.listen(relayControllerProvider, [this](const RelayState&, const RelayState& after) {
            const std::optional<ReceiverConfig> now = after.receiverById(m_receiverId);
            if (!now) {
                dismiss();
                return;
            }
            m_title->setText(rulesTitleOf(*now));
        });
    fitToHost();
}

void EventCodeRulesDialog::dismiss()
{
    // The dialog lives on until the event loop deletes it, so a second request to close can still
    // arrive and must do nothing.
    if (m_closed)
        return;
    m_closed = true;
    m_watch.cancel();
    hide();
    // dismiss can be called from the close button's own press handler or from the state watch,
    // both of which belong to this dialog, so deleting it on the spot would pull them away while
    // they run.
    deleteLater();
}

} // namespace zt
