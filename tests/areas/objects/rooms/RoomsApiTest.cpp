/*
 * Runs the rooms calls of RoomsApi against a test server with canned replies, and checks what is
 * sent and how each answer is read. A RoomsSession supplies the signed-in scope and the server; a
 * test queues a reply for a method and path, makes the call, awaits its future and then looks at
 * the result or at the requests received. The reply has to be queued before the call is made. The
 * six changing calls share one dispatcher, so one table can cover them all. The last test goes a
 * step further, to addDeviceToRoom, which joins the call with a busy flag and a reload of the
 * objects list.
 */
#include "areas/objects/rooms/RoomsApi.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/rooms/RoomDeviceAdd.h"
#include "support/Await.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace roomsapi {

// One request of the rooms calls: what it sends, with the ids it is given.
enum class Call
{
    // The values travel through the test tables as int and are cast back with Call(call).
    create,
    rename,
    remove,
    assign,
    detach,
    addDevice
};

// What a and b mean depends on the call: space and room for rename and remove, device and room for
// assign and detach, hub and room for addDevice. For create, a is the space and b is ignored. The
// name is fixed to "Hall", which the expected bodies rely on.
QFuture<void> send(RoomsApi& api, Call call, const QString& a, const QString& b)
{
    switch (call) {
    case Call::create:
        // The empty continuation drops the created room so that the type fits QFuture<void>. It
        // does not run when createRoom fails; the exception passes on to the returned future, so
        // failed() still sees it.
        return api.createRoom(a, QStringLiteral("Hall")).then([](const QJsonObject&) {});
    case Call::rename:
        return api.renameRoom(a, b, QStringLiteral("Hall"));
    case Call::remove:
        return api.deleteRoom(a, b);
    case Call::assign:
        return api.assignDeviceToRoom(a, b);
    case Call::detach:
        return api.detachDeviceFromRoom(a, b);
    case Call::addDevice:
        return api.postAddDevice(a, QStringLiteral("4"), QStringLiteral("Hall"), b);
    }
    // Reached only with an int that is no Call. The switch has no default, so a compiler can warn
    // when a new value is not handled.
    return {};
}

struct RoomsSession : SignedIn
{
    // Read through the provider, so the tests use the instance wired to this session's scope.
    RoomsApi& api() { return scope->read(roomsApiProvider); }

    // Answers the next request of that method on any path with the reply.
    void answerNext(const QByteArray& method, const QString& path, CannedReply reply)
    {
        // The prefix is added here; callers give the path without it and without a leading slash.
        service.server().enqueue(method, QStringLiteral("/api/v1/") + path, std::move(reply));
    }

    // Searches from the end, so it finds the newest request of that method, or gives null when
    // there is none. The pointer is to an element of the received list; use it before clearing the
    // list or sending more.
    const dev::ReceivedRequest* last(const QByteArray& method)
    {
        const QList<dev::ReceivedRequest>& all = service.server().received();
        for (qsizetype i = all.size() - 1; i >= 0; --i) {
            if (all.at(i).method == method)
                return &all.at(i);
        }
        return nullptr;
    }
};

// Tells whether the finished future holds an exception. waitForFinished rethrows it, and the catch
// takes any type, so the tests do not depend on which error the client raises.
bool failed(QFuture<void> future)
{
    if (!await(future))
        return false;
    try {
        future.waitForFinished();
    } catch (...) {
        return true;
    }
    return false;
}

} // namespace roomsapi

using namespace roomsapi;

class RoomsApiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each call on its path and with its body; every id one path segment, however it is made.
    void eachCallSendsItsPath_data()
    {
        QTest::addColumn<int>("call");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("rawPath");
        QTest::addColumn<QByteArray>("body");
        const QByteArray named = R"({"name":"Hall"})";
        QTest::newRow("create") << int(Call::create) << "sp-1"
                                << "" << QByteArray("POST") << QByteArray("/api/v1/space/sp-1/room")
                                << named;
        // Unescaped, "a/b" would become two segments; as %2F it stays one.
        QTest::newRow("create in a space with a slash")
            << int(Call::create) << "a/b"
            << "" << QByteArray("POST") << QByteArray("/api/v1/space/a%2Fb/room") << named;
        // A bare "?" would start the query and cut the path after "r".
        QTest::newRow("rename") << int(Call::rename) << "sp-1"
                                << "r?1" << QByteArray("PUT")
                                << QByteArray("/api/v1/space/sp-1/room/r%3F1") << named;
        // Delete goes through "space/admin/", unlike create and rename. The id "x/../y" may be
        // sent because its slashes are escaped, so the ".." is no segment of its own.
        QTest::newRow("delete") << int(Call::remove) << "s p"
                                << "x/../y" << QByteArray("DELETE")
                                << QByteArray("/api/v1/space/admin/s%20p/room/x%2F..%2Fy")
                                << QByteArray();
        // A bare "#" would start the fragment, which is not sent to a server.
        QTest::newRow("assign") << int(Call::assign) << "d/1"
                                << "r#2" << QByteArray("POST")
                                << QByteArray("/api/v1/device/d%2F1/assign-to-room/r%232")
                                << QByteArray();
        QTest::newRow("detach") << int(Call::detach) << "d?1"
                                << "r1" << QByteArray("POST")
                                << QByteArray("/api/v1/device/d%3F1/detach-from-room/r1")
                                << QByteArray();
        QTest::newRow("add device")
            << int(Call::addDevice) << "h/1"
            << "r?2" << QByteArray("POST") << QByteArray("/api/v1/hub/h%2F1/room/r%3F2/devices/add")
            << QByteArray(R"({"deviceTypeId":"4","name":"Hall"})");
    }
    void eachCallSendsItsPath()
    {
        QFETCH(int, call);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, rawPath);
        QFETCH(QByteArray, body);
        RoomsSession session;
        // Drops anything received before the call, so last() cannot pick up an earlier request of
        // the same method.
        session.service.server().clearReceived();
        // Answered on the raw path's decoded form, whatever the double keeps there.
        session.service.server().enqueue(method, QUrl::fromPercentEncoding(rawPath),
                                         CannedReply::envelope(QJsonObject{{"id", "r"}}));
        // Waits only for the call to finish; whether it succeeds is the matter of
        // aChangeFailsUnlessTaken.
        QVERIFY(await(send(session.api(), Call(call), a, b)));
        const dev::ReceivedRequest* sent = session.last(method);
        QVERIFY(sent);
        // The raw path is compared because in the decoded form "a%2Fb" and "a/b" look the same.
        QCOMPARE(sent->rawPath, rawPath);
        // An empty expectation means no body at all, not "{}". Other bodies are compared parsed,
        // so the order of keys and the spacing are free.
        if (body.isEmpty())
            QVERIFY(sent->body.isEmpty());
        else
            QCOMPARE(QJsonDocument::fromJson(sent->body).object(),
                     QJsonDocument::fromJson(body).object());
    }

    // An id that is a whole ".." never walks up the path: the client does not send it.
    void aDotDotIdIsNotSent()
    {
        RoomsSession session;
        session.service.server().clearReceived();
        // Percent-encoding leaves dots as they are, so escaping does not help here:
        // "space/admin/../room/r1" would resolve to "space/room/r1".
        QVERIFY(failed(session.api().deleteRoom(QStringLiteral(".."), QStringLiteral("r1"))));
        QVERIFY(
            failed(session.api().assignDeviceToRoom(QStringLiteral("d1"), QStringLiteral(".."))));
        // No reply was queued, so a request that was sent could also end in failure. The empty
        // list shows that the calls stopped before sending.
        QVERIFY(session.service.server().received().isEmpty());
    }

    // A change counts only when the service took it.
    void aChangeFailsUnlessTaken_data()
    {
        QTest::addColumn<int>("call");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("fails");
        // Six calls with seven answers each make 42 rows. The first entry is spelt as std::pair so
        // that the list's type can be deduced; the others take that type.
        for (const auto& [name, call] : {std::pair{"create", Call::create},
                                         {"rename", Call::rename},
                                         {"delete", Call::remove},
                                         {"assign", Call::assign},
                                         {"detach", Call::detach},
                                         {"add device", Call::addDevice}}) {
            QTest::addRow("%s taken", name)
                << int(call) << 200 << QByteArray(R"({"code":0})") << false;
            QTest::addRow("%s without a body", name) << int(call) << 204 << QByteArray() << false;
            // A null code counts like 0: the change was taken.
            QTest::addRow("%s with a null code", name)
                << int(call) << 200 << QByteArray(R"({"code":null,"data":null})") << false;
            // The HTTP status is 200 here, yet the call must fail: a code other than 0 in the
            // envelope is a refusal.
            QTest::addRow("%s refused in the envelope", name)
                << int(call) << 200 << QByteArray(R"({"code":1,"message":"no"})") << true;
            QTest::addRow("%s forbidden", name)
                << int(call) << 403 << QByteArray(R"({"code":403})") << true;
            QTest::addRow("%s not found", name) << int(call) << 404 << QByteArray() << true;
            QTest::addRow("%s broken", name) << int(call) << 500 << QByteArray() << true;
        }
    }
    void aChangeFailsUnlessTaken()
    {
        QFETCH(int, call);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, fails);
        RoomsSession session;
        // The paths are written for the ids "s" and "r" passed to send() below and must change
        // together with them.
        const QHash<int, QPair<QByteArray, QString>> paths{
            {int(Call::create), {"POST", "space/s/room"}},
            {int(Call::rename), {"PUT", "space/s/room/r"}},
            {int(Call::remove), {"DELETE", "space/admin/s/room/r"}},
            {int(Call::assign), {"POST", "device/s/assign-to-room/r"}},
            {int(Call::detach), {"POST", "device/s/detach-from-room/r"}},
            {int(Call::addDevice), {"POST", "hub/s/room/r/devices/add"}}};
        // value() returns a temporary; binding it to a const reference keeps it alive, and with it
        // both names, until the end of the test.
        const auto& [method, path] = paths.value(call);
        session.answerNext(
            method, path,
            CannedReply::text(status, body, body.isEmpty() ? "" : "application/json"));
        QCOMPARE(failed(send(session.api(), Call(call), "s", "r")), fails);
    }

    // The created room: "data" when it is a map, else the body, else nothing.
    void theCreatedRoomIsRead_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("room");
        QTest::newRow("data") << 200 << QByteArray(R"({"code":0,"data":{"id":"r9","name":"A"}})")
                              << QByteArray(R"({"id":"r9","name":"A"})");
        // The id stays the number 5; createRoom passes the map on without turning ids into text.
        QTest::newRow("the body itself")
            << 201 << QByteArray(R"({"id":5,"name":"B"})") << QByteArray(R"({"id":5,"name":"B"})");
        // A "data" that is a list is not taken for the room, so the whole body comes back, "data"
        // included. The caller must therefore cope with a map that has no id.
        QTest::newRow("data that is no map")
            << 200 << QByteArray(R"({"data":[1]})") << QByteArray(R"({"data":[1]})");
        QTest::newRow("no body") << 204 << QByteArray() << QByteArray("{}");
        QTest::newRow("a list") << 200 << QByteArray("[1,2]") << QByteArray("{}");
    }
    void theCreatedRoomIsRead()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, room);
        RoomsSession session;
        session.answerNext("POST", "space/s/room",
                           CannedReply::text(status, body, "application/json"));
        QFuture<QJsonObject> created = session.api().createRoom("s", "Hall");
        QVERIFY(await(created));
        // result() rethrows a stored exception, so a failed call cannot pass as an empty room.
        QCOMPARE(created.result(), QJsonDocument::fromJson(room).object());
    }

    // The device types: the maps of the list under "data"; anything else none.
    void theDeviceTypesAreRead_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("count");
        // Of the four entries {"id":1} and {"name":"x"} are maps, 3 and "t" are dropped, which
        // leaves 2. A map without an id still counts.
        QTest::newRow("a list") << 200 << QByteArray(R"({"data":[{"id":1},{"name":"x"},3,"t"]})")
                                << 2;
        QTest::newRow("not a list") << 200 << QByteArray(R"({"data":{"id":1}})") << 0;
        QTest::newRow("no data") << 200 << QByteArray(R"({"code":0})") << 0;
        QTest::newRow("a list at the top") << 200 << QByteArray(R"([{"id":1}])") << 0;
        // A refusal gives an empty list and not a failed future: result() below would throw
        // otherwise.
        QTest::newRow("refused") << 403 << QByteArray(R"({"code":403})") << 0;
    }
    void theDeviceTypesAreRead()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, count);
        RoomsSession session;
        session.answerNext("GET", "device/types",
                           CannedReply::text(status, body, "application/json"));
        QFuture<QList<QJsonObject>> types = session.api().fetchDeviceTypes();
        QVERIFY(await(types));
        QCOMPARE(types.result().size(), count);
    }

    // A device is added only when the service took it; the busy flag is on for the whole run
    // and the list reloaded only after a taken add.
    void addingADeviceReloadsOnlyWhenTaken_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("added");
        QTest::newRow("taken") << 200 << QByteArray(R"({"code":0})") << true;
        QTest::newRow("refused in the envelope") << 200 << QByteArray(R"({"code":7})") << false;
        QTest::newRow("bad request") << 400 << QByteArray(R"({"code":400})") << false;
        QTest::newRow("server error") << 503 << QByteArray() << false;
    }
    void addingADeviceReloadsOnlyWhenTaken()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, added);
        RoomsSession session;
        ObjectsListNotifier& list = session.scope->notifier(objectsListProvider);
        // The list is loaded once first and the requests cleared after it, so a later request to
        // hub/getObjects/unified can only come from the add.
        QVERIFY(await(list.loadObjectsList()));
        session.service.server().clearReceived();
        session.answerNext("POST", "hub/h-1/room/r-1/devices/add",
                           CannedReply::text(status, body, "application/json"));
        QList<bool> busy;
        // The order here is type, hub, name, room, while postAddDevice takes hub, type, name,
        // room. All are strings, so a swap would compile; the queued path with h-1 and r-1 catches
        // it for the ids.
        QFuture<bool> done = addDeviceToRoom(
            session.api(), list, [&busy](bool on) { busy.append(on); }, "4", "h-1", "Door", "r-1");
        QVERIFY(await(done));
        // A refused add ends as false and not as an exception, which result() would rethrow.
        QCOMPARE(done.result(), added);
        // The exact list shows that the flag goes on once and off once, after a refusal too;
        // otherwise the panel would stay busy.
        QCOMPARE(busy, (QList<bool>{true, false}));
        QCOMPARE(session.service.requestsTo("hub/getObjects/unified").isEmpty(), !added);
    }
};

ZT_TEST_MAIN(RoomsApiTest)
#include "RoomsApiTest.moc"
