/*
 * Holds back the work owed to a new company until its load has ended, then empties the list and
 * runs it.
 */
#include "areas/company/CompanySwitchFollowUps.h"

#include "app/state/ProviderScope.h"
#include "areas/company/CompanyNotifier.h"

namespace zt {

// Reset after everything that may owe it something at a sign-out, so that what they add then
// is dropped with it.
const Provider<CompanySwitchFollowUps> companySwitchFollowUpsProvider{
    "companySwitchFollowUpsProvider", SessionScope::signOutOnly(900),
    [](Ref&) { return std::make_shared<CompanySwitchFollowUps>(); }};

namespace {

void runOwed(CompanySwitchFollowUps::Owed& owed, ProviderScope& scope)
{
    // take() empties the shared list before the first call, so a follow-up that owes something new
    // adds to a fresh list, not to the one being walked.
    for (const CompanySwitchFollowUps::FollowUp& followUp : owed.take())
        followUp(scope);
}

} // namespace

CompanySwitchFollowUps::~CompanySwitchFollowUps()
{
    // Others may still hold the shared list, so it is emptied here, not just let go.
    m_owed->take();
}

void CompanySwitchFollowUps::runOnceCompanyLoaded(ProviderScope& scope)
{
    // Ends the wait of an earlier call, so two listeners never stand at once.
    m_waiting.cancel();
    if (m_owed->isEmpty())
        return;
    if (!scope.read(companyProvider).isLoading) {
        runOwed(*m_owed, scope);
        return;
    }
    m_waiting = scope.listen(companyProvider,
                             [this, &scope](const CompanyState&, const CompanyState& after) {
                                 // A change that leaves the company loading does not end the wait.
                                 if (after.isLoading)
                                     return;
                                 m_waiting.cancel();
                                 runOwed(*m_owed, scope);
                             });
}

} // namespace zt
