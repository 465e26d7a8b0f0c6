#pragma once

#include "areas/company/employees/CompanyEmployee.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtGui/QImage>

namespace zt {

class ProviderScope;

// The employees shown in the table, one row each, and their photos. A photo is loaded once per
// address and revision ("<address>#<revision>") through the image loader, so a new revision
// fetches it again; a photo that nothing decodes stays the placeholder.
class EmployeesTableModel : public QAbstractListModel
{
public:
    static constexpr int kPhotoSide = 40;

    EmployeesTableModel(ProviderScope& scope, QObject* parent = nullptr);

    // Replaces the rows; rows that stay equal are not repainted.
    void setEmployees(const QList<CompanyEmployee>& employees, int photoRevision);
    const CompanyEmployee& employeeAt(int row) const { return m_employees.at(row); }
    const QList<CompanyEmployee>& employees() const { return m_employees; }
    // The decoded photo of the row; null while it loads, without one, or undecodable.
    QImage photoAt(int row) const;
    QString photoKeyAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    void loadPhoto(const QString& address, const QString& key);

    ProviderScope& m_scope;
    QList<CompanyEmployee> m_employees;
    int m_revision = 0;
    QHash<QString, QImage> m_photos;
    QSet<QString> m_asked;
};

} // namespace zt
