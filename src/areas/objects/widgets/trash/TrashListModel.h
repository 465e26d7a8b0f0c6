#pragma once

#include "areas/objects/trash/TrashRowTexts.h"
#include "areas/objects/trash/TrashedObject.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QDateTime>
#include <QtCore/QList>

namespace zt {

// The bin's shown entries, one row each, for one delegate to draw: the rows' texts in the
// language and as of the time they were set, and whether each one's "Restore" may be pressed
// now.
class TrashListModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    // Replaces the rows only when they changed, so that a state change that leaves them alone
    // keeps the current row and the scroll position.
    void setEntries(const QList<TrashedObject>& entries, bool busy, const QDateTime& now);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    const TrashedObject& entryAt(int row) const { return m_entries.at(row); }
    // Restorable and nothing else running.
    bool canRestore(int row) const;
    bool isBusy() const { return m_busy; }
    const TrashRowTexts& textsAt(int row) const { return m_texts.at(row); }
    // "Restore" in the language of the last setEntries.
    const QString& restoreLabel() const { return m_restoreLabel; }

private:
    QList<TrashedObject> m_entries;
    bool m_busy = false;
    QDateTime m_now;
    QList<TrashRowTexts> m_texts;
    QString m_restoreLabel;
};

} // namespace zt
