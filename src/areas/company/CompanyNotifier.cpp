#include "areas/company/CompanyNotifier.h"

#include "api/envelope/ErrorTextForm.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "areas/company/CompanyApi.h"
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
        const CompanyState& now = self->state();
        self->setState(details ? now.copyWith(false, std::move(details))
                               : now.copyWith(false, std::nullopt, CompanyTexts::loadFailed()));
    });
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
