/*
 * Delivers session messages to the live handlers and checks their effect on the providers.
 * SESSION_REVOKED ends the session and leaves a reason, while PRIVILEGES_CHANGED makes the
 * privileges load again. Both effects are polled with QTRY macros, as they may land after
 * deliver() returns.
 */
#include "api/live/SessionLiveHandlers.h"
#include "api/access/Privileges.h"
#include "api/session/AuthNotifier.h"
#include "l10n/AppTexts.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

class SessionLiveHandlersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sessionRevokedSignsOutWithItsReason()
    {
        SignedIn f({.live = sessionLiveHandlers(), .stillTime = true});
        f.deliver("{\"type\":\"SESSION_REVOKED\"}");
        QTRY_VERIFY(!f.scope->read(authProvider).session);
        QCOMPARE(f.scope->read(authProvider).error,
                 std::optional<QString>(u"Сеанс завершён администратором. Войдите снова."_qs));
    }

    void privilegesChangedReloadsThem()
    {
        SignedIn f({.live = sessionLiveHandlers(), .stillTime = true});
        // Reading the provider sends the first request; waiting for it keeps it from being
        // mistaken for the reload.
        f.scope->read(privilegesProvider);
        QTRY_COMPARE(f.service.requestsTo("privileges/me").size(), 1);
        f.deliver("{\"type\":\"PRIVILEGES_CHANGED\"}");
        QTRY_COMPARE(f.service.requestsTo("privileges/me").size(), 2);
    }
};

ZT_TEST_MAIN(SessionLiveHandlersTest)
#include "SessionLiveHandlersTest.moc"
