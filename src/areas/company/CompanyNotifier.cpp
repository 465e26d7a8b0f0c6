/*
 * Keeps the current company's state in step with the service. Loads and writes go out through
 * CompanyApi, and both writes end in reloadAfter, which calls loadCompany, so the state changes
 * only by what a load fetched and not by the fields sent. Failures are logged and turned into
 * state or into false instead of failing the future. Continuations hold the notifier by QPointer,
 * since a sign-out or a company switch can end it while a request is out.
 */
#include "areas/company/CompanyNotifier.h"

#include "api/envelope/ErrorTextForm.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "areas/company/CompanyApi.h"
#include "areas/company/CompanyProfileFields.h"
#include "l10n/texts/CompanyTexts.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>

namespace zt {

const NotifierProvider<CompanyNotifier> companyProvider{"companyProvider", SessionScope{30}};

CompanyState CompanyNotifier::build()
{
    // Not inside the build: a load that failed at once would replace the state before the
    // container had stored the first one. A sign-out may dispose of this notifier before then.
    QTimer::singleShot(0, this, [this] {
        if (!isDisposed())
            loadCompany();
    });
    return CompanyState{};
}

QFuture<void> CompanyNotifier::loadCompany()
{
    if (isDisposed())
        return readyFuture();
    setState(state().copyWith(true, std::nullopt, std::nullopt, true));
    QFuture<CompanyDetails> profile;
    // A provider that throws becomes a failed future, so the continuation below handles it like a
    // failed request and loading is cleared again.
    try {
        profile = ref().read(companyApiProvider).fetchCompanyPublicProfile();
    } catch (...) {
        profile = failedFuture<CompanyDetails>(std::current_exception());
    }
    // Not guarded(): that fails the future when the notifier is gone, and this one never fails.
    return profile.then([self = QPointer<CompanyNotifier>(this)](QFuture<CompanyDetails> done) {
        if (!self || self->isDisposed())
            return;
        std::optional<CompanyDetails> details;
        try {
            details = done.result();
        } catch (...) {
            appLogger().warning(QStringLiteral("Could not load the company: ") +
                                errorTextForm(std::current_exception()));
        }
        // The state is read again here, not kept from before the request, so the copy builds on
        // what it holds now.
        const CompanyState& now = self->state();
        self->setState(details ? now.copyWith(false, std::move(details))
                               : now.copyWith(false, std::nullopt, CompanyTexts::loadFailed()));
    });
}

QFuture<bool> CompanyNotifier::updateCompany(const CompanyProfileFields& fields)
{
    const QString companyId = currentCompanyId();
    // A profile that loaded without an id stops here as well, as currentCompanyId gives an empty
    // text for it and the edit needs an id.
    if (isDisposed() || companyId.isEmpty())
        return readyFuture(false);
    QFuture<void> sent;
    try {
        sent = ref().read(companyApiProvider).editCompany(companyId, fields);
    } catch (...) {
        sent = failedFuture<void>(std::current_exception());
    }
    return reloadAfter(sent, QStringLiteral("Could not save the company profile: "));
}

QFuture<bool> CompanyNotifier::uploadLogo(const QString& filePath)
{
    if (isDisposed())
        return readyFuture(false);
    QFuture<void> sent;
    try {
        sent = ref().read(companyApiProvider).uploadLogo(filePath);
    } catch (...) {
        sent = failedFuture<void>(std::current_exception());
    }
    return reloadAfter(sent, QStringLiteral("Could not upload the company logo: "));
}

QFuture<bool> CompanyNotifier::reloadAfter(QFuture<void> write, const QString& what)
{
    return write
        .then([self = QPointer<CompanyNotifier>(this), what](QFuture<void> done) {
            try {
                // The write has already finished when this runs, so nothing blocks: the call is
                // there to rethrow the write's exception.
                done.waitForFinished();
            } catch (...) {
                appLogger().warning(what + errorTextForm(std::current_exception()));
                return readyFuture(false);
            }
            // The write went through; a company switched away from meanwhile has no reload.
            if (!self || self->isDisposed())
                return readyFuture(true);
            // True even when the reload failed: loadCompany puts that error in the state, and the
            // write itself did succeed.
            return self->loadCompany().then([] { return true; });
        })
        .unwrap();
}

QString CompanyNotifier::currentCompanyId() const
{
    const std::optional<CompanyDetails>& details = state().details;
    return details ? details->id.value_or(QString()) : QString();
}

QString readCurrentCompanyId(Ref& ref)
{
    return ref.notifier(companyProvider).currentCompanyId();
}

} // namespace zt
