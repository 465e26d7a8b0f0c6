#pragma once

#include "app/state/Provider.h"

#include <QtCore/QFuture>
#include <QtCore/QObject>

#include <functional>

namespace zt {

// What the account menu's rows do. The menu closes before a switch or a sign-out goes on and
// is rebuilt with the session, so these live in the root scope and outlive it.
class AccountMenuActions : public QObject
{
public:
    explicit AccountMenuActions(ProviderScope& scope);
    ~AccountMenuActions() override;

    // The opposite of the flag the menu showed; nothing when the flag has moved there already.
    void toggleFitWindow(bool shownFitWindow);
    // Mutes or unmutes quiet banners, for this run only.
    void toggleDeviceNotifications();

    // Asks, and signs out on a yes; the future tells whether it signed out.
    using ConfirmSignOut = std::function<QFuture<bool>()>;
    QFuture<bool> signOutFromMenu(const ConfirmSignOut& confirmSignOut);

private:
    ProviderScope& m_scope;
};

extern const Provider<AccountMenuActions> accountMenuActionsProvider;

} // namespace zt
