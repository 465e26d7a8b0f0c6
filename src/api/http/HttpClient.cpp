#include "api/http/HttpClient.h"
#include "api/http/HttpFileBody.h"
#include "app/async/Futures.h"
#include "l10n/texts/MessageTexts.h"

#include <QtCore/QTimer>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QSslConfiguration>

#include <algorithm>

namespace zt {

struct HttpClient::Outcome
{
    std::optional<HttpResponse> response;
    std::optional<HttpFailure> failure;
};

namespace {

struct TransportState
{
    bool waitingForAnswer = false;
    std::optional<HttpFailureKind> timedOut;
    QString sslError;
    // What has arrived of the body so far, taken out of the reply as it comes so that its
    // length is known at every step.
    QByteArray body;
    qint64 maxBodyBytes = 0;
    bool tooLarge = false;
};

HttpFailureKind kindOf(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::OperationCanceledError:
        return HttpFailureKind::cancelled;
    case QNetworkReply::SslHandshakeFailedError:
        return HttpFailureKind::badCertificate;
    case QNetworkReply::TimeoutError:
        return HttpFailureKind::receiveTimeout;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return HttpFailureKind::connectionError;
    case QNetworkReply::ProtocolFailure:
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
        return HttpFailureKind::badResponse;
    default:
        return HttpFailureKind::unknown;
    }
}

} // namespace

HttpHeaders serviceDefaultHeaders()
{
    return {{"Content-Type", "application/json"},
            {"Accept", "application/json"},
            {"X-Client", "desktop"}};
}

HttpClient::HttpClient(HttpClientOptions options, QObject* parent)
    : QObject(parent), m_options(std::move(options)),
      m_network(std::make_unique<QNetworkAccessManager>())
{
}

HttpClient::~HttpClient() = default;

void HttpClient::addInterceptor(std::shared_ptr<HttpInterceptor> interceptor)
{
    m_interceptors.push_back(std::move(interceptor));
}

std::optional<QString> HttpClient::unsafeRequest(const HttpRequest& request)
{
    // An id of "." or ".." walks the path up however it is encoded: URLs are decoded and their
    // dot segments folded on the way out (and by many servers), so "noda/../reboot" would reach
    // "reboot". No id is a dot segment, so such a request is never sent. Leading ".." segments
    // are no id: they climb from the base address on purpose (images beside the API).
    bool climbing = true;
    for (const QString& segment : request.path.split(u'/')) {
        const QString decoded = QUrl::fromPercentEncoding(segment.toUtf8());
        climbing = climbing && decoded == u"..";
        if (!climbing && (decoded == u"." || decoded == u".."))
            return QStringLiteral("the path holds a dot segment");
        // A line break or another control character names nothing, encoded or not, and may
        // end the request line at a server that decodes it. A segment of blanks alone is
        // trimmed away by some servers, and the next segment moves up into its place; blanks
        // inside a name are only encoded.
        if (std::any_of(decoded.cbegin(), decoded.cend(),
                        [](QChar c) { return c.category() == QChar::Other_Control; }))
            return QStringLiteral("the path holds a control character");
        if (!decoded.isEmpty() && decoded.trimmed().isEmpty())
            return QStringLiteral("the path holds a segment of blanks");
    }
    // A line break in a header value would end that header and start another.
    for (const auto& header : request.headers) {
        if (header.first.contains('\r') || header.first.contains('\n') ||
            header.second.contains('\r') || header.second.contains('\n') ||
            header.second.contains('\0'))
            return QStringLiteral("header %1 holds a line break")
                .arg(QString::fromLatin1(header.first));
    }
    return std::nullopt;
}

QUrl HttpClient::urlFor(const HttpRequest& request) const
{
    // Appended as text: resolving would swallow "." segments and re-read encoded ones.
    QUrl url(m_options.baseUrl.toString(QUrl::FullyEncoded) + request.path, QUrl::StrictMode);
    if (!request.query.isEmpty())
        url.setQuery(request.query);
    return url;
}

QFuture<HttpResponse> HttpClient::send(HttpRequest request)
{
    request.url = urlFor(request);
    for (const auto& header : m_options.defaultHeaders) {
        if (!request.header(header.first))
            request.setHeader(header.first, header.second);
    }
    for (const auto& interceptor : m_interceptors)
        interceptor->onRequest(request);

    auto promise = std::make_shared<QPromise<HttpResponse>>();
    promise->start();
    QFuture<HttpResponse> future = promise->future();
    transport(request, [this, promise](Outcome outcome) {
        runHooks(0, std::make_shared<Outcome>(std::move(outcome)), promise);
    });
    return future;
}

void HttpClient::runHooks(size_t index, std::shared_ptr<Outcome> outcome,
                          std::shared_ptr<QPromise<HttpResponse>> promise)
{
    if (index == m_interceptors.size()) {
        if (outcome->response)
            promise->addResult(*outcome->response);
        else
            promise->setException(std::make_exception_ptr(*outcome->failure));
        promise->finish();
        return;
    }
    HttpInterceptor& interceptor = *m_interceptors[index];
    QFuture<HttpResponse> next = outcome->response ? interceptor.onResponse(*outcome->response)
                                                   : interceptor.onError(*outcome->failure);
    next.then(guarded(this, [this, index, promise](QFuture<HttpResponse> done) {
        auto outcome = std::make_shared<Outcome>();
        try {
            outcome->response = done.result();
        } catch (const HttpFailure& failure) {
            outcome->failure = failure;
        } catch (...) {
            promise->setException(std::current_exception());
            promise->finish();
            return;
        }
        runHooks(index + 1, outcome, promise);
    }));
}

void HttpClient::transport(const HttpRequest& request, std::function<void(Outcome)> done)
{
    if (m_options.refusal) {
        Outcome refused;
        refused.failure =
            HttpFailure(HttpFailureKind::connectionError, *m_options.refusal, request);
        done(std::move(refused));
        return;
    }
    if (const auto unsafe = unsafeRequest(request)) {
        Outcome refused;
        refused.failure = HttpFailure(HttpFailureKind::unknown, *unsafe, request);
        done(std::move(refused));
        return;
    }
    QNetworkRequest networkRequest(request.url);
    for (const auto& header : request.headers)
        networkRequest.setRawHeader(header.first, header.second);
    networkRequest.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    if (m_options.anonymous) {
        networkRequest.setAttribute(QNetworkRequest::CookieLoadControlAttribute,
                                    QNetworkRequest::Manual);
        networkRequest.setAttribute(QNetworkRequest::CookieSaveControlAttribute,
                                    QNetworkRequest::Manual);
        networkRequest.setAttribute(QNetworkRequest::AuthenticationReuseAttribute,
                                    QNetworkRequest::Manual);
        // With no credentials to carry along, a redirect may be followed: on https (or the
        // same plain loopback scheme) like the first request.
        networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                    QNetworkRequest::NoLessSafeRedirectPolicy);
    } else {
        // A redirect comes back as an answer: nothing follows it, credentials included.
        networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                    QNetworkRequest::ManualRedirectPolicy);
    }
    if (!m_options.extraCaCertificates.isEmpty()) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(m_options.extraCaCertificates);
        networkRequest.setSslConfiguration(ssl);
    }

    QNetworkReply* reply = nullptr;
    if (request.fileBody) {
        // Read as the connection takes it, never whole: the file may be larger than memory.
        QIODevice* body = openHttpFileBody(*request.fileBody, nullptr);
        if (!body) {
            Outcome unreadable;
            unreadable.failure =
                HttpFailure(HttpFailureKind::unknown,
                            QStringLiteral("cannot read ") + request.fileBody->path, request);
            done(std::move(unreadable));
            return;
        }
        networkRequest.setHeader(QNetworkRequest::ContentLengthHeader, body->size());
        reply = m_network->sendCustomRequest(networkRequest, request.method, body);
        body->setParent(reply);
    } else {
        reply = m_network->sendCustomRequest(networkRequest, request.method, request.body);
    }
    auto state = std::make_shared<TransportState>();

    // One timer: the receive time-out, from the moment the request is handed over, restarted
    // once the connection stands and whenever something arrives; while a connection is being
    // made for the request, the connect time-out on top of it.
    // Qt 6.4 tells too little to do better: a request that goes over a connection kept open
    // from an earlier one hears of no handshake, and hears that it went out only once its
    // answer is in; one that opens a connection of its own hears so at once
    // (socketStartedConnecting), but may still be sent over another connection that came free
    // meanwhile, and then hears of no handshake either. Counting the connect time-out alone in
    // that case would cut a long answer short, so the whole allowance runs until the handshake
    // is heard of.
    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    const std::optional<int> receiveTimeout =
        request.receiveTimeoutMs ? request.receiveTimeoutMs : m_options.receiveTimeoutMs;
    state->waitingForAnswer = true;
    if (receiveTimeout)
        timer->start(*receiveTimeout);
    const int connectTimeout = m_options.connectTimeoutMs;
    QObject::connect(reply, &QNetworkReply::socketStartedConnecting, timer,
                     [timer, state, connectTimeout, receiveTimeout] {
                         state->waitingForAnswer = false;
                         timer->start(connectTimeout + receiveTimeout.value_or(0));
                     });
    QObject::connect(timer, &QTimer::timeout, reply, [reply, state] {
        state->timedOut = state->waitingForAnswer ? HttpFailureKind::receiveTimeout
                                                  : HttpFailureKind::connectionTimeout;
        reply->abort();
    });
    // Whichever comes first says the connection stands: the TLS handshake is done, or the
    // request (with or without a body) has gone out.
    auto connected = [timer, state, receiveTimeout] {
        if (state->waitingForAnswer)
            return;
        state->waitingForAnswer = true;
        if (receiveTimeout)
            timer->start(*receiveTimeout);
        else
            timer->stop();
    };
    QObject::connect(reply, &QNetworkReply::encrypted, timer, connected);
    QObject::connect(reply, &QNetworkReply::requestSent, timer, connected);
    QObject::connect(reply, &QNetworkReply::uploadProgress, timer, connected);
    // Something of the answer says the connection stands too, whichever carried it.
    auto heardFrom = [timer, state, receiveTimeout] {
        state->waitingForAnswer = true;
        if (receiveTimeout)
            timer->start(*receiveTimeout);
        else
            timer->stop();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, timer, heardFrom);
    QObject::connect(reply, &QNetworkReply::readyRead, timer, heardFrom);
    // An answer longer than the limit is refused as soon as that is known: from its announced
    // length before any of it is read, else once what has arrived passes the limit.
    state->maxBodyBytes = request.maxBodyBytes.value_or(m_options.maxBodyBytes);
    const auto refuseTooLarge = [reply, state] {
        state->tooLarge = true;
        state->body = QByteArray();
        reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, state, refuseTooLarge] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (!state->tooLarge && length.isValid() && length.toLongLong() > state->maxBodyBytes)
            refuseTooLarge();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, state, refuseTooLarge] {
        if (state->tooLarge)
            return;
        state->body += reply->readAll();
        if (state->body.size() > state->maxBodyBytes)
            refuseTooLarge();
    });
    QObject::connect(reply, &QNetworkReply::sslErrors, reply,
                     [state](const QList<QSslError>& errors) {
                         if (!errors.isEmpty())
                             state->sslError = errors.first().errorString();
                     });

    QObject::connect(reply, &QNetworkReply::finished, this, [reply, request, state, done] {
        reply->deleteLater();
        Outcome outcome;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!state->tooLarge) {
            state->body += reply->readAll();
            state->tooLarge = state->body.size() > state->maxBodyBytes;
        }
        if (state->tooLarge) {
            outcome.failure = HttpFailure(HttpFailureKind::answerTooLarge,
                                          MessageTexts::requestAnswerTooLarge(), request);
        } else if (status.isValid() && !state->timedOut) {
            HttpResponse response;
            response.status = status.toInt();
            response.headers = reply->rawHeaderPairs();
            response.body = std::move(state->body);
            response.request = request;
            if (response.status < 500) {
                outcome.response = std::move(response);
            } else {
                const QString reason =
                    reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
                outcome.failure = HttpFailure(
                    HttpFailureKind::badResponse,
                    QStringLiteral("HTTP %1 %2").arg(response.status).arg(reason).trimmed(),
                    request, response);
            }
        } else if (state->timedOut) {
            outcome.failure =
                HttpFailure(*state->timedOut, QStringLiteral("no answer in time"), request);
        } else {
            HttpFailureKind kind = kindOf(reply->error());
            QString message = reply->errorString();
            if (!state->sslError.isEmpty()) {
                kind = HttpFailureKind::badCertificate;
                message = state->sslError;
            }
            if (reply->error() == QNetworkReply::NoError) {
                kind = HttpFailureKind::badResponse;
                message = QStringLiteral("the answer had no status");
            }
            outcome.failure = HttpFailure(kind, message, request);
        }
        done(std::move(outcome));
    });
}

} // namespace zt
