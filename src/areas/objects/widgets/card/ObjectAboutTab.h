#pragma once

#include "areas/objects/MonitoredObject.h"
#include "areas/objects/widgets/card/ObjectInfoItem.h"
#include "kit/screen/Screen.h"

#include <QtCore/QList>

class QVBoxLayout;

namespace zt {

class ContactPersonView;
struct HubScheduleChange;
class HubSchedulePanel;
class HubSecurityPanel;
class ObjectActionLink;
class ObjectInfoTile;
class ProviderScope;

// The card's about tab: the object's rows with their copy buttons, the links to edit it, to
// move it on the map and to switch its monitoring, the inactive maintenance link, a hub's
// arming and automation panels, and the contact persons stored with it. It holds nothing of
// its own: the links and panels follow the card's busy flag and whether the operator may only
// watch, and every link is inactive while a card action runs.
class ObjectAboutTab : public Screen
{
public:
    static constexpr int kMaxWidth = 625;
    static constexpr int kSectionGap = 24;

    ObjectAboutTab(ProviderScope& scope, const MonitoredObject& object, QWidget* parent = nullptr);

    const MonitoredObject& object() const { return m_object; }
    QList<ObjectInfoTile*> tiles() const { return m_tiles; }
    QStringList labels() const;
    QStringList values() const;
    // Absent for an operator who may only watch.
    ObjectActionLink* editLink() const { return m_edit; }
    ObjectActionLink* locationLink() const { return m_location; }
    // Only for a hub with a device id, and absent for an operator who may only watch.
    ObjectActionLink* monitoringLink() const { return m_monitoring; }
    ObjectActionLink* maintenanceLink() const { return m_maintenance; }
    // Only for a hub.
    HubSecurityPanel* securityPanel() const { return m_security; }
    HubSchedulePanel* schedulePanel() const { return m_schedule; }
    // Empty when the object has no contact persons.
    QList<ContactPersonView*> contactPersons() const { return m_contacts; }

    // A fresh copy of the same object taken in place, so that the keyboard stays where it was
    // after an action: the links and the hub's panels are laid anew. False, and nothing taken,
    // when the copy would change the rows or the contact persons: the card then builds the tab
    // anew.
    bool takeObject(const MonitoredObject& object);

    // "Edit": the information form for a device object, else the quick "Edit object" form,
    // its answer saved through the hub's edit.
    void saveQuickEdit();
    // "Resume monitoring" / "Stop monitoring", as the header's switch runs it.
    void toggleMonitoring();
    // A hub's own controls: arming or disarming, partial arming on or off, one change of the
    // daily automation; each ends with its toast while the card stays.
    void toggleArming();
    void toggleStayHome();
    void saveSchedule(const HubScheduleChange& change);

protected:
    void start() override;

private:
    void renderActions();
    // The card around the tab when it has one: a toast is shown only while it stays.
    QWidget* shownContext();

    ProviderScope& m_scope;
    MonitoredObject m_object;
    QVBoxLayout* m_actionsBox = nullptr;
    QWidget* m_actions = nullptr;
    bool m_busy = false;
    bool m_readonly = false;
    // The hub panel control that had the keyboard when the panels were last laid.
    QString m_panelFocus;
    QList<ObjectInfoItem> m_rows;
    QList<ObjectInfoTile*> m_tiles;
    ObjectActionLink* m_edit = nullptr;
    ObjectActionLink* m_location = nullptr;
    ObjectActionLink* m_monitoring = nullptr;
    ObjectActionLink* m_maintenance = nullptr;
    HubSecurityPanel* m_security = nullptr;
    HubSchedulePanel* m_schedule = nullptr;
    QList<ContactPersonView*> m_contacts;
};

} // namespace zt
