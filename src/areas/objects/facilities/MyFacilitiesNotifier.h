#pragma once

#include "app/state/Provider.h"
#include "areas/objects/facilities/MyFacilitiesState.h"

#include <QtCore/QFuture>

namespace zt {

// The facilities of the signed-in personal account. The first load starts right after the
// notifier is built, once whoever read it holds its first state; after that only load() loads.
class MyFacilitiesNotifier : public Notifier<MyFacilitiesState>
{
public:
    // Never fails. A failure keeps the items and leaves describeRequestError's text as the
    // error ("Failed to load facilities" for a refusal); of loads that overlap, only the last
    // one asked for is stored. Without a session nothing is asked and nothing is loading.
    QFuture<void> load();

protected:
    MyFacilitiesState build() override;

private:
    int m_lastLoad = 0;
};

// The account's facilities: reset on sign-out and on a company switch, after the bin, so that
// the next account never sees these ones.
extern const NotifierProvider<MyFacilitiesNotifier> myFacilitiesProvider;

} // namespace zt
