#pragma once

#include "api/CompanyOption.h"
#include "app/state/Provider.h"
#include "areas/company/CompanySwitchState.h"
#include "l10n/ShownText.h"

#include <QtCore/QFuture>

#include <exception>
#include <memory>

namespace zt {

class PendingTimer;
class ProviderScope;

// The account menu's move to another of the user's companies (or the personal account). It
// belongs to the root scope, not to the session: the switch ends every provider of the company
// left behind, and must outlive them and the menu that started it.
class CompanySwitchNotifier : public Notifier<CompanySwitchState>
{
public:
    static constexpr int errorBannerMs = 7000;
    static inline const QString errorBannerId = QStringLiteral("company-switch-error");

    // The switch call, then applyCompanySwitch. True once the console is in the new company.
    // A refusal (or an answer without usable tokens) keeps the company and the session as they
    // were, resets nothing and posts the quiet "Could not switch company" banner for 7 s; the
    // future gives false then, and while another switch still runs. It never fails.
    QFuture<bool> switchToCompany(const CompanyOption& option);

protected:
    CompanySwitchState build() override;

private:
    void showCompanySwitchError(const std::exception_ptr& failure);

    std::unique_ptr<PendingTimer> m_errorBannerTimer;
};

extern const NotifierProvider<CompanySwitchNotifier> companySwitchProvider;

// What the banner says of a failed switch, in the user's language.
ShownText companySwitchErrorText(const std::exception_ptr& failure);

// What follows a switch the service accepted, in one go on the event loop. The switch call
// itself has already reset the providers of the company left behind (SessionScope), and the
// navigation shell reopens the alerts channel for the new company, or closes it when the new
// roles may not monitor. This starts the new company's load, which the channel's reopen waits
// for, runs what the company left behind owes the new one (CompanySwitchFollowUps) once that
// load has ended, and takes the window to the new session's home section.
void applyCompanySwitch(ProviderScope& scope);

} // namespace zt
