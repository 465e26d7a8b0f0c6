/*
 * Turns the journal's state into the rows of a list view: day headers and entries, then one footer
 * row. setState() chooses between a repaint when filters or paging changed, an insert at the top
 * for one newer entry, and a full reset that groups the entries again. The state lists entries
 * newest first while the items store places counted from the oldest, so indexOf() translates
 * before an event is read. Looks are cached under those same places, which lets them survive an
 * insert at the top.
 */
#include "areas/journal/widgets/JournalEventListModel.h"

#include "areas/journal/texts/JournalListTexts.h"

namespace zt {

JournalEventListModel::JournalEventListModel(QObject* parent) : QAbstractListModel(parent) {}

void JournalEventListModel::setState(const JournalState& state, AppLocale locale)
{
    // The size is compared as well as the store, because lists of different lengths can share one
    // store, as putNewestOnTop() expects.
    const bool sameEntries = locale == m_locale && state.events.size() == m_state.events.size() &&
                             state.events.sharesStoreWith(m_state.events);
    if (sameEntries) {
        const bool footerChanged = state.loading != m_state.loading || state.page != m_state.page ||
                                   state.totalPages != m_state.totalPages;
        // The object number and the codes draw on every line.
        const bool linesChanged =
            state.objectNumber != m_state.objectNumber || state.eventCodes != m_state.eventCodes;
        m_state = state;
        if (linesChanged && !m_items.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_items.size()) - 1));
        if (footerChanged)
            Q_EMIT dataChanged(index(int(m_items.size())), index(int(m_items.size())));
        return;
    }
    if (locale == m_locale && putNewestOnTop(state))
        return;
    beginResetModel();
    m_state = state;
    m_locale = locale;
    m_items = groupJournalEventsByDay(m_state.events, locale);
    const qsizetype last = m_state.events.size() - 1;
    // Cleared first, so a list that does not begin with a header leaves an invalid day and
    // putNewestOnTop() refuses it.
    m_firstDay = QDate();
    for (JournalListItem& item : m_items) {
        if (!item.isHeader())
            item.event = last - item.event;
    }
    if (!m_items.isEmpty() && m_items.first().isHeader())
        m_firstDay = m_state.events.at(indexOf(1)).createdAt()->date();
    m_looks.clear();
    endResetModel();
}

bool JournalEventListModel::putNewestOnTop(const JournalState& state)
{
    if (state.events.size() != m_state.events.size() + 1 ||
        !state.events.sharesStoreWith(m_state.events) || !m_firstDay.isValid())
        return false;
    const std::optional<QDateTime> when = state.events.first().createdAt();
    // Read before m_state is replaced, since row 1 maps to the newest listed entry only with the
    // old size. An equal time is accepted; an older one falls back to the reset.
    const std::optional<QDateTime> newest = m_state.events.at(indexOf(1)).createdAt();
    if (!when || !newest || *when < *newest)
        return false;
    const qsizetype place = state.events.size() - 1;
    const QDate day = when->date();
    if (day == m_firstDay) {
        beginInsertRows({}, 1, 1);
        m_state = state;
        m_items.insert(1, {QString(), place});
    } else {
        beginInsertRows({}, 0, 1);
        m_state = state;
        m_items.insert(0, {journalDayHeaderLabel(day, m_locale), -1});
        m_items.insert(1, {QString(), place});
        m_firstDay = day;
    }
    endInsertRows();
    return true;
}

qsizetype JournalEventListModel::indexOf(int row) const
{
    // With 3 events the newest has place 2 and index 3 - 1 - 2 = 0. After a live entry goes in
    // front the size is 4 and the same place gives index 1, so stored items need no change.
    return m_state.events.size() - 1 - m_items.at(row).event;
}

JournalFooterState JournalEventListModel::footerState() const
{
    if (m_state.loading)
        return JournalFooterState::loading;
    if (m_state.page < m_state.totalPages || m_state.events.isEmpty())
        return JournalFooterState::gap;
    return JournalFooterState::allLoaded;
}

const JournalEvent* JournalEventListModel::eventAt(int row) const
{
    if (row < 0 || row >= m_items.size() || m_items.at(row).isHeader())
        return nullptr;
    return &m_state.events.at(indexOf(row));
}

const JournalRowLook& JournalEventListModel::lookAt(int row) const
{
    // A shared empty look, so that a header or the footer can also be answered by reference.
    static const JournalRowLook none;
    const JournalEvent* event = eventAt(row);
    if (!event)
        return none;
    const qsizetype at = m_items.at(row).event;
    auto found = m_looks.find(at);
    if (found == m_looks.end())
        found = m_looks.insert(at, journalRowLook(*event));
    return *found;
}

int JournalEventListModel::rowCount(const QModelIndex& parent) const
{
    // An empty list still has one row, the footer.
    return parent.isValid() ? 0 : int(m_items.size()) + 1;
}

QVariant JournalEventListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    const int row = index.row();
    if (isFooter(row))
        return journalFooterText(footerState());
    if (row >= m_items.size())
        return {};
    if (m_items.at(row).isHeader())
        return m_items.at(row).dayHeader;
    return lookAt(row).text;
}

QString journalFooterText(JournalFooterState state)
{
    switch (state) {
    case JournalFooterState::loading:
        return JournalListTexts::loadingMore();
    case JournalFooterState::allLoaded:
        return JournalListTexts::allLoaded();
    case JournalFooterState::gap:
        break;
    }
    return {};
}

} // namespace zt
