#pragma once

#include "app/state/AsyncValue.h"
#include "areas/monitoring/Incident.h"
#include "areas/objects/EventFeedSource.h"
#include "kit/screen/Screen.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>

#include <optional>

class QPushButton;

namespace zt {

class ProviderScope;
class TimeSource;

// The recent events of an incident's object, by day, with the incident's own highlighted and
// its events that the journal does not list among them. An incident without an object shows its
// own events alone, or its history; so does one whose object's events could not be fetched,
// under a line that says so and offers to try again.
class IncidentObjectEventsView : public Screen
{
public:
    IncidentObjectEventsView(ProviderScope& scope, const Incident& incident,
                             QWidget* parent = nullptr);

    void setIncident(const Incident& incident);
    const Incident& incident() const { return m_incident; }
    const std::optional<EventFeedSource>& source() const { return m_source; }
    // What stands in the view now.
    QWidget* content() const { return m_content; }
    // The events shown: an EventHistoryView, an EventFeedView, a SmallLoadingIndicator or the
    // PanelMessage "No events"; after a failed fetch, what stands in for the feed.
    QWidget* feed() const { return m_feed; }
    // Present only after a failed fetch.
    QPushButton* retryButton() const { return m_retry; }

private:
    void watchSource();
    void rebuild();
    QWidget* incidentsOwn(const QList<QJsonObject>& synthetic, const QSet<QString>& journalIds,
                          QWidget* parent);
    QWidget* history(const QList<QJsonObject>& events, const QSet<QString>& journalIds,
                     QWidget* parent);
    QWidget* failureAbove(QWidget* parent);

    ProviderScope& m_scope;
    TimeSource& m_time;
    Incident m_incident;
    std::optional<EventFeedSource> m_source;
    AsyncValue<QList<QJsonObject>> m_events;
    Subscription m_watch;
    QWidget* m_content = nullptr;
    QWidget* m_feed = nullptr;
    QPushButton* m_retry = nullptr;
};

} // namespace zt
