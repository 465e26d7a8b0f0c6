/*
 * Shows and edits the event code rules of one receiver, reading them from the relay controller's
 * state. User actions call the controller; the resulting state change comes back through the watch
 * to stateChanged, which rebuilds the search index if needed, filters the list again and refreshes
 * what is on screen. reindex has to come before refilter, and both before showState, because the
 * list is filtered from the index and its rows are filled using the labels. Search text and tab
 * are the only view choices kept here, and refilter combines them.
 */
#include "areas/relay/widgets/EventCodeRulesPanel.h"

#include "app/async/Futures.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/relay/RelayController.h"
#include "areas/relay/codelist/EventCodeRuleRowData.h"
#include "areas/relay/texts/EventCodeRuleTexts.h"
#include "areas/relay/texts/RelayTexts.h"
#include "areas/relay/translation/KnownEventCodes.h"
#include "areas/relay/widgets/CidCodeEditDialog.h"
#include "areas/relay/widgets/CodeCategoryTabs.h"
#include "areas/relay/widgets/EventCodeRuleList.h"
#include "areas/relay/widgets/EventCodeRulesDialog.h"
#include "areas/relay/widgets/FallbackCodeRow.h"
#include "areas/relay/widgets/RuleButtons.h"
#include "areas/relay/widgets/RulelessCodesBanner.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/SmallSpinner.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStackedLayout>

namespace zt {

namespace {

// Compares the keys only. QMap keeps its keys sorted, so walking both in step is enough, and equal
// sizes mean the second iterator needs no end check. For example, {A: 1, B: 2} and {A: 5, B: 2}
// count as the same, while {A: 1, B: 2} and {A: 1, C: 2} do not.
bool sameCodesSeen(const QMap<QString, int>& before, const QMap<QString, int>& after)
{
    if (before.size() != after.size())
        return false;
    for (auto a = before.keyBegin(), b = after.keyBegin(); a != before.keyEnd(); ++a, ++b) {
        if (*a != *b)
            return false;
    }
    return true;
}

// Returns the box for the layout and hands the line edit back through field, which is set by the
// time the function returns, so the caller can connect to it at once.
QWidget* rulesSearchBox(QLineEdit*& field, QWidget* parent)
{
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("codeSearchBox"));
    box->setFixedHeight(40);
    box->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the border and background on the box; without it the children would
    // inherit the rule as well.
    box->setStyleSheet(QStringLiteral("#codeSearchBox { background: #0B1524; border-radius: 10px; "
                                      "border: 1px solid #1A2C3E; }"));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(8);
    row->addWidget(makeIcon(QStringLiteral("magnifier"), 18, colourAt(palette::mutedText), box));
    field = new QLineEdit(box);
    field->setObjectName(QStringLiteral("codeSearchField"));
    field->setPlaceholderText(EventCodeRuleTexts::searchHint());
    field->setFrame(false);
    // A search is a few words; a pasted page is not one.
    field->setMaxLength(200);
    field->setStyleSheet(QStringLiteral(
        "QLineEdit { background: transparent; color: white; border: none; font-size: 14px; }"));
    row->addWidget(field, 1);
    return box;
}

} // namespace

EventCodeRulesDialog* EventCodeRulesPanel::open(QWidget* anchor, ProviderScope& scope,
                                                const QString& receiverId)
{
    // A widget without a parent window is its own window, so the host is null only when the anchor
    // is.
    QWidget* host = anchor ? anchor->window() : nullptr;
    if (!host)
        return nullptr;
    const std::optional<ReceiverConfig> receiver =
        scope.read(relayControllerProvider).receiverById(receiverId);
    if (!receiver)
        return nullptr;
    return EventCodeRulesDialog::openOver(host, scope, *receiver);
}

EventCodeRulesPanel::EventCodeRulesPanel(ProviderScope& scope, QString receiverId, QWidget* parent)
    : QWidget(parent), m_scope(scope), m_receiverId(std::move(receiverId))
{
    setObjectName(QStringLiteral("eventCodeRulesPanel"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 0, 20, 16);
    column->setSpacing(10);

    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    top->addWidget(rulesSearchBox(m_searchField, this), 1);
    // A changed search gives a different list, so the old scroll position means nothing and the
    // list starts at its top. The handler uses m_list, which is created further down, so nothing
    // may set the field's text before then.
    QObject::connect(m_searchField, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_search = text;
        refilter(false);
    });
    // With no code and no rule to start from, the dialog has to show its event code field so that
    // a code can be entered.
    m_customCode = new RuleTextButton(
        EventCodeRuleTexts::customCode(), QStringLiteral("addCircle"),
        [this] { openCodeRuleDialog(std::nullopt, std::nullopt, true); }, this);
    m_customCode->setFixedHeight(40);
    top->addWidget(m_customCode);
    auto* refreshBox = new QWidget(this);
    refreshBox->setFixedSize(RuleIconButton::kSize, RuleIconButton::kSize);
    // The order in which the pages are added matters: showState selects them by number, 0 for the
    // button and 1 for the spinner.
    m_refreshSlot = new QStackedLayout(refreshBox);
    m_refresh = new RuleIconButton(
        QStringLiteral("refresh"), EventCodeRuleTexts::refreshCatalogue(),
        [this] { refreshCatalogue(); }, refreshBox);
    m_refreshSlot->addWidget(m_refresh);
    auto* spinnerBox = new QWidget(refreshBox);
    auto* spinnerRow = new QHBoxLayout(spinnerBox);
    spinnerRow->setContentsMargins(0, 0, 0, 0);
    m_spinner = new SmallSpinner(m_scope.read(timeSourceProvider), 18, 2, colourAt(accentColour()),
                                 spinnerBox);
    spinnerRow->addWidget(m_spinner, 0, Qt::AlignCenter);
    spinnerBox->setToolTip(EventCodeRuleTexts::refreshCatalogue());
    m_refreshSlot->addWidget(spinnerBox);
    top->addWidget(refreshBox, 0, Qt::AlignVCenter);
    column->addLayout(top);

    m_banner = new RulelessCodesBanner(
        [this] { m_scope.notifier(relayControllerProvider).acceptAllSuggestions(m_receiverId); },
        this);
    column->addWidget(m_banner);

    m_tabs = new CodeCategoryTabs(
        m_tab, [this](CodeListTab tab) { setTab(tab); }, this);
    column->addWidget(m_tabs);
    m_note = makeLabel(EventCodeRuleTexts::deviceCodeNote(), 12, QFont::Normal,
                       colourAt(palette::mutedText), this);
    m_note->setWordWrap(true);
    column->addWidget(m_note);

    m_fallback = new FallbackCodeRow(m_scope, m_receiverId, this);
    column->addWidget(m_fallback);
    auto* divider = new QWidget(this);
    divider->setFixedHeight(1);
    divider->setAttribute(Qt::WA_StyledBackground);
    divider->setStyleSheet(QStringLiteral("background: #1A2C3E;"));
    column->addWidget(divider);

    EventCodeRuleRowActions actions{
        .accept =
            [this](const QString& code) {
                m_scope.notifier(relayControllerProvider).acceptSuggestion(m_receiverId, code);
            },
        .setEnabled =
            [this](const QString& code, bool enabled) {
                // The rule is looked up at the press, so the switch acts on what is in effect now
                // and not on what the row last showed. The whole rule is stored again with only
                // the switch changed; if the code has lost its rule meanwhile, nothing happens.
                RelayController& relay = m_scope.notifier(relayControllerProvider);
                const std::optional<CidCodeRule> rule =
                    relay.state().codeTableFor(m_receiverId).effectiveRuleFor(code);
                if (rule)
                    relay.setCodeRule(m_receiverId, code, rule->withEnabled(enabled));
            },
        .edit =
            [this](const QString& code) {
                // The code may have no rule yet; the dialog then opens with an empty initial rule.
                // The event code field stays hidden because the row already fixes the code.
                const std::optional<CidCodeRule> rule = m_scope.read(relayControllerProvider)
                                                            .codeTableFor(m_receiverId)
                                                            .effectiveRuleFor(code);
                openCodeRuleDialog(code, rule, false);
            },
        .reset =
            [this](const QString& code) {
                m_scope.notifier(relayControllerProvider).resetCodeRule(m_receiverId, code);
            },
    };
    // The source reads m_labels each time a row is filled, so the member can be replaced by
    // reindex without telling the list.
    m_list = new EventCodeRuleList(
        actions,
        [this](const QString& code) {
            return eventCodeRuleRowFor(m_scope.notifier(relayControllerProvider), m_receiverId,
                                       m_labels, code);
        },
        this);
    column->addWidget(m_list, 1);

    m_watch = m_scope.listen(
        relayControllerProvider,
        [this](const RelayState& before, const RelayState& after) { stateChanged(before, after); });
    const RelayState& state = m_scope.read(relayControllerProvider);
    // Passing true forces the first build. Otherwise a state without known codes would equal the
    // still empty m_known, and the labels would never be made from the catalogue.
    reindex(state, true);
    refilter(false);
    showState(state);
    // The tab is unchanged here, so this only marks it as selected and settles whether the note
    // shows; the list is not filtered a second time.
    setTab(m_tab);
}

void EventCodeRulesPanel::setTab(CodeListTab tab)
{
    // Compared before m_tab is overwritten. Choosing the current tab again therefore leaves the
    // list and its scroll position alone.
    const bool changed = tab != m_tab;
    m_tab = tab;
    m_tabs->setSelected(tab);
    m_note->setVisible(tab != CodeListTab::category);
    if (changed)
        refilter(false);
}

CidCodeEditDialog*
EventCodeRulesPanel::openCodeRuleDialog(const std::optional<QString>& eventKey,
                                        const std::optional<CidCodeRule>& initialRule,
                                        bool eventCodeFieldShown)
{
    // The answer arrives later, when the panel may already be gone; the guarded pointer is then
    // null and the answer is dropped. An empty result stores nothing.
    const QPointer<EventCodeRulesPanel> self = this;
    return CidCodeEditDialog::open(this,
                                   CidCodeEditInput{.eventKey = eventKey,
                                                    .initialRule = initialRule,
                                                    .eventCodeFieldShown = eventCodeFieldShown,
                                                    .title = std::nullopt},
                                   [self](std::optional<CidCodeEditResult> result) {
                                       if (!self || !result)
                                           return;
                                       // Stored under the code in the answer and not under
                                       // eventKey, which is empty for a custom code.
                                       self->m_scope.notifier(relayControllerProvider)
                                           .setCodeRule(self->m_receiverId, result->eventCode,
                                                        result->rule);
                                   });
}

void EventCodeRulesPanel::refreshCatalogue()
{
    // The outcome is read from the relay state and not from the future. startError can hold other
    // failures too, so the toast appears only when its text is the catalogue one, and not while a
    // load is still running. If the panel is gone by then, OwnerGone ends the chain quietly.
    RelayController& relay = m_scope.notifier(relayControllerProvider);
    TimeSource* time = &m_scope.read(timeSourceProvider);
    relay.refreshCodeCatalogue()
        .then(guarded(this,
                      [this, time](QFuture<void>) {
                          // The engine keeps the failure in its state; the operator who asked
                          // for the refresh is told here.
                          const RelayState& state = m_scope.read(relayControllerProvider);
                          if (!state.catalogueLoading && state.startError &&
                              *state.startError == RelayTexts::codeCatalogueUnavailable())
                              showToast(this, *state.startError, *time);
                      }))
        .onFailed([](const OwnerGone&) {});
}

QSize EventCodeRulesPanel::sizeHint() const
{
    return {680, kPreferredHeight};
}

void EventCodeRulesPanel::stateChanged(const RelayState& before, const RelayState& after)
{
    // The steps run from rare to frequent changes. A rule switched off alters codeTables but
    // usually not the known codes: reindex then updates the banner and returns false, and the list
    // keeps its codes. showState runs every time, since the rows also show counts that change with
    // each event. When the list does change, it keeps its position, because the operator did not
    // ask for a new one.
    const bool catalogueChanged = before.codeCatalogue != after.codeCatalogue;
    // Counts change with every routed event; only a code seen for the first time is news here.
    if (catalogueChanged || before.codeTables != after.codeTables ||
        !sameCodesSeen(before.observedCodes, after.observedCodes)) {
        if (reindex(after, catalogueChanged))
            refilter(true);
    }
    showState(after);
}

bool EventCodeRulesPanel::reindex(const RelayState& state, bool catalogueChanged)
{
    QStringList known = allKnownEventCodes(state);
    // The comparison includes the order, so the same codes in a different order also count as a
    // new list.
    const bool relist = catalogueChanged || known != m_known;
    if (relist) {
        // m_index is built from the two members above it, so they have to be replaced first. The
        // local list is empty of meaning after the move.
        m_known = std::move(known);
        m_labels = CodeLabels(state.codeCatalogue);
        m_index = CodeSearchIndex(m_known, m_labels);
    }
    // Counted even when the list stays the same: giving a known code its first rule changes this
    // number but not the codes. At 0 the banner disappears.
    const int without =
        int(m_scope.notifier(relayControllerProvider).codesWithoutRule(m_receiverId).size());
    m_banner->setCount(without);
    m_banner->setVisible(without > 0);
    return relist;
}

void EventCodeRulesPanel::refilter(bool keepPosition)
{
    // The one place where the list gets its codes, so tab and search always apply together.
    m_list->setCodes(m_index.visible(m_tab, m_search), keepPosition);
}

void EventCodeRulesPanel::showState(const RelayState& state)
{
    m_fallback->setTable(state.codeTableFor(m_receiverId));
    const bool loading = state.catalogueLoading;
    m_refresh->setActive(!loading);
    m_refreshSlot->setCurrentIndex(loading ? 1 : 0);
    // Comes after any reindex and refilter, so the rows are filled with the current labels and
    // codes.
    m_list->refreshRows();
}

} // namespace zt
