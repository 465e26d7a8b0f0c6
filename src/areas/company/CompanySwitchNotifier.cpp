#include "areas/company/CompanySwitchNotifier.h"

#include "api/ApiException.h"
#include "api/envelope/ErrorTextForm.h"
#include "api/envelope/RequestErrorText.h"
#include "api/session/AuthNotifier.h"
#include "app/async/Futures.h"
#include "app/banners/BannerNotifier.h"
#include "app/log/AppLogger.h"
#include "app/router/RouterProviders.h"
#include "app/time/PendingTimer.h"
#include "app/time/TimeSource.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/company/CompanyNotifier.h"
#include "areas/company/CompanySwitchFollowUps.h"
#include "areas/company/texts/CompanySwitchTexts.h"
#include "base/Palette.h"
#include "base/TextForm.h"
#include "l10n/texts/AuthTexts.h"

#include <QtCore/QPointer>

namespace zt {

const NotifierProvider<CompanySwitchNotifier> companySwitchProvider{"companySwitchProvider"};

namespace {

// The entry page of the signed out: the route guard sends a signed-in session on from there to
// its home section, the first section its roles open, which only the guard knows.
const QString kEntryPage = QStringLiteral("/");

} // namespace

QString CompanySwitchState::toString() const
{
    return TextForm(*this).str();
}

ShownText companySwitchErrorText(const std::exception_ptr& failure)
{
    appLogger().warning(QStringLiteral("Could not switch company: ") + errorTextForm(failure));
    try {
        std::rethrow_exception(failure);
    } catch (const ApiException&) {
        return CompanySwitchTexts::switchFailedTryAgain;
    } catch (...) {
        return describeRequestError(failure, CompanySwitchTexts::switchFailedTryAgain());
    }
}

void applyCompanySwitch(ProviderScope& scope)
{
    // Built anew by the reset; reading it starts the new company's load.
    scope.notifier(companyProvider);
    // What the company left behind had running and asked to have again (the dispatcher's
    // channel), started once the new company is known.
    scope.read(companySwitchFollowUpsProvider).runOnceCompanyLoaded(scope);
    if (scope.read(authProvider).session)
        scope.read(routerProvider).go(kEntryPage);
}

CompanySwitchState CompanySwitchNotifier::build()
{
    return {};
}

QFuture<bool> CompanySwitchNotifier::switchToCompany(const CompanyOption& option)
{
    if (state().switchingTo)
        return readyFuture(false);
    setState(CompanySwitchState{option.key()});
    QFuture<void> switched;
    try {
        switched = ref()
                       .notifier(authProvider)
                       .switchCompany(option.personal ? std::nullopt
                                                      : std::optional<QString>(option.companyId),
                                      option.personal);
    } catch (...) {
        switched = failedFuture<void>(std::current_exception());
    }
    return switched.then([self = QPointer<CompanySwitchNotifier>(this)](QFuture<void> done) {
        if (!self)
            return false;
        self->setState({});
        try {
            done.waitForFinished();
            applyCompanySwitch(self->ref().scope());
            return true;
        } catch (...) {
            self->showCompanySwitchError(std::current_exception());
            return false;
        }
    });
}

void CompanySwitchNotifier::showCompanySwitchError(const std::exception_ptr& failure)
{
    AppBanner banner;
    banner.id = errorBannerId;
    banner.title = AuthTexts::companySwitchFailed;
    banner.text = companySwitchErrorText(failure);
    banner.color = palette::accentRed;
    banner.variant = WsToastVariant::quiet;
    ref().notifier(bannerProvider).show(banner);
    m_errorBannerTimer = ref().read(timeSourceProvider).startOneShot(errorBannerMs, [this] {
        m_errorBannerTimer.reset();
        ref().notifier(bannerProvider).dismiss(errorBannerId);
    });
}

} // namespace zt
