/*
 * Drives AuthNotifier and the HTTP client through whole sessions against a ServiceDouble: signing
 * in, refreshing after a 401, switching company and signing out. A test creates the double and
 * then starts a scope from it; a second start() on the same double plays a restart or another
 * console that shares the stored secrets. Replies queued with enqueue() replace the double's own
 * answer to a matching request. The outcome is read from the auth state, the recorded requests,
 * the stored secrets and the log.
 */
#include "api/ApiClients.h"
#include "api/ApiException.h"
#include "api/session/AccountProviders.h"
#include "api/session/AuthNotifier.h"
#include "api/session/UserApi.h"
#include "api/session/UserProfileNotifier.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace {

AuthNotifier& auth(ProviderScope& scope)
{
    return scope.notifier(authProvider);
}

// Signs in and waits, stopping the program if no answer comes. waitForFinished() on the finished
// future rethrows a refusal, which would otherwise pass unnoticed. The returned second-factor
// token is dropped, so an account that needs one would still have no session afterwards.
void signIn(ProviderScope& scope, const QString& login, const QString& password,
            bool remember = true)
{
    auto signedIn = auth(scope).signIn(login, password, remember);
    if (!await(signedIn))
        qFatal("sign-in did not finish");
    signedIn.waitForFinished();
}

// Returns the running request without waiting, which lets a test have two in flight. The path is
// relative: "web/user/get" reaches the double as "/api/v1/web/user/get".
QFuture<HttpResponse> get(ProviderScope& scope, const QString& path)
{
    return scope.read(httpClientProvider).send(HttpRequest::get(path));
}

// Gives the message of a refused call. A call that succeeds or fails with another exception gives
// a marker text that equals none of the expected messages. The message is in the current language,
// hence the English texts set in init().
template <class T> QString refusalText(const QFuture<T>& future)
{
    await(future);
    const auto failure = failureOf<ApiException>(future);
    return failure ? failure->message() : QStringLiteral("<no ApiException>");
}

} // namespace

class SessionFlowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void rememberedSessionSurvivesARestart()
    {
        ServiceDouble service;
        {
            // The inner block ends this scope, so the later start() can know the session just from
            // what was stored.
            auto scope = service.start();
            signIn(*scope, kOperator, "operator", true);
            const AuthState& state = auth(*scope).state();
            QVERIFY(state.session);
            QVERIFY(state.rememberMe);
            QVERIFY(state.session->roles.contains("ROLE_OPERATOR"));
            QCOMPARE(state.session->companyId, QString("c-100"));
            // Storing may finish after the sign-in does; the scope must not end before the pair is
            // written.
            QVERIFY(await(scope->read(tokenStorageProvider).flushed()));
        }
        auto restarted = service.start();
        QVERIFY(auth(*restarted).state().session);
        QVERIFY(auth(*restarted).state().rememberMe);
        // Nothing of the pair sits in the ordinary preferences.
        QVERIFY(service.preferences()->keys().isEmpty());
        // Reading the session back is not enough: the service must also accept the restored token.
        QFuture<HttpResponse> profile = get(*restarted, "web/user/get");
        QVERIFY(await(profile));
        QCOMPARE(profile.result().status, 200);
    }

    void withoutRememberMeNothingStays()
    {
        ServiceDouble service;
        {
            auto scope = service.start();
            // Stores a pair first, so that the sign-in without remembering has something to erase.
            // Otherwise the empty store below would prove little.
            signIn(*scope, kOperator, "operator", true);
            signIn(*scope, kOperator, "operator", false);
            QVERIFY(!auth(*scope).state().rememberMe);
            QVERIFY(await(scope->read(tokenStorageProvider).flushed()));
        }
        QVERIFY(service.secrets().secrets.isEmpty());
        auto restarted = service.start();
        QVERIFY(!auth(*restarted).state().session);
    }

    void secondFactorPath()
    {
        ServiceDouble service;
        auto scope = service.start();
        auto first = auth(*scope).signIn(kOwner, "owner", true);
        QVERIFY(await(first));
        // A sign-in that needs a second factor succeeds without creating a session and returns a
        // token for the next step. The same token serves both the refused code and the accepted
        // one, so a wrong code does not use it up.
        const std::optional<QString> mfaToken = first.result();
        QVERIFY(mfaToken && !mfaToken->isEmpty());
        QVERIFY(!auth(*scope).state().session);

        QCOMPARE(refusalText(auth(*scope).confirmTwoFactor("000000", *mfaToken, true)),
                 QString("Failed to confirm the code"));
        // The refused code is the call's own answer: nothing tried to refresh anything.
        QVERIFY(service.requestsTo("account-management/refresh").isEmpty());

        auto confirmed = auth(*scope).confirmTwoFactor("123456", *mfaToken, true);
        QVERIFY(await(confirmed));
        confirmed.waitForFinished();
        QVERIFY(auth(*scope).state().session->roles.contains("ROLE_OWNER"));
    }

    void refusedSignInsSayWhy_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        // An invalid QVariant means that nothing is queued and the double judges the login itself.
        // The other rows use the right password, so their refusal comes from the scripted reply.
        QTest::addColumn<QVariant>("scripted");
        QTest::addColumn<QString>("text");
        QTest::newRow("wrong password")
            << kOperator << "nope" << QVariant() << "Invalid login or password";
        // The HTTP status is 200, so the refusal has to be recognised from the code in the body.
        QTest::newRow("disabled by code 3")
            << kOperator << "operator"
            << QVariant::fromValue(CannedReply::json(200, QJsonObject{{"code", 3}}))
            << "The account has been disabled by an administrator";
        // Without a token there is nothing to confirm a code with, so this must not end as a
        // half-finished sign-in.
        QTest::newRow("second factor without a token")
            << kOperator << "operator"
            << QVariant::fromValue(CannedReply::json(200, QJsonObject{{"mfaRequired", true}}))
            << "Authorisation error";
        QTest::newRow("body that is no json")
            << kOperator << "operator" << QVariant::fromValue(CannedReply::text(200, "ok"))
            << "Authorisation error";
        QTest::newRow("token that is no text")
            << kOperator << "operator"
            << QVariant::fromValue(
                   CannedReply::json(200, QJsonObject{{"accessToken", 5}, {"refreshToken", "r"}}))
            << "Authorisation error";
        // A header value cannot carry it: it would add a header of its own to later requests.
        QTest::newRow("token with a line break")
            << kOperator << "operator"
            << QVariant::fromValue(
                   CannedReply::json(200, QJsonObject{{"accessToken", "A1\r\nX-Injected: yes"},
                                                      {"refreshToken", "r"}}))
            << "Authorisation error";
        QTest::newRow("refresh token with a line break")
            << kOperator << "operator"
            << QVariant::fromValue(CannedReply::json(
                   200, QJsonObject{{"accessToken", "A1"}, {"refreshToken", "r\nX-Injected: yes"}}))
            << "Authorisation error";
    }
    void refusedSignInsSayWhy()
    {
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(QVariant, scripted);
        QFETCH(QString, text);
        ServiceDouble service;
        auto scope = service.start();
        // Queued before the sign-in starts, since the reply has to be waiting when the request
        // arrives.
        if (scripted.isValid())
            service.server().enqueue("POST", "/api/v1/account-management/login-employee",
                                     scripted.value<CannedReply>());
        QCOMPARE(refusalText(auth(*scope).signIn(login, password, true)), text);
        // Replies that carry one usable token and one bad one must not leave a partial session
        // behind.
        QVERIFY(!auth(*scope).state().session);
    }

    void aRefreshedTokenWithALineBreakIsRefused()
    {
        ServiceDouble service;
        auto scope = service.start();
        signIn(*scope, kOperator, "operator");
        const QString before = auth(*scope).state().session->accessToken;
        // envelope() takes the data, the code in the body, the message and the HTTP status. This
        // 401 forces a refresh although the session is fresh.
        service.server().enqueue("GET", "/api/v1/web/user/get",
                                 CannedReply::envelope({}, 401, "Unauthorized", 401));
        service.server().enqueue(
            "POST", "/api/v1/account-management/refresh",
            CannedReply::envelope(
                QJsonObject{{"accessToken", "A1\r\nX-Injected: yes"}, {"refreshToken", "r2"}}));
        auto answer = get(*scope, "web/user/get");
        QVERIFY(await(answer));
        // With the refreshed pair refused there is nothing to resend with, so the caller gets the
        // original 401 and the old token stays in place.
        QCOMPARE(answer.result().status, 401);
        QCOMPARE(auth(*scope).state().session->accessToken, before);
        // Sends one more request with the kept token, so the loop below also covers what goes out
        // after the refused refresh.
        auto next = get(*scope, "privileges/me");
        QVERIFY(await(next));
        for (const auto& request : service.server().received())
            QVERIFY(!request.hasHeader("X-Injected"));
    }

    void aRefusedRefreshLogsNoTokens()
    {
        ServiceDouble service;
        auto scope = service.start();
        signIn(*scope, kOperator, "operator");
        service.server().enqueue("GET", "/api/v1/web/user/get",
                                 CannedReply::envelope({}, 401, "Unauthorized", 401));
        // Not 200, so refused, and without a message, so the body is what the line shows.
        service.server().enqueue(
            "POST", "/api/v1/account-management/refresh",
            CannedReply::envelope(
                QJsonObject{{"accessToken", "eyJ.secret-77"}, {"refreshToken", "eyJ.secret-77"}}, 0,
                {}, 201));
        // Created after the sign-in, so the counts below concern the failed refresh alone.
        LogRecorder log;
        auto answer = get(*scope, "web/user/get");
        QVERIFY(await(answer));
        // Shows that a line was written at all; on an empty log the check for the token would pass
        // without proving anything.
        QCOMPARE(log.matching("account-management/refresh").size(), 1);
        QVERIFY(log.matching("secret-77").isEmpty());
    }

    // Signing in again while a session is held: the password goes once, without the old
    // session's bearer, and its refusal is the answer.
    void aSignInCarriesNoBearerAndIsNeverRefreshed()
    {
        ServiceDouble service;
        auto scope = service.start();
        signIn(*scope, kOperator, "operator");
        QCOMPARE(refusalText(auth(*scope).signIn(kOperator, "wrong", true)),
                 QString("Invalid login or password"));
        const auto logins = service.requestsTo("account-management/login-employee");
        // One request comes from the successful sign-in and one from the wrong password. A resend
        // after the refusal would make three.
        QCOMPARE(logins.size(), 2);
        QVERIFY(!logins.last().hasHeader("Authorization"));
        QVERIFY(service.requestsTo("account-management/refresh").isEmpty());
    }

    // Two consoles share one remembered pair; the second refreshes it and the service rotates
    // the pair. The first then holds two dead tokens: whatever it does must end, signed out.
    void bothTokensDeadEndTheSession_data()
    {
        QTest::addColumn<bool>("userSignsOut");
        QTest::newRow("any call") << false;
        QTest::newRow("a sign-out by the user") << true;
    }
    void bothTokensDeadEndTheSession()
    {
        QFETCH(bool, userSignsOut);
        ServiceDouble service;
        QDateTime now = QDateTime::currentDateTimeUtc();
        // The clock refers to now, so assigning to that variable moves the service's time without
        // waiting.
        service.service().setClock([&now] { return now; });
        auto first = service.start();
        signIn(*first, kOperator, "operator");
        auto second = service.start();
        QVERIFY(auth(*second).state().session);
        // An hour is enough for the access token to expire, so the next call of the second console
        // has to refresh.
        now = now.addSecs(3600);
        auto rotated = get(*second, "web/user/get");
        QVERIFY(await(rotated));
        // The 200 shows that the refresh worked, which is what leaves the first console with a
        // dead pair.
        QCOMPARE(rotated.result().status, 200);

        // Leaves room for several requests that each run into their time-out, yet turns an endless
        // wait into a test failure.
        const int deadline = ServiceDouble::receiveTimeoutMs * 4;
        if (userSignsOut) {
            // This path starts with the sign-out itself instead of an ordinary call, and has to
            // finish although the service no longer accepts the tokens.
            QVERIFY(await(auth(*first).forceSignOut(), deadline));
        } else {
            auto answer = get(*first, "privileges/me");
            QVERIFY(await(answer, deadline));
            QCOMPARE(answer.result().status, 401);
        }
        // The caller may receive the 401 before the sign-out is complete, so the state is polled.
        QTRY_VERIFY(!auth(*first).state().session);
        // Later calls get their answer too instead of joining a refresh that never ends.
        auto later = get(*first, "web/user/get");
        QVERIFY(await(later, deadline));
        QCOMPARE(later.result().status, 401);
    }

    void tokenThatIsNoJwtStillSignsIn()
    {
        ServiceDouble service;
        auto scope = service.start();
        // The token has no parts to decode, so the session starts without roles and is not
        // personal. The code is the text "7" and does not stop the sign-in, whereas the number 3
        // does in refusedSignInsSayWhy().
        service.server().enqueue(
            "POST", "/api/v1/account-management/login-employee",
            CannedReply::json(
                200, QJsonObject{{"code", "7"}, {"accessToken", "opaque"}, {"refreshToken", "r"}}));
        signIn(*scope, kOperator, "operator");
        const auto& session = auth(*scope).state().session;
        QVERIFY(session);
        QVERIFY(session->roles.isEmpty());
        QVERIFY(!session->personal);
    }

    void concurrent401sShareOneRefresh()
    {
        ServiceDouble service;
        QDateTime now = QDateTime::currentDateTimeUtc();
        service.service().setClock([&now] { return now; });
        auto scope = service.start();
        signIn(*scope, kOperator, "operator");
        now = now.addSecs(3600); // the access token has expired

        LogRecorder log;
        // Both requests leave before either is awaited, so both carry the expired token and meet
        // the same refresh.
        auto first = get(*scope, "web/user/get");
        auto second = get(*scope, "privileges/me");
        QVERIFY(await(first));
        QVERIFY(await(second));
        QCOMPARE(first.result().status, 200);
        QCOMPARE(second.result().status, 200);
        QCOMPARE(service.requestsTo("account-management/refresh").size(), 1);
        // Each path is requested twice: once refused with the old token and once resent after the
        // shared refresh. Two separate refreshes would show up in the count above.
        QCOMPARE(service.requestsTo("web/user/get").size(), 2);
        QCOMPARE(service.requestsTo("privileges/me").size(), 2);

        const auto refresh = service.requestsTo("account-management/refresh").first();
        // The refresh token travels in the body with its Bearer prefix, and the expired access
        // token is not sent along. A refresh that works leaves no log line about itself.
        QVERIFY(!refresh.hasHeader("Authorization"));
        QVERIFY(refresh.json()["refreshToken"].toString().startsWith("Bearer "));
        QVERIFY(log.matching("account-management/refresh").isEmpty());
        // The resent requests carry the new token.
        const auto resent = service.requestsTo("web/user/get").last();
        QCOMPARE(resent.header("Authorization"),
                 "Bearer " + auth(*scope).state().session->accessToken.toUtf8());
    }

    void aSecond401AfterTheRefreshReachesTheCaller()
    {
        ServiceDouble service;
        auto scope = service.start();
        signIn(*scope, kOperator, "operator");
        // The first 401 answers the call and the second answers its resend. The refresh between
        // them is not scripted and succeeds.
        for (int i = 0; i < 2; ++i)
            service.server().enqueue("GET", "/api/v1/web/user/get",
                                     CannedReply::envelope({}, 401, "Unauthorized", 401));
        auto answer = get(*scope, "web/user/get");
        QVERIFY(await(answer));
        QCOMPARE(answer.result().status, 401);
        QCOMPARE(service.requestsTo("account-management/refresh").size(), 1);
        // Two requests and one refresh show that the resend is not tried again, which would
        // otherwise loop. The session stays, because the refresh token itself was accepted.
        QCOMPARE(service.requestsTo("web/user/get").size(), 2);
        QVERIFY(auth(*scope).state().session);
    }

    void revokedSessionSignsOutOnce()
    {
        ServiceDouble service;
        auto scope = service.start();
        signIn(*scope, kOperator, "operator");
        // Revoking happens on the service side; the console learns of it from the answer to its
        // next request.
        service.service().revokeSessions(kOperator);
        LogRecorder log;
        auto answer = get(*scope, "web/user/get");
        QVERIFY(await(answer));
        QCOMPARE(answer.result().status, 401);
        QTRY_VERIFY(!auth(*scope).state().session);
        QCOMPARE(auth(*scope).state().error,
                 QString("The session was ended by an administrator. Please sign in again."));
        // The 401 already names the reason, so a refresh is not attempted: the session has ended,
        // not just its access token.
        QVERIFY(service.requestsTo("account-management/refresh").isEmpty());
        // The logout of the sign-out is itself answered "revoked": no second sign-out.
        QCOMPARE(service.requestsTo("account-management/logout").size(), 1);
        // A single log line shows that the forced sign-out ran once, even though its own logout
        // request was refused for the same reason.
        QCOMPARE(log.matching("Принудительный выход").size(), 1);
        // Signing out also erases the remembered pair, so a restart could not bring the revoked
        // session back.
        QVERIFY(service.secrets().secrets.isEmpty());
    }

    // A refusal of the refresh token ends the session; a failure that may pass keeps it.
    void failedRefreshAfterA401_data()
    {
        QTest::addColumn<QVariant>("refreshReply");
        QTest::addColumn<bool>("signedOut");
        QTest::newRow("refused with 401")
            << QVariant::fromValue(CannedReply::envelope({}, 401, "Invalid refresh token", 401))
            << true;
        // The HTTP status is 200 and the code in the body is 9. This still counts as a refusal of
        // the token and ends the session.
        QTest::newRow("refused in a 200")
            << QVariant::fromValue(CannedReply::envelope({}, 9, "Token revoked")) << true;
        QTest::newRow("server error")
            << QVariant::fromValue(CannedReply::text(503, "busy")) << false;
        // The reply reports success but holds a list where the token pair should be. That says
        // nothing about the refresh token, so the session is kept.
        QTest::newRow("data of the wrong shape")
            << QVariant::fromValue(CannedReply::envelope(QJsonArray{1, 2})) << false;
        QTest::newRow("never answers") << QVariant::fromValue(CannedReply::hang()) << false;
    }
    void failedRefreshAfterA401()
    {
        QFETCH(QVariant, refreshReply);
        QFETCH(bool, signedOut);
        ServiceDouble service;
        auto scope = service.start();
        signIn(*scope, kOperator, "operator");
        // One 401 is enough: a failed refresh is not followed by a resend, so this answer is also
        // the one the caller receives.
        service.server().enqueue("GET", "/api/v1/web/user/get",
                                 CannedReply::envelope({}, 401, "Unauthorized", 401));
        service.server().enqueue("POST", "/api/v1/account-management/refresh",
                                 refreshReply.value<CannedReply>());
        LogRecorder log;
        auto answer = get(*scope, "web/user/get");
        // The refresh client gives up after its receive time-out instead of hanging for good.
        QVERIFY(await(answer, ServiceDouble::receiveTimeoutMs * 4));
        QCOMPARE(answer.result().status, 401);
        // Exactly one line is logged whatever the cause, whether or not the session survives.
        QCOMPARE(log.matching("Не удалось продлить сессию по 401: ").size(), 1);
        if (signedOut) {
            // The sign-out may complete after the caller has its answer, so it is polled. The
            // reason differs from the one for a revoked session.
            QTRY_VERIFY(!auth(*scope).state().session);
            QCOMPARE(auth(*scope).state().error,
                     QString("The session has expired — sign in again."));
        } else {
            QVERIFY(auth(*scope).state().session);
        }
    }

    void engineerRegistersAndIsSignedIn()
    {
        ServiceDouble service;
        auto scope = service.start();
        RegisterRequest form{"Aru",          "Bek",     "900101300123", "new@zorvel.test",
                             "+77010000000", "secret-1"};
        auto registered = auth(*scope).registerEngineer(form);
        QVERIFY(await(registered));
        // Rethrows a refused registration here, before the session is dereferenced below.
        registered.waitForFinished();
        QVERIFY(auth(*scope).state().session->roles.contains("ROLE_INSTALLATION_ENGINEER"));
        QVERIFY(await(scope->read(tokenStorageProvider).flushed()));
        // Registration has no remember argument, yet the session is stored: two secrets, one for
        // each token of the pair.
        QCOMPARE(service.secrets().secrets.size(), 2);
        const auto sent = service.requestsTo("account-management/engineer-register").first();
        // Matches the six values of the form, so a field left out or added would be noticed.
        QCOMPARE(sent.json().toObject().keys().size(), 6);

        // Sending the same form again is refused, and the refusal arrives as the sign-up message.
        QCOMPARE(refusalText(auth(*scope).registerEngineer(form)), QString("Could not sign up"));
    }

    void switchingCompanyChangesTheClaims()
    {
        ServiceDouble service;
        auto scope = service.start();
        signIn(*scope, kOperator, "operator");
        // The personal account has no company, so the id is left empty. The request compared below
        // must then hold the flag alone, without an empty company key.
        auto toPersonal = auth(*scope).switchCompany(std::nullopt, true);
        QVERIFY(await(toPersonal));
        toPersonal.waitForFinished();
        QVERIFY(auth(*scope).state().session->personal);
        QCOMPARE(service.requestsTo("account-management/switch-company").last().json(),
                 QJsonValue(QJsonObject{{"personal", true}}));

        // The refused switch must leave the session as it was, still on the personal account.
        QCOMPARE(refusalText(auth(*scope).switchCompany(QString("c-999"))),
                 QString("Could not switch company"));
        QVERIFY(auth(*scope).state().session->personal);
    }

    void signOutResetsTheProfileAndKeepsNoReason()
    {
        ServiceDouble service;
        auto scope = service.start();
        signIn(*scope, kOperator, "operator");
        // Reading the provider starts the loading, and the value is empty until the answer
        // arrives, so the read is repeated.
        QTRY_VERIFY(scope->read(userProfileProvider).has_value());
        QCOMPARE(scope->read(userProfileProvider)->email, kOperator);

        auto signedOut = auth(*scope).forceSignOut();
        QVERIFY(await(signedOut));
        QVERIFY(!auth(*scope).state().session);
        // A sign-out that was asked for leaves no error, unlike a revoked or expired session.
        QVERIFY(!auth(*scope).state().error);
        // The provider itself is gone and not just its value, so a later sign-in has to load a
        // profile of its own.
        QVERIFY(!scope->isAlive(userProfileProvider));
    }

    void sessionCannotBeRememberedWithoutProtectedStorage()
    {
        ServiceDouble service;
        // Set before start(), so the scope meets an unavailable store from the beginning.
        service.secrets().unavailable = true;
        auto scope = service.start();
        QVERIFY(!scope->read(tokenStorageProvider).remembersSessions());
        signIn(*scope, kOperator, "operator", true);
        QVERIFY(auth(*scope).state().session);
        // Remembering was asked for, but the state reports what was possible: the session lives in
        // memory and will not survive a restart.
        QVERIFY(!auth(*scope).state().rememberMe);
        // There is no fallback to the ordinary preferences when the protected store is missing.
        QVERIFY(service.preferences()->keys().isEmpty());
    }
};

ZT_TEST_MAIN(SessionFlowTest)
#include "SessionFlowTest.moc"
