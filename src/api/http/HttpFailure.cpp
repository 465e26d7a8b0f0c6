#include "api/http/HttpFailure.h"

namespace zt {

HttpFailure::HttpFailure(HttpFailureKind kind, QString message, HttpRequest request,
                         std::optional<HttpResponse> response)
    : m_kind(kind), m_message(std::move(message)), m_request(std::move(request)),
      m_response(std::move(response)), m_what(toString().toStdString())
{
}

QString HttpFailure::toString() const
{
    const QString status =
        m_response ? QString::number(m_response->status) : QStringLiteral("null");
    return QStringLiteral("HttpFailure(") + enumText(m_kind) + QStringLiteral(", status: ") +
           status + QStringLiteral("): ") + m_message;
}

} // namespace zt
