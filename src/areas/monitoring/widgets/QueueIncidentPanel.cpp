/*
 * Builds the panel as one vertical column: header, details and events section share the height
 * above a fixed-height take area. The panel keeps its own copy of the incident, and setIncident
 * passes a changed one on to the three views that display it. Whether events are expanded, the
 * take area's visibility and the button's accent each have a setter that leaves the incident
 * alone. The child widgets are created once, in the constructor, and updated in place afterwards.
 */
#include "areas/monitoring/widgets/QueueIncidentPanel.h"

#include "areas/monitoring/texts/MonitoringTexts.h"
#include "areas/monitoring/widgets/IncidentDetailsPanel.h"
#include "areas/monitoring/widgets/IncidentHeader.h"
#include "areas/monitoring/widgets/IncidentObjectEventsView.h"
#include "areas/monitoring/widgets/ObjectEventsSection.h"
#include "areas/monitoring/widgets/QueueColours.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/BannerOverlay.h"
#include "kit/components/Surface.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

constexpr quint32 kTakeAreaFill = 0xFF0D0D0D;

// A ground with a line along its top edge.
class TopRuledArea : public QWidget
{
public:
    explicit TopRuledArea(QWidget* parent) : QWidget(parent) {}

protected:
    // The fill goes first because it covers the whole rectangle; the one-pixel rule is then drawn
    // over its top row.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), colourAt(kTakeAreaFill));
        painter.fillRect(QRect(0, 0, width(), 1), colourAt(kQueueDivider));
    }
};

// A one-pixel line painted by the widget's own background, so it needs no paint handler. The
// parent owns it, and the caller still has to place it in a layout.
QWidget* divider(QWidget* parent)
{
    auto* line = new QWidget(parent);
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    QPalette colours = line->palette();
    colours.setColor(QPalette::Window, colourAt(kQueueDivider));
    line->setPalette(colours);
    return line;
}

} // namespace

QueueIncidentPanel::QueueIncidentPanel(ProviderScope& scope, const Incident& incident,
                                       bool objectEventsExpanded, bool canTake, Actions actions,
                                       QWidget* parent)
    : QWidget(parent), m_incident(incident), m_expanded(objectEventsExpanded)
{
    setObjectName(QStringLiteral("queueIncidentPanel"));
    // The accent is read once, at construction; later changes reach the button only through
    // setAccent.
    const QColor accent = colourAt(accentColour());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // With no margins and no spacing, each divider touches the sections it separates and runs the
    // full width.
    column->setSpacing(0);

    // What the incident's object is and how long the incident has waited; under it the object's
    // notes, layouts and devices.
    m_header = new IncidentHeader(scope, IncidentHeader::Form::queue, incident, this);
    column->addWidget(m_header, 1);
    column->addWidget(divider(this));
    m_details = new IncidentDetailsPanel(scope, incident, this);
    column->addWidget(m_details, 1);
    column->addWidget(divider(this));

    // The object's events: the bar opens and closes them.
    m_events = new ObjectEventsSection(QColor(), colourAt(kQueueDivider), m_expanded,
                                       std::move(actions.onToggleObjectEvents), this);
    // Created without a parent and handed to the section; only the section itself goes into the
    // column.
    m_eventsView = new IncidentObjectEventsView(scope, incident);
    m_events->setContent(m_eventsView);
    column->addWidget(m_events, 1);

    m_takeArea = new TopRuledArea(this);
    m_takeArea->setObjectName(QStringLiteral("takeArea"));
    auto* takeRow = new QHBoxLayout(m_takeArea);
    // The area comes to 72 pixels high: 12 above, the 48 of the button and 12 below. Having no
    // stretch factor, it leaves the remaining height to the three sections above.
    takeRow->setContentsMargins(16, 12, 16, 12);
    m_takeButton = new Surface(m_takeArea);
    m_takeButton->setObjectName(QStringLiteral("takeIntoWorkButton"));
    m_takeButton->setFixedHeight(48);
    m_takeButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_takeButton->setFill(accent);
    m_takeButton->setRadius(10);
    m_takeButton->setHoverOverlay(colourAt(palette::white, 0.06));
    auto* buttonRow = new QHBoxLayout(m_takeButton);
    buttonRow->setContentsMargins(16, 0, 16, 0);
    auto* label = makeLabel(MonitoringTexts::takeIntoWork(), 16, QFont::DemiBold,
                            colourAt(palette::white), m_takeButton);
    buttonRow->addWidget(label, 0, Qt::AlignCenter);
    // It stays pressable while a take runs: a second press is a second take.
    m_takeButton->setOnPress(std::move(actions.onTake));
    m_takeButton->setKeyboardFocusRing(colourAt(palette::white));
    takeRow->addWidget(m_takeButton);
    column->addWidget(m_takeArea);
    // The operator must always be able to read and press it, banners or not.
    BannerOverlay::keepClearOf(*m_takeArea);
    // Hiding the area rather than the button removes its rule and margins too, so the sections
    // above gain the space.
    m_takeArea->setVisible(canTake);
}

void QueueIncidentPanel::setIncident(const Incident& incident)
{
    // An equal incident stops here, so repeated deliveries of the same data do not disturb the
    // views.
    if (incident == m_incident)
        return;
    m_incident = incident;
    showIncident();
}

void QueueIncidentPanel::showIncident()
{
    m_header->setIncident(m_incident);
    m_details->setIncident(m_incident);
    m_eventsView->setIncident(m_incident);
}

// Only updates the display and never calls onToggleObjectEvents, so the owner can answer that
// callback by calling this without starting a loop.
void QueueIncidentPanel::setObjectEventsExpanded(bool expanded)
{
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    m_events->setExpanded(expanded);
}

void QueueIncidentPanel::setAccent(const QColor& accent)
{
    m_takeButton->setFill(accent);
}

void QueueIncidentPanel::setCanTake(bool canTake)
{
    m_takeArea->setVisible(canTake);
}

bool QueueIncidentPanel::showsTakeArea() const
{
    // Asks whether the area itself was hidden. isVisible would also be false while the panel or
    // one of its ancestors is not on screen.
    return !m_takeArea->isHidden();
}

QString QueueIncidentPanel::arrowIcon() const
{
    return m_events->arrowIcon();
}

Surface* QueueIncidentPanel::objectEventsBar() const
{
    return m_events->bar();
}

} // namespace zt
