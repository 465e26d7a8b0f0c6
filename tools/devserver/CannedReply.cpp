/*
 * Builds reply values for routes to return. The JSON helpers pass their work down, envelope()
 * through json() to text(), so status, body and content type are set in one place. The const
 * modifiers change a copy and return it, so they chain and the reply they start from stays as it
 * was.
 */
#include "devserver/CannedReply.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace zt::dev {

QByteArray jsonBytes(const QJsonValue& value)
{
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    // A scalar is put in a one-element array and the two brackets are cut off: 5 becomes [5], then
    // 5. The format has to be compact, as indented text would leave line breaks around the value.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

CannedReply CannedReply::json(int status, const QJsonValue& value)
{
    return text(status, jsonBytes(value), "application/json");
}

CannedReply CannedReply::envelope(const QJsonValue& data, int code, const QString& message,
                                  int status)
{
    QJsonObject body{{QStringLiteral("code"), code}, {QStringLiteral("message"), message}};
    if (!data.isUndefined())
        body.insert(QStringLiteral("data"), data);
    return json(status, body);
}

CannedReply CannedReply::text(int status, const QByteArray& body, const QByteArray& contentType)
{
    CannedReply reply;
    reply.status = status;
    reply.body = body;
    // An empty type leaves the reply without a Content-Type header.
    if (!contentType.isEmpty())
        reply.headers.append({"Content-Type", contentType});
    return reply;
}

CannedReply CannedReply::drop()
{
    CannedReply reply;
    reply.dropConnection = true;
    return reply;
}

CannedReply CannedReply::hang()
{
    CannedReply reply;
    reply.neverAnswer = true;
    return reply;
}

CannedReply CannedReply::withHeader(const QByteArray& name, const QByteArray& value) const
{
    CannedReply reply = *this;
    reply.headers.append({name, value});
    return reply;
}

CannedReply CannedReply::delayed(int ms) const
{
    CannedReply reply = *this;
    reply.delayMs = ms;
    return reply;
}

CannedReply CannedReply::framed(Framing framing) const
{
    CannedReply reply = *this;
    reply.framing = framing;
    return reply;
}

} // namespace zt::dev
