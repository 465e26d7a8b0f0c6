/*
 * Builds the failure's text form, writing "null" for the status when there is no response; the
 * base class is initialised before the response moves into its member.
 */
#include "api/http/HttpFailure.h"

#include <utility>

namespace zt {

HttpFailure::HttpFailure(HttpFailureKind kind, QString message, HttpRequest request,
                         std::optional<HttpResponse> response)
    : Failure("HttpFailure",
              enumText(kind) + QStringLiteral(", status: ") +
                  (response ? QString::number(response->status) : QStringLiteral("null")),
              std::move(message)),
      m_kind(kind), m_request(std::move(request)), m_response(std::move(response))
{
}

} // namespace zt
