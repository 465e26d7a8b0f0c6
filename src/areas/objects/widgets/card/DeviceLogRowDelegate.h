#pragma once

#include <QtWidgets/QStyledItemDelegate>

namespace zt {

class DeviceLogListModel;

// Paints the log's lines: a day's title in small grey capitals after a 4-pixel gap, and each row
// as a rounded dark card with a strip in the row's colour, its times, icon, event, initiator
// and, for a row with a place, the map button.
class DeviceLogRowDelegate : public QStyledItemDelegate
{
public:
    static constexpr int kTitleHeight = 32;
    static constexpr int kRowHeight = 44;

    explicit DeviceLogRowDelegate(const DeviceLogListModel& model, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The map button of the line in the view, for a row with a place; empty otherwise.
    QRect mapButtonRect(int line, const QRect& lineRect) const;

private:
    const DeviceLogListModel& m_model;
};

} // namespace zt
