#pragma once

#include "areas/monitoring/Incident.h"

#include <QtCore/QString>
#include <QtWidgets/QWidget>

class QStackedLayout;

namespace zt {

class IncidentLayoutsGallery;
class IncidentObjectDevicesTab;
class IncidentObjectNotesTab;
class IncidentObjectTabBar;
class ProviderScope;

// Three tabs about the object behind the incident: its notes, its layouts and its devices
// ("Zones" for an object that is no hub). The tab chosen is one remembered choice for the whole
// console, so the operator sees the same tab from one incident to the next and on both pages.
class IncidentDetailsPanel : public QWidget
{
public:
    static inline const QString choiceKey = QStringLiteral("monitoring.incident.object");

    // The scope outlives the panel.
    IncidentDetailsPanel(ProviderScope& scope, const Incident& incident, QWidget* parent = nullptr);

    // Another incident, or the same one changed, in the tabs as they stand; the choice is read
    // again, as another panel may have changed it.
    void setIncident(const Incident& incident);

    // "notes", "scheme" or "devices".
    QString currentKey() const;
    IncidentObjectTabBar* tabBar() const { return m_tabBar; }
    IncidentObjectNotesTab* notesTab() const { return m_notes; }
    IncidentLayoutsGallery* layoutsTab() const { return m_layouts; }
    IncidentObjectDevicesTab* devicesTab() const { return m_devices; }

private:
    void choose(const QString& key);
    void showChoice();

    ProviderScope& m_scope;
    Incident m_incident;
    IncidentObjectTabBar* m_tabBar;
    QStackedLayout* m_pages;
    IncidentObjectNotesTab* m_notes;
    IncidentLayoutsGallery* m_layouts;
    IncidentObjectDevicesTab* m_devices;
};

} // namespace zt
