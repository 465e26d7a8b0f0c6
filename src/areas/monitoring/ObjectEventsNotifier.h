#pragma once

#include "app/state/AsyncValue.h"
#include "app/state/Provider.h"
#include "areas/objects/EventFeedSource.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>

namespace zt {

// The latest events of one object, loaded once per source while something watches them;
// invalidating the member loads them again.
class ObjectEventsNotifier : public Notifier<AsyncValue<QList<QJsonObject>>>
{
public:
    explicit ObjectEventsNotifier(EventFeedSource source);

protected:
    AsyncValue<QList<QJsonObject>> build() override;

private:
    void load();

    EventFeedSource m_source;
};

// Dropped for every source on sign-out and on a company switch.
extern const NotifierFamily<ObjectEventsNotifier, EventFeedSource> objectEventFeedProvider;

} // namespace zt
