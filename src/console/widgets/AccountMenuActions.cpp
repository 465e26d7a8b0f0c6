/*
 * Carries out the account menu's choices on shared state, looking up the notifier in the scope at
 * each call. The two toggles set a flag at once; sign-out is a chain of futures that asks, ends
 * the session and answers with a bool.
 */
#include "console/widgets/AccountMenuActions.h"

#include "api/envelope/ErrorTextForm.h"
#include "api/session/AuthNotifier.h"
#include "app/UiScaleNotifier.h"
#include "app/async/Futures.h"
#include "app/banners/BannerNotifier.h"
#include "app/log/AppLogger.h"

#include <QtCore/QPointer>

namespace zt {

const Provider<AccountMenuActions> accountMenuActionsProvider{
    "accountMenuActionsProvider",
    [](Ref& ref) { return std::make_shared<AccountMenuActions>(ref.scope()); }};

AccountMenuActions::AccountMenuActions(ProviderScope& scope) : m_scope(scope) {}

AccountMenuActions::~AccountMenuActions() = default;

void AccountMenuActions::toggleFitWindow(bool shownFitWindow)
{
    // The menu may show a flag that a keyboard shortcut has changed since.
    const bool next = !shownFitWindow;
    UiScaleNotifier& scale = m_scope.notifier(uiScaleProvider);
    // If the menu shows off and a shortcut has since turned the flag on, next is true, equals the
    // state, and nothing is set.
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
    // The question may be answered after this object is gone; the answer is then false and no
    // sign-out starts.
    const QPointer<AccountMenuActions> self(this);
    return confirmSignOut()
        .then([self](bool yes) {
            if (!yes || !self)
                return readyFuture(false);
            return self->m_scope.notifier(authProvider).forceSignOut().then([] { return true; });
        })
        .unwrap()
        .onFailed([] {
            // Placed after the unwrap, this handles a failure of the question as well as one of
            // the sign-out.
            appLogger().error(QStringLiteral("Выход из меню аккаунта не завершился: ") +
                              loggedErrorText(std::current_exception()));
            return false;
        });
}

} // namespace zt
