#include "console/widgets/AccountMenuActions.h"

#include "api/ApiException.h"
#include "api/envelope/ErrorTextForm.h"
#include "api/envelope/RequestErrorText.h"
#include "api/session/AuthNotifier.h"
#include "app/UiScaleNotifier.h"
#include "app/async/Futures.h"
#include "app/banners/BannerNotifier.h"
#include "app/log/AppLogger.h"
#include "app/time/PendingTimer.h"
#include "app/time/TimeSourceProvider.h"
#include "base/Palette.h"
#include "console/widgets/AccountMenuCompanies.h"
#include "l10n/texts/AuthTexts.h"
#include "l10n/texts/ShellTexts.h"

#include <QtCore/QPointer>

namespace zt {

const QString AccountMenuActions::switchErrorBannerId = QStringLiteral("company-switch-error");

const Provider<AccountMenuActions> accountMenuActionsProvider{
    "accountMenuActionsProvider",
    [](Ref& ref) { return std::make_shared<AccountMenuActions>(ref.scope()); }};

AccountMenuActions::AccountMenuActions(ProviderScope& scope) : m_scope(scope) {}

AccountMenuActions::~AccountMenuActions() = default;

QFuture<bool> AccountMenuActions::switchToCompany(const AccountMenuCompany& option)
{
    const std::optional<QString> companyId =
        option.personal ? std::nullopt : std::optional<QString>(option.companyId);
    const QPointer<AccountMenuActions> self(this);
    return m_scope.notifier(authProvider)
        .switchCompany(companyId, option.personal)
        .then([] { return true; })
        .onFailed([self] {
            // Gone with the console's scope: nobody is left to see the banner.
            if (self)
                self->showCompanySwitchError(std::current_exception());
            return false;
        });
}

QString AccountMenuActions::companySwitchErrorText(const std::exception_ptr& failure)
{
    appLogger().warning(QStringLiteral("Не удалось переключить компанию: ") +
                        loggedErrorText(failure));
    try {
        std::rethrow_exception(failure);
    } catch (const ApiException&) {
        return ShellTexts::companySwitchRetry();
    } catch (...) {
        return describeRequestError(failure, ShellTexts::companySwitchRetry());
    }
}

void AccountMenuActions::showCompanySwitchError(const std::exception_ptr& failure)
{
    AppBanner banner;
    banner.id = switchErrorBannerId;
    banner.title = AuthTexts::companySwitchFailed();
    banner.text = companySwitchErrorText(failure);
    banner.color = palette::accentRed;
    banner.variant = WsToastVariant::quiet;
    m_scope.notifier(bannerProvider).show(banner);
    // A later failure shows its own text for its own 7 s.
    m_bannerExpiry = m_scope.read(timeSourceProvider).startOneShot(switchErrorBannerMs, [this] {
        m_scope.notifier(bannerProvider).dismiss(switchErrorBannerId);
    });
}

void AccountMenuActions::toggleFitWindow(bool shownFitWindow)
{
    // The menu may show a flag that a keyboard shortcut has changed since.
    const bool next = !shownFitWindow;
    UiScaleNotifier& scale = m_scope.notifier(uiScaleProvider);
    if (next == scale.state().fitWindow)
        return;
    scale.setFitWindow(next);
}

void AccountMenuActions::toggleDeviceNotifications()
{
    BannerNotifier& banners = m_scope.notifier(bannerProvider);
    banners.setQuietMuted(!banners.state().quietMuted);
}

QFuture<bool> AccountMenuActions::signOutFromMenu(const ConfirmSignOut& confirmSignOut)
{
    const QPointer<AccountMenuActions> self(this);
    return confirmSignOut()
        .then([self](bool yes) {
            if (!yes || !self)
                return readyFuture(false);
            return self->m_scope.notifier(authProvider).forceSignOut().then([] { return true; });
        })
        .unwrap()
        .onFailed([] {
            appLogger().error(QStringLiteral("Выход из меню аккаунта не завершился: ") +
                              loggedErrorText(std::current_exception()));
            return false;
        });
}

} // namespace zt
