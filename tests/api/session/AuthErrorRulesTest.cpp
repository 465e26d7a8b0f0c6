/*
 * Checks how a 401 answer is turned into the reason a session ended, or into no reason. A header
 * value that is not blank decides by itself; the message in a JSON body counts when the header is
 * missing or blank. The responses are built by hand, so no server or session takes part.
 */
#include "api/session/AuthRefreshInterceptor.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

using namespace zt;

class AuthErrorRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each data row too, so the English or Kazakh texts do not leak into the next test.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void answerSaysWhySessionEnded_data()
    {
        QTest::addColumn<QByteArray>("headerName");
        QTest::addColumn<QByteArray>("headerValue");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("reason");
        const QString disabled = "The account has been disabled by an administrator";
        const QString revoked = "The session was ended by an administrator. Please sign in again.";
        QTest::newRow("revoked") << QByteArray("X-Auth-Error") << QByteArray("SESSION_REVOKED")
                                 << QByteArray() << revoked;
        QTest::newRow("lower-case name, padded value")
            << QByteArray("x-auth-error") << QByteArray("  ACCOUNT_BLOCKED ") << QByteArray()
            << disabled;
        // The same message gives a reason when the header is blank, so an empty result here shows
        // that the body was not consulted.
        QTest::newRow("other value wins over the body")
            << QByteArray("X-Auth-Error") << QByteArray("TOKEN_EXPIRED")
            << QByteArray(R"({"message":"Учётная запись отключена"})") << QString();
        QTest::newRow("blank header falls back to the body")
            << QByteArray("X-Auth-Error") << QByteArray("   ")
            << QByteArray(R"({"message":"УЧЁТНАЯ ЗАПИСЬ ОТКЛЮЧЕНА"})") << disabled;
        // Matching tolerates е for ё, another letter case and a trailing exclamation mark, so it
        // cannot be a plain comparison.
        QTest::newRow("body without ё")
            << QByteArray() << QByteArray()
            << QByteArray(R"({"message":"учетная запись отключена!"})") << disabled;
        QTest::newRow("plain 401") << QByteArray() << QByteArray()
                                   << QByteArray(R"({"message":"Unauthorized"})") << QString();
        // The phrase matches, but it is not the message of a JSON object and therefore gives no
        // reason.
        QTest::newRow("body not json")
            << QByteArray() << QByteArray() << QByteArray("учётная запись отключена") << QString();
    }
    void answerSaysWhySessionEnded()
    {
        QFETCH(QByteArray, headerName);
        QFETCH(QByteArray, headerValue);
        QFETCH(QByteArray, body);
        QFETCH(QString, reason);
        setCurrentTexts(AppTextsEn);
        HttpResponse response;
        response.status = 401;
        // An empty name means no header at all, which differs from the row whose header is present
        // but blank.
        if (!headerName.isEmpty())
            response.headers.append(qMakePair(headerName, headerValue));
        response.body = body;
        QCOMPARE(AuthRefreshInterceptor::authErrorFromResponse(response).value_or(QString()),
                 reason);
    }

    void reasonComesInTheCurrentLanguage()
    {
        HttpResponse response;
        response.status = 401;
        response.headers.append(
            qMakePair(QByteArray("X-Auth-Error"), QByteArray("SESSION_REVOKED")));
        setCurrentTexts(AppTextsKk);
        QCOMPARE(AuthRefreshInterceptor::authErrorFromResponse(response),
                 QString("Сеансты әкімші аяқтады. Қайта кіріңіз."));
    }
};

ZT_TEST_MAIN(AuthErrorRulesTest)
#include "AuthErrorRulesTest.moc"
