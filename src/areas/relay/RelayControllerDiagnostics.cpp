// The controller's operations for the diagnostics panel.
#include "areas/relay/RelayController.h"
#include "areas/relay/engine/ExchangeLog.h"

namespace zt {

void RelayController::setShowAllFeedEvents(bool showAll)
{
    setState(state().copyWith([showAll](RelayState& s) { s.showAllFeedEvents = showAll; }));
}

void RelayController::clearExchangeLog()
{
    m_exchangeLog->clear();
    setState(state().copyWith([](RelayState& s) { s.exchangeLog.clear(); }));
}

} // namespace zt
