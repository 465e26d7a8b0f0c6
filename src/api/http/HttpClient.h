#pragma once

#include "api/http/HttpInterceptor.h"

#include <QtCore/QFuture>
#include <QtCore/QObject>
#include <QtNetwork/QSslCertificate>

#include <memory>
#include <optional>
#include <vector>

class QNetworkAccessManager;

namespace zt {

struct HttpClientOptions
{
    // Far above any answer of the service: a body past it is a fault or an attack, and memory
    // must never hold it whole.
    static constexpr qint64 defaultMaxBodyBytes = 32 * 1024 * 1024;

    // With a trailing slash; request paths are appended to it as they are.
    QUrl baseUrl;
    HttpHeaders defaultHeaders;
    int connectTimeoutMs = 15000;
    // The longest silence while an answer is awaited; none waits for ever. A request may set
    // its own (HttpRequest::receiveTimeoutMs).
    std::optional<int> receiveTimeoutMs = 60000;
    // A longer answer body fails its request with HttpFailureKind::answerTooLarge; the reading
    // stops as soon as the limit is passed. A request may set a limit of its own.
    qint64 maxBodyBytes = defaultMaxBodyBytes;
    // Trusted besides the system's authorities.
    QList<QSslCertificate> extraCaCertificates;
    // Set when the address must not be used: every request then fails at once with it.
    std::optional<QString> refusal;
    // For hosts that get nothing of the console's: no cookies kept or sent, no remembered
    // sign-ins, and redirects followed while they stay as safe as the first request.
    bool anonymous = false;
};

// The defaults of every client of the service: JSON both ways and "X-Client: desktop".
HttpHeaders serviceDefaultHeaders();

// An HTTP client over one base address. Every answer with a status below 500 is delivered as an
// answer; 500 and above, answers without a status, time-outs, certificate and connection
// failures arrive as HttpFailure. All of it runs on the thread that owns the client.
// Whatever the method, the request leaves with its body (sendCustomRequest): a DELETE with a
// JSON body reaches the service whole.
class HttpClient : public QObject
{
public:
    explicit HttpClient(HttpClientOptions options, QObject* parent = nullptr);
    ~HttpClient() override;

    const HttpClientOptions& options() const { return m_options; }
    void addInterceptor(std::shared_ptr<HttpInterceptor> interceptor);

    QFuture<HttpResponse> send(HttpRequest request);

    // The full address of a request path on this client.
    QUrl urlFor(const HttpRequest& request) const;
    // Why a request must not leave: a path that climbs out of its segments or holds a control
    // character or a segment of blanks alone (encoded or not), a header that would split into
    // two. None for a request that may go.
    static std::optional<QString> unsafeRequest(const HttpRequest& request);

private:
    struct Outcome;
    void transport(const HttpRequest& request, std::function<void(Outcome)> done);
    void runHooks(size_t index, std::shared_ptr<Outcome> outcome,
                  std::shared_ptr<QPromise<HttpResponse>> promise);

    HttpClientOptions m_options;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::vector<std::shared_ptr<HttpInterceptor>> m_interceptors;
};

} // namespace zt
