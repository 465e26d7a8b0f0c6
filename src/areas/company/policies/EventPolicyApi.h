#pragma once

#include "app/state/Provider.h"
#include "areas/company/policies/EventPolicyItem.h"

#include <QtCore/QFuture>
#include <QtCore/QList>
#include <QtCore/QStringList>

namespace zt {

class HttpClient;

// The event-policy calls on the main client. Every 2xx answer passes, whatever its envelope's
// code; any other answer fails with HttpFailure and the call's own message. The payload is
// the body's "data" when the body is an object, else the body; a payload that is no list lists
// nothing.
class EventPolicyApi
{
public:
    explicit EventPolicyApi(HttpClient& client);

    // GET "event-policies/sources": each element in its text form.
    QFuture<QStringList> fetchSources();
    // GET "event-policies/catalog?sourceKind=…": the items with a code, read for the kind. An
    // element that is no object, or a malformed flag, fails with JsonShapeFailure.
    QFuture<QList<EventPolicyItem>> fetchCatalog(const QString& sourceKind);
    // PUT "event-policies/batch" with one entry per item, in order; nothing is sent for none.
    QFuture<void> saveBatch(const QList<EventPolicyItem>& changed);
    // DELETE "event-policies?sourceKind=…": the kind's rules back to the service's defaults.
    QFuture<void> resetSource(const QString& sourceKind);

private:
    HttpClient& m_client;
};

extern const Provider<EventPolicyApi> eventPolicyApiProvider;

} // namespace zt
