#pragma once

#include "areas/company/CompanyRole.h"
#include "areas/company/employees/CompanyEmployee.h"
#include "areas/company/widgets/employees/EmployeesDialogFrame.h"

#include <functional>

class QLineEdit;

namespace zt {

class ApiImage;
class ProviderScope;
class RoleSelectionEditor;
class SmallSpinner;

// What the edit dialog returns on "Save": the four texts trimmed and the role ids to send.
struct EmployeeEditResult
{
    QString firstName;
    QString lastName;
    QString email;
    QString phone;
    QStringList roleIds;
};

// What the add dialog returns on "Add".
struct EmployeeInvite
{
    QString email;
    QStringList roleIds;
};

// One employee's details, "—" for what is empty; titled by the name, else the e-mail.
class EmployeeCardDialog : public EmployeesDialogFrame
{
public:
    EmployeeCardDialog(QWidget* host, const CompanyEmployee& employee);
    // The labels and values, in order.
    QList<QPair<QString, QString>> entries() const { return m_entries; }

private:
    QList<QPair<QString, QString>> m_entries;
};

// Edits the names, e-mail, phone and roles of an employee; the owner's roles are locked. The
// photo is uploaded at once from here. The names start from the stored ones, else from the
// words of the name.
class EditEmployeeDialog : public EmployeesDialogFrame
{
public:
    EditEmployeeDialog(ProviderScope& scope, QWidget* host, CompanyEmployee employee,
                       QList<CompanyRole> roles,
                       std::function<void(const EmployeeEditResult&)> onSave);

    QLineEdit* firstName() const { return m_fields[0]; }
    QLineEdit* lastName() const { return m_fields[1]; }
    QLineEdit* email() const { return m_fields[2]; }
    QLineEdit* phone() const { return m_fields[3]; }
    RoleSelectionEditor* roles() const { return m_editor; }
    const QStringList& selection() const { return m_selected; }
    Surface* uploadButton() const { return m_upload; }
    bool isUploading() const { return m_uploading; }
    int photoRevision() const { return m_revision; }
    void save();
    void uploadPhoto();

private:
    void showPhoto();

    ProviderScope& m_scope;
    CompanyEmployee m_employee;
    QList<CompanyRole> m_roles;
    std::function<void(const EmployeeEditResult&)> m_onSave;
    QLineEdit* m_fields[4];
    RoleSelectionEditor* m_editor;
    QStringList m_selected;
    ApiImage* m_photo;
    SmallSpinner* m_spinner;
    Surface* m_upload;
    bool m_uploading = false;
    int m_revision = 0;
};

// Invites an existing account by its e-mail in the chosen roles; owner roles are not offered.
class AddEmployeeDialog : public EmployeesDialogFrame
{
public:
    AddEmployeeDialog(QWidget* host, const QList<CompanyRole>& roles,
                      std::function<void(const EmployeeInvite&)> onAdd);

    QLineEdit* email() const { return m_email; }
    RoleSelectionEditor* roles() const { return m_editor; }
    bool canAdd() const;
    void add();

private:
    void follow();

    QList<CompanyRole> m_offered;
    std::function<void(const EmployeeInvite&)> m_onAdd;
    QLineEdit* m_email;
    RoleSelectionEditor* m_editor;
    QStringList m_selected;
};

// The initial selection of the edit dialog: by id when the employee has role ids, else by the
// label among the parts of its role names.
QStringList initialRoleSelection(const CompanyEmployee& employee, const QList<CompanyRole>& roles);
// The names the edit dialog starts with: the stored ones, else the first word of the name and
// the words after it.
QPair<QString, QString> initialNames(const CompanyEmployee& employee);

} // namespace zt
