#pragma once

#include "app/state/Provider.h"
#include "areas/journal/JournalExportFormat.h"

#include <QtCore/QFuture>
#include <QtCore/QList>

namespace zt {

class JournalApi;
struct EventCodeInfo;
struct JournalEventType;
struct JournalEventsPage;
struct JournalExportFile;
struct JournalFilterRequest;

// What the journal's notifiers and screens call; each call is JournalApi's of the same meaning
// (see there for what answers read as and how they fail). Nothing here shows anything.
class JournalRepository
{
public:
    explicit JournalRepository(JournalApi& api);

    QFuture<JournalEventsPage> filterEvents(const JournalFilterRequest& request);
    QFuture<QList<JournalEventType>> fetchJournalEventTypes();
    // Also what the forwarding console's code catalogue reads.
    QFuture<QList<EventCodeInfo>> fetchEventCodeDictionary();
    QFuture<JournalExportFile> requestJournalExport(const JournalFilterRequest& request,
                                                    JournalExportFormat format);

private:
    JournalApi& m_api;
};

extern const Provider<JournalRepository> journalRepositoryProvider;

} // namespace zt
