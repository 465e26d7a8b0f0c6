/*
 * Checks, without a server or a window, the rules for assigning response teams to an object. JSON
 * bodies are parsed into an active and a reserve column, the panel state works out which company
 * teams each column can still offer, and small helpers give labels, column codes and request
 * paths. The table tests pair a _data slot, which supplies the rows, with a slot of the same name
 * that Qt Test runs once for each row.
 */
#include "areas/objects/teams/ObjectDevicePath.h"
#include "areas/objects/teams/ObjectResponseTeams.h"
#include "areas/objects/teams/ObjectTeamsPanelState.h"
#include "areas/objects/teams/ResponseGroupsRaw.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

namespace objectteamsrules {

// Keeps list order and repeats, so comparing the result checks the order and the removal of
// duplicates as well as which teams are there.
QStringList ruleIds(const QList<ResponseTeam>& teams)
{
    QStringList ids;
    for (const ResponseTeam& team : teams)
        ids.append(team.id);
    return ids;
}

// Callers pass records separated by commas without the surrounding brackets, and an empty array of
// bytes stands for no teams at all.
QList<ResponseTeam> teamsOf(const QByteArray& json)
{
    QList<ResponseTeam> teams;
    for (const QJsonValue& record : jsonList(json))
        teams.append(ResponseTeam::fromJson(record.toObject()));
    return teams;
}

} // namespace objectteamsrules

using namespace objectteamsrules;

// Qt Test finds the tests as private slots through the meta-object, so a new test has to be
// declared here. Because the Q_OBJECT class sits in a .cpp file, the .moc include at the end is
// needed too.
class ObjectTeamsRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsTheAssignment_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("active");
        QTest::addColumn<QStringList>("reserve");
        QTest::newRow("under data")
            << QByteArray(R"({"code": 0, "data": {"activeGroups": [{"id": "a"}, {"id": "b"}],
                                                 "reserveGroups": [{"id": "r"}]}})")
            << QStringList{"a", "b"} << QStringList{"r"};
        QTest::newRow("at the top")
            << QByteArray(R"({"activeGroups": [{"id": "a"}], "reserveGroups": []})")
            << QStringList{"a"} << QStringList{};
        // An array under "data" is not taken as the wrapper: the lists are read from the top
        // level, giving "a" and not "x".
        QTest::newRow("data that is no object leaves the top")
            << QByteArray(R"({"data": [{"id": "x"}], "activeGroups": [{"id": "a"}]})")
            << QStringList{"a"} << QStringList{};
        QTest::newRow("only the object items of a list")
            << QByteArray(R"({"data": {"activeGroups": [1, {"id": "a"}, "b", null, []]}})")
            << QStringList{"a"} << QStringList{};
        // Numeric ids are normalised by value, not by spelling: 1e3 becomes "1000", while 7 stays
        // "7" without a decimal part.
        QTest::newRow("ids as numbers read as their text")
            << QByteArray(R"({"data": {"activeGroups": [{"id": 7}, {"id": 7.5}],
                                       "reserveGroups": [{"id": 1e3}]}})")
            << QStringList{"7", "7.5"} << QStringList{"1000"};
        // Duplicates are judged after the id has become text, so 3 and "3" are the same team and
        // the reserve column keeps one "3".
        QTest::newRow("a team twice in a column shows once, where it came first")
            << QByteArray(R"({"data": {"activeGroups": [{"id": "a"}, {"id": "b"}, {"id": "a"}],
                                       "reserveGroups": [{"id": 3}, {"id": "3"}]}})")
            << QStringList{"a", "b"} << QStringList{"3"};
        // Duplicates are removed within one column at a time, never across the two.
        QTest::newRow("the same team in both columns stays in both")
            << QByteArray(R"({"activeGroups": [{"id": "a"}], "reserveGroups": [{"id": "a"}]})")
            << QStringList{"a"} << QStringList{"a"};
        QTest::newRow("lists of another kind list nothing")
            << QByteArray(R"({"activeGroups": {"id": "a"}, "reserveGroups": "r"})") << QStringList{}
            << QStringList{};
        QTest::newRow("a body that is a list")
            << QByteArray(R"([{"activeGroups": []}])") << QStringList{} << QStringList{};
    }
    void readsTheAssignment()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, active);
        QFETCH(QStringList, reserve);
        const ObjectResponseTeams teams =
            ObjectResponseTeams::fromGroups(parseResponseGroups(jsonValue(body)));
        QCOMPARE(ruleIds(teams.active), active);
        QCOMPARE(ruleIds(teams.reserve), reserve);
        // column() has to agree with the fields: primary maps to active and backup to reserve.
        QCOMPARE(ruleIds(teams.column(TeamColumn::primary)), active);
        QCOMPARE(ruleIds(teams.column(TeamColumn::backup)), reserve);
    }

    void aColumnOffersWhatItLacks_data()
    {
        QTest::addColumn<QByteArray>("company");
        QTest::addColumn<QByteArray>("active");
        QTest::addColumn<QByteArray>("reserve");
        QTest::addColumn<QStringList>("primary");
        QTest::addColumn<QStringList>("backup");
        QTest::newRow("nothing assigned offers the company in its order")
            << QByteArray(R"({"id": "c"}, {"id": "a"}, {"id": "b"})") << QByteArray()
            << QByteArray() << QStringList{"c", "a", "b"} << QStringList{"c", "a", "b"};
        // With a in active and b, c in reserve, primary offers b and c while backup offers a. A
        // team held by the other column is still on offer.
        QTest::newRow("only the column's own teams are left out")
            << QByteArray(R"({"id": "a"}, {"id": "b"}, {"id": "c"})")
            << QByteArray(R"({"id": "a"})") << QByteArray(R"({"id": "b"}, {"id": "c"})")
            << QStringList{"b", "c"} << QStringList{"a"};
        QTest::newRow("a team outside the company list changes nothing offered")
            << QByteArray(R"({"id": "a"})") << QByteArray(R"({"id": "z"})") << QByteArray()
            << QStringList{"a"} << QStringList{"a"};
        // The company list reads as a, 5, a, 5 once ids are text. Primary offers a and 5, and
        // backup, which already holds 5, is left with a.
        QTest::newRow("a team the company lists twice is offered once")
            << QByteArray(R"({"id": "a"}, {"id": 5}, {"id": "a"}, {"id": "5"})") << QByteArray()
            << QByteArray(R"({"id": "5"})") << QStringList{"a", "5"} << QStringList{"a"};
        // An absent id and an empty one are treated alike, even when the team has a call sign to
        // show.
        QTest::newRow("a team without an id cannot be offered")
            << QByteArray(R"({"callSign": "X"}, {"id": ""}, {"id": "a"})") << QByteArray()
            << QByteArray() << QStringList{"a"} << QStringList{"a"};
        QTest::newRow("no company teams, none offered")
            << QByteArray() << QByteArray(R"({"id": "a"})") << QByteArray(R"({"id": "b"})")
            << QStringList{} << QStringList{};
    }
    void aColumnOffersWhatItLacks()
    {
        QFETCH(QByteArray, company);
        QFETCH(QByteArray, active);
        QFETCH(QByteArray, reserve);
        QFETCH(QStringList, primary);
        QFETCH(QStringList, backup);
        ObjectTeamsPanelState state;
        state.companyTeams = teamsOf(company);
        // The braces fill the columns by position, active first and reserve second.
        state.objectTeams = {teamsOf(active), teamsOf(reserve)};
        QCOMPARE(ruleIds(state.candidates(TeamColumn::primary)), primary);
        QCOMPARE(ruleIds(state.candidates(TeamColumn::backup)), backup);
    }

    void eachColumnHasItsOwnPick()
    {
        ObjectTeamsPanelState state;
        // pending() hands back a reference to the stored optional, so assigning through it must
        // show up in pendingPrimary itself.
        state.pending(TeamColumn::primary) = QStringLiteral("a");
        QCOMPARE(state.pendingPrimary, std::optional<QString>("a"));
        QVERIFY(!state.pendingBackup);
        state.pending(TeamColumn::backup) = QStringLiteral("b");
        // Clearing one pick must leave the other in place, which the last comparison checks.
        state.pending(TeamColumn::primary).reset();
        QVERIFY(!state.pendingPrimary);
        QCOMPARE(state.pending(TeamColumn::backup), std::optional<QString>("b"));
    }

    void labelsATeam_data()
    {
        QTest::addColumn<QByteArray>("team");
        QTest::addColumn<QString>("label");
        QTest::newRow("the call sign")
            << QByteArray(R"({"callSign": "Беркут-1", "number": "7"})") << "Беркут-1";
        // An empty call sign counts as none, and the number 7 is accepted though it is not a JSON
        // string.
        QTest::newRow("else the number") << QByteArray(R"({"callSign": "", "number": 7})") << "7";
        // The id is not used as a label, so "g-1" does not appear even when nothing else is known.
        QTest::newRow("else a dash") << QByteArray(R"({"callSign": null, "id": "g-1"})") << "—";
        // The label keeps its tags character for character, neither escaped nor stripped.
        QTest::newRow("markup stays text")
            << QByteArray(R"({"callSign": "<b>Сокол</b><img src=x>"})")
            << "<b>Сокол</b><img src=x>";
    }
    void labelsATeam()
    {
        QFETCH(QByteArray, team);
        QFETCH(QString, label);
        QCOMPARE(responseTeamLabel(ResponseTeam::fromJson(jsonObject(team))), label);
    }

    void namesTheColumnsAsTheServiceDoes()
    {
        // The codes differ from the enumerator names, so they cannot be derived from them: primary
        // is "active" and backup is "reserve".
        QCOMPARE(teamColumnCode(TeamColumn::primary), "active");
        QCOMPARE(teamColumnCode(TeamColumn::backup), "reserve");
    }

    void putsTheObjectInOneSegment_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("virtualObject");
        QTest::addColumn<QString>("path");
        QTest::newRow("a device") << "ND1A2B" << false << "noda/ND1A2B";
        QTest::newRow("a virtual object") << "v-21" << true << "noda/virtual-objects/v-21";
        QTest::newRow("a slash") << "a/b" << false << "noda/a%2Fb";
        // Encoding the slash keeps the dots inside a longer segment, so "../x" cannot step out of
        // virtual-objects.
        QTest::newRow("a climb inside an id") << "../x" << true << "noda/virtual-objects/..%2Fx";
        // Left as they are, "?" would start a query and "#" a fragment, and the id would be cut to
        // "n".
        QTest::newRow("a query") << "n?x=1#y" << false << "noda/n%3Fx%3D1%23y";
    }
    void putsTheObjectInOneSegment()
    {
        QFETCH(QString, id);
        QFETCH(bool, virtualObject);
        QFETCH(QString, path);
        QCOMPARE(objectDevicePath(id, virtualObject), path);
    }
};

ZT_TEST_MAIN(ObjectTeamsRulesTest)
#include "ObjectTeamsRulesTest.moc"
