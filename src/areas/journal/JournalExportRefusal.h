#pragma once

#include "api/http/HttpResponse.h"
#include "base/Failure.h"

namespace zt {

// The service answered a journal export with a refusal (a status of 400 or more that the client
// hands back as an answer). Its message is the text chosen for the status: the access-denied
// text for 403, "Could not export the log (code N)." otherwise.
class JournalExportRefusal : public Failure
{
public:
    explicit JournalExportRefusal(int status);

    int status() const { return m_status; }

private:
    int m_status;
};

// Returns for a status below 400; otherwise logs the service's "message", when its body is a
// JSON object carrying one, and throws JournalExportRefusal.
void checkJournalExportResponse(const HttpResponse& answer);

} // namespace zt
