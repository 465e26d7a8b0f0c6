/*
 * Runs the provider of a personal account's facilities inside a whole signed-in scope, with a demo
 * service answering its requests. Reading the provider starts the first load by itself, so a test
 * waits for that load to end before it queues a reply or asks for another load; otherwise the
 * first request could take the queued reply. Loads report their outcome through the state
 * (loading, error, items), and the tests compare that state with the requests counted and the
 * lines logged.
 */
#include "areas/objects/facilities/MyFacilitiesNotifier.h"
#include "api/session/AuthNotifier.h"
#include "areas/objects/facilities/FacilityLook.h"
#include "devserver/DemoPersonalFacilities.h"
#include "l10n/AppTexts.h"
#include "l10n/texts/MessageTexts.h"
#include "support/Await.h"
#include "support/LogRecorder.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;
using dev::DemoPersonalFacilities;

namespace facilitiesnotifier {

const QString kMine = QStringLiteral("/api/v1/noda/mine");

struct SignedInPersonal
{
    // The personal login matters: with the default options the session is a company's, and the
    // list stays empty.
    SignedIn session{SignedInOptions{.login = kPersonalAccount}};

    // The expected error texts in the tables are English, so the language is set before a test
    // starts a load of its own.
    SignedInPersonal() { setCurrentTexts(AppTextsEn); }
    // The current texts outlive the fixture, so Russian is put back here, also when a failed check
    // leaves the test early.
    ~SignedInPersonal() { setCurrentTexts(AppTextsRu); }

    MyFacilitiesNotifier& notifier() { return session.scope->notifier(myFacilitiesProvider); }
    // Returned by reference: a test that compares with an earlier state has to copy it first.
    const MyFacilitiesState& state() { return session.scope->read(myFacilitiesProvider); }
    // Counts the requests since sign-in, the automatic first load included.
    qsizetype asked() { return session.service.requestsTo("noda/mine").size(); }
    // True says only that loading has ended; a failed load ends it too, so the error is checked
    // separately.
    bool loaded()
    {
        return awaitUntil([this] { return !state().loading; });
    }
    QStringList titles()
    {
        QStringList all;
        for (const MyFacility& facility : state().items)
            all.append(facilityTitle(facility));
        return all;
    }
};

} // namespace facilitiesnotifier

using namespace facilitiesnotifier;

class MyFacilitiesNotifierTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theFirstLoadStartsRightAfterTheBuild()
    {
        SignedInPersonal personal;
        // Copied on purpose: this read builds the provider, and the checks below are about the
        // state before any answer.
        const MyFacilitiesState first = personal.state();
        QVERIFY(first.loading);
        QVERIFY(!first.error);
        QVERIFY(first.items.isEmpty());
        // Not within the build: whoever read the provider holds its first state before any
        // answer can replace it.
        QCOMPARE(personal.asked(), 0);
        QVERIFY(personal.loaded());
        QCOMPARE(personal.asked(), 1);
        QVERIFY(!personal.state().error);
        QCOMPARE(personal.state().items.size(), 9);
    }

    void theDemoAccountSeesItsFacilitiesInTheirOrder()
    {
        SignedInPersonal personal;
        QVERIFY(personal.loaded());
        const QStringList titles = personal.titles();
        // Titled ones compare without regard to case; the untitled ones follow as listed.
        QCOMPARE(titles, (QStringList{"Баня", "Гараж", "Дача в Талгаре", "кабинет директора",
                                      "Квартира на Абая", "Котельная", "Магазин «Береке»",
                                      "n-mine-5", "n-20 · 3"}));
    }

    // Two refusals and a server failure, which take different ways to the text and the log. Both
    // refusals show the general load text, even the 403, and their own status, code and message go
    // only to the log line.
    void aFailedLoadKeepsTheItemsAndSaysWhy_data()
    {
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("logged");
        QTest::newRow("a refusal")
            << DemoPersonalFacilities::refusal(403, 403, "No access to this account")
            << "Failed to load facilities"
            << "✗ 403 noda/mine code=403 :: No access to this account";
        QTest::newRow("not possible now")
            << DemoPersonalFacilities::refusal(409, 11, "busy") << "Failed to load facilities"
            << "✗ 409 noda/mine code=11 :: busy";
        // The data function runs before the fixture sets English, so the row carries a mark and
        // the test asks for the real text when it compares.
        QTest::newRow("the server failing")
            << CannedReply::json(503, QJsonObject{{"message", "down"}}) << "<the server's error>"
            << "✗ Facilities: HttpFailure";
    }
    void aFailedLoadKeepsTheItemsAndSaysWhy()
    {
        QFETCH(CannedReply, reply);
        QFETCH(QString, error);
        QFETCH(QString, logged);
        SignedInPersonal personal;
        QVERIFY(personal.loaded());
        const QList<MyFacility> before = personal.state().items;
        QVERIFY(!before.isEmpty());

        LogRecorder log;
        // A queued reply serves one request: the load right below takes it, and the later one gets
        // the demo data again.
        personal.session.service.server().enqueue("GET", kMine, reply);
        // The future finishes normally after a failed load as well; the failure is seen in the
        // state alone.
        QVERIFY(await(personal.notifier().load()));
        QVERIFY(!personal.state().loading);
        QCOMPARE(personal.state().error.value_or("<none>"),
                 error == "<the server's error>" ? MessageTexts::requestServerError() : error);
        QCOMPARE(personal.state().items, before);
        QVERIFY2(!log.matching(logged).isEmpty(), qPrintable(log.lines.join('\n')));

        // The next load that succeeds clears the error.
        QVERIFY(await(personal.notifier().load()));
        QVERIFY(!personal.state().error);
        QCOMPARE(personal.state().items, before);
    }

    void aLoadSaysItIsLoadingAndClearsTheError()
    {
        SignedInPersonal personal;
        QVERIFY(personal.loaded());
        personal.session.service.server().enqueue(
            "GET", kMine, DemoPersonalFacilities::refusal(404, 404, "gone"));
        QVERIFY(await(personal.notifier().load()));
        QVERIFY(personal.state().error);
        // The checks follow without waiting, so load() has to set loading and drop the old error
        // before it returns.
        QFuture<void> again = personal.notifier().load();
        QVERIFY(personal.state().loading);
        QVERIFY(!personal.state().error);
        QVERIFY(await(again));
        QVERIFY(!personal.state().loading);
    }

    void ofOverlappingLoadsTheLastOneStays()
    {
        SignedInPersonal personal;
        QVERIFY(personal.loaded());
        // The first answer comes late and empty; the second at once with the demo data.
        personal.session.service.server().enqueue(
            "GET", kMine,
            CannedReply::envelope(QJsonObject{{"devices", QJsonArray{}}}).delayed(300));
        QFuture<void> first = personal.notifier().load();
        QFuture<void> second = personal.notifier().load();
        // The second load is awaited first, then the delayed one, so the late empty answer has
        // surely arrived when the items are counted. Had it won, the count would be 0 instead of
        // 9.
        QVERIFY(await(second));
        QVERIFY(await(first));
        QCOMPARE(personal.state().items.size(), 9);
    }

    void aSignOutDropsTheFacilities()
    {
        SignedInPersonal personal;
        QVERIFY(personal.loaded());
        QVERIFY(!personal.state().items.isEmpty());
        QVERIFY(await(personal.session.scope->notifier(authProvider).forceSignOut()));
        // The state is rebuilt after the sign-out, so the test waits for it to settle rather than
        // reading it at once.
        QVERIFY(awaitUntil([&] { return !personal.state().loading; }));
        QVERIFY(personal.state().items.isEmpty());
        QVERIFY(!personal.state().error);
        // Nobody is signed in to ask for.
        QCOMPARE(personal.asked(), 1);
    }

    void aCompanySessionListsNoFacilities()
    {
        SignedIn session;
        QVERIFY(awaitUntil([&] { return !session.scope->read(myFacilitiesProvider).loading; }));
        QVERIFY(session.scope->read(myFacilitiesProvider).items.isEmpty());
        QVERIFY(!session.scope->read(myFacilitiesProvider).error);
    }
};

ZT_TEST_MAIN(MyFacilitiesNotifierTest)
#include "MyFacilitiesNotifierTest.moc"
