#pragma once

#include "api/envelope/PagedListNotifier.h"
#include "app/state/Provider.h"
#include "app/time/PendingTimer.h"
#include "areas/devices/DeviceStatusReport.h"
#include "areas/objects/ObjectListPage.h"
#include "areas/objects/ObjectsListState.h"

#include <QtCore/QFuture>
#include <QtCore/QJsonObject>

#include <functional>
#include <memory>
#include <optional>

namespace zt {

// The objects list of the objects page, also fed by the alerts channel: "OBJECTS_CHANGED"
// reloads what is loaded, and device-status messages patch the listed rows in place.
//
// Live reloads run only while the page is shown (setLiveUpdates). One that arrives while a load
// is running is owed rather than run alongside it, and any number of them make one reload when
// the first-page load or reload of objects that is running ends (not a next page, not the
// requests).
//
// A failed load keeps what was listed, with its counters and the selection, and is logged; the
// service refusing a page (an answer outside 2xx) is such a failure.
class ObjectsListNotifier : public PagedListNotifier<ObjectsListState, ObjectListPage>
{
public:
    static constexpr int pageSize = 50;
    // Typing loads once, this long after the last change.
    static constexpr int searchDelayMs = 350;

    ObjectsListNotifier() : PagedListNotifier(pageSize) {}

    // Set while the objects page is shown. Clearing it drops an owed live reload.
    void setLiveUpdates(bool on);
    bool liveUpdates() const { return m_liveUpdates; }
    // A page's share of liveUpdates: set while at least one page holds it. A route change
    // builds the next objects page before the last one goes, so that one's end must not clear
    // what the next one has just set.
    void holdLiveUpdates();
    void releaseLiveUpdates();
    // The object key of the address that an objects page looked up last, kept while any
    // objects page is open: a page built anew in the place of another (a change of language)
    // takes it over rather than look the key up again and undo the user's choice since.
    const std::optional<QString>& lastSyncedKey() const { return m_lastSyncedKey; }
    void noteSyncedKey(const QString& key) { m_lastSyncedKey = key; }

    // "OBJECTS_CHANGED": nothing while the page is closed; otherwise a reload at once, or one
    // owed while a load is running.
    void onObjectsChanged();
    // "NODA_DEVICE_STATE", "NODA_DEVICE_STATUS", "NODA_DEVICE_STATE_UPDATED": the rows of the
    // reported device take its status, and a selected row of it follows.
    void applyDeviceStatusToObjects(const DeviceStatusReport& report);
    void selectObject(const MonitoredObject& object);
    void clearSelectedObject();
    // A key of "/objects?hubId=": trimmed; an empty one selects nothing. The first loaded object
    // whose id, device id or number it is, else the first such object of the service's answer
    // to the key as a search (filter "ALL", 50 a page). True when an object was selected; a
    // failed search is logged and, like an empty one, leaves the selection as it was.
    QFuture<bool> selectObjectById(const QString& key);
    // The search field's text: kept as typed at once, loaded 350 ms after the last change
    // (sent trimmed). The same text again does nothing.
    void setObjectsSearch(const QString& search);
    // A filter code (and a search, else the current one): the pending search load is dropped,
    // the selection cleared and the list loaded at once.
    QFuture<void> setObjectsFilter(const QString& code,
                                   const std::optional<QString>& search = std::nullopt);

    // Page 0 of the current filter and search, or the requests of a request category.
    QFuture<void> loadObjectsList();
    // The page after the last one: object filters only, while another page follows and
    // nothing loads.
    QFuture<void> loadMoreObjects();
    // Every loaded page again in one request of page 0, quietly: page and selection stay and
    // failures are only logged. Nothing happens while any load or another reload is running.
    // For a request category, the requests again.
    QFuture<void> reloadObjectsList();
    // After a save on the open object: the list reloaded quietly, then the selected object
    // taken again from it by its id (its device id when it has none), else looked up on the
    // service (filter "ALL", 50 a page); when neither finds it the selection stays. A failed
    // look-up is logged, not passed on: what was saved stays saved.
    QFuture<void> reloadSelectedHub();
    // The counters alone, from a page of one object; failures are ignored.
    QFuture<void> refreshObjectsListCounts();
    // Page 0 of the pending requests of the chosen category, with the counters.
    QFuture<void> loadMonitoringRequests();
    // The next page of requests, while another follows and nothing loads.
    QFuture<void> loadMoreMonitoringRequests();
    // A decision on a pending request of the chosen category: none when it was taken (the
    // request leaves the list and the category's counter drops by one), else the text to show.
    // A refusal of the service reloads the category first; a failure on the way or in reading
    // the answer reloads nothing. Never fails.
    QFuture<std::optional<QString>> approveRequest(const QString& id);
    QFuture<std::optional<QString>> rejectRequest(const QString& id, const QString& reason);
    // The decided request leaves the list, and the current category's counter drops by one
    // while above 0; nothing else changes.
    void removeDecidedRequest(const MonitoringRequest& decided);
    // One page for the current filter and the search trimmed; it changes no state.
    QFuture<ObjectListPage> fetchObjectsPage(int page, int size = pageSize);

protected:
    ObjectsListState build() override { return {}; }
    QFuture<ObjectListPage> fetchPage(int page, int size) override;
    // The rows with the counters and the total that come with them.
    void takeFirstPage(const ObjectListPage& page, ObjectsListState& next) override;
    // The rows after those listed, with the page's object counters and total.
    void takeFurtherPage(const ObjectListPage& page, ObjectsListState& next) override;
    void firstPageEnded(bool taken) override;

private:
    void flushPendingObjectsReload();
    QFuture<std::optional<QString>> decideRequest(const QString& id,
                                                  std::function<QFuture<MonitoringRequest>()> call,
                                                  const QString& logLine, QString (*failedText)());

    std::unique_ptr<PendingTimer> m_searchTimer;
    bool m_liveUpdates = false;
    int m_liveHolders = 0;
    std::optional<QString> m_lastSyncedKey;
    bool m_reloadPending = false;
};

extern const NotifierProvider<ObjectsListNotifier> objectsListProvider;

} // namespace zt
