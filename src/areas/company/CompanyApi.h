#pragma once

#include "app/state/Provider.h"

#include <QtCore/QFuture>

namespace zt {

class HttpClient;
struct CompanyDetails;

// The company calls on the main client. Paths are relative to the client's REST base.
class CompanyApi
{
public:
    explicit CompanyApi(HttpClient& client);

    // GET "company/public-profile": the profile of the caller's current company. The envelope is
    // not checked: an answer whose "data" is no object, a refusal included, fails with
    // JsonShapeFailure naming the path; answers of 500 and more and transport failures with
    // HttpFailure.
    QFuture<CompanyDetails> fetchCompanyPublicProfile();

private:
    HttpClient& m_client;
};

extern const Provider<CompanyApi> companyApiProvider;

} // namespace zt
