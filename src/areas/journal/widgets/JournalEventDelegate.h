#pragma once

#include "areas/journal/widgets/JournalTableGeometry.h"

#include <QtWidgets/QStyledItemDelegate>

namespace zt {

class JournalEventListModel;

// What a press on a line of the journal lands on.
ZT_ENUM(JournalRowTarget, none, objectNumber, badge, showOnMap, incidentHistory)

// Paints the journal's lines: day bands, entry rows cell by cell along the table's geometry,
// and the footer. It also says which of a row's controls lies under a point, for the clicks,
// the pointer's shape and the tooltips.
class JournalEventDelegate : public QStyledItemDelegate
{
public:
    static constexpr int kBandHeight = 40;
    static constexpr int kFooterHeight = 48;

    explicit JournalEventDelegate(const JournalEventListModel& model, QObject* parent = nullptr);

    void setGeometry(const JournalTableGeometry& geometry) { m_geometry = geometry; }
    const JournalTableGeometry& geometry() const { return m_geometry; }
    // The part of the table's width in sight, so that a day band's text stays readable while
    // the table is scrolled sideways.
    void setShownSpan(int left, int width)
    {
        m_shownLeft = left;
        m_shownWidth = width;
    }
    // The angle of the footer's progress ring, turned by the list while it loads.
    void setSpinnerTurn(int degrees) { m_turn = degrees; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // rowRect is the line's rectangle in the view.
    JournalRowTarget targetAt(int row, const QRect& rowRect, const QPoint& point) const;
    QRect targetRect(int row, const QRect& rowRect, JournalRowTarget target) const;
    QString toolTipOf(int row, JournalRowTarget target) const;

private:
    void paintRow(QPainter& painter, const QRect& line, int row, const QFont& base) const;
    void paintFooter(QPainter& painter, const QRect& line, const QFont& base) const;

    const JournalEventListModel& m_model;
    JournalTableGeometry m_geometry;
    int m_turn = 0;
    int m_shownLeft = 0;
    int m_shownWidth = 0;
};

} // namespace zt
