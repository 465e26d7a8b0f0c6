/*
 * Feeds a table of failures, each held as an exception pointer, through the three functions that
 * judge a sign-in error: whether the account is disabled, what the sign-in form shows and what the
 * two-factor form shows. The helpers build the two failure shapes, a refusal by the service and a
 * failed HTTP request. A row holds one failure with its three expected answers, so both forms are
 * checked against the same input. Expected texts are English, which is why the language is
 * switched around each row.
 */
#include "api/session/SignInErrors.h"
#include "api/ApiException.h"
#include "api/http/HttpFailure.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <stdexcept>

using namespace zt;

namespace {

const QString kDisabled = QStringLiteral("The account has been disabled by an administrator");
const QString kCouldNotSignIn = QStringLiteral("Could not sign in. Please try again.");
const QString kBadCode =
    QStringLiteral("The code is invalid or has expired. Request a new code and try again.");
const QString kNoConnection =
    QStringLiteral("No connection to the server. Check your internet connection.");
const QString kServerError =
    QStringLiteral("The server is returning an error. Please try again later.");

// The message is the console's own text, while server carries the words the service sent. They are
// separate parameters because the disabled phrase counts in the second and not in the first.
std::exception_ptr refusal(int status, const QString& message, std::optional<int> code,
                           std::optional<QString> server = std::nullopt)
{
    return std::make_exception_ptr(ApiException(status, message, code, std::move(server)));
}

// A failed request; status 0 stands for one without an answer.
std::exception_ptr requestFailure(HttpFailureKind kind, int status, const QByteArray& body = {})
{
    const HttpRequest request = HttpRequest::post(QStringLiteral("account-management/login"));
    std::optional<HttpResponse> response;
    // With status 0 the response stays empty, so the failure carries a request and no answer, as
    // in the "no connection" row.
    if (status != 0) {
        response.emplace();
        response->status = status;
        response->body = body;
        response->request = request;
    }
    return std::make_exception_ptr(HttpFailure(kind, QStringLiteral("boom"), request, response));
}

QByteArray messageBody(const QString& message)
{
    return QJsonDocument(QJsonObject{{"message", message}}).toJson(QJsonDocument::Compact);
}

} // namespace

class SignInErrorsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs this before every data row, so the texts are English whenever a message is built
    // and compared.
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void failuresReadAsTheFormShowsThem_data()
    {
        QTest::addColumn<std::exception_ptr>("failure");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<QString>("signIn");
        QTest::addColumn<QString>("twoFactor");

        // Code 3 decides alone: the status is 200, the message says something else and there are
        // no server words.
        QTest::newRow("envelope code 3 whatever the words")
            << refusal(200, "Authorisation error", 3) << true << kDisabled << kDisabled;
        QTest::newRow("the phrase with ё, in capitals")
            << refusal(401, "Invalid login or password", 1, "УЧЁТНАЯ ЗАПИСЬ ОТКЛЮЧЕНА") << true
            << kDisabled << kDisabled;
        QTest::newRow("the phrase without ё, inside a sentence")
            << refusal(403, "Authorisation error", std::nullopt, "Ваша Учетная запись отключена.")
            << true << kDisabled << kDisabled;
        // The phrase is found in the JSON body and outranks the status: a 500 alone would give the
        // server error text, as the 503 row shows.
        QTest::newRow("the phrase in an answer that failed the request")
            << requestFailure(HttpFailureKind::badResponse, 500,
                              messageBody("учётная запись отключена"))
            << true << kDisabled << kDisabled;
        // Only the service's words count, not the console's own text of the refusal.
        QTest::newRow("the phrase in the console's text only")
            << refusal(401, "учётная запись отключена", 1) << false << "учётная запись отключена"
            << kBadCode;
        // The sign-in form repeats the refusal's message, while the two-factor form replaces it
        // with the advice to request a new code.
        QTest::newRow("another envelope code")
            << refusal(401, "Invalid login or password", 1, "Неверный логин или пароль") << false
            << "Invalid login or password" << kBadCode;
        QTest::newRow("a refusal without a text")
            << refusal(400, QString(), 2) << false << kCouldNotSignIn << kBadCode;
        QTest::newRow("a server error with other words")
            << requestFailure(HttpFailureKind::badResponse, 503, messageBody("Maintenance"))
            << false << kServerError << kServerError;
        // The body is valid JSON but an array, so it has no message field to search, and status
        // 200 does not count as a server error.
        QTest::newRow("the phrase in a body that is no object")
            << requestFailure(HttpFailureKind::badResponse, 200, "[\"учётная запись отключена\"]")
            << false << kCouldNotSignIn << kCouldNotSignIn;
        QTest::newRow("no connection") << requestFailure(HttpFailureKind::connectionError, 0)
                                       << false << kNoConnection << kNoConnection;
        // An exception of a foreign type gets the general text, even though its what() holds the
        // phrase.
        QTest::newRow("any other failure")
            << std::make_exception_ptr(std::runtime_error("учётная запись отключена")) << false
            << kCouldNotSignIn << kCouldNotSignIn;
    }
    void failuresReadAsTheFormShowsThem()
    {
        QFETCH(std::exception_ptr, failure);
        QFETCH(bool, disabled);
        QFETCH(QString, signIn);
        QFETCH(QString, twoFactor);
        QCOMPARE(isAccountDisabledError(failure), disabled);
        QCOMPARE(signInErrorText(failure), signIn);
        QCOMPARE(twoFactorErrorText(failure), twoFactor);
    }
};

ZT_TEST_MAIN(SignInErrorsTest)
#include "SignInErrorsTest.moc"
