/*
 * Lays out a row with the commands button on the left and, beside it, the object's facts above a
 * line of timers. The form is fixed at construction and decides the background, the timers and
 * whether a read-only operator loses the button. setIncident() refills the existing widgets, while
 * placeCommandsButton() alone creates, replaces or removes the button. That method runs at
 * construction, when a new incident changes whether commands can be taken, and when the operator's
 * read-only state changes.
 */
#include "areas/monitoring/widgets/IncidentHeader.h"

#include "app/time/TimeSourceProvider.h"
#include "areas/monitoring/FormatSeconds.h"
#include "areas/monitoring/IncidentObject.h"
#include "areas/monitoring/MonitoringPermissions.h"
#include "areas/monitoring/texts/IncidentHeaderTexts.h"
#include "areas/monitoring/widgets/IncidentObjectInfo.h"
#include "areas/monitoring/widgets/IncidentQueueModel.h"
#include "areas/monitoring/widgets/OpenIncidentDeviceCommands.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"
#include "kit/components/ToolbarIconButton.h"
#include "kit/widgets/ElapsedTimeText.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

// Only a hub and a noda take commands; a virtual object and an object of no known kind do not.
bool takesCommands(const Incident& incident)
{
    const QString kind = incidentSourceKind(incident);
    return kind == QLatin1String("hub") || kind == QLatin1String("noda-device");
}

QLabel* timerCaption(const QString& text, QWidget* parent)
{
    return makeLabel(text, 13, QFont::Normal, colourAt(palette::mutedText), parent);
}

} // namespace

IncidentHeader::IncidentHeader(ProviderScope& scope, Form form, const Incident& incident,
                               QWidget* parent)
    : QScrollArea(parent), m_scope(scope), m_form(form), m_incident(incident)
{
    setObjectName(QStringLiteral("incidentHeader"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    content->setAutoFillBackground(form == Form::work);
    QPalette ground = content->palette();
    ground.setColor(QPalette::Window,
                    form == Form::work ? colourAt(palette::cardSurface) : QColor(Qt::transparent));
    content->setPalette(ground);
    // The viewport paints no background of its own, so in the queue's form, where the content is
    // transparent too, whatever lies behind the header shows through.
    viewport()->setAutoFillBackground(false);

    m_row = new QHBoxLayout(content);
    m_row->setContentsMargins(20, 16, 20, 16);
    m_row->setSpacing(16);

    auto* facts = new QWidget(content);
    auto* column = new QVBoxLayout(facts);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    m_info = new IncidentObjectInfo(scope, incident, facts);
    column->addWidget(m_info);
    auto* timers = new QHBoxLayout;
    timers->setContentsMargins(0, 0, 0, 0);
    timers->setSpacing(0);
    TimeSource& time = scope.read(timeSourceProvider);
    m_elapsed = new ElapsedTimeText(time, facts);
    m_elapsed->setFontSize(13);
    m_elapsed->setColor(colourAt(palette::white));
    m_elapsed->setWarningColor(colourAt(palette::accentRed));
    if (form == Form::queue) {
        timers->addWidget(timerCaption(IncidentHeaderTexts::waiting(), facts));
        timers->addWidget(m_elapsed);
    } else {
        timers->addWidget(timerCaption(IncidentHeaderTexts::waiting(), facts));
        m_waited = makeLabel(QString(), 13, QFont::Normal, colourAt(palette::accentBlue), facts);
        timers->addWidget(m_waited);
        timers->addSpacing(24);
        timers->addWidget(timerCaption(IncidentHeaderTexts::inProgress(), facts));
        timers->addWidget(m_elapsed);
    }
    timers->addStretch(1);
    column->addLayout(timers);
    m_row->addWidget(facts, 1, Qt::AlignTop);
    // This has to come before placeCommandsButton(), which takes widget() as the parent of the
    // button.
    setWidget(content);

    // The queue's form shows the button whatever the operator's rights, so it needs no
    // subscription. The callback ignores the value it is given, as placeCommandsButton() reads the
    // provider itself.
    if (form == Form::work) {
        m_readonly =
            scope.listen(isReadonlyOperatorProvider, [this](bool&) { placeCommandsButton(); });
    }
    setIncident(incident);
    placeCommandsButton();
}

void IncidentHeader::setIncident(const Incident& incident)
{
    m_incident = incident;
    m_info->setIncident(incident);
    // The branches must match those of the constructor: m_waited exists in the form for work and
    // stays null in the queue's.
    if (m_form == Form::queue) {
        m_elapsed->setStartTime(IncidentQueueModel::waitingStart(incident));
    } else {
        m_waited->setText(formatSeconds(incident.timeToWorkSeconds));
        m_elapsed->setStartTime(incident.createDate);
    }
    // Without a button there is nothing to replace. That is so during the constructor's own call,
    // which places the button right afterwards, and while a read-only operator sees none.
    if (m_commands && takesCommands(incident) != m_commandsEnabled)
        placeCommandsButton();
}

void IncidentHeader::placeCommandsButton()
{
    const bool shown = m_form == Form::queue || !m_scope.read(isReadonlyOperatorProvider);
    const bool enabled = takesCommands(m_incident);
    // A button that already fits is kept: going from a hub to a noda device changes nothing here,
    // while going from a hub to a virtual object replaces it. A kept button still acts on the
    // newest incident, because its handler reads m_incident at the press.
    if (m_commands && shown && enabled == m_commandsEnabled)
        return;
    // Deleting the widget also takes it out of the row, and deleting null does nothing. The
    // pointer is cleared at once, so commandsButton() gives null when no button follows.
    delete m_commands;
    m_commands = nullptr;
    if (!shown)
        return;
    m_commandsEnabled = enabled;
    // The kit's button fixes its look when it is made: one of the other kind takes its place.
    m_commands = new ToolbarIconButton(
        IncidentHeaderTexts::objectCommands(),
        [this] { openIncidentDeviceCommands(m_scope, this, m_incident); }, !enabled, widget());
    m_commands->setObjectName(QStringLiteral("objectCommandsButton"));
    if (enabled)
        m_commands->setKeyboardFocusRing(colourAt(palette::white));
    // Index 0 puts a replacement back to the left of the facts, which are already in the row.
    m_row->insertWidget(0, m_commands, 0, Qt::AlignTop);
}

} // namespace zt
