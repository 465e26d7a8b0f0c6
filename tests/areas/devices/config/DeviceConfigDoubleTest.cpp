/*
 * Runs loads, changes and uploads as a signed-in user and compares both what the client returns
 * and what the service double recorded or still holds. A test signs in first, queues or routes any
 * failing reply before the call it is meant for, then awaits the future before reading a result.
 * Record lists are flattened to short texts of numbers, names and states, so order and gaps show
 * up in one comparison. Most behaviour is run for a noda device and for a hub device, whose change
 * requests go to different base addresses.
 */
#include "api/http/HttpFailure.h"
#include "api/http/UploadFileUnreadable.h"
#include "api/session/AuthNotifier.h"
#include "areas/devices/DeviceCardNotifier.h"
#include "areas/devices/DeviceListBodies.h"
#include "areas/devices/config/DeviceConfigIcon.h"
#include "areas/devices/config/DeviceConfigLoads.h"
#include "areas/devices/config/DeviceConfigSlots.h"
#include "areas/devices/config/DeviceRecordReaders.h"
#include "areas/objects/config/DeviceConfigRules.h"
#include "devserver/CannedReply.h"
#include "devserver/DemoDeviceLists.h"
#include "support/Await.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;
using dev::DemoDeviceLists;

namespace device_config_double_test {

const QString mainBase = QStringLiteral("/api/v1/");
const QString commandBase = DemoDeviceLists::commandBase;

// Writes the records as "number:name" in their own order, for example "1:Торговый зал 2:Склад". A
// record without a number gets "?", and one without a name ends at the colon, as in "4:". The name
// is looked up under "name" first, then "userName".
QString titles(const QList<QJsonObject>& records, DeviceConfigMode mode)
{
    QStringList parts;
    for (const QJsonObject& record : records) {
        const std::optional<int> number = recordNumber(record, mode);
        parts << (number ? QString::number(*number) : QStringLiteral("?")) + u':' +
                     firstTextOf(record,
                                 {QLatin1StringView("name"), QLatin1StringView("userName")});
    }
    return parts.join(u' ');
}

// Gives one mark per record, in the order used by titles, so the two texts can be read side by
// side. A dash means that the "state" key is absent, which is different from a state of 0.
QString states(const QList<QJsonObject>& records)
{
    QStringList parts;
    for (const QJsonObject& record : records)
        parts << (record.contains("state") ? firstTextOf(record, {QLatin1StringView("state")})
                                           : QStringLiteral("-"));
    return parts.join(u' ');
}

// Makes the card show one device and selects it, which the user changes need before they are
// called. The returned reference comes from the session's scope, so the session must outlive it.
DeviceCardNotifier& cardShowing(SignedIn& session, const QString& deviceId, bool noda)
{
    DeviceCardNotifier& card = session.scope->notifier(deviceCardProvider);
    card.showDevices({{deviceId, "Device", "1", true, {}}},
                     noda ? EngineerDeviceApiMode::noda : EngineerDeviceApiMode::hub, deviceId);
    return card;
}

} // namespace device_config_double_test

using namespace device_config_double_test;

// Lets a test table column hold the source, which QFETCH then copies out for each row.
Q_DECLARE_METATYPE(zt::DeviceConfigSource)

// The configuration screen's data against the service double over real sockets: the loads of
// both back ends, a re-read, the users' PINs and deletion, an icon, and the refusals.
class DeviceConfigDoubleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordsLoadWithTheirState_data()
    {
        QTest::addColumn<DeviceConfigSource>("source");
        // The mode is kept as an int in the table and cast back to DeviceConfigMode for the call.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("reread");
        QTest::addColumn<QString>("titles");
        QTest::addColumn<QString>("states");
        // The second field picks the back end: true for noda, false for a hub device. The
        // virtual-object rows below also set the third field and a partition number.
        const DeviceConfigSource noda{"n-20", true, false, std::nullopt};
        const DeviceConfigSource hubDevice{"d-12", false, false, std::nullopt};
        // Every algorithm, one code outside them, each alarm and fault state, unnamed zones.
        const QString zones = "1:Входная дверь 2:Зона 2 3:Окно склада 4:Тамбур 5: 7:Сейф "
                              "9:Тревожная кнопка 10:Дымовой датчик 11: 12:Котельная 13:Ключ "
                              "14:Датчик двора 8: 6:Свободная";
        // Fourteen marks for the fourteen zones, in list order and not by number: the two dashes
        // at the end belong to zones 8 and 6, which come after 14.
        const QString zoneStates = "0 0 0 1 2 3 4 5 6 0 0 0 - -";
        const QString noZoneStates = "- - - - - - - - - - - - - -";
        // The numbers are out of order on purpose of the data: 5 and 6 stand before 4 and 3, so a
        // load that sorted its records would fail.
        const QString groups = "1:Торговый зал 2:Склад 5:Офис 6:Подсобка 4: 3:Резерв";
        // The fifth group tells its state under "status" alone.
        const QString groupStates = "DISARMED ARMED - 0 - -";
        const QString users = "1:Администратор 2:Охранник 3:Уволенный 4:";
        for (const auto& [where, source] :
             {std::pair{"noda", noda}, std::pair{"hub device", hubDevice}}) {
            QTest::addRow("zones, %s", where)
                << source << int(DeviceConfigMode::zones) << false << zones << zoneStates;
            QTest::addRow("groups, %s", where)
                << source << int(DeviceConfigMode::partitions) << false << groups << groupStates;
            QTest::addRow("users, %s", where)
                << source << int(DeviceConfigMode::users) << false << users << "- - - -";
            // After a re-read the first group has the double's new name while the states stay the
            // same, which tells a real re-read from a plain load.
            QTest::addRow("groups re-read, %s", where)
                << source << int(DeviceConfigMode::partitions) << true
                << "1:" + DemoDeviceLists::rereadName + " 2:Склад 5:Офис 6:Подсобка 4: 3:Резерв"
                << groupStates;
            QTest::addRow("users re-read, %s", where)
                << source << int(DeviceConfigMode::users) << true << users << "- - - -";
        }
        QTest::newRow("zones re-read, noda")
            << noda << int(DeviceConfigMode::zones) << true << zones << zoneStates;
        // A virtual object's partition has no runtime, also when read again.
        for (const bool reread : {false, true}) {
            // The four fields here mean n-20 through noda, as a virtual object, with partition 1.
            // The zones are those of the device itself, but each state is a dash.
            QTest::addRow("virtual partition's zones, re-read %d", reread)
                << DeviceConfigSource{"n-20", true, true, 1} << int(DeviceConfigMode::zones)
                << reread << zones << noZoneStates;
        }
        // An empty device id gives empty lists and no failure.
        QTest::newRow("no device") << DeviceConfigSource{"", true, false, std::nullopt}
                                   << int(DeviceConfigMode::zones) << false << ""
                                   << "";
    }
    void recordsLoadWithTheirState()
    {
        QFETCH(DeviceConfigSource, source);
        QFETCH(int, mode);
        QFETCH(bool, reread);
        // This local name and the next hide the helper functions titles and states, so the calls
        // below need the namespace in front.
        QFETCH(QString, titles);
        QFETCH(QString, states);
        SignedIn session({.login = kInstaller});
        auto loaded = loadDeviceConfigRecords(session.scope->read(deviceApiClientsProvider), source,
                                              DeviceConfigMode(mode), reread);
        QVERIFY(await(loaded));
        // Has to come before result(), which would throw the stored failure out of the test slot.
        QVERIFY(!failureOf<std::exception>(loaded));
        QCOMPARE(device_config_double_test::titles(loaded.result(), DeviceConfigMode(mode)),
                 titles);
        QCOMPARE(device_config_double_test::states(loaded.result()), states);
        // Dashes alone could also come from a runtime request that failed, so the received paths
        // are checked: none may ask for it.
        if (source.virtualObject) {
            for (const auto& request : session.service.server().received())
                QVERIFY2(!request.path.contains("runtime"), qPrintable(request.path));
        }
    }

    // Free slots come from the loaded records in ascending order.
    void freeSlotsOfTheLoadedZones()
    {
        SignedIn session({.login = kInstaller});
        auto loaded = loadDeviceConfigRecords(session.scope->read(deviceApiClientsProvider),
                                              {"n-20", true, false, std::nullopt},
                                              DeviceConfigMode::zones, false);
        QVERIFY(await(loaded));
        // The load lists zone 8 before zone 6, so "6:Свободная 8:" proves the sorting. These are
        // also the two zones that come without a state.
        QCOMPARE(titles(freeConfigSlots(loaded.result(), DeviceConfigMode::zones),
                        DeviceConfigMode::zones),
                 "6:Свободная 8:");
    }

    // A failed runtime only leaves the state out; a failed configuration fails the load.
    void failuresOfEitherList_data()
    {
        // The replies replace one of the two requests behind a zone load. When the runtime is
        // replaced, the fourteen dashes show that the zones themselves still arrived.
        QTest::addColumn<QString>("path");
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("states");
        const QString noda = mainBase + "noda/n-20";
        QTest::newRow("runtime 500")
            << noda + "/zones/runtime" << CannedReply::json(500, QJsonObject{}) << false
            << "- - - - - - - - - - - - - -";
        QTest::newRow("runtime dropped") << noda + "/zones/runtime" << CannedReply::drop() << false
                                         << "- - - - - - - - - - - - - -";
        // A refusal by rights is handled like the other runtime failures: the load goes on and no
        // state is filled in.
        QTest::newRow("runtime 403 reads as none")
            << noda + "/zones/runtime" << CannedReply::json(403, QJsonObject{{"message", "no"}})
            << false << "- - - - - - - - - - - - - -";
        QTest::newRow("configuration 500")
            << noda + "/zones/config" << CannedReply::json(500, QJsonObject{}) << true << "";
        QTest::newRow("configuration dropped")
            << noda + "/zones/config" << CannedReply::drop() << true << "";
        // A valid answer with an empty list, delayed by 400 ms: the load must finish without
        // failing, and no zone gets a state from it.
        CannedReply slow = CannedReply::json(200, QJsonObject{{"data", QJsonArray{}}});
        slow.delayMs = 400;
        QTest::newRow("slow runtime is awaited")
            << noda + "/zones/runtime" << slow << false << "- - - - - - - - - - - - - -";
    }
    void failuresOfEitherList()
    {
        QFETCH(QString, path);
        QFETCH(CannedReply, reply);
        QFETCH(bool, fails);
        QFETCH(QString, states);
        SignedIn session({.login = kInstaller});
        // The client sends a request again after a dropped connection: drop it every time.
        if (reply.dropConnection)
            session.service.server().route("GET", path, [reply](const auto&) { return reply; });
        else
            session.service.server().enqueue("GET", path, reply);
        auto loaded = loadDeviceConfigRecords(session.scope->read(deviceApiClientsProvider),
                                              {"n-20", true, false, std::nullopt},
                                              DeviceConfigMode::zones, false);
        QVERIFY(await(loaded));
        // A dropped connection has to surface as HttpFailure just as a 500 does.
        QCOMPARE(bool(failureOf<HttpFailure>(loaded)), fails);
        // A failed load has no list, and result() would throw, so the states are compared only for
        // the rows that succeed.
        if (!fails)
            QCOMPARE(device_config_double_test::states(loaded.result()), states);
    }

    void partitionNamesFollowAReread_data()
    {
        QTest::addColumn<bool>("noda");
        QTest::newRow("noda") << true;
        QTest::newRow("hub device") << false;
    }
    void partitionNamesFollowAReread()
    {
        QFETCH(bool, noda);
        const QString id = noda ? "n-20" : "d-12";
        SignedIn session({.login = kInstaller});
        const DeviceApiClients& clients = session.scope->read(deviceApiClientsProvider);
        auto names = fetchPartitionNames(clients, id, noda);
        QVERIFY(await(names));
        // These names are not simply those of the partition records: partition 3 has an empty name
        // here, while the loaded records call it "Резерв".
        QCOMPARE(names.result(), (QMap<int, QString>{{1, "Торговый зал"}, {2, "Склад"}, {3, ""}}));
        // The re-read must be finished before the names are fetched again, or the second fetch
        // could still see the old name.
        QVERIFY(await(loadDeviceConfigRecords(clients, {id, noda, false, std::nullopt},
                                              DeviceConfigMode::partitions, true)));
        auto renamed = fetchPartitionNames(clients, id, noda);
        QVERIFY(await(renamed));
        QCOMPARE(renamed.result().value(1), DemoDeviceLists::rereadName);
    }

    // A change the device refuses answers false, leaves the card the refusal's text and the
    // device as it was.
    void userChanges_data()
    {
        // Two back ends, two kinds of change and four outcomes make 16 rows. A refusal of 0 means
        // the double handles the request itself.
        QTest::addColumn<bool>("noda");
        QTest::addColumn<bool>("deletion");
        QTest::addColumn<int>("refusal");
        for (const bool noda : {true, false}) {
            const char* where = noda ? "noda" : "hub device";
            for (const bool deletion : {true, false}) {
                const char* what = deletion ? "delete" : "PIN";
                QTest::addRow("%s, %s", what, where) << noda << deletion << 0;
                for (const int refusal : {403, 404, 409})
                    QTest::addRow("%s refused %d, %s", what, refusal, where)
                        << noda << deletion << refusal;
            }
        }
    }
    void userChanges()
    {
        QFETCH(bool, noda);
        QFETCH(bool, deletion);
        QFETCH(int, refusal);
        const QString id = noda ? "n-20" : "d-12";
        SignedIn session({.login = kInstaller});
        // Reaches into the double's own data, so the outcome is judged by what the service holds
        // and not only by what the client reports.
        auto& lists = session.service.service().area<DemoDeviceLists>();
        // User 2 is addressed under the main base for noda and under the command base for a hub
        // device. A deletion ends at "/users/2", a PIN change at "/users/2/pin".
        const QString path = (noda ? mainBase + "noda/" : commandBase + "api/v1/devices/") + id +
                             "/users/2" + (deletion ? "" : "/pin");
        // The refusal is queued for this exact method and path, so it must be set before the
        // change is sent. The double's user list and PIN then have to stay untouched.
        if (refusal) {
            session.service.server().enqueue(
                deletion ? "DELETE" : "PUT", path,
                CannedReply::json(refusal, QJsonObject{{"message", "refused"}}));
        }
        DeviceCardNotifier& card = cardShowing(session, id, noda);
        const DeviceApiClients& clients = session.scope->read(deviceApiClientsProvider);
        auto done =
            deletion ? card.deleteUser(clients, id, 2) : card.setUserPin(clients, id, 2, "4321");
        // Read before the await: the call itself must mark the card busy, with the user's number
        // in the command name, and not wait for the answer.
        QCOMPARE(session.scope->read(deviceCardProvider).busyCommand,
                 QString(deletion ? "user-delete-2" : "user-pin-2"));
        QVERIFY(await(done));
        // A refusal comes back as false and not as an exception, so result() can be read in all
        // rows.
        QCOMPARE(done.result(), refusal == 0);
        // The state is read anew after the future finished, since the mark must be cleared on
        // success and on refusal alike.
        const DeviceCardState state = session.scope->read(deviceCardProvider);
        QCOMPARE(state.busyCommand, std::nullopt);
        QCOMPARE(state.message.has_value(), refusal != 0);
        // The change must be the last request received so far; a list fetched after it before the
        // future finished would fail here.
        QCOMPARE(session.service.server().received().last().path, path);
        const bool listed =
            titles(toMapList(lists.users(id)), DeviceConfigMode::users).contains("2:Охранник");
        // User 2 stays listed exactly when the deletion was refused. A PIN change must keep the
        // user either way.
        if (deletion) {
            QCOMPARE(listed, refusal != 0);
        } else {
            QVERIFY(listed);
            // The double has no PIN for user 2 at the start, so a refused change leaves nullopt.
            QCOMPARE(lists.pin(id, 2), refusal ? std::nullopt : std::optional<QString>("4321"));
        }
    }

    void iconUploads_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("contentType");
        // The length 12 covers the eight bytes of the PNG signature and the four of "rest".
        QTest::newRow("zone, png")
            << int(DeviceConfigMode::zones) << "door.png" << QByteArray("\x89PNG\r\n\x1a\nrest", 12)
            << "noda/n-20/zones/3/icon" << QByteArray("image/png");
        QTest::newRow("group, webp")
            << int(DeviceConfigMode::partitions) << "hall.webp" << QByteArray("RIFF....WEBP")
            << "noda/n-20/partitions/3/icon" << QByteArray("image/webp");
        // An empty file is still uploaded, with a size of 0; the client does not turn it away.
        QTest::newRow("empty file sent as picked")
            << int(DeviceConfigMode::zones) << "empty.png" << QByteArray()
            << "noda/n-20/zones/3/icon" << QByteArray("image/png");
        // The content type follows the file name: plain text under .png is sent as image/png.
        QTest::newRow("text under .png goes as picked")
            << int(DeviceConfigMode::zones) << "note.png" << QByteArray("not an image")
            << "noda/n-20/zones/3/icon" << QByteArray("image/png");
        // The extension is unknown, so the general binary type is used. The content starts like a
        // multipart delimiter, and its five bytes must still be counted in full.
        QTest::newRow("unknown kind")
            << int(DeviceConfigMode::zones) << "blob.zzq" << QByteArray("\r\n--x")
            << "noda/n-20/zones/3/icon" << QByteArray("application/octet-stream");
    }
    void iconUploads()
    {
        QFETCH(int, mode);
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(QString, path);
        QFETCH(QByteArray, contentType);
        QTemporaryDir folder;
        QFile file(folder.filePath(fileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing flushes the bytes to disk; the upload opens the file by its path and could
        // otherwise find it shorter.
        file.close();
        SignedIn session({.login = kInstaller});
        auto uploaded = uploadConfigRecordIcon(session.scope->read(deviceApiClientsProvider),
                                               "n-20", DeviceConfigMode(mode), 3, file.fileName());
        QVERIFY(await(uploaded));
        QVERIFY(!failureOf<std::exception>(uploaded));
        QVERIFY2(uploaded.result().endsWith("/files/device-icons/control-panel.png"),
                 qPrintable(uploaded.result()));
        const auto& uploads = session.service.service().area<DemoDeviceLists>().iconUploads();
        QCOMPARE(uploads.size(), 1);
        // The recorded path starts after the base address, unlike the full paths used when a reply
        // is queued.
        QCOMPARE(uploads.first().path, path);
        // Only the name is sent, without the temporary folder.
        QCOMPARE(uploads.first().fileName, fileName.toUtf8());
        QCOMPARE(uploads.first().contentType, contentType);
        // The double's record is compared by size, so this shows that no bytes were lost or added,
        // not that they are the same.
        QCOMPARE(uploads.first().size, content.size());
    }

    void iconUploadFailures_data()
    {
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // Status 0 means that no reply is queued. The text names the file alone, without its
        // folder.
        QTest::newRow("file gone") << false << 0 << "Не удалось прочитать файл: gone.png";
        QTest::newRow("403") << true << 403 << "Недостаточно прав для этого действия.";
        // 413 has no wording of its own here and gives the general text with the number.
        QTest::newRow("413") << true << 413 << "Ошибка 413";
    }
    void iconUploadFailures()
    {
        QFETCH(bool, fileThere);
        QFETCH(int, status);
        QFETCH(QString, message);
        QTemporaryDir folder;
        const QString path = folder.filePath("gone.png");
        if (fileThere) {
            // The file object lives only inside this block, so its destructor closes and flushes
            // the file before the upload starts.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("png");
        }
        SignedIn session({.login = kInstaller});
        if (status) {
            session.service.server().enqueue("POST", mainBase + "noda/n-20/zones/1/icon",
                                             CannedReply::json(status, QJsonObject{}));
        }
        auto uploaded = uploadConfigRecordIcon(session.scope->read(deviceApiClientsProvider),
                                               "n-20", DeviceConfigMode::zones, 1, path);
        QVERIFY(await(uploaded));
        // Stays empty when nothing is thrown, which then fails the comparison, as each row expects
        // a message.
        QString thrown;
        try {
            // Rethrows what the upload stored, including a missing file: that failure also arrives
            // through the future and not from the call itself.
            uploaded.waitForFinished();
        } catch (const Failure& failure) {
            thrown = failure.message();
        }
        QCOMPARE(thrown, message);
        // An unreadable file must fail before anything is sent, while the refused rows need the
        // request to have gone out.
        bool sent = false;
        for (const auto& request : session.service.server().received())
            sent = sent || request.path.endsWith("/icon");
        QCOMPARE(sent, fileThere);
    }

    // The installation engineer may change configurations, the operator may not.
    void demoAccountsRights_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("may");
        QTest::newRow("installer") << kInstaller << true;
        QTest::newRow("operator") << kOperator << false;
        QTest::newRow("read-only operator") << kReadonlyOperator << false;
    }
    void demoAccountsRights()
    {
        QFETCH(QString, login);
        QFETCH(bool, may);
        SignedIn session({.login = login});
        // The right is worked out from the signed-in state that the login produced, without a
        // configuration request in this test.
        QCOMPARE(mayEditDeviceConfig(session.scope->read(authProvider)), may);
    }
};

ZT_TEST_MAIN(DeviceConfigDoubleTest)
#include "DeviceConfigDoubleTest.moc"
