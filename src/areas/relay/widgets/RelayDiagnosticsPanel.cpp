/*
 * Builds the diagnostics card and keeps its two views, the feed and the exchange log, in step with
 * the relay state. The constructor fills both from the state at hand, start fills them again and
 * subscribes, and from then on showChange passes on only the parts that differ. Presses go the
 * other way, from the views' callbacks to the relay controller. The chosen tab is kept in m_tab
 * and is not part of the relay state.
 */
#include "areas/relay/widgets/RelayDiagnosticsPanel.h"

#include "app/platform/Clipboard.h"
#include "app/platform/PlatformProviders.h"

#include "app/time/TimeSourceProvider.h"
#include "areas/relay/RelayController.h"
#include "areas/relay/routing/FeedVisibility.h"
#include "areas/relay/texts/RelayDiagnosticsTexts.h"
#include "areas/relay/widgets/ExchangeLogView.h"
#include "areas/relay/widgets/RelayFeedTab.h"
#include "areas/relay/widgets/SegmentedChoiceRow.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedLayout>

namespace zt {

RelayDiagnosticsPanel::RelayDiagnosticsPanel(ProviderScope& scope, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope)
{
    setObjectName(QStringLiteral("relayDiagnosticsPanel"));
    auto* card = new Surface(this);
    card->setFill(colourAt(palette::cardSurface));
    card->setBorder(colourAt(palette::border), 1);
    card->setRadius(12);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);

    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 12, 16, 16);
    column->setSpacing(8);
    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    QLabel* title = makeLabel(RelayDiagnosticsTexts::title(), 16, QFont::DemiBold,
                              colourAt(palette::white), card);
    header->addWidget(title, 1);
    m_tabChoice = new SegmentedChoiceRow(
        {RelayDiagnosticsTexts::feedTab(), RelayDiagnosticsTexts::exchangeLogTab()}, m_tab,
        [this](int tab) { selectTab(tab); }, card);
    m_tabChoice->setObjectName(QStringLiteral("relayDiagnosticsTabs"));
    header->addWidget(m_tabChoice, 0, Qt::AlignVCenter);
    column->addLayout(header);

    // The views' handlers hold a pointer to the caller's scope, not to the panel, so the scope
    // must outlive them.
    ProviderScope* scopeRef = &m_scope;
    m_feed = new RelayFeedTab(
        [scopeRef] {
            RelayController& relay = scopeRef->notifier(relayControllerProvider);
            // The flag is read at the press, so the press flips what the controller holds then,
            // not what the feed last showed.
            relay.setShowAllFeedEvents(!relay.state().showAllFeedEvents);
        },
        card);
    m_log = new ExchangeLogView(
        scope.read(timeSourceProvider),
        [scopeRef] { scopeRef->notifier(relayControllerProvider).clearExchangeLog(); },
        [scopeRef](const QString& text) { scopeRef->read(clipboardProvider).setText(text); }, card);
    auto* box = new QWidget(card);
    box->setFixedHeight(kTabHeight);
    m_tabs = new QStackedLayout(box);
    // The pages must be added in the order of kFeedTab (0) and kExchangeLogTab (1), and the labels
    // above listed in it too, because selectTab uses one number for both the choice row and the
    // stack.
    m_tabs->addWidget(m_feed);
    m_tabs->addWidget(m_log);
    column->addWidget(box);

    const RelayState& state = m_scope.read(relayControllerProvider);
    showFeed(state);
    m_log->setLog(state.exchangeLog);
}

void RelayDiagnosticsPanel::selectTab(int tab)
{
    // Another number is dropped before anything changes, so m_tab, the choice row and the stack
    // stay in agreement.
    if (tab != kFeedTab && tab != kExchangeLogTab)
        return;
    m_tab = tab;
    m_tabChoice->select(tab);
    m_tabs->setCurrentIndex(tab);
}

void RelayDiagnosticsPanel::start()
{
    // As it stands now: the panel may have been made a while before it is first shown.
    const RelayState& state = m_scope.read(relayControllerProvider);
    showFeed(state);
    m_log->setLog(state.exchangeLog);
    // showChange compares two states with each other, not with what the views show. Without the
    // fill above, a change made before this subscription would stay unseen until the same part
    // changed again.
    keep(m_scope.listen(
        relayControllerProvider,
        [this](const RelayState& before, const RelayState& next) { showChange(before, next); }));
}

void RelayDiagnosticsPanel::showFeed(const RelayState& state)
{
    m_feed->showFeed(visibleFeedEntries(state), hiddenFeedCount(state), state.showAllFeedEvents);
}

void RelayDiagnosticsPanel::showChange(const RelayState& before, const RelayState& next)
{
    // The state changes with every channel status too; the lists are shared between states
    // until they change, so telling them apart costs nothing.
    if (before.feed != next.feed || before.codeTables != next.codeTables ||
        before.showAllFeedEvents != next.showAllFeedEvents)
        showFeed(next);
    // Checked apart from the feed, so a new exchange does not lay out the feed again, nor a routed
    // event alone the log.
    if (before.exchangeLog != next.exchangeLog)
        m_log->setLog(next.exchangeLog);
}

} // namespace zt
