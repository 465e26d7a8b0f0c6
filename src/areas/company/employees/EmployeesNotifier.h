#pragma once

#include "app/state/Provider.h"
#include "areas/company/employees/EmployeesState.h"

#include <QtCore/QFuture>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace zt {

// The company's employees. A session provider: a sign-out or a company switch starts it again,
// so an invitation never goes out for a company the user has left.
class EmployeesNotifier : public Notifier<EmployeesState>
{
public:
    // Adds the user with that e-mail to the company once for each role, in order, each request
    // awaited before the next. The first refused one fails the future with "Could not add the
    // employee" and the roles after it are not sent; those before it stay granted. The e-mail
    // goes out as given: the service judges it.
    QFuture<void> inviteExistingEmployee(const QString& email, const QStringList& roleIds);

protected:
    EmployeesState build() override;

private:
    QFuture<void> inviteFrom(const QString& email, const QStringList& roleIds, qsizetype index);
};

extern const NotifierProvider<EmployeesNotifier> employeesProvider;

} // namespace zt
