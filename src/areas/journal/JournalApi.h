#pragma once

#include "app/state/Provider.h"
#include "areas/journal/JournalExportFormat.h"

#include <QtCore/QFuture>
#include <QtCore/QList>

namespace zt {

class HttpClient;
struct EventCodeInfo;
struct JournalEventType;
struct JournalEventsPage;
struct JournalExportFile;
struct JournalFilterRequest;

// The journal's calls on the main client: their paths and the shapes of their answers. Paths
// are relative to the client's REST base. Each call fails with HttpFailure for an answer of 500
// and more or a transport failure, as the client does.
class JournalApi
{
public:
    explicit JournalApi(HttpClient& client);

    // POST "journal/filter" with the request's body, paging included. A refusal (an answer
    // outside 2xx or with an error code in its envelope) fails with HttpFailure carrying the
    // answer: read as a page, it would show an empty journal as if nothing had happened. A page
    // that does not read fails with JsonShapeFailure (JournalEventsPage::fromBody).
    QFuture<JournalEventsPage> postJournalFilter(const JournalFilterRequest& request);
    // GET "journal/dictionary/types": every element of "data" must read as a type
    // (JournalEventType::fromJson) and "data" must be a list or absent, or the whole answer fails
    // with JsonShapeFailure; a refusal fails with HttpFailure.
    QFuture<QList<JournalEventType>> getJournalEventTypes();
    // GET "journal/dictionary/event-codes": as the types, every element an object read by
    // EventCodeInfo::fromJson.
    QFuture<QList<EventCodeInfo>> getJournalEventCodes();
    // POST "journal/filter/export?format=…" with the request's body without paging. A status of
    // 400 and more fails with JournalExportRefusal (checkJournalExportResponse); the file's
    // name is the one "content-disposition" proposes, made safe, else "journal." + extension.
    QFuture<JournalExportFile> requestJournalExport(const JournalFilterRequest& request,
                                                    JournalExportFormat format);

private:
    HttpClient& m_client;
};

extern const Provider<JournalApi> journalApiProvider;

} // namespace zt
