/*
 * Builds the requests about the signed-in user and reads their answers into values. Each call
 * gives sendAndRead a request and a reader; the two profile readers take the envelope's data,
 * refuse anything but an object and parse it, and a throw there fails the returned future.
 */
#include "api/session/UserApi.h"

#include "api/ApiClients.h"
#include "api/envelope/JsonShapeFailure.h"
#include "api/envelope/ResponseEnvelope.h"
#include "api/http/SendAndRead.h"
#include "l10n/texts/AuthTexts.h"
#include "l10n/texts/MessageTexts.h"

#include <QtCore/QJsonObject>

#include <stdexcept>

namespace zt {

// UserApi keeps only a reference to the client read here, so the client has to outlive it.
const Provider<UserApi> userApiProvider{
    "userApiProvider",
    [](Ref& ref) { return std::make_shared<UserApi>(ref.read(httpClientProvider)); }};

UserApi::UserApi(HttpClient& client) : m_client(client) {}

QFuture<UserProfile> UserApi::fetchUserProfile()
{
    const HttpRequest request = HttpRequest::get(QStringLiteral("web/user/get"));
    return sendAndRead(m_client, request, [](const HttpResponse& response) {
        const QJsonValue data = envelopeData(response);
        // Null, a missing value, an array and a plain text are all refused here. An empty object
        // passes and gives a profile whose fields are all "".
        if (!data.isObject())
            throw std::runtime_error(AuthTexts::emptyUserProfile().toStdString());
        return parseUserProfile(data.toObject());
    });
}

QFuture<void> UserApi::setLanguage(const QString& code)
{
    const HttpRequest request = HttpRequest::put(QStringLiteral("web/user/language"),
                                                 QJsonObject{{QStringLiteral("language"), code}});
    return sendAndRead(m_client, request, [](const HttpResponse&) {});
}

// All four parameters are strings, phone and e-mail first, so swapped arguments still compile.
QFuture<UserProfile> UserApi::updateProfile(const QString& contactPhone, const QString& email,
                                            const QString& firstName, const QString& lastName)
{
    const QJsonObject body{{QStringLiteral("firstName"), firstName},
                           {QStringLiteral("lastName"), lastName},
                           {QStringLiteral("contactPhone"), contactPhone},
                           {QStringLiteral("email"), email}};
    const HttpRequest request = HttpRequest::put(QStringLiteral("web/user/update"), body);
    return sendAndRead(m_client, request, [](const HttpResponse& response) {
        const QJsonValue data = envelopeData(response);
        if (!data.isObject())
            throw JsonShapeFailure(QStringLiteral("data"), MessageTexts::emptyProfileUpdate());
        return parseUserProfile(data.toObject());
    });
}

} // namespace zt
