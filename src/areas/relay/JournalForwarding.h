#pragma once

#include <QtCore/QJsonObject>

namespace zt {

class ProviderScope;

// Hands a copy of a live journal entry's "payload" object to the forwarding engine, relay-only
// or not, without waiting for the receivers. A payload that is no object is ignored; a refusal
// of the engine is logged, never thrown, so one bad entry cannot stop the alerts channel.
void forwardJournalEntry(ProviderScope& scope, const QJsonObject& message);

} // namespace zt
