/*
 * Shows one receiver's fallback rule and sends changes of it to the relay controller. Data comes
 * in through setTable(), which keeps the rule and sets the text, the switch and the button from
 * it. The switch and the dialog only call setFallbackRule() with the receiver's id; neither
 * touches m_fallback, so the stored rule and the key text change only with the next setTable().
 */
#include "areas/relay/widgets/FallbackCodeRow.h"

#include "areas/relay/RelayController.h"
#include "areas/relay/texts/EventCodeRuleTexts.h"
#include "areas/relay/widgets/CidCodeEditDialog.h"
#include "areas/relay/widgets/RowText.h"
#include "areas/relay/widgets/RuleButtons.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "kit/components/ToggleSwitch.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

// What switching the fallback on gives: an alarm in a zone, forwarded.
const CidCodeRule kFallbackWhenSwitchedOn{132, false, true};
// Fills the dialog's eventKey; only the rule of the answer is saved.
const QString kFallbackKey = QStringLiteral("FALLBACK");

} // namespace

FallbackCodeRow::FallbackCodeRow(ProviderScope& scope, QString receiverId, QWidget* parent)
    : QWidget(parent), m_scope(scope), m_receiverId(std::move(receiverId))
{
    setObjectName(QStringLiteral("fallbackCodeRow"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 4, 4, 4);
    row->setSpacing(10);
    // The title takes the spare width, which keeps the key, the switch and the button at the right
    // edge.
    row->addWidget(makeLabel(EventCodeRuleTexts::fallbackTitle(), 14, QFont::Medium,
                             colourAt(palette::white), this),
                   1);
    m_key = new RowText(codeFont(14, QFont::Bold), colourAt(palette::white), 1, this);
    m_key->setAlignment(Qt::AlignRight);
    m_key->setFixedWidth(160);
    row->addWidget(m_key);
    m_toggle = new ToggleSwitch(false, colourAt(accentColour()), 0.75, this);
    m_toggle->setAccessibleName(EventCodeRuleTexts::fallbackTitle());
    // Switching off sends nullopt and the old rule is not remembered: switching on again sends
    // kFallbackWhenSwitchedOn, with 132, whatever code was there before.
    m_toggle->setOnToggled([this](bool on) {
        RelayController& relay = m_scope.notifier(relayControllerProvider);
        relay.setFallbackRule(m_receiverId,
                              on ? std::optional(kFallbackWhenSwitchedOn) : std::nullopt);
    });
    row->addWidget(m_toggle, 0, Qt::AlignVCenter);
    m_edit = new RuleIconButton(
        QStringLiteral("pen"), EventCodeRuleTexts::editCode(), [this] { editFallback(); }, this);
    row->addWidget(m_edit, 0, Qt::AlignVCenter);
    // Gives the text, the switch and the button one matching state until the first real table
    // comes.
    setTable(ReceiverCodeTable::empty());
}

void FallbackCodeRow::setTable(const ReceiverCodeTable& table)
{
    m_fallback = table.fallback;
    m_key->setText(m_fallback ? m_fallback->key() : EventCodeRuleTexts::notTransmitted());
    m_key->setColour(colourAt(m_fallback ? palette::white : palette::mutedText));
    m_toggle->setChecked(m_fallback.has_value());
    m_edit->setActive(m_fallback.has_value());
}

void FallbackCodeRow::editFallback()
{
    // The method is public, so it checks for a rule itself and does not rely on the button being
    // inactive.
    if (!m_fallback)
        return;
    // The answer comes through a callback, and the row may be deleted by then; the QPointer is
    // null in that case. An answer without a value changes nothing.
    const QPointer<FallbackCodeRow> self = this;
    CidCodeEditDialog::open(this,
                            CidCodeEditInput{.eventKey = kFallbackKey,
                                             .initialRule = m_fallback,
                                             .eventCodeFieldShown = false,
                                             .title = EventCodeRuleTexts::fallbackDialogTitle()},
                            [self](std::optional<CidCodeEditResult> result) {
                                if (!self || !result)
                                    return;
                                // The event code of the answer is the key, which a fallback does
                                // not need.
                                self->m_scope.notifier(relayControllerProvider)
                                    .setFallbackRule(self->m_receiverId, result->rule);
                            });
}

} // namespace zt
