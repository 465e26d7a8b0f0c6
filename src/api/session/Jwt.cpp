#include "api/session/Jwt.h"

#include "api/envelope/JsonValues.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QStringDecoder>

namespace zt {

namespace {

QStringList stringList(const QJsonValue& value)
{
    QStringList out;
    if (!value.isArray())
        return out;
    for (const QJsonValue& item : value.toArray()) {
        if (item.isString() || item.isDouble() || item.isBool())
            out.append(jsonText(item));
        else
            out.append(compactJson(item));
    }
    return out;
}

std::optional<QString> optionalText(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    return std::nullopt;
}

} // namespace

QString stripBearer(const QString& token)
{
    static const QString prefix = QStringLiteral("Bearer ");
    return token.startsWith(prefix) ? token.mid(prefix.size()) : token;
}

std::optional<QJsonObject> decodeJwtPayload(const QString& token)
{
    const QStringList parts = stripBearer(token).split(u'.');
    if (parts.size() < 2)
        return std::nullopt;
    QByteArray encoded = parts.at(1).toLatin1();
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
    if (const auto claims = decodeJwtPayload(session.accessToken)) {
        session.roles = stringList(claims->value(QStringLiteral("roles")));
        session.privileges = stringList(claims->value(QStringLiteral("privileges")));
        session.userId = optionalText(claims->value(QStringLiteral("user_id")));
        session.companyId = optionalText(claims->value(QStringLiteral("company_id")));
        session.personal = claims->value(QStringLiteral("personal")) == QJsonValue(true);
    }
    return session;
}

} // namespace zt
