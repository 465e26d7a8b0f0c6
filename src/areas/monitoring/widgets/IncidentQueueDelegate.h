#pragma once

#include "areas/monitoring/widgets/IncidentListKind.h"
#include "areas/monitoring/widgets/RowTextCache.h"

#include <QtCore/QString>
#include <QtWidgets/QStyledItemDelegate>

#include <optional>

namespace zt {

class IncidentQueueModel;

// Paints the rows of the queue of new incidents straight from the model: nothing per row is a
// widget, so a long queue costs no more to scroll than a short one.
class IncidentQueueDelegate : public QStyledItemDelegate
{
public:
    static constexpr int kRowHeight = 60;
    static constexpr int kInset = 12;
    static constexpr int kStatusWidth = 56;
    static constexpr int kTimeWidth = 92;
    static constexpr int kSourceWidth = 200;

    IncidentQueueDelegate(const IncidentQueueModel& model, QObject* parent = nullptr);

    // The row taking the selected look and the one leaving it, part way there (0 to 1).
    void setSelectionFade(std::optional<QString> entering, std::optional<QString> leaving,
                          qreal progress);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The colours of a row of either list: its ground, its bottom line and its time, which
    // turns red in the list in work once it has run long.
    static QColor rowFill(IncidentListKind kind, bool selected);
    static QColor rowLine(IncidentListKind kind, bool selected);
    static QColor timeColour(IncidentListKind kind, bool selected, bool longWait);
    static int timePixels(IncidentListKind kind);

    // The source cell's tiles, inside its insets.
    static QRect sourceArea(const QRect& cell);

private:
    QColor fillOf(const QString& id, bool selected) const;

    const IncidentQueueModel& m_model;
    std::optional<QString> m_entering;
    std::optional<QString> m_leaving;
    qreal m_progress = 1;
    // Laid out once for every repaint of the rows.
    mutable RowTextCache m_statusTexts;
    mutable RowTextCache m_timeTexts;
    mutable RowTextCache m_objectTexts;
};

} // namespace zt
