#pragma once

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>

#include <algorithm>
#include <optional>

namespace zt {

// A list model over a list the engine publishes newest first and at a cap: a new publication
// is mostly the last one with a few items on top, the oldest gone and one or two changed in
// place. setItems() tells the view just that (rows inserted at the top, removed at the bottom,
// changed where they changed), so that a full list is not laid out anew every publication;
// only a list that does not line up with the last one resets the model.
template <class Item, class Row> class NewestFirstModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    const QList<Row>& rows() const { return m_rows; }
    // How often the model was reset rather than changed row by row.
    int resetCount() const { return m_resets; }

    void setItems(const QList<Item>& next)
    {
        const std::optional<qsizetype> top = alignment(next);
        if (!top) {
            beginResetModel();
            m_rows.clear();
            m_rows.reserve(next.size());
            for (const Item& item : next)
                m_rows.append(rowFor(item));
            endResetModel();
            ++m_resets;
            return;
        }
        const qsizetype added = *top;
        const qsizetype kept = std::min(m_rows.size(), next.size() - added);
        if (kept < m_rows.size()) {
            beginRemoveRows({}, int(kept), int(m_rows.size()) - 1);
            m_rows.resize(kept);
            endRemoveRows();
        }
        qsizetype firstChanged = -1;
        qsizetype lastChanged = -1;
        for (qsizetype i = 0; i < kept; ++i) {
            if (itemOf(m_rows.at(i)) == next.at(added + i))
                continue;
            m_rows[i] = rowFor(next.at(added + i));
            if (firstChanged < 0)
                firstChanged = i;
            lastChanged = i;
        }
        if (firstChanged >= 0)
            Q_EMIT dataChanged(index(int(firstChanged)), index(int(lastChanged)));
        if (added > 0) {
            beginInsertRows({}, 0, int(added) - 1);
            QList<Row> fresh;
            fresh.reserve(added);
            for (qsizetype i = 0; i < added; ++i)
                fresh.append(rowFor(next.at(i)));
            m_rows = fresh + m_rows;
            endInsertRows();
        }
        if (next.size() > added + kept) {
            beginInsertRows({}, int(added + kept), int(next.size()) - 1);
            for (qsizetype i = added + kept; i < next.size(); ++i)
                m_rows.append(rowFor(next.at(i)));
            endInsertRows();
        }
    }

protected:
    virtual Row rowFor(const Item& item) const = 0;
    virtual const Item& itemOf(const Row& row) const = 0;
    // Whether the two are the same item, perhaps changed since (delivered, counted up).
    virtual bool sameItem(const Item& shown, const Item& next) const = 0;

private:
    // How many items of next came on top of the rows shown; none when they do not line up.
    std::optional<qsizetype> alignment(const QList<Item>& next) const
    {
        if (m_rows.isEmpty() || next.isEmpty())
            return 0;
        for (qsizetype top = 0; top < next.size(); ++top) {
            const qsizetype overlap = std::min(m_rows.size(), next.size() - top);
            bool lined = true;
            for (qsizetype i = 0; i < overlap && lined; ++i)
                lined = sameItem(itemOf(m_rows.at(i)), next.at(top + i));
            if (lined)
                return top;
        }
        return std::nullopt;
    }

    QList<Row> m_rows;
    int m_resets = 0;
};

} // namespace zt
