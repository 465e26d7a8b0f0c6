#include "areas/monitoring/widgets/IncidentObjectEventsView.h"

#include "app/time/TimeSourceProvider.h"
#include "areas/monitoring/IncidentObjectEvents.h"
#include "areas/monitoring/ObjectEventsNotifier.h"
#include "areas/monitoring/texts/IncidentPanelTexts.h"
#include "areas/monitoring/widgets/EventFeedView.h"
#include "areas/monitoring/widgets/EventHistoryView.h"
#include "areas/monitoring/widgets/PanelMessage.h"
#include "kit/widgets/SmallLoadingIndicator.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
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
    watchSource();
    rebuild();
}

void IncidentObjectEventsView::setIncident(const Incident& incident)
{
    if (incident == m_incident)
        return;
    m_incident = incident;
    watchSource();
    rebuild();
}

void IncidentObjectEventsView::watchSource()
{
    const std::optional<EventFeedSource> source = incidentEventSource(m_incident);
    if (source == m_source && (m_source || !m_content))
        return;
    m_source = source;
    m_watch.cancel();
    m_events = {};
    if (!m_source)
        return;
    const auto& provider = objectEventFeedProvider(*m_source);
    m_events = m_scope.read(provider);
    m_watch = m_scope.listen(provider, [this](const AsyncValue<QList<QJsonObject>>&,
                                              const AsyncValue<QList<QJsonObject>>& next) {
        m_events = next;
        rebuild();
    });
}

void IncidentObjectEventsView::rebuild()
{
    delete m_content;
    m_content = nullptr;
    const QList<QJsonObject> synthetic = incidentSyntheticEvents(m_incident);
    const QSet<QString> journalIds = incidentJournalIds(m_incident);
    auto history = [&](const QList<QJsonObject>& events) {
        auto* view = new EventHistoryView(this);
        view->setEvents(events, journalIds, m_time.now());
        return view;
    };
    if (!m_source && !synthetic.isEmpty()) {
        m_content = history(synthetic);
    } else if (!m_source) {
        auto* feed = new EventFeedView(false, this);
        feed->setEvents(m_incident.historyList);
        m_content = feed;
    } else if (m_events.value) {
        const QList<QJsonObject> rows = *m_events.value + synthetic;
        m_content =
            rows.isEmpty()
                ? static_cast<QWidget*>(new PanelMessage(IncidentPanelTexts::noEvents(), this))
                : history(rows);
    } else if (m_events.error) {
        m_content = failureWithRetry();
    } else {
        m_content = new SmallLoadingIndicator(m_time, this);
    }
    layout()->addWidget(m_content);
}

QWidget* IncidentObjectEventsView::failureWithRetry()
{
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->addStretch(1);
    column->addWidget(new PanelMessage(IncidentPanelTexts::objectEventsFailed(), box));
    auto* retry = new QPushButton(CommonTexts::retry(), box);
    retry->setFocusPolicy(Qt::StrongFocus);
    retry->setAutoDefault(true);
    QObject::connect(retry, &QPushButton::clicked, box, [this] {
        if (m_source)
            m_scope.invalidate(objectEventFeedProvider(*m_source));
    });
    column->addWidget(retry, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return box;
}

} // namespace zt
