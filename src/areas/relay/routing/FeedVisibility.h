#pragma once

#include "areas/relay/RelayState.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

// Which feed entries the diagnostics show. Only events of the Contact ID table show unless the
// operator asks for all: the backend also sends service events that no receiver gets.

// An entry's code is a CID-table event when some receiver's table gives it a rule, or, with no
// receiver tables at all, when the built-in table does. No code is never one.
bool isCidTableEvent(const RelayState& state, const std::optional<QString>& code);
// The whole feed with showAllFeedEvents, otherwise its CID-table events; in feed order.
QList<RelayFeedEntry> visibleFeedEntries(const RelayState& state);
// The entries outside the CID table, counted whether they show or not.
int hiddenFeedCount(const RelayState& state);

} // namespace zt
