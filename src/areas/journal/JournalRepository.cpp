/*
 * A thin layer that passes each journal request on to JournalApi and returns its future unchanged,
 * so a failure surfaces where the caller reads the result.
 */
#include "areas/journal/JournalRepository.h"

#include "areas/journal/EventCodeInfo.h"
#include "areas/journal/JournalApi.h"
#include "areas/journal/JournalEventType.h"
#include "areas/journal/JournalEventsPage.h"
#include "areas/journal/JournalExportFile.h"
#include "areas/journal/JournalFilterRequest.h"

namespace zt {

const Provider<JournalRepository> journalRepositoryProvider{
    "journalRepositoryProvider",
    [](Ref& ref) { return std::make_shared<JournalRepository>(ref.read(journalApiProvider)); }};

// Only a reference is kept, so the api has to outlive the repository.
JournalRepository::JournalRepository(JournalApi& api) : m_api(api) {}

QFuture<JournalEventsPage> JournalRepository::filterEvents(const JournalFilterRequest& request)
{
    return m_api.postJournalFilter(request);
}

QFuture<QList<JournalEventType>> JournalRepository::fetchJournalEventTypes()
{
    return m_api.getJournalEventTypes();
}

// The notifier's loadEventCodeDictionary fills codeDictionary from this answer.
QFuture<QList<EventCodeInfo>> JournalRepository::fetchEventCodeDictionary()
{
    return m_api.getJournalEventCodes();
}

QFuture<JournalExportFile>
JournalRepository::requestJournalExport(const JournalFilterRequest& request,
                                        JournalExportFormat format)
{
    return m_api.requestJournalExport(request, format);
}

} // namespace zt
