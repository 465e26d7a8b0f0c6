#pragma once

#include "app/state/Provider.h"
#include "areas/company/rights/RightsMatrixState.h"

#include <QtCore/QFuture>
#include <QtCore/QString>

namespace zt {

// The company's rights matrix. Follows the company: each new company id loads it again; until
// there is one it stays loading. A session provider, so a company switch starts it afresh.
class RightsMatrixNotifier : public Notifier<RightsMatrixState>
{
public:
    // Never fails. A failed load keeps the roles held and stores "Could not load company roles".
    QFuture<void> loadCompanyRoles();
    void selectRole(const QString& roleId);
    // Shows the value at once and sends it; a refusal turns it back. False when refused or
    // when there is no company (then nothing is flipped or sent).
    QFuture<bool> togglePrivilege(bool enabled, const QString& privilegeId, const QString& roleId);

protected:
    RightsMatrixState build() override;

private:
    void applyPrivilegeLocally(const QString& roleId, const QString& privilegeId, bool value);
    void endChange(const QString& key);
};

extern const NotifierProvider<RightsMatrixNotifier> rightsMatrixProvider;

} // namespace zt
