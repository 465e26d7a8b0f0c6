/*
 * Shows one of three pages about an incident's object under a bar of tabs. The chosen tab is not
 * held in the panel: currentKey() reads it from the stored UI choices, choose() writes it there,
 * and showChoice() brings the bar and the visible page in line with it. A new incident goes to all
 * three pages, the hidden ones too, so switching tabs needs no further update.
 */
#include "areas/monitoring/widgets/IncidentDetailsPanel.h"

#include "app/UiChoicesNotifier.h"
#include "app/state/ProviderScope.h"
#include "areas/monitoring/IncidentObject.h"
#include "areas/monitoring/IncidentPhotos.h"
#include "areas/monitoring/texts/IncidentObjectTexts.h"
#include "areas/monitoring/widgets/IncidentLayoutsGallery.h"
#include "areas/monitoring/widgets/IncidentObjectDevicesTab.h"
#include "areas/monitoring/widgets/IncidentObjectNotesTab.h"
#include "areas/monitoring/widgets/IncidentObjectTabBar.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QStackedLayout>

namespace zt {

namespace {

const QString kNotes = QStringLiteral("notes");
const QString kScheme = QStringLiteral("scheme");
const QString kDevices = QStringLiteral("devices");

// The keys stay the same for every incident, but the third caption depends on the kind of its
// source, so the tabs are built anew whenever the choice is shown.
IncidentObjectTabBar::Tabs objectTabs(const Incident& incident)
{
    const bool hub = incidentSourceKind(incident) == QLatin1String("hub");
    return {{kNotes, IncidentObjectTexts::tabNotes()},
            {kScheme, IncidentObjectTexts::tabLayouts()},
            {kDevices, hub ? IncidentObjectTexts::tabDevices() : IncidentObjectTexts::tabZones()}};
}

} // namespace

IncidentDetailsPanel::IncidentDetailsPanel(ProviderScope& scope, const Incident& incident,
                                           QWidget* parent)
    : QWidget(parent), m_scope(scope), m_incident(incident)
{
    setObjectName(QStringLiteral("incidentDetailsPanel"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // currentKey() needs no more than the scope, so it can be called before the pages exist.
    // showChoice() uses both the bar and the pages, so it has to come last in the constructor.
    m_tabBar = new IncidentObjectTabBar(
        objectTabs(incident), currentKey(), [this](const QString& key) { choose(key); }, this);
    column->addWidget(m_tabBar);
    m_pages = new QStackedLayout;
    m_notes = new IncidentObjectNotesTab(incident.objectNotes, this);
    m_layouts = new IncidentLayoutsGallery(scope, incidentObjectPhotos(incident), this);
    m_devices = new IncidentObjectDevicesTab(scope, incident, this);
    m_pages->addWidget(m_notes);
    m_pages->addWidget(m_layouts);
    m_pages->addWidget(m_devices);
    column->addLayout(m_pages, 1);
    showChoice();
}

QString IncidentDetailsPanel::currentKey() const
{
    const QString stored = m_scope.notifier(uiChoicesProvider).readUiChoice(choiceKey, kNotes);
    // Anything else that was stored shows the notes.
    return stored == kScheme || stored == kDevices ? stored : kNotes;
}

void IncidentDetailsPanel::setIncident(const Incident& incident)
{
    m_incident = incident;
    m_notes->setNotes(incident.objectNotes);
    m_layouts->setPhotos(incidentObjectPhotos(incident));
    m_devices->setIncident(incident);
    showChoice();
}

// The key is stored first, and showChoice() then reads it back, so the tab on show follows the
// stored choice and not the argument.
void IncidentDetailsPanel::choose(const QString& key)
{
    m_scope.notifier(uiChoicesProvider).setUiChoice(choiceKey, key);
    showChoice();
}

void IncidentDetailsPanel::showChoice()
{
    const QString key = currentKey();
    m_tabBar->setTabs(objectTabs(m_incident), key);
    // The casts give the conditional expression one common type, which pointers to three different
    // widget classes do not have by themselves.
    m_pages->setCurrentWidget(key == kScheme    ? static_cast<QWidget*>(m_layouts)
                              : key == kDevices ? static_cast<QWidget*>(m_devices)
                                                : static_cast<QWidget*>(m_notes));
}

} // namespace zt
