/*
 * Keeps the bin's entries beside texts prepared from them, index for index, so that a row is drawn
 * without formatting anything. Each setEntries call compares the new rows with the kept ones and
 * tells the view to start over, to repaint or nothing at all.
 */
#include "areas/objects/widgets/trash/TrashListModel.h"

#include "areas/objects/trash/TrashTexts.h"

namespace zt {

void TrashListModel::setEntries(const QList<TrashedObject>& entries, bool busy,
                                const QDateTime& now)
{
    // Made before any comparison: the same entries can read differently at a later time or in
    // another language.
    QList<TrashRowTexts> texts;
    for (const TrashedObject& entry : entries)
        texts.append(TrashRowTexts::of(entry, now));
    const QString label = TrashTexts::restore();
    if (entries != m_entries) {
        beginResetModel();
        m_entries = entries;
        m_busy = busy;
        m_now = now;
        m_texts = texts;
        m_restoreLabel = label;
        endResetModel();
        return;
    }
    if (busy == m_busy && texts == m_texts && label == m_restoreLabel)
        return;
    m_busy = busy;
    m_now = now;
    m_texts = texts;
    m_restoreLabel = label;
    // An empty list has no last row to name, as its index would be -1.
    if (!m_entries.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_entries.size()) - 1));
}

int TrashListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant TrashListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        const TrashRowTexts& texts = m_texts.at(index.row());
        return QStringList{texts.number, texts.name, texts.address, texts.deleted, texts.left}.join(
            QStringLiteral(" · "));
    }
    return {};
}

bool TrashListModel::canRestore(int row) const
{
    // The range is tested before at(), which must not be given a row outside the list.
    return !m_busy && row >= 0 && row < m_entries.size() && m_entries.at(row).restorable;
}

} // namespace zt
