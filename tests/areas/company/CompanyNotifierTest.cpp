/*
 * Tests how the company notifier loads, reloads and gives up the profile of the signed-in user's
 * company, with a service double answering the requests. CompanySession signs a user in; the first
 * use of company() makes the notifier, which starts its own load, and loaded() waits for that to
 * end. Failures are staged by queueing one reply for the profile path after the first load is
 * done. Errors are expected in the notifier's state and not in the returned futures, so the tests
 * check both.
 */
#include "areas/company/CompanyNotifier.h"
#include "api/envelope/JsonShapeFailure.h"
#include "api/session/AuthNotifier.h"
#include "areas/company/CompanyApi.h"
#include "l10n/texts/CompanyTexts.h"
#include "l10n/texts/MessageTexts.h"
#include "support/Await.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace {

// Relative, as requestsTo takes it; the server's reply queue wants "/api/v1/" in front.
const QString kProfilePath = QStringLiteral("company/public-profile");
// Signs in straight into the second demo company, without a second factor.
const QString kSteppeOperator = QStringLiteral("steppe@zorvel.test");

// The operator of the second demo company, added to the double's accounts.
void addSteppeOperator(ServiceDouble& service)
{
    // Belongs to c-200 alone, so signing in with this login shows a different profile from the
    // c-100 one that kOperator gets.
    dev::DemoService::Account steppe;
    steppe.login = kSteppeOperator;
    steppe.password = QStringLiteral("steppe");
    steppe.role = QStringLiteral("OPERATOR");
    steppe.companyIds = {QStringLiteral("c-200")};
    service.service().addAccount(steppe);
}

// The double with one of its users signed in; nothing has read the company yet.
struct CompanySession : SignedIn
{
    // The extra account is added for every login, so the same session type serves both companies.
    explicit CompanySession(const QString& login = kOperator)
        : SignedIn({.login = login, .prepare = addSteppeOperator})
    {
    }

    // Looked up on each call instead of being kept as a reference, because a company switch
    // replaces the notifier.
    CompanyNotifier& company() { return scope->notifier(companyProvider); }

    // Reads the company and waits for its first load.
    const CompanyState& loaded()
    {
        // Making the notifier is enough to start the load. If it has already loaded, the wait
        // below ends at once and no new request is asked for.
        company();
        awaitUntil([this] { return !company().state().isLoading; });
        return company().state();
    }

    // Serves one request only. The load after it gets the service's normal answer again, which is
    // what lets a test fail once and then recover.
    void answerProfileOnce(const CannedReply& reply)
    {
        service.server().enqueue("GET", QStringLiteral("/api/v1/") + kProfilePath, reply);
    }
};

// waitForFinished throws again whatever exception the future holds, so true means it ended without
// one. It blocks the thread, so await the future first to let the replies arrive.
bool neverFails(QFuture<void> future)
{
    try {
        future.waitForFinished();
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

class CompanyNotifierTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsEmptyAndThenLoadsItself()
    {
        CompanySession session;
        // Nothing has run the event loop since the notifier was made, so its starting state can
        // still be seen: no details, loading, no error.
        const CompanyState& first = session.company().state();
        QCOMPARE(first, (CompanyState{std::nullopt, true, std::nullopt}));
        QCOMPARE(session.company().currentCompanyId(), QString());

        const CompanyState& loaded = session.loaded();
        QVERIFY(!loaded.isLoading);
        QVERIFY(!loaded.error);
        QCOMPARE(session.company().currentCompanyId(), "c-100");
        // One request in all: reading the notifier again, as loaded() does, starts no second load.
        QCOMPARE(session.service.requestsTo(kProfilePath).size(), 1);
    }

    void readsTheProfileOfTheCallersCompany_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("employeeCount");
        QTest::addColumn<QString>("contactPhone");
        QTest::addColumn<QStringList>("phones");
        QTest::newRow("the first demo company")
            << kOperator << "c-100"
            << "Zorvel Security"
            << "11-30"
            << "+7 727 300 10 00"
            << QStringList{"+7 727 300 10 01", "+7 727 300 10 00", "87012223344", "+49 30 1234567"};
        // The count and the phone both end up as text, whatever key or JSON type they came in, and
        // a profile without further phones gives an empty list.
        QTest::newRow("the second, with the older count key and a phone sent as a number")
            << kSteppeOperator << "c-200"
            << "Steppe Guard"
            << "25"
            << "77172500000" << QStringList{};
    }
    void readsTheProfileOfTheCallersCompany()
    {
        QFETCH(QString, login);
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QString, employeeCount);
        QFETCH(QString, contactPhone);
        QFETCH(QStringList, phones);
        CompanySession session(login);
        const CompanyState& state = session.loaded();
        QVERIFY(state.details);
        QCOMPARE(state.details->id.value_or(QString()), id);
        QCOMPARE(state.details->name.value_or(QString()), name);
        QCOMPARE(state.details->employeeCount.value_or(QString()), employeeCount);
        QCOMPARE(state.details->contactPhone.value_or(QString()), contactPhone);
        QCOMPARE(state.details->phones, phones);
        QCOMPARE(state.details->country.value_or(QString()), "KZ");
    }

    void aFailedReloadKeepsTheDetailsAndSaysSo_data()
    {
        QTest::addColumn<QVariant>("reply");
        // This reply and the wrong-shaped one carry no error code; it is the data itself that
        // cannot be used.
        QTest::newRow("data null") << QVariant::fromValue(CannedReply::envelope(QJsonValue::Null));
        QTest::newRow("a refusal without data") << QVariant::fromValue(
            CannedReply::envelope(QJsonValue::Undefined, 403, "Forbidden", 403));
        QTest::newRow("data of the wrong shape")
            << QVariant::fromValue(CannedReply::envelope(QJsonArray{QJsonObject{{"id", "c-9"}}}));
        QTest::newRow("a server error") << QVariant::fromValue(CannedReply::text(503, "busy"));
    }
    void aFailedReloadKeepsTheDetailsAndSaysSo()
    {
        QFETCH(QVariant, reply);
        CompanySession session;
        // A copy, not a reference, so it still holds the first details after the state changes.
        const std::optional<CompanyDetails> before = session.loaded().details;
        QVERIFY(before);

        // Queued only now: any earlier, the notifier's first load would have taken this reply.
        session.answerProfileOnce(reply.value<CannedReply>());
        const QFuture<void> failing = session.company().loadCompany();
        QVERIFY(await(failing));
        QVERIFY(neverFails(failing));
        QCOMPARE(session.company().state(),
                 (CompanyState{before, false, CompanyTexts::loadFailed()}));

        // The next load clears the error while it runs, and the details stay meanwhile.
        const QFuture<void> again = session.company().loadCompany();
        // Compared before the event loop runs again, so loadCompany has to set the loading flag
        // and drop the error before it returns.
        QCOMPARE(session.company().state(), (CompanyState{before, true, std::nullopt}));
        QVERIFY(await(again));
        QCOMPARE(session.company().state(), (CompanyState{before, false, std::nullopt}));
    }

    void thePersonalAccountHasNoCompanyProfile()
    {
        CompanySession session;
        session.loaded();
        QVERIFY(await(session.scope->notifier(authProvider).switchCompany(std::nullopt, true)));

        // The switch reset the company: the new notifier starts again and finds no profile.
        const CompanyState& state = session.loaded();
        QCOMPARE(state, (CompanyState{std::nullopt, false, CompanyTexts::loadFailed()}));
        QCOMPARE(session.company().currentCompanyId(), QString());

        // The state holds only the general text for a failed load. Calling the API directly brings
        // out the cause, a JsonShapeFailure with its own message.
        const auto fetch = session.scope->read(companyApiProvider).fetchCompanyPublicProfile();
        QVERIFY(await(fetch));
        const auto failure = failureOf<JsonShapeFailure>(fetch);
        QVERIFY(failure);
        QCOMPARE(failure->message(), MessageTexts::emptyCompanyProfile());
    }

    void aLoadOutlivedByItsNotifierStillFinishesWithoutFailing()
    {
        CompanySession session;
        session.loaded();
        // The 100 ms delay keeps the load under way while the sign-out takes its notifier away.
        session.answerProfileOnce(CannedReply::envelope(QJsonObject{{"id", "c-100"}}).delayed(100));
        const QFuture<void> load = session.company().loadCompany();
        QVERIFY(await(session.scope->notifier(authProvider).forceSignOut()));

        QVERIFY(await(load));
        QVERIFY(neverFails(load));
    }
};

ZT_TEST_MAIN(CompanyNotifierTest)
#include "CompanyNotifierTest.moc"
