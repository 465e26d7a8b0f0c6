/*
 * Sizes and draws the rows of a day-grouped event list, asking the model what each row is: headers
 * go to EventDayHeader, events to EventHistoryRow. sizeHint() and paint() apply the same gap and
 * insets, so the box that is drawn has the height that was measured; change them together.
 */
#include "areas/monitoring/widgets/EventHistoryDelegate.h"

#include "areas/monitoring/widgets/EventDayHeader.h"
#include "areas/monitoring/widgets/EventHistoryModel.h"
#include "areas/monitoring/widgets/EventHistoryRow.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtGui/QPainter>

namespace zt {

EventHistoryDelegate::EventHistoryDelegate(const EventHistoryModel& model, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model)
{
}

void EventHistoryDelegate::forgetHeights()
{
    m_boxHeights.clear();
}

QSize EventHistoryDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    const int row = index.row();
    if (m_model.isHeader(row))
        return {option.rect.width(), EventDayHeader::kHeight};
    // An option without a width falls back to 360, so that text is not measured at a zero or
    // negative width.
    const int width = option.rect.width() > 0 ? option.rect.width() : 360;
    // The cached heights hold for one width only, since a narrower box can wrap its text into more
    // lines.
    if (width != m_width) {
        m_width = width;
        m_boxHeights.clear();
    }
    auto found = m_boxHeights.find(row);
    if (found == m_boxHeights.end()) {
        const int box =
            EventHistoryRow::boxHeight(m_model.lookAt(row), width - 2 * kSideInset, option.font);
        found = m_boxHeights.emplace(row, box).first;
    }
    // A box 36 high needs 40 in the middle of its day, and 36 + 4 + 6 + 10 = 56 as the day's only
    // event.
    const int height = found->second + EventHistoryRow::kGap +
                       (m_model.isFirstOfGroup(row) ? kGroupTop : 0) +
                       (m_model.isLastOfGroup(row) ? kGroupBottom : 0);
    return {width, height};
}

void EventHistoryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    const int row = index.row();
    if (m_model.isHeader(row)) {
        EventDayHeader::paint(*painter, option.rect,
                              m_model.groups().at(m_model.groupOf(row)).label);
        return;
    }
    // The row is the box with the gap under it and the group's insets around it.
    const int top = m_model.isFirstOfGroup(row) ? kGroupTop : 0;
    const int bottom = m_model.isLastOfGroup(row) ? kGroupBottom : 0;
    const QRect box =
        option.rect.adjusted(kSideInset, top, -kSideInset, -(EventHistoryRow::kGap + bottom));
    EventHistoryRow::paint(*painter, box, m_model.lookAt(row), m_model.isHighlighted(row),
                           option.font);
}

} // namespace zt
