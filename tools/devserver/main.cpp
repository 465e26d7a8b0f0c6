// zt-devserver: the local double of the monitoring service, for the demo and for trying the
// console by hand. It answers the account calls with demo data over HTTPS on 127.0.0.1, and on
// the alerts websocket it answers the console's requests and sends live demo traffic.

#include "devserver/DemoConsolePreferences.h"
#include "devserver/DemoDeviceLogs.h"
#include "devserver/DemoDispatchTraffic.h"
#include "devserver/DemoEventCodes.h"
#include "devserver/DemoJournal.h"
#include "devserver/DemoLiveState.h"
#include "devserver/DemoNetworkCycle.h"
#include "devserver/DemoObjectsLive.h"
#include "devserver/DemoReceiver.h"
#include "devserver/DemoRelay.h"
#include "devserver/DemoService.h"
#include "devserver/DemoStateFolder.h"
#include "devserver/DemoTraffic.h"
#include "devserver/DevPki.h"
#include "devserver/DevServer.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QSaveFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr quint16 kDefaultPort = 18443;
constexpr int kDefaultAccessLifetimeSeconds = 15 * 60;
constexpr int kDefaultTrafficSeconds = 20;
// Without a state folder every start is fresh and nothing needs to outlive it: the console does
// not check token signatures, so a fixed key costs nothing.
constexpr char kSigningKey[] = "zt-devserver-demo-signing-key";

void say(const QString& line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    // Whoever started us may be waiting for the "listening" line through a pipe.
    std::fflush(stdout);
}

int fail(const QString& message)
{
    std::fputs(qPrintable(QStringLiteral("zt-devserver: ") + message + u'\n'), stderr);
    return 1;
}

// The console forwards only the objects registered for a receiver, and registering them is done
// on the console's forwarding screens: for the demo to forward at once, the demo hubs are
// registered for the demo receiver in the console's preference file. A file that cannot be read
// as the console writes it, or that registers objects for the receiver already, is left alone.
void registerDemoObjects(const QString& path)
{
    const QString key =
        QStringLiteral("ztravik.relay.registered.") + zt::dev::DemoRelay::demoReceiverId;
    QJsonObject root;
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
        file.close();
        if (!doc.isObject() || doc.object().contains(key))
            return;
        root = doc.object();
    }
    const QJsonArray objects = zt::dev::DemoRelay::demoRegisteredObjects();
    root.insert(
        key,
        QJsonObject{{QStringLiteral("string"),
                     QString::fromUtf8(QJsonDocument(objects).toJson(QJsonDocument::Compact))}});
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return;
    out.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    if (out.commit())
        say(QStringLiteral("Registered the demo hubs for forwarding in ") + path);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zt-devserver"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Local double of the monitoring service, over HTTPS on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption portOption(
        QStringLiteral("port"), QStringLiteral("Port to listen on (default %1).").arg(kDefaultPort),
        QStringLiteral("N"), QString::number(kDefaultPort));
    const QCommandLineOption pkiOption(
        QStringLiteral("pki-dir"),
        QStringLiteral("Folder for ca.pem, server.pem and server.key; kept when still valid."),
        QStringLiteral("DIR"),
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/pki"));
    const QCommandLineOption lifetimeOption(
        QStringLiteral("access-lifetime"),
        QStringLiteral("Access token lifetime in seconds (default %1).")
            .arg(kDefaultAccessLifetimeSeconds),
        QStringLiteral("SECONDS"), QString::number(kDefaultAccessLifetimeSeconds));
    const QCommandLineOption trafficOption(
        QStringLiteral("traffic-interval"),
        QStringLiteral(
            "Seconds between two steps of the live demo traffic: a new incident with its "
            "journal entry, now and then an event on a waiting one, a change of the "
            "demo device (default %1; 0 sends none).")
            .arg(kDefaultTrafficSeconds),
        QStringLiteral("SECONDS"), QString::number(kDefaultTrafficSeconds));
    const QCommandLineOption receiverOption(
        QStringLiteral("receiver-port"),
        QStringLiteral("Port of a demo alarm receiver on 127.0.0.1 that acknowledges every "
                       "forwarded event (0, the default: none)."),
        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption consolePrefsOption(
        QStringLiteral("register-demo-objects"),
        QStringLiteral("With --receiver-port: the console's preference file, into which the demo "
                       "hubs are registered for forwarding to the demo receiver, unless some "
                       "objects are registered there already, and the demo event-code "
                       "catalogue is stored unless one is."),
        QStringLiteral("FILE"));
    const QCommandLineOption stateOption(
        QStringLiteral("state-dir"),
        QStringLiteral("Folder in which the signing key and the issued sessions are kept across "
                       "restarts, so that a remembered session still works (none, the default: "
                       "every start is fresh)."),
        QStringLiteral("DIR"));
    parser.addOptions({portOption, pkiOption, lifetimeOption, trafficOption, receiverOption,
                       consolePrefsOption, stateOption});
    parser.process(app);

    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port == 0 || port > 65535)
        return fail(QStringLiteral("--port wants a number from 1 to 65535"));
    bool lifetimeOk = false;
    const int lifetime = parser.value(lifetimeOption).toInt(&lifetimeOk);
    if (!lifetimeOk || lifetime <= 0)
        return fail(QStringLiteral("--access-lifetime wants a positive number of seconds"));
    bool trafficOk = false;
    const int trafficSeconds = parser.value(trafficOption).toInt(&trafficOk);
    if (!trafficOk || trafficSeconds < 0)
        return fail(QStringLiteral("--traffic-interval wants a number of seconds, 0 or more"));

    bool receiverOk = false;
    const uint receiverPort = parser.value(receiverOption).toUInt(&receiverOk);
    if (!receiverOk || receiverPort > 65535)
        return fail(QStringLiteral("--receiver-port wants a port number, 0 for none"));
    const QString pkiDir = QDir(parser.value(pkiOption)).absolutePath();
    const zt::dev::DevPki pki = zt::dev::DevPki::loadOrGenerate(pkiDir);
    if (!pki.isValid())
        return fail(pki.errorString());

    zt::dev::DevServer server(pki.trusted().serverIdentity());
    server.setRecordRequests(false);
    std::unique_ptr<zt::dev::DemoStateFolder> state;
    if (parser.isSet(stateOption)) {
        const QString stateDir = QDir(parser.value(stateOption)).absolutePath();
        state = std::make_unique<zt::dev::DemoStateFolder>(stateDir,
                                                           [](const QString& line) { say(line); });
    }
    zt::dev::DemoService demo(state ? state->signingKey() : QByteArray(kSigningKey));
    demo.withDemoData().setAccessLifetime(std::chrono::seconds(lifetime));
    // The virtual object among the incidents, which the tests leave out of their queues.
    demo.incidents().addStoreRoomIncident();
    // After the accounts: a kept session of an account the double no longer has is left out.
    if (state)
        state->keep(demo);
    demo.install(server);
    zt::dev::DemoLiveState live(demo.alerts());
    live.withDemoData();
    // A time zone written reaches the device's next live push.
    demo.area<zt::dev::DemoDeviceTimeAndLight>().setTimeZoneWritten(
        [&live](const QString& deviceId, int tz) {
            live.updateDeviceState(deviceId, QJsonObject{{QStringLiteral("tz"), tz}});
        });
    zt::dev::DemoTrafficSettings trafficSettings;
    trafficSettings.interval = std::chrono::seconds(trafficSeconds);
    std::unique_ptr<zt::dev::DemoTraffic> traffic;
    if (trafficSeconds > 0) {
        traffic = std::make_unique<zt::dev::DemoTraffic>(demo.incidents(), demo.alerts(), live,
                                                         trafficSettings);
        // Live entries stay in the journal, as the service keeps what it announced.
        traffic->setJournalEntryWritten(
            [&demo](const QString& companyId, const QJsonObject& entry) {
                demo.area<zt::dev::DemoJournal>().addEntry(companyId, entry);
            });
        traffic->start();
    }
    // The pharmacy's device reports its link channels every few seconds, going through each
    // state the network section shows; the first at once, for the subscription's snapshot.
    zt::dev::DemoNetworkCycle networkCycle(live, demo.area<zt::dev::DemoDeviceNetwork>());
    networkCycle.pushNext();
    networkCycle.start(std::chrono::seconds(6));
    // With the traffic, the pharmacy's device logs an event every few seconds, heard by the
    // consoles that subscribed to it.
    QTimer deviceEvents;
    if (trafficSeconds > 0) {
        QObject::connect(&deviceEvents, &QTimer::timeout, [&demo, &live] {
            const QString device = QStringLiteral("n-20");
            live.pushDeviceEvent(device, demo.area<zt::dev::DemoDeviceLogs>().nextLiveEvent(
                                             device, QDateTime::currentDateTime()));
        });
        deviceEvents.start(std::chrono::seconds(5));
    }
    // With the traffic, a hub of the objects list goes offline and back now and then.
    std::unique_ptr<zt::dev::DemoObjectsLive> objectsLive;
    if (trafficSeconds > 0) {
        objectsLive = std::make_unique<zt::dev::DemoObjectsLive>(
            demo.area<zt::dev::DemoObjects>(), std::chrono::seconds(trafficSeconds * 2));
        objectsLive->start();
    }
    // With the traffic, the dispatcher's crews drive through the streets and new alarms join
    // the dispatcher's queue at about twice the incidents' interval.
    std::unique_ptr<zt::dev::DemoDispatchTraffic> dispatchTraffic;
    zt::dev::DemoDispatchTrafficSettings dispatchSettings;
    if (trafficSeconds > 0) {
        const auto stepSeconds =
            std::chrono::duration_cast<std::chrono::seconds>(dispatchSettings.interval).count();
        dispatchSettings.newAlarmEverySteps =
            std::max(1, int(2 * trafficSeconds / std::max<qint64>(1, stepSeconds)));
        dispatchTraffic = std::make_unique<zt::dev::DemoDispatchTraffic>(
            demo.dispatcher(), demo.teamLocations(), dispatchSettings);
        dispatchTraffic->start();
    }
    QObject::connect(&server, &zt::dev::DevServer::requestReceived,
                     [](const zt::dev::ReceivedRequest& request) {
                         say(QStringLiteral("%1 %2").arg(QString::fromLatin1(request.method),
                                                         QString::fromUtf8(request.rawPath)));
                     });

    if (!server.listen(quint16(port)))
        return fail(QStringLiteral("cannot listen on 127.0.0.1:%1: %2")
                        .arg(port)
                        .arg(server.errorString()));

    zt::dev::DemoReceiver receiver;
    if (receiverPort > 0) {
        demo.relay().setNewWorkstation(zt::dev::DemoRelay::demoWorkstation(int(receiverPort)));
        demo.relay().setObjectMapping(zt::dev::DemoRelay::demoReceiverId,
                                      zt::dev::DemoRelay::demoObjectMapping());
        if (parser.isSet(consolePrefsOption))
            registerDemoObjects(parser.value(consolePrefsOption));
        // The event-code catalogue as a first refresh would have stored it, so that the code
        // rules of the demo receiver show the catalogue's codes and their suggested rules.
        if (parser.isSet(consolePrefsOption) &&
            zt::dev::seedConsolePreference(
                parser.value(consolePrefsOption), QStringLiteral("relay.cid.catalog"),
                QString::fromUtf8(QJsonDocument(zt::dev::DemoEventCodes::demoEntries())
                                      .toJson(QJsonDocument::Compact))))
            say(QStringLiteral("Stored the demo event-code catalogue in ") +
                parser.value(consolePrefsOption));
        if (!receiver.listen(quint16(receiverPort)))
            return fail(QStringLiteral("cannot listen for the demo receiver on 127.0.0.1:%1: %2")
                            .arg(receiverPort)
                            .arg(receiver.errorString()));
        QObject::connect(
            &receiver, &zt::dev::DemoReceiver::frameReceived, [](const QByteArray& frame) {
                say(QStringLiteral("Demo receiver got: ") + QString::fromLatin1(frame.trimmed()));
            });
    }

    say(QStringLiteral("zt-devserver listening on %1 (CA: %2)")
            .arg(server.baseUrl().toString(), pki.trusted().caCertificatePath));
    say(QStringLiteral("Demo accounts:"));
    for (const auto& account : zt::dev::DemoService::demoAccounts()) {
        QString line = QStringLiteral("  %1 / %2  %3, companies %4")
                           .arg(account.login, account.password, account.role,
                                account.companyIds.join(QStringLiteral(", ")));
        if (!account.secondFactorCode.isEmpty())
            line += QStringLiteral(", second factor code ") + account.secondFactorCode;
        say(line);
    }
    if (traffic) {
        say(QStringLiteral("Live traffic: a new incident every %1 s for company %2 (at most %3 "
                           "waiting); device %4 changes as it goes")
                .arg(trafficSeconds)
                .arg(trafficSettings.companyId)
                .arg(trafficSettings.newIncidentCap)
                .arg(trafficSettings.deviceId));
    }
    if (dispatchTraffic)
        say(QStringLiteral("Dispatcher: the crews of company %1 move every %2 ms on %3; a new "
                           "alarm joins its queue every %4 s (at most %5 waiting)")
                .arg(dispatchSettings.companyId)
                .arg(dispatchSettings.interval.count())
                .arg(zt::dev::DemoTeamLocations::path)
                .arg(dispatchSettings.newAlarmEverySteps * dispatchSettings.interval.count() / 1000)
                .arg(dispatchSettings.queueCap));
    if (objectsLive)
        say(QStringLiteral("Live objects: hub %1 goes offline and back every %2 s")
                .arg(zt::dev::DemoObjectsCatalog::liveHubObjectId())
                .arg(trafficSeconds * 2));
    if (receiverPort > 0)
        say(QStringLiteral("Demo alarm receiver on 127.0.0.1:%1 (SIA DC-09 and Sur-Gard)")
                .arg(receiverPort));
    return app.exec();
}
