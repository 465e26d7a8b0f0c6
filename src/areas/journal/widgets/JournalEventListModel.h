#pragma once

#include "areas/journal/JournalDayGroups.h"
#include "areas/journal/JournalRowLook.h"
#include "areas/journal/JournalState.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QHash>

namespace zt {

ZT_ENUM(JournalFooterState, loading, gap, allLoaded)

// The journal's lines: day headers and entries as the state lists them, and a footer line
// after them. The lines are grouped once per change of the entries, except that a live entry
// newer than every listed one is put at the top without grouping the others again. An entry's
// look is read when its line is first painted and kept until the entries are replaced.
class JournalEventListModel : public QAbstractListModel
{
public:
    explicit JournalEventListModel(QObject* parent = nullptr);

    void setState(const JournalState& state, AppLocale locale);
    const JournalState& state() const { return m_state; }
    // An entry's item holds its place counted from the oldest entry, which a live entry put
    // before the newest does not move; eventAt() reads it.
    const QList<JournalListItem>& items() const { return m_items; }

    // The footer is the last line; the others are items().
    bool isFooter(int row) const { return row == m_items.size(); }
    JournalFooterState footerState() const;
    // Null for a header or the footer.
    const JournalEvent* eventAt(int row) const;
    const JournalRowLook& lookAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    // The line's text: the header, the entry's cleaned text, or the footer's.
    QVariant data(const QModelIndex& index, int role) const override;

private:
    bool putNewestOnTop(const JournalState& state);
    qsizetype indexOf(int row) const;

    JournalState m_state;
    // The day of the first header, while the list starts with one.
    QDate m_firstDay;
    AppLocale m_locale = AppLocale::ru;
    QList<JournalListItem> m_items;
    mutable QHash<qsizetype, JournalRowLook> m_looks;
};

QString journalFooterText(JournalFooterState state);

} // namespace zt
