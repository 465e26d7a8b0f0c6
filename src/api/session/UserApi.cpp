#include "api/session/UserApi.h"

#include "api/ApiClients.h"
#include "api/http/HttpClient.h"
#include "l10n/texts/AuthTexts.h"

#include <QtCore/QJsonObject>

#include <stdexcept>

namespace zt {

const Provider<UserApi> userApiProvider{
    "userApiProvider",
    [](Ref& ref) { return std::make_shared<UserApi>(ref.read(httpClientProvider)); }};

UserApi::UserApi(HttpClient& client) : m_client(client) {}

QFuture<UserProfile> UserApi::fetchUserProfile()
{
    return m_client.send(HttpRequest::get(QStringLiteral("web/user/get")))
        .then([](HttpResponse response) {
            const QJsonValue data = response.json().toObject().value(QStringLiteral("data"));
            if (!data.isObject())
                throw std::runtime_error(AuthTexts::emptyUserProfile().toStdString());
            return parseUserProfile(data.toObject());
        });
}

QFuture<void> UserApi::setLanguage(const QString& code)
{
    return m_client
        .send(HttpRequest::put(QStringLiteral("web/user/language"),
                               QJsonObject{{QStringLiteral("language"), code}}))
        .then([](HttpResponse) {});
}

} // namespace zt
