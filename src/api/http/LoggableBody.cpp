#include "api/http/LoggableBody.h"

#include "base/TextForm.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

namespace zt {

namespace {

// In an answer, "code" is the service's result code, not a second-factor code.
bool isBodySecretKey(const QString& key)
{
    return isSecretKey(key) && key.compare(u"code", Qt::CaseInsensitive) != 0;
}

QJsonValue masked(const QJsonValue& value, bool& changed)
{
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (isBodySecretKey(it.key())) {
                it.value() = kSecretMask.toString();
                changed = true;
            } else {
                it.value() = masked(it.value(), changed);
            }
        }
        return object;
    }
    if (value.isArray()) {
        QJsonArray list;
        for (const QJsonValue& item : value.toArray())
            list.append(masked(item, changed));
        return list;
    }
    return value;
}

// Text that is no JSON (a truncated answer, a form body, an HTML page) may still spell
// credentials: "accessToken": "…" (its closing quote perhaps cut off) or accessToken=….
QString maskedText(QString text)
{
    static const QRegularExpression quoted(
        QStringLiteral(R"re(("(?:token|accesstoken|refreshtoken|mfatoken|password)"\s*:\s*)")re"
                       R"re((?:[^"\\]|\\.)*"?)re"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression assigned(
        QStringLiteral(R"re(\b((?:token|accesstoken|refreshtoken|mfatoken|password)=)[^&\s]*)re"),
        QRegularExpression::CaseInsensitiveOption);
    const QString mask = kSecretMask.toString();
    text.replace(quoted, QStringLiteral("\\1\"") + mask + u'"');
    text.replace(assigned, QStringLiteral("\\1") + mask);
    return text;
}

} // namespace

bool isSecretKey(const QString& key)
{
    static const QStringList secrets = {"token",    "accesstoken", "refreshtoken",
                                        "mfatoken", "password",    "code"};
    return secrets.contains(key.toLower());
}

QString loggableBody(const QByteArray& body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    // A body without credentials is shown as it was written.
    QString text = QString::fromUtf8(body);
    if (error.error != QJsonParseError::NoError) {
        text = maskedText(text);
    } else {
        bool changed = false;
        const QJsonValue whole =
            document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
        const QJsonValue shown = masked(whole, changed);
        if (changed) {
            const QJsonDocument out =
                shown.isObject() ? QJsonDocument(shown.toObject()) : QJsonDocument(shown.toArray());
            text = QString::fromUtf8(out.toJson(QJsonDocument::Compact));
        }
    }
    if (text.size() > kLoggedBodyLimit)
        text = text.left(kLoggedBodyLimit) + QStringLiteral("… (%1 bytes in all)").arg(body.size());
    return text;
}

} // namespace zt
