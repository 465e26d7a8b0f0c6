/*
 * Tests the calls that manage who may use a device, engineers and client users, from reading an
 * answer to what goes over the wire. The pure parts (response check, names, user records, times)
 * are fed values directly. The rest starts a service double, queues canned replies for exact
 * method and path pairs before calling, awaits the futures and then looks at the result, the
 * failure or the received requests. Engineer calls fail with their own exception type and client
 * lists with the general HTTP failure, and both kinds are turned into a text for the user by the
 * same function.
 */
#include "api/envelope/SaveErrorText.h"
#include "api/http/HttpFailure.h"
#include "areas/devices/access/AccessTimes.h"
#include "areas/devices/access/ClientUser.h"
#include "areas/devices/access/CompanyEngineer.h"
#include "areas/devices/access/DeviceClientUsersApi.h"
#include "areas/devices/access/DeviceEngineersApi.h"
#include "areas/devices/access/EngineerRequestException.h"
#include "l10n/AppTexts.h"
#include "l10n/texts/MessageTexts.h"
#include "support/Await.h"
#include "support/JsonTesting.h"
#include "support/LogRecorder.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtCore/QTimeZone>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

// Lets QTest::addColumn and QFETCH carry a ClientUser through the variant-based test table.
Q_DECLARE_METATYPE(zt::ClientUser)

namespace {

// Builds a finished response without a network. The request's address is filled in as well,
// because the log line checked below contains its path.
HttpResponse answer(int status, const QByteArray& body)
{
    HttpResponse response;
    response.status = status;
    response.body = body;
    response.request = HttpRequest::post(QStringLiteral("noda/engineer/assign"));
    response.request.url = QUrl(QStringLiteral("https://127.0.0.1/api/v1/noda/engineer/assign"));
    return response;
}

} // namespace

class DeviceAccessCallsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A call succeeds on a 2xx status whose code is 0, null or absent because there is no body.
    // Other rows carry two texts: the exception's own message and the one shown to the user after
    // a failed save.
    void engineerAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // Empty: the call succeeds.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("200 with code 0") << 200 << QByteArray(R"({"code":0})") << ""
                                         << "";
        QTest::newRow("204 without body") << 204 << QByteArray() << ""
                                          << "";
        QTest::newRow("200 with a null code") << 200 << QByteArray(R"({"code":null})") << ""
                                              << "";
        // The message names the HTTP status, 200, not the code 7, and the server's word "blocked"
        // does not reach either text.
        QTest::newRow("200 with code 7")
            << 200 << QByteArray(R"({"code":7,"message":"blocked"})") << "Error (200)."
            << MessageTexts::saveFailed.in(AppLocale::en);
        // The text "0" is not the number 0, so this counts as a refusal.
        QTest::newRow("200 with a text code 0")
            << 200 << QByteArray(R"({"code":"0"})") << "Error (200)."
            << MessageTexts::saveFailed.in(AppLocale::en);
        QTest::newRow("403") << 403 << QByteArray(R"({"code":403})")
                             << "Insufficient rights for this action."
                             << MessageTexts::saveForbidden.in(AppLocale::en);
        // The body is a page and not JSON, so the status alone has to decide the text.
        QTest::newRow("404 as a page")
            << 404 << QByteArray("<html>404</html>") << "The data was not found on the server."
            << MessageTexts::saveNotFound.in(AppLocale::en);
        // An empty object has no code, yet the call fails: the status is judged on its own.
        QTest::newRow("409") << 409 << QByteArray("{}") << "Error (409)."
                             << MessageTexts::saveFailed.in(AppLocale::en);
    }
    void engineerAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        // The expected texts are English, so the current language must be set before a failure is
        // described.
        setCurrentTexts(AppTextsEn);
        LogRecorder log;
        try {
            checkEngineerResponse(answer(status, body));
            // Reached only when nothing was thrown. A row that expects a refusal has a message and
            // fails here; a row that expects success but throws fails on the message comparison in
            // the handler.
            QVERIFY(message.isEmpty());
            QVERIFY(log.lines.isEmpty());
        } catch (const EngineerRequestException& error) {
            QCOMPARE(error.message(), message);
            QCOMPARE(error.status(), status);
            QVERIFY(error.toString().startsWith(QStringLiteral("EngineerRequestException(") +
                                                QString::number(status) + QStringLiteral("): ")));
            QCOMPARE(describeSaveError(error), shown);
            // A refusal leaves exactly one log line with the mark, the status and the path without
            // its host. The pattern ends at "code=", so the logged code itself is not compared.
            QCOMPARE(log.matching(QStringLiteral("✗ ") + QString::number(status) +
                                  QStringLiteral(" /api/v1/noda/engineer/assign code="))
                         .size(),
                     1);
        }
    }

    // The text is the name, a middle dot and the e-mail. Names are trimmed and joined, and the
    // e-mail stands in when no name is left.
    void companyEngineerNames_data()
    {
        QTest::addColumn<QJsonObject>("map");
        QTest::addColumn<QString>("choice");
        QTest::newRow("both names, trimmed")
            << jsonObject(R"({"email":"a@x.kz","firstName":" Айдар ","lastName":"Сейіт "})")
            << "Айдар Сейіт · a@x.kz";
        // Three blanks trim to nothing and there is no last name, so the e-mail appears on both
        // sides of the dot.
        QTest::newRow("blank first name, no last name")
            << jsonObject(R"({"email":"a@x.kz","firstName":"   "})") << "a@x.kz · a@x.kz";
        QTest::newRow("last name alone")
            << jsonObject(R"({"email":"a@x.kz","firstName":null,"lastName":"Ли"})")
            << "Ли · a@x.kz";
        // Neither a name nor an e-mail is there, so only the separator remains; the id and phone
        // number are not used as a substitute.
        QTest::newRow("no e-mail, no names")
            << jsonObject(R"({"id":5,"phoneNumber":"+7"})") << " · ";
    }
    void companyEngineerNames()
    {
        QFETCH(QJsonObject, map);
        QFETCH(QString, choice);
        QCOMPARE(CompanyEngineer::fromJson(map).choiceText(), choice);
    }

    void clientUserReading_data()
    {
        QTest::addColumn<QJsonObject>("map");
        QTest::addColumn<ClientUser>("user");
        QTest::newRow("an admin")
            << jsonObject(R"({"userEmail":"a@x.kz","invitedAt":"2024-05-01","clientAdmin":true})")
            << ClientUser{"a@x.kz", "2024-05-01", true};
        // Only a JSON true makes an admin; the text "true" must not grant the mark. The missing
        // invitedAt reads as an empty text.
        QTest::newRow("admin as a text is not one")
            << jsonObject(R"({"userEmail":"a@x.kz","clientAdmin":"true"})")
            << ClientUser{"a@x.kz", "", false};
        QTest::newRow("admin as 1 is not one")
            << jsonObject(R"({"clientAdmin":1})") << ClientUser{"", "", false};
        // The address is kept character for character, neither stripped nor escaped, so whoever
        // displays it has to show it as plain text.
        QTest::newRow("markup stays text") << jsonObject(R"({"userEmail":"<b>x</b>@y.kz"})")
                                           << ClientUser{"<b>x</b>@y.kz", "", false};
    }
    void clientUserReading()
    {
        QFETCH(QJsonObject, map);
        QFETCH(ClientUser, user);
        QCOMPARE(ClientUser::fromJson(map), user);
    }

    // Each text goes through two formats: the assignment time with seconds and the invitation time
    // to the minute. What cannot be read as a time comes back as received.
    void shownTimes_data()
    {
        const QDateTime utc(QDate(2024, 5, 1), QTime(10, 15, 30), QTimeZone::utc());
        // The offset is given in seconds: 5 * 3600 is 18000, or +05:00. The expected texts are
        // converted with toLocalTime, so the rows hold in whatever zone the machine runs.
        const QDateTime plusFive(QDate(2024, 5, 1), QTime(10, 15, 30), QTimeZone(5 * 3600));
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("assigned");
        QTest::addColumn<QString>("invited");
        // Without a zone the clock reading is kept, so this row can name its result literally:
        // 10:15:30 stays 10:15:30.
        QTest::newRow("no zone is local time") << "2024-05-01T10:15:30"
                                               << "01.05.2024, 10:15:30"
                                               << "01.05.2024, 10:15";
        QTest::newRow("Z") << "2024-05-01T10:15:30Z"
                           << utc.toLocalTime().toString("dd.MM.yyyy, HH:mm:ss")
                           << utc.toLocalTime().toString("dd.MM.yyyy, HH:mm");
        QTest::newRow("an offset") << "2024-05-01T10:15:30+05:00"
                                   << plusFive.toLocalTime().toString("dd.MM.yyyy, HH:mm:ss")
                                   << plusFive.toLocalTime().toString("dd.MM.yyyy, HH:mm");
        QTest::newRow("garbage as received") << "вчера <b>"
                                             << "вчера <b>"
                                             << "вчера <b>";
        // Month 13, day 45 and hour 99 have the shape of a time but are no valid one, so the text
        // is not rolled over into a later date.
        QTest::newRow("out of range as received") << "2024-13-45T99:00:00"
                                                  << "2024-13-45T99:00:00"
                                                  << "2024-13-45T99:00:00";
        // The two formats part here: an empty assignment time stays empty, while an empty
        // invitation time becomes a dash.
        QTest::newRow("empty") << ""
                               << ""
                               << "—";
    }
    void shownTimes()
    {
        QFETCH(QString, text);
        QFETCH(QString, assigned);
        QFETCH(QString, invited);
        QCOMPARE(assignedAtText(text), assigned);
        QCOMPARE(invitedAtText(text), invited);
    }

    // The lists: "data" when it is a list, a refusal outside 2xx, a client list bare or not.
    void engineerLists_data()
    {
        // The reply travels inside a QVariant and is unpacked with value<CannedReply>() when it is
        // queued.
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<int>("count");
        // 0: none.
        QTest::addColumn<int>("refusedWith");
        // The 5 is no object and is skipped, so three elements give two engineers.
        QTest::newRow("under data")
            << QVariant::fromValue(
                   CannedReply::envelope(jsonValue(R"([{"engineerEmail":"a@x.kz"},5,{"id":"2"}])")))
            << 2 << 0;
        // An object under "data" gives an empty list and not a failure.
        QTest::newRow("data no list")
            << QVariant::fromValue(CannedReply::envelope(QJsonObject{})) << 0 << 0;
        QTest::newRow("a bare list is no data")
            << QVariant::fromValue(CannedReply::json(200, jsonValue(R"([{"id":"1"}])"))) << 0 << 0;
        // The status wins over the contents: the list in the body must not be returned.
        QTest::newRow("403 with a list") << QVariant::fromValue(CannedReply::envelope(
                                                jsonValue(R"([{"id":"1"}])"), 403, "denied", 403))
                                         << 0 << 403;
        QTest::newRow("404") << QVariant::fromValue(CannedReply::json(404, QJsonObject{})) << 0
                             << 404;
    }
    void engineerLists()
    {
        QFETCH(QVariant, reply);
        QFETCH(int, count);
        QFETCH(int, refusedWith);
        ServiceDouble service;
        auto scope = service.start();
        DeviceEngineersApi api(scope->read(deviceApiClientsProvider).main);
        // Both lists get the same reply, since they have to follow the same reading rules.
        service.server().enqueue("GET", "/api/v1/noda/engineer", reply.value<CannedReply>());
        service.server().enqueue("GET", "/api/v1/noda/engineer/company",
                                 reply.value<CannedReply>());
        auto device = api.fetchDeviceEngineers("n-1");
        auto company = api.fetchCompanyEngineers();
        // The await succeeds for a failed call too, as the refused rows show; it tells only that
        // the future finished.
        QVERIFY(await(device));
        QVERIFY(await(company));
        const auto deviceRefusal = failureOf<EngineerRequestException>(device);
        const auto companyRefusal = failureOf<EngineerRequestException>(company);
        // Status 0 stands for no refusal, which lets one comparison cover accepted and refused
        // rows.
        QCOMPARE(deviceRefusal ? deviceRefusal->status() : 0, refusedWith);
        QCOMPARE(companyRefusal ? companyRefusal->status() : 0, refusedWith);
        // Calling result() on a failed future throws, so the sizes are compared only when no
        // refusal is expected.
        if (!refusedWith) {
            QCOMPARE(device.result().size(), count);
            QCOMPARE(company.result().size(), count);
        }
    }

    void clientLists_data()
    {
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<QStringList>("emails");
        QTest::addColumn<bool>("refused");
        // Unlike the engineer lists, a bare array is accepted here. The 3 is no object and is
        // skipped.
        QTest::newRow("bare") << QVariant::fromValue(
                                     CannedReply::json(200, jsonValue(R"([{"userEmail":"a"},3])")))
                              << QStringList{"a"} << false;
        QTest::newRow("under data") << QVariant::fromValue(CannedReply::envelope(
                                           jsonValue(R"([{"userEmail":"a"},{"userEmail":"b"}])")))
                                    << QStringList{"a", "b"} << false;
        // Without "data" the map holds no list to read, so "items" is ignored and the result is
        // empty.
        QTest::newRow("a map without data")
            << QVariant::fromValue(CannedReply::json(200, jsonValue(R"({"items":[{}]})")))
            << QStringList{} << false;
        QTest::newRow("401") << QVariant::fromValue(CannedReply::json(401, QJsonObject{}))
                             << QStringList{} << true;
        QTest::newRow("403 with a list")
            << QVariant::fromValue(CannedReply::json(403, jsonValue(R"([{"userEmail":"a"}])")))
            << QStringList{} << true;
    }
    void clientLists()
    {
        QFETCH(QVariant, reply);
        QFETCH(QStringList, emails);
        QFETCH(bool, refused);
        ServiceDouble service;
        auto scope = service.start();
        service.server().enqueue("GET", "/api/v1/noda/user/access", reply.value<CannedReply>());
        auto list = fetchClientUsers(scope->read(deviceApiClientsProvider), "n-1");
        QVERIFY(await(list));
        // The client list reports its refusal as HttpFailure, not as the engineer exception.
        QCOMPARE(bool(failureOf<HttpFailure>(list)), refused);
        if (!refused) {
            QStringList got;
            for (const ClientUser& user : list.result())
                got.append(user.email);
            QCOMPARE(got, emails);
        }
    }

    // An empty text means the change went through. A 200 with a code other than 0 still counts as
    // failed.
    void clientChanges_data()
    {
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<QString>("shown");
        QTest::newRow("2xx") << QVariant::fromValue(CannedReply::envelope(QJsonValue::Null)) << "";
        QTest::newRow("200 with code 7")
            << QVariant::fromValue(CannedReply::envelope(QJsonValue::Null, 7, "no"))
            << MessageTexts::saveFailed.in(AppLocale::en);
        QTest::newRow("403") << QVariant::fromValue(
                                    CannedReply::envelope(QJsonValue::Undefined, 403, "no", 403))
                             << MessageTexts::saveForbidden.in(AppLocale::en);
        // With an empty body only the status is left to choose the text from.
        QTest::newRow("404 without body") << QVariant::fromValue(CannedReply::text(404, ""))
                                          << MessageTexts::saveNotFound.in(AppLocale::en);
        QTest::newRow("500") << QVariant::fromValue(CannedReply::json(500, QJsonObject{}))
                             << MessageTexts::saveServerError.in(AppLocale::en);
    }
    void clientChanges()
    {
        QFETCH(QVariant, reply);
        QFETCH(QString, shown);
        setCurrentTexts(AppTextsEn);
        ServiceDouble service;
        auto scope = service.start();
        const DeviceApiClients& clients = scope->read(deviceApiClientsProvider);
        // Two methods on three paths make six queued replies for the three calls below, so each
        // call finds the row's reply.
        for (const char* method : {"POST", "DELETE"}) {
            for (const char* path :
                 {"/api/v1/noda/user/invite", "/api/v1/noda/user/access/client-admin",
                  "/api/v1/noda/user/access"})
                service.server().enqueue(method, path, reply.value<CannedReply>());
        }
        // The three changes are started before the first is awaited, so they are under way
        // together.
        const QList<QFuture<void>> sent{postClientInvite(clients, "n-1", "a@x.kz", true),
                                        postClientAdmin(clients, "n-1", "a@x.kz", false),
                                        deleteClientAccess(clients, "n-1", "a@x.kz")};
        // Copies of a QFuture share one state, so waiting on the copy is enough. waitForFinished
        // rethrows the stored exception, and on success the text stays empty, as the "2xx" row
        // expects.
        for (QFuture<void> future : sent) {
            QVERIFY(await(future));
            QString got;
            try {
                future.waitForFinished();
            } catch (const std::exception& error) {
                got = describeSaveError(error);
            }
            QCOMPARE(got, shown);
        }
    }

    // What reaches the service: one encoded query value or a body value, whatever the id.
    void whatIsSent_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("email");
        QTest::newRow("plain") << "n-20"
                               << "a@x.kz";
        // Each of these characters has a meaning in an address: unescaped, "&d=e" would start
        // another parameter and "#f" would cut the query short.
        QTest::newRow("delimiters") << "a/../b?c&d=e#f"
                                    << "x+y&z=1#2/3?@x.kz";
        // Shows that a value is encoded once and not decoded on the way: "%41" must not arrive as
        // "A", nor "%2F" as a slash, and the leading blank must survive.
        QTest::newRow("a percent and blanks") << "%41 b"
                                              << " %2F@x.kz";
    }
    void whatIsSent()
    {
        QFETCH(QString, device);
        QFETCH(QString, email);
        ServiceDouble service;
        auto scope = service.start();
        const DeviceApiClients& clients = scope->read(deviceApiClientsProvider);
        DeviceEngineersApi api(clients.main);
        QList<QFuture<void>> calls;
        // The empty continuation drops the list, so reads and changes fit into one list of
        // QFuture<void>.
        calls.append(api.fetchDeviceEngineers(device).then([](const auto&) {}));
        calls.append(api.deleteEngineerAssignment(device, email));
        calls.append(api.postEngineerAssignment(device, email));
        calls.append(fetchClientUsers(clients, device).then([](const auto&) {}));
        calls.append(deleteClientAccess(clients, device, email));
        calls.append(postClientInvite(clients, device, email, false));
        for (QFuture<void>& call : calls)
            QVERIFY(await(call));
        const QList<dev::ReceivedRequest> got = service.server().received();
        QStringList paths;
        for (const dev::ReceivedRequest& request : got) {
            paths.append(QString::fromUtf8(request.method) + u' ' + request.path);
            // A POST carries its values in the JSON body, so the query checks below do not apply
            // to it.
            if (request.method == "POST") {
                QCOMPARE(request.json()["deviceId"].toString(), device);
                QCOMPARE(request.json()["email"].toString(), email);
                continue;
            }
            const QList<QPair<QString, QString>> items =
                request.query.queryItems(QUrl::FullyDecoded);
            // value(0) gives an empty pair when there is no query, so a missing parameter fails
            // the comparison instead of reading past the end.
            QCOMPARE(items.value(0), qMakePair(QStringLiteral("deviceId"), device));
            if (request.method == "DELETE") {
                // The exact count catches an unescaped "&", which would split a value into an
                // extra parameter.
                QCOMPARE(items.size(), 2);
                QCOMPARE(items.value(1), qMakePair(QStringLiteral("email"), email));
            } else {
                QCOMPARE(items.size(), 1);
            }
        }
        // The calls run together and may arrive in a different order, so the paths are sorted
        // before comparing. The full list also proves that no id got into a path and that nothing
        // else was requested.
        paths.sort();
        QCOMPARE(
            paths,
            (QStringList{"DELETE /api/v1/noda/engineer/assign", "DELETE /api/v1/noda/user/access",
                         "GET /api/v1/noda/engineer", "GET /api/v1/noda/user/access",
                         "POST /api/v1/noda/engineer/assign", "POST /api/v1/noda/user/invite"}));
    }
};

ZT_TEST_MAIN(DeviceAccessCallsTest)
#include "DeviceAccessCallsTest.moc"
