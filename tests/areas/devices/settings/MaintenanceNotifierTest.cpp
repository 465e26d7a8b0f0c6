/*
 * Checks the one-off commands of a device as MaintenanceNotifier runs them: what is sent, what the
 * returned future says, and which message is left in the state. Each device id has its own
 * notifier and state, reached through maintenanceProviderFamily. A run marks the state busy, waits
 * for the answer, then clears the mark and leaves a text chosen by command and outcome. The future
 * gives true for an accepted command and false otherwise, so failures are read from the message
 * and not from an exception.
 */
#include "areas/devices/settings/MaintenanceNotifier.h"
#include "api/ApiClients.h"
#include "api/http/HttpFailure.h"
#include "app/async/Futures.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/OptionalMetaTypes.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <stdexcept>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

// Needed for the command column of outcomes_data().
Q_DECLARE_METATYPE(zt::MaintenanceCommand)

namespace maintenance_test {

// The same id is written out in the paths of commandPath(), so the two have to change together.
const QString kCommandDevice = QStringLiteral("n-51");

// Gives the full path on which the double must have a reply queued for a command.
QString commandPath(MaintenanceCommand command)
{
    switch (command) {
    case MaintenanceCommand::fireReset:
        return "/api/v1/noda/n-51/fire-reset";
    case MaintenanceCommand::reboot:
        return "/api/v1/noda/n-51/reboot";
    // Leaves the switch for the return at the end, so the function returns a path on every route.
    // A new command without a case of its own would also get the factory reset's path.
    case MaintenanceCommand::factoryReset:
        break;
    }
    return "/api/v1/noda/n-51/factory-reset";
}

// Starts the service with the settings API replaced by one whose long time-out is 300 ms, so the
// stalled rows end quickly. The tests declare the service before the scope, so the scope is
// destroyed first.
std::unique_ptr<ProviderScope> commandScope(ServiceDouble& service)
{
    return service.start({deviceSettingsApiProvider.overrideWith([](Ref& ref) {
        return std::make_shared<DeviceSettingsApi>(ref.read(httpClientProvider),
                                                   RequestOptions{.receiveTimeoutMs = 300});
    })});
}

} // namespace maintenance_test

using namespace maintenance_test;

// The one-off commands of a device, against the double over real sockets.
class MaintenanceNotifierTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setCurrentTexts(AppTextsEn); }

    void outcomes_data()
    {
        using C = MaintenanceCommand;
        QTest::addColumn<MaintenanceCommand>("command");
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("text");
        // The body is an empty object, so the expected text can come only from the command and the
        // status.
        const auto status = [](int code) { return CannedReply::json(code, QJsonObject{}); };
        QTest::newRow("fire reset sent")
            << C::fireReset << status(200) << true << "Fire reset command sent";
        // 204 counts as accepted just as 200 does.
        QTest::newRow("reboot sent") << C::reboot << status(204) << true << "Reboot command sent";
        QTest::newRow("factory reset done") << C::factoryReset << status(200) << true
                                            << "The device has been reset to factory settings";
        // The same status reads differently for each command: 401 means a wrong master PIN here,
        // but missing permissions for the fire reset.
        QTest::newRow("factory 401") << C::factoryReset << status(401) << false
                                     << "The device rejected the command: wrong master PIN";
        QTest::newRow("factory 403")
            << C::factoryReset << status(403) << false
            << "Not enough permissions: factory reset is available to administrators only";
        QTest::newRow("factory 404")
            << C::factoryReset << status(404) << false << "Device not found";
        QTest::newRow("factory 408") << C::factoryReset << status(408) << false
                                     << "The device did not respond — check that it is online";
        QTest::newRow("factory 409")
            << C::factoryReset << status(409) << false << "Disarm the device to perform the reset";
        // 422 has no text of its own here and falls back to the command's general one, as 500
        // does.
        QTest::newRow("factory 422")
            << C::factoryReset << status(422) << false << "Failed to perform the factory reset";
        QTest::newRow("factory 500")
            << C::factoryReset << status(500) << false << "Failed to perform the factory reset";
        QTest::newRow("fire 401") << C::fireReset << status(401) << false
                                  << "The device rejected the fire reset: not enough permissions";
        // For the fire reset 401 and 403 share one text, while the factory reset tells them apart.
        QTest::newRow("fire 403") << C::fireReset << status(403) << false
                                  << "The device rejected the fire reset: not enough permissions";
        QTest::newRow("fire 409") << C::fireReset << status(409) << false
                                  << "Disarm the device to perform the fire reset";
        QTest::newRow("fire 400") << C::fireReset << status(400) << false
                                  << "Failed to perform the fire reset";
        QTest::newRow("reboot 403") << C::reboot << status(403) << false
                                    << "The device rejected the reboot: not enough permissions";
        QTest::newRow("reboot 408") << C::reboot << status(408) << false
                                    << "The device did not respond — check that it is online";
        QTest::newRow("reboot 409")
            << C::reboot << status(409) << false << "Disarm the device to reboot it";
        QTest::newRow("reboot 500")
            << C::reboot << status(500) << false << "Failed to reboot the device";
        // The server never answers, so the 300 ms time-out ends the request. A failure without a
        // response gives the connection text and not the command's general one.
        QTest::newRow("reboot stalled")
            << C::reboot << CannedReply::hang() << false << "No connection to the server";
        QTest::newRow("factory stalled")
            << C::factoryReset << CannedReply::hang() << false << "No connection to the server";
    }
    void outcomes()
    {
        QFETCH(MaintenanceCommand, command);
        QFETCH(CannedReply, reply);
        QFETCH(bool, accepted);
        QFETCH(QString, text);
        ServiceDouble service;
        auto scope = commandScope(service);
        service.server().enqueue("POST", commandPath(command), reply);
        MaintenanceNotifier& commands = scope->notifier(maintenanceProviderFamily(kCommandDevice));
        auto done = commands.run(command);
        // Read before anything is awaited: run() has to set busy before it returns, or a second
        // tap could start another command in between.
        QVERIFY(scope->read(maintenanceProviderFamily(kCommandDevice)).busy);
        QVERIFY(await(done, 5000));
        QCOMPARE(done.result(), accepted);
        // Once the wait is over the state must be settled already, with busy cleared and the
        // message in place.
        const MaintenanceState& state = scope->read(maintenanceProviderFamily(kCommandDevice));
        QVERIFY(!state.busy);
        QCOMPARE(state.message, std::optional<QString>(text));
    }

    void theFactoryResetSendsTheFixedWord()
    {
        ServiceDouble service;
        auto scope = service.start();
        service.server().enqueue("POST", commandPath(MaintenanceCommand::factoryReset),
                                 CannedReply::json(200, QJsonObject{}));
        // The notifier is told only which command to run; the confirming word must be added
        // further down.
        auto done = scope->notifier(maintenanceProviderFamily(kCommandDevice))
                        .run(MaintenanceCommand::factoryReset);
        QVERIFY(await(done));
        const auto sent = service.requestsTo("noda/n-51/factory-reset");
        // Checked before first(), which needs a list that isn't empty.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().json(), QJsonValue(QJsonObject{{"confirm", "WIPE"}}));
    }

    // One command of a device at a time, whichever section asks; another device's goes on.
    void aSecondCommandIsRefused()
    {
        ServiceDouble service;
        auto scope = service.start();
        // The 200 ms delay keeps the first command under way while the next two are started.
        service.server().enqueue("POST", commandPath(MaintenanceCommand::reboot),
                                 CannedReply::json(200, QJsonObject{}).delayed(200));
        service.server().enqueue("POST", "/api/v1/noda/n-52/reboot",
                                 CannedReply::json(200, QJsonObject{}));
        MaintenanceNotifier& commands = scope->notifier(maintenanceProviderFamily(kCommandDevice));
        auto first = commands.run(MaintenanceCommand::reboot);
        // No reply is queued for this one, because it must be turned down before a request is
        // made.
        auto second = commands.run(MaintenanceCommand::fireReset);
        auto other =
            scope->notifier(maintenanceProviderFamily("n-52")).run(MaintenanceCommand::reboot);
        QVERIFY(await(second));
        // A refusal is an ordinary false and not a failed future, so the caller needs no exception
        // handling for it.
        QVERIFY(!second.result());
        QVERIFY(await(first));
        QVERIFY(first.result());
        QVERIFY(await(other));
        QVERIFY(other.result());
        QVERIFY(service.requestsTo("noda/n-51/fire-reset").isEmpty());
    }

    void aFailureOfAnotherKindGivesTheCommandsText()
    {
        ServiceDouble service;
        auto scope = service.start();
        MaintenanceNotifier& commands = scope->notifier(maintenanceProviderFamily(kCommandDevice));
        // Takes the request as a function, which lets the test put in a failure that no server
        // reply would produce.
        auto done = commands.runMaintenanceCommand(
            [] { return failedFuture<HttpResponse>(std::runtime_error("unreadable")); },
            MaintenanceCommand::reboot);
        QVERIFY(await(done));
        // Calling result() on a failed future would rethrow, so this also shows that the exception
        // stops inside the notifier.
        QVERIFY(!done.result());
        // An exception that isn't an HttpFailure gives the command's general text, and its own
        // wording, "unreadable", isn't shown.
        QCOMPARE(scope->read(maintenanceProviderFamily(kCommandDevice)).message,
                 std::optional<QString>("Failed to reboot the device"));
        // The message stays in the state after the command has ended, until it is cleared here.
        commands.clearMessage();
        QVERIFY(!scope->read(maintenanceProviderFamily(kCommandDevice)).message);
    }
};

ZT_TEST_MAIN(MaintenanceNotifierTest)
#include "MaintenanceNotifierTest.moc"
