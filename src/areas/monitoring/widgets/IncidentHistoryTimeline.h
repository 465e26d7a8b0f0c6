#pragma once

#include "areas/monitoring/IncidentHistoryEntry.h"

#include <QtCore/QList>
#include <QtWidgets/QListView>

namespace zt {

class IncidentHistoryModel;

// An incident's history in the order given, each day's entries under a "dd.MM.yy" caption. A
// list view that paints its lines, so ten thousand entries cost no more widgets than ten; it
// asks for the height of its lines up to maxHeight and scrolls past that.
class IncidentHistoryTimeline : public QListView
{
public:
    explicit IncidentHistoryTimeline(int maxHeight, QWidget* parent = nullptr);

    void setEntries(QList<IncidentHistoryEntry> entries);
    const IncidentHistoryModel& model() const { return *m_model; }

    QSize sizeHint() const override;

private:
    IncidentHistoryModel* m_model;
    int m_maxHeight;
};

} // namespace zt
