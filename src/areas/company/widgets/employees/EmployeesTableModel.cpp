/*
 * Feeds a list view with employees and gets their photos on demand. setEmployees swaps the rows;
 * photoAt returns what is already decoded and, on the first ask for a key, starts a load whose
 * image arrives later and is announced by dataChanged. The key from photoKeyAt ties the two
 * together: it marks the ask in m_asked and names the image in m_photos.
 */
#include "areas/company/widgets/employees/EmployeesTableModel.h"

#include "api/images/ImageLoader.h"
#include "app/state/ProviderScope.h"
#include "kit/widgets/PhotoDecoding.h"

#include <QtCore/QPointer>

namespace zt {

EmployeesTableModel::EmployeesTableModel(ProviderScope& scope, QObject* parent)
    : QAbstractListModel(parent), m_scope(scope)
{
}

void EmployeesTableModel::setEmployees(const QList<CompanyEmployee>& employees, int photoRevision)
{
    // Compared before m_revision is overwritten; a new revision changes every photo key, even for
    // equal employees.
    const bool revisionChanged = photoRevision != m_revision;
    m_revision = photoRevision;
    // Another count resets the whole model, while an equal count compares row by row: two swapped
    // employees repaint two rows.
    if (employees.size() != m_employees.size()) {
        beginResetModel();
        m_employees = employees;
        endResetModel();
        return;
    }
    const QList<CompanyEmployee> before = std::exchange(m_employees, employees);
    // Only the rows that changed are painted again.
    for (int row = 0; row < m_employees.size(); ++row) {
        if (revisionChanged || before.at(row) != m_employees.at(row))
            Q_EMIT dataChanged(index(row), index(row));
    }
}

QString EmployeesTableModel::photoKeyAt(int row) const
{
    const QString& address = m_employees.at(row).photoUrl;
    return address.isEmpty() ? QString() : address + u'#' + QString::number(m_revision);
}

QImage EmployeesTableModel::photoAt(int row) const
{
    const QString key = photoKeyAt(row);
    if (key.isEmpty())
        return {};
    if (!m_asked.contains(key))
        const_cast<EmployeesTableModel*>(this)->loadPhoto(m_employees.at(row).photoUrl, key);
    return m_photos.value(key);
}

void EmployeesTableModel::loadPhoto(const QString& address, const QString& key)
{
    // Marked before the load starts, so repaints meanwhile do not ask again. A failed load keeps
    // its mark too; only another address or revision makes a new key.
    m_asked.insert(key);
    ImageLoad load = m_scope.read(imageLoaderProvider).load(address);
    if (load.kind != ImageSource::Kind::service && load.kind != ImageSource::Kind::foreign)
        return;
    QPointer<EmployeesTableModel> self(this);
    load.bytes.then([self, key](QByteArray bytes) {
        if (!self || bytes.isEmpty())
            return;
        // Twice the side, for screens of two device pixels per point.
        decodePhotoFor(self, bytes, kPhotoSide * 2, [self, key](const QImage& image) {
            if (!self || image.isNull())
                return;
            // The rows may have been replaced since the ask, so they are found by key: two rows
            // with one address both repaint.
            self->m_photos.insert(key, image);
            for (int row = 0; row < self->m_employees.size(); ++row) {
                if (self->photoKeyAt(row) == key)
                    Q_EMIT self->dataChanged(self->index(row), self->index(row));
            }
        });
    });
}

int EmployeesTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_employees.size());
}

QVariant EmployeesTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_employees.size())
        return {};
    const CompanyEmployee& employee = m_employees.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return employee.name.isEmpty() ? employee.email : employee.name;
    default:
        return {};
    }
}

} // namespace zt
