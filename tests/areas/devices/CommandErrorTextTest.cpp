/*
 * Checks which sentence describeCommandError gives the user for a failed device command. The
 * helpers wrap an HTTP answer, or a failure without one, in an exception pointer, and the data
 * table pairs each failure with its expected English text. Together the rows pin the order of the
 * rules: the refusal text of a 409, then a status held by the exception or found in its message,
 * then the kind of failure, and last a general sentence. The current texts are shared state, so
 * each test sets its language before asking.
 */
#include "areas/devices/CommandErrorText.h"
#include "api/ApiException.h"
#include "api/http/HttpFailure.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

#include <stdexcept>

using namespace zt;

// QTest stores column values by meta type, so Qt has to know this type before it can be a column.
Q_DECLARE_METATYPE(std::exception_ptr)

namespace command_error_test {

// The device name goes only into the request path, while the status stands in both the response
// and the message. A row can thus put misleading digits into the path alone.
std::exception_ptr answered(int status, const QByteArray& body = {},
                            const QString& device = QStringLiteral("d"))
{
    HttpResponse response;
    response.status = status;
    response.body = body;
    return std::make_exception_ptr(
        HttpFailure(HttpFailureKind::badResponse,
                    QStringLiteral("Embrix command failed: HTTP ") + QString::number(status),
                    HttpRequest::post("api/v1/devices/" + device + "/reboot"), response));
}

// With no response there is no status field to read, which leaves the kind and the message to
// decide the text.
std::exception_ptr unanswered(HttpFailureKind kind, const QString& message = QStringLiteral("x"),
                              const QString& device = QStringLiteral("d"))
{
    return std::make_exception_ptr(
        HttpFailure(kind, message, HttpRequest::post("noda/" + device + "/reboot")));
}

} // namespace command_error_test

using namespace command_error_test;

class CommandErrorTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after each data row as well, so a language set by one row does not carry
    // over to the next.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void failuresBecomeTheUsersText_data()
    {
        QTest::addColumn<std::exception_ptr>("error");
        QTest::addColumn<QString>("text");
        const QString session = "The session has expired or the token is invalid.";
        const QString rights = "Insufficient rights to perform the operation.";
        const QString notFound = "Device or command not found.";
        const QString server = "Server error. Please try again later.";
        const QString connection = "Connection error.";
        const QString other = "Could not execute the command.";
        QTest::newRow("401") << answered(401) << session;
        QTest::newRow("403") << answered(403) << rights;
        QTest::newRow("404") << answered(404) << notFound;
        QTest::newRow("500") << answered(500) << server;
        QTest::newRow("503") << answered(503) << server;
        QTest::newRow("400") << answered(400) << other;
        QTest::newRow("409 without zones")
            << answered(409) << QStringLiteral("The device rejected the command.");
        // The zone comes as a single number here and as the array "zones" in a later row; both
        // must end in the same sentence.
        QTest::newRow("409 naming a zone") << answered(409, R"({"data": {"zone": 3}})")
                                           << QStringLiteral("Not armed: zone 3 is not ready.");
        QTest::newRow("connection timeout")
            << unanswered(HttpFailureKind::connectionTimeout) << connection;
        QTest::newRow("receive timeout")
            << unanswered(HttpFailureKind::receiveTimeout) << connection;
        QTest::newRow("refused") << unanswered(HttpFailureKind::connectionError) << connection;
        // Not a failure to reach the service: only its text can still tell something.
        QTest::newRow("send timeout") << unanswered(HttpFailureKind::sendTimeout) << other;
        QTest::newRow("cancelled, status in its text")
            << unanswered(HttpFailureKind::cancelled, "gateway said 500") << server;
        QTest::newRow("api refusal by its status")
            << std::make_exception_ptr(ApiException(403, "Нет доступа")) << rights;
        // A plain exception has no status field, so the 401 can only come from what().
        QTest::newRow("plain error naming 401")
            << std::make_exception_ptr(std::runtime_error("HTTP 401")) << session;
        QTest::newRow("plain error naming 404")
            << std::make_exception_ptr(std::runtime_error("got 404")) << notFound;
        QTest::newRow("plain error")
            << std::make_exception_ptr(std::runtime_error("boom")) << other;
        // An int is no std::exception, so a handler for that type misses it and a catch-all has to
        // answer.
        QTest::newRow("not a std::exception") << std::make_exception_ptr(42) << other;
        // The text rule reads what the failure says, not where the request went.
        QTest::newRow("400 for a device named N4031") << answered(400, {}, "N4031") << other;
        QTest::newRow("400 for a device named 500x") << answered(400, {}, "500x") << other;
        // Port 40401 contains 404 and N4031 contains 403, yet neither is a status, so the general
        // sentence is expected.
        QTest::newRow("transport text naming the address")
            << unanswered(HttpFailureKind::unknown,
                          "Error transferring https://127.0.0.1:40401/api/v1/noda/N4031/reboot"
                          " - server replied: Bad Request",
                          "N4031")
            << other;
        // Port 5000 and N4031 must be passed over again, while the 404 after the address counts.
        QTest::newRow("transport text naming the address and a status")
            << unanswered(HttpFailureKind::unknown,
                          "Error transferring https://127.0.0.1:5000/api/v1/noda/N4031/reboot"
                          " - server replied: 404",
                          "N4031")
            << notFound;
        QTest::newRow("the path in a message")
            << unanswered(HttpFailureKind::unknown, "refused noda/N5001/reboot", "N5001") << other;
        // The refusal text comes before any status, and a status before the kind of failure.
        QTest::newRow("409 for a device named N4031")
            << answered(409, R"({"data": {"zones": [2]}})", "N4031")
            << QStringLiteral("Not armed: zone 2 is not ready.");
        // The 502 is taken from the exception itself, since the text holds no digits, and gets the
        // same sentence as 500 and 503.
        QTest::newRow("api refusal 500 without the number in its text")
            << std::make_exception_ptr(ApiException(502, "Шлюз")) << server;
        QTest::newRow("api refusal 400 naming 403 in no text")
            << std::make_exception_ptr(ApiException(400, "bad")) << other;
        // Rethrowing a null exception pointer is undefined behaviour, so null has to be answered
        // before any rethrow.
        QTest::newRow("none") << std::exception_ptr() << other;
    }
    void failuresBecomeTheUsersText()
    {
        QFETCH(std::exception_ptr, error);
        QFETCH(QString, text);
        setCurrentTexts(AppTextsEn);
        QCOMPARE(describeCommandError(error), text);
    }

    void textFollowsTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("ru") << 0 << "Устройство или команда не найдены.";
        QTest::newRow("kk") << 1 << "Құрылғы немесе команда табылмады.";
        QTest::newRow("en") << 2 << "Device or command not found.";
    }
    void textFollowsTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, text);
        // The same 404 is described each time, so only the language can change the result; 0 and 1
        // pick Russian and Kazakh, any other number English.
        setCurrentTexts(language == 0 ? AppTextsRu : language == 1 ? AppTextsKk : AppTextsEn);
        QCOMPARE(describeCommandError(answered(404)), text);
    }
};

// The Q_OBJECT class is defined in this .cpp, so moc's output is included after it to have its
// meta-object code compiled.
ZT_TEST_MAIN(CommandErrorTextTest)
#include "CommandErrorTextTest.moc"
