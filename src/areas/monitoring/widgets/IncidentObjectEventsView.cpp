/*
 * Shows the events of an incident's object, joined with those the incident itself carries.
 * watchSource follows the feed of the object's event source and keeps its latest state in
 * m_events; rebuild replaces the whole content from that state and the incident. A new incident,
 * or a change in the feed, leads to rebuild. With no source, or after a failure, the incident's
 * own events are shown instead.
 */
#include "areas/monitoring/widgets/IncidentObjectEventsView.h"

#include "app/time/TimeSourceProvider.h"
#include "areas/monitoring/IncidentObjectEvents.h"
#include "areas/monitoring/texts/IncidentPanelTexts.h"
#include "areas/monitoring/widgets/EventFeedView.h"
#include "areas/monitoring/widgets/EventHistoryView.h"
#include "areas/monitoring/widgets/PanelMessage.h"
#include "areas/objects/card/EventFeedNotifier.h"
#include "areas/objects/texts/ObjectLogTexts.h"
#include "base/Palette.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"
#include "kit/widgets/SmallLoadingIndicator.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace zt {

IncidentObjectEventsView::IncidentObjectEventsView(ProviderScope& scope, const Incident& incident,
                                                   QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope),
      m_time(scope.read(timeSourceProvider)), m_incident(incident)
{
    setObjectName(QStringLiteral("incidentObjectEventsView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Runs before rebuild, which picks its content by m_source and m_events.
    watchSource();
    rebuild();
}

void IncidentObjectEventsView::setIncident(const Incident& incident)
{
    if (incident == m_incident)
        return;
    m_incident = incident;
    watchSource();
    // Needed even when the source stays the same, because the synthetic events, the journal ids
    // and the history list come from the incident.
    rebuild();
}

void IncidentObjectEventsView::watchSource()
{
    const std::optional<EventFeedSource> source = incidentEventSource(m_incident);
    // An unchanged source keeps its listener and the events already received, so a changed
    // incident of the same object does not fall back to the spinner.
    if (source == m_source && (m_source || !m_content))
        return;
    m_source = source;
    m_watch.cancel();
    // Dropped with the old listener, so one object's events are not shown under another.
    m_events = {};
    if (!m_source)
        return;
    const auto& provider = objectEventFeedProvider(*m_source);
    // The read gives the state to start from, and the listener replaces it with each later one.
    // The first rebuild is left to the caller.
    m_events = m_scope.read(provider);
    m_watch = m_scope.listen(provider, [this](const AsyncValue<QList<QJsonObject>>&,
                                              const AsyncValue<QList<QJsonObject>>& next) {
        m_events = next;
        rebuild();
    });
}

QWidget* IncidentObjectEventsView::history(const QList<QJsonObject>& events,
                                           const QSet<QString>& journalIds, QWidget* parent)
{
    auto* view = new EventHistoryView(parent);
    view->setEvents(events, journalIds, m_time.now());
    return view;
}

QWidget* IncidentObjectEventsView::incidentsOwn(const QList<QJsonObject>& synthetic,
                                                const QSet<QString>& journalIds, QWidget* parent)
{
    // Synthetic events come first in choice; the incident's history list is used only when there
    // are none.
    if (!synthetic.isEmpty())
        return history(synthetic, journalIds, parent);
    auto* feed = new EventFeedView(false, parent);
    feed->setEvents(m_incident.historyList);
    return feed;
}

QWidget* IncidentObjectEventsView::failureAbove(QWidget* parent)
{
    auto* line = new QWidget(parent);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(16, 8, 16, 0);
    row->setSpacing(12);
    QLabel* why = makeLabel(ObjectLogTexts::feedFailed(), 12, QFont::Normal,
                            colourAt(palette::warningAmber), line);
    why->setWordWrap(true);
    // The label says in general words that the feed failed; the error's own text is kept for the
    // tooltip.
    if (m_events.error)
        why->setToolTip(plainToolTip(*m_events.error));
    row->addWidget(why, 1);
    m_retry = new QPushButton(CommonTexts::retry(), line);
    m_retry->setObjectName(QStringLiteral("retryObjectEvents"));
    m_retry->setFocusPolicy(Qt::StrongFocus);
    m_retry->setAutoDefault(true);
    // With the line as context, the connection ends when rebuild deletes the line.
    QObject::connect(m_retry, &QPushButton::clicked, line, [this] {
        // Retry only invalidates the provider; what comes of it reaches the view through the
        // listener in watchSource.
        if (m_source)
            m_scope.invalidate(objectEventFeedProvider(*m_source));
    });
    row->addWidget(m_retry, 0, Qt::AlignVCenter);
    return line;
}

void IncidentObjectEventsView::rebuild()
{
    // The feed and the retry button are this widget or lie inside it, so their pointers are
    // cleared with it. The retry button is set again only in the failure branch.
    delete m_content;
    m_content = nullptr;
    m_feed = nullptr;
    m_retry = nullptr;
    const QList<QJsonObject> synthetic = incidentSyntheticEvents(m_incident);
    const QSet<QString> journalIds = incidentJournalIds(m_incident);
    if (!m_source) {
        m_feed = m_content = incidentsOwn(synthetic, journalIds, this);
    } else if (m_events.value) {
        // Synthetic events are appended to the feed's rows, so "no events" appears only when both
        // are empty: a feed of none with one synthetic event still shows a history.
        const QList<QJsonObject> rows = *m_events.value + synthetic;
        m_feed = m_content =
            rows.isEmpty()
                ? static_cast<QWidget*>(new PanelMessage(IncidentPanelTexts::noEvents(), this))
                : history(rows, journalIds, this);
    } else if (m_events.error) {
        // What the incident carries stands in for the feed, and the operator is told that it is
        // not the object's whole story.
        m_content = new QWidget(this);
        auto* column = new QVBoxLayout(m_content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(failureAbove(m_content));
        m_feed = incidentsOwn(synthetic, journalIds, m_content);
        // The stretch gives the events all the height that the failure line leaves.
        column->addWidget(m_feed, 1);
    } else {
        // Neither a value nor an error yet: the feed is still loading.
        m_feed = m_content = new SmallLoadingIndicator(m_time, this);
    }
    layout()->addWidget(m_content);
}

} // namespace zt
