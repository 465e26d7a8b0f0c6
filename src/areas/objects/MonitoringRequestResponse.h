#pragma once

#include "areas/objects/MonitoringRequest.h"

namespace zt {

struct HttpResponse;

// The answer to an approve or a reject, whatever its status: code 0 (or none) with a "data"
// object is the decided request. Anything else is logged and thrown as a
// MonitoringRequestException with the text of its code and the service's "message"; a "code"
// that is not a number fails with JsonShapeFailure("code").
MonitoringRequest readMonitoringRequestResponse(const HttpResponse& response);

// The text of a refused decision, by the service's code.
QString monitoringRequestFailureText(int code);

} // namespace zt
