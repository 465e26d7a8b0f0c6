/*
 * Turns a failed registration into a message by rethrowing the stored exception and sorting it by
 * type.
 */
#include "areas/auth/RegistrationErrors.h"

#include "api/ApiException.h"
#include "api/envelope/RequestErrorText.h"
#include "api/http/HttpFailure.h"
#include "areas/auth/texts/RegistrationTexts.h"

namespace zt {

namespace {

constexpr int kConflict = 409;

} // namespace

QString registrationErrorText(const std::exception_ptr& failure)
{
    const QString fallback = RegistrationTexts::signUpFailedTryAgain();
    // Rethrowing a null exception_ptr is undefined, so it is answered first.
    if (!failure)
        return fallback;
    try {
        std::rethrow_exception(failure);
    } catch (const ApiException& refusal) {
        if (refusal.statusCode() == kConflict)
            return RegistrationTexts::alreadyRegistered();
        return refusal.message().isEmpty() ? fallback : refusal.message();
    } catch (const HttpFailure& request) {
        if (request.status() == kConflict)
            return RegistrationTexts::alreadyRegistered();
    } catch (...) {
    }
    // Reached by an HttpFailure with a status other than 409 and by exceptions of other types.
    return describeRequestError(failure, fallback);
}

} // namespace zt
