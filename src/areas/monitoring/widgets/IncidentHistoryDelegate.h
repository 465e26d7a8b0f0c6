#pragma once

#include <QtWidgets/QStyledItemDelegate>

namespace zt {

class IncidentHistoryModel;

// Paints the timeline's lines: a day caption in grey, or an entry with its severity dot, time,
// label, comment in guillemets and employee on one line, each part cut with "…" where the line
// ends. Every line of a kind has one height, so a long history lays out at once.
class IncidentHistoryDelegate : public QStyledItemDelegate
{
public:
    static constexpr int kCaptionHeight = 28;
    static constexpr int kEntryHeight = 26;

    explicit IncidentHistoryDelegate(const IncidentHistoryModel& model, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const IncidentHistoryModel& m_model;
};

} // namespace zt
