/*
 * Draws the card from one provider state and redraws it whole on each change. start() subscribes
 * and draws first; render() then picks one of four views, builds a fresh SettingsCard for it and
 * drops the previous one. The widget pointers describe the latest render, so they are reset before
 * a view fills in those it uses. Clicks go to the provider's notifier, to the category editor or
 * to the restore question, and none of them edits the card's widgets directly.
 */
#include "areas/company/widgets/policies/IncidentRulesCard.h"

#include "app/time/TimeSourceProvider.h"
#include "areas/company/policies/EventPolicyNotifier.h"
#include "areas/company/texts/IncidentRulesTexts.h"
#include "areas/company/widgets/policies/EventPolicyEditor.h"
#include "areas/company/widgets/policies/RestoreDefaultsQuestion.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/SettingsCard.h"
#include "kit/components/SettingsNavRow.h"
#include "kit/components/TextLinkButton.h"
#include "kit/components/Toast.h"
#include "kit/widgets/SmallSpinner.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace zt {

IncidentRulesCard::IncidentRulesCard(ProviderScope& scope, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope),
      m_column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("incidentRulesCard"));
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(8);
}

void IncidentRulesCard::start()
{
    // The listener ignores the states it is handed, because render() reads the current one from
    // the scope. The first draw below and the later ones so share one path.
    keep(m_scope.listen(eventPolicyProvider,
                        [this](const EventPolicyState&, const EventPolicyState&) { render(); }));
    render();
}

QString IncidentRulesCard::messageText() const
{
    // The label exists only in the error and empty views; in the other two the text is empty.
    return m_message ? m_message->text() : QString();
}

void IncidentRulesCard::render()
{
    const EventPolicyState& state = m_scope.read(eventPolicyProvider);
    const QList<EventPolicyGroup> groups = groupEventPolicies(state);
    // The order decides when several conditions hold: a state that is loading and also carries an
    // error shows the spinner, and the empty note needs both to be absent.
    m_showing = state.loading      ? Showing::progress
                : state.error      ? Showing::error
                : groups.isEmpty() ? Showing::empty
                                   : Showing::groups;
    // Not at once: the card may be redrawn from a click on its own "Retry".
    for (QWidget* old : {m_card, static_cast<QWidget*>(m_restore)}) {
        if (old) {
            // deleteLater() keeps the widget alive until control returns to the event loop, so
            // hiding it takes it out of sight and frees its room in the column at once.
            old->hide();
            old->deleteLater();
        }
    }
    m_card = new SettingsCard(this);
    // The rows are children of the card that is about to go, so their pointers must not outlive
    // this call.
    m_rows.clear();
    m_restore = nullptr;
    m_retry = nullptr;
    m_message = nullptr;
    auto* card = static_cast<SettingsCard*>(m_card);
    const QColor grey = colourAt(palette::secondaryText);
    switch (m_showing) {
    case Showing::progress: {
        auto* holder = new QWidget(card);
        auto* centre = new QVBoxLayout(holder);
        centre->setContentsMargins(16, 16, 16, 16);
        centre->addWidget(new SmallSpinner(m_scope.read(timeSourceProvider), 20, 2,
                                           colourAt(accentColour()), holder),
                          0, Qt::AlignCenter);
        card->addRow(holder);
        break;
    }
    case Showing::error: {
        auto* row = new QWidget(card);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(16, 14, 16, 14);
        // The dereference relies on this view being chosen only when state.error is set.
        m_message = makeLabel(*state.error, 15, QFont::Normal, grey, row);
        m_message->setWordWrap(true);
        line->addWidget(m_message, 1);
        m_retry = new TextLinkButton(
            CommonTexts::retry(), [this] { m_scope.notifier(eventPolicyProvider).load(); }, row);
        line->addWidget(m_retry);
        card->addRow(row);
        break;
    }
    case Showing::empty: {
        m_message = makeLabel(IncidentRulesTexts::emptyCatalogue(), 15, QFont::Normal, grey, card);
        m_message->setWordWrap(true);
        m_message->setContentsMargins(16, 14, 16, 14);
        card->addRow(m_message);
        break;
    }
    case Showing::groups:
        for (const EventPolicyGroup& group : groups) {
            const QString title = eventGroupTitle(group.key, group.label());
            const QString key = group.key;
            // The click comes long after the local groups are gone, so the handler holds its own
            // copies of key and title. In the count text the first arg() fills the lowest numbered
            // marker: 3 incidents among 12 events put 3 there and 12 in the next.
            auto* row = new SettingsNavRow(
                title,
                IncidentRulesTexts::incidentCount()
                    .arg(group.incidentCount())
                    .arg(group.items.size()),
                [this, key, title] { EventPolicyEditor::open(this, m_scope, key, title); }, card);
            row->setObjectName(QStringLiteral("incidentRule_") + key);
            m_rows.append(row);
            card->addRow(row);
        }
        break;
    }
    // Index 0 puts the new card above whatever the column still holds, including old widgets
    // waiting for deletion.
    m_column->insertWidget(0, m_card);
    // One configured event is enough to offer the link, and an empty list gives false.
    const bool anyConfigured =
        std::any_of(state.items.cbegin(), state.items.cend(),
                    [](const EventPolicyItem& item) { return item.configured; });
    if (m_showing == Showing::groups && anyConfigured) {
        m_restore = new TextLinkButton(
            IncidentRulesTexts::restoreDefaults(), [this] { restoreDefaults(); }, this);
        m_restore->setObjectName(QStringLiteral("restoreDefaultsLink"));
        m_column->addWidget(m_restore, 0, Qt::AlignRight);
    }
}

void IncidentRulesCard::restoreDefaults()
{
    // A second call while the question is open returns here, so two questions never stand on top
    // of each other.
    if (m_asking)
        return;
    m_asking = true;
    auto* question = new RestoreDefaultsQuestion(window());
    question->open();
    question->answer().then(whileShown([this](bool restore) {
        // Cleared before the answer is looked at, so that after "Cancel" the link can ask again.
        m_asking = false;
        if (!restore)
            return;
        m_scope.notifier(eventPolicyProvider)
            .resetToDefaults()
            .then(whileShown([this](bool restored) {
                showToast(this,
                          restored ? IncidentRulesTexts::restored()
                                   : IncidentRulesTexts::restoreFailed(),
                          m_scope.read(timeSourceProvider));
            }));
    }));
}

} // namespace zt
