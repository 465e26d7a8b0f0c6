#include "areas/company/CompanyCreation.h"

#include "api/envelope/ErrorTextForm.h"
#include "api/envelope/RequestErrorText.h"
#include "api/session/AuthNotifier.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "app/state/ProviderScope.h"
#include "areas/company/CompanyApi.h"
#include "areas/company/CompanySwitchNotifier.h"
#include "areas/company/MyCompaniesNotifier.h"
#include "areas/company/texts/CompanyCreationTexts.h"
#include "base/TextForm.h"

#include <exception>
#include <stdexcept>

namespace zt {

namespace company_creation {

using Kind = CompanyCreationOutcome::Kind;

// Started in a try: a provider that cannot be built fails the step, it does not throw past it.
template <class T, class F> QFuture<T> started(F start)
{
    try {
        return start();
    } catch (...) {
        return failedFuture<T>(std::current_exception());
    }
}

// A request cut off in flight is cancelled without a failure of its own: it is one all the same.
std::exception_ptr failureOf(QFuture<void>& done)
{
    try {
        done.waitForFinished();
    } catch (...) {
        return std::current_exception();
    }
    if (done.isCanceled())
        return std::make_exception_ptr(std::runtime_error("cancelled"));
    return nullptr;
}

CompanyCreationOutcome afterSwitch(ProviderScope& scope, const QString& id, QFuture<void> done)
{
    if (const std::exception_ptr failure = failureOf(done)) {
        appLogger().warning(
            QStringLiteral("The company %1 was created, the switch to it failed: ").arg(id) +
            errorTextForm(failure));
        // The new company is one of the user's now: the menu lists it to be chosen.
        scope.notifier(myCompaniesProvider).reload();
        return {Kind::createdNotActive, id, {}};
    }
    // The session is the new company's already: what follows it is not the creation's to fail.
    try {
        applyCompanySwitch(scope);
    } catch (...) {
        appLogger().warning(
            QStringLiteral("The switch to the company %1 was not followed up: ").arg(id) +
            errorTextForm(std::current_exception()));
    }
    return {Kind::madeActive, id, {}};
}

} // namespace company_creation

QString CompanyCreationOutcome::toString() const
{
    return TextForm(*this).str();
}

QFuture<CompanyCreationOutcome> createCompanyAndSwitch(ProviderScope& scope,
                                                       const NewCompany& company)
{
    using namespace company_creation;
    ProviderScope* root = &scope;
    QFuture<QString> created = started<QString>(
        [root, &company] { return root->read(companyApiProvider).selfCreateCompany(company); });
    return created
        .then([root](QFuture<QString> done) -> QFuture<CompanyCreationOutcome> {
            QString id;
            try {
                done.waitForFinished();
                if (done.isCanceled() || done.resultCount() == 0)
                    throw std::runtime_error("cancelled");
                id = done.result();
            } catch (...) {
                const std::exception_ptr failure = std::current_exception();
                appLogger().warning(QStringLiteral("Could not create the company: ") +
                                    errorTextForm(failure));
                return readyFuture(CompanyCreationOutcome{
                    Kind::refused,
                    {},
                    describeRequestError(failure, CompanyCreationTexts::createFailedTryAgain())});
            }
            QFuture<void> switched = started<void>(
                [root, &id] { return root->notifier(authProvider).switchCompany(id); });
            return switched.then(
                [root, id](QFuture<void> done) { return afterSwitch(*root, id, done); });
        })
        .unwrap();
}

} // namespace zt
