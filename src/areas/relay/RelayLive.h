#pragma once

#include "api/live/LiveHandler.h"

#include <QtCore/QList>

namespace zt {

// The forwarding engine's part of the alerts channel: "CMS_RELAY_CONFIG_CHANGED" names the
// workstation whose settings changed (a number as its text, none when absent), and every
// "JOURNAL_ENTRY_CREATED", relay-only or not, is forwarded at rank 1, after the journal.
QList<LiveHandler> relayLiveHandlers();

} // namespace zt
