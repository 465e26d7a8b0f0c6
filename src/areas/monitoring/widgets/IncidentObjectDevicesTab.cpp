#include "areas/monitoring/widgets/IncidentObjectDevicesTab.h"

#include "api/envelope/JsonValues.h"
#include "areas/monitoring/IncidentObject.h"
#include "areas/monitoring/texts/IncidentObjectTexts.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

// The most rows the tab lays out: a hub lists its devices in the tens.
constexpr qsizetype kMaxDeviceRows = 200;

QString deviceName(const QJsonObject& device)
{
    const QString name = jsonText(firstPresent(device, {"name", "deviceName", "title"}));
    return name.isEmpty() ? jsonText(device.value(QStringLiteral("id"))) : name;
}

} // namespace

IncidentObjectDevicesTab::IncidentObjectDevicesTab(const Incident& incident, QWidget* parent)
    : ObjectTabList(QStringLiteral("incidentObjectDevicesTab"), IncidentObjectTexts::noDevice(), 6,
                    parent)
{
    setIncident(incident);
}

IncidentObjectDevicesTab::Shown IncidentObjectDevicesTab::shownFor(const Incident& incident)
{
    if (incidentSourceKind(incident) == QLatin1String("hub"))
        return {asMapList(incident.hub->value(QStringLiteral("devices")))};
    const std::optional<QString> deviceId = incidentDeviceId(incident);
    if (deviceId && !deviceId->isEmpty())
        return {{QJsonObject{{QStringLiteral("id"), *deviceId}}}};
    return {};
}

void IncidentObjectDevicesTab::setIncident(const Incident& incident)
{
    Shown shown = shownFor(incident);
    if (m_built && shown == m_shown)
        return;
    m_built = true;
    m_shown = std::move(shown);
    showDevices();
}

void IncidentObjectDevicesTab::showDevices()
{
    qDeleteAll(m_rows);
    m_rows.clear();
    m_names.clear();
    showEmpty(m_shown.devices.isEmpty());
    QWidget* content = widget();
    int at = 0;
    for (const QJsonObject& device : m_shown.devices) {
        if (m_rows.size() >= kMaxDeviceRows)
            break;
        auto* row = new Surface(content);
        row->setFill(colourAt(palette::pageBackground));
        row->setBorder(colourAt(palette::border), 1);
        row->setRadius(8);
        auto* cells = new QHBoxLayout(row);
        cells->setContentsMargins(12, 8, 12, 8);
        cells->setSpacing(12);
        QLabel* name = makeLabel(QString(), 13, QFont::Medium, colourAt(palette::white), row);
        setOutsideText(*name, deviceName(device), text_room::line);
        cells->addWidget(name, 1);
        const QString status = jsonText(firstPresent(device, {"statusName", "status"}));
        if (!status.isEmpty()) {
            QLabel* state =
                makeLabel(QString(), 12, QFont::Normal, colourAt(palette::secondaryText), row);
            setOutsideText(*state, status, text_room::line);
            cells->addWidget(state);
        }
        column()->insertWidget(at++, row);
        m_rows.append(row);
        m_names.append(name);
    }
}

QStringList IncidentObjectDevicesTab::deviceNames() const
{
    QStringList names;
    for (const QLabel* name : m_names)
        names.append(name->text());
    return names;
}

} // namespace zt
