#pragma once

#include "api/envelope/ResponseEnvelope.h"
#include "areas/relay/api/RelayConfigException.h"

#include <QtCore/QString>

#include <optional>

namespace zt {

class HttpFailure;
class Text;
struct HttpResponse;

// How the forwarding calls read the server's answers. They do not use the common envelope
// check as it stands: each status has its own failure here.

// The server's own explanation: the first non-null of "message", "error" and "detail" of a JSON
// object body, in its text form and trimmed; none when that is empty or the body is no object.
std::optional<QString> serverErrorText(const HttpResponse& response);

// Passes an answer that envelopeAccepts. Otherwise throws RelayConfigException: forbidden for
// 401 and 403, unavailable for any other status (a 2xx that carries a refusal code included),
// with the server's text or "Error during <operation>: <status>".
void checkRelayAnswer(const HttpResponse& response, const Text& operation);

// A failure of the HTTP client as unavailable, with the client's message or "the network is
// unavailable".
RelayConfigException relayClientFailure(const HttpFailure& failure);

// The user's text for a failed call: the fixed text of notRegistered, the forbidden text (or
// "No access to the integration settings"), or the fallback. The exception's own message goes
// to the log only.
QString relayErrorText(const RelayConfigException& failure, const QString& fallback,
                       const std::optional<QString>& forbidden = std::nullopt);

} // namespace zt
