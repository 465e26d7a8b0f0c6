#pragma once

#include "app/state/AsyncValue.h"
#include "areas/monitoring/Incident.h"
#include "areas/objects/EventFeedSource.h"
#include "kit/screen/Screen.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>

#include <optional>

namespace zt {

class ProviderScope;
class TimeSource;

// The recent events of an incident's object, by day, with the incident's own highlighted and
// its events that the journal does not list among them. An object whose events cannot be
// fetched shows those of the incident alone, or its history.
class IncidentObjectEventsView : public Screen
{
public:
    IncidentObjectEventsView(ProviderScope& scope, const Incident& incident,
                             QWidget* parent = nullptr);

    void setIncident(const Incident& incident);
    const Incident& incident() const { return m_incident; }
    // What it shows now: an EventHistoryView, an EventFeedView, a SmallLoadingIndicator or a
    // PanelMessage (with a "Retry" button beside it after a failure).
    QWidget* content() const { return m_content; }

private:
    void watchSource();
    void rebuild();
    QWidget* failureWithRetry();

    ProviderScope& m_scope;
    TimeSource& m_time;
    Incident m_incident;
    std::optional<EventFeedSource> m_source;
    AsyncValue<QList<QJsonObject>> m_events;
    Subscription m_watch;
    QWidget* m_content = nullptr;
};

} // namespace zt
