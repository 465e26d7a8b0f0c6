#pragma once

#include "areas/objects/MonitoringRequest.h"
#include "kit/screen/Screen.h"

#include <QtCore/QFuture>
#include <QtCore/QList>
#include <QtCore/QSet>

#include <vector>

class QLabel;
class QListView;
class QStackedLayout;
class QVBoxLayout;

namespace zt {

class MonitoringRequestsModel;
class ProviderScope;
class RequestActionButton;
class TableHeaderRow;

// What the objects page shows in place of its table while a request category is the filter:
// the column titles over the pending requests of the category (a model and a delegate, so a
// long list draws only what is on screen), "Loading…" while the first page loads, "No requests
// found" without any, and one more "Loading…" row at the end while a further page loads.
// Scrolling within kNextPageDistance of the end asks the objects list for the next page; the
// notifier alone decides whether one is sent.
//
// Each row on screen holds an approve and a reject button (one pair per row on screen, moved
// along as the list scrolls). Approving asks first; rejecting asks for a reason. A row's
// buttons are locked while a decision on its own request is in flight: decisions on other rows
// neither lock nor free it. The outcome is a snack bar, red for a failure. Pressing a row
// elsewhere, or Enter on it, opens the request's object in the objects list. Nothing is shown
// once the view is gone.
class MonitoringRequestsView : public Screen
{
public:
    static constexpr int kNextPageDistance = 300;

    explicit MonitoringRequestsView(ProviderScope& scope, QWidget* parent = nullptr);

    // Takes the requests of the objects list state.
    void render();
    // What the view shows, for a category's requests: the first page loading, a further page
    // loading.
    void showRequests(const QString& category, const QList<MonitoringRequest>& requests,
                      bool loading, bool loadingMore);

    // Asks, then approves; the future ends with the whole decision (immediately when declined).
    QFuture<void> confirmApproveRequest(const MonitoringRequest& request);
    // Asks for the reason, then rejects with it trimmed.
    QFuture<void> rejectRequestWithReason(const MonitoringRequest& request);
    // The request's hub record when it carries one, else the object found by its device id,
    // then by its hub id; else the failure "The request object is not in the list".
    QFuture<void> openRequestObject(const MonitoringRequest& request);

    const QSet<QString>& requestsInFlight() const { return m_inFlight; }
    QListView* view() const { return m_view; }
    MonitoringRequestsModel* model() const { return m_model; }
    TableHeaderRow* header() const { return m_header; }
    // The status line while it stands in place of the list; empty otherwise.
    QString statusText() const;
    // The rows' cells as drawn, "Loading…" for the last row while a further page loads.
    QStringList rowTexts() const;
    // The approve and reject buttons over the row on screen that shows the request; null while
    // it is not on screen.
    RequestActionButton* approveButtonOf(const QString& requestId) const;
    RequestActionButton* rejectButtonOf(const QString& requestId) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct RowActions
    {
        QWidget* box = nullptr;
        RequestActionButton* approve = nullptr;
        RequestActionButton* reject = nullptr;
        int row = -1;
    };

    void scrolled(int position);
    void schedulePlaceActions();
    // Puts a pair of buttons over each request row on screen and locks those in flight.
    void placeActions();
    RowActions& actionsAt(size_t slot);
    const RowActions* actionsOf(const QString& requestId) const;
    void pressed(int row, bool approve);
    void settle(const QString& requestId, const std::optional<QString>& failure,
                const QString& success);
    void snack(const QString& message, bool error);
    QFuture<void> openById(QStringList ids);

    ProviderScope& m_scope;
    QString m_category;
    QVBoxLayout* m_column = nullptr;
    TableHeaderRow* m_header = nullptr;
    QStackedLayout* m_body = nullptr;
    QLabel* m_status = nullptr;
    QListView* m_view = nullptr;
    MonitoringRequestsModel* m_model = nullptr;
    std::vector<RowActions> m_actions;
    QSet<QString> m_inFlight;
    bool m_placeScheduled = false;
};

} // namespace zt
