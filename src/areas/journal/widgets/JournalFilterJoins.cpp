/*
 * Three free functions with empty bodies: calling them leaves the notifier and the filter
 * unchanged.
 */
#include "areas/journal/widgets/JournalFilterJoins.h"

#include "areas/journal/JournalFilterNotifier.h"

namespace zt {

void loadMoreJournal(JournalFilterNotifier&) {}

void toggleJournalEventCode(JournalFilterNotifier&, const QString&) {}

void setJournalObjectNumber(JournalFilterNotifier&, const QString&) {}

} // namespace zt
