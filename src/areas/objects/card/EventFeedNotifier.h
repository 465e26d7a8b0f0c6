#pragma once

#include "app/state/AsyncValue.h"
#include "app/state/Provider.h"
#include "areas/objects/EventFeedSource.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>

namespace zt {

// The latest events of one object (EventsApi::fetchEventFeed), loaded once per source and kept
// while the session lasts; invalidating the member loads them again. A failed load is the
// value's error, logged with the source.
class EventFeedNotifier : public Notifier<AsyncValue<QList<QJsonObject>>>
{
public:
    explicit EventFeedNotifier(EventFeedSource source);

protected:
    AsyncValue<QList<QJsonObject>> build() override;

private:
    void load();

    EventFeedSource m_source;
};

// Dropped for every source on sign-out and on a company switch.
extern const NotifierFamily<EventFeedNotifier, EventFeedSource> objectEventFeedProvider;

} // namespace zt
