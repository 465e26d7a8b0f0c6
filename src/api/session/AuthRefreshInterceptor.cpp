/*
 * Sorts the client's 401 answers into three outcomes: handed on untouched, a forced sign-out with
 * its reason, or a session refresh followed by one resend. onResponse lets through what must not
 * be handled, handle401 looks for a stated reason first, and retryAfterRefresh runs when there is
 * none. Flags in a request's extra map carry the state from one pass to the next. The session
 * itself belongs to the notifier, whose futures are awaited here.
 */
#include "api/session/AuthRefreshInterceptor.h"

#include "api/envelope/ErrorTextForm.h"
#include "api/envelope/JsonValues.h"
#include "api/http/HttpClient.h"
#include "api/session/AuthNotifier.h"
#include "api/session/AuthRepository.h"
#include "api/session/SignInErrors.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "l10n/texts/AuthTexts.h"

namespace zt {

namespace {
// Marks a request that was already sent again: a second 401 on it is handed on, which keeps a
// refused token from causing an endless loop of refreshes.
const QString kRetried = QStringLiteral("retried");
} // namespace

AuthRefreshInterceptor::AuthRefreshInterceptor(ProviderScope& scope, HttpClient& client)
    : m_scope(scope), m_client(client)
{
}

bool AuthRefreshInterceptor::skipsAuthRefresh(const HttpRequest& request)
{
    return request.hasFlag(kSkipAuthRefreshExtra);
}

std::optional<QString> AuthRefreshInterceptor::authErrorHeader(const HttpResponse& response)
{
    for (const QByteArray& value : response.headerValues("X-Auth-Error")) {
        const QString trimmed = QString::fromUtf8(value).trimmed();
        if (!trimmed.isEmpty())
            return trimmed;
    }
    return std::nullopt;
}

std::optional<ShownText> AuthRefreshInterceptor::authErrorFromResponse(const HttpResponse& response)
{
    // The header outranks the body. With a header text other than the two below, the message is
    // not looked at and the 401 goes on to the refresh.
    if (const auto header = authErrorHeader(response)) {
        if (*header == u"ACCOUNT_BLOCKED")
            return AuthTexts::accountDisabled;
        if (*header == u"SESSION_REVOKED")
            return AuthTexts::sessionRevoked;
        return std::nullopt;
    }
    if (saysAccountDisabled(serverMessage(response.json()).value_or(QString())))
        return AuthTexts::accountDisabled;
    return std::nullopt;
}

QFuture<HttpResponse> AuthRefreshInterceptor::onResponse(const HttpResponse& response)
{
    if (response.status != 401 || skipsAuthRefresh(response.request))
        return readyFuture(response);
    // The logout of a sign-out is answered 401 once the session is gone. Whatever that answer
    // says, it starts neither a sign-out of its own nor a refresh: a forced sign-out runs while
    // the failed refresh waits for it, so a refresh started here would wait on itself.
    if (response.request.hasFlag(kSignOutRequestExtra))
        return readyFuture(response);
    return handle401(response);
}

QFuture<HttpResponse> AuthRefreshInterceptor::handle401(const HttpResponse& response)
{
    if (const auto reason = authErrorFromResponse(response)) {
        // The 401 is handed on after the sign-out has ended, so the original caller still gets its
        // refusal.
        return m_scope.notifier(authProvider)
            .forceSignOut(*reason)
            .then(guarded(this, [response](QFuture<void>) { return response; }));
    }
    return retryAfterRefresh(response.request)
        .then(guarded(this, [response](std::optional<HttpResponse> resent) {
            return resent ? *resent : response;
        }));
}

QFuture<std::optional<HttpResponse>> AuthRefreshInterceptor::retryAfterRefresh(HttpRequest request)
{
    AuthNotifier& auth = m_scope.notifier(authProvider);
    if (request.hasFlag(kRetried) || !auth.state().session)
        return readyFuture(std::optional<HttpResponse>());
    // One promise spans both waits, the refresh and the resend. Each path adds one result and
    // finishes it; giving up yields nothing instead of an exception, and handle401 then falls back
    // to the first 401.
    auto promise = std::make_shared<QPromise<std::optional<HttpResponse>>>();
    promise->start();
    auto giveUp = [promise](const QString& why) {
        appLogger().warning(QStringLiteral("Не удалось продлить сессию по 401: ") + why);
        promise->addResult(std::nullopt);
        promise->finish();
    };
    auth.refreshSessionOnce().then(guarded(this, [this, request, promise,
                                                  giveUp](QFuture<QString> done) {
        QString token;
        try {
            token = done.result();
        } catch (...) {
            giveUp(errorTextForm(std::current_exception()));
            return;
        }
        HttpRequest again = request;
        // Set before sending, as the answer to the resend can come back through onResponse.
        again.extra.insert(kRetried, true);
        again.setHeader("Authorization", "Bearer " + token.toUtf8());
        m_client.send(again).then(guarded(this, [promise, giveUp](QFuture<HttpResponse> answered) {
            try {
                // An answer of the resend counts whatever its status, so a 403 is handed on in
                // place of the 401; a failure rethrown by result() gives up.
                promise->addResult(std::optional<HttpResponse>(answered.result()));
                promise->finish();
            } catch (...) {
                giveUp(errorTextForm(std::current_exception()));
            }
        }));
    }));
    return promise->future();
}

} // namespace zt
