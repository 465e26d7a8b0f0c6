/*
 * Checks the rules for addresses and for what reaches the log: ids are encoded into a single path
 * segment, paths that would reach another address are refused, and credentials are masked in
 * logged URLs and bodies. It also covers which service URLs a configuration accepts and how the
 * API bases are built from them. The functions are called directly with literal input, and no
 * client is created and nothing is sent. The masking tests look both ways, at what must vanish and
 * at what must remain, so blanking a whole line would fail as well.
 */
#include "api/config/ServiceConfig.h"
#include "api/http/HttpClient.h"
#include "api/http/LoggableBody.h"
#include "api/http/LoggingInterceptor.h"
#include "api/http/PathSegment.h"
#include "support/TestMain.h"

using namespace zt;

class AddressRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void idsStayOneSegment_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("segment");
        QTest::newRow("plain") << "hub-42"
                               << "hub-42";
        // The dots may stay because the encoded slashes no longer separate anything: a%2F..%2Fb is
        // one segment and cannot climb.
        QTest::newRow("slash") << "a/../b"
                               << "a%2F..%2Fb";
        QTest::newRow("query and fragment") << "x?y=1#z"
                                            << "x%3Fy%3D1%23z";
        // The percent sign itself must be encoded, or an id such as a%2Fb would pass for one
        // already encoded and decode to a different id.
        QTest::newRow("percent") << "100%"
                                 << "100%25";
        QTest::newRow("blank") << "a b"
                               << "a%20b";
        // Encoding works on UTF-8 bytes: six letters of two bytes each give twelve escapes.
        QTest::newRow("cyrillic") << "объект"
                                  << "%D0%BE%D0%B1%D1%8A%D0%B5%D0%BA%D1%82";
    }
    void idsStayOneSegment()
    {
        QFETCH(QString, id);
        QFETCH(QString, segment);
        QCOMPARE(pathSegment(id), segment);
    }

    // What no id may bring into a path, however it is encoded; a blank inside a name is fine.
    void pathsThatNameNothingAreNeverSent_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("sent");
        QTest::newRow("plain") << "web/incidents/inc-1/take/work" << true;
        QTest::newRow("a blank inside a name") << "../../media/a%20b.png" << true;
        // Climbing at the very start is allowed. Against a base such as /api/v1/, which
        // basesSitBelowTheServiceHost expects, this path resolves to /media/a.png.
        QTest::newRow("climbing from the base") << "../../media/a.png" << true;
        // %2E%2E is an encoded dot dot. After a real segment it would cancel noda and change the
        // target, so the check has to look at decoded segments.
        QTest::newRow("a dot dot inside") << "noda/%2E%2E/reboot" << false;
        QTest::newRow("an encoded line break") << "noda/n-1%0D%0AX-Injected:%201/reboot" << false;
        QTest::newRow("a bare line break") << "noda/n-1\r\nX/reboot" << false;
        QTest::newRow("an encoded NUL") << "noda/n-1%00/reboot" << false;
        // Blanks are fine within a name, as in a%20b.png above, but a segment of nothing else
        // names no object.
        QTest::newRow("a segment of blanks alone") << "noda/%20%20/reboot" << false;
        QTest::newRow("a bare blank alone") << "noda/ /reboot" << false;
    }
    void pathsThatNameNothingAreNeverSent()
    {
        QFETCH(QString, path);
        QFETCH(bool, sent);
        const auto refusal = HttpClient::unsafeRequest(HttpRequest::post(path));
        // The refusal holds a reason exactly when the path must not be sent, so its presence has
        // to be the opposite of the flag. The reason, or "sent", is printed on a mismatch.
        QVERIFY2(bool(refusal) != sent, qPrintable(refusal.value_or("sent")));
    }

    void logLinesHideCredentialsInQueries_data()
    {
        QTest::addColumn<QString>("key");
        // The upper-case entry demands matching without regard to case. A code is masked in a
        // query, whereas loggedBodiesHideCredentials expects a code in a JSON body to stay
        // readable as a result code.
        for (const char* key :
             {"token", "accessToken", "refreshToken", "mfaToken", "password", "code", "PASSWORD"})
            QTest::newRow(key) << QString::fromLatin1(key);
    }
    void logLinesHideCredentialsInQueries()
    {
        QFETCH(QString, key);
        // The key sits between two harmless parameters, so masking that runs on past the next &
        // would lose x=1 and fail.
        const QString line =
            loggableUrl(QUrl("wss://h.test/alerts?companyId=c-1&" + key + "=eyJ.secret-77&x=1"));
        QVERIFY2(!line.contains("eyJ.secret-77"), qPrintable(line));
        // The name of the parameter stays in the line, so a reader can still see that a credential
        // was sent.
        QVERIFY2(line.contains(key + "="), qPrintable(line));
        QVERIFY(line.contains("companyId=c-1"));
        QVERIFY(line.contains("x=1"));
    }

    void loggedBodiesHideCredentials_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("shown");
        // What the line must not show; a secret that is a number has no marker of its own.
        QTest::addColumn<QString>("hidden");
        QTest::newRow("tokens inside data")
            << QByteArray(
                   R"({"data":{"accessToken":"eyJ.secret-77","refreshToken":"eyJ.secret-77"},"code":0})")
            << QStringList{"\"code\":0", "accessToken"} << QString("secret-77");
        QTest::newRow("a password in a list")
            << QByteArray(R"([{"username":"op","password":"secret-77"}])")
            << QStringList{"\"username\":\"op\""} << QString("secret-77");
        QTest::newRow("a token beside a result code")
            << QByteArray(R"({"mfaToken":"secret-77","code":"C-12"})") << QStringList{"C-12"}
            << QString("secret-77");
        // This is not valid JSON, and the last value has no closing quote. Masking that relied on
        // parsing the body, or on finding the end of the text, would let the secret through.
        QTest::newRow("json cut short")
            << QByteArray("{\"data\":{\"accessToken\":\"secret-77\",\"refreshToken\":\"secret-77")
            << QStringList{"accessToken"} << QString("secret-77");
        QTest::newRow("a form body") << QByteArray("user=op&password=secret-77&x=1")
                                     << QStringList{"user=op", "x=1"} << QString("secret-77");
        QTest::newRow("a device user's pin as text")
            << QByteArray(R"({"pin":"secret-77"})") << QStringList{"\"pin\""}
            << QString("secret-77");
        // A number has no quotes around it, so a rule that looks for quoted values would miss it.
        QTest::newRow("a pin as a number") << QByteArray(R"({"pin":770077,"userNum":7})")
                                           << QStringList{"\"userNum\":7"} << QString("770077");
        // Card keys appear as tmCard, tmCardId and TMKEY in separate elements, so masking must
        // cover these spellings, ignore case and go on past the first match.
        QTest::newRow("users list with cards under each name")
            << QByteArray("{\"data\":[{\"userNum\":1,\"tmCard\":\"secret-77\",\"name\":\"Guard\"},"
                          "{\"userNum\":2,\"tmCardId\":\"secret-77\"},"
                          "{\"userNum\":3,\"TMKEY\":\"secret-77\"}]}")
            << QStringList{"\"name\":\"Guard\"", "\"userNum\":3", "tmCardId"}
            << QString("secret-77");
        QTest::newRow("a user saved with its card and pin, cut short")
            << QByteArray("{\"name\":\"Guard\",\"tmCard\":\"secret-77\",\"pin\":\"secret-77")
            << QStringList{"\"name\":\"Guard\"", "tmCard"} << QString("secret-77");
        QTest::newRow("a pin in a form body") << QByteArray("user=7&pin=secret-77&tmCard=secret-77")
                                              << QStringList{"user=7"} << QString("secret-77");
    }
    void loggedBodiesHideCredentials()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, shown);
        QFETCH(QString, hidden);
        const QString line = loggableBody(body);
        QVERIFY2(!line.contains(hidden), qPrintable(line));
        for (const QString& part : shown)
            QVERIFY2(line.contains(part), qPrintable(line));
    }

    void loggedBodiesAreCut()
    {
        // The body has 12 + 100000 + 2 = 100014 bytes, so the line must end in "(100014 bytes in
        // all)". That note takes 21 characters, well within the 64 allowed above the limit.
        const QByteArray body = QByteArray(R"({"message":")") + QByteArray(100000, 'x') + "\"}";
        const QString line = loggableBody(body);
        QVERIFY(line.size() < kLoggedBodyLimit + 64);
        QVERIFY2(line.endsWith(QString("(%1 bytes in all)").arg(body.size())),
                 qPrintable(line.right(40)));
    }

    void logLinesDropUserInfo()
    {
        // The user name and password before the host go, while the harmless query stays as it was.
        QCOMPARE(loggableUrl(QUrl("https://u:p@h.test/a?b=c")), QString("https://h.test/a?b=c"));
    }

    void plainHttpOnlyForLoopback_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("release");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https") << "https://api.example/" << true << true;
        QTest::newRow("http loopback") << "http://127.0.0.1:8080/" << false << true;
        QTest::newRow("http localhost") << "http://localhost:8080/" << false << true;
        QTest::newRow("http ipv6 loopback") << "http://[::1]:8080/" << false << true;
        QTest::newRow("http other loopback") << "http://127.3.0.9/" << false << true;
        QTest::newRow("http elsewhere") << "http://api.example/" << false << false;
        // A private network address is still another machine, so plain http is refused as for a
        // public host.
        QTest::newRow("http private range") << "http://192.168.1.5/" << false << false;
        // The same address passes above when release is false. In a release build even loopback
        // needs https.
        QTest::newRow("release refuses http") << "http://127.0.0.1:8080/" << true << false;
        QTest::newRow("other scheme") << "ftp://api.example/" << false << false;
        QTest::newRow("no host") << "https:///x" << false << false;
    }
    void plainHttpOnlyForLoopback()
    {
        QFETCH(QString, url);
        QFETCH(bool, release);
        QFETCH(bool, accepted);
        ServiceConfig config;
        config.serviceUrl = QUrl(url);
        // problem() returns a reason or nothing, so an accepted URL is one without a reason.
        QCOMPARE(!config.problem(release).has_value(), accepted);
    }

    void basesSitBelowTheServiceHost()
    {
        ServiceConfig config;
        // The service URL has no slash at its end, yet both bases must have one: when a relative
        // path is resolved against a URL, whatever follows the last slash is replaced, so v1 would
        // be lost.
        config.serviceUrl = QUrl("https://api.example");
        config.commandBasePath = "embrix-backend/";
        QCOMPARE(config.apiBase(), QUrl("https://api.example/api/v1/"));
        QCOMPARE(config.commandBase(), QUrl("https://api.example/embrix-backend/"));
    }
};

ZT_TEST_MAIN(AddressRulesTest)
#include "AddressRulesTest.moc"
