#pragma once

#include "areas/monitoring/EventFeedRow.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>

namespace zt {

// The rows of a plain event feed, each read once from its event.
class EventFeedModel : public QAbstractListModel
{
public:
    explicit EventFeedModel(QObject* parent = nullptr);

    void setEvents(const QList<QJsonObject>& events);
    const QList<EventFeedRow>& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    // The row's text.
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<EventFeedRow> m_rows;
};

} // namespace zt
