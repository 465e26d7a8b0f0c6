#pragma once

#include "api/http/HttpResponse.h"

#include <QtCore/QJsonValue>
#include <QtCore/QString>

namespace zt {

// The "data" of an answer to a personal account's call. A status from 200 to 299 gives it
// (undefined when the body has none). Any other status is logged on one line, "✗ " + status +
// " " + path + " code=" + code + " :: " + the server's message, and thrown as
// PersonalAccountException with the text of its status (401 with code 2, 409, 403, 404), else
// the fallback; the server's own message goes to the log and the failure, never into the text
// the user reads. A 2xx body that is not JSON at all is no answer of the service (a proxy's
// page, a cut transfer): it fails as a bad response with the fallback rather than read as
// nothing.
QJsonValue unwrapPersonalAccountResponse(const HttpResponse& response, const QString& fallback);

// A text as a log line carries it: line breaks and other control characters as blanks, cut
// to a length the log can hold.
QString personalAccountLogText(const QString& text);

} // namespace zt
