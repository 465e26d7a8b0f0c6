/*
 * Turns a failed request into a text for the user. The overload for an exception_ptr rethrows what
 * it holds to reach the exception and hands it to the other overload, which tries the status
 * before the failure kind. Whatever neither step settles ends in the caller's fallback.
 */
#include "api/envelope/RequestErrorText.h"

#include "api/http/HttpFailure.h"
#include "l10n/texts/MessageTexts.h"

namespace zt {

QString describeRequestError(const std::exception& error, const QString& fallback)
{
    const auto* failure = dynamic_cast<const HttpFailure*>(&error);
    if (!failure)
        return fallback;

    const int status = failure->status();
    if (status == 401)
        return MessageTexts::requestSessionExpired();
    if (status == 403)
        return MessageTexts::requestForbidden();
    if (status == 404)
        return MessageTexts::requestNotFound();
    if (status == 429)
        return MessageTexts::requestTooMany();
    // A 503 stops here although HttpClient gives it the kind badResponse, which alone would lead
    // to the fallback; a 409 goes on to the kind.
    if (status >= 500)
        return MessageTexts::requestServerError();

    // No default branch: a new failure kind should make the compiler ask for its text.
    switch (failure->kind()) {
    case HttpFailureKind::connectionTimeout:
        return MessageTexts::requestNoResponse();
    case HttpFailureKind::receiveTimeout:
    case HttpFailureKind::sendTimeout:
        return MessageTexts::requestTimedOut();
    case HttpFailureKind::connectionError:
        return MessageTexts::requestNoConnection();
    case HttpFailureKind::badCertificate:
        return MessageTexts::requestInsecure();
    case HttpFailureKind::cancelled:
        return MessageTexts::requestCancelled();
    case HttpFailureKind::answerTooLarge:
        return MessageTexts::requestAnswerTooLarge();
    case HttpFailureKind::badResponse:
    case HttpFailureKind::unknown:
        break;
    }
    return fallback;
}

QString describeRequestError(const std::exception_ptr& error, const QString& fallback)
{
    // Rethrowing a null exception_ptr is undefined behaviour, so this test has to come before the
    // try.
    if (!error)
        return fallback;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return describeRequestError(caught, fallback);
    } catch (...) {
        return fallback;
    }
}

} // namespace zt
