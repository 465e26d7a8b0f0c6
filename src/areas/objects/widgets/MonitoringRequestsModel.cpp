/*
 * Turns a list of pending requests into column widths, titles, cell texts and the rows of a list
 * model. setRequests compares the new list with the rows held: one that continues them is applied
 * as row removals and insertions, anything else resets the model. The loading row has no entry in
 * m_requests; it is the row just past the last request, so a row index has to be tested with
 * isLoadingRow before it is used on the list.
 */
#include "areas/objects/widgets/MonitoringRequestsModel.h"

#include "areas/objects/texts/MonitoringRequestTexts.h"
#include "areas/objects/texts/ObjectListTexts.h"

namespace zt {

QList<TableColumn> monitoringRequestsColumns()
{
    return {{.stretch = 2},
            {.stretch = 4},
            {.stretch = 5},
            {.stretch = 3},
            {.width = kRequestActionsWidth}};
}

QStringList monitoringRequestsTitles(const QString& category)
{
    return {MonitoringRequestTexts::hubColumn(),
            category == QLatin1String("REQUEST_INSTALLERS")
                ? MonitoringRequestTexts::engineerColumn()
                : MonitoringRequestTexts::applicantColumn(),
            MonitoringRequestTexts::emailColumn(), MonitoringRequestTexts::dateColumn(),
            MonitoringRequestTexts::actionsColumn()};
}

QStringList monitoringRequestCells(const MonitoringRequest& request)
{
    const QString dash = QStringLiteral("—");
    const auto orDash = [&dash](const QString& value) { return value.isEmpty() ? dash : value; };
    const QString hub = !request.hubId.isEmpty() ? request.hubId : request.nodaDeviceId;
    return {orDash(hub), orDash(request.name), orDash(request.email),
            monitoringRequestDateCell(request)};
}

bool MonitoringRequestsModel::continuesShown(const QList<MonitoringRequest>& requests) const
{
    // An empty model never counts as continued, so the first page arrives as a reset.
    if (m_requests.isEmpty() || requests.size() < m_requests.size())
        return false;
    for (qsizetype i = 0; i < m_requests.size(); ++i) {
        if (m_requests.at(i).id != requests.at(i).id)
            return false;
    }
    return true;
}

void MonitoringRequestsModel::setRequests(const QList<MonitoringRequest>& requests,
                                          bool loadingMore)
{
    if (!continuesShown(requests)) {
        // Equal filled lists continue each other, so this is the case of two empty lists.
        if (requests == m_requests && loadingMore == m_loadingMore)
            return;
        beginResetModel();
        m_requests = requests;
        m_loadingMore = loadingMore;
        endResetModel();
        return;
    }
    const int shown = int(m_requests.size());
    const int added = int(requests.size()) - shown;
    // The loading row goes first, because the new rows take its index: with 20 shown and 10 added,
    // row 20 is removed, then rows 20 to 29 are inserted.
    if (m_loadingMore && (!loadingMore || added > 0)) {
        beginRemoveRows({}, shown, shown);
        m_loadingMore = false;
        endRemoveRows();
    }
    if (added > 0) {
        beginInsertRows({}, shown, shown + added - 1);
        m_requests = requests;
        endInsertRows();
    } else {
        m_requests = requests;
    }
    // If yet another page is loading, the row comes back below the rows just added.
    if (!m_loadingMore && loadingMore) {
        beginInsertRows({}, int(m_requests.size()), int(m_requests.size()));
        m_loadingMore = true;
        endInsertRows();
    }
    // The ids matched, but other fields may have changed, so the rows that stayed are drawn again.
    if (shown > 0)
        Q_EMIT dataChanged(index(0), index(shown - 1));
}

int MonitoringRequestsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_requests.size()) + (m_loadingMore ? 1 : 0);
}

QVariant MonitoringRequestsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == loadingRowRole)
        return isLoadingRow(index.row());
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    if (isLoadingRow(index.row()))
        return ObjectListTexts::loading();
    return monitoringRequestCells(m_requests.at(index.row())).join(QStringLiteral(" · "));
}

} // namespace zt
