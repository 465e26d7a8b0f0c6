#pragma once

#include "app/state/Provider.h"

#include <QtCore/QFuture>
#include <QtCore/QObject>

#include <exception>
#include <functional>
#include <memory>

namespace zt {

class PendingTimer;
struct AccountMenuCompany;

// What the account menu's rows do. The menu closes before a switch or a sign-out goes on and
// is rebuilt with the session, so these live in the root scope and outlive it.
class AccountMenuActions : public QObject
{
public:
    static constexpr int switchErrorBannerMs = 7000;
    static const QString switchErrorBannerId;

    explicit AccountMenuActions(ProviderScope& scope);
    ~AccountMenuActions() override;

    // The session moves to the option's company (the personal space goes without an id). A
    // refusal leaves the session as it was and shows the switch's error; the future completes
    // either way, with whether the switch went through.
    QFuture<bool> switchToCompany(const AccountMenuCompany& option);
    // The quiet banner of a failed switch, for 7 s; dropped while quiet banners are muted.
    void showCompanySwitchError(const std::exception_ptr& failure);
    static QString companySwitchErrorText(const std::exception_ptr& failure);

    // The opposite of the flag the menu showed; nothing when the flag has moved there already.
    void toggleFitWindow(bool shownFitWindow);
    // Mutes or unmutes quiet banners, for this run only.
    void toggleDeviceNotifications();

    // Asks, and signs out on a yes; the future tells whether it signed out.
    using ConfirmSignOut = std::function<QFuture<bool>()>;
    QFuture<bool> signOutFromMenu(const ConfirmSignOut& confirmSignOut);

private:
    ProviderScope& m_scope;
    std::unique_ptr<PendingTimer> m_bannerExpiry;
};

extern const Provider<AccountMenuActions> accountMenuActionsProvider;

} // namespace zt
