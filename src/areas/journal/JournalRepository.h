#pragma once

#include "app/state/Provider.h"

#include <QtCore/QFuture>
#include <QtCore/QList>

namespace zt {

class HttpClient;
struct EventCodeInfo;
struct JournalEventsPage;
struct JournalFilterRequest;

// The journal's calls on the main client. Paths are relative to the client's REST base.
class JournalRepository
{
public:
    explicit JournalRepository(HttpClient& client);

    // GET "journal/dictionary/event-codes": the entries of "data" in the service's order, an
    // absent or null "data" reading as none; elements that are not objects are skipped. A refusal
    // (an answer outside 2xx or with an error code), a body that is no object or a "data" that is
    // no list fails with HttpFailure, as do answers of 500 and more and transport failures.
    QFuture<QList<EventCodeInfo>> fetchEventCodeDictionary();
    // POST "journal/filter" with the request's body. Neither the status nor the envelope's code
    // is looked at: an answer below 500 reads as a page (JournalEventsPage::fromBody), and a page
    // that does not read fails with JsonShapeFailure.
    QFuture<JournalEventsPage> filterEvents(const JournalFilterRequest& request);

private:
    HttpClient& m_client;
};

extern const Provider<JournalRepository> journalRepositoryProvider;

} // namespace zt
