#include "api/http/LoggableBody.h"

#include "base/TextForm.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

namespace zt {

namespace {

// The credential keys in lower case; "code" is a second-factor code in a request only.
const QStringList& secretKeys()
{
    // "pin" and a device user's TM card (under each name a users list gives it) open the
    // premises, as a password opens the account.
    static const QStringList keys = {"token", "accesstoken", "refreshtoken", "mfatoken", "password",
                                     "code",  "pin",         "tmcard",       "tmcardid", "tmkey"};
    return keys;
}

// The keys a body masks, as one alternation of a pattern.
QString bodySecretPattern()
{
    QStringList keys = secretKeys();
    keys.removeAll(QStringLiteral("code"));
    return keys.join(u'|');
}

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
        QStringLiteral(R"re(("(?:%1)"\s*:\s*)"(?:[^"\\]|\\.)*"?)re").arg(bodySecretPattern()),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression assigned(
        QStringLiteral(R"re(\b((?:%1)=)[^&\s]*)re").arg(bodySecretPattern()),
        QRegularExpression::CaseInsensitiveOption);
    const QString mask = kSecretMask.toString();
    text.replace(quoted, QStringLiteral("\\1\"") + mask + u'"');
    text.replace(assigned, QStringLiteral("\\1") + mask);
    return text;
}

} // namespace

bool isSecretKey(const QString& key)
{
    return secretKeys().contains(key.toLower());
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
