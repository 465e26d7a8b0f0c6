#pragma once

#include "api/http/HttpFileBody.h"

#include <QtCore/QByteArray>
#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QtCore/QVariantMap>

#include <optional>

namespace zt {

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// One REST request as the console's clients and interceptors see it.
struct HttpRequest
{
    QByteArray method = "GET";
    // Relative to the client's base address ("account-management/login-employee"). Ids inside
    // it are encoded with pathSegment().
    QString path;
    QUrlQuery query;
    HttpHeaders headers;
    QByteArray body;
    // A body sent from a file instead (a multipart upload); body stays empty then.
    std::optional<HttpFileBody> fileBody;
    // Per-request values read by the interceptors: "skipAuthRefresh", "retried".
    QVariantMap extra;
    // The largest answer body this call takes, for a call that needs more (or less) than the
    // client's limit; none takes the client's.
    std::optional<qint64> maxBodyBytes;
    // The longest silence while this call's answer is awaited, counted once the request has
    // gone out, in place of the client's own (a write that waits for a device to answer, say);
    // none takes the client's. The connect time-out stays the client's.
    std::optional<int> receiveTimeoutMs;
    // The full address; the client fills it in before the interceptors run.
    QUrl url;

    static HttpRequest get(QString path);
    static HttpRequest post(QString path, const QJsonValue& json = QJsonValue::Undefined);
    static HttpRequest put(QString path, const QJsonValue& json = QJsonValue::Undefined);
    // A DELETE may carry a JSON body too: the client sends every method with its body.
    static HttpRequest del(QString path, const QJsonValue& json = QJsonValue::Undefined);

    void setJson(const QJsonValue& json);
    // Replaces every header of that name (compared without regard to case).
    void setHeader(const QByteArray& name, const QByteArray& value);
    std::optional<QByteArray> header(const QByteArray& name) const;
    bool hasFlag(const QString& extraKey) const;
};

} // namespace zt
