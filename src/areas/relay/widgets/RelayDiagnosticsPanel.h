#pragma once

#include "kit/screen/Screen.h"

class QStackedLayout;

namespace zt {

class ExchangeLogView;
class ProviderScope;
class RelayFeedTab;
class SegmentedChoiceRow;
struct RelayState;

// What forwarding is doing on this workstation, at the bottom of the forwarding page: a card
// titled "Diagnostics" with the tabs "Feed" (the routed events and what became of each for
// every receiver) and "Exchange log" (the raw exchange with the receivers). It follows the
// engine's state as it is published; the chosen tab is its own and starts at the feed.
class RelayDiagnosticsPanel : public Screen
{
public:
    static constexpr int kFeedTab = 0;
    static constexpr int kExchangeLogTab = 1;
    static constexpr int kTabHeight = 260;

    RelayDiagnosticsPanel(ProviderScope& scope, QWidget* parent);

    int tab() const { return m_tab; }
    void selectTab(int tab);

    SegmentedChoiceRow* tabChoice() const { return m_tabChoice; }
    RelayFeedTab* feedTab() const { return m_feed; }
    ExchangeLogView* exchangeLogView() const { return m_log; }

protected:
    void start() override;

private:
    void showFeed(const RelayState& state);
    void showChange(const RelayState& before, const RelayState& next);

    ProviderScope& m_scope;
    int m_tab = kFeedTab;
    SegmentedChoiceRow* m_tabChoice;
    RelayFeedTab* m_feed;
    ExchangeLogView* m_log;
    QStackedLayout* m_tabs;
};

} // namespace zt
