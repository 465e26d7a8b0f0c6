/*
 * A frameless, read-only list view that hands its entries to its own model and lets
 * IncidentHistoryDelegate draw and measure the lines. Its size hint follows the entries, so a
 * short history gets a short view.
 */
#include "areas/monitoring/widgets/IncidentHistoryTimeline.h"

#include "areas/monitoring/widgets/IncidentHistoryDelegate.h"
#include "areas/monitoring/widgets/IncidentHistoryModel.h"

#include <algorithm>

namespace zt {

namespace {

constexpr int kSideInset = 20;
constexpr int kEndInset = 12;

} // namespace

IncidentHistoryTimeline::IncidentHistoryTimeline(int maxHeight, QWidget* parent)
    : QListView(parent), m_model(new IncidentHistoryModel(this)), m_maxHeight(maxHeight)
{
    setObjectName(QStringLiteral("incidentHistoryTimeline"));
    setModel(m_model);
    setItemDelegate(new IncidentHistoryDelegate(*m_model, this));
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    setViewportMargins(kSideInset, kEndInset, kSideInset, kEndInset);
    // Lines of one height per kind lay out in batches; a long history shows at once.
    setLayoutMode(QListView::Batched);
    setBatchSize(200);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    viewport()->setAutoFillBackground(false);
}

void IncidentHistoryTimeline::setEntries(QList<IncidentHistoryEntry> entries)
{
    m_model->setEntries(std::move(entries));
    // The size hint depends on the rows, so the surrounding layout has to ask for it again.
    updateGeometry();
}

QSize IncidentHistoryTimeline::sizeHint() const
{
    // Summed in 64 bits, so that the cap is applied before the height is narrowed to int.
    qint64 lines = 0;
    for (int row = 0; row < m_model->rows().size(); ++row)
        lines += IncidentHistoryDelegate::heightOf(*m_model, row);
    // The viewport's top and bottom margins come on top: lines of 300 ask for 324, and lines of
    // 510 ask for 534, cut to a maxHeight of 520.
    const qint64 height = lines + 2 * kEndInset;
    return {QListView::sizeHint().width(), int(std::min<qint64>(height, m_maxHeight))};
}

} // namespace zt
