/*
 * Table-driven checks of how the JSON envelope around an HTTP answer is read, from the code,
 * message and data members down to pages of items, and of what a refused answer turns into. Qt
 * Test runs a slot once per row of the matching _data slot, so a case is added there and the slot
 * body stays as it is. Bodies go in as raw bytes through answer() and json(), which sends them
 * through the response's own JSON reading. Refusals are followed to the exception thrown, the text
 * shown to the user and the line logged. The interface language is shared state: one test switches
 * it and cleanup() sets Russian again.
 */
#include "api/envelope/ResponseEnvelope.h"
#include "api/envelope/AccountApiError.h"
#include "api/envelope/JsonValues.h"
#include "api/envelope/PagedResult.h"
#include "api/envelope/RequestErrorText.h"
#include "api/http/HttpFailure.h"
#include "app/log/AppLogger.h"
#include "base/TextForm.h"
#include "l10n/AppTexts.h"
#include "support/LogRecorder.h"
#include "support/TestMain.h"
#include "support/ValueTesting.h"

#include <QtCore/QJsonArray>

using namespace zt;
using namespace zt::testing;

namespace zt {
// Lets QCOMPARE print a page that differs.
char* toString(const JsonPage& page)
{
    // QTest::toString allocates the buffer and QCOMPARE frees it with delete[], so its result is
    // handed on as it is. A pointer into the temporary QString would dangle and then be freed
    // wrongly.
    return QTest::toString(page.toString());
}
} // namespace zt

namespace {

// The request is filled in as well, because envelopeCheck compares its method and path with those
// carried by the thrown failure.
HttpResponse answer(int status, const QByteArray& body)
{
    HttpResponse response;
    response.status = status;
    response.body = body;
    response.request = HttpRequest::post(QStringLiteral("company/list"));
    return response;
}

// Any JSON text, scalars included, the way an answer's body is read.
QJsonValue json(const QByteArray& text)
{
    return answer(200, text).json();
}

QJsonObject object(const QByteArray& text)
{
    // toObject() turns a value that is not an object into an empty object without complaint, so a
    // slip in a literal passed here shows up as {} in the expected data and not as an error.
    return json(text).toObject();
}

// Arguments go in the order items, hasNext, totalPage, the order in which JsonPage prints them.
// The list is taken by value and moved into the page.
JsonPage page(QList<QJsonObject> items, bool hasNext, int totalPage)
{
    return JsonPage{std::move(items), hasNext, totalPage};
}

// Tells a null from an empty text in a failure message.
QString shown(const std::optional<QString>& text)
{
    // The quotes keep the cases apart: no text prints as null, an empty text as «», and the word
    // itself as «null». Tests compare these renderings, so an empty text returned where null is
    // due fails.
    return text ? u'«' + *text + u'»' : QStringLiteral("null");
}

// The same idea for numbers. Digits can never spell null, so comparing the two renderings is as
// strict as comparing the optionals.
QString shown(const std::optional<int>& number)
{
    return number ? QString::number(*number) : QStringLiteral("null");
}

// Handed to checkResponseEnvelope and expected back unchanged as the failure's message, whatever
// message the body itself holds, such as the one in the code 7 row.
const QString kMessage = QStringLiteral("Не удалось загрузить список компаний");

} // namespace

class ResponseEnvelopeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A number or numeric text is cut to a whole number and held at the int limits; what has no
    // numeric reading gives null. The values are built as QJsonValue and not parsed, since JSON
    // text has no way to write NaN or infinity.
    void looseIntegersSaturate_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<std::optional<int>>("expected");
        QTest::newRow("whole") << QJsonValue(3) << std::optional<int>(3);
        QTest::newRow("fraction cut") << QJsonValue(3.7) << std::optional<int>(3);
        QTest::newRow("text") << QJsonValue("12") << std::optional<int>(12);
        QTest::newRow("not a number") << QJsonValue("x") << std::optional<int>();
        // 1e12 lies above INT_MAX, 2147483647, but fits 64 bits; 1e300 in the next row fits no
        // integer type. Casting such a double straight to an integer is undefined behaviour, so
        // the range has to be checked before the cast.
        QTest::newRow("too large saturates") << QJsonValue(1e12) << std::optional<int>(INT_MAX);
        QTest::newRow("far too large saturates")
            << QJsonValue(1e300) << std::optional<int>(INT_MAX);
        QTest::newRow("too small saturates") << QJsonValue(-1e300) << std::optional<int>(INT_MIN);
        QTest::newRow("a text beyond int saturates")
            << QJsonValue("99999999999") << std::optional<int>(INT_MAX);
        // The row above, 99999999999, still parses as a 64-bit integer and then only needs
        // clamping. This one has 23 digits, so 64-bit parsing fails outright, and that failure
        // must not be taken for a text without a number.
        QTest::newRow("a text beyond long long saturates")
            << QJsonValue("-99999999999999999999999") << std::optional<int>(INT_MIN);
        // NaN has no nearest int and gives null, while infinity has a direction and goes to the
        // limit.
        QTest::newRow("NaN") << QJsonValue(qQNaN()) << std::optional<int>();
        QTest::newRow("infinite") << QJsonValue(qInf()) << std::optional<int>(INT_MAX);
        // A flag is not read as 1, which keeps a true in a numeric field apart from a real number.
        QTest::newRow("boolean") << QJsonValue(true) << std::optional<int>();
    }

    void looseIntegersSaturate()
    {
        QFETCH(QJsonValue, value);
        QFETCH(std::optional<int>, expected);
        QCOMPARE(looseInt(value), expected);
    }

    // JSON numbers are held as doubles, so ids need care on the way to text: whole numbers print
    // all their digits, fractions stay as they are, and null becomes an empty text.
    void jsonValuesReadAsText_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a small id") << QJsonValue(42) << "42";
        // QString::number with its default six significant digits would give 1e+06 here, and
        // 1.7e+12 for the long id below, merging ids that differ in their last digits.
        QTest::newRow("a round id keeps its digits") << QJsonValue(1000000) << "1000000";
        QTest::newRow("a long id") << QJsonValue(1700000000123.0) << "1700000000123";
        QTest::newRow("negative and whole") << QJsonValue(-2000) << "-2000";
        QTest::newRow("a fraction") << QJsonValue(43.25) << "43.25";
        // Too large for a 64-bit integer, so it cannot take the whole-number route and keeps its
        // exponent.
        QTest::newRow("beyond exact integers") << QJsonValue(1e300) << "1e+300";
        QTest::newRow("a flag") << QJsonValue(true) << "true";
        // Blanks around a text are part of the value here; trimming is the business of trimToNull.
        QTest::newRow("a text as it is") << QJsonValue(" 7 ") << " 7 ";
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << "";
    }

    void jsonValuesReadAsText()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QString, expected);
        QCOMPARE(jsonText(value), expected);
    }

    // Qt Test calls this after each row, failed ones included. A failed QCOMPARE leaves the test
    // function at once, so a reset at the end of envelopeRefusalAsUserText would be skipped and
    // later tests would run with English texts.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // An answer passes when its status is from 200 to 299 and its code is missing, null or a
    // number equal to zero. The rows pair each condition with its near misses, so loosening either
    // one breaks a row.
    void envelopeCheck_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("passes");

        QTest::newRow("200, code 0 with data")
            << 200 << QByteArray(R"({"code":0,"data":{"id":5}})") << true;
        QTest::newRow("200, code 0.0") << 200 << QByteArray(R"({"code":0.0})") << true;
        // Negative zero compares equal to zero, so it counts as success too.
        QTest::newRow("200, code -0.0") << 200 << QByteArray(R"({"code":-0.0})") << true;
        QTest::newRow("200 without a body") << 200 << QByteArray() << true;
        QTest::newRow("204, blank body") << 204 << QByteArray("  \n") << true;
        QTest::newRow("299, no code") << 299 << QByteArray(R"({"message":"ok"})") << true;
        QTest::newRow("200, code null") << 200 << QByteArray(R"({"code":null})") << true;
        // The 7 belongs to an element of the list. A list has no code of its own, which reads the
        // same as an object without one.
        QTest::newRow("200, list body has no code") << 200 << QByteArray(R"([{"code":7}])") << true;
        QTest::newRow("200, body not JSON") << 200 << QByteArray("OK") << true;

        QTest::newRow("200, code 7") << 200 << QByteArray(R"({"code":7,"message":"нет"})") << false;
        QTest::newRow("200, code -1") << 200 << QByteArray(R"({"code":-1})") << false;
        // A reading that cuts fractions, as looseInt does, would make this 0 and let the answer
        // through. The check has to compare the number itself.
        QTest::newRow("200, code 0.5") << 200 << QByteArray(R"({"code":0.5})") << false;
        // The type counts as well as the value: the text "0" and the flag false are both refused,
        // though a loose conversion could turn them into zero.
        QTest::newRow("200, code text 0") << 200 << QByteArray(R"({"code":"0"})") << false;
        QTest::newRow("200, code false") << 200 << QByteArray(R"({"code":false})") << false;
        QTest::newRow("200, code an object") << 200 << QByteArray(R"({"code":{}})") << false;
        // 199 and 300 sit just outside the accepted range. With code 0 in the body, the status
        // alone must cause the refusal.
        QTest::newRow("199, code 0") << 199 << QByteArray(R"({"code":0})") << false;
        QTest::newRow("300, code 0") << 300 << QByteArray(R"({"code":0})") << false;
        QTest::newRow("404, code 0") << 404 << QByteArray(R"({"code":0})") << false;
        QTest::newRow("401 without a body") << 401 << QByteArray() << false;
        QTest::newRow("500, code 0") << 500 << QByteArray(R"({"code":0})") << false;
        // Status 0 stands for an answer without a status. It lies outside the range, so a good
        // code does not rescue it.
        QTest::newRow("no status") << 0 << QByteArray(R"({"code":0})") << false;
    }
    void envelopeCheck()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, passes);
        const HttpResponse response = answer(status, body);
        // The check reports by throwing, so both ways out test the same flag: returning is right
        // only when passes is true, and landing in the catch only when it is false.
        try {
            checkResponseEnvelope(response, kMessage);
            QVERIFY2(passes, "a refused answer passed the check");
        } catch (const HttpFailure& failure) {
            // Comes before the details, so a row that should have passed reports the whole failure
            // and not a mismatch in one of its fields.
            QVERIFY2(!passes, qPrintable(failure.toString()));
            // The kind is unknown for every refused row, 401 and 404 included. Whoever needs to
            // tell them apart has to use the status, which is compared below.
            QCOMPARE(enumText(failure.kind()), QStringLiteral("HttpFailureKind.unknown"));
            QCOMPARE(failure.message(), kMessage);
            QCOMPARE(failure.request().method, response.request.method);
            QCOMPARE(failure.request().path, response.request.path);
            // A failed QVERIFY returns from the function, so the dereference two lines down is
            // reached only with a response present.
            QVERIFY(failure.response().has_value());
            QCOMPARE(failure.status(), status);
            QCOMPARE(failure.response()->body, body);
        }
    }

    // Only a body that is an object holds a "data"; null stays null for its reader to judge.
    void envelopeDataIsTheBodysMember_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QJsonValue>("data");
        QTest::newRow("an object")
            << QByteArray(R"({"data":{"id":1}})") << QJsonValue(QJsonObject{{"id", 1}});
        QTest::newRow("a list") << QByteArray(R"({"code":0,"data":[1]})")
                                << QJsonValue(QJsonArray{1});
        QTest::newRow("null") << QByteArray(R"({"data":null})") << QJsonValue(QJsonValue::Null);
        // Undefined means the member is missing and is a different QJsonValue type from Null. The
        // two compare unequal, so swapping them fails here or in the row above.
        QTest::newRow("no data") << QByteArray(R"({"code":0})")
                                 << QJsonValue(QJsonValue::Undefined);
        // The element holds a data member but the body does not; the reader must not look inside
        // the list.
        QTest::newRow("a bare list")
            << QByteArray(R"([{"data":1}])") << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("no body") << QByteArray() << QJsonValue(QJsonValue::Undefined);
    }
    // The status is fixed and some rows carry no code, because this reads a member and does not
    // judge success. That is left to checkResponseEnvelope.
    void envelopeDataIsTheBodysMember()
    {
        QFETCH(QByteArray, body);
        QFETCH(QJsonValue, data);
        QCOMPARE(envelopeData(answer(200, body)), data);
    }

    // What the user reads when a caller shows a refused answer with its own fallback text.
    void envelopeRefusalAsUserText_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        // The test slot below passes the same sentence as a literal of its own. Change both
        // together, or the fallback rows fail.
        const QString fallback = QStringLiteral("Could not load the company list");
        QTest::newRow("200 with code 7 gives the fallback")
            << 200 << QByteArray(R"({"code":7})") << fallback;
        QTest::newRow("200 with code text 0 gives the fallback")
            << 200 << QByteArray(R"({"code":"0"})") << fallback;
        // The status decides before the fallback does: 404 and 401 have texts of their own, while
        // 400 and refusals under status 200 end in the caller's fallback. The code in the body
        // changes nothing.
        QTest::newRow("404 with code 0 is not found")
            << 404 << QByteArray(R"({"code":0})")
            << QStringLiteral("The data was not found on the server.");
        QTest::newRow("401 without a body is an expired session")
            << 401 << QByteArray() << QStringLiteral("The session has expired — sign in again.");
        QTest::newRow("400 with a code gives the fallback")
            << 400 << QByteArray(R"({"code":12})") << fallback;
    }
    void envelopeRefusalAsUserText()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        // Must come before describeRequestError, since the expected sentences are the English
        // ones. cleanup() undoes it.
        setCurrentTexts(AppTextsEn);
        try {
            // The failure carries the message "unused", which no row expects. Were the failure's
            // own message shown in place of the fallback, the comparison would fail.
            checkResponseEnvelope(answer(status, body), QStringLiteral("unused"));
            QFAIL("the answer passed the check");
        } catch (const HttpFailure& failure) {
            QCOMPARE(
                describeRequestError(failure, QStringLiteral("Could not load the company list")),
                expected);
        }
    }

    // Reading a page never fails: whatever is missing or of the wrong type falls back to no items,
    // false or 0, field by field. One bad field does not spoil the others.
    void pageReading_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<JsonPage>("expected");
        // A default page has no items, hasNext false and totalPage 0, as pageTextForm spells out.
        // Rows expecting it say that nothing in the body was usable.
        const JsonPage empty;

        // Several rules in one body: 5 and "x" are dropped from the items, the text "3" still
        // counts as 3 pages, but the text "true" is not the flag true, so hasNext stays false. The
        // two raw literals join into one JSON text.
        QTest::newRow("only objects of data stay; text true and text 3")
            << QByteArray(R"({"data":[{"id":1,"name":"Пост 1"},5,"x"],"totalPage":"3",)"
                          R"("hasNext":"true"})")
            << page({object(R"({"id":1,"name":"Пост 1"})")}, false, 3);
        QTest::newRow("items keep their order and nested values")
            << QByteArray(R"({"data":[{"id":2,"tags":["a",null]},null,{"id":1}],)"
                          R"("hasNext":true,"totalPage":4})")
            << page({object(R"({"id":2,"tags":["a",null]})"), object(R"({"id":1})")}, true, 4);
        QTest::newRow("totalPage 2.9 is truncated")
            << QByteArray(R"({"totalPage":2.9})") << page({}, false, 2);
        // Cut towards zero, so -2.9 gives -2 where rounding down would give -3. The negative count
        // is kept as it is and not raised to 0, so users of a page cannot rely on totalPage being
        // positive.
        QTest::newRow("negative totalPage truncates towards zero")
            << QByteArray(R"({"totalPage":-2.9})") << page({}, false, -2);
        QTest::newRow("totalPage a non-numeric text")
            << QByteArray(R"({"totalPage":"много"})") << empty;
        // A text must be a whole number to count: "2.5" gives 0, though the number 2.9 above gives
        // 2.
        QTest::newRow("totalPage a decimal text") << QByteArray(R"({"totalPage":"2.5"})") << empty;
        QTest::newRow("totalPage a negative text")
            << QByteArray(R"({"totalPage":"-1"})") << page({}, false, -1);
        QTest::newRow("totalPage null") << QByteArray(R"({"totalPage":null})") << empty;
        QTest::newRow("totalPage a boolean") << QByteArray(R"({"totalPage":true})") << empty;
        QTest::newRow("totalPage beyond int saturates")
            << QByteArray(R"({"totalPage":1e12})") << page({}, false, INT_MAX);
        QTest::newRow("totalPage a text beyond int saturates")
            << QByteArray(R"({"totalPage":"99999999999"})") << page({}, false, INT_MAX);
        QTest::newRow("hasNext 1 is not true") << QByteArray(R"({"hasNext":1})") << empty;
        QTest::newRow("hasNext false")
            << QByteArray(R"({"hasNext":false,"totalPage":1})") << page({}, false, 1);
        // A lone object is not wrapped into a list of one. The items are empty, yet hasNext is
        // still read.
        QTest::newRow("data an object")
            << QByteArray(R"({"data":{"id":1},"hasNext":true})") << page({}, true, 0);
        // Inner lists are not flattened, so the object inside is lost with the list around it.
        QTest::newRow("data a list of lists") << QByteArray(R"({"data":[[{"id":1}]]})") << empty;
        QTest::newRow("empty object") << QByteArray("{}") << empty;
        QTest::newRow("a list body") << QByteArray(R"([{"id":1}])") << empty;
        QTest::newRow("a text body") << QByteArray(R"("data")") << empty;
        QTest::newRow("a number body") << QByteArray("5") << empty;
        QTest::newRow("a null body") << QByteArray("null") << empty;
        QTest::newRow("no body") << QByteArray() << empty;
    }
    void pageReading()
    {
        QFETCH(QByteArray, body);
        QFETCH(JsonPage, expected);
        QCOMPARE(parsePagedResult(json(body)), expected);
    }

    void pageTextForm_data()
    {
        QTest::addColumn<JsonPage>("page");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty page")
            << JsonPage{} << "PagedResult(items: [], hasNext: false, totalPage: 0)";
        // The literal puts name before id but the text has id first, because QJsonObject keeps its
        // keys sorted. Texts print without quotes, and a null member is printed and not left out.
        QTest::newRow("items as maps")
            << page({object(R"({"name":"Пост","id":1})"), object(R"({"note":null})")}, true, 3)
            << "PagedResult(items: [{id: 1, name: Пост}, {note: null}], hasNext: true, "
               "totalPage: 3)";
    }
    void pageTextForm()
    {
        QFETCH(JsonPage, page);
        QFETCH(QString, expected);
        QCOMPARE(page.toString(), expected);
    }

    void pageEquality_data()
    {
        // Declares the columns that addPair() fills, so it has to run first: Qt Test needs a
        // table's columns before its rows.
        pairColumns();
        const QJsonObject a = object(R"({"id":1})");
        const QJsonObject b = object(R"({"id":2})");
        addPair("same fields", page({a, b}, true, 2), page({a, b}, true, 2), true);
        // A parsed page equals one built by hand. The missing hasNext is read as false, hence
        // false on the right-hand side. The rows after this one change a single aspect at a time,
        // so leaving a field out of the comparison fails one of them.
        addPair("parsed alike", parsePagedResult(json(R"({"data":[{"id":1}],"totalPage":2})")),
                page({a}, false, 2), true);
        addPair("items in another order", page({a, b}, true, 2), page({b, a}, true, 2), false);
        addPair("an item differs", page({a}, true, 2), page({b}, true, 2), false);
        addPair("hasNext differs", page({a}, true, 2), page({a}, false, 2), false);
        addPair("totalPage differs", page({a}, true, 2), page({a}, true, 3), false);
    }
    void pageEquality() { checkPair(); }

    void mapList_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QList<QJsonObject>>("expected");
        // Of seven elements two survive, in their order. The object inside [{"c":3}] is not lifted
        // out, and the nested {"d":4} stays inside its parent.
        QTest::newRow("objects kept in order, others dropped")
            << QByteArray(R"([{"b":1},"x",2,null,true,[{"c":3}],{"a":{"d":4}}])")
            << QList<QJsonObject>{object(R"({"b":1})"), object(R"({"a":{"d":4}})")};
        QTest::newRow("an empty list") << QByteArray("[]") << QList<QJsonObject>{};
        QTest::newRow("a list without objects") << QByteArray(R"([1,"a"])") << QList<QJsonObject>{};
        QTest::newRow("an object is not a list")
            << QByteArray(R"({"a":{"b":1}})") << QList<QJsonObject>{};
        // A JSON text whose characters happen to look like a list. It is not parsed a second time.
        QTest::newRow("a text") << QByteArray(R"("[{}]")") << QList<QJsonObject>{};
        QTest::newRow("null") << QByteArray("null") << QList<QJsonObject>{};
        QTest::newRow("nothing") << QByteArray() << QList<QJsonObject>{};
    }
    void mapList()
    {
        QFETCH(QByteArray, value);
        QFETCH(QList<QJsonObject>, expected);
        const QList<QJsonObject> actual = asMapList(json(value));
        // Comparing the texts first prints both lists when they differ. The exact comparison after
        // it covers lists that differ but might print alike.
        QCOMPARE(textValue(actual), textValue(expected));
        QVERIFY(actual == expected);
    }

    void trimmedToNull_data()
    {
        QTest::addColumn<std::optional<QString>>("text");
        QTest::addColumn<std::optional<QString>>("expected");
        const std::optional<QString> none;
        QTest::newRow("null stays null") << none << none;
        // The optional holds a value here, an empty QString, unlike the row above. Both must come
        // out as no text, so callers have one case to test for and not two.
        QTest::newRow("empty becomes null") << std::optional<QString>(QString()) << none;
        QTest::newRow("blanks become null") << std::optional<QString>(" \t\n ") << none;
        QTest::newRow("trimmed both ends") << std::optional<QString>("  Алматы, ул. Абая 1 \n")
                                           << std::optional<QString>("Алматы, ул. Абая 1");
        QTest::newRow("inner blanks stay")
            << std::optional<QString>("a  b") << std::optional<QString>("a  b");
    }
    void trimmedToNull()
    {
        QFETCH(std::optional<QString>, text);
        QFETCH(std::optional<QString>, expected);
        QCOMPARE(shown(trimToNull(text)), shown(expected));
    }

    // A message counts when it is a JSON text and is then returned untouched. Numbers and objects
    // are not converted, so 42 gives null here, though a code may be written as text and still be
    // read.
    void envelopeMessage_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<std::optional<QString>>("expected");
        const std::optional<QString> none;
        QTest::newRow("a text") << QByteArray(R"({"code":3,"message":"Неверный пароль"})")
                                << std::optional<QString>("Неверный пароль");
        // Unlike trimToNull, this keeps an empty text apart from a missing one. accountError
        // depends on it: an empty message is logged as such, while a missing one is replaced by
        // the body.
        QTest::newRow("an empty text is still a text")
            << QByteArray(R"({"message":""})") << std::optional<QString>(QString());
        QTest::newRow("blanks are kept")
            << QByteArray(R"({"message":" x "})") << std::optional<QString>(" x ");
        QTest::newRow("a number") << QByteArray(R"({"message":42})") << none;
        QTest::newRow("an object") << QByteArray(R"({"message":{"ru":"нет"}})") << none;
        QTest::newRow("null") << QByteArray(R"({"message":null})") << none;
        QTest::newRow("absent") << QByteArray(R"({"code":3})") << none;
        QTest::newRow("a list body") << QByteArray(R"([{"message":"x"}])") << none;
        QTest::newRow("a text body") << QByteArray(R"("message")") << none;
        QTest::newRow("no body") << QByteArray() << none;
    }
    void envelopeMessage()
    {
        QFETCH(QByteArray, body);
        QFETCH(std::optional<QString>, expected);
        QCOMPARE(shown(serverMessage(json(body))), shown(expected));
    }

    // Expects the same loose reading as looseIntegersSaturate: cut towards zero, clamped to int,
    // and null for what is no number. A code that cannot be read is therefore never mistaken for
    // 0.
    void errorCode_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<std::optional<int>>("expected");
        const std::optional<int> none;
        QTest::newRow("the number 7") << QJsonValue(7) << std::optional<int>(7);
        QTest::newRow("the number 0") << QJsonValue(0) << std::optional<int>(0);
        QTest::newRow("the text 12") << QJsonValue("12") << std::optional<int>(12);
        QTest::newRow("the text -4") << QJsonValue("-4") << std::optional<int>(-4);
        QTest::newRow("3.7 is truncated") << QJsonValue(3.7) << std::optional<int>(3);
        QTest::newRow("-3.7 truncates towards zero") << QJsonValue(-3.7) << std::optional<int>(-3);
        QTest::newRow("a non-numeric text") << QJsonValue("E_AUTH") << none;
        // As a number 3.0 would give 3, but a text has to be a plain whole number.
        QTest::newRow("a decimal text") << QJsonValue("3.0") << none;
        QTest::newRow("an empty text") << QJsonValue("") << none;
        QTest::newRow("a text beyond int")
            << QJsonValue("99999999999") << std::optional<int>(INT_MAX);
        QTest::newRow("a number beyond int") << QJsonValue(1e10) << std::optional<int>(INT_MAX);
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << none;
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << none;
        QTest::newRow("a boolean") << QJsonValue(true) << none;
        QTest::newRow("an object") << QJsonValue(QJsonObject{{"code", 1}}) << none;
        QTest::newRow("a list") << QJsonValue(QJsonArray{1}) << none;
    }
    void errorCode()
    {
        QFETCH(QJsonValue, value);
        QFETCH(std::optional<int>, expected);
        QCOMPARE(shown(apiErrorCode(value)), shown(expected));
    }

    // The log line is built from the status, the operation below account-management/, the code as
    // JSON, and after :: the server's message, or the raw body if there is none. The code column
    // holds what the exception carries, which can differ from the logged form.
    void accountError_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("line");
        QTest::addColumn<std::optional<int>>("code");
        QTest::addColumn<std::optional<QString>>("server");
        const std::optional<int> noCode;
        const std::optional<QString> noServer;

        QTest::newRow("numeric code and a message")
            << 400 << QByteArray(R"({"code":3,"message":"Неверный пароль"})") << "login-employee"
            << "✗ 400 account-management/login-employee code=3 :: Неверный пароль"
            << std::optional<int>(3) << std::optional<QString>("Неверный пароль");
        // The quotes in the line show that the server sent a text, while the exception still gets
        // the number 3. The blank after the comma in the body must survive, so the body is logged
        // as received and not written out again from parsed JSON.
        QTest::newRow("text code keeps its quotes; no message logs the body")
            << 409 << QByteArray(R"({"code":"3", "data":null})") << "register-engineer"
            << R"(✗ 409 account-management/register-engineer code="3" :: {"code":"3", "data":null})"
            << std::optional<int>(3) << noServer;
        QTest::newRow("null code, a number as message")
            << 422 << QByteArray(R"({"code":null,"message":42})") << "switch-company"
            << R"(✗ 422 account-management/switch-company code=null :: {"code":null,"message":42})"
            << noCode << noServer;
        // The log keeps 3.7 while the exception gets 3, so the cut digits can still be found in
        // the log.
        QTest::newRow("fractional code")
            << 400 << QByteArray(R"({"code":3.7,"message":"x"})") << "login-employee"
            << "✗ 400 account-management/login-employee code=3.7 :: x" << std::optional<int>(3)
            << std::optional<QString>("x");
        // The line ends in a blank after the colons. The body is not logged in its place, because
        // an empty message is still a message.
        QTest::newRow("an empty message is still the message")
            << 403 << QByteArray(R"({"code":5,"message":""})") << "refresh-token"
            << "✗ 403 account-management/refresh-token code=5 :: " << std::optional<int>(5)
            << std::optional<QString>(QString());
        QTest::newRow("no body") << 401 << QByteArray() << "refresh-token"
                                 << "✗ 401 account-management/refresh-token code=null :: " << noCode
                                 << noServer;
        QTest::newRow("a body that is not JSON")
            << 502 << QByteArray("<html>Bad gateway</html>") << "logout"
            << "✗ 502 account-management/logout code=null :: <html>Bad gateway</html>" << noCode
            << noServer;
        QTest::newRow("a list body has no code")
            << 400 << QByteArray(R"([{"code":1}])") << "logout"
            << R"(✗ 400 account-management/logout code=null :: [{"code":1}])" << noCode << noServer;
        QTest::newRow("no status")
            << 0 << QByteArray(R"({"code":9,"message":"m"})") << "login-employee"
            << "✗ 0 account-management/login-employee code=9 :: m" << std::optional<int>(9)
            << std::optional<QString>("m");
    }
    void accountError()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, operation);
        QFETCH(QString, line);
        QFETCH(std::optional<int>, code);
        QFETCH(std::optional<QString>, server);
        const QString text = QStringLiteral("Ошибка авторизации");

        // Set up before the call under test, since the line is written during that call.
        LogRecorder log;
        const ApiException failure = accountApiError(answer(status, body), operation, text);

        // Comparing whole lists proves that exactly one line was logged; the next check proves
        // that it was a warning.
        QCOMPARE(log.lines, QStringList{line});
        QCOMPARE(log.at(AppLogger::Level::warning), QStringList{line});
        // The caller's text and the server's message are separate fields. The text stays the fixed
        // one even where the server sent its own, so neither may overwrite the other.
        const ApiException expected(status, text, code, server);
        QVERIFY2(failure == expected, qPrintable(failure.toString()));
    }
};

// A Q_OBJECT class defined in a .cpp needs its moc output included after the class, as the next
// line does. Without it the meta-object is missing at link time.
ZT_TEST_MAIN(ResponseEnvelopeTest)
#include "ResponseEnvelopeTest.moc"
