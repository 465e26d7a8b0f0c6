/*
 * Builds a session from a token pair: the prefix comes off both tokens, then the second part of
 * the access token is decoded from base64url to a JSON object whose claims fill the session. A
 * decoding step that fails yields nothing instead of throwing.
 */
#include "api/session/Jwt.h"

#include "api/envelope/JsonReaders.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QStringDecoder>

namespace zt {

QString stripBearer(const QString& token)
{
    static const QString prefix = QStringLiteral("Bearer ");
    return token.startsWith(prefix) ? token.mid(prefix.size()) : token;
}

std::optional<QJsonObject> decodeJwtPayload(const QString& token)
{
    const QStringList parts = stripBearer(token).split(u'.');
    // Only the second part is read, so "head.body" is enough and a missing signature does not
    // matter.
    if (parts.size() < 2)
        return std::nullopt;
    QByteArray encoded = parts.at(1).toLatin1();
    // JWTs leave out the base64 padding; a part of 10 characters gets two "=" to reach 12.
    while (encoded.size() % 4 != 0)
        encoded.append('=');
    const auto decoded = QByteArray::fromBase64Encoding(
        encoded, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(decoded.decoded);
    if (utf8.hasError())
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

AuthSession sessionFromTokens(const QString& access, const QString& refresh)
{
    AuthSession session;
    session.accessToken = stripBearer(access);
    session.refreshToken = stripBearer(refresh);
    // Unreadable claims do not fail the session: it keeps both tokens, and the claim fields stay
    // at their defaults.
    if (const auto claims = decodeJwtPayload(session.accessToken)) {
        session.roles = json::textsOrJson(*claims, "roles");
        session.privileges = json::textsOrJson(*claims, "privileges");
        session.userId = json::stringOrNone(*claims, "user_id");
        session.companyId = json::stringOrNone(*claims, "company_id");
        session.personal = json::isTrue(*claims, "personal");
    }
    return session;
}

} // namespace zt
