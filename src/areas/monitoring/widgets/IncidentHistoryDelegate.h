#pragma once

#include <QtWidgets/QStyledItemDelegate>

namespace zt {

class IncidentHistoryModel;

// Paints the timeline's lines: a day caption in grey, or an entry with its severity dot and
// time beside a column of its label, its comment in guillemets and its employee, each cut
// with "…" where the line ends. A line's height follows from what it holds, not from its
// texts, so a long history lays out at once.
class IncidentHistoryDelegate : public QStyledItemDelegate
{
public:
    // 16 above a caption (none above the first line), 8 below.
    static constexpr int kCaptionAbove = 16;
    static constexpr int kCaptionBelow = 8;
    static constexpr int kCaptionText = 18;
    // 5 above and below an entry; its label line, and 2 + a line for a comment or an employee.
    static constexpr int kEntryPadding = 5;
    static constexpr int kEntryLine = 16;
    static constexpr int kEntryExtraLine = 18;

    // The line's height; the first line of the list has no space above it.
    static int heightOf(const IncidentHistoryModel& model, int row);

    explicit IncidentHistoryDelegate(const IncidentHistoryModel& model, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const IncidentHistoryModel& m_model;
};

} // namespace zt
