/*
 * Checks the texts made from errors: for a failed request, a failed save, the log and a bare
 * message. A data slot pairs an exception_ptr with its expected text, and where a function also
 * takes a std::exception, the test rethrows the pointer and expects the same result from that
 * form. The two user-facing functions choose differently: describeRequestError goes by HTTP status
 * and then by failure kind, describeSaveError by digits found in the error's text. Both use the
 * current texts, which are shared state, so their tests set the locale first and cleanup puts
 * Russian back.
 */
#include "api/ApiException.h"
#include "api/envelope/ErrorTextForm.h"
#include "api/envelope/RequestErrorText.h"
#include "api/envelope/SaveErrorText.h"
#include "api/http/HttpFailure.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

#include <stdexcept>

using namespace zt;

namespace {

// Handed to describeRequestError as the caller's own text and expected back unchanged, so a row
// that expects it shows that neither status nor kind had a text.
const QString kFallback = QStringLiteral("Не удалось загрузить объекты");

// status 0 stands for a failure without an answer.
std::exception_ptr failure(HttpFailureKind kind, int status,
                           const QString& message = QStringLiteral("boom"))
{
    const HttpRequest request = HttpRequest::get(QStringLiteral("objects"));
    // Stays empty for status 0, which the text form prints as "status: null".
    std::optional<HttpResponse> response;
    if (status != 0) {
        response.emplace();
        response->status = status;
        response->request = request;
    }
    // The static type here is HttpFailure, so the stored copy keeps its full type and can still be
    // told apart from other errors after a rethrow.
    return std::make_exception_ptr(HttpFailure(kind, message, request, response));
}

std::exception_ptr plain(const char* what)
{
    return std::make_exception_ptr(std::runtime_error(what));
}

// Shared by the request and save tests. The names and types must match the QFETCH calls in both.
void columns()
{
    QTest::addColumn<AppLocale>("locale");
    QTest::addColumn<std::exception_ptr>("error");
    QTest::addColumn<QString>("expected");
}

// Adds three rows for one case, named like "401, ru", so that a failure report tells which
// language is wrong.
void inEachLanguage(const char* name, const std::exception_ptr& error, const char* ru,
                    const char* kk, const char* en)
{
    QTest::addRow("%s, ru", name) << AppLocale::ru << error << QString::fromUtf8(ru);
    QTest::addRow("%s, kk", name) << AppLocale::kk << error << QString::fromUtf8(kk);
    QTest::addRow("%s, en", name) << AppLocale::en << error << QString::fromUtf8(en);
}

// For cases about which text is chosen rather than how it is worded, where one language is enough.
void inRussian(const char* name, const std::exception_ptr& error, const QString& expected)
{
    QTest::newRow(name) << AppLocale::ru << error << expected;
}

} // namespace

class RequestErrorTextsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs this after each data row, so the locale a row has set does not carry over into
    // slots that set none.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void requestError_data()
    {
        columns();
        using K = HttpFailureKind;

        // The kind is unknown in the 401 to 429 cases, so the status alone must lead to the text.
        inEachLanguage("401", failure(K::unknown, 401), "Сессия истекла — войдите заново.",
                       "Сеанс мерзімі бітті — қайта кіріңіз.",
                       "The session has expired — sign in again.");
        inEachLanguage("403", failure(K::unknown, 403), "Недостаточно прав для этого действия.",
                       "Бұл әрекетке құқық жеткіліксіз.", "Insufficient rights for this action.");
        inEachLanguage("404", failure(K::unknown, 404), "Данные не найдены на сервере.",
                       "Деректер серверде табылмады.", "The data was not found on the server.");
        inEachLanguage(
            "429", failure(K::unknown, 429), "Слишком много запросов. Подождите немного.",
            "Сұраныс тым көп. Сәл күте тұрыңыз.", "Too many requests. Please wait a moment.");
        inEachLanguage("500", failure(K::badResponse, 500),
                       "Сервер отвечает ошибкой. Попробуйте позже.",
                       "Сервер қатемен жауап беруде. Кейінірек қайталаңыз.",
                       "The server is returning an error. Please try again later.");
        inEachLanguage("connection time-out", failure(K::connectionTimeout, 0),
                       "Сервер не отвечает. Проверьте подключение к интернету.",
                       "Сервер жауап бермейді. Интернет қосылымын тексеріңіз.",
                       "The server is not responding. Check your internet connection.");
        inEachLanguage("receive time-out", failure(K::receiveTimeout, 0),
                       "Сервер слишком долго отвечает — запрос прерван. Попробуйте ещё раз.",
                       "Сервер тым ұзақ жауап беруде — сұраныс үзілді. Қайталап көріңіз.",
                       "The server is taking too long — the request was aborted. Please try "
                       "again.");
        inEachLanguage("send time-out", failure(K::sendTimeout, 0),
                       "Сервер слишком долго отвечает — запрос прерван. Попробуйте ещё раз.",
                       "Сервер тым ұзақ жауап беруде — сұраныс үзілді. Қайталап көріңіз.",
                       "The server is taking too long — the request was aborted. Please try "
                       "again.");
        inEachLanguage("connection error", failure(K::connectionError, 0),
                       "Нет связи с сервером. Проверьте подключение к интернету.",
                       "Сервермен байланыс жоқ. Интернет қосылымын тексеріңіз.",
                       "No connection to the server. Check your internet connection.");
        inEachLanguage("bad certificate", failure(K::badCertificate, 0),
                       "Не удалось установить защищённое соединение с сервером.",
                       "Сервермен қорғалған байланыс орнату мүмкін болмады.",
                       "Could not establish a secure connection to the server.");
        inEachLanguage("cancelled", failure(K::cancelled, 0), "Запрос отменён.",
                       "Сұраныс тоқтатылды.", "The request was cancelled.");

        // The status is looked at before the kind.
        inRussian("401 beats a connection time-out", failure(K::connectionTimeout, 401),
                  QStringLiteral("Сессия истекла — войдите заново."));
        inRussian("503 beats cancelled", failure(K::cancelled, 503),
                  QStringLiteral("Сервер отвечает ошибкой. Попробуйте позже."));
        // Together with 500 and 503 this shows that the server text covers the 5xx range up to its
        // end, not a few listed codes.
        inRussian("599 is a server error", failure(K::badResponse, 599),
                  QStringLiteral("Сервер отвечает ошибкой. Попробуйте позже."));
        // 400 has no text of its own, so the kind is looked at next, and a connection error has
        // one.
        inRussian("400 falls through to the kind", failure(K::connectionError, 400),
                  QStringLiteral("Нет связи с сервером. Проверьте подключение к интернету."));

        // Neither 400 nor the kind badResponse has a text. The 500 case above uses the same kind,
        // so there it is the status that decides.
        inRussian("400 with a bad response", failure(K::badResponse, 400), kFallback);
        inRussian("no answer, bad response", failure(K::badResponse, 0), kFallback);
        inRussian("no answer, unknown", failure(K::unknown, 0), kFallback);
        inRussian("envelope refusal in a 200", failure(K::unknown, 200), kFallback);
        // 402 and 499 show that a 4xx status gets a text only if it is one of those handled by
        // number.
        inRussian("402", failure(K::unknown, 402), kFallback);
        inRussian("499", failure(K::unknown, 499), kFallback);
        // describeSaveError does give the session text for an ApiException with 401; here only the
        // status of an HttpFailure counts.
        inRussian("an account failure with 401 is not an HTTP failure",
                  std::make_exception_ptr(ApiException(401, QStringLiteral("Ошибка"))), kFallback);
        // Digits in a message are not searched here, unlike in describeSaveError.
        inRussian("a plain error naming 404", plain("GET objects failed: 404"), kFallback);
        inRussian("not a std::exception", std::make_exception_ptr(404), kFallback);
        inRussian("no error", std::exception_ptr(), kFallback);
    }
    void requestError()
    {
        QFETCH(AppLocale, locale);
        QFETCH(std::exception_ptr, error);
        QFETCH(QString, expected);
        // describeRequestError takes no locale, so the texts have to be switched before it is
        // called.
        setCurrentTexts(appTextsFor(locale));

        QCOMPARE(describeRequestError(error, kFallback), expected);
        // Rethrowing a null exception_ptr is undefined behaviour, so the empty row ends here.
        if (!error)
            return;
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& caught) {
            QCOMPARE(describeRequestError(caught, kFallback), expected);
        } catch (...) {
        }
    }

    void saveError_data()
    {
        columns();
        using K = HttpFailureKind;
        // Holds no digits, so in the rows that use it a match must come from the status, the code
        // or the server text.
        const QString m = QStringLiteral("Не удалось сохранить");

        inEachLanguage("401", std::make_exception_ptr(ApiException(401, m)),
                       "Сессия истекла или токен недействителен.",
                       "Сеанс мерзімі бітті немесе токен жарамсыз.",
                       "The session has expired or the token is invalid.");
        // The digits come from the text form: an HttpFailure prints "status: 403" and an
        // ApiException its status and code, as the textForm rows show.
        inEachLanguage("403", failure(K::unknown, 403), "Недостаточно прав для операции.",
                       "Операцияға құқық жеткіліксіз.", "Insufficient rights for the operation.");
        inEachLanguage("404", failure(K::unknown, 404), "Запись или endpoint не найдены.",
                       "Жазба немесе endpoint табылмады.", "Record or endpoint not found.");
        inEachLanguage("500", failure(K::badResponse, 500), "Ошибка сервера. Попробуйте позже.",
                       "Сервер қатесі. Кейінірек қайталаңыз.",
                       "Server error. Please try again later.");
        inEachLanguage("none of the digits", plain("socket closed"),
                       "Не удалось сохранить изменения.", "Өзгерістерді сақтау мүмкін болмады.",
                       "Could not save the changes.");

        const QString forbidden = QStringLiteral("Недостаточно прав для операции.");
        const QString notFound = QStringLiteral("Запись или endpoint не найдены.");
        const QString failed = QStringLiteral("Не удалось сохранить изменения.");
        // The order of the checks decides, not the order in the text: 404 wins although 500 stands
        // first.
        inRussian("500 and 404 in one text", plain("PUT noda/7: 500 after 404"), notFound);
        // The text form holds "500/404", so the code after the slash is searched as well and 404
        // wins again.
        inRussian("an answer 500 with code 404", std::make_exception_ptr(ApiException(500, m, 404)),
                  notFound);
        // 401 is checked before 403, whichever comes first in the text.
        inRussian("403 and 401 in one text", plain("403 then 401"),
                  QStringLiteral("Сессия истекла или токен недействителен."));
        // There is no status here; "4031" matches because 403 is looked for as a plain substring,
        // not as a whole number.
        inRussian("the digits inside the message", failure(K::unknown, 0, "Ошибка 4031"),
                  forbidden);
        // Status 400 and code 7 match nothing. The 403 is found in the server's text, which the
        // text form puts in brackets at its end.
        inRussian("the digits in a server message",
                  std::make_exception_ptr(ApiException(400, m, 7, QStringLiteral("code 403"))),
                  forbidden);
        // Only the digits 500 lead to the server text, so 503 ends in the general one, whereas
        // describeRequestError calls it a server error.
        inRussian("503 holds none of them", failure(K::badResponse, 503), failed);
        // The kind plays no part for a save: the same time-out has its own text in
        // describeRequestError.
        inRussian("a time-out without an answer", failure(K::receiveTimeout, 0), failed);
        // A thrown int has no text to search, so even the value 401 gives the general text.
        inRussian("not a std::exception", std::make_exception_ptr(401), failed);
        inRussian("no error", std::exception_ptr(), failed);
    }
    void saveError()
    {
        QFETCH(AppLocale, locale);
        QFETCH(std::exception_ptr, error);
        QFETCH(QString, expected);
        setCurrentTexts(appTextsFor(locale));

        QCOMPARE(describeSaveError(error), expected);
        // The null pointer has been checked through the pointer form above; it must not reach the
        // rethrow.
        if (!error)
            return;
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& caught) {
            QCOMPARE(describeSaveError(caught), expected);
        } catch (...) {
        }
    }

    void textForm_data()
    {
        QTest::addColumn<std::exception_ptr>("error");
        QTest::addColumn<QString>("expected");
        const QString m = QStringLiteral("Сервер недоступен");
        QTest::newRow("HTTP failure with an answer")
            << failure(HttpFailureKind::badResponse, 503, m)
            << "HttpFailure(HttpFailureKind.badResponse, status: 503): Сервер недоступен";
        QTest::newRow("HTTP failure without an answer")
            << failure(HttpFailureKind::connectionError, 0, m)
            << "HttpFailure(HttpFailureKind.connectionError, status: null): Сервер недоступен";
        // The form is status/code, then the message, then the server's text in brackets.
        QTest::newRow("account failure")
            << std::make_exception_ptr(ApiException(404, m, 7, QStringLiteral("not found")))
            << "ApiException(404/7): Сервер недоступен [server: not found]";
        // A plain error gives its what() alone, with no type name in front. The bytes must be read
        // as UTF-8 or the Cyrillic text would be garbled.
        QTest::newRow("plain error read as UTF-8")
            << plain("Ошибка записи: 500") << "Ошибка записи: 500";
        // An error that is not a std::exception gives an empty text, just as no error does, so
        // callers cannot tell the two apart.
        QTest::newRow("not a std::exception") << std::make_exception_ptr(500) << QString();
        QTest::newRow("no error") << std::exception_ptr() << QString();
    }
    void textForm()
    {
        QFETCH(std::exception_ptr, error);
        QFETCH(QString, expected);
        QCOMPARE(errorTextForm(error), expected);
        if (!error)
            return;
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& caught) {
            QCOMPARE(errorTextForm(caught), expected);
        } catch (...) {
        }
    }

    void loggedText_data()
    {
        QTest::addColumn<std::exception_ptr>("error");
        QTest::addColumn<QString>("expected");
        QTest::newRow("HTTP failure by its text form")
            << failure(HttpFailureKind::badResponse, 503, QStringLiteral("Сервер недоступен"))
            << "HttpFailure(HttpFailureKind.badResponse, status: 503): Сервер недоступен";
        QTest::newRow("plain error") << plain("disk full") << "disk full";
        // Where errorTextForm would give an empty text, the log gets fixed words instead, so a log
        // line is not left without a cause.
        QTest::newRow("not a std::exception")
            << std::make_exception_ptr(500) << "неизвестная ошибка";
        QTest::newRow("no error") << std::exception_ptr() << "неизвестная ошибка";
    }
    void loggedText()
    {
        QFETCH(std::exception_ptr, error);
        QFETCH(QString, expected);
        QCOMPARE(loggedErrorText(error), expected);
    }

    void messageText_data()
    {
        QTest::addColumn<std::exception_ptr>("error");
        QTest::addColumn<QString>("expected");
        // Expected from the form that is given a function for ApiException; "expected" is for the
        // form without one.
        QTest::addColumn<QString>("byItsPart");
        const QString m = QStringLiteral("Сервер недоступен");
        // With an empty message the text form ends right after the colon and blank, and that
        // trailing blank is part of the comparison.
        const QString bare = QStringLiteral("HttpFailure(HttpFailureKind.connectionError, "
                                            "status: null): ");
        QTest::newRow("a failure by its message")
            << std::make_exception_ptr(ApiException(404, m, 7, QStringLiteral("not found"))) << m
            << "status 404";
        // An HttpFailure is not an ApiException, so the function is not used and both columns hold
        // the same text.
        QTest::newRow("a failure without one by its text form")
            << failure(HttpFailureKind::connectionError, 0, QString()) << bare << bare;
        QTest::newRow("plain error read as UTF-8") << plain("Ошибка записи") << "Ошибка записи"
                                                   << "Ошибка записи";
    }
    void messageText()
    {
        QFETCH(std::exception_ptr, error);
        QFETCH(QString, expected);
        QFETCH(QString, byItsPart);
        // There is neither a null check nor a catch for other types here, so each row must hold a
        // std::exception.
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& caught) {
            QCOMPARE(errorMessageText(caught), expected);
            // Only the kind asked for is told by its part; any other error as without it.
            const auto status = [](const ApiException& api) {
                return QStringLiteral("status ") + QString::number(api.statusCode());
            };
            QCOMPARE(errorMessageText<ApiException>(caught, status), byItsPart);
        }
    }
};

// The moc output is included after this because the Q_OBJECT class is defined in a source file and
// not in a header.
ZT_TEST_MAIN(RequestErrorTextsTest)
#include "RequestErrorTextsTest.moc"
