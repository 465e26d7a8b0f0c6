#pragma once

#include <QtWidgets/QStyledItemDelegate>

namespace zt {

class EventFeedModel;

// Paints a feed's rows: a bordered box with the icon in the accent colour, the text and, when
// there is one, the time; compact rows are smaller all round. Rows are parted by 1 px lines.
class EventFeedDelegate : public QStyledItemDelegate
{
public:
    EventFeedDelegate(const EventFeedModel& model, bool compact, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const EventFeedModel& m_model;
    bool m_compact;
};

} // namespace zt
