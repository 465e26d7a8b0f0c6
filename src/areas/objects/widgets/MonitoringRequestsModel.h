#pragma once

#include "areas/objects/MonitoringRequest.h"
#include "areas/objects/widgets/list/TableHeaderRow.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>
#include <QtCore/QStringList>

namespace zt {

// The columns of the requests table, header and rows alike: the hub, the applicant, the e-mail
// and the date sharing the width 2 : 4 : 5 : 3, the two action buttons 96 wide.
QList<TableColumn> monitoringRequestsColumns();
inline constexpr int kRequestActionsWidth = 96;
// The titles; the applicant is the installation engineer in the engineers' category.
QStringList monitoringRequestsTitles(const QString& category);
// What a row shows in its four text columns, each with its fallback: the hub id, else the
// device id, else "—"; the applicant or "—"; the e-mail or "—"; the time or "—".
QStringList monitoringRequestCells(const MonitoringRequest& request);

// The pending requests of the chosen category, one row each, and while a further page loads one
// last "Loading…" row. A view draws only the rows on screen, however many pages are loaded.
class MonitoringRequestsModel : public QAbstractListModel
{
public:
    enum Role
    {
        loadingRowRole = Qt::UserRole + 1,
    };

    using QAbstractListModel::QAbstractListModel;

    // Requests that continue the ones shown (the same ids first) add rows at the end; anything
    // else replaces the rows.
    void setRequests(const QList<MonitoringRequest>& requests, bool loadingMore);
    const QList<MonitoringRequest>& requests() const { return m_requests; }
    bool hasLoadingRow() const { return m_loadingMore; }
    bool isLoadingRow(int row) const { return m_loadingMore && row == m_requests.size(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    // The cells joined, for the keyboard search and accessibility; "Loading…" for that row.
    QVariant data(const QModelIndex& index, int role) const override;

private:
    bool continuesShown(const QList<MonitoringRequest>& requests) const;

    QList<MonitoringRequest> m_requests;
    bool m_loadingMore = false;
};

} // namespace zt
