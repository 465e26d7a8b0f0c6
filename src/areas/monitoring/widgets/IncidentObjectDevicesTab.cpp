/*
 * Reduces an incident to the few values that decide the tab's content, and rebuilds that content
 * only when they differ. setIncident gets the values from shownFor, compares them with m_shown and
 * calls layOut, which replaces the single child.
 */
#include "areas/monitoring/widgets/IncidentObjectDevicesTab.h"

#include "api/envelope/JsonValues.h"
#include "areas/monitoring/IncidentObject.h"
#include "areas/monitoring/texts/IncidentObjectTexts.h"
#include "areas/monitoring/widgets/PanelMessage.h"
#include "areas/objects/widgets/card/HubDevicesPanel.h"
#include "areas/objects/widgets/config/SingleDevicePanel.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

IncidentObjectDevicesTab::IncidentObjectDevicesTab(ProviderScope& scope, const Incident& incident,
                                                   QWidget* parent)
    : QWidget(parent), m_scope(scope)
{
    setObjectName(QStringLiteral("incidentObjectDevicesTab"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    setIncident(incident);
}

IncidentObjectDevicesTab::Shown IncidentObjectDevicesTab::shownFor(const Incident& incident)
{
    const QString kind = incidentSourceKind(incident);
    // A hub wins before any device id is looked at. Reading its devices relies on the kind being
    // "hub" only when the incident carries one.
    if (kind == QLatin1String("hub"))
        return {.hub = true, .devices = asMapList(incident.hub->value(QStringLiteral("devices")))};
    const QString deviceId = incidentDeviceId(incident).value_or(QString());
    if (deviceId.isEmpty())
        return {};
    const bool virtualObject = kind == QLatin1String("virtual-object");
    // The partition is passed on only for a virtual object; for other kinds it stays unset.
    return {.deviceId = deviceId,
            .virtualObject = virtualObject,
            .partition = virtualObject ? incidentPartitionNumber(incident) : std::nullopt};
}

void IncidentObjectDevicesTab::setIncident(const Incident& incident)
{
    Shown shown = shownFor(incident);
    // A default Shown equals that of an incident without a device, so m_built is what lets the
    // first such incident build its message.
    if (m_built && shown == m_shown)
        return;
    m_built = true;
    m_shown = std::move(shown);
    layOut();
}

void IncidentObjectDevicesTab::layOut()
{
    // Deleting the widget also takes it out of the layout. The three typed pointers name this same
    // widget, so they are cleared before one is set again.
    delete m_content;
    m_hub = nullptr;
    m_single = nullptr;
    m_none = nullptr;
    if (m_shown.hub) {
        m_content = m_hub = new HubDevicesPanel(m_shown.devices, this);
    } else if (!m_shown.deviceId.isEmpty()) {
        m_content = m_single = new SingleDevicePanel(
            m_scope, m_shown.deviceId, m_shown.virtualObject, m_shown.partition, this);
    } else {
        m_content = m_none = new PanelMessage(IncidentObjectTexts::noDevice(), this);
    }
    layout()->addWidget(m_content);
}

} // namespace zt
