/*
 * Keeps the employee list of the current company and sends changes to it through the company API.
 * A load stores the list first and then asks for the roles; deletions, updates and access changes
 * pass through reloadAfter, which loads the list again once the write has succeeded. Replies can
 * arrive after the notifier is disposed, so list loads, invitations and uploads check for that
 * before they go on. Each step copies the state as it stands at that moment, changes its own
 * fields and stores the copy, so what the user chose during a request is kept.
 */
#include "areas/company/employees/EmployeesNotifier.h"

#include "api/envelope/ErrorTextForm.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "app/state/NotifierSteps.h"
#include "areas/company/CompanyApi.h"
#include "areas/company/CompanyNotifier.h"
#include "areas/company/CompanyRoleLabel.h"
#include "areas/company/CompanyState.h"

#include <QtCore/QPointer>

namespace zt {

const NotifierProvider<EmployeesNotifier> employeesProvider{"employeesProvider", SessionScope{38}};

namespace employeesnotifier {

// Missing details and a missing id both read as "", which the callers treat as no company.
QString companyIdOf(const CompanyState& state)
{
    return state.details ? state.details->id.value_or(QString()) : QString();
}

// Labels are trimmed, empty ones are skipped and repeated ones appear once: "Operator", " Operator
// " and "" give "*", "Operator".
QStringList roleOptionsOf(const QList<CompanyRole>& roles)
{
    QStringList options{allRolesFilter()};
    for (const CompanyRole& role : roles) {
        const QString label = roleDisplayName(role).trimmed();
        if (!label.isEmpty() && !options.contains(label))
            options.append(label);
    }
    return options;
}

} // namespace employeesnotifier

EmployeesState EmployeesNotifier::build()
{
    ref().keep(ref().scope().listen(
        companyProvider, [this](const CompanyState& previous, const CompanyState& next) {
            const QString id = employeesnotifier::companyIdOf(next);
            // Only a change to another, non-empty id loads: "" to "7" does, while "7" to "7" with
            // other details changed, or "7" to "", does not.
            if (!id.isEmpty() && id != employeesnotifier::companyIdOf(previous))
                loadEmployees();
        }));
    return {};
}

QFuture<void> EmployeesNotifier::loadEmployees()
{
    if (isDisposed())
        return readyFuture();
    const QString companyId = readCurrentCompanyId(ref());
    if (companyId.isEmpty())
        return readyFuture();
    // The copy keeps the employees already held, so the rows stay while the new list is awaited.
    EmployeesState asked = state();
    asked.loading = true;
    setState(asked);
    QFuture<QList<CompanyEmployee>> listed = requestOf<QList<CompanyEmployee>>(
        [this, companyId] { return ref().read(companyApiProvider).fetchEmployees(companyId); });
    // The continuation takes the future and not its value, so it also runs after a failure;
    // otherwise the loading flag would stay set.
    return listed
        .then([self = QPointer<EmployeesNotifier>(this)](QFuture<QList<CompanyEmployee>> done) {
            if (!self || self->isDisposed())
                return readyFuture();
            // Read afresh and not taken from the copy made before the request: a query or filter
            // set meanwhile would be lost with that one.
            EmployeesState next = self->state();
            next.loading = false;
            try {
                // result() rethrows the request's failure, so the assignment does not happen and
                // the catch stores the old employees with loading cleared.
                next.employees = done.result();
            } catch (...) {
                appLogger().warning(QStringLiteral("✗ The employees were not loaded: ") +
                                    errorTextForm(std::current_exception()));
                self->setState(next);
                return readyFuture();
            }
            self->setState(next);
            // The roles are asked for only after a list that arrived. Returning their future makes
            // the caller's future end after both requests.
            return self->loadInviteRoles();
        })
        .unwrap()
        .onFailed([] {});
}

QFuture<void> EmployeesNotifier::loadInviteRoles()
{
    if (isDisposed())
        return readyFuture();
    QFuture<QList<CompanyRole>> roles = requestOf<QList<CompanyRole>>(
        [this] { return ref().read(companyApiProvider).fetchCompanyRoles(); });
    return whileInUse<QList<CompanyRole>>(this, roles, [this](QFuture<QList<CompanyRole>>& done) {
        try {
            // The roles and the filter labels made from them are stored in one step, so they
            // match. When result() throws, setState is not reached and both keep their earlier
            // values.
            EmployeesState next = state();
            next.roles = done.result();
            next.roleOptions = employeesnotifier::roleOptionsOf(next.roles);
            setState(next);
        } catch (...) {
            appLogger().warning(QStringLiteral("✗ The company roles were not loaded: ") +
                                errorTextForm(std::current_exception()));
        }
    });
}

EmployeesState EmployeesNotifier::setEmployeeQuery(const QString& query)
{
    // Sends no request: visibleEmployees applies the query to the list already loaded.
    EmployeesState next = state();
    next.query = query;
    setState(next);
    return state();
}

EmployeesState EmployeesNotifier::setEmployeeRoleFilter(const QString& filter)
{
    EmployeesState next = state();
    next.roleFilter = filter;
    setState(next);
    return state();
}

QFuture<void> EmployeesNotifier::reloadAfter(QFuture<void> write)
{
    // The write has finished when the continuation runs, so waitForFinished does not block; it is
    // there to rethrow a refusal, which skips the reload.
    return write
        .then([self = QPointer<EmployeesNotifier>(this)](QFuture<void> done) {
            done.waitForFinished(); // a refusal goes on to the caller from here
            if (!self || self->isDisposed())
                return readyFuture();
            // loadEmployees swallows its own failures, so a write that succeeded is still reported
            // as a success when the reload after it fails.
            return self->loadEmployees();
        })
        .unwrap();
}

QFuture<void> EmployeesNotifier::deleteEmployee(const QString& employeeId)
{
    return reloadAfter(requestOf<void>(
        [this, employeeId] { return ref().read(companyApiProvider).deleteEmployee(employeeId); }));
}

QFuture<void> EmployeesNotifier::updateEmployee(const QString& employeeId,
                                                const std::optional<QString>& phone,
                                                const std::optional<QString>& email,
                                                const std::optional<QString>& firstName,
                                                const std::optional<QString>& lastName,
                                                const QStringList& roleIds)
{
    return reloadAfter(requestOf<void>([=, this] {
        return ref()
            .read(companyApiProvider)
            .updateEmployee(employeeId, phone, email, firstName, lastName, roleIds);
    }));
}

QFuture<bool> EmployeesNotifier::setEmployeeAccess(const QString& employeeId, bool on)
{
    // True comes only once the reload has ended, and it speaks of the write alone, not of whether
    // the new list arrived.
    return reloadAfter(requestOf<void>([this, employeeId, on] {
               return ref().read(companyApiProvider).setEmployeeAccess(employeeId, on);
           }))
        .then([] { return true; })
        .onCanceled([] { return false; })
        .onFailed([] {
            appLogger().warning(QStringLiteral("✗ The employee's access was not changed"));
            return false;
        });
}

QFuture<void> EmployeesNotifier::inviteExistingEmployee(const QString& email,
                                                        const QStringList& roleIds)
{
    // Without roles there is nothing to send: the future ends at once without a failure, and the
    // list is not reloaded.
    if (roleIds.isEmpty())
        return readyFuture();
    // The continuation runs after a refusal too. With roles A, B and C and B refused, A stays
    // granted, C is not sent, the list is reloaded and then the refusal of B reaches the caller.
    return inviteFrom(email, roleIds, 0)
        .then([self = QPointer<EmployeesNotifier>(this)](QFuture<void> sent) {
            // The roles granted before a refusal are the service's now: the list shows them.
            QFuture<void> reload =
                self && !self->isDisposed() ? self->loadEmployees() : readyFuture();
            // The outcome of the invitations is held until the reload ends. It is copied because a
            // captured value is const in the lambda and waitForFinished is not a const method.
            return reload.then([sent] {
                // The caller hears the refusal, to tell the user.
                QFuture<void>(sent).waitForFinished();
            });
        })
        .unwrap();
}

// Sends the role at index and, once that succeeded, calls itself with the next index. Three roles
// send at 0, 1 and 2, and index 3 ends the chain. A failure skips the continuation, so the
// remaining roles are not sent.
QFuture<void> EmployeesNotifier::inviteFrom(const QString& email, const QStringList& roleIds,
                                            qsizetype index)
{
    if (index >= roleIds.size())
        return readyFuture();
    QPointer<EmployeesNotifier> alive(this);
    return requestOf<void>([this, &email, &roleIds, index] {
               return ref()
                   .read(companyApiProvider)
                   .inviteExistingEmployee(email, roleIds.at(index));
           })
        .then([alive, email, roleIds, index]() -> QFuture<void> {
            // A sign-out or a company switch meanwhile: the other roles are not for this
            // company any more.
            if (!alive || alive->isDisposed())
                return failedFuture<void>(OwnerGone());
            return alive->inviteFrom(email, roleIds, index + 1);
        })
        .unwrap();
}

QFuture<bool> EmployeesNotifier::uploadEmployeePhoto(const QString& employeeId,
                                                     const QString& filePath)
{
    QFuture<QString> uploaded = requestOf<QString>([this, employeeId, filePath] {
        return ref().read(companyApiProvider).uploadEmployeePhoto(employeeId, filePath);
    });
    return uploaded
        .then([self = QPointer<EmployeesNotifier>(this)](QFuture<QString> done) {
            // Rethrows a failed upload before the state is touched, so photoRevision counts only
            // uploads that succeeded.
            done.waitForFinished();
            // The upload has already succeeded, so the result is still true; only the counter and
            // the reload are dropped.
            if (!self || self->isDisposed())
                return readyFuture();
            EmployeesState next = self->state();
            next.photoRevision += 1;
            self->setState(next);
            return self->loadEmployees();
        })
        .unwrap()
        .then([] { return true; })
        .onCanceled([] { return false; })
        .onFailed([](const std::exception& failure) {
            // Only failures derived from std::exception can be put into words here; the handler
            // after this one turns the others into false without a log line.
            appLogger().warning(QStringLiteral("✗ The employee photo was not uploaded: ") +
                                errorTextForm(failure));
            return false;
        })
        .onFailed([] { return false; });
}

} // namespace zt
