/*
 * These tests drive the journal's API and its filter notifier over HTTP against a service double,
 * whose route for one path hands back canned replies. A reply goes from the route through
 * JournalApi to the caller, or on into the JournalState that the notifier publishes, and the
 * assertions read whichever end they need. The type dictionary is checked for strict parsing, and
 * both kinds of load for keeping what is already held when a later reply fails. The last test
 * needs no server: it compares the request body byte for byte. Routes must be set before the load
 * that is meant to meet them.
 */
#include "areas/journal/JournalApi.h"
#include "api/http/HttpFailure.h"
#include "areas/journal/JournalEventType.h"
#include "areas/journal/JournalEventsPage.h"
#include "areas/journal/JournalFilterNotifier.h"
#include "areas/journal/JournalFilterRequest.h"
#include "support/Await.h"
#include "support/JsonTesting.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace journal_api_test {

const QString kApiTypesPath = QStringLiteral("/api/v1/journal/dictionary/types");
const QString kApiFilterPath = QStringLiteral("/api/v1/journal/filter");

// Flattens each type into one line of text, so a whole list compares at once and a mismatch prints
// readably. A null and an empty description look the same here: both leave a trailing bar, as in
// "2|HUB_AVAILABLE|".
QStringList typeTexts(const QList<JournalEventType>& types)
{
    QStringList out;
    for (const JournalEventType& type : types)
        out.append(type.id + u'|' + type.name + u'|' + type.description);
    return out;
}

// A console signed in on the double whose answers to one path are the test's.
struct CannedJournal
{
    // The console member is fully built before this body runs, so the server is there to take the
    // route. The handler captures the reply by value because the constructor's reference may be
    // gone by the time a request arrives.
    CannedJournal(const QByteArray& method, const QString& path, const CannedReply& reply)
    {
        console.service.server().route(method, path,
                                       [reply](const dev::ReceivedRequest&) { return reply; });
    }

    JournalApi& api() { return console.scope->read(journalApiProvider); }
    JournalFilterNotifier& journal() { return console.scope->notifier(journalFilterProvider); }
    const JournalState& state() { return console.scope->read(journalFilterProvider); }

    SignedIn console;
};

} // namespace journal_api_test

using namespace journal_api_test;

// Qt Test runs the private slots. A slot whose name ends in _data fills a table, and the slot of
// the same name without the suffix then runs once per row, reading its columns with QFETCH by the
// names given in addColumn.
class JournalApiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theTypeDictionaryReadsStrictly_data()
    {
        QTest::addColumn<QVariant>("reply");
        // The types as "id|name|description"; empty with failed set.
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<bool>("fails");
        // Wraps the JSON as the data of an otherwise successful envelope, so rows built with it
        // differ only in what the parser has to judge.
        const auto data = [](const char* json) {
            return QVariant::fromValue(CannedReply::envelope(jsonValue(json)));
        };
        QTest::newRow("in order, a missing or null description empty")
            << data(R"([{"id": "1", "name": "ALARM", "description": "Тревога"},
                        {"id": "2", "name": "HUB_AVAILABLE"},
                        {"id": "3", "name": "SERVICE", "description": null}])")
            << QStringList{"1|ALARM|Тревога", "2|HUB_AVAILABLE|", "3|SERVICE|"} << false;
        QTest::newRow("no data: none") << data("") << QStringList{} << false;
        // One bad element fails the load as a whole. The valid ALARM entry before it is not handed
        // out as a partial list.
        QTest::newRow("a type without a name") << data(R"([{"id": "1", "name": "ALARM"},
                                                           {"id": "2"}])")
                                               << QStringList{} << true;
        // An id must arrive as text: the number 1 is refused and not turned into "1".
        QTest::newRow("a numeric id")
            << data(R"([{"id": 1, "name": "ALARM"}])") << QStringList{} << true;
        QTest::newRow("a description that is no text")
            << data(R"([{"id": "1", "name": "ALARM", "description": 5}])") << QStringList{} << true;
        QTest::newRow("an element that is no object")
            << data(R"([{"id": "1", "name": "ALARM"}, "SERVICE"])") << QStringList{} << true;
        QTest::newRow("data that is no list")
            << data(R"({"id": "1", "name": "ALARM"})") << QStringList{} << true;
        // Here both the envelope's code and the HTTP status are 403. The next row separates the
        // two.
        QTest::newRow("a refusal") << QVariant::fromValue(CannedReply::envelope(
                                          QJsonValue::Undefined, 403, "Forbidden", 403))
                                   << QStringList{} << true;
        // The status stays at its successful default and the data is a valid empty list, so the
        // envelope's code 7 is all that can make this fail. A client that looked at the status
        // alone would report an empty dictionary.
        QTest::newRow("a refusal inside a 200")
            << QVariant::fromValue(CannedReply::envelope(jsonValue("[]"), 7, "Нет доступа"))
            << QStringList{} << true;
    }
    void theTypeDictionaryReadsStrictly()
    {
        QFETCH(QVariant, reply);
        QFETCH(QStringList, types);
        QFETCH(bool, fails);
        CannedJournal j("GET", kApiTypesPath, reply.value<CannedReply>());
        const auto fetched = j.api().getJournalEventTypes();
        QVERIFY(await(fetched));
        // Failing rows stop after the failure's type is checked, since they have no result to
        // compare. The empty list in their types column is a placeholder and is not read as an
        // expectation.
        if (fails) {
            QVERIFY(failureOf<HttpFailure>(fetched));
            return;
        }
        QCOMPARE(typeTexts(fetched.result()), types);
    }

    // The journal keeps the types it has when a later load fails, and takes a good one whole.
    void aFailedTypeLoadKeepsTheTypesHeld()
    {
        // Declared before the console so that it is destroyed after it: the route's handler holds
        // a reference to this counter for as long as the server can call it.
        int calls = 0;
        SignedIn console;
        // The first request gets one type and each later one a 500, so the second load has
        // something to lose.
        console.service.server().route("GET", kApiTypesPath, [&calls](const dev::ReceivedRequest&) {
            return ++calls == 1 ? CannedReply::envelope(jsonValue(R"([{"id": "h", "name":
                                                                 "HUB_AVAILABLE"}])"))
                                : CannedReply::envelope(QJsonValue::Undefined, 500, "", 500);
        });
        JournalFilterNotifier& journal = console.scope->notifier(journalFilterProvider);
        journal.loadJournalEventTypes();
        QVERIFY(awaitUntil(
            [&] { return !console.scope->read(journalFilterProvider).eventTypes.isEmpty(); }));
        journal.loadJournalEventTypes();
        // The counter reaches 2 when the request arrives at the server, which is before the client
        // has handled the reply. The short wait after it lets the failure reach the notifier;
        // without it the checks below could pass on a state that the failure had not touched yet.
        QVERIFY(awaitUntil([&] { return calls == 2; }));
        QTest::qWait(50);
        const JournalState& state = console.scope->read(journalFilterProvider);
        QCOMPARE(typeTexts(state.eventTypes), QStringList{"h|HUB_AVAILABLE|"});
        QVERIFY(!state.error);
        // The lookup is by exact name, case included: "HUB_AVAILABLE" gives "h", while the
        // lower-case spelling and a name not in the dictionary both give an empty id.
        QCOMPARE(eventTypeIdForName(state, "HUB_AVAILABLE"), QString("h"));
        QCOMPARE(eventTypeIdForName(state, "hub_available"), QString());
        QCOMPARE(eventTypeIdForName(state, "OPERATOR_AVAILABLE"), QString());
    }

    // A refused page fails the load: the rows stay and the band reads the request error's text,
    // never "No events" as if the journal were empty.
    void aRefusedPageFailsTheLoad_data()
    {
        // The 403, 404 and 503 rows each have a text chosen by status. The refusal inside a 200
        // has no such status to go by, so it reads as the general loading error, and the service's
        // own message "Ошибка" is not shown.
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<QString>("error");
        QTest::newRow("403") << QVariant::fromValue(CannedReply::envelope(QJsonValue::Undefined,
                                                                          403, "Forbidden", 403))
                             << "Недостаточно прав для этого действия.";
        QTest::newRow("404 without a body")
            << QVariant::fromValue(CannedReply::text(404, "")) << "Данные не найдены на сервере.";
        QTest::newRow("a refusal inside a 200")
            << QVariant::fromValue(CannedReply::envelope(QJsonValue::Undefined, 9, "Ошибка"))
            << "Не удалось загрузить события";
        QTest::newRow("a server error") << QVariant::fromValue(CannedReply::text(503, "busy"))
                                        << "Сервер отвечает ошибкой. Попробуйте позже.";
    }
    void aRefusedPageFailsTheLoad()
    {
        QFETCH(QVariant, reply);
        QFETCH(QString, error);
        int calls = 0;
        SignedIn console;
        // The first request succeeds with one row and a page count of 2, which are the values that
        // must survive the refusal. The service's key is "totalPage", while the state's field is
        // totalPages.
        console.service.server().route(
            "POST", kApiFilterPath, [&calls, reply](const dev::ReceivedRequest&) {
                if (++calls == 1)
                    return CannedReply::envelope(
                        jsonValue(R"({"data": [{"id": "a"}], "totalPage": 2})"));
                return reply.value<CannedReply>();
            });
        JournalFilterNotifier& journal = console.scope->notifier(journalFilterProvider);
        // The explicit return type matters: without it the lambda would return by value and copy
        // the whole state at each call.
        const auto state = [&]() -> const JournalState& {
            return console.scope->read(journalFilterProvider);
        };
        journal.reloadJournal();
        // The wait ends as soon as loading is false, so it depends on reloadJournal() having
        // raised the flag before it returns. Otherwise it would end at once on the earlier state.
        QVERIFY(awaitUntil([&] { return !state().loading; }));
        QCOMPARE(state().events.size(), 1);
        journal.reloadJournal();
        QVERIFY(awaitUntil([&] { return !state().loading; }));
        QCOMPARE(state().error, std::optional<QString>(error));
        QCOMPARE(state().events.size(), 1);
        QCOMPARE(state().totalPages, 2);
    }

    // The body goes with its keys in the service's documented order, "eventCodes" only with
    // codes, and the export's without paging.
    void theFilterBodyKeepsItsKeyOrder_data()
    {
        // The expected bodies are exact bytes. An empty "to", an empty "user" and an empty
        // "hubIds" are still sent, and the space in " 12" is kept, whereas "eventCodes" disappears
        // when there are no codes.
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<bool>("paged");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("a page, no codes")
            << QStringList{} << true
            << QByteArray(R"({"from":"2024-05-01T00:00","to":"","typeId":"t","user":"",)"
                          R"("hubIds":[],"hubNumber":" 12","page":3,"size":20})");
        QTest::newRow("a page with codes")
            << QStringList{"ALARM_FIRE", "DEVICE_LOST"} << true
            << QByteArray(R"({"from":"2024-05-01T00:00","to":"","typeId":"t","user":"",)"
                          R"("hubIds":[],"hubNumber":" 12","eventCodes":["ALARM_FIRE",)"
                          R"("DEVICE_LOST"],"page":3,"size":20})");
        QTest::newRow("the export's")
            << QStringList{"X"} << false
            << QByteArray(R"({"from":"2024-05-01T00:00","to":"","typeId":"t","user":"",)"
                          R"("hubIds":[],"hubNumber":" 12","eventCodes":["X"]})");
    }
    void theFilterBodyKeepsItsKeyOrder()
    {
        QFETCH(QStringList, codes);
        QFETCH(bool, paged);
        QFETCH(QByteArray, body);
        // The values are positional: from, to, type id, hub number, codes, page and size. So 3 and
        // 20 must come out as "page" and "size" when paged, and must be absent from the export's
        // body.
        JournalFilterRequest request{"2024-05-01T00:00", "", "t", " 12", codes, 3, 20};
        const auto paging =
            paged ? JournalFilterRequest::Paging::included : JournalFilterRequest::Paging::leftOut;
        // The byte comparison is the one that proves key order. QJsonObject keeps its keys sorted,
        // so the comparison after it cannot see the order and checks instead that toJson() carries
        // the same keys and values as the bytes.
        QCOMPARE(request.toJsonBytes(paging), body);
        QCOMPARE(QJsonDocument::fromJson(body).object(), request.toJson(paging));
    }
};

ZT_TEST_MAIN(JournalApiTest)
#include "JournalApiTest.moc"
