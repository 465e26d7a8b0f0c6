#pragma once

#include "areas/journal/JournalDayGroups.h"
#include "areas/journal/JournalRowLook.h"
#include "areas/journal/JournalState.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QHash>

namespace zt {

ZT_ENUM(JournalFooterState, loading, gap, allLoaded)

// The journal's lines: day headers and entries as the state lists them, and a footer line
// after them. The lines are grouped once per change of the entries; an entry's look is read
// when its line is first painted and kept until the entries change.
class JournalEventListModel : public QAbstractListModel
{
public:
    explicit JournalEventListModel(QObject* parent = nullptr);

    void setState(const JournalState& state, AppLocale locale);
    const JournalState& state() const { return m_state; }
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
    JournalState m_state;
    AppLocale m_locale = AppLocale::ru;
    QList<JournalListItem> m_items;
    mutable QHash<qsizetype, JournalRowLook> m_looks;
};

QString journalFooterText(JournalFooterState state);

} // namespace zt
