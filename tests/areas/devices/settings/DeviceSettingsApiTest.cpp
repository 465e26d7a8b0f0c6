/*
 * Checks the HTTP calls of DeviceSettingsApi against a service double that hands out queued
 * replies and keeps the requests it received. The order is the same in each exchange: queue a
 * reply for a method and path, make the call, await its future, then look at what arrived. One
 * large table covers the shape of the requests, and smaller tests cover the encoding of ids, ids
 * that are refused, and receive time-outs that really run out. Only the time-out tests build the
 * API by hand, to pass it a shorter limit.
 */
#include "areas/devices/settings/DeviceSettingsApi.h"
#include "api/ApiClients.h"
#include "api/http/HttpClient.h"
#include "api/http/HttpFailure.h"
#include "support/Await.h"
#include "support/OptionalMetaTypes.h"
#include "support/RecordedRequests.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtCore/QJsonObject>

#include <functional>
#include <optional>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace device_settings_api_test {

using Call = std::function<QFuture<HttpResponse>(DeviceSettingsApi&, const QString&)>;

// In milliseconds. It is written out and not taken from longWriteOptions, so a change of the API's
// value fails the rows instead of moving along with them.
constexpr int kLong = 40000;

} // namespace device_settings_api_test

using namespace device_settings_api_test;

// Lets a whole call be a table cell, so one test body can run every method whatever its arguments
// are.
Q_DECLARE_METATYPE(Call)

// Every request of the settings panels: its method, its path under "noda/<id>/", its body and
// whether it waits for the device (40 s) or keeps the client's own time-out.
class DeviceSettingsApiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachRequestTakesItsPathBodyAndTimeOut_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("sub");
        QTest::addColumn<QJsonValue>("body");
        QTest::addColumn<std::optional<int>>("receiveTimeout");
        // Shared by the rows whose method passes the caller's body on: the same object is handed
        // in and expected back unchanged.
        const QJsonObject given{{"restore", true}};
        // The parameter types turn each cell into exactly the type of its column. Streamed
        // directly, a lambda or a string literal would not have the type that addColumn()
        // announced.
        const auto row = [](const char* name, Call call, QByteArray method, QString sub,
                            QJsonValue body, std::optional<int> timeout) {
            QTest::newRow(name) << call << method << sub << body << timeout;
        };
        // Empty means that the request carries no time-out of its own, which leaves the client's
        // in force.
        const std::optional<int> own;
        // Undefined means that no body is sent at all; it isn't the same as a JSON null.
        const QJsonValue none = QJsonValue::Undefined;
        using A = DeviceSettingsApi;
        using S = const QString&;
        row(
            "outputs", [](A& a, S id) { return a.fetchOutputs(id); }, "GET", "/outputs", none, own);
        // The body comes before the number in the call. 0 is a real output number and must still
        // appear in the path.
        row(
            "one output, numbered from 0",
            [given](A& a, S id) { return a.putOutput(id, given, 0); }, "PUT", "/outputs/0", given,
            kLong);
        // A GET with the long time-out: the wait depends on whether the device is asked, not on
        // the HTTP method. The refreshes of schedules and SMS recipients are POSTs.
        row(
            "outputs refresh", [](A& a, S id) { return a.refreshOutputsFromDevice(id); }, "GET",
            "/outputs/refresh", none, kLong);
        row(
            "OPV mirror", [](A& a, S id) { return a.fetchOpvRestore(id); }, "GET", "/opv-restore",
            none, own);
        row(
            "OPV write", [given](A& a, S id) { return a.putOpvRestore(id, given); }, "PUT",
            "/opv-restore", given, kLong);
        row(
            "schedules", [](A& a, S id) { return a.fetchSchedules(id); }, "GET", "/schedules", none,
            own);
        row(
            "one schedule in the order of its keys",
            [](A& a, S id) {
                return a.putSchedule(id, OrderedJsonObject().add("stay", true).add("armMinute", 60),
                                     31);
            },
            "PUT", "/schedules/31", QJsonObject{{"stay", true}, {"armMinute", 60}}, kLong);
        row(
            "schedule deletion", [](A& a, S id) { return a.deleteSchedule(id, 4); }, "DELETE",
            "/schedules/4", none, kLong);
        row(
            "schedules refresh", [](A& a, S id) { return a.postSchedulesRefresh(id); }, "POST",
            "/schedules/refresh", none, kLong);
        // The caller passes the bare wire value, and the method wraps it as the "mode" of an
        // object.
        row(
            "network type", [](A& a, S id) { return a.postNetMode(id, "G2_LTE"); }, "POST",
            "/net-mode", QJsonObject{{"mode", "G2_LTE"}}, kLong);
        row(
            "SMS recipients", [](A& a, S id) { return a.fetchSmsRecipients(id); }, "GET",
            "/sms-recipients", none, own);
        row(
            "one SMS recipient", [given](A& a, S id) { return a.putSmsRecipient(id, given, 7); },
            "PUT", "/sms-recipients/7", given, kLong);
        row(
            "SMS recipient deletion", [](A& a, S id) { return a.deleteSmsRecipient(id, 0); },
            "DELETE", "/sms-recipients/0", none, kLong);
        row(
            "SMS recipients refresh", [](A& a, S id) { return a.postSmsRecipientsRefresh(id); },
            "POST", "/sms-recipients/refresh", none, kLong);
        // A negative offset goes out as a JSON number, sign included, not as a text.
        row(
            "time zone", [](A& a, S id) { return a.postTimeZone(id, -3); }, "POST", "/timezone",
            QJsonObject{{"tz", -3}}, kLong);
        row(
            "backlight", [](A& a, S id) { return a.fetchBacklight(id); }, "GET", "/rgb", none, own);
        row(
            "backlight write", [given](A& a, S id) { return a.postBacklight(id, given); }, "POST",
            "/rgb", given, kLong);
        row(
            "poll configuration", [](A& a, S id) { return a.fetchPollConfig(id); }, "GET",
            "/poll-config", none, own);
        // The one write in this table without the long time-out. Its two arguments become
        // intervalSeconds and enabled.
        row(
            "poll write keeps the client's time-out",
            [](A& a, S id) { return a.putPollConfig(id, 90, false); }, "PUT", "/poll-config",
            QJsonObject{{"intervalSeconds", 90}, {"enabled", false}}, own);
        row(
            "fire reset", [](A& a, S id) { return a.postFireReset(id); }, "POST", "/fire-reset",
            none, kLong);
        row(
            "reboot", [](A& a, S id) { return a.postReboot(id); }, "POST", "/reboot", none, kLong);
        // The caller gives only the id; the confirming body is added by the method itself.
        row(
            "factory reset", [](A& a, S id) { return a.postFactoryReset(id); }, "POST",
            "/factory-reset", QJsonObject{{"confirm", "WIPE"}}, kLong);
    }
    void eachRequestTakesItsPathBodyAndTimeOut()
    {
        QFETCH(Call, call);
        QFETCH(QByteArray, method);
        QFETCH(QString, sub);
        QFETCH(QJsonValue, body);
        QFETCH(std::optional<int>, receiveTimeout);
        ServiceDouble service;
        auto scope = service.start();
        // Has to be attached before the call. A receive time-out is a setting of the client and
        // never travels over the wire, so the server can't report it and the recorder must.
        auto recorded = RecordedRequests::on(scope->read(httpClientProvider));
        service.server().enqueue(method, "/api/v1/noda/n-7" + sub,
                                 CannedReply::json(418, QJsonObject{{"x", 1}}));
        auto answer = call(scope->read(deviceSettingsApiProvider), "n-7");
        QVERIFY(await(answer));
        // The raw answer, refusals included: the caller judges the status.
        QCOMPARE(answer.result().status, 418);
        const auto& received = service.server().received().last();
        QCOMPARE(received.method, method);
        QCOMPARE(received.path, "/api/v1/noda/n-7" + sub);
        QCOMPARE(received.json(), body);
        // Exactly one request may leave for each call, so a repeated or additional one fails here.
        QCOMPARE(recorded->requests().size(), 1);
        QCOMPARE(recorded->requests().first().receiveTimeoutMs, receiveTimeout);
    }

    // The id, whatever it holds, is one segment: it can never reach another path.
    void theIdStaysOneSegment_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("rawPath");
        // Left as it is, the slash would split the id into two segments and address another
        // device's path.
        QTest::newRow("a slash") << "a/b"
                                 << "/api/v1/noda/a%2Fb/outputs/2";
        // An unencoded question mark would end the path there, and the number sign would cut off
        // the rest as a fragment that is never sent. They become %3F and %23, and the equals sign
        // %3D.
        QTest::newRow("a query and a fragment") << "a?x=1#f"
                                                << "/api/v1/noda/a%3Fx%3D1%23f/outputs/2";
        // The dots stay as they are, but with the slash encoded "..%2Freboot" is one ordinary
        // segment and no step upwards.
        QTest::newRow("a climb inside") << "../reboot"
                                        << "/api/v1/noda/..%2Freboot/outputs/2";
        // The percent sign itself becomes %25; otherwise a decoder would take it for the start of
        // an escape.
        QTest::newRow("blanks and a percent") << "n 7%"
                                              << "/api/v1/noda/n%207%25/outputs/2";
    }
    void theIdStaysOneSegment()
    {
        QFETCH(QString, id);
        QFETCH(QString, rawPath);
        ServiceDouble service;
        auto scope = service.start();
        // The double matches replies by the decoded path, in which %2F looks like any other slash.
        // That is why the final comparison uses rawPath.
        service.server().enqueue("PUT", QUrl::fromPercentEncoding(rawPath.toUtf8()),
                                 CannedReply::json(200, QJsonObject{}));
        auto answer = scope->read(deviceSettingsApiProvider).putOutput(id, QJsonObject{}, 2);
        QVERIFY(await(answer));
        QCOMPARE(answer.result().status, 200);
        QCOMPARE(QString::fromUtf8(service.server().received().last().rawPath), rawPath);
    }

    // An id that is a dot segment alone would walk the path however it is encoded: nothing
    // leaves.
    void aDotIdSendsNothing_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("..") << "..";
        QTest::newRow(".") << ".";
        // Blanks would encode to a harmless-looking %20%20, yet an id made of nothing else is
        // refused as well.
        QTest::newRow("blanks alone") << "  ";
    }
    void aDotIdSendsNothing()
    {
        QFETCH(QString, id);
        ServiceDouble service;
        auto scope = service.start();
        // Drops whatever arrived while the service was starting, so that the check for emptiness
        // speaks of this call alone.
        service.server().clearReceived();
        auto answer = scope->read(deviceSettingsApiProvider).postReboot(id);
        QVERIFY(await(answer));
        // The refusal arrives through the future as an HttpFailure, so a caller handles it in the
        // same place as a failed exchange.
        QVERIFY(failureOf<HttpFailure>(answer));
        QVERIFY(service.server().received().isEmpty());
    }

    // Over real sockets with the times scaled down: the long writes' receive time-out is their
    // own, shorter than the client's here, so an answer after it fails the write while a read of
    // the same wait comes through on the client's.
    void aLongWriteTimesOutOnItsOwnTimeOut()
    {
        ServiceDouble service;
        auto scope = service.start();
        // The second argument takes the place of the long-write options: 300 ms here instead of 40
        // s.
        DeviceSettingsApi api(scope->read(httpClientProvider),
                              RequestOptions{.receiveTimeoutMs = 300});
        // The delay lies between the two limits: 800 ms is past the write's 300 ms but within the
        // client's own time-out.
        const CannedReply late = CannedReply::json(200, QJsonArray{}).delayed(800);
        service.server().enqueue("PUT", "/api/v1/noda/n-7/outputs/1", late);
        service.server().enqueue("GET", "/api/v1/noda/n-7/outputs", late);
        auto write = api.putOutput("n-7", QJsonObject{}, 1);
        QVERIFY(await(write));
        const auto failure = failureOf<HttpFailure>(write);
        QVERIFY(failure);
        // The kind tells a late answer from other failures. There is no response to judge, so a
        // caller must not look for a status.
        QCOMPARE(failure->kind(), HttpFailureKind::receiveTimeout);
        QVERIFY(!failure->response());
        auto read = api.fetchOutputs("n-7");
        QVERIFY(await(read));
        // Asks for std::exception to catch a failure of whatever standard type, not just an
        // HttpFailure.
        QVERIFY(!failureOf<std::exception>(read));
        QCOMPARE(read.result().status, 200);
    }

    // The same over a connection kept open from an answer before: the time-out counts from the
    // moment the write is handed over, though no handshake is heard of.
    void aLongWriteOverAKeptConnectionTimesOutToo()
    {
        ServiceDouble service;
        auto scope = service.start();
        DeviceSettingsApi api(scope->read(httpClientProvider),
                              RequestOptions{.receiveTimeoutMs = 300});
        // This read gets an immediate answer, which leaves an open connection behind for the
        // write.
        service.server().enqueue("GET", "/api/v1/noda/n-7/opv-restore",
                                 CannedReply::json(200, QJsonObject{}));
        auto first = api.fetchOpvRestore("n-7");
        QVERIFY(await(first));
        QCOMPARE(first.result().status, 200);
        service.server().enqueue("PUT", "/api/v1/noda/n-7/opv-restore",
                                 CannedReply::json(200, QJsonObject{}).delayed(800));
        auto write = api.putOpvRestore("n-7", QJsonObject{{"restore", true}});
        QVERIFY(await(write));
        const auto failure = failureOf<HttpFailure>(write);
        QVERIFY(failure);
        QCOMPARE(failure->kind(), HttpFailureKind::receiveTimeout);
        const auto received = service.server().received();
        // Proves the premise of the test: both requests came over the same connection. Over a new
        // one this would merely repeat the test above.
        QCOMPARE(received.last().connectionId, received.at(received.size() - 2).connectionId);
    }

    void theLongWritesWaitFortySeconds()
    {
        QCOMPARE(DeviceSettingsApi::longWriteOptions.receiveTimeoutMs, std::optional<int>(40000));
        // Applying them changes nothing else of a request.
        HttpRequest plain = HttpRequest::put("noda/x/outputs/0", QJsonObject{{"a", 1}});
        // The result is compared with the plain request field by field, so options that touched
        // the path, body or headers would show.
        const HttpRequest applied = DeviceSettingsApi::longWriteOptions.appliedTo(plain);
        QCOMPARE(applied.receiveTimeoutMs, std::optional<int>(40000));
        QCOMPARE(applied.path, plain.path);
        QCOMPARE(applied.body, plain.body);
        QCOMPARE(applied.headers, plain.headers);
        // Empty options add no time-out. This also shows that the call above left the plain
        // request without one.
        QCOMPARE(RequestOptions{}.appliedTo(plain).receiveTimeoutMs, std::nullopt);
    }
};

ZT_TEST_MAIN(DeviceSettingsApiTest)
#include "DeviceSettingsApiTest.moc"
