#include "areas/company/employees/EmployeesNotifier.h"

#include "app/async/Futures.h"
#include "app/state/NotifierSteps.h"
#include "areas/company/CompanyApi.h"

#include <QtCore/QPointer>

namespace zt {

const NotifierProvider<EmployeesNotifier> employeesProvider{"employeesProvider", SessionScope{38}};

EmployeesState EmployeesNotifier::build()
{
    return {};
}

QFuture<void> EmployeesNotifier::inviteExistingEmployee(const QString& email,
                                                        const QStringList& roleIds)
{
    if (roleIds.isEmpty())
        return readyFuture();
    setState({.inviting = true});
    QPointer<EmployeesNotifier> alive(this);
    const auto done = [alive] {
        if (alive && !alive->isDisposed())
            alive->setState({.inviting = false});
    };
    // Nothing lists the employees yet, so there is no list to reload after the last role.
    return inviteFrom(email, roleIds, 0).then([done](QFuture<void> sent) {
        done();
        // The caller hears the refusal, to keep its dialog open with the e-mail.
        sent.waitForFinished();
    });
}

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

} // namespace zt
