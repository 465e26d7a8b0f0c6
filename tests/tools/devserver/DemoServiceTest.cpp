/*
 * Runs the demo service on a local TLS server and checks its account, session, company and profile
 * calls through a real HTTP client. init() builds a server, service and client for each test or
 * data row, so blocked accounts, spent tokens and new companies do not leak into the next. Most
 * tests sign in through signIn(), make a call with the access token, and then use profile() or
 * refresh() to see whether a session still holds. Time comes from m_now, which stands still unless
 * a test moves it, so lifetimes can be checked to the millisecond without waiting.
 */
#include "devserver/DemoService.h"
#include "TestClient.h"
#include "devserver/DevPki.h"
#include "devserver/DevServer.h"
#include "support/DemoAccounts.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QMessageAuthenticationCode>

#include <memory>

using namespace zt::dev;
using zt::testing::kOperator;
using zt::testing::kOwner;
using namespace std::chrono_literals;

namespace {

// The service signs with this key, and tokensCarryTheClaims() computes the signature again from
// it, so both must use the same bytes.
const QByteArray kSigningKey = "demo-service-test-key";
const QString kHead = QStringLiteral("head@zorvel.test");
// This account is added in init() for the sign-in rows about a disabled account.
const QString kDisabled = QStringLiteral("off@zorvel.test");

// Refusals are compared with these objects as a whole, so an added field or a changed message
// fails the tests.
const QJsonObject kUnauthorized{{QStringLiteral("code"), 401},
                                {QStringLiteral("message"), QStringLiteral("Unauthorized")}};
const QJsonObject kInvalidRefresh{
    {QStringLiteral("code"), 401},
    {QStringLiteral("message"), QStringLiteral("Invalid refresh token")}};

// Both strings are empty when the sign-in did not go through, so a test that needs a session fails
// at its first check of a claim or status.
struct Tokens
{
    QString access;
    QString refresh;
};

// Decoded here rather than by the service, so a token the service misreads itself is caught.
QJsonObject tokenPart(const QString& token, int part)
{
    // A compact token has three dot-separated parts: header, payload and signature. Anything else
    // gives an empty object, which keeps the index below in range and makes the claim checks fail.
    const QList<QByteArray> parts = token.toLatin1().split('.');
    if (parts.size() != 3)
        return {};
    return QJsonDocument::fromJson(
               QByteArray::fromBase64(parts[part], QByteArray::Base64UrlEncoding))
        .object();
}

// Part 1 is the payload; part 0 holds the algorithm. The signature is not checked here.
QJsonObject claimsOf(const QString& token)
{
    return tokenPart(token, 1);
}

// Lets key sets be compared whatever order they were built in; the expected list has to be sorted
// the same way.
QStringList sortedKeys(const QJsonObject& object)
{
    QStringList keys = object.keys();
    keys.sort();
    return keys;
}

} // namespace

class DemoServiceTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DevServer> m_server;
    std::unique_ptr<DemoService> m_demo;
    std::unique_ptr<TestClient> m_client;
    // The service's clock reads this member through the lambda set in init(), so assigning to it
    // moves the service's time at once.
    QDateTime m_now;

    QUrl api(const QString& path) const { return m_server->url(QStringLiteral("api/v1/") + path); }

    // An empty bearer is the default because signing in and refreshing happen without an access
    // token.
    ClientReply post(const QString& path, const QJsonObject& body, const QString& bearer = {})
    {
        return m_client->sendJson("POST", api(path), body, bearer);
    }

    // The token travels in the JSON body, not in a header, and the value is sent untouched. A
    // caller that wants success must put "Bearer " in front of it, even here.
    ClientReply refresh(const QString& value)
    {
        return post(QStringLiteral("account-management/refresh"),
                    {{QStringLiteral("refreshToken"), value}});
    }

    // Serves mostly as a probe: 200 means the access token is still good, 401 that it is not.
    ClientReply profile(const QString& access)
    {
        return m_client->get(api(QStringLiteral("web/user/get")), access);
    }

    // Through the second factor too, where the account has one.
    Tokens signIn(const QString& login)
    {
        // The password and the second-factor code are read from the service's own record, so
        // callers need only the login, including for accounts registered during a test.
        const auto account = m_demo->account(login);
        if (!account)
            return {};
        QJsonObject body = post(QStringLiteral("account-management/login-employee"),
                                {{QStringLiteral("username"), login},
                                 {QStringLiteral("password"), account->password}})
                               .json();
        // An account with a second factor gets no tokens from the first call, only an mfaToken.
        // The second answer replaces the first, so the return below reads the tokens from the same
        // two keys either way.
        if (body[u"mfaRequired"].toBool()) {
            body = post(QStringLiteral("account-management/login/2fa"),
                        {{QStringLiteral("mfaToken"), body[u"mfaToken"]},
                         {QStringLiteral("code"), account->secondFactorCode}})
                       .json();
        }
        // Missing keys turn into empty strings, so a refused sign-in gives empty tokens, not an
        // error.
        return {body[u"accessToken"].toString(), body[u"refreshToken"].toString()};
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Checked once up front: a failure here stops the whole run, since no server could be
        // started without certificates.
        QVERIFY2(DevPki::forTests().isValid(), qPrintable(DevPki::forTests().errorString()));
    }

    void init()
    {
        m_now = QDateTime::currentDateTimeUtc();
        // The server presents the trusted identity, and the client below is given the CA
        // certificate that goes with it, so the TLS handshake can succeed without touching the
        // system's certificate store.
        m_server = std::make_unique<DevServer>(DevPki::forTests().trusted().serverIdentity());
        m_demo = std::make_unique<DemoService>(kSigningKey);
        // The lambda holds this, not a copy of the time, which is why later changes to m_now are
        // seen.
        m_demo->withDemoData().setClock([this] { return m_now; });
        // An extra account beside the demo ones, a member of c-100. Its password must stay "off",
        // since signIn_data() has one row with that password and one with another.
        m_demo->addAccount({kDisabled,
                            QStringLiteral("off"),
                            {},
                            QStringLiteral("Отключённый"),
                            QStringLiteral("Пользователь"),
                            {},
                            {},
                            QStringLiteral("OPERATOR"),
                            {QStringLiteral("c-100")},
                            {},
                            true});
        // The routes are installed before the server listens, so the first request already finds
        // them.
        m_demo->install(*m_server);
        QVERIFY(m_server->listen());
        m_client = std::make_unique<TestClient>(
            QList<QSslCertificate>{DevPki::forTests().trusted().caCertificate});
    }

    void cleanup()
    {
        // The order matters. The members would be destroyed in reverse order of declaration, the
        // service before the server, so the server is reset by hand first and cannot pass a
        // request to a service that is gone.
        m_client.reset();
        m_server.reset();
        m_demo.reset();
    }

    void signIn_data()
    {
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("status");
        // The body has exactly these keys: the fixed values, and any tokens, non-empty.
        QTest::addColumn<QJsonObject>("fixed");
        QTest::addColumn<QStringList>("tokens");

        const QStringList pair{QStringLiteral("accessToken"), QStringLiteral("refreshToken")};
        const QJsonObject signedIn{{QStringLiteral("code"), 0}};
        const QJsonObject wrong{
            {QStringLiteral("code"), 1},
            {QStringLiteral("message"), QStringLiteral("Неверный логин или пароль")}};

        QTest::newRow("operator") << kOperator << "operator" << 200 << signedIn << pair;
        QTest::newRow("head of operators") << kHead << "head" << 200 << signedIn << pair;
        // The owner's first answer has neither a code nor tokens, just the flag and the mfaToken
        // for the next step.
        QTest::newRow("second factor")
            << kOwner << "owner" << 200 << QJsonObject{{QStringLiteral("mfaRequired"), true}}
            << QStringList{QStringLiteral("mfaToken")};
        // The wrong password differs from the right one only in the case of its first letter. An
        // unknown user gets the very same answer, so a caller cannot learn from it which logins
        // exist.
        QTest::newRow("wrong password") << kOperator << "Operator" << 401 << wrong << QStringList();
        QTest::newRow("unknown user") << "nobody@zorvel.test"
                                      << "operator" << 401 << wrong << QStringList();
        // With the right password the refusal comes as HTTP 200 and a code of 3 in the body, so a
        // client that looks only at the status would take it for a success.
        QTest::newRow("disabled account")
            << kDisabled << "off" << 200
            << QJsonObject{{QStringLiteral("code"), 3},
                           {QStringLiteral("message"), QStringLiteral("Учётная запись отключена")}}
            << QStringList();
        // Whether an account is disabled is no business of someone without its password.
        QTest::newRow("disabled account, wrong password")
            << kDisabled << "on" << 401 << wrong << QStringList();
    }
    void signIn()
    {
        QFETCH(QString, username);
        QFETCH(QString, password);
        QFETCH(int, status);
        QFETCH(QJsonObject, fixed);
        QFETCH(QStringList, tokens);

        const ClientReply reply =
            post(QStringLiteral("account-management/login-employee"),
                 {{QStringLiteral("username"), username}, {QStringLiteral("password"), password}});

        QCOMPARE(reply.status, status);
        const QJsonObject body = reply.json();
        // Checking the full set of keys also catches extra ones. For the operator the expected set
        // is accessToken, code and refreshToken, so a stray message or mfaToken would fail the
        // row.
        QStringList keys = fixed.keys() + tokens;
        keys.sort();
        QCOMPARE(sortedKeys(body), keys);
        for (auto it = fixed.begin(); it != fixed.end(); ++it)
            QCOMPARE(body[it.key()], it.value());
        // Tokens differ from run to run, so only their presence can be checked here.
        for (const QString& token : tokens)
            QVERIFY(!body[token].toString().isEmpty());
    }

    void tokensCarryTheClaims_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QStringList>("roles");
        QTest::addColumn<QStringList>("privileges");

        QTest::newRow("operator") << kOperator << "u-1001" << QStringList{"ROLE_OPERATOR"}
                                  << QStringList{"ARM_OBJECT", "DISARM_OBJECT"};
        // The owner's tokens come from the second call, so this row shows that the longer way in
        // yields the same kind of claims.
        QTest::newRow("owner, after the second factor")
            << kOwner << "u-1002" << QStringList{"ROLE_OWNER"}
            << QStringList{"ARM_OBJECT", "DISARM_OBJECT", "EXPORT_EVENT_LOG_RECORDS",
                           "EXPORT_OBJECT_DATA"};
        QTest::newRow("head of operators")
            << kHead << "u-1003" << QStringList{"ROLE_HEAD_OF_OPERATORS"}
            << QStringList{"ARM_OBJECT", "DISARM_OBJECT", "EXPORT_EVENT_LOG_RECORDS"};
    }
    void tokensCarryTheClaims()
    {
        QFETCH(QString, login);
        QFETCH(QString, userId);
        QFETCH(QStringList, roles);
        QFETCH(QStringList, privileges);

        const Tokens tokens = signIn(login);
        const QJsonObject claims = claimsOf(tokens.access);
        QCOMPARE(claims[u"sub"].toString(), login);
        QCOMPARE(claims[u"user_id"].toString(), userId);
        QCOMPARE(claims[u"company_id"].toString(), u"c-100");
        QCOMPARE(claims[u"personal"], QJsonValue(false));
        QCOMPARE(claims[u"roles"].toVariant().toStringList(), roles);
        QCOMPARE(claims[u"privileges"].toVariant().toStringList(), privileges);
        // The clock stands still during the test, so the time of issue can be compared exactly, in
        // whole seconds.
        QCOMPARE(claims[u"iat"].toInteger(), m_now.toSecsSinceEpoch());
        // The default lifetime is 15 minutes, 900 seconds.
        QCOMPARE(claims[u"exp"].toInteger() - claims[u"iat"].toInteger(), 15 * 60);

        // A real HS256 token, so tools that check one accept it.
        QCOMPARE(tokenPart(tokens.access, 0)[u"alg"].toString(), u"HS256");
        const QList<QByteArray> parts = tokens.access.toLatin1().split('.');
        // The signature covers the first two parts as they were sent, still encoded and joined by
        // the dot. Hashing the decoded JSON instead would give a different result.
        QCOMPARE(QByteArray::fromBase64(parts[2], QByteArray::Base64UrlEncoding),
                 QMessageAuthenticationCode::hash(parts[0] + '.' + parts[1], kSigningKey,
                                                  QCryptographicHash::Sha256));
        // The refresh token is built the same way and names the same user, yet the two must
        // differ, since the service has to tell them apart.
        QCOMPARE(claimsOf(tokens.refresh)[u"sub"].toString(), login);
        QVERIFY(tokens.refresh != tokens.access);

        // The service must report the same privileges as the token claims, in the same order,
        // because the lists are compared as they are.
        const ClientReply me = m_client->get(api(QStringLiteral("privileges/me")), tokens.access);
        QCOMPARE(me.status, 200);
        QCOMPARE(me.json()[u"data"][u"privileges"].toVariant().toStringList(), privileges);
        QCOMPARE(me.json()[u"data"][u"companyScoped"], QJsonValue(true));
    }

    void secondFactor_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("answerCode");

        QTest::newRow("right code") << "123456" << 200 << 0;
        QTest::newRow("wrong code") << "654321" << 400 << 2;
        // This row sends an empty code, not a missing one, and it counts as a wrong code.
        QTest::newRow("no code") << "" << 400 << 2;
    }
    void secondFactor()
    {
        QFETCH(QString, code);
        QFETCH(int, status);
        QFETCH(int, answerCode);

        // Each row signs in anew, since the service that issued an earlier row's mfaToken no
        // longer exists.
        const QJsonValue mfaToken = post(QStringLiteral("account-management/login-employee"),
                                         {{QStringLiteral("username"), kOwner},
                                          {QStringLiteral("password"), QStringLiteral("owner")}})
                                        .json()[u"mfaToken"];
        const ClientReply reply =
            post(QStringLiteral("account-management/login/2fa"),
                 {{QStringLiteral("mfaToken"), mfaToken}, {QStringLiteral("code"), code}});

        QCOMPARE(reply.status, status);
        const QJsonObject body = reply.json();
        // The fallback of -1 keeps a reply without a code from passing as a success, whose code is
        // 0. Other checks in this class use the same fallback.
        QCOMPARE(body[u"code"].toInt(-1), answerCode);
        if (answerCode == 0) {
            QCOMPARE(claimsOf(body[u"accessToken"].toString())[u"sub"].toString(), kOwner);
            QVERIFY(!body[u"refreshToken"].toString().isEmpty());
        } else {
            QCOMPARE(body[u"message"].toString(), u"Неверный код");
            // A wrong code must not hand out a token next to its error.
            QVERIFY(!body.contains(u"accessToken"));
        }
    }

    void secondFactorTokenOutlivesWrongCodesButNotSuccess()
    {
        const QJsonValue mfaToken = post(QStringLiteral("account-management/login-employee"),
                                         {{QStringLiteral("username"), kOwner},
                                          {QStringLiteral("password"), QStringLiteral("owner")}})
                                        .json()[u"mfaToken"];
        // The lambda captures one mfaToken and sends it three times, so the outcomes differ only
        // because of the code and what happened before.
        const auto confirm = [&](const char* code) {
            return post(QStringLiteral("account-management/login/2fa"),
                        {{QStringLiteral("mfaToken"), mfaToken},
                         {QStringLiteral("code"), QLatin1String(code)}});
        };
        // The wrong code is a 400 and leaves the token usable, so the right code then works. That
        // success uses the token up, and the same right code afterwards gets 401, the answer for a
        // token that is no longer known.
        QCOMPARE(confirm("000000").status, 400);
        QCOMPARE(confirm("123456").status, 200);
        QCOMPARE(confirm("123456").status, 401);
    }

    void refreshRotatesThePair()
    {
        const Tokens first = signIn(kOperator);
        const ClientReply rotated = refresh(QStringLiteral("Bearer ") + first.refresh);

        QCOMPARE(rotated.status, 200);
        QCOMPARE(rotated.json()[u"code"].toInt(-1), 0);
        const QJsonObject data = rotated.json()[u"data"].toObject();
        const Tokens second{data[u"accessToken"].toString(), data[u"refreshToken"].toString()};
        QVERIFY(!second.access.isEmpty());
        QVERIFY(second.refresh != first.refresh);
        // The clock has not moved, so both access tokens have the same user, company and times.
        // They must still differ, so something beyond those claims has to set them apart.
        QVERIFY(second.access != first.access);
        QCOMPARE(claimsOf(second.access)[u"company_id"].toString(), u"c-100");

        // A refresh token works once. Presenting the old one again is refused but does not end the
        // session: the new pair goes on working in the two checks that follow.
        const ClientReply reused = refresh(QStringLiteral("Bearer ") + first.refresh);
        QCOMPARE(reused.status, 401);
        QCOMPARE(reused.json(), kInvalidRefresh);
        QCOMPARE(profile(second.access).status, 200);
        QCOMPARE(refresh(QStringLiteral("Bearer ") + second.refresh).status, 200);
    }

    void refreshWants_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("status");

        // Tokens exist only once the test has signed in, so the rows hold {refresh} and {access}
        // as placeholders for the test to fill in.
        QTest::newRow("the refresh token after Bearer") << "Bearer {refresh}" << 200;
        QTest::newRow("no Bearer prefix") << "{refresh}" << 401;
        QTest::newRow("an unknown token") << "Bearer nope" << 401;
        // The access token is valid and carries the right prefix, but it is of the wrong kind.
        QTest::newRow("the access token") << "Bearer {access}" << 401;
        QTest::newRow("nothing") << "" << 401;
    }
    void refreshWants()
    {
        QFETCH(QString, value);
        QFETCH(int, status);

        const Tokens tokens = signIn(kOperator);
        // replace() changes the fetched string in place; a row without placeholders goes out as
        // written.
        const ClientReply reply = refresh(value.replace(QStringLiteral("{refresh}"), tokens.refresh)
                                              .replace(QStringLiteral("{access}"), tokens.access));
        QCOMPARE(reply.status, status);
        if (status == 401)
            QCOMPARE(reply.json(), kInvalidRefresh);
    }

    // Each body here is one that its call accepts, since the test ends with a request that must
    // succeed. With a bad body the last call would fail for a reason other than the token.
    void callsWantTheBearerAccessToken_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("body");

        QTest::newRow("profile") << QByteArray("GET") << "web/user/get" << QJsonObject();
        QTest::newRow("privileges") << QByteArray("GET") << "privileges/me" << QJsonObject();
        QTest::newRow("language") << QByteArray("PUT") << "web/user/language"
                                  << QJsonObject{
                                         {QStringLiteral("language"), QStringLiteral("en")}};
        QTest::newRow("company list")
            << QByteArray("GET") << "company/user/companies/my" << QJsonObject();
        QTest::newRow("company switch")
            << QByteArray("POST") << "account-management/switch-company"
            << QJsonObject{{QStringLiteral("companyId"), QStringLiteral("c-100")}};
        QTest::newRow("sign-out") << QByteArray("POST") << "account-management/logout"
                                  << QJsonObject();
    }
    void callsWantTheBearerAccessToken()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QJsonObject, body);

        const Tokens tokens = signIn(kOperator);
        const QByteArray json = QJsonDocument(body).toJson(QJsonDocument::Compact);
        // This goes through send() instead of sendJson(), because the test needs control of the
        // whole Authorization header, not just the token in it.
        const auto call = [&](const QByteArray& authorization) {
            HttpHeaders headers{{"Content-Type", "application/json"}};
            // An empty value leaves the header out altogether instead of sending it blank.
            if (!authorization.isEmpty())
                headers.append({"Authorization", authorization});
            return m_client->send(method, api(path), json, headers);
        };

        // Five ways to be refused: no header, an unknown token, the refresh token in place of the
        // access token, the right token without a scheme, and the right token under the wrong
        // scheme.
        for (const QByteArray& authorization :
             {QByteArray(), QByteArray("Bearer nonsense"), "Bearer " + tokens.refresh.toLatin1(),
              tokens.access.toLatin1(), "Basic " + tokens.access.toLatin1()}) {
            const ClientReply refused = call(authorization);
            QCOMPARE(refused.status, 401);
            QCOMPARE(refused.json(), kUnauthorized);
            // The X-Auth-Error header tells why a session was ended from outside, so a plain bad
            // token must come without it.
            QVERIFY(refused.header("X-Auth-Error").isEmpty());
        }
        // The same token is accepted after five refusals, so they did no harm to the session. This
        // call comes last because in the sign-out row it ends the session.
        const ClientReply accepted = call("Bearer " + tokens.access.toLatin1());
        QCOMPARE(accepted.status, 200);
        QCOMPARE(accepted.json()[u"code"].toInt(-1), 0);
    }

    void endedSessions_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QByteArray>("reason");
        QTest::addColumn<bool>("canSignInAgain");

        QTest::newRow("account blocked") << "block" << QByteArray("ACCOUNT_BLOCKED") << false;
        QTest::newRow("sessions revoked") << "revoke" << QByteArray("SESSION_REVOKED") << true;
        // Signing out is the user's own act, so later refusals carry no reason.
        QTest::newRow("signed out") << "logout" << QByteArray() << true;
    }
    void endedSessions()
    {
        QFETCH(QString, how);
        QFETCH(QByteArray, reason);
        QFETCH(bool, canSignInAgain);

        const Tokens tokens = signIn(kOperator);
        // A second signed-in user serves as the control: ending the operator's session must leave
        // this one alone.
        const Tokens otherUser = signIn(kHead);
        if (how == u"block") {
            m_demo->blockAccount(kOperator);
        } else if (how == u"revoke") {
            m_demo->revokeSessions(kOperator);
        } else {
            const ClientReply out =
                post(QStringLiteral("account-management/logout"), {}, tokens.access);
            QCOMPARE(out.status, 200);
            QCOMPARE(out.json()[u"code"].toInt(-1), 0);
        }

        const ClientReply refused = profile(tokens.access);
        QCOMPARE(refused.status, 401);
        QCOMPARE(refused.json(), kUnauthorized);
        // For the sign-out row the reason is empty, so this also checks that no reason is given
        // there.
        QCOMPARE(refused.header("X-Auth-Error"), reason);
        // The refresh token has to die with the session, or a blocked user could fetch a new
        // access token with it.
        QCOMPARE(refresh(QStringLiteral("Bearer ") + tokens.refresh).status, 401);
        QCOMPARE(profile(otherUser.access).status, 200);

        const ClientReply again = post(QStringLiteral("account-management/login-employee"),
                                       {{QStringLiteral("username"), kOperator},
                                        {QStringLiteral("password"), QStringLiteral("operator")}});
        // A blocked account is refused at sign-in with 401 and the reason header even though the
        // password is right. That differs from the disabled account in signIn_data(), which gets
        // 200 and code 3.
        QCOMPARE(again.status, canSignInAgain ? 200 : 401);
        if (canSignInAgain)
            QCOMPARE(profile(again.json()[u"accessToken"].toString()).status, 200);
        else
            QCOMPARE(again.header("X-Auth-Error"), reason);
    }

    void accessTokenExpires()
    {
        // The lifetime is set before signing in, because the token's exp claim is fixed when it is
        // issued.
        m_demo->setAccessLifetime(1s);
        const Tokens tokens = signIn(kOperator);
        const QJsonObject claims = claimsOf(tokens.access);
        QCOMPARE(claims[u"exp"].toInteger() - claims[u"iat"].toInteger(), 1);

        // The token holds for 999 ms and is refused at exactly 1000. The clock keeps milliseconds
        // while the claims are in whole seconds: issued at 10.400 s, a token says iat 10 and exp
        // 11, yet it is still accepted at 11.399 and refused at 11.400. So expiry has to be judged
        // by the precise time of issue, not by the exp claim.
        m_now = m_now.addMSecs(999);
        QCOMPARE(profile(tokens.access).status, 200);
        m_now = m_now.addMSecs(1);
        const ClientReply expired = profile(tokens.access);
        QCOMPARE(expired.status, 401);
        QCOMPARE(expired.json(), kUnauthorized);
        // Expiry is not reported as an ended session; a client can take the missing reason as a
        // cue to refresh.
        QVERIFY(expired.header("X-Auth-Error").isEmpty());

        // The refresh token outlives the access token: that is what it is for.
        const ClientReply renewed = refresh(QStringLiteral("Bearer ") + tokens.refresh);
        QCOMPARE(renewed.status, 200);
        QCOMPARE(profile(renewed.json()[u"data"][u"accessToken"].toString()).status, 200);
    }

    void registerEngineer_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("iin");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("code");

        const QString phone = QStringLiteral("+77020000000");
        const QString engineer = QStringLiteral("engineer@zorvel.test");
        // An empty IIN is allowed and comes back empty in the profile.
        QTest::newRow("new e-mail") << engineer << phone << ""
                                    << "s3cret" << 201 << 0;
        QTest::newRow("new e-mail with an IIN") << engineer << phone << "990101300999"
                                                << "s3cret" << 201 << 0;
        QTest::newRow("e-mail taken") << kOperator << phone << ""
                                      << "s3cret" << 409 << 409;
        // E-mails are matched without regard to case, so the upper-case form is the same user and
        // a conflict.
        QTest::newRow("e-mail taken, other case") << kOperator.toUpper() << phone << ""
                                                  << "s3cret" << 409 << 409;
        // The operator's own phone and IIN.
        QTest::newRow("phone taken") << engineer << "+77010000001"
                                     << ""
                                     << "s3cret" << 409 << 409;
        QTest::newRow("IIN taken") << engineer << phone << "950101400123"
                                   << "s3cret" << 409 << 409;
        // An empty password is a bad request, not a conflict.
        QTest::newRow("no password") << engineer << phone << ""
                                     << "" << 400 << 400;
    }
    void registerEngineer()
    {
        QFETCH(QString, email);
        QFETCH(QString, phone);
        QFETCH(QString, iin);
        QFETCH(QString, password);
        QFETCH(int, status);
        QFETCH(int, code);

        // Kept apart from the password so that it can double as the expected profile at the end,
        // where the whole object is compared: a password in that answer would fail the test.
        const QJsonObject profileFields{{QStringLiteral("email"), email},
                                        {QStringLiteral("firstName"), QStringLiteral("Нурлан")},
                                        {QStringLiteral("lastName"), QStringLiteral("Ахметов")},
                                        {QStringLiteral("iin"), iin},
                                        {QStringLiteral("phoneNumber"), phone}};
        QJsonObject body = profileFields;
        body.insert(QStringLiteral("password"), password);
        const ClientReply reply =
            post(QStringLiteral("account-management/engineer-register"), body);

        QCOMPARE(reply.status, status);
        QCOMPARE(reply.json()[u"code"].toInt(-1), code);
        // The message is the same whether the e-mail, the phone or the IIN is taken.
        if (code == 409)
            QCOMPARE(reply.json()[u"message"].toString(), u"Пользователь уже существует");
        if (code != 0)
            return;

        // Registering also signs the engineer in; the tokens come under "data" here, while the
        // sign-in answer has them at the top level.
        const QString access = reply.json()[u"data"][u"accessToken"].toString();
        const QJsonObject claims = claimsOf(access);
        QCOMPARE(claims[u"roles"].toVariant().toStringList(),
                 QStringList{"ROLE_INSTALLATION_ENGINEER"});
        QCOMPARE(claims[u"personal"], QJsonValue(true));
        // A new engineer belongs to no company, so the claim must be missing, not empty.
        QVERIFY(!claims.contains(u"company_id"));
        QVERIFY(!claims[u"user_id"].toString().isEmpty());
        QCOMPARE(profile(access).json()[u"data"].toObject(), profileFields);
        // The account must also work through the ordinary sign-in, not just with the token from
        // registering.
        QVERIFY(!signIn(email).access.isEmpty());
    }

    void theCompaniesOfAUser_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QStringList>("expected");
        // The order is part of the expectation: companies first, the personal account last and
        // under the person's own name.
        QTest::newRow("the owner: both companies and the personal account")
            << kOwner
            << QStringList{"c-100=Zorvel Security", "c-200=Steppe Guard",
                           "personal=Ерлан Жумабаев"};
        QTest::newRow("an operator: one company")
            << kOperator << QStringList{"c-100=Zorvel Security"};
    }
    void theCompaniesOfAUser()
    {
        QFETCH(QString, login);
        QFETCH(QStringList, expected);
        const ClientReply reply =
            m_client->get(api(QStringLiteral("company/user/companies/my")), signIn(login).access);
        QCOMPARE(reply.status, 200);
        QStringList listed;
        for (const QJsonValue& entry : reply.json()[u"data"].toArray()) {
            const bool personal = entry[u"personal"].toBool();
            // The personal entry is told by its flag, and the word "personal" stands in for its
            // id, so one string holds both which entry it is and what it is called.
            listed << (personal ? QStringLiteral("personal") : entry[u"companyId"].toString()) +
                          u'=' + entry[u"companyName"].toString();
        }
        QCOMPARE(listed, expected);
    }

    // A company of the caller's own, listed and reachable by a switch; the BIN/IIN shows on
    // demand what the service may answer instead.
    void selfCreateCompany_data()
    {
        QTest::addColumn<QString>("binIin");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("created");
        // The status of the switch to what was made; 0 when nothing was.
        QTest::addColumn<int>("switchStatus");
        QTest::newRow("made") << "190240012399" << 200 << 0 << true << 200;
        // HTTP 200 with code 1 is a refusal, so the status alone does not tell whether a company
        // was made.
        QTest::newRow("a refusal with a code") << "000000000001" << 200 << 1 << false << 0;
        QTest::newRow("400") << "000000000400" << 400 << 400 << false << 0;
        QTest::newRow("403") << "000000000403" << 403 << 403 << false << 0;
        // The answer looks like a success, status 200 and code 0, but has no id, and the account
        // gets no company. A client has to check for the id.
        QTest::newRow("no id") << "000000000000" << 200 << 0 << false << 0;
        // The company exists and belongs to the caller, but the switch to it fails with 503, which
        // leaves the user with a company they have not entered.
        QTest::newRow("made, the switch refused") << "000000000503" << 200 << 0 << true << 503;
        // A space makes the value something other than digits only.
        QTest::newRow("not a number") << "1902400123 9" << 400 << 400 << false << 0;
    }
    void selfCreateCompany()
    {
        QFETCH(QString, binIin);
        QFETCH(int, status);
        QFETCH(int, code);
        QFETCH(bool, created);
        QFETCH(int, switchStatus);
        const QString newcomer = QStringLiteral("newcomer@zorvel.test");
        // This demo user starts with no companies and the role PERSONAL_USER; a refused call must
        // leave both as they were.
        const Tokens tokens = signIn(newcomer);
        const ClientReply reply = post(QStringLiteral("company/self-create"),
                                       {{QStringLiteral("name"), QStringLiteral("Qorgan")},
                                        {QStringLiteral("biniin"), binIin},
                                        {QStringLiteral("address"), QStringLiteral("Almaty")},
                                        {QStringLiteral("taxRegime"), QStringLiteral("GENERAL")}},
                                       tokens.access);
        QCOMPARE(reply.status, status);
        QCOMPARE(reply.json()[u"code"].toInt(), code);
        const QJsonValue id = reply.json()[u"data"][u"id"];
        // The id of a new company is a JSON number, unlike string ids such as "c-100", and is
        // missing when nothing was made.
        QCOMPARE(id.isDouble(), created);
        // Read after the call, so it shows what the call did to the account: one company and the
        // role OWNER if it worked.
        const auto account = m_demo->account(newcomer);
        QCOMPARE(account->companyIds.size(), created ? 1 : 0);
        QCOMPARE(account->role, created ? QString("OWNER") : QString("PERSONAL_USER"));
        if (!created)
            return;
        // The account keeps company ids as strings, so the number is converted to compare them.
        // The switch below sends the id back as the number it came as, and the service must accept
        // that form too.
        const QString companyId = QString::number(id.toInt());
        QCOMPARE(account->companyIds.first(), companyId);
        const ClientReply switched = post(QStringLiteral("account-management/switch-company"),
                                          {{QStringLiteral("companyId"), id}}, tokens.access);
        QCOMPARE(switched.status, switchStatus);
        if (switchStatus != 200)
            return;
        const QString access = switched.json()[u"accessToken"].toString();
        // The token from the switch is used, since the company shown is the one that session is
        // in. The local name hides the profile() method, which asks about the user instead.
        const ClientReply profile =
            m_client->get(api(QStringLiteral("company/public-profile")), access);
        QCOMPARE(profile.json()[u"data"][u"name"].toString(), u"Qorgan");
        QCOMPARE(profile.json()[u"data"][u"biniin"].toString(), binIin);
    }

    // Each company sees its own queue, and cannot take another's incident.
    void theIncidentsOfEachCompany()
    {
        // The owner's session starts in c-100, so the first queue is that company's.
        const Tokens first = signIn(kOwner);
        // The page sits one level deeper than usual: the list is "data" inside "data".
        const auto queued = [this](const QString& access) {
            QStringList ids;
            const ClientReply reply = m_client->get(
                api(QStringLiteral("web/incidents/status/new?page=0&size=20")), access);
            for (const QJsonValue& incident : reply.json()[u"data"][u"data"].toArray())
                ids << incident[u"id"].toString();
            return ids;
        };
        QCOMPARE(queued(first.access), (QStringList{"inc-1", "inc-2"}));
        const ClientReply switched =
            post(QStringLiteral("account-management/switch-company"),
                 {{QStringLiteral("companyId"), QStringLiteral("c-200")}}, first.access);
        const QString second = switched.json()[u"accessToken"].toString();
        QCOMPARE(queued(second), QStringList{"inc-201"});
        // Another company's incident answers 404, as if it did not exist, instead of admitting
        // that it does.
        QCOMPARE(post(QStringLiteral("web/incidents/inc-1/take/work"), {}, second).status, 404);
        QCOMPARE(post(QStringLiteral("web/incidents/inc-201/take/work"), {}, second).status, 200);
        // Taking an incident into work removes it from the queue of new ones.
        QCOMPARE(queued(second), QStringList{});
        // Across both companies there were three new incidents, two in c-100 and one in c-200.
        // With inc-201 taken, two are left, so the refused attempt on inc-1 changed nothing.
        QCOMPARE(m_demo->incidents().newIncidents().size(), 2);
    }

    void switchCompany_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<int>("code");
        // Empty for the personal account.
        QTest::addColumn<QString>("companyId");

        QTest::newRow("owner to the second company")
            << kOwner << QJsonObject{{QStringLiteral("companyId"), QStringLiteral("c-200")}} << 0
            << "c-200";
        QTest::newRow("owner to the personal account")
            << kOwner << QJsonObject{{QStringLiteral("personal"), true}} << 0 << "";
        // After a refusal the expected company is the one the session was already in, c-100.
        QTest::newRow("owner to an unknown company")
            << kOwner << QJsonObject{{QStringLiteral("companyId"), QStringLiteral("c-999")}} << 4
            << "c-100";
        // The company exists, but the answer is the same as for an unknown one.
        QTest::newRow("operator to a company not theirs")
            << kOperator << QJsonObject{{QStringLiteral("companyId"), QStringLiteral("c-200")}} << 4
            << "c-100";
    }
    void switchCompany()
    {
        QFETCH(QString, login);
        QFETCH(QJsonObject, body);
        QFETCH(int, code);
        QFETCH(QString, companyId);

        const Tokens before = signIn(login);
        const ClientReply reply =
            post(QStringLiteral("account-management/switch-company"), body, before.access);
        // A refused switch is also HTTP 200; the code in the body tells the two apart.
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.json()[u"code"].toInt(-1), code);

        Tokens now = before;
        // A successful switch hands out a new pair and ends the old refresh token. A refused one
        // leaves the old pair in force, so the refresh further down runs with whichever pair
        // should be valid.
        if (code == 0) {
            now = {reply.json()[u"accessToken"].toString(),
                   reply.json()[u"refreshToken"].toString()};
            QCOMPARE(refresh(QStringLiteral("Bearer ") + before.refresh).status, 401);
        } else {
            QCOMPARE(reply.json()[u"message"].toString(), u"Компания не найдена");
        }
        // A refresh stays in the company the session is in.
        const ClientReply renewed = refresh(QStringLiteral("Bearer ") + now.refresh);
        QCOMPARE(renewed.status, 200);
        for (const QString& access :
             {now.access, renewed.json()[u"data"][u"accessToken"].toString()}) {
            const QJsonObject claims = claimsOf(access);
            QCOMPARE(claims[u"company_id"].toString(), companyId);
            // The comparison above cannot tell a missing claim from an empty one, as both read as
            // an empty string. This line requires the claim to be absent for the personal account.
            QCOMPARE(claims.contains(u"company_id"), !companyId.isEmpty());
            QCOMPARE(claims[u"personal"], QJsonValue(companyId.isEmpty()));
            QCOMPARE(claims[u"sub"].toString(), login);
        }
    }

    void profileIsTheBearers_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QJsonObject>("data");

        QTest::newRow("operator")
            << kOperator
            << QJsonObject{{QStringLiteral("email"), kOperator},
                           {QStringLiteral("firstName"), QStringLiteral("Айгерим")},
                           {QStringLiteral("lastName"), QStringLiteral("Садыкова")},
                           {QStringLiteral("iin"), QStringLiteral("950101400123")},
                           {QStringLiteral("phoneNumber"), QStringLiteral("+77010000001")}};
        QTest::newRow("head of operators")
            << kHead
            << QJsonObject{{QStringLiteral("email"), kHead},
                           {QStringLiteral("firstName"), QStringLiteral("Марина")},
                           {QStringLiteral("lastName"), QStringLiteral("Ким")},
                           {QStringLiteral("iin"), QStringLiteral("880303400789")},
                           {QStringLiteral("phoneNumber"), QStringLiteral("+77010000003")}};
    }
    void profileIsTheBearers()
    {
        QFETCH(QString, login);
        QFETCH(QJsonObject, data);

        // Two different users ask the same URL, so the answer has to depend on the token alone.
        const ClientReply reply = profile(signIn(login).access);
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.json()[u"code"].toInt(-1), 0);
        QCOMPARE(reply.json()[u"data"].toObject(), data);
    }

    void language_data()
    {
        // The column holds a QJsonValue, not a string, so that a row can carry Undefined for a
        // missing field.
        QTest::addColumn<QJsonValue>("language");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("remembered");

        QTest::newRow("ru") << QJsonValue(QStringLiteral("ru")) << 200 << "ru";
        QTest::newRow("kk") << QJsonValue(QStringLiteral("kk")) << 200 << "kk";
        QTest::newRow("en") << QJsonValue(QStringLiteral("en")) << 200 << "en";
        QTest::newRow("unknown language") << QJsonValue(QStringLiteral("de")) << 400 << "";
        QTest::newRow("no language") << QJsonValue(QJsonValue::Undefined) << 400 << "";
    }
    void language()
    {
        QFETCH(QJsonValue, language);
        QFETCH(int, status);
        QFETCH(QString, remembered);

        QJsonObject body;
        // An undefined language leaves the body as an empty object, so that row tests a missing
        // key and not a null one.
        if (!language.isUndefined())
            body.insert(QStringLiteral("language"), language);
        const ClientReply reply = m_client->sendJson(
            "PUT", api(QStringLiteral("web/user/language")), body, signIn(kOperator).access);

        QCOMPARE(reply.status, status);
        // The language starts out unset, so after a refusal it must still be empty.
        QCOMPARE(m_demo->language(kOperator), remembered);
        // The setting belongs to one account; another user's must not change with it.
        QCOMPARE(m_demo->language(kHead), QString());
    }
};

ZT_TEST_MAIN(DemoServiceTest)
#include "DemoServiceTest.moc"
