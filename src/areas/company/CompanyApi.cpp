#include "areas/company/CompanyApi.h"

#include "api/ApiClients.h"
#include "api/envelope/JsonShapeFailure.h"
#include "api/envelope/ResponseEnvelope.h"
#include "api/http/SendAndRead.h"
#include "areas/company/CompanyDetails.h"
#include "l10n/texts/MessageTexts.h"

#include <QtCore/QJsonObject>

namespace zt {

const Provider<CompanyApi> companyApiProvider{
    "companyApiProvider",
    [](Ref& ref) { return std::make_shared<CompanyApi>(ref.read(httpClientProvider)); }};

namespace {

const QString kPublicProfile = QStringLiteral("company/public-profile");

} // namespace

CompanyApi::CompanyApi(HttpClient& client) : m_client(client) {}

QFuture<CompanyDetails> CompanyApi::fetchCompanyPublicProfile()
{
    const HttpRequest request = HttpRequest::get(kPublicProfile);
    return sendAndRead(m_client, request, [](const HttpResponse& response) {
        const QJsonValue data = envelopeData(response);
        if (!data.isObject())
            throw JsonShapeFailure(kPublicProfile, MessageTexts::emptyCompanyProfile());
        return parseCompanyDetails(data.toObject());
    });
}

} // namespace zt
