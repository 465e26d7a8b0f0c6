#pragma once

#include "areas/relay/model/CidCodeRule.h"
#include "areas/relay/model/ReceiverCodeTable.h"
#include "areas/relay/translation/CidSuggestion.h"

#include <QtCore/QFuture>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <optional>

namespace zt {

class EngineAccess;
class RelayController;

// Each receiver's Contact ID rules as the operator changes them, the rules proposed for codes
// that have none, and the event-code catalogue fetched from the service. A change of a table is
// in the state at once, so that two changes in a row build on each other; it is then stored, and
// the receiver, when it is in the list, is saved on the server with its table as the state then
// holds it.
class CodeRules
{
public:
    // alive turns false when the controller's destructor begins.
    CodeRules(RelayController& engine, EngineAccess& access, std::shared_ptr<bool> alive);

    // The future settles after the server save and does not fail: the save reports its own
    // failures in the state.
    QFuture<void> saveTable(const QString& receiverId, const ReceiverCodeTable& table);
    // A rule equal to the code's built-in one removes the override instead.
    QFuture<void> setRule(const QString& receiverId, const QString& eventCode,
                          const CidCodeRule& rule);
    QFuture<void> resetRule(const QString& receiverId, const QString& eventCode);
    // None: events without a rule are not forwarded.
    QFuture<void> setFallback(const QString& receiverId, const std::optional<CidCodeRule>& rule);
    // None when the code, as written, has a rule in the receiver's table.
    std::optional<CidSuggestion> suggestionFor(const QString& receiverId,
                                               const QString& eventCode) const;
    // The known codes, sorted, that have no rule there and for which a rule can be proposed.
    QStringList codesWithoutRule(const QString& receiverId) const;
    // Nothing when the code has meanwhile got a rule.
    QFuture<void> acceptSuggestion(const QString& receiverId, const QString& eventCode);
    // Every proposal at once, in one save and one server save.
    QFuture<void> acceptAllSuggestions(const QString& receiverId);
    // Fetches the service's event-code dictionary and stores it as the catalogue. Never fails:
    // catalogueLoading shows it running, startError says why it failed, and the catalogue then
    // stays as it was. A call while one runs joins it.
    QFuture<void> refreshCatalogue();

private:
    RelayController& m_engine;
    EngineAccess& m_access;
    std::shared_ptr<bool> m_alive;
    // The catalogue refresh under way.
    QFuture<void> m_catalogueRefresh;
};

} // namespace zt
