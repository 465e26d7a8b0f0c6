#pragma once

#include <QtWidgets/QStyledItemDelegate>

#include <unordered_map>

namespace zt {

class EventHistoryModel;

// Paints the timeline's rows from its model: a day's header bar, or an event's box inside the
// group's insets (8 px at the sides, 6 px over the day's first event, 10 px under its last).
class EventHistoryDelegate : public QStyledItemDelegate
{
public:
    static constexpr int kSideInset = 8;
    static constexpr int kGroupTop = 6;
    static constexpr int kGroupBottom = 10;

    explicit EventHistoryDelegate(const EventHistoryModel& model, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The rows' heights depend on the width they wrap in; a new width or new rows forget them.
    void forgetHeights();

private:
    const EventHistoryModel& m_model;
    mutable std::unordered_map<int, int> m_boxHeights;
    mutable int m_width = -1;
};

} // namespace zt
