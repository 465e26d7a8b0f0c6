/*
 * Drives MyCompaniesNotifier against a service double, from an owner's sign-in to the list of
 * companies it shows. OwnerSession signs in, starts the first load by reading the provider and
 * waits for it to end; tests then queue a canned reply, reload, switch the company or sign out.
 * The state is compared through keys, which puts the options and the mark of the current one into
 * short texts. A queued reply goes to the next request for the list, so whether it is queued
 * before or after the first load decides what a test checks.
 */
#include "api/session/AuthNotifier.h"
#include "areas/company/MyCompaniesNotifier.h"
#include "support/Await.h"
#include "support/JsonTesting.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace {

const QString kListPath = QStringLiteral("/api/v1/company/user/companies/my");
// The owner of both demo companies with a personal account, signed in without the second
// factor.
const QString kPlainOwner = QStringLiteral("plain-owner@zorvel.test");

// Copies the account of kOwner, so the new one keeps its companies. The login and user id change
// to make it a separate account, and the empty second factor code lets the sign-in finish in one
// step. The account of kOwner must already exist, as the result of the lookup is dereferenced at
// once.
void addPlainOwner(ServiceDouble& service)
{
    auto owner = *service.service().account(kOwner);
    owner.login = kPlainOwner;
    owner.userId = QStringLiteral("u-1102");
    owner.secondFactorCode.clear();
    service.service().addAccount(owner);
}

struct OwnerSession : SignedIn
{
    OwnerSession() : SignedIn({.login = kPlainOwner, .prepare = addPlainOwner}) {}

    MyCompaniesNotifier& companies() { return scope->notifier(myCompaniesProvider); }

    // Reading the provider comes first because that starts the load; the wait then ends when
    // isLoading turns false. It can be called again after a switch or a sign-out, to wait for the
    // load that may follow.
    const MyCompaniesState& loaded()
    {
        companies();
        awaitUntil([this] { return !companies().state().isLoading; });
        return companies().state();
    }

    void answerOnce(const CannedReply& reply) { service.server().enqueue("GET", kListPath, reply); }
};

// The current option gets a star after its key, so "c-100*" and "c-200" show both the order and
// the mark in one comparison.
QStringList keys(const MyCompaniesState& state)
{
    QStringList out;
    for (const CompanyOption& option : state.options)
        out << option.key() + (option.current ? QStringLiteral("*") : QString());
    return out;
}

} // namespace

class MyCompaniesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theOwnerSeesBothCompaniesAndThePersonalAccount()
    {
        OwnerSession session;
        // Read before any waiting: the state already says it is loading when the notifier is first
        // used.
        QCOMPARE(session.companies().state().isLoading, true);
        const MyCompaniesState& state = session.loaded();
        QCOMPARE(keys(state), (QStringList{"c-100*", "c-200", "#personal"}));
        QCOMPARE(state.options.at(1).companyName, u"Steppe Guard");
        QCOMPARE(state.error, std::nullopt);
    }

    // The replies come after a good first load, so each row tells whether the old list is replaced
    // or kept. The last column says whether an error is expected.
    void answersOfTheService_data()
    {
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("failed");

        // The list is read without an envelope too. The session's company is c-100, so c-9 carries
        // no mark.
        QTest::newRow("a bare list")
            << CannedReply::json(200, jsonValue(R"([{"companyId": "c-9", "companyName": "N"}])"))
            << QStringList{"c-9"} << false;
        // An answer of the wrong shape is not an error: it empties the list instead of keeping the
        // last one.
        QTest::newRow("data that is no list lists nothing")
            << CannedReply::envelope(jsonObject(R"({"companyId": "c-9"})")) << QStringList{}
            << false;
        QTest::newRow("a text lists nothing")
            << CannedReply::json(200, jsonValue(R"("c-9")")) << QStringList{} << false;
        QTest::newRow("elements that are no objects are skipped")
            << CannedReply::envelope(jsonValue(R"([1, "c-2", null, {"companyId": "c-100"}])"))
            << QStringList{"c-100*"} << false;
        QTest::newRow("a refusal by status keeps the last list")
            << CannedReply::envelope(QJsonValue::Undefined, 403, QStringLiteral("Forbidden"), 403)
            << QStringList{"c-100*", "c-200", "#personal"} << true;
        // The HTTP status is a success here; the code 7 in the envelope alone makes it a refusal.
        QTest::newRow("a refusal inside a 200 keeps the last list")
            << CannedReply::envelope(QJsonValue::Undefined, 7, QStringLiteral("Nope"), 200)
            << QStringList{"c-100*", "c-200", "#personal"} << true;
    }

    void answersOfTheService()
    {
        QFETCH(CannedReply, reply);
        QFETCH(QStringList, expected);
        QFETCH(bool, failed);
        OwnerSession session;
        // The first load must be over before the reply is queued, or that load would take the
        // reply meant for reload.
        session.loaded();
        session.answerOnce(reply);
        QVERIFY(await(session.companies().reload()));
        const MyCompaniesState& state = session.companies().state();
        QCOMPARE(keys(state), expected);
        QCOMPARE(state.isLoading, false);
        if (failed)
            QVERIFY(state.error && !state.error->isEmpty());
        else
            QCOMPARE(state.error, std::nullopt);
    }

    // Here the refusal meets the first load, so there is no earlier list to keep and the options
    // stay empty. The error is the app's own text, not the "x" sent by the service.
    void aRefusalReadsInTheUsersLanguage()
    {
        OwnerSession session;
        session.answerOnce(
            CannedReply::envelope(QJsonValue::Undefined, 7, QStringLiteral("x"), 200));
        QCOMPARE(session.loaded().error,
                 std::optional<QString>("Не удалось загрузить список компаний"));
        QCOMPARE(keys(session.companies().state()), QStringList{});
    }

    void thousandsOfEntriesWithMarkupInTheirNames()
    {
        OwnerSession session;
        QJsonArray list;
        // The remainder gives each id twice: entries 0 and 1500 are both c-0. The 1500 options
        // expected below show that repeats are dropped, and the name ending in 0 shows that the
        // first entry stays.
        for (int i = 0; i < 3000; ++i)
            list.append(QJsonObject{{"companyId", QStringLiteral("c-%1").arg(i % 1500)},
                                    {"companyName", QStringLiteral("<i>Firm</i>\n%1 ").arg(i)}});
        session.answerOnce(CannedReply::envelope(list));
        const MyCompaniesState& state = session.loaded();
        QCOMPARE(state.options.size(), 1500);
        // The line break became one space and the space at the end is gone, while the markup is
        // kept as plain text.
        QCOMPARE(state.options.first().companyName, u"<i>Firm</i> 0");
    }

    // The list follows the session's company: a switch lists the same options with the mark moved.
    void aSwitchMovesTheMark()
    {
        OwnerSession session;
        session.loaded();
        QVERIFY(
            await(session.scope->notifier(authProvider).switchCompany(QStringLiteral("c-200"))));
        QCOMPARE(keys(session.loaded()), (QStringList{"c-100", "c-200*", "#personal"}));
        // No company id together with true selects the personal account, so the mark moves to its
        // option.
        QVERIFY(await(session.scope->notifier(authProvider).switchCompany(std::nullopt, true)));
        QCOMPARE(keys(session.loaded()), (QStringList{"c-100", "c-200", "#personal*"}));
    }

    void signedOutThereIsNothingToList()
    {
        OwnerSession session;
        session.loaded();
        QVERIFY(await(session.scope->notifier(authProvider).forceSignOut()));
        // Counted after the sign-out, so the comparison below shows that reading the list again
        // sends no request; the state is the default one.
        const int asked = session.service.requestsTo("company/user/companies/my").size();
        QCOMPARE(session.loaded(), MyCompaniesState{});
        QCOMPARE(session.service.requestsTo("company/user/companies/my").size(), asked);
    }
};

ZT_TEST_MAIN(MyCompaniesTest)
#include "MyCompaniesTest.moc"
