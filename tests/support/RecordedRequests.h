#pragma once

#include "api/http/HttpClient.h"
#include "api/http/HttpInterceptor.h"
#include "api/http/HttpRequest.h"

#include <QtCore/QList>

#include <memory>

namespace zt::testing {

// Every request of one client as it leaves, with the options it carries (its receive
// time-out, say), which the double on the other side cannot see.
class RecordedRequests : public HttpInterceptor
{
public:
    // Put on the client; the client keeps it as long as it lives.
    static std::shared_ptr<RecordedRequests> on(HttpClient& client)
    {
        auto recorder = std::make_shared<RecordedRequests>();
        client.addInterceptor(recorder);
        return recorder;
    }

    void onRequest(HttpRequest& request) override { m_requests.append(request); }

    const QList<HttpRequest>& requests() const { return m_requests; }
    void clear() { m_requests.clear(); }

private:
    QList<HttpRequest> m_requests;
};

} // namespace zt::testing
