/*
 * Writes a log line for each request, answer and failure, and hands the answer or failure on
 * unchanged. The three hooks name the request through describe, which takes its address from
 * loggableUrl, so credentials in a query are masked in one place.
 */
#include "api/http/LoggingInterceptor.h"

#include "api/http/LoggableBody.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "base/TextForm.h"

#include <QtCore/QUrlQuery>

namespace zt {

namespace {
QString describe(const HttpRequest& request)
{
    return QString::fromLatin1(request.method) + u' ' + loggableUrl(request.url);
}
} // namespace

QString loggableUrl(const QUrl& url)
{
    QUrl shown = url;
    // A user name and password written into the address itself are dropped.
    shown.setUserInfo(QString());
    QUrlQuery query(url);
    bool masked = false;
    const auto items = query.queryItems(QUrl::FullyEncoded);
    QUrlQuery redacted;
    for (const auto& item : items) {
        // The key is decoded before the check, so a percent-encoded spelling such as %74oken still
        // matches token.
        const bool secret = isSecretKey(QUrl::fromPercentEncoding(item.first.toUtf8()));
        masked = masked || secret;
        redacted.addQueryItem(item.first, secret ? kSecretMask.toString() : item.second);
    }
    // A query without credential keys is shown as it came, not rebuilt.
    if (masked)
        shown.setQuery(redacted);
    return shown.toString();
}

void LoggingInterceptor::onRequest(HttpRequest& request)
{
    // The line tells whether the header is present, never its value.
    const bool auth = request.header("Authorization").has_value();
    appLogger().info(QStringLiteral("→ ") + describe(request) +
                     (auth ? QStringLiteral("  [auth]") : QStringLiteral("  [no-auth]")));
}

QFuture<HttpResponse> LoggingInterceptor::onResponse(const HttpResponse& response)
{
    appLogger().info(QStringLiteral("← ") + QString::number(response.status) + u' ' +
                     describe(response.request));
    return readyFuture(response);
}

QFuture<HttpResponse> LoggingInterceptor::onError(const HttpFailure& failure)
{
    // Without an answer a dash is shown, where status() would give 0.
    const QString status =
        failure.response() ? QString::number(failure.status()) : QStringLiteral("—");
    QString line = QStringLiteral("✗ ") + status + u' ' + describe(failure.request()) +
                   QStringLiteral(" :: ") + enumName(failure.kind());
    if (!failure.message().isEmpty())
        line += u' ' + failure.message();
    appLogger().error(line);
    return failedFuture<HttpResponse>(failure);
}

} // namespace zt
