/*
 * Exercises the calls that list read-only operators and that grant, switch and revoke their
 * objects, together with the parsing and error texts around them. Most call tests sign in through
 * ReadonlyOwner, call CompanyApi, and then look either at the returned future or directly at the
 * grants held by the service double. A reply put in the server's queue takes the place of the
 * double's own answer, so it must be queued before the call is made. Each test builds its own
 * session, so grants changed in one do not reach another.
 */
#include "api/access/ProcessableObjects.h"
#include "api/envelope/JsonShapeFailure.h"
#include "api/http/HttpFailure.h"
#include "areas/company/CompanyApi.h"
#include "areas/company/readonly/ReadonlyOperator.h"
#include "areas/company/texts/ReadonlyAccessTexts.h"
#include "devserver/DemoReadonlyAccess.h"
#include "support/Await.h"
#include "support/LogRecorder.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

#include <stdexcept>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

// The macro has to stand outside any namespace, hence the fully qualified names. It makes the
// types known to QVariant, which carries them as test data columns.
Q_DECLARE_METATYPE(zt::GrantedObject)
Q_DECLARE_METATYPE(QList<zt::dev::DemoReadonlyAccess::Grant>)

namespace readonlycallstest {

// Relative to the API root; tests that queue a reply put "/api/v1/" in front.
const QString kOperatorsPath = QStringLiteral("readonly-access/operators");

// The owner of the first company, whose read-only operators the double holds.
struct ReadonlyOwner : SignedIn
{
    // Signing in happens in the base constructor, so the session is set up before the test body
    // makes its first call.
    ReadonlyOwner() : SignedIn({.login = kDispatcher}) {}

    CompanyApi& api() { return scope->read(companyApiProvider); }
    // Gives the double's live state, so a test can check what the service holds without another
    // request. The trailing underscore is there because "double" is a keyword.
    dev::DemoReadonlyAccess& double_() { return service.service().area<dev::DemoReadonlyAccess>(); }
};

// The failure a call ended with, as the page tells the user.
template <class T> QString failureTextOf(QFuture<T> future)
{
    // A call that does not finish gives a text of its own, so it cannot pass for a success, which
    // gives an empty string, or for one of the expected failure texts.
    if (!await(future))
        return QStringLiteral("not finished");
    try {
        // On a finished future this does not block; it rethrows the exception stored in it, which
        // the handler below turns into the user's text.
        future.waitForFinished();
    } catch (...) {
        return readOnlyOperatorErrorText(std::current_exception());
    }
    return {};
}

} // namespace readonlycallstest

using namespace readonlycallstest;

class ReadonlyAccessCallsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void operatorsAreNamedAndAddressed_data()
    {
        QTest::addColumn<QJsonObject>("entry");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        // The last name comes first whatever the order of the fields, joined to the first name by
        // one space.
        QTest::newRow("both names, last first") << QJsonObject{{"id", "u-1"},
                                                               {"firstName", "Асель"},
                                                               {"lastName", "Касымова"},
                                                               {"email", "a@z.test"}}
                                                << "u-1" << QStringLiteral("Касымова Асель");
        QTest::newRow("only the first name")
            << QJsonObject{{"id", "u-1"}, {"firstName", "Ann"}} << "u-1"
            << "Ann";
        // A name of spaces alone counts as missing, so the e-mail is shown. The id comes from
        // "userId" because "id" is absent.
        QTest::newRow("blank names: the e-mail")
            << QJsonObject{{"userId", "u-2"}, {"firstName", " "}, {"email", "w@z.test"}} << "u-2"
            << "w@z.test";
        // A numeric id is read as text, so 1012 can be used in paths and comparisons like "u-1".
        QTest::newRow("no e-mail: the id") << QJsonObject{{"id", 1012}} << "1012"
                                           << "1012";
        QTest::newRow("a blank e-mail: the id")
            << QJsonObject{{"id", "u-3"}, {"email", ""}} << "u-3"
            << "u-3";
        QTest::newRow("\"id\" wins over \"userId\"")
            << QJsonObject{{"id", "u-4"}, {"userId", "u-5"}} << "u-4"
            << "u-4";
        // An entry without an id is still read: the id is empty and the e-mail still serves as the
        // name.
        QTest::newRow("neither id") << QJsonObject{{"email", "x@z.test"}} << ""
                                    << "x@z.test";
        QTest::newRow("markup stays text")
            << QJsonObject{{"id", "u-6"}, {"lastName", "<b>Bold</b>"}} << "u-6"
            << "<b>Bold</b>";
        // The parts are joined in the same stored order, last name first, with no direction marks
        // added.
        QTest::newRow("right-to-left text")
            << QJsonObject{{"id", "u-7"}, {"lastName", "سارة"}, {"firstName", "Ali"}} << "u-7"
            << QStringLiteral("سارة Ali");
    }
    void operatorsAreNamedAndAddressed()
    {
        QFETCH(QJsonObject, entry);
        QFETCH(QString, id);
        QFETCH(QString, name);
        QCOMPARE(operatorIdOf(entry), id);
        QCOMPARE(readonlyOperatorDisplayName(entry), name);
    }

    // Only the boolean true switches handling on. A value of another type counts as off and does
    // not fail the reading, so a malformed flag cannot give more rights than were granted.
    void grantedObjectsRead_data()
    {
        QTest::addColumn<QJsonObject>("map");
        QTest::addColumn<GrantedObject>("object");
        QTest::newRow("handling on")
            << QJsonObject{{"objectNumber", "0404"}, {"canProcessIncidents", true}}
            << GrantedObject{"0404", true};
        QTest::newRow("handling as the text \"true\" is off")
            << QJsonObject{{"objectNumber", "0404"}, {"canProcessIncidents", "true"}}
            << GrantedObject{"0404", false};
        QTest::newRow("handling as 1 is off")
            << QJsonObject{{"objectNumber", "1"}, {"canProcessIncidents", 1}}
            << GrantedObject{"1", false};
        // A number has no leading zeros to keep: 404 becomes "404", which is a different object
        // from the text "0404" above.
        QTest::newRow("a number as a number")
            << QJsonObject{{"objectNumber", 404}} << GrantedObject{"404", false};
        QTest::newRow("a fraction")
            << QJsonObject{{"objectNumber", 4.5}} << GrantedObject{"4.5", false};
        // A missing number gives an empty one rather than a failure.
        QTest::newRow("no number") << QJsonObject{} << GrantedObject{"", false};
    }
    void grantedObjectsRead()
    {
        QFETCH(QJsonObject, map);
        QFETCH(GrantedObject, object);
        QCOMPARE(parseGrantedObject(map), object);
    }

    // The user reads the status's text; the call's own text reaches only the log.
    void failuresAreToldByStatus_data()
    {
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<QString>("text");
        // Puts the same value in the envelope's code and in the HTTP status, as a refusal with a
        // proper body.
        const auto refusal = [](int status) {
            return CannedReply::envelope(QJsonValue::Null, status, "refused", status);
        };
        QTest::newRow("400") << refusal(400) << ReadonlyAccessTexts::status400();
        QTest::newRow("403") << refusal(403) << ReadonlyAccessTexts::status403();
        QTest::newRow("404") << refusal(404) << ReadonlyAccessTexts::status404();
        QTest::newRow("409") << refusal(409) << ReadonlyAccessTexts::status409();
        QTest::newRow("418") << refusal(418) << ReadonlyAccessTexts::otherFailure();
        // The HTTP status is 200 here, but code 7 in the envelope still makes the call fail. No
        // status text fits, so the general one is shown.
        QTest::newRow("200 with a non-zero code")
            << CannedReply::envelope(QJsonValue::Null, 7, "no")
            << ReadonlyAccessTexts::otherFailure();
        // The body is plain text and not an envelope; the reader still has to end in the general
        // text.
        QTest::newRow("500") << CannedReply::text(500, "down")
                             << ReadonlyAccessTexts::otherFailure();
    }
    void failuresAreToldByStatus()
    {
        QFETCH(CannedReply, reply);
        QFETCH(QString, text);
        ReadonlyOwner session;
        LogRecorder log;
        // The queued reply answers the grant in the double's place, so the double's own grants
        // stay as they were.
        session.service.server().enqueue("POST", "/api/v1/readonly-access/users/u-1008/objects",
                                         reply);
        QCOMPARE(failureTextOf(session.api().grantReadonlyObject("u-1008", "7", false)), text);
        QVERIFY(!log.at(AppLogger::Level::warning).isEmpty());
        // Nothing was granted.
        QCOMPARE(session.double_().grantsOf("c-100", "u-1008").size(), 2);
    }

    // A 401 the session cannot mend, and a failure without an answer.
    void clientFailuresWithoutTheirOwnCall_data()
    {
        // Status 0 stands for a failure without a response.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("401") << 401 << ReadonlyAccessTexts::status401();
        QTest::newRow("no answer") << 0 << ReadonlyAccessTexts::otherFailure();
    }
    void clientFailuresWithoutTheirOwnCall()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        LogRecorder log;
        const HttpRequest request = HttpRequest::get(QStringLiteral("readonly-access/operators"));
        std::optional<HttpResponse> response;
        // With status 0 the response stays empty, and the failure is built as a connection error.
        // The text function must cope with that missing response.
        if (status != 0)
            response =
                HttpResponse{.status = status, .headers = {}, .body = {}, .request = request};
        const HttpFailure failure(status ? HttpFailureKind::badResponse
                                         : HttpFailureKind::connectionError,
                                  QStringLiteral("Could not load operators"), request, response);
        // The failure's own message, "Could not load operators", must not be what the user reads;
        // the expected text depends on the status alone.
        QCOMPARE(readOnlyOperatorErrorText(std::make_exception_ptr(failure)), text);
        QCOMPARE(log.at(AppLogger::Level::warning).size(), 1);
    }

    // Exceptions that carry no HTTP status get the general text, and each is logged once as a
    // warning.
    void aFailureOfAnotherKindIsTheGeneralText_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("a shape failure") << 0;
        QTest::newRow("a standard exception") << 1;
    }
    void aFailureOfAnotherKindIsTheGeneralText()
    {
        QFETCH(int, kind);
        LogRecorder log;
        // The exception is wrapped without being thrown, so the text function is tested apart from
        // any call.
        std::exception_ptr failure =
            kind == 0 ? std::make_exception_ptr(JsonShapeFailure(QStringLiteral("data"), {}))
                      : std::make_exception_ptr(std::runtime_error("odd"));
        QCOMPARE(readOnlyOperatorErrorText(failure), ReadonlyAccessTexts::otherFailure());
        QCOMPARE(log.at(AppLogger::Level::warning).size(), 1);
    }

    // The lists read from an envelope's "data" or a bare list; anything else lists nothing.
    void listsReadInEveryShape_data()
    {
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<int>("operators");
        QTest::newRow("an envelope")
            << CannedReply::envelope(QJsonArray{QJsonObject{{"id", "a"}}}) << 1;
        // An empty object still counts as an operator, which makes two. Only elements that are not
        // objects are dropped, as a later row shows.
        QTest::newRow("a bare list")
            << CannedReply::json(200, QJsonArray{QJsonObject{{"id", "a"}}, QJsonObject{}}) << 2;
        // A single operator in "data" is not taken as a list of one; the result is empty and the
        // call still succeeds.
        QTest::newRow("data as an object") << CannedReply::envelope(QJsonObject{{"id", "a"}}) << 0;
        QTest::newRow("data as a text") << CannedReply::envelope("a") << 0;
        // The text and the number are skipped one by one, and the object after them is still read.
        QTest::newRow("elements that are no objects left out")
            << CannedReply::envelope(QJsonArray{"a", 1, QJsonObject{{"id", "b"}}}) << 1;
        QJsonArray many;
        for (int i = 0; i < 1000; ++i)
            many.append(QJsonObject{{"id", QString::number(i)}});
        // One reply of 1,000 entries comes back whole, so the client must not cap the list.
        QTest::newRow("1,000 operators") << CannedReply::envelope(many) << 1000;
    }
    void listsReadInEveryShape()
    {
        QFETCH(CannedReply, reply);
        QFETCH(int, operators);
        ReadonlyOwner session;
        session.service.server().enqueue("GET", "/api/v1/" + kOperatorsPath, reply);
        QFuture<QList<QJsonObject>> loaded = session.api().fetchReadonlyOperators();
        QVERIFY(await(loaded));
        QCOMPARE(loaded.result().size(), operators);
    }

    // The double's demo operators, in both id forms, and the objects of each.
    void theDemoOperatorsAndTheirObjects()
    {
        ReadonlyOwner session;
        QFuture<QList<QJsonObject>> loaded = session.api().fetchReadonlyOperators();
        QVERIFY(await(loaded));
        QStringList ids;
        for (const QJsonObject& entry : loaded.result())
            ids << operatorIdOf(entry);
        // The order is checked too. The ids come in both styles, "u-1008" and plain "1012", and
        // both are usable as text.
        QCOMPARE(ids, (QStringList{"u-1008", "u-1011", "1012"}));
        QFuture<QList<GrantedObject>> objects = session.api().fetchGrantedObjects("u-1008");
        QVERIFY(await(objects));
        QCOMPARE(objects.result(), (QList<GrantedObject>{{"2002-1", true}, {"2001-1", false}}));
        // From here the double answers with lists outside an envelope, so the second operator's
        // objects go through the other accepted shape.
        session.double_().setBareLists(true);
        objects = session.api().fetchGrantedObjects("u-1011");
        QVERIFY(await(objects));
        QCOMPARE(objects.result(), (QList<GrantedObject>{{"2003-1", false}}));
    }

    // A typed number reaches the service as that text, one segment of the path.
    void theNumberIsOneSegment_data()
    {
        // In a URL a raw slash would start a new segment, a question mark the query and a hash the
        // fragment. Unless the number is percent-encoded, the service would see "12" or another
        // path instead of the typed text.
        QTest::addColumn<QString>("number");
        QTest::newRow("a slash") << "12/3";
        QTest::newRow("a question mark") << "12?a=1";
        QTest::newRow("a hash") << "12#4";
        QTest::newRow("non-Latin digits") << QStringLiteral("١٢٣");
    }
    void theNumberIsOneSegment()
    {
        QFETCH(QString, number);
        ReadonlyOwner session;
        QVERIFY(await(session.api().grantReadonlyObject("u-1011", number, true)));
        const QList<dev::DemoReadonlyAccess::Grant> grants =
            session.double_().grantsOf("c-100", "u-1011");
        // This operator starts with one demo object, so the grant makes two, with the new one
        // last. The revoke has to find the very same text to bring the count back to one; a number
        // cut at "?" or "#" would not match.
        QCOMPARE(grants.size(), 2);
        QCOMPARE(grants.last().objectNumber, number);
        QCOMPARE(failureTextOf(session.api().revokeReadonlyObject("u-1011", number)), QString());
        QCOMPARE(session.double_().grantsOf("c-100", "u-1011").size(), 1);
    }

    // The read-only operator, signed in, may process exactly the objects with handling on.
    void theOperatorProcessesTheObjectsWithHandlingOn_data()
    {
        // Each change is applied to the demo grants of u-1008, where 2002-1 has handling on and
        // 2001-1 has it off. Expected numbers are listed in sorted order.
        QTest::addColumn<QList<dev::DemoReadonlyAccess::Grant>>("changes");
        QTest::addColumn<QStringList>("processable");
        using Grants = QList<dev::DemoReadonlyAccess::Grant>;
        QTest::newRow("as the demo grants them") << Grants{} << QStringList{"2002-1"};
        QTest::newRow("handling switched on")
            << Grants{{"2001-1", true}} << QStringList{"2001-1", "2002-1"};
        // With the only handled object switched off, the expected result is an empty set, which
        // must still be present as a value.
        QTest::newRow("handling switched off") << Grants{{"2002-1", false}} << QStringList{};
        QTest::newRow("a new object with handling")
            << Grants{{"0404", true}} << QStringList{"0404", "2002-1"};
    }
    void theOperatorProcessesTheObjectsWithHandlingOn()
    {
        using Grants = QList<dev::DemoReadonlyAccess::Grant>;
        QFETCH(Grants, changes);
        QFETCH(QStringList, processable);
        // The lambda holds the row's changes by reference, so they must outlive its use; both are
        // locals of this slot, which ensures that.
        SignedIn session({.login = kReadonlyOperator, .prepare = [&changes](ServiceDouble& s) {
                              for (const dev::DemoReadonlyAccess::Grant& grant : changes)
                                  s.service().area<dev::DemoReadonlyAccess>().grant(
                                      "c-100", "u-1008", grant);
                          }});
        session.scope->read(processableObjectsProvider);
        // The set arrives asynchronously. QTRY_VERIFY keeps the event loop running and reads the
        // provider again until loading ends; a single check could see the unfinished state.
        QTRY_VERIFY(!session.scope->read(processableObjectsProvider).loading);
        const std::optional<QSet<QString>> set =
            session.scope->read(processableObjectsProvider).value;
        // Stops the slot if no set was loaded, before the optional is dereferenced below.
        QVERIFY(set);
        QStringList numbers(set->begin(), set->end());
        // QSet has no defined order, so the numbers are sorted before they are compared with the
        // row.
        numbers.sort();
        QCOMPARE(numbers, processable);
    }

    // The same call changes the handling of a granted object; the last revoke drops the operator.
    void grantSwitchAndRevoke()
    {
        ReadonlyOwner session;
        // The operator already holds 2004-1, and granting it again sets the flag instead of adding
        // a second entry. That is why one revoke below is enough to leave the operator with
        // nothing.
        QVERIFY(await(session.api().grantReadonlyObject("1012", "2004-1", false)));
        QCOMPARE(session.double_().grantsOf("c-100", "1012").first().canProcessIncidents, false);
        const dev::ReceivedRequest sent =
            session.service.requestsTo("readonly-access/users/1012/objects").last();
        // The flag is sent even when it is false, so the service can tell switching off from a
        // request that says nothing about handling.
        QCOMPARE(sent.json().toObject(),
                 (QJsonObject{{"objectNumber", "2004-1"}, {"canProcessIncidents", false}}));
        QCOMPARE(failureTextOf(session.api().revokeReadonlyObject("1012", "2004-1")), QString());
        QFuture<QList<QJsonObject>> loaded = session.api().fetchReadonlyOperators();
        QVERIFY(await(loaded));
        // Three demo operators become two, because one without granted objects is no longer
        // listed.
        QCOMPARE(loaded.result().size(), 2);
        // Repeating the revoke is not a silent success: the grant is gone, and the user reads the
        // text for status 404.
        QCOMPARE(failureTextOf(session.api().revokeReadonlyObject("1012", "2004-1")),
                 ReadonlyAccessTexts::status404());
    }
};

ZT_TEST_MAIN(ReadonlyAccessCallsTest)
#include "ReadonlyAccessCallsTest.moc"
