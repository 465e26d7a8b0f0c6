#pragma once

#include "api/envelope/PagedListNotifier.h"
#include "app/state/Provider.h"
#include "areas/devices/DeviceStatusReport.h"
#include "areas/objects/ObjectListPage.h"
#include "areas/objects/ObjectsListState.h"

#include <QtCore/QFuture>
#include <QtCore/QJsonObject>

namespace zt {

// The objects list of the objects page, also fed by the alerts channel: "OBJECTS_CHANGED"
// reloads what is loaded, and device-status messages patch the listed rows in place.
//
// Live reloads run only while the page is shown (setActive). One that arrives while a load is
// running is owed rather than run alongside it, and any number of them make one reload when
// the first-page load or reload that is running ends.
class ObjectsListNotifier : public PagedListNotifier<ObjectsListState, ObjectListPage>
{
public:
    static constexpr int pageSize = 50;

    ObjectsListNotifier() : PagedListNotifier(pageSize) {}

    // Set while the objects page is shown. Clearing it drops an owed live reload.
    void setActive(bool active);

    // "OBJECTS_CHANGED": nothing while inactive; otherwise a reload at once, or one owed while
    // a load is running.
    void onObjectsChanged();
    // "NODA_DEVICE_STATE", "NODA_DEVICE_STATUS", "NODA_DEVICE_STATE_UPDATED": the rows of the
    // reported device take its status, and a selected row of it follows.
    void applyDeviceStatusToObjects(const DeviceStatusReport& report);
    void selectObject(const MonitoredObject& object);
    // The search text the next load of the list asks for; it loads nothing itself.
    void setObjectsSearch(const QString& search);

    // Page 0 of the current filter and search. A failure keeps what was listed.
    QFuture<void> loadObjectsList();
    // Every loaded page again in one request, quietly: page and selection stay and failures are
    // ignored. Nothing happens while any load or another reload is running.
    QFuture<void> reloadObjectsList();
    // One page for the current filter and the search trimmed; it changes no state.
    QFuture<ObjectListPage> fetchObjectsPage(int page, int size = pageSize);

protected:
    ObjectsListState build() override { return {}; }
    QFuture<ObjectListPage> fetchPage(int page, int size) override;
    // The rows with the counters and the total that come with them.
    void takeFirstPage(const ObjectListPage& page, ObjectsListState& next) override;
    void firstPageEnded(bool taken) override;

private:
    void flushPendingObjectsReload();

    bool m_active = false;
    bool m_reloadPending = false;
};

extern const NotifierProvider<ObjectsListNotifier> objectsListProvider;

} // namespace zt
