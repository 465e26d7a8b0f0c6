/*
 * Builds requests and looks up their headers and flags. The factories share one helper that fills
 * in method, path and, when a value was given, the JSON body. Header names are compared without
 * regard to case, so setHeader leaves one entry for a name however it was spelled before.
 */
#include "api/http/HttpRequest.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace zt {

namespace {
HttpRequest make(QByteArray method, QString path, const QJsonValue& json)
{
    HttpRequest request;
    request.method = std::move(method);
    request.path = std::move(path);
    // Undefined means no body at all, while a JSON null is still sent as the text null.
    if (!json.isUndefined())
        request.setJson(json);
    return request;
}
} // namespace

HttpRequest HttpRequest::get(QString path)
{
    return make("GET", std::move(path), QJsonValue::Undefined);
}

HttpRequest HttpRequest::post(QString path, const QJsonValue& json)
{
    return make("POST", std::move(path), json);
}

HttpRequest HttpRequest::put(QString path, const QJsonValue& json)
{
    return make("PUT", std::move(path), json);
}

HttpRequest HttpRequest::del(QString path, const QJsonValue& json)
{
    return make("DELETE", std::move(path), json);
}

void HttpRequest::setJson(const QJsonValue& json)
{
    // QJsonDocument holds just an object or an array, so a scalar is written in a one-element
    // array and loses its brackets: true becomes [true], then true.
    if (json.isObject())
        body = QJsonDocument(json.toObject()).toJson(QJsonDocument::Compact);
    else if (json.isArray())
        body = QJsonDocument(json.toArray()).toJson(QJsonDocument::Compact);
    else
        body = QJsonDocument(QJsonArray{json}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
}

void HttpRequest::setHeader(const QByteArray& name, const QByteArray& value)
{
    headers.removeIf(
        [&](const auto& h) { return h.first.compare(name, Qt::CaseInsensitive) == 0; });
    headers.append({name, value});
}

std::optional<QByteArray> HttpRequest::header(const QByteArray& name) const
{
    for (const auto& h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return std::nullopt;
}

bool HttpRequest::hasFlag(const QString& extraKey) const
{
    // A missing key gives an invalid QVariant and so false; a number 1 or a string "true" does not
    // count as set either.
    const QVariant v = extra.value(extraKey);
    return v.typeId() == QMetaType::Bool && v.toBool();
}

} // namespace zt
