#pragma once

#include "api/ApiException.h"
#include "api/http/HttpResponse.h"

#include <QtCore/QString>

namespace zt {

// The exception for a refused account-management call; operation is the path below
// "account-management/" ("login-employee"). It logs the refusal with the raw envelope code, so
// a code the service sent as a text can be told from a number. The caller throws it.
ApiException accountApiError(const HttpResponse& response, const QString& operation,
                             const QString& text);

} // namespace zt
