/*
 * Drives the notifier behind the paged list of response teams against a demo HTTP service. Each
 * test builds its own TeamList, waits for the company load to end, since the list sends nothing
 * without a company id, and then calls the notifier as the page would. Results are checked from up
 * to three sides: the notifier's state, the requests the server received and the demo roster's own
 * records. Page, search and tab live in one state object, and the next reload sends all three
 * together. Some tests wait on futures, others pause briefly to show that no further request
 * follows.
 */
#include "api/http/HttpFailure.h"
#include "api/session/AuthNotifier.h"
#include "areas/company/CompanyNotifier.h"
#include "areas/company/teams/ResponseTeamRequest.h"
#include "areas/company/teams/ResponseTeamsListNotifier.h"
#include "support/Await.h"
#include "support/JsonTesting.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <functional>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace teamslist {

// Relative to the API root, which is how `requestsTo` is asked for it; the server's own `enqueue`
// and `route` take the path with `/api/v1/` in front.
const QString kZorvelTeams = QStringLiteral("company/c-100/group/");
const QString kFilter = kZorvelTeams + QStringLiteral("filter");

// What the user does on the page after it has loaded once.
using Step = std::function<QFuture<void>(ResponseTeamsListNotifier&)>;

// One signed-in session for one test. The notifiers all come from the same scope, so a company
// switch or sign-out made through that scope reaches the list as well. `double_()` goes round the
// client to the demo's records, which lets a test tell what was stored from what is merely shown.
struct TeamList
{
    // `prepare` is handed on to SignedIn and lets a test set up refusals or routes on the service;
    // without it the demo answers as usual.
    explicit TeamList(std::function<void(ServiceDouble&)> prepare = {})
        : console({.login = kDispatcher, .prepare = std::move(prepare)})
    {
    }

    ResponseTeamsListNotifier& list() { return console.scope->notifier(responseTeamsListProvider); }
    // Hands out a reference, so a test that needs an earlier state to compare with, such as
    // `before`, has to take a copy.
    const ResponseTeamsListState& state() { return list().state(); }
    CompanyNotifier& company() { return console.scope->notifier(companyProvider); }
    dev::DemoResponseTeams& double_()
    {
        return console.service.service().area<dev::DemoResponseTeams>();
    }
    QList<dev::ReceivedRequest> filters(const QString& path = kFilter)
    {
        return console.service.requestsTo(path);
    }
    // Waits for a company id, so it suits only tests whose company load succeeds. The result must
    // be checked: a list call made while the id is still empty would send nothing.
    bool companyLoaded()
    {
        company();
        return awaitUntil([this] { return !company().currentCompanyId().isEmpty(); });
    }
    // Waits for the end of loading whatever its outcome. A test with a refused company profile
    // needs this one, because there the id stays empty and `companyLoaded()` could not come true.
    bool companySettled()
    {
        company();
        return awaitUntil([this] { return !company().state().isLoading; });
    }
    // The demo roster's record of the team.
    QJsonObject listed(const QString& id)
    {
        // An id that is not in the roster gives an empty object, which is how the deletion check
        // recognises a removed team.
        for (const QJsonObject& team : double_().teams("c-100")) {
            if (team.value("id").toString() == id)
                return team;
        }
        return {};
    }

    SignedIn console;
};

// Keeps the list's order, so comparing the result checks order and number of teams along with the
// names.
QStringList callSignsOf(const QList<ResponseTeam>& teams)
{
    QStringList out;
    for (const ResponseTeam& team : teams)
        out.append(team.callSign);
    return out;
}

const ResponseTeam* teamCalled(const QList<ResponseTeam>& teams, const QString& callSign)
{
    for (const ResponseTeam& team : teams) {
        if (team.callSign == callSign)
            return &team;
    }
    return nullptr;
}

} // namespace teamslist

using namespace teamslist;

// Lets the test table store a Step in a column and QFETCH take it out again. The macro has to
// stand outside any namespace, hence the qualified name.
Q_DECLARE_METATYPE(teamslist::Step)

class ResponseTeamsListTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The pager, the search and the tabs against the demo roster of 120 teams, 15 of them
    // deactivated and 24 called «Беркут».
    void pagesSearchesAndSwitchesTabs_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("totalPages");
        QTest::addColumn<bool>("showAll");

        // Pages count from 0 and hold 50 teams: 120 teams make pages 0 and 1 with 50 each and page
        // 2 with the remaining 20, so `totalPages` is 3.
        QTest::newRow("the first visit shows the first page of all")
            << Step([](ResponseTeamsListNotifier& l) { return l.reloadResponseTeams(); })
            << QByteArray(R"({"callSign": "", "showAll": true, "page": 0, "size": 50})") << 50
            << "Беркут-1" << 0 << 3 << true;
        QTest::newRow("the last page")
            << Step([](ResponseTeamsListNotifier& l) { return l.setResponseTeamsPage(2); })
            << QByteArray(R"({"callSign": "", "showAll": true, "page": 2, "size": 50})") << 20
            << "Беркут-21" << 2 << 3 << true;
        // The negative page is raised to 0 both in the request and in the state, so -2 gives the
        // same result as the first row.
        QTest::newRow("a page before the first asks for the first")
            << Step([](ResponseTeamsListNotifier& l) { return l.setResponseTeamsPage(-2); })
            << QByteArray(R"({"callSign": "", "showAll": true, "page": 0, "size": 50})") << 50
            << "Беркут-1" << 0 << 3 << true;
        QTest::newRow("a submitted search in any letter case, from the first page")
            << Step([](ResponseTeamsListNotifier& l) {
                   // Moves off page 0 first, so that the request for page 0 can only come from the
                   // search resetting it. This call's future is not awaited; the reload at the end
                   // is the newest one and its answer counts. The 24 matches fit on one page.
                   l.setResponseTeamsPage(1);
                   l.searchResponseTeams(QStringLiteral("бЕРКУТ"));
                   return l.reloadResponseTeams();
               })
            << QByteArray(R"({"callSign": "бЕРКУТ", "showAll": true, "page": 0, "size": 50})") << 24
            << "Беркут-1" << 0 << 1 << true;
        QTest::newRow("the deactivated tab starts at its first page")
            << Step([](ResponseTeamsListNotifier& l) {
                   l.setResponseTeamsPage(1);
                   return l.setResponseTeamsShowAll(false);
               })
            << QByteArray(R"({"callSign": "", "showAll": false, "page": 0, "size": 50})") << 15
            << "Барс-2" << 0 << 1 << false;
        // Two tab changes follow the search without it being typed again, so the text must survive
        // both. The count of 11 fits a partial match: Сокол-1 together with Сокол-10 to Сокол-19.
        QTest::newRow("back to all keeps the search") << Step([](ResponseTeamsListNotifier& l) {
            l.searchResponseTeams(QStringLiteral("сокол-1"));
            l.setResponseTeamsShowAll(false);
            return l.setResponseTeamsShowAll(true);
        }) << QByteArray(R"({"callSign": "сокол-1", "showAll": true, "page": 0, "size": 50})")
                                                      << 11 << "Сокол-1" << 0 << 1 << true;
        // An empty result still reports one page, not zero.
        QTest::newRow("a search that finds nothing") << Step([](ResponseTeamsListNotifier& l) {
            l.searchResponseTeams(QStringLiteral("Орёл"));
            return l.reloadResponseTeams();
        }) << QByteArray(R"({"callSign": "Орёл", "showAll": true, "page": 0, "size": 50})")
                                                     << 0 << "" << 0 << 1 << true;
    }
    void pagesSearchesAndSwitchesTabs()
    {
        QFETCH(Step, step);
        QFETCH(QByteArray, sent);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(int, page);
        QFETCH(int, totalPages);
        QFETCH(bool, showAll);
        TeamList roster;
        QVERIFY(roster.companyLoaded());
        // Loads once before the step, so the step acts on a filled list and has to replace what is
        // there.
        QVERIFY(await(roster.list().reloadResponseTeams()));
        QVERIFY(await(step(roster.list())));
        const ResponseTeamsListState& state = roster.state();
        // Looks at the last request only, because the first load and a step of several calls may
        // have sent others. Both sides are compared as JSON, so spacing and key order in the
        // expected text do not matter.
        QCOMPARE(roster.filters().last().json(), QJsonValue(jsonObject(sent)));
        QCOMPARE(state.items.size(), count);
        // `first()` must not be called on an empty list, so a search without matches compares an
        // empty string instead.
        QCOMPARE(state.items.isEmpty() ? QString() : state.items.first().callSign, first);
        QCOMPARE(state.page, page);
        QCOMPARE(state.totalPages, totalPages);
        QCOMPARE(state.showAll, showAll);
        QVERIFY(!state.loading);
        // With `showAll` false the list holds deactivated teams only; the count of 15 alone would
        // not prove that.
        if (!showAll) {
            for (const ResponseTeam& team : state.items)
                QVERIFY2(!team.enabled, qPrintable(team.callSign));
        }
    }

    // Typing alone asks nothing; the text goes out with the next reload.
    void typingSendsNothing()
    {
        TeamList roster;
        QVERIFY(roster.companyLoaded());
        // Accounts for the single request expected below, and leaves page 0 so that the reset done
        // by the search can be seen.
        QVERIFY(await(roster.list().setResponseTeamsPage(1)));
        roster.list().searchResponseTeams(QStringLiteral("Барс"));
        // Gives a request sent by mistake time to arrive before the count is taken.
        QTest::qWait(50);
        QCOMPARE(roster.filters().size(), 1);
        QCOMPARE(roster.state().search, QStringLiteral("Барс"));
        QCOMPARE(roster.state().page, 0);
        // The teams of the page loaded earlier stay in place although `page` is already 0; the two
        // agree again only after a reload.
        QCOMPARE(roster.state().items.size(), 50);
    }

    // The whole life of a team, the list following each write by the time the write is done.
    void aTeamLivesThroughTheRoster()
    {
        TeamList roster;
        QVERIFY(roster.companyLoaded());
        ResponseTeamsListNotifier& list = roster.list();
        // Only sets the text. The reload that follows the create is the first to send it, which
        // narrows the list to the new team.
        list.searchResponseTeams(QStringLiteral("Орёл"));

        const ResponseTeamForm created{"Орёл-1",           "501",
                                       "+7 701 555 00 01", "Алматы, ул. Сатпаева, 30",
                                       "Toyota Hilux",     "501 ORL 02"};
        QVERIFY(await(list.createTeam(created.requestBody())));
        QCOMPARE(callSignsOf(roster.state().items), QStringList{"Орёл-1"});
        // A copy, since each later write reloads the list and replaces its items.
        const ResponseTeam team = roster.state().items.first();
        // The form has gone out as a request body, into the roster, back through the list and into
        // a form again; equality shows that no field was lost or altered on the way.
        QCOMPARE(ResponseTeamForm::of(team), created);
        QVERIFY(team.enabled);

        // Only the phone changes: the base address goes back as it was.
        ResponseTeamForm edited = ResponseTeamForm::of(team);
        // The form holds the phones as one comma-separated string, while the team read back has
        // them as a list of two.
        edited.phones = QStringLiteral("+7 701 555 00 02, +7 727 555 00 03");
        QVERIFY(await(list.updateTeam(team.id, edited.requestBody())));
        QCOMPARE(roster.state().items.first().phones,
                 (QStringList{"+7 701 555 00 02", "+7 727 555 00 03"}));
        QCOMPARE(roster.listed(team.id).value("dislocationAddress").toString(),
                 QStringLiteral("Алматы, ул. Сатпаева, 30"));
        QCOMPARE(roster.state().items.first().dislocationAddress,
                 QStringLiteral("Алматы, ул. Сатпаева, 30"));

        // The tab of all teams keeps a deactivated team, so it can still be read as the first item
        // here.
        QVERIFY(await(list.setTeamActive(team.id, false)));
        QVERIFY(!roster.state().items.first().enabled);
        QVERIFY(await(list.setResponseTeamsShowAll(false)));
        QCOMPARE(callSignsOf(roster.state().items), QStringList{"Орёл-1"});

        // The deactivated tab is open now, so activating the team takes it out of the list: one
        // item becomes none without a further call.
        QVERIFY(await(list.setTeamActive(team.id, true)));
        QCOMPARE(roster.state().items.size(), 0);
        QVERIFY(await(list.setResponseTeamsShowAll(true)));
        QVERIFY(roster.state().items.first().enabled);

        QVERIFY(await(list.deleteTeam(team.id)));
        QCOMPARE(roster.state().items.size(), 0);
        QVERIFY(roster.listed(team.id).isEmpty());
    }

    // A refused write changes nothing and reloads nothing: create, edit and delete tell the
    // caller, the availability switch keeps quiet and shows the state it had.
    void aRefusedWriteFailsAndDoesNotReload_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("reachesTheCaller");
        for (const char* action : {"create", "edit", "delete", "activate", "deactivate"}) {
            const bool told = QByteArray(action) == "create" || QByteArray(action) == "edit" ||
                              QByteArray(action) == "delete";
            // Five actions with three statuses each give 15 rows, named like "create, 400".
            for (int status : {400, 403, 500}) {
                QTest::addRow("%s, %d", action, status) << QString(action) << status << told;
            }
        }
    }
    void aRefusedWriteFailsAndDoesNotReload()
    {
        QFETCH(QString, action);
        QFETCH(int, status);
        QFETCH(bool, reachesTheCaller);
        // The refusal is keyed by the action's name, so only the tested write fails and the list
        // itself can still be loaded.
        TeamList roster([action, status](ServiceDouble& service) {
            service.service().area<dev::DemoResponseTeams>().setRefusal(
                action, CannedReply::envelope(QJsonValue::Undefined, status,
                                              QStringLiteral("Refused"), status));
        });
        QVERIFY(roster.companyLoaded());
        ResponseTeamsListNotifier& list = roster.list();
        QVERIFY(await(list.reloadResponseTeams()));
        const ResponseTeamsListState before = roster.state();
        const QList<QJsonObject> teams = roster.double_().teams("c-100");
        // Беркут-8 (g-1008) is deactivated, Беркут-1 (g-1001) is not: each switch would change it.
        const QString id =
            action == "activate" ? QStringLiteral("g-1008") : QStringLiteral("g-1001");
        QFuture<void> write;
        const QJsonObject body = ResponseTeamForm{"Орёл-2", {}, {}, {}, {}, {}}.requestBody();
        if (action == "create")
            write = list.createTeam(body);
        else if (action == "edit")
            write = list.updateTeam(id, body);
        else if (action == "delete")
            write = list.deleteTeam(id);
        else
            write = list.setTeamActive(id, action == "activate");
        // `await` reports that the future finished, even when it finished with an error; the error
        // is taken out separately on the next line.
        QVERIFY(await(write));
        QCOMPARE(failureOf<HttpFailure>(write).has_value(), reachesTheCaller);
        QTest::qWait(50);
        // The one request is the load made before the write. The pause above leaves time for an
        // unwanted reload to show up.
        QCOMPARE(roster.filters().size(), 1);
        QCOMPARE(roster.state(), before);
        QCOMPARE(roster.double_().teams("c-100"), teams);
    }

    // A list that could not be read leaves the teams shown, only the loading ends.
    void aFailedListKeepsTheTeams_data()
    {
        QTest::addColumn<QVariant>("reply");
        QTest::newRow("500") << QVariant::fromValue(CannedReply::text(500, "down"));
        QTest::newRow("403 with an error envelope") << QVariant::fromValue(
            CannedReply::envelope(QJsonValue::Undefined, 403, "Access denied", 403));
        // `data` is a string where a list is expected. The reply is dropped as a whole, so its
        // `totalPage` of 9 must not reach the state either.
        QTest::newRow("a list of the wrong kind") << QVariant::fromValue(
            CannedReply::envelope(QJsonObject{{"data", "many"}, {"totalPage", 9}}));
    }
    void aFailedListKeepsTheTeams()
    {
        QFETCH(QVariant, reply);
        TeamList roster;
        QVERIFY(roster.companyLoaded());
        QVERIFY(await(roster.list().setResponseTeamsPage(1)));
        const ResponseTeamsListState before = roster.state();
        // Set after page 1 has loaded, so there are teams on show for the failure to leave alone.
        roster.double_().setRefusal("filter", reply.value<CannedReply>());
        QVERIFY(await(roster.list().setResponseTeamsPage(2)));
        // The page number moves from 1 to 2 and is not taken back on failure. Teams, page count
        // and the ended loading must equal the earlier state.
        ResponseTeamsListState expected = before;
        expected.page = 2;
        QCOMPARE(roster.state(), expected);
    }

    // Only the newest reload lands: a slow answer for a tab the user has left is dropped.
    void aLateAnswerForALeftTabIsDropped()
    {
        TeamList roster;
        QVERIFY(roster.companyLoaded());
        // One team and 7 pages, unlike anything the demo roster returns here, so a late answer
        // that landed would show in both checks below.
        const QJsonObject late{{"data", QJsonArray{QJsonObject{{"id", "late"}}}}, {"totalPage", 7}};
        roster.console.service.server().enqueue("POST", QStringLiteral("/api/v1/") + kFilter,
                                                CannedReply::envelope(late).delayed(400));
        const QFuture<void> slow = roster.list().reloadResponseTeams();
        // The slow request must have reached the server before the second one leaves, otherwise
        // the second could pick up the queued, delayed reply.
        QVERIFY(awaitUntil([&roster] { return roster.filters().size() == 1; }));
        const QFuture<void> fast = roster.list().setResponseTeamsShowAll(false);
        QVERIFY(await(fast));
        // Waits for the slow reload too, so the state is read after its answer had its chance to
        // overwrite the tab. Its future finishes even though the answer is dropped.
        QVERIFY(await(slow));
        QCOMPARE(roster.state().items.size(), 15);
        QCOMPARE(roster.state().totalPages, 1);
        QVERIFY(!roster.state().loading);
    }

    // Without a company nothing is asked and nothing is written; the typed fields still change.
    void nothingIsSentWithoutACompany()
    {
        TeamList roster([](ServiceDouble& service) {
            // The refused profile keeps the company id empty for the whole test.
            service.server().route("GET", QStringLiteral("/api/v1/company/public-profile"),
                                   [](const dev::ReceivedRequest&) {
                                       return CannedReply::envelope(QJsonValue::Undefined, 403,
                                                                    "No company", 403);
                                   });
        });
        QVERIFY(roster.companySettled());
        QCOMPARE(roster.company().currentCompanyId(), QString());
        ResponseTeamsListNotifier& list = roster.list();
        QVERIFY(await(list.reloadResponseTeams()));
        QVERIFY(await(list.setResponseTeamsShowAll(false)));
        QVERIFY(await(list.createTeam(QJsonObject{{"callSign", "Орёл-3"}})));
        QVERIFY(await(list.updateTeam("g-1001", QJsonObject{{"callSign", "Орёл-3"}})));
        QVERIFY(await(list.deleteTeam("g-1001")));
        QVERIFY(await(list.setTeamActive("g-1001", false)));
        list.searchResponseTeams(QStringLiteral("Барс"));
        // Comes after the search, which would set the page back to 0. The number is kept as given,
        // although no list was loaded that has such a page.
        QVERIFY(await(list.setResponseTeamsPage(3)));
        QTest::qWait(50);
        // Searches all received requests for the path segment, since without a company id there is
        // no exact path to look for.
        for (const dev::ReceivedRequest& request : roster.console.service.server().received())
            QVERIFY2(!request.path.contains(QStringLiteral("/group/")), request.rawPath);
        ResponseTeamsListState expected;
        expected.search = QStringLiteral("Барс");
        expected.showAll = false;
        expected.page = 3;
        QCOMPARE(roster.state(), expected);
    }

    // A company switch and a sign-out start the list again from its first state.
    void aSwitchOrASignOutStartsAgain_data()
    {
        QTest::addColumn<bool>("signOut");
        QTest::newRow("company switch") << false;
        QTest::newRow("sign-out") << true;
    }
    void aSwitchOrASignOutStartsAgain()
    {
        QFETCH(bool, signOut);
        TeamList roster;
        QVERIFY(roster.companyLoaded());
        // Moves search, tab and items away from their first values, so that equality with a
        // default state means something.
        roster.list().searchResponseTeams(QStringLiteral("Барс"));
        QVERIFY(await(roster.list().setResponseTeamsShowAll(false)));
        QVERIFY(!roster.state().items.isEmpty());
        AuthNotifier& auth = roster.console.scope->notifier(authProvider);
        QVERIFY(await(signOut ? auth.forceSignOut() : auth.switchCompany(QStringLiteral("c-200"))));
        QCOMPARE(roster.state(), ResponseTeamsListState{});
        if (signOut)
            return;
        // The new company's id arrives some time after the switch, and a reload before that would
        // send nothing.
        QVERIFY(awaitUntil([&roster] { return roster.company().currentCompanyId() == "c-200"; }));
        QVERIFY(await(roster.list().reloadResponseTeams()));
        QCOMPARE(callSignsOf(roster.state().items), (QStringList{"Дала-1", "Дала-2", "Дала-3"}));
        // The single request is the reload just made, so the switch itself did not load the list.
        QCOMPARE(roster.filters("company/c-200/group/filter").size(), 1);
    }
};

// The `.moc` file has to be included below because the Q_OBJECT class is declared in a .cpp file.
ZT_TEST_MAIN(ResponseTeamsListTest)
#include "ResponseTeamsListTest.moc"
