/*
 * Checks that a forwarding configuration changed on the service reaches a running console through
 * a message on its alerts channel. The fixture opens the channel to the service double and
 * finishes a first configuration load before a test starts, so a later load can be put down to a
 * push. The tests then push from the double and watch the controller's state or the number of
 * config requests. The workstation id in the preferences must match the one in the message.
 */
#include "api/live/AlertsProviders.h"
#include "api/session/AuthNotifier.h"
#include "app/platform/AppSupportFolder.h"
#include "areas/relay/RelayController.h"
#include "areas/relay/store/RelayPrefKeys.h"
#include "console/live/ConsoleAlertsHooks.h"
#include "console/widgets/ConsoleAreas.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/FakeDesktop.h"
#include "support/ServiceDouble.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QTemporaryDir>

using namespace zt;
using namespace zt::testing;

namespace relay_config_push_test {

const QString kThisWorkstation = QStringLiteral("ws-push-1");

// A console signed in as the operator with its alerts channel open on the double and its
// forwarding engine built and loaded once.
struct PushFixture
{
    PushFixture()
    {
        await(scope->read(alertsSocketProvider).connectAlertsSocket());
        if (!scope->read(alertsSocketProvider).isOpen())
            qFatal("the alerts channel did not open on the service double");
        if (!await(relay().loadServerConfig()))
            qFatal("the first configuration load did not end");
    }

    RelayController& relay() { return scope->notifier(relayControllerProvider); }
    int configLoads() const
    {
        return int(service.requestsTo(QStringLiteral("cms-relay/config")).size());
    }

    // Members are built in this order: signedIn takes its overrides from desktop and support, and
    // the two references below bind into signedIn.
    FakeDesktop desktop;
    QTemporaryDir support;
    SignedIn signedIn{{.overrides = desktop.overrides()
                                    << consoleAlertsHooksOverride(consoleAlertsDispatch())
                                    << appSupportFolderProvider.overrideWithValue(
                                           std::make_shared<QString>(support.path())),
                       .prepare = [](ServiceDouble& service) {
                           service.preferences()->setString(relaykeys::machineId, kThisWorkstation);
                       }}};
    ServiceDouble& service = signedIn.service;
    std::unique_ptr<ProviderScope>& scope = signedIn.scope;
};

} // namespace relay_config_push_test

using namespace relay_config_push_test;

// The service says over the alerts channel that a workstation's forwarding changed.
class RelayConfigPushTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theEngineReloadsWhenItsWorkstationChanged()
    {
        PushFixture f;
        QVERIFY(!f.relay().state().managedByServer);
        f.service.service().relay().setWorkstation(
            kThisWorkstation,
            {true, QJsonArray{QJsonObject{{"id", "r-1"}, {"name", "Север"}, {"enabled", false}}}});
        // The new configuration is stored on the double before the push, so the reload it sets off
        // finds managed forwarding with one receiver.
        f.service.service().relay().pushConfigChanged(kThisWorkstation, QStringLiteral("c-100"));
        QTRY_VERIFY(f.relay().state().managedByServer);
        QCOMPARE(f.relay().state().receivers.size(), 1);
        QCOMPARE(f.relay().state().receivers.first().name, u"Север");
    }

    void aChangeOfAnotherWorkstationIsNoneOfItsBusiness()
    {
        PushFixture f;
        const int before = f.configLoads();
        f.service.service().relay().pushConfigChanged(QStringLiteral("ws-other"),
                                                      QStringLiteral("c-100"));
        // That nothing happens can't be polled for, so a fixed wait gives an unwanted reload time
        // to show up in the count.
        QTest::qWait(100);
        QCOMPARE(f.configLoads(), before);
        // One for every workstation reloads: the channel did carry the first one.
        f.service.service().relay().pushConfigChanged(std::nullopt, QStringLiteral("c-100"));
        // The count is exact: if before is 1, it must become 2.
        QTRY_COMPARE(f.configLoads(), before + 1);
    }
};

ZT_TEST_MAIN(RelayConfigPushTest)
#include "RelayConfigPushTest.moc"
