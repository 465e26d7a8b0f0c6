#pragma once

#include "api/http/HttpResponse.h"
#include "base/Enumeration.h"
#include "base/Failure.h"

#include <optional>

namespace zt {

// How a request failed; the names are what the failure log line carries.
// answerTooLarge: the body passed the client's limit and its reading was stopped.
ZT_ENUM(HttpFailureKind, connectionTimeout, sendTimeout, receiveTimeout, badCertificate,
        badResponse, cancelled, connectionError, answerTooLarge, unknown)

// The failure of one request of an HTTP client: no answer, an answer of 500 or more, or an
// answer that a caller refused (the envelope check). Its text form:
// "HttpFailure(HttpFailureKind.badResponse, status: 503): message".
class HttpFailure : public Failure
{
public:
    HttpFailure(HttpFailureKind kind, QString message, HttpRequest request,
                std::optional<HttpResponse> response = std::nullopt);

    HttpFailureKind kind() const { return m_kind; }
    const HttpRequest& request() const { return m_request; }
    const std::optional<HttpResponse>& response() const { return m_response; }
    // 0 without an answer.
    int status() const { return m_response ? m_response->status : 0; }

private:
    HttpFailureKind m_kind;
    HttpRequest m_request;
    std::optional<HttpResponse> m_response;
};

} // namespace zt
