#pragma once

#include <QtCore/QString>

namespace zt {

class JournalFilterNotifier;

// Stand-ins for three operations of the filter notifier that are built beside this table;
// when they land, JournalListActions.cpp calls them on the notifier and this file goes.
void loadMoreJournal(JournalFilterNotifier& notifier);
void toggleJournalEventCode(JournalFilterNotifier& notifier, const QString& code);
void setJournalObjectNumber(JournalFilterNotifier& notifier, const QString& number);

} // namespace zt
