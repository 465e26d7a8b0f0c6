/*
 * Keeps the rights matrix of the current company and sends changes of single privileges. Loads are
 * started by a deferred call after build and by the company listener, and both go through
 * loadCompanyRoles. A toggle alters the held roles first, then sends the request, and undoes the
 * change if that fails. Callbacks read state() anew instead of reusing a copy from before the
 * wait, so what happened meanwhile is taken into account.
 */
#include "areas/company/rights/RightsMatrixNotifier.h"

#include "api/envelope/ErrorTextForm.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "app/state/NotifierSteps.h"
#include "areas/company/CompanyApi.h"
#include "areas/company/CompanyNotifier.h"
#include "areas/company/CompanyState.h"
#include "areas/company/texts/RightsMatrixTexts.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>

namespace zt {

const NotifierProvider<RightsMatrixNotifier> rightsMatrixProvider{"rightsMatrixProvider",
                                                                  SessionScope{39}};

namespace rightsmatrix {

// Empty both without details and with details that have no id, so callers need to test only one
// case.
QString companyIdOf(const CompanyState& state)
{
    return state.details ? state.details->id.value_or(QString()) : QString();
}

} // namespace rightsmatrix

RightsMatrixState RightsMatrixNotifier::build()
{
    ref().keep(ref().scope().listen(
        companyProvider, [this](const CompanyState& previous, const CompanyState& next) {
            const QString id = rightsmatrix::companyIdOf(next);
            // Other changes of the company under the same id do not reload. Going from no id to
            // "c1", or from "c1" to "c2", does.
            if (!id.isEmpty() && id != rightsmatrix::companyIdOf(previous))
                loadCompanyRoles();
        }));
    // Not inside the build: a load that ended at once would replace a state not yet stored.
    QTimer::singleShot(0, this, [this] {
        // The timer drops the call when its context object is deleted; this test covers a notifier
        // that is disposed but still exists.
        if (!isDisposed())
            loadCompanyRoles();
    });
    return {};
}

QFuture<void> RightsMatrixNotifier::loadCompanyRoles()
{
    if (isDisposed())
        return readyFuture();
    // Loading is stored before the company is looked up, so without a company the state stays
    // loading instead of showing an empty matrix.
    RightsMatrixState asked = state();
    asked.isLoading = true;
    asked.error.reset();
    setState(asked);
    const QString companyId = readCurrentCompanyId(ref());
    // The company listener loads once the company is there.
    if (companyId.isEmpty())
        return readyFuture();
    QFuture<QList<CompanyRole>> matrix = requestOf<QList<CompanyRole>>(
        [this, companyId] { return ref().read(companyApiProvider).fetchRightsMatrix(companyId); });
    return whileInUse<QList<CompanyRole>>(this, matrix, [this](QFuture<QList<CompanyRole>>& done) {
        try {
            // result() rethrows the failure of the request, which brings a failed load to the
            // catch below.
            const QList<CompanyRole> roles = done.result();
            RightsMatrixState loaded;
            loaded.roles = roles;
            // Read now and not when the load began, so a role chosen during the load stays chosen.
            // The first role is taken only when there is no choice yet.
            loaded.selectedRoleId = state().selectedRoleId;
            if (!loaded.selectedRoleId && !roles.isEmpty())
                loaded.selectedRoleId = roles.first().id;
            loaded.isLoading = false;
            setState(loaded);
        } catch (...) {
            appLogger().warning(QStringLiteral("✗ The rights matrix was not loaded: ") +
                                errorTextForm(std::current_exception()));
            // Starts from the current state, so the roles and the selection outlast a failed load.
            RightsMatrixState failed = state();
            failed.isLoading = false;
            failed.error = RightsMatrixTexts::loadFailed();
            setState(failed);
        }
    });
}

void RightsMatrixNotifier::selectRole(const QString& roleId)
{
    // The id is not checked against the roles; shownRole falls back to the first role when none
    // matches.
    RightsMatrixState next = state();
    next.selectedRoleId = roleId;
    setState(next);
}

void RightsMatrixNotifier::applyPrivilegeLocally(const QString& roleId, const QString& privilegeId,
                                                 bool value)
{
    RightsMatrixState next = state();
    next.roles = withPrivilege(next.roles, roleId, privilegeId, value);
    setState(next);
}

void RightsMatrixNotifier::endChange(const QString& key)
{
    RightsMatrixState next = state();
    next.updatingPrivileges.remove(key);
    setState(next);
}

QFuture<bool> RightsMatrixNotifier::togglePrivilege(bool enabled, const QString& privilegeId,
                                                    const QString& roleId)
{
    const QString companyId = readCurrentCompanyId(ref());
    if (isDisposed() || companyId.isEmpty())
        return readyFuture(false);
    // Role "r1" and privilege "p1" give "r1|p1". The key marks this one change as in flight, so
    // changes of other privileges can run beside it.
    const QString key = privilegeChangeKey(roleId, privilegeId);
    applyPrivilegeLocally(roleId, privilegeId, enabled);
    RightsMatrixState sending = state();
    sending.updatingPrivileges.insert(key);
    setState(sending);
    QFuture<void> sent = requestOf<void>([this, companyId, enabled, privilegeId, roleId] {
        return ref()
            .read(companyApiProvider)
            .setRolePrivilege(companyId, enabled, privilegeId, roleId);
    });
    // The callback holds a QPointer because the request may outlast the notifier. In that case it
    // touches no state and only reports whether the change was stored.
    return sent.then([self = QPointer<RightsMatrixNotifier>(this), key, enabled, privilegeId,
                      roleId](QFuture<void> done) {
        bool stored = true;
        try {
            // The future has already ended, so this does not block; it is called because it
            // rethrows the exception a failed request left.
            done.waitForFinished();
        } catch (...) {
            stored = false;
            appLogger().warning(QStringLiteral("✗ The access right was not changed: ") +
                                errorTextForm(std::current_exception()));
        }
        if (!self || self->isDisposed())
            return stored;
        // A load meanwhile replaced the roles: the old value goes back into the new list.
        if (!stored)
            self->applyPrivilegeLocally(roleId, privilegeId, !enabled);
        // Runs after success and failure alike; otherwise the key would go on marking a change
        // that has ended.
        self->endChange(key);
        return stored;
    });
}

} // namespace zt
