/*
 * Checks unwrapPersonalAccountResponse, which turns an HTTP answer into the value under its "data"
 * key or throws. The status decides first: a success gives the data, or an HttpFailure when its
 * body is no JSON, and a refusal becomes a PersonalAccountException. Each failure also leaves a
 * log line with the status and the request's path. The text to show is chosen in the current
 * language at the time of the throw, so every test starts in English and leaves Russian behind.
 */
#include "areas/objects/facilities/PersonalAccountResponse.h"
#include "api/http/HttpFailure.h"
#include "areas/objects/PersonalAccountException.h"
#include "l10n/AppTexts.h"
#include "support/LogRecorder.h"
#include "support/TestMain.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

using namespace zt;
using namespace zt::testing;

namespace personalresponse {

// The request is filled in because the log lines name its path.
HttpResponse answer(int status, const QByteArray& body)
{
    HttpResponse response;
    response.status = status;
    response.body = body;
    response.request = HttpRequest::get(QStringLiteral("noda/mine"));
    return response;
}

// The caller's own text. A row that expects it says that no more specific text applies to that
// refusal.
const QString kFallback = QStringLiteral("Failed to load facilities");

} // namespace personalresponse

using namespace personalresponse;

class PersonalAccountResponseTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each row of a table, not just once per test, so no row depends on the language
    // left by another.
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // An empty data column stands for an undefined result. That is not the same as a null one:
    // "data": null gives null, while a missing key gives undefined.
    void aSuccessGivesItsData_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("200 with an object")
            << 200 << QByteArray(R"({"data": {"devices": []}})") << QByteArray(R"({"devices":[]})");
        // The status decides; an envelope code inside a success is not read.
        QTest::newRow("201 with a code")
            << 201 << QByteArray(R"({"code": 5, "data": [1]})") << QByteArray("[1]");
        QTest::newRow("299, data null")
            << 299 << QByteArray(R"({"data": null})") << QByteArray("null");
        // A success without a body is no failure, although an empty body is no JSON either.
        QTest::newRow("no body") << 204 << QByteArray() << QByteArray();
        QTest::newRow("no data") << 200 << QByteArray(R"({"code": 0})") << QByteArray();
        // Valid JSON that is no object has no data to give, and this too passes without an error.
        QTest::newRow("a list for a body") << 200 << QByteArray("[1, 2]") << QByteArray();
    }
    void aSuccessGivesItsData()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, data);
        LogRecorder log;
        const QJsonValue got = unwrapPersonalAccountResponse(answer(status, body), kFallback);
        if (data.isEmpty()) {
            QVERIFY(got.isUndefined());
        } else {
            // Wrapped in brackets, as a bare null or number may not parse as a document; the first
            // element is then the expected value.
            QCOMPARE(QJsonDocument::fromJson("[" + data + "]").array().first(), got);
        }
        QVERIFY(log.matching("✗").isEmpty());
    }

    // The status says success but the body cannot be read, so this is a bad response and not a
    // refusal by the service. The caller's text is shown, and the markup is not.
    void aSuccessThatIsNoJsonFails()
    {
        LogRecorder log;
        try {
            unwrapPersonalAccountResponse(answer(200, "<html>proxy</html>"), kFallback);
            QFAIL("a page of markup read as an answer");
        } catch (const HttpFailure& failure) {
            QCOMPARE(failure.kind(), HttpFailureKind::badResponse);
            QCOMPARE(failure.message(), kFallback);
        }
        // One line and no more: the failure must not be logged twice on its way out.
        QCOMPARE(log.matching("✗ 200 noda/mine").size(), 1);
    }

    // The shown text follows the status, and for 401 the code as well; statuses without a text of
    // their own use the caller's. The code comes from the body, or is the status when the body
    // gives no number. The server's message is trimmed and kept apart, and a blank one counts as
    // absent.
    void aRefusalIsLoggedAndThrownWithItsText_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("server");
        QTest::newRow("401 with code 2")
            << 401 << QByteArray(R"({"code": 2, "message": "pin"})") << 2 << "Wrong PIN code"
            << "pin";
        // A code written as text still counts: "2" selects the PIN text just as 2 does.
        QTest::newRow("401 with code 2 as a text")
            << 401 << QByteArray(R"({"code": "2"})") << 2 << "Wrong PIN code"
            << "<none>";
        // Only code 2 means a wrong PIN; any other 401 gets the caller's text.
        QTest::newRow("401 with another code")
            << 401 << QByteArray(R"({"code": 3})") << 3 << "Failed to load facilities"
            << "<none>";
        QTest::newRow("403") << 403 << QByteArray(R"({"code": 403, "message": " Forbidden "})")
                             << 403 << "Insufficient rights for this action."
                             << "Forbidden";
        QTest::newRow("404 without a body")
            << 404 << QByteArray() << 404 << "The data was not found on the server."
            << "<none>";
        QTest::newRow("409") << 409 << QByteArray(R"({"code": 11, "message": "busy"})") << 11
                             << "The operation is not possible now: the object is not ready or "
                                "access is already granted"
                             << "busy";
        QTest::newRow("400 with a blank message")
            << 400 << QByteArray(R"({"code": 1, "message": "   "})") << 1
            << "Failed to load facilities"
            << "<none>";
        // "E42" is no number, so the code falls back to the status, 422, while the message is
        // still kept.
        QTest::newRow("a code that is no number")
            << 422 << QByteArray(R"({"code": "E42", "message": "bad"})") << 422
            << "Failed to load facilities"
            << "bad";
        // A message of the wrong type is dropped without spoiling the code beside it.
        QTest::newRow("a message that is no text")
            << 403 << QByteArray(R"({"code": 7, "message": {"a": 1}})") << 7
            << "Insufficient rights for this action."
            << "<none>";
        // Unlike on a success, a body that is no JSON is no failure of its own here: the status
        // alone makes the refusal.
        QTest::newRow("a body that is no JSON")
            << 400 << QByteArray("<h1>Bad</h1>") << 400 << "Failed to load facilities"
            << "<none>";
    }
    void aRefusalIsLoggedAndThrownWithItsText()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, code);
        QFETCH(QString, message);
        QFETCH(QString, server);
        LogRecorder log;
        try {
            unwrapPersonalAccountResponse(answer(status, body), kFallback);
            QFAIL("a refusal read as an answer");
        } catch (const PersonalAccountException& refusal) {
            QCOMPARE(refusal.statusCode(), status);
            QCOMPARE(refusal.code(), code);
            QCOMPARE(refusal.message(), message);
            QCOMPARE(refusal.serverMessage().value_or("<none>"), server);
        }
        // Without a server message the line still ends in the separator, as in "✗ 400 noda/mine
        // code=1 :: ".
        const QString line = QStringLiteral("✗ %1 noda/mine code=%2 :: %3")
                                 .arg(status)
                                 .arg(code)
                                 .arg(server == "<none>" ? QString() : server);
        QCOMPARE(log.matching("✗"), QStringList{line});
    }

    // The message comes from outside, so in the log it has to be shortened and kept on one line,
    // and on screen the text of the status replaces it.
    void aLongOrMarkedUpMessageIsLoggedOnOneLineAndNeverShown_data()
    {
        QTest::addColumn<QString>("server");
        QTest::newRow("10,000 characters") << QString(10000, u'ж');
        QTest::newRow("lines of markup")
            << QStringLiteral("<html>\n<body>\r\n<script>alert(1)</script>\u2028</body></html>");
        QTest::newRow("tabs and a NUL") << QStringLiteral("a\tb") + QChar(0) + QStringLiteral("c");
    }
    void aLongOrMarkedUpMessageIsLoggedOnOneLineAndNeverShown()
    {
        QFETCH(QString, server);
        // Built by the JSON writer, which escapes line breaks, tabs and the NUL, so they reach the
        // code under test intact inside a valid body.
        const QByteArray body =
            QJsonDocument(QJsonObject{{"code", 403}, {"message", server}}).toJson();
        LogRecorder log;
        try {
            unwrapPersonalAccountResponse(answer(403, body), kFallback);
            QFAIL("a refusal read as an answer");
        } catch (const PersonalAccountException& refusal) {
            QCOMPARE(refusal.message(), "Insufficient rights for this action.");
        }
        const QStringList lines = log.matching("✗ 403 noda/mine code=403 :: ");
        QCOMPARE(lines.size(), 1);
        const QString line = lines.first();
        // The limit covers the whole line, prefix included, while the longest message has 10,000
        // characters.
        QVERIFY(line.size() < 600);
        for (const QChar c : line) {
            // The control category covers tabs, line breaks and the NUL. U+2028 belongs to a
            // category of its own, so it is checked by name.
            QVERIFY2(c.category() != QChar::Other_Control && c != QChar::LineSeparator,
                     qPrintable(line));
        }
    }

    // Switches the language between two refusals in one test: a text fixed at start-up or kept
    // from the first throw would fail here.
    void theRefusalsSpeakTheLanguage()
    {
        setCurrentTexts(AppTextsKk);
        try {
            unwrapPersonalAccountResponse(answer(401, R"({"code": 2})"), kFallback);
            QFAIL("a refusal read as an answer");
        } catch (const PersonalAccountException& refusal) {
            QCOMPARE(refusal.message(), "PIN-код қате");
        }
        setCurrentTexts(AppTextsRu);
        try {
            unwrapPersonalAccountResponse(answer(404, ""), kFallback);
            QFAIL("a refusal read as an answer");
        } catch (const PersonalAccountException& refusal) {
            QCOMPARE(refusal.message(), "Данные не найдены на сервере.");
        }
    }
};

ZT_TEST_MAIN(PersonalAccountResponseTest)
#include "PersonalAccountResponseTest.moc"
