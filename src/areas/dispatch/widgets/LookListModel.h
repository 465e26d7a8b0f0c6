#pragma once

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>
#include <QtCore/QStringList>

namespace zt {

// A list of row looks keyed by what each row stands for. A new list that looks the same tells
// the view nothing, and one with the same keys in the same order only lays the rows out again,
// so that the panel's lists keep their scroll place and the keyboard's row while positions
// stream in; any other list resets.
template <class Look> class LookListModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    void setLooks(QStringList keys, QList<Look> looks)
    {
        if (keys != m_keys) {
            beginResetModel();
            m_keys = std::move(keys);
            m_looks = std::move(looks);
            endResetModel();
            return;
        }
        if (looks == m_looks)
            return;
        // A changed look may change its row's height: the view lays its rows out again.
        Q_EMIT layoutAboutToBeChanged();
        m_looks = std::move(looks);
        Q_EMIT layoutChanged();
    }

    const QList<Look>& looks() const { return m_looks; }
    const QStringList& keys() const { return m_keys; }
    const Look& look(int row) const { return m_looks.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_looks.size());
    }
    // The row's key under the user role; the delegate reads the look itself.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_keys.size())
            return {};
        if (role == Qt::UserRole)
            return m_keys.at(index.row());
        return {};
    }

private:
    QStringList m_keys;
    QList<Look> m_looks;
};

} // namespace zt
