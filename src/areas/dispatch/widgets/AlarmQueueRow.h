#pragma once

#include "areas/dispatch/AlarmRowLook.h"
#include "areas/dispatch/widgets/LookListModel.h"

#include <QtWidgets/QStyledItemDelegate>

namespace zt {

using AlarmQueueModel = LookListModel<AlarmRowLook>;

// One alarm of the queue (AlarmQueueRow), painted from its look: the card (tinted with the
// priority colour while chosen), the bell, the address in at most four lines with the priority
// pill, and the message in at most four.
class AlarmQueueRowDelegate : public QStyledItemDelegate
{
public:
    static constexpr int kGap = 8;

    explicit AlarmQueueRowDelegate(const AlarmQueueModel& model, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // Draws the row into the card with a painter, or only measures it; answers its height.
    // A text the row cuts goes whole into cut, when given.
    static qreal alarmQueueRow(QPainter* painter, const AlarmRowLook& look, const QRectF& card,
                               const QFont& base, bool focused, QStringList* cut = nullptr);
    // The whole of each text that the row of that width cuts with an ellipsis.
    static QStringList cutTexts(const AlarmRowLook& look, qreal width, const QFont& base);

private:
    const AlarmQueueModel& m_model;
};

} // namespace zt
