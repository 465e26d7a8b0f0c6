/*
 * Drives the controller of an object's teams tab against a service double: loading the roster and
 * the assignment, then adding, replacing and removing teams in the primary and backup columns. A
 * frame holds the signed-in session, the controller and the messages it told the user. A test
 * opens a target, awaits load(), picks teams if the change needs a pick, and hands an operation to
 * changeTeams. The outcome is then checked from three sides: the panel's state, the requests in
 * the order received, and often the lists the service stored. The frame clears the received
 * requests after its setup, so the recorded calls belong to the step under test.
 */
#include "areas/objects/teams/ObjectTeamsController.h"
#include "areas/company/CompanyNotifier.h"
#include "areas/objects/texts/ObjectTeamsTexts.h"
#include "devserver/DemoObjectTeams.h"
#include "devserver/DemoResponseTeams.h"
#include "support/Await.h"
#include "support/JsonTesting.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

#include <memory>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;
using dev::DemoObjectTeams;

namespace objectteams {

const QString kTeamsApi = QStringLiteral("/api/v1/");
const QString kTeamsDevice = QStringLiteral("ND-TEAMS");
const QString kTeamsVirtual = QStringLiteral("v-teams");

// Keeps the order of the list, so the comparisons below check the order of teams and not just
// their presence.
QStringList teamIdsOf(const QList<ResponseTeam>& teams)
{
    QStringList ids;
    for (const ResponseTeam& team : teams)
        ids.append(team.id);
    return ids;
}

// Reads the service's stored JSON the same way; a value that is not a list gives no ids.
QStringList storedIds(const QJsonValue& list)
{
    QStringList ids;
    for (const QJsonValue& team : list.toArray())
        ids.append(team.toObject().value("id").toString());
    return ids;
}

// The HTTP status and the code in the body can differ. With the default of -1 the code repeats the
// status, so 403 gives 403 in both; teamsRefusal(200, 12) is a successful answer whose body says
// it was refused.
CannedReply teamsRefusal(int status, int code = -1)
{
    return CannedReply::envelope(QJsonValue::Undefined, code < 0 ? status : code,
                                 QStringLiteral("Refused"), status);
}

// The operator of Zorvel Security with its company loaded, a device and a virtual object with
// teams of the company's roster (g-1001 … g-1120, 50 a page), and a controller for either.
struct AssignmentFrame : SignedIn
{
    // With false the company is left unloaded, so that a test can queue failing profile replies
    // before the first request for it is made.
    explicit AssignmentFrame(bool loadTheCompany = true)
    {
        // The device starts with g-1001 as primary and g-1002 as backup; the tests' expected lists
        // build on these.
        teams().setDeviceGroups(kTeamsDevice, {crew(1)}, {crew(2)});
        // Beyond the roster's first page, and given at the top of the body.
        teams().setVirtualObjectGroups(kTeamsVirtual, {crew(3)}, {crew(1), crew(91)},
                                       DemoObjectTeams::Shape::atTop);
        // Takes the notifier and waits until it holds a company id. Without that id the
        // controller's load would first ask for the profile itself, and the calls the tests list
        // would start with one more request.
        if (loadTheCompany) {
            scope->notifier(companyProvider);
            awaitUntil(
                [this] { return !scope->notifier(companyProvider).currentCompanyId().isEmpty(); });
        }
        // Drops the requests of the setup, so calls() begins empty.
        service.server().clearReceived();
    }

    DemoObjectTeams& teams() { return service.service().area<DemoObjectTeams>(); }
    // Counts from 1 to match the ids: crew(1) is entry 0, g-1001, and crew(91) is g-1091. There is
    // no crew(0).
    QJsonObject crew(int n)
    {
        return service.service()
            .area<dev::DemoResponseTeams>()
            .teams(QStringLiteral("c-100"))
            .at(n - 1);
    }

    // Replaces the controller of an earlier open(), so a reference returned before is no longer
    // valid. The callback holds a pointer to this frame, which owns the controller.
    ObjectTeamsController& open(const ObjectTeamsTarget& target)
    {
        controller = std::make_unique<ObjectTeamsController>(*scope, target);
        controller->setTell([this](const QString& message) { told.append(message); });
        return *controller;
    }
    // For tests that start from a filled panel. The requests of this first load are cleared, so
    // later calls are those of the change alone. A failure aborts the run, because QVERIFY would
    // do no more than return from the function it stands in.
    ObjectTeamsController& openLoaded(const ObjectTeamsTarget& target)
    {
        open(target);
        if (!await(controller->load()) || controller->state().loading)
            qFatal("the teams did not load");
        service.server().clearReceived();
        return *controller;
    }
    const ObjectTeamsPanelState& state() const { return controller->state(); }

    // The calls of the tab, "METHOD path" as sent, below the API's root.
    QStringList calls()
    {
        // The filter lets through the object's own paths, the company's team group and the public
        // profile; other traffic, such as signing in, stays out. Paths keep their
        // percent-encoding.
        QStringList made;
        for (const dev::ReceivedRequest& request : service.server().received()) {
            const QString path = QString::fromUtf8(request.rawPath).mid(kTeamsApi.size());
            if (path.startsWith("noda/") || path.startsWith("company/c-100/group/") ||
                path == u"company/public-profile")
                made.append(QString::fromLatin1(request.method) + u' ' + path);
        }
        return made;
    }
    // The roster filter is a POST too, but below company/, so it does not count as a write.
    QStringList writes()
    {
        QStringList made;
        for (const QString& call : calls()) {
            if (call.startsWith("POST noda/"))
                made.append(call);
        }
        return made;
    }

    // A member of the derived struct, so it is destroyed before the base part, whose scope it was
    // built on.
    std::unique_ptr<ObjectTeamsController> controller;
    QStringList told;
};

ObjectTeamsTarget teamsTargetOf(bool virtualObject)
{
    return {virtualObject ? kTeamsVirtual : kTeamsDevice, virtualObject};
}

// The two kinds of object differ in this prefix alone: what follows it, such as "/groups" or
// "/group/g-1010/active/add", is the same for both.
QString teamsObjectPath(bool virtualObject)
{
    return virtualObject ? "noda/virtual-objects/" + kTeamsVirtual : "noda/" + kTeamsDevice;
}

} // namespace objectteams

using namespace objectteams;

class ObjectTeamsControllerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadsTheFirstPageOfTeamsAndTheAssignment_data()
    {
        QTest::addColumn<bool>("virtualObject");
        QTest::addColumn<QStringList>("active");
        QTest::addColumn<QStringList>("reserve");
        QTest::newRow("a device, its lists under data")
            << false << QStringList{"g-1001"} << QStringList{"g-1002"};
        // The backup g-1091 is the 91st of the roster and so not among the 50 teams of the first
        // page; its record has to come from the assignment itself.
        QTest::newRow("a virtual object, its lists at the top")
            << true << QStringList{"g-1003"} << QStringList{"g-1001", "g-1091"};
    }
    void loadsTheFirstPageOfTeamsAndTheAssignment()
    {
        QFETCH(bool, virtualObject);
        QFETCH(QStringList, active);
        QFETCH(QStringList, reserve);
        AssignmentFrame frame;
        ObjectTeamsController& teams = frame.open(teamsTargetOf(virtualObject));
        // A new controller counts as loading from the start, before load() is called, so the panel
        // does not show empty lists as if they were the answer.
        QVERIFY(teams.state().loading);
        QVERIFY(await(teams.load()));
        // One request for the roster and one for the assignment, in this order, and nothing for
        // the profile, since the company is known.
        QCOMPARE(frame.calls(), (QStringList{"POST company/c-100/group/filter",
                                             "GET " + teamsObjectPath(virtualObject) + "/groups"}));
        const QList<dev::ReceivedRequest> filter =
            frame.service.requestsTo("company/c-100/group/filter");
        QCOMPARE(filter.first().json(),
                 jsonValue(R"({"callSign": "", "showAll": true, "page": 0, "size": 50})"));
        const ObjectTeamsPanelState& state = frame.state();
        QVERIFY(!state.loading);
        QVERIFY(!state.error);
        QCOMPARE(state.companyTeams.size(), 50);
        QCOMPARE(state.companyTeams.first().id, "g-1001");
        QCOMPARE(state.companyTeams.last().id, "g-1050");
        QCOMPARE(teamIdsOf(state.objectTeams.active), active);
        QCOMPARE(teamIdsOf(state.objectTeams.reserve), reserve);
        // Each record is read whole, the team beyond the first page too.
        for (const ResponseTeam& team : state.objectTeams.reserve)
            QVERIFY(!team.callSign.isEmpty());
        // A column leaves out its own teams and no others. The device's primary column drops
        // g-1001 and its backup column g-1002, 49 each. The virtual object's backup column has two
        // teams, but g-1091 is not on the page, so one is dropped there as well.
        QCOMPARE(state.candidates(TeamColumn::primary).size(), 50 - 1);
        QCOMPARE(state.candidates(TeamColumn::backup).size(), 50 - 1);
        QVERIFY(frame.told.isEmpty());
    }

    // The company's profile is asked for again only when the console has none; when it still
    // has none, the assignment shows with nothing to add.
    void findsTheCompanyFirst_data()
    {
        QTest::addColumn<int>("failedProfiles");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("offered");
        // The one failing reply is used up by the company's own load, so the controller's retry
        // succeeds and the roster can be asked for.
        QTest::newRow("the profile comes on the second try")
            << 1
            << QStringList{"GET company/public-profile", "POST company/c-100/group/filter",
                           "GET noda/" + kTeamsDevice + "/groups"}
            << 49;
        // The second failure meets the controller's retry. The roster's path needs a company id,
        // so that request is left out, while the assignment still loads.
        QTest::newRow("the company cannot be found")
            << 2
            << QStringList{"GET company/public-profile", "GET noda/" + kTeamsDevice + "/groups"}
            << 0;
    }
    void findsTheCompanyFirst()
    {
        QFETCH(int, failedProfiles);
        QFETCH(QStringList, calls);
        QFETCH(int, offered);
        AssignmentFrame frame(false);
        // Queued before the notifier is taken, since its first request has to meet them.
        for (int i = 0; i < failedProfiles; ++i)
            frame.service.server().enqueue("GET", kTeamsApi + "company/public-profile",
                                           teamsRefusal(500));
        CompanyNotifier& company = frame.scope->notifier(companyProvider);
        // Waits for the end of loading and not for an id: the failed profile brings none, and such
        // a wait would run out.
        QVERIFY(awaitUntil([&] { return !frame.scope->read(companyProvider).isLoading; }));
        QVERIFY(company.currentCompanyId().isEmpty());
        // Removes the first failed attempt from the record, so the list below begins with the
        // controller's own retry.
        frame.service.server().clearReceived();

        ObjectTeamsController& teams = frame.open(teamsTargetOf(false));
        QVERIFY(await(teams.load()));
        QCOMPARE(frame.calls(), calls);
        // A missing company is not a failed load: the panel shows the assignment without an error
        // and merely has no candidates.
        QVERIFY(!frame.state().error);
        QCOMPARE(teamIdsOf(frame.state().objectTeams.active), QStringList{"g-1001"});
        QCOMPARE(frame.state().candidates(TeamColumn::primary).size(), offered);
        QCOMPARE(frame.state().candidates(TeamColumn::backup).size(), offered);
    }

    void aRefusedLoadShowsItsFailure_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<CannedReply>("reply");
        const QString groups = kTeamsApi + "noda/" + kTeamsDevice + "/groups";
        const QString roster = kTeamsApi + "company/c-100/group/filter";
        QTest::newRow("the assignment refused") << groups << teamsRefusal(403);
        QTest::newRow("the assignment not found") << groups << teamsRefusal(404);
        QTest::newRow("the assignment failing") << groups << teamsRefusal(503);
        QTest::newRow("the roster refused") << roster << teamsRefusal(403);
        // The HTTP status is 200, but a code of 7 in the body makes it a failure like the others.
        QTest::newRow("the roster refused inside a 2xx answer") << roster << teamsRefusal(200, 7);
    }
    void aRefusedLoadShowsItsFailure()
    {
        QFETCH(QString, path);
        QFETCH(CannedReply, reply);
        AssignmentFrame frame;
        // A successful load comes first, so that there are lists which the failed one could
        // wrongly clear.
        ObjectTeamsController& teams = frame.openLoaded(teamsTargetOf(false));
        const ObjectTeamsPanelState before = teams.state();
        // The roster is asked for by POST and the assignment by GET. The queued reply serves one
        // request, so the second load at the end gets the service's real answer.
        frame.service.server().enqueue(path.endsWith("filter") ? "POST" : "GET", path, reply);
        QVERIFY(await(teams.load()));
        QCOMPARE(teams.state().error, std::optional<QString>(ObjectTeamsTexts::loadFailed()));
        QVERIFY(!teams.state().loading);
        // The failure is shown beside the lists loaded earlier; neither of them is emptied.
        QCOMPARE(teams.state().objectTeams, before.objectTeams);
        QCOMPARE(teams.state().companyTeams, before.companyTeams);
        // The next load clears it.
        QVERIFY(await(teams.load()));
        QVERIFY(!teams.state().error);
    }

    void changesTheAssignment_data()
    {
        QTest::addColumn<bool>("virtualObject");
        // A short command taken apart in the test body: the verb, the column, the team and, for a
        // replacement, the team that comes in. "replace primary g-1001 g-1020" puts g-1020 in the
        // place of g-1001.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<QStringList>("active");
        QTest::addColumn<QStringList>("reserve");
        for (const bool virtualObject : {false, true}) {
            const QString path = teamsObjectPath(virtualObject);
            const char* kind = virtualObject ? "virtual object" : "device";
            const QStringList active{virtualObject ? "g-1003" : "g-1001"};
            const QStringList reserve =
                virtualObject ? QStringList{"g-1001", "g-1091"} : QStringList{"g-1002"};
            QTest::addRow("%s: add a primary team", kind)
                << virtualObject << "add primary g-1010"
                << QStringList{"POST " + path + "/group/g-1010/active/add"}
                << active + QStringList{"g-1010"} << reserve;
            // A team may stand in both columns at once; the addition goes to the end of the backup
            // list and leaves the primary one alone.
            QTest::addRow("%s: add a backup team that is also primary", kind)
                << virtualObject << "add backup " + active.first()
                << QStringList{"POST " + path + "/group/" + active.first() + "/reserve/add"}
                << active << reserve + active;
            // The service gets a replacement as two writes, the removal first and then the
            // addition. They are not one step, so the second can fail after the first went
            // through.
            QTest::addRow("%s: replace a primary team", kind)
                << virtualObject << "replace primary " + active.first() + " g-1020"
                << QStringList{"POST " + path + "/group/" + active.first() + "/active/remove",
                               "POST " + path + "/group/g-1020/active/add"}
                << QStringList{"g-1020"} << reserve;
            // Replacing a team by itself must not remove it even for a moment, so no write is
            // made. It still counts as a change that went through, and the assignment is read
            // again.
            QTest::addRow("%s: the same team again sends nothing", kind)
                << virtualObject << "replace primary " + active.first() + " " + active.first()
                << QStringList{} << active << reserve;
            // Takes away the first backup team: the device is left with none, the virtual object
            // with g-1091.
            QTest::addRow("%s: remove a backup team", kind)
                << virtualObject << "remove backup " + reserve.first()
                << QStringList{"POST " + path + "/group/" + reserve.first() + "/reserve/remove"}
                << active << reserve.mid(1);
        }
    }
    void changesTheAssignment()
    {
        QFETCH(bool, virtualObject);
        QFETCH(QString, change);
        QFETCH(QStringList, writes);
        QFETCH(QStringList, active);
        QFETCH(QStringList, reserve);
        AssignmentFrame frame;
        ObjectTeamsController& teams = frame.openLoaded(teamsTargetOf(virtualObject));
        const QStringList words = change.split(' ');
        const TeamColumn column =
            words.at(1) == "primary" ? TeamColumn::primary : TeamColumn::backup;
        const TeamColumn other =
            column == TeamColumn::primary ? TeamColumn::backup : TeamColumn::primary;
        // A pick in the column that is not being changed, there to show at the end that the change
        // left it alone.
        teams.pick(other, QStringLiteral("g-1040"));
        ObjectTeamsController::Operation operation;
        if (words.first() == "add") {
            // addPickedTeam gets the column but no team, so the pick has to be in the state before
            // the operation runs.
            teams.pick(column, words.at(2));
            operation = [&teams, column] { return teams.addPickedTeam(column); };
        } else if (words.first() == "replace") {
            operation = [&teams, column, words] {
                return teams.replaceTeam(column, words.at(2), words.at(3));
            };
        } else {
            operation = [&teams, column, words] { return teams.removeTeam(column, words.at(2)); };
        }
        // The busy flag has to be up as soon as changeTeams returns, before any answer, which is
        // why it is checked ahead of the await.
        const QFuture<void> done = teams.changeTeams(operation);
        QVERIFY(teams.state().busy);
        QVERIFY(await(done));
        QCOMPARE(frame.writes(), writes);
        // Every change that went through loads the tab again.
        QCOMPARE(frame.calls().last(), "GET " + teamsObjectPath(virtualObject) + "/groups");
        QVERIFY(!teams.state().busy);
        QVERIFY(!teams.state().error);
        QVERIFY(frame.told.isEmpty());
        QCOMPARE(teamIdsOf(teams.state().objectTeams.active), active);
        QCOMPARE(teamIdsOf(teams.state().objectTeams.reserve), reserve);
        // Reads what the service stored, so a panel that merely altered its own lists would not
        // pass.
        const QJsonObject kept = virtualObject ? frame.teams().virtualObjectGroups(kTeamsVirtual)
                                               : frame.teams().deviceGroups(kTeamsDevice);
        QCOMPARE(storedIds(kept.value("activeGroups")), active);
        QCOMPARE(storedIds(kept.value("reserveGroups")), reserve);
        // An addition clears its own column's pick only.
        QVERIFY(!teams.state().pending(column) || words.first() != "add");
        // The pick made for the other column before the change is still there, whichever of the
        // operations ran.
        QCOMPARE(teams.state().pending(other), std::optional<QString>("g-1040"));
    }

    // A change counts only when the service took it: a 2xx answer whose code is absent or 0.
    void aRefusedChangeKeepsThePanel_data()
    {
        // Action names the kind of write the service refuses, change the operation the test runs.
        // They differ for a replacement, where either of its two writes can be the one refused.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("change");
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<bool>("reloads");
        const QString path = "POST noda/" + kTeamsDevice + "/group/";
        const QStringList add{path + "g-1010/active/add"};
        QTest::newRow("an addition forbidden") << "add"
                                               << "add" << teamsRefusal(403) << add << false;
        QTest::newRow("an addition refused inside a 2xx answer")
            << "add"
            << "add" << teamsRefusal(200, 12) << add << false;
        QTest::newRow("an addition failing") << "add"
                                             << "add" << teamsRefusal(500) << add << false;
        QTest::newRow("a removal refused")
            << "remove"
            << "remove" << teamsRefusal(409) << QStringList{path + "g-1001/active/remove"} << false;
        // The addition must not follow a refused removal, or the object would end up with both
        // teams.
        QTest::newRow("a replacement's removal refused adds nothing")
            << "remove"
            << "replace" << teamsRefusal(200, 3) << QStringList{path + "g-1001/active/remove"}
            << false;
        // The old team is gone from the service: the tab shows what it keeps now.
        QTest::newRow("a replacement's addition refused after its removal")
            << "add"
            << "replace" << teamsRefusal(404)
            << QStringList{path + "g-1001/active/remove", path + "g-1010/active/add"} << true;
    }
    void aRefusedChangeKeepsThePanel()
    {
        QFETCH(QString, action);
        QFETCH(QString, change);
        QFETCH(CannedReply, reply);
        QFETCH(QStringList, writes);
        QFETCH(bool, reloads);
        AssignmentFrame frame;
        ObjectTeamsController& teams = frame.openLoaded(teamsTargetOf(false));
        // Set after the first load, so the panel holds the stored assignment when the refusal
        // comes.
        frame.teams().setRefusal(action, reply);
        teams.pick(TeamColumn::primary, QStringLiteral("g-1010"));
        // Taken after the pick, so the comparison of whole states below expects the pick to be
        // kept as well.
        const ObjectTeamsPanelState before = teams.state();
        ObjectTeamsController::Operation operation;
        if (change == "add")
            operation = [&teams] { return teams.addPickedTeam(TeamColumn::primary); };
        else if (change == "remove")
            operation = [&teams] { return teams.removeTeam(TeamColumn::primary, "g-1001"); };
        else
            operation = [&teams] {
                return teams.replaceTeam(TeamColumn::primary, "g-1001", "g-1010");
            };
        QVERIFY(await(teams.changeTeams(operation)));
        QCOMPARE(frame.writes(), writes);
        // Exactly one message, also for a replacement that made two writes.
        QCOMPARE(frame.told, QStringList{ObjectTeamsTexts::changeFailed()});
        // A write ends in /add or /remove, so a last call ending in /groups means that the
        // assignment was read again.
        QCOMPARE(frame.calls().last().endsWith("/groups"), reloads);
        QVERIFY(!teams.state().busy);
        QCOMPARE(teams.state().pendingPrimary, std::optional<QString>("g-1010"));
        // After the reload the primary column is empty: g-1001 was removed and g-1010 refused. In
        // the other cases the whole state equals the one before, so the failure was told and not
        // stored as a load error.
        if (reloads) {
            QVERIFY(teams.state().objectTeams.active.isEmpty());
        } else {
            QCOMPARE(teams.state().objectTeams, before.objectTeams);
            QCOMPARE(teams.state(), before);
        }
    }

    void oneChangeAtATime()
    {
        AssignmentFrame frame;
        ObjectTeamsController& teams = frame.openLoaded(teamsTargetOf(false));
        const QString path = "noda/" + kTeamsDevice + "/group/g-1001/active/remove";
        // The delay keeps the first change open while the second is started. Its body has null for
        // data, which still counts as taken.
        frame.service.server().enqueue("POST", kTeamsApi + path,
                                       CannedReply::envelope(QJsonValue::Null).delayed(300));
        const QFuture<void> first =
            teams.changeTeams([&teams] { return teams.removeTeam(TeamColumn::primary, "g-1001"); });
        bool ranSecond = false;
        // A change started while another runs is dropped, not queued: its future is finished at
        // once, and the flag is still false after the first change has ended.
        const QFuture<void> second = teams.changeTeams([&] {
            ranSecond = true;
            return teams.removeTeam(TeamColumn::backup, "g-1002");
        });
        QVERIFY(second.isFinished());
        QVERIFY(await(first));
        QVERIFY(!ranSecond);
        QCOMPARE(frame.writes(), QStringList{"POST " + path});
        QVERIFY(!teams.state().busy);
        // Once the first is over, the next one runs.
        QVERIFY(await(teams.changeTeams(
            [&teams] { return teams.removeTeam(TeamColumn::backup, "g-1002"); })));
        // The first removal and the one just made; the dropped change adds nothing to the count.
        QCOMPARE(frame.writes().size(), 2);
    }

    void picksSurviveReloadsAndAnotherObject()
    {
        AssignmentFrame frame;
        ObjectTeamsController& teams = frame.openLoaded(teamsTargetOf(false));
        teams.pick(TeamColumn::primary, QStringLiteral("g-1005"));
        teams.pick(TeamColumn::backup, QStringLiteral("g-1006"));
        QVERIFY(await(teams.load()));
        // Starts the new object's load by itself. The wait below works because loading is set
        // before this call returns; otherwise it would end at once with the old lists.
        teams.setTarget(teamsTargetOf(true));
        QVERIFY(awaitUntil([&] { return !teams.state().loading; }));
        QCOMPARE(teamIdsOf(teams.state().objectTeams.active), QStringList{"g-1003"});
        // Picks are not tied to the object: both outlast the reload and the change of target until
        // they are used or cleared.
        QCOMPARE(teams.state().pendingPrimary, std::optional<QString>("g-1005"));
        QCOMPARE(teams.state().pendingBackup, std::optional<QString>("g-1006"));
        // Passing nullopt takes a pick back.
        teams.pick(TeamColumn::backup, std::nullopt);
        QVERIFY(!teams.state().pendingBackup);
    }

    // Ids from the service go into the path as one segment each; one that would climb the path
    // is never sent.
    void idsStayInTheirSegment_data()
    {
        // The last two columns are separate because an object can load well and still have the
        // addition refused, as with the odd team ids.
        QTest::addColumn<QString>("objectId");
        QTest::addColumn<QString>("teamId");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<bool>("added");
        QTest::newRow("a slash in the object")
            << "a/b"
            << "g-1010"
            << "POST noda/a%2Fb/group/g-1010/active/add" << true << true;
        // The question mark, equals sign and hash become %3F, %3D and %23; left as they are, they
        // would cut the path short after "n".
        QTest::newRow("a query in the object")
            << "n?x=1#y"
            << "g-1010"
            << "POST noda/n%3Fx%3D1%23y/group/g-1010/active/add" << true << true;
        // Escaping does not change dots, so neither the load nor the addition is sent for this
        // object.
        QTest::newRow("a climbing object") << ".."
                                           << "g-1010"
                                           << "" << false << false;
        // With its slash escaped, "..%2Fg-1010" is one segment that does not climb, so it is sent,
        // and the service finds no team by that id. The bare ".." in the next row is held back.
        QTest::newRow("a slash in the team")
            << kTeamsDevice << "../g-1010"
            << "POST noda/" + kTeamsDevice + "/group/..%2Fg-1010/active/add" << true << false;
        QTest::newRow("a climbing team") << kTeamsDevice << ".."
                                         << "" << true << false;
    }
    void idsStayInTheirSegment()
    {
        QFETCH(QString, objectId);
        QFETCH(QString, teamId);
        QFETCH(QString, sent);
        QFETCH(bool, loads);
        QFETCH(bool, added);
        AssignmentFrame frame;
        // The assignment is stored under the unescaped id, so the load finds it only if the path
        // decodes back to exactly that id.
        frame.teams().setDeviceGroups(objectId, {frame.crew(1)}, {});
        ObjectTeamsController& teams = frame.open({objectId, false});
        QVERIFY(await(teams.load()));
        QCOMPARE(!teams.state().error, loads);
        if (loads)
            QCOMPARE(teamIdsOf(teams.state().objectTeams.active), QStringList{"g-1001"});
        frame.service.server().clearReceived();
        teams.pick(TeamColumn::primary, teamId);
        QVERIFY(await(
            teams.changeTeams([&teams] { return teams.addPickedTeam(TeamColumn::primary); })));
        // An empty expectation means that not a single write reached the server.
        QCOMPARE(frame.writes(), sent.isEmpty() ? QStringList{} : QStringList{sent});
        if (added) {
            QVERIFY(frame.told.isEmpty());
            QVERIFY(!teams.state().pendingPrimary);
            QCOMPARE(teamIdsOf(teams.state().objectTeams.active), (QStringList{"g-1001", teamId}));
        } else {
            // No such team on the roster, or no request at all: refused either way.
            QCOMPARE(frame.told, QStringList{ObjectTeamsTexts::changeFailed()});
            // The pick stays after a refusal, so the user does not have to choose the team again.
            QCOMPARE(teams.state().pendingPrimary, std::optional<QString>(teamId));
        }
    }
};

ZT_TEST_MAIN(ObjectTeamsControllerTest)
#include "ObjectTeamsControllerTest.moc"
