/*
 * Delivers a live message to a signed-in session and checks that the objects handlers pass it on
 * to the list notifier, which then sends one list request.
 */
#include "areas/objects/ObjectsLive.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

class ObjectsLiveTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void objectsChangedReloadsAnActiveObjectsList()
    {
        SignedIn f({.live = objectsLiveHandlers(), .stillTime = true});
        // Needed first: a change reported while live updates are off starts no reload.
        f.scope->notifier(objectsListProvider).setLiveUpdates(true);
        f.deliver("{\"type\":\"OBJECTS_CHANGED\"}");
        QTRY_COMPARE(f.service.requestsTo("hub/getObjects/unified").size(), 1);
    }
};

ZT_TEST_MAIN(ObjectsLiveTest)
#include "ObjectsLiveTest.moc"
