#pragma once

#include <QtWidgets/QStyledItemDelegate>

namespace zt {

class RelayFeedModel;

// Paints a feed row: the time in a column 70 wide, the code badge 60 wide, the title cut to
// its room and the sent summary at the right; under it one indented line per receiver. Rows
// are parted by a 1 px line.
class RelayFeedRowDelegate : public QStyledItemDelegate
{
public:
    static constexpr int kTimeColumn = 70;
    static constexpr int kBadgeWidth = 60;
    static constexpr int kGap = 12;
    static constexpr int kPadding = 6;
    static constexpr int kMainLine = 22;
    static constexpr int kReceiverLine = 17;

    RelayFeedRowDelegate(const RelayFeedModel& model, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const RelayFeedModel& m_model;
};

} // namespace zt
