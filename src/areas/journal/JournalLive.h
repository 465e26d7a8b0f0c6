#pragma once

#include "api/live/LiveHandler.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>

namespace zt {

// The journal's part of the alerts channel: "JOURNAL_ENTRY_CREATED" joins the live journal at
// rank 0, unless the entry is meant for the forwarding engine only (isRelayOnlyMessage).
QList<LiveHandler> journalLiveHandlers();

// A journal entry of sleep mode: its "eventCode", else its "code", begins with "SLEEP_MODE" in
// any case.
bool isSleepModeJournalEntry(const QJsonObject& message);

} // namespace zt
