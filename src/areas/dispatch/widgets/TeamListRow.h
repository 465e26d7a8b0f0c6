#pragma once

#include "areas/dispatch/TeamRowLook.h"
#include "areas/dispatch/widgets/LookListModel.h"

#include <QtWidgets/QStyledItemDelegate>

namespace zt {

using TeamListModel = LookListModel<TeamRowLook>;

// The online badge of a team row (TeamOnlineBadge): "ONLINE" or "OFFLINE" as the look says,
// on its colour at 10 % and outlined at 25 %.
struct DispatcherPillLook;
DispatcherPillLook teamOnlineBadge(const TeamRowLook& look);

// One team of the teams tab (TeamListRow), painted from its look: the card (tinted with the
// accent while selected), the wheel, the name in at most two lines with the online badge, the
// call sign and vehicle, the time last seen of an offline team, and the task card. The rows are
// painted rather than built of widgets, so that a long list costs what shows of it.
class TeamListRowDelegate : public QStyledItemDelegate
{
public:
    // The row gap under each card.
    static constexpr int kGap = 8;

    TeamListRowDelegate(const TeamListModel& model, QObject* parent = nullptr);

    // The accent of the moment, for the selected card and an online wheel.
    void setAccent(quint32 accent) { m_accent = accent; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // Draws the row into the card with a painter, or only measures it without one; answers the
    // card's height.
    // A text the row cuts goes whole into cut, when given.
    static qreal teamListRow(QPainter* painter, const TeamRowLook& look, const QRectF& card,
                             const QFont& base, quint32 accent, bool focused,
                             QStringList* cut = nullptr);
    // The whole of each text that the row of that width cuts with an ellipsis.
    static QStringList cutTexts(const TeamRowLook& look, qreal width, const QFont& base);

private:
    const TeamListModel& m_model;
    quint32 m_accent;
};

} // namespace zt
