/*
 * Turns the exception of a failed sign-in call into the text the user sees. Both wordings ask
 * first whether the account is disabled, since that answer goes before any other, then deal with a
 * refusal by the service, and leave the rest to describeRequestError. The helpers learn the type
 * of a failure by rethrowing it, and nothing they catch leaves them.
 */
#include "api/session/SignInErrors.h"

#include "api/ApiException.h"
#include "api/envelope/JsonValues.h"
#include "api/envelope/RequestErrorText.h"
#include "api/http/HttpFailure.h"
#include "l10n/texts/AuthTexts.h"

#include <optional>

namespace zt {

namespace {

// What the service itself said about the failure; empty when it said nothing.
QString serviceWords(const std::exception_ptr& failure)
{
    // Rethrowing a null exception_ptr is undefined behaviour, so null is answered here as a
    // failure without words.
    if (!failure)
        return {};
    try {
        std::rethrow_exception(failure);
    } catch (const ApiException& refusal) {
        return refusal.serverMessage().value_or(QString());
    } catch (const HttpFailure& request) {
        // A request can fail before an answer arrives; only a response has a body to search for a
        // message.
        if (!request.response())
            return {};
        return serverMessage(request.response()->json()).value_or(QString());
    } catch (...) {
        return {};
    }
}

// The refusal inside the failure, when it is one.
std::optional<ApiException> refusalIn(const std::exception_ptr& failure)
{
    if (!failure)
        return std::nullopt;
    try {
        std::rethrow_exception(failure);
    } catch (const ApiException& refusal) {
        return refusal;
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

bool saysAccountDisabled(const QString& message)
{
    const QString words = message.toLower();
    return words.contains(QStringLiteral("учётная запись отключена")) ||
           words.contains(QStringLiteral("учетная запись отключена"));
}

bool isAccountDisabledError(const std::exception_ptr& failure)
{
    const auto refusal = refusalIn(failure);
    // Code 3 settles it without any words. The text search below still covers refusals with other
    // codes and the bodies of failed requests.
    if (refusal && refusal->code() == 3)
        return true;
    return saysAccountDisabled(serviceWords(failure));
}

QString signInErrorText(const std::exception_ptr& failure)
{
    if (isAccountDisabledError(failure))
        return AuthTexts::accountDisabled();
    if (const auto refusal = refusalIn(failure))
        return refusal->message().isEmpty() ? AuthTexts::signInFailed() : refusal->message();
    return describeRequestError(failure, AuthTexts::signInFailed());
}

QString twoFactorErrorText(const std::exception_ptr& failure)
{
    if (isAccountDisabledError(failure))
        return AuthTexts::accountDisabled();
    if (refusalIn(failure))
        return AuthTexts::codeInvalidOrExpired();
    return describeRequestError(failure, AuthTexts::signInFailed());
}

} // namespace zt
