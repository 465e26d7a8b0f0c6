#pragma once

#include "api/live/LiveHandler.h"

#include <QtCore/QFuture>
#include <QtCore/QList>

namespace zt {

class ProviderScope;

// The forwarding engine's part of the alerts channel: "CMS_RELAY_CONFIG_CHANGED" names the
// workstation whose settings changed (a number as its text, none when absent), and every
// "JOURNAL_ENTRY_CREATED", relay-only or not, is forwarded at rank 1, after the journal.
QList<LiveHandler> relayLiveHandlers();

// As the console closes for an installation: whether the forwarding engine was ever made, and
// every receiver's channel stopped in turn (none is made for it).
bool isForwardingEngineMade(ProviderScope& scope);
QFuture<void> stopForwardingReceivers(ProviderScope& scope);

} // namespace zt
