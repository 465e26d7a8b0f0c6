#pragma once

#include "app/state/Provider.h"
#include "areas/company/employees/EmployeesState.h"

#include <QtCore/QFuture>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace zt {

// The company's employees. A session provider: a sign-out or a company switch starts it again,
// so nothing goes out for a company the user has left. It follows the company: each new company
// id loads the list again. Every change that the service took reloads the whole list.
class EmployeesNotifier : public Notifier<EmployeesState>
{
public:
    // The list, then the roles. Nothing without a company; a failed or malformed list keeps
    // the one shown. Never fails.
    QFuture<void> loadEmployees();
    // The roles an employee may be given and the filter's labels. A failure changes nothing.
    QFuture<void> loadInviteRoles();
    EmployeesState setEmployeeQuery(const QString& query);
    EmployeesState setEmployeeRoleFilter(const QString& filter);

    // Each fails with the refusal and then reloads nothing.
    QFuture<void> deleteEmployee(const QString& employeeId);
    // A field left absent is not sent; the role ids always are.
    QFuture<void> updateEmployee(const QString& employeeId, const std::optional<QString>& phone,
                                 const std::optional<QString>& email,
                                 const std::optional<QString>& firstName,
                                 const std::optional<QString>& lastName,
                                 const QStringList& roleIds);
    // False on any failure.
    QFuture<bool> setEmployeeAccess(const QString& employeeId, bool on);
    // Adds the user with that e-mail to the company once for each role, in order, each request
    // awaited before the next. The first refused one fails the future with "Could not add the
    // employee" and the roles after it are not sent; those before it stay granted, so the list
    // is reloaded after a refusal too. The e-mail goes out as given: the service judges it.
    QFuture<void> inviteExistingEmployee(const QString& email, const QStringList& roleIds);
    // False on any failure, an unreadable file included. A taken photo raises photoRevision
    // before the reload, so the rows fetch it again.
    QFuture<bool> uploadEmployeePhoto(const QString& employeeId, const QString& filePath);

protected:
    EmployeesState build() override;

private:
    QFuture<void> inviteFrom(const QString& email, const QStringList& roleIds, qsizetype index);
    // The write's outcome once the reload after it has ended; a refusal reloads nothing.
    QFuture<void> reloadAfter(QFuture<void> write);
};

extern const NotifierProvider<EmployeesNotifier> employeesProvider;

} // namespace zt
