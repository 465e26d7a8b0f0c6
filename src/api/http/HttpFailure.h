#pragma once

#include "api/http/HttpResponse.h"
#include "base/Enumeration.h"

#include <QtCore/QException>

#include <optional>
#include <string>

namespace zt {

// How a request failed; the names are what the failure log line carries.
ZT_ENUM(HttpFailureKind, connectionTimeout, sendTimeout, receiveTimeout, badCertificate,
        badResponse, cancelled, connectionError, unknown)

// The failure of one request of an HTTP client: no answer, an answer of 500 or more, or an
// answer that a caller refused (the envelope check).
class HttpFailure : public QException
{
public:
    HttpFailure(HttpFailureKind kind, QString message, HttpRequest request,
                std::optional<HttpResponse> response = std::nullopt);

    HttpFailureKind kind() const { return m_kind; }
    const QString& message() const { return m_message; }
    const HttpRequest& request() const { return m_request; }
    const std::optional<HttpResponse>& response() const { return m_response; }
    // 0 without an answer.
    int status() const { return m_response ? m_response->status : 0; }

    // "HttpFailure(HttpFailureKind.badResponse, status: 503): message"
    QString toString() const;

    const char* what() const noexcept override { return m_what.c_str(); }
    void raise() const override { throw *this; }
    HttpFailure* clone() const override { return new HttpFailure(*this); }

private:
    HttpFailureKind m_kind;
    QString m_message;
    HttpRequest m_request;
    std::optional<HttpResponse> m_response;
    std::string m_what;
};

} // namespace zt
