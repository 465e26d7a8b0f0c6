#pragma once

#include "areas/objects/MonitoredObject.h"
#include "kit/screen/Screen.h"

#include <memory>
#include <optional>

namespace zt {

class ObjectCardListPane;
class ObjectCardView;
class ObjectsListRefresh;
class ObjectsSidePanel;
class ObjectsTablePanel;

// The working page of "/objects" for accounts that are not personal: the filter column beside
// the objects table while no object is selected, the narrow list beside the card of the
// selected object otherwise. The selection lives in the shared list state, so a row of the
// table, an item of the narrow list and "/objects?hubId=" + key all open the same card.
//
// Opened with a key, the page selects the first loaded object whose id, device id or number it
// is, else the one the service finds for it; a key that finds nothing leaves the selection and
// is not looked up again until it changes, also by the page built in this one's place when the
// language changes (the user's choice since stays). Both back actions clear the selection, and go
// to
// "/objects" when the page was opened with a key, so the address no longer names an object.
//
// While the page exists the list takes live reloads, and it is reloaded every 30 s (120 s while
// the alerts channel confirms the objects-changed subscription) unless the window is minimised
// or hidden in the tray.
class ObjectCardPage : public Screen
{
public:
    ObjectCardPage(ProviderScope& scope, std::optional<QString> objectId,
                   QWidget* parent = nullptr);
    ~ObjectCardPage() override;

    const std::optional<QString>& objectId() const { return m_objectId; }
    // The address named another key while the page stayed: it is looked up afresh.
    void setObjectId(std::optional<QString> objectId);
    const std::optional<QString>& lastSyncedId() const { return m_lastSyncedId; }

    // The key's look-up: nothing for an absent or empty key or the one looked up last;
    // otherwise the key is remembered and the object selected when found. Never fails.
    QFuture<void> syncSelectedObject();
    // What both back buttons do.
    void goBack();

    // Null until the page has shown them: while an object is selected from the start.
    ObjectsSidePanel* sidePanel() const { return m_side; }
    ObjectsTablePanel* tablePanel() const { return m_table; }
    ObjectCardListPane* listPane() const { return m_pane; }
    // Null while no object is selected.
    ObjectCardView* cardView() const { return m_card; }
    // The reload's period now; 0 before the page starts.
    int refreshPeriodMs() const;

protected:
    void start() override;

private:
    void showSelection();
    void queueSync();

    ProviderScope& m_scope;
    std::optional<QString> m_objectId;
    std::optional<QString> m_lastSyncedId;
    QWidget* m_listSide = nullptr;
    QWidget* m_cardSide = nullptr;
    ObjectsSidePanel* m_side = nullptr;
    ObjectsTablePanel* m_table = nullptr;
    ObjectCardListPane* m_pane = nullptr;
    ObjectCardView* m_card = nullptr;
    std::unique_ptr<ObjectsListRefresh> m_refresh;
};

} // namespace zt
