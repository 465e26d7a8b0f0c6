/*
 * Sends the account requests and turns their answers into sessions or thrown errors. Calls that
 * yield a session share one path: sendAndRead runs a reader, tokensIn checks the token pair, and
 * sessionFromLoginResponse builds the session from it. The sign-in calls carry flags that keep
 * them out of the bearer and refresh handling, and the refresh itself goes through the plain
 * client. No session is kept here; storing the result is up to the caller.
 */
#include "api/session/AuthRepository.h"

#include "api/envelope/AccountApiError.h"
#include "api/envelope/JsonReaders.h"
#include "api/envelope/JsonValues.h"
#include "api/envelope/ResponseEnvelope.h"
#include "api/http/SendAndRead.h"
#include "api/session/AuthHeaderInterceptor.h"
#include "api/session/AuthRefreshInterceptor.h"
#include "api/session/Jwt.h"
#include "api/session/SignInErrors.h"
#include "l10n/texts/AuthTexts.h"

#include <QtCore/QJsonObject>

#include <algorithm>
#include <cmath>

namespace zt {

namespace {

// JSON numbers arrive as doubles: 3.0 passes, while 3.5, the text "3" and a missing value do not.
bool isIntegral(const QJsonValue& value)
{
    return value.isDouble() && std::trunc(value.toDouble()) == value.toDouble();
}

bool codeEquals(const QJsonValue& body, int expected)
{
    // A body that is no object becomes an empty one here, so it matches no code.
    const QJsonValue code = body.toObject().value(QStringLiteral("code"));
    return isIntegral(code) && code.toDouble() == expected;
}

// The text of a refused sign-in.
QString loginText(const HttpResponse& response, const QString& fallback)
{
    const QJsonValue body = response.json();
    // The disabled account is tested first, because its answer may also be a 401. Status 401 with
    // code 3 gives accountDisabled, status 401 without a code gives invalidCredentials, and status
    // 400 with code 7 gives the fallback unless the message says otherwise.
    if (codeEquals(body, 3) || saysAccountDisabled(serverMessage(body).value_or(QString())))
        return AuthTexts::accountDisabled();
    if (codeEquals(body, 1) || response.status == 401 || response.status == 403)
        return AuthTexts::invalidCredentials();
    return fallback;
}

// A token travels in a header line: a line break in it would end that header and start one
// of the sender's choosing. Tokens are printable ASCII; anything else is refused.
bool fitsAHeader(const QString& token)
{
    // The blank (0x20) is let through, so a leading "Bearer " passes; DEL (0x7F) is not. An empty
    // text would pass as well, which is why tokensIn tests for that separately.
    return std::all_of(token.cbegin(), token.cend(),
                       [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
}

// Both tokens as texts that a header can carry, or nothing. An empty text is no token: a
// session made of it would be refused by every call that follows.
std::optional<LoginResponse> tokensIn(const QJsonObject& object)
{
    const QJsonValue access = object.value(QStringLiteral("accessToken"));
    const QJsonValue refresh = object.value(QStringLiteral("refreshToken"));
    if (!access.isString() || !refresh.isString())
        return std::nullopt;
    if (access.toString().isEmpty() || refresh.toString().isEmpty())
        return std::nullopt;
    if (!fitsAHeader(access.toString()) || !fitsAHeader(refresh.toString()))
        return std::nullopt;
    // The texts are handed on as received; sessionFromTokens strips a "Bearer " prefix later.
    return LoginResponse{access.toString(), refresh.toString()};
}

// A sign-in of any kind: an old session's bearer stays at home, and a 401 is the call's own
// refusal (a wrong password or code), never a reason to refresh and send the password again.
HttpRequest signInRequest(const QString& path, const QJsonObject& body)
{
    HttpRequest request = HttpRequest::post(path, body);
    request.extra.insert(kNoBearerExtra, true);
    request.extra.insert(kSkipAuthRefreshExtra, true);
    return request;
}

} // namespace

// Status, code and tokens must all be in order; whichever check fails leads to the same throw with
// failureText. An answer of 200 without usable tokens is therefore refused just like a 400.
LoginResponse readTokenResponse(const HttpResponse& response, const QString& operation,
                                const QString& failureText)
{
    const QJsonValue body = response.json();
    const bool statusOk = response.status >= 200 && response.status <= 299;
    const QJsonValue code = body.toObject().value(QStringLiteral("code"));
    // A missing or non-integral code is no objection: status 200 with tokens and no code succeeds,
    // while status 200 with code 1 throws even if tokens are present.
    const bool codeOk = !isIntegral(code) || code.toDouble() == 0;
    if (statusOk && body.isObject() && codeOk) {
        if (auto tokens = tokensIn(body.toObject()))
            return *tokens;
    }
    throw accountApiError(response, operation, failureText);
}

AuthRepository::AuthRepository(AccountApiClient& client) : m_client(client) {}

AuthSession AuthRepository::sessionFromLoginResponse(const LoginResponse& response)
{
    return sessionFromTokens(response.accessToken, response.refreshToken);
}

QFuture<LoginResult> AuthRepository::loginWithPassword(const QString& login,
                                                       const QString& password)
{
    HttpRequest request = signInRequest(
        QStringLiteral("account-management/login-employee"),
        QJsonObject{{QStringLiteral("username"), login}, {QStringLiteral("password"), password}});
    return sendAndRead(m_client.main(), request, [](const HttpResponse& response) {
        const QJsonObject body = response.json().toObject();
        // A second step is asked for whatever the status says.
        if (json::isTrue(body, "mfaRequired")) {
            const QString token = json::text(body, "mfaToken");
            // Without this token confirmCode could not tie the code to this sign-in, so the answer
            // is treated as a refusal.
            if (token.isEmpty())
                throw accountApiError(response, QStringLiteral("login-employee"),
                                      AuthTexts::authorisationError());
            return LoginResult{LoginNeedsCode{token}};
        }
        // The refusal text is worked out up front, on success too, since readTokenResponse takes
        // it ready-made; it is used only when that call throws.
        const LoginResponse tokens =
            readTokenResponse(response, QStringLiteral("login-employee"),
                              loginText(response, AuthTexts::authorisationError()));
        return LoginResult{LoginSucceeded{sessionFromLoginResponse(tokens)}};
    });
}

QFuture<AuthSession> AuthRepository::confirmCode(const QString& code, const QString& mfaToken)
{
    HttpRequest request = signInRequest(
        QStringLiteral("account-management/login/2fa"),
        QJsonObject{{QStringLiteral("mfaToken"), mfaToken}, {QStringLiteral("code"), code}});
    return sendAndRead(m_client.main(), request, [](const HttpResponse& response) {
        return sessionFromLoginResponse(readTokenResponse(response, QStringLiteral("login/2fa"),
                                                          AuthTexts::codeNotConfirmed()));
    });
}

QFuture<AuthSession> AuthRepository::registerEngineer(const RegisterRequest& form)
{
    HttpRequest request =
        signInRequest(QStringLiteral("account-management/engineer-register"),
                      QJsonObject{{QStringLiteral("firstName"), form.firstName},
                                  {QStringLiteral("lastName"), form.lastName},
                                  {QStringLiteral("iin"), form.iin},
                                  {QStringLiteral("email"), form.email},
                                  {QStringLiteral("phoneNumber"), form.phoneNumber},
                                  {QStringLiteral("password"), form.password}});
    // The tokens stand under "data" here, not at the top level, so readTokenResponse does not fit.
    return sendAndRead(m_client.main(), request, [](const HttpResponse& response) {
        const QString operation = QStringLiteral("engineer-register");
        const QJsonValue body = response.json();
        const QJsonValue code = body.toObject().value(QStringLiteral("code"));
        // A non-zero code refuses before status and data are looked at: status 200 with code 2
        // throws even when data holds tokens.
        if (isIntegral(code) && code.toDouble() != 0)
            throw accountApiError(response, operation, AuthTexts::signUpFailed());
        const QJsonValue data = body.toObject().value(QStringLiteral("data"));
        if ((response.status == 200 || response.status == 201) && data.isObject()) {
            if (auto tokens = tokensIn(data.toObject()))
                return sessionFromLoginResponse(*tokens);
        }
        throw accountApiError(response, operation, AuthTexts::signUpFailed());
    });
}

// Expects the bare token, as sessionFromTokens leaves it; a prefix still on it would be doubled in
// the body.
QFuture<AuthSession> AuthRepository::refresh(const QString& refreshToken)
{
    HttpRequest request = HttpRequest::post(
        QStringLiteral("account-management/refresh"),
        QJsonObject{{QStringLiteral("refreshToken"), QStringLiteral("Bearer ") + refreshToken}});
    // On the main client a 401 to this call would reach AuthRefreshInterceptor, which asks for a
    // refresh in turn; the refusal has to come straight back instead.
    return sendAndRead(m_client.plain(), request, [](const HttpResponse& response) {
        const QJsonValue data = envelopeData(response);
        // Only 200 counts; any other status, 201 included, ends in the throw.
        if (response.status == 200 && data.isObject()) {
            if (auto tokens = tokensIn(data.toObject()))
                return sessionFromLoginResponse(*tokens);
        }
        throw accountApiError(response, QStringLiteral("refresh"), AuthTexts::refreshFailed());
    });
}

QFuture<AuthSession> AuthRepository::switchCompany(const std::optional<QString>& companyId,
                                                   bool personal)
{
    QJsonObject body;
    // The body holds exactly one of the two keys. With personal set, companyId is ignored;
    // otherwise a missing companyId is sent as an empty text, not left out.
    if (personal)
        body.insert(QStringLiteral("personal"), true);
    else
        body.insert(QStringLiteral("companyId"), companyId.value_or(QString()));
    HttpRequest request =
        HttpRequest::post(QStringLiteral("account-management/switch-company"), body);
    // This request has none of the sign-in flags: it acts on the current session, so an expired
    // token may be refreshed and the switch sent again.
    return sendAndRead(m_client.main(), request, [](const HttpResponse& response) {
        return sessionFromLoginResponse(readTokenResponse(
            response, QStringLiteral("switch-company"), AuthTexts::companySwitchFailed()));
    });
}

QFuture<void> AuthRepository::logout()
{
    HttpRequest request = HttpRequest::post(QStringLiteral("account-management/logout"));
    request.extra.insert(kSignOutRequestExtra, true);
    // The continuation takes the finished future without asking for its result, so a failure
    // stored in it is not rethrown and the sign-out can go on.
    return m_client.main().send(request).then([](QFuture<HttpResponse>) {});
}

} // namespace zt
