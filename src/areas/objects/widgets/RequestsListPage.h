#pragma once

#include "areas/objects/MonitoringRequest.h"

#include <QtCore/QAbstractListModel>
#include <QtWidgets/QWidget>

class QListView;

namespace zt {

class ProviderScope;

// The pending requests of the chosen request category, one row each.
class RequestsListModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    void setRequests(const QList<MonitoringRequest>& requests);
    const QList<MonitoringRequest>& requests() const { return m_requests; }

    int rowCount(const QModelIndex& parent = {}) const override;
    // The title as shown ("—" when empty), for accessibility.
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<MonitoringRequest> m_requests;
};

// What the objects table panel shows while a request category is the filter: one row per
// pending request with its object's title ("—" when empty) and the time it was made, as sent.
// Every move of its list within kNextPageDistance of the end asks the objects list for the next
// page of requests; the notifier alone decides whether one is sent (a category chosen, another
// page to come, nothing loading), so a burst of moves sends one request. Its actions come with
// the requests screens.
class RequestsListPage : public QWidget
{
public:
    static constexpr int kNextPageDistance = 300;

    explicit RequestsListPage(ProviderScope& scope, QWidget* parent = nullptr);

    QListView* view() const { return m_view; }
    RequestsListModel* model() const { return m_model; }
    // The title and the time of each row, as drawn.
    QStringList rowTexts() const;
    // Takes the requests of the objects list state.
    void render();

private:
    void scrolled(int position);

    ProviderScope& m_scope;
    QListView* m_view;
    RequestsListModel* m_model;
};

// The title a request row shows.
QString requestRowTitle(const MonitoringRequest& request);

} // namespace zt
