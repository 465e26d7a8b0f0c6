/*
 * Runs CompanyApi's response team calls against the demo service and checks both the requests that
 * go out and the way answers come back. Roster holds a signed-in session and gives access to the
 * api, the service's team double and the requests received. A test prepares the answer first, with
 * answerTheList() for the list or setRefusal() for a write, then calls the api and awaits the
 * future. Failures travel inside that future, so failureOf() looks for them there. Each row builds
 * its own Roster, which keeps request counts separate.
 */
#include "api/envelope/JsonShapeFailure.h"
#include "api/http/HttpFailure.h"
#include "areas/company/CompanyApi.h"
#include "support/Await.h"
#include "support/JsonTesting.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <limits>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace teamsapi {

const QString kCompany = QStringLiteral("c-100");
// Written without the /api/v1/ prefix, as requestsTo() takes it; answerTheList() adds the prefix
// for the route. The company id in it must stay the same as kCompany.
const QString kFilterPath = QStringLiteral("company/c-100/group/filter");

struct Roster
{
    // An owner of both demo companies without the second factor, working for Zorvel Security.
    Roster() : console({.login = kDispatcher}) {}

    CompanyApi& api() { return console.scope->read(companyApiProvider); }
    void answerTheList(const CannedReply& reply)
    {
        // The reply is captured by value because the handler runs later, when the caller's
        // temporary is gone.
        console.service.server().route("POST", QStringLiteral("/api/v1/") + kFilterPath,
                                       [reply](const dev::ReceivedRequest&) { return reply; });
    }
    dev::DemoResponseTeams& teams()
    {
        return console.service.service().area<dev::DemoResponseTeams>();
    }
    // Not limited to one path, unlike requestsTo(), so a count of zero here means that no request
    // arrived.
    const QList<dev::ReceivedRequest>& received() { return console.service.server().received(); }

    SignedIn console;
};

QStringList idsOf(const QList<ResponseTeam>& teams)
{
    QStringList ids;
    for (const ResponseTeam& team : teams)
        ids.append(team.id);
    return ids;
}

// Chooses the check for a row: read compares the ids and the page count, while the other two look
// for their failure type and leave the row's ids and total unused.
enum class Outcome
{
    read,
    shapeFailure,
    refused,
};

} // namespace teamsapi

using namespace teamsapi;

// Lets a data column hold an Outcome; the macro stands at global scope and so needs the qualified
// name.
Q_DECLARE_METATYPE(teamsapi::Outcome)

class ResponseTeamsApiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsThePageAnswer_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<int>("totalPages");
        // The defaults describe an empty answer of one page with status 200, so a row spells out
        // just what differs.
        const auto row = [](const char* name, const char* body, Outcome outcome,
                            QStringList ids = {}, int total = 1, int status = 200) {
            QTest::newRow(name) << status << QByteArray(body) << outcome << ids << total;
        };
        // The count arrives as 3.0 and is read as 3; the number id 7 becomes "7".
        row("teams and a page count", R"({"code": 0, "data": {"data": [{"id": "a"}, {"id": 7}],
            "totalPage": 3.0}})",
            Outcome::read, {"a", "7"}, 3);
        row("no page count is one page", R"({"data": {"data": [{"id": "a"}]}})", Outcome::read,
            {"a"});
        row("a null page count is one page", R"({"data": {"totalPage": null}})", Outcome::read);
        // The fraction is cut off, not rounded: 2.9 gives 2.
        row("2.9 is truncated", R"({"data": {"data": [], "totalPage": 2.9}})", Outcome::read, {},
            2);
        // Converting a double outside int's range is undefined in C++, so 1e12 has to be held to
        // the largest int before the conversion.
        row("1e12 is held in range", R"({"data": {"totalPage": 1e12}})", Outcome::read, {},
            std::numeric_limits<int>::max());
        // There is no lower limit of one page, so callers may meet a negative count.
        row("-3 is passed on as the server gave it", R"({"data": {"totalPage": -3}})",
            Outcome::read, {}, -3);
        row("a text page count is one page", R"({"data": {"totalPage": "4"}})", Outcome::read);
        row("a null list is no teams", R"({"data": {"data": null, "totalPage": 2}})", Outcome::read,
            {}, 2);
        row("no data is an empty page", R"({"code": 0})", Outcome::read);
        // The teams are looked for under an inner "data" key, so a list put directly in the outer
        // one is not read, not even its valid team.
        row("a data list is an empty page", R"({"data": [{"id": "a"}]})", Outcome::read);
        row("a data text is an empty page", R"({"data": "none"})", Outcome::read);
        // A null or missing list means no teams, but a value of another kind is an error and not
        // an empty page.
        row("a list of the wrong kind fails", R"({"data": {"data": {"id": "a"}}})",
            Outcome::shapeFailure);
        // One bad element fails the whole page; the valid team "a" is not returned without it.
        row("an element that is no object fails", R"({"data": {"data": [{"id": "a"}, 3]}})",
            Outcome::shapeFailure);
        row("a 403 refusal fails", R"({"code": 403, "message": "Access denied"})", Outcome::refused,
            {}, 1, 403);
        // The envelope's code counts as well as the HTTP status: 12 is a refusal although the
        // status is 200.
        row("a refusal inside a 200 fails", R"({"code": 12, "message": "No"})", Outcome::refused);
        row("500 fails", R"({"code": 500})", Outcome::refused, {}, 1, 500);
    }
    void readsThePageAnswer()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(Outcome, outcome);
        QFETCH(QStringList, ids);
        QFETCH(int, totalPages);
        Roster roster;
        roster.answerTheList(CannedReply::json(status, jsonValue(body)));
        const auto page = roster.api().fetchResponseTeamsPage(kCompany, true);
        // This says that the call has finished, not that it succeeded: the failing rows pass here
        // too.
        QVERIFY(await(page));
        switch (outcome) {
        // result() is read in this case alone, since on a failed future it throws the stored
        // exception.
        case Outcome::read:
            QCOMPARE(idsOf(page.result().items), ids);
            QCOMPARE(page.result().totalPages, totalPages);
            break;
        case Outcome::shapeFailure:
            QVERIFY(failureOf<JsonShapeFailure>(page).has_value());
            break;
        case Outcome::refused:
            QVERIFY(failureOf<HttpFailure>(page).has_value());
            break;
        }
    }

    void theListAsksForOnePageOfFifty_data()
    {
        QTest::addColumn<bool>("showAll");
        QTest::addColumn<QString>("callSign");
        QTest::addColumn<int>("page");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("the first page of all")
            << true << "" << 0
            << QByteArray(R"({"callSign": "", "showAll": true, "page": 0, "size": 50})");
        // The call sign goes out with its outer blanks; trimming is not done at this level.
        QTest::newRow("a search on the deactivated")
            << false << " Беркут " << 2
            << QByteArray(R"({"callSign": " Беркут ", "showAll": false, "page": 2, "size": 50})");
        // Page numbers start at 0, and -4 is raised to that.
        QTest::newRow("never a negative page")
            << true << "" << -4
            << QByteArray(R"({"callSign": "", "showAll": true, "page": 0, "size": 50})");
    }
    void theListAsksForOnePageOfFifty()
    {
        QFETCH(bool, showAll);
        QFETCH(QString, callSign);
        QFETCH(int, page);
        QFETCH(QByteArray, body);
        Roster roster;
        QVERIFY(await(roster.api().fetchResponseTeamsPage(kCompany, showAll, callSign, page)));
        const auto sent = roster.console.service.requestsTo(kFilterPath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("POST"));
        // The whole body is compared, so an extra key or another page size would fail as well.
        QCOMPARE(sent.first().json(), QJsonValue(jsonObject(body)));
    }

    // Each id stays one segment of the path: it can neither reach another call nor add a query.
    void idsStayOneSegment_data()
    {
        QTest::addColumn<QString>("companyId");
        QTest::addColumn<QString>("teamId");
        QTest::addColumn<QByteArray>("rawPath");
        // The slash becomes %2F, the question mark %3F and the equals sign %3D, so the id cannot
        // end its segment or start a query.
        QTest::newRow("a slash and a query in the team id")
            << "c-100"
            << "g/1?x=2" << QByteArray("/api/v1/company/c-100/group/g%2F1%3Fx%3D2/delete");
        // The dots stay as they are, but with both slashes encoded the text is one odd company id
        // and not a step over to c-200.
        QTest::newRow("a slash in the company id")
            << "c-100/../c-200"
            << "g-1" << QByteArray("/api/v1/company/c-100%2F..%2Fc-200/group/g-1/delete");
        // Percent-encoding leaves dots alone, so ".." would still mean the parent folder; such an
        // id is turned down before anything is sent. The empty path marks these rows.
        QTest::newRow("a team id of .. is never sent") << "c-100"
                                                       << ".." << QByteArray();
        QTest::newRow("a company id of .. is never sent") << ".."
                                                          << "g-1" << QByteArray();
    }
    void idsStayOneSegment()
    {
        QFETCH(QString, companyId);
        QFETCH(QString, teamId);
        QFETCH(QByteArray, rawPath);
        Roster roster;
        // Deleting is used because its path carries both ids.
        const auto deleted = roster.api().deleteResponseTeam(companyId, teamId);
        QVERIFY(await(deleted));
        if (rawPath.isEmpty()) {
            // The caller gets the same failure type as for a refusal by the service, although no
            // request went out.
            QVERIFY(failureOf<HttpFailure>(deleted).has_value());
            QCOMPARE(roster.received().size(), 0);
            return;
        }
        QCOMPARE(roster.received().size(), 1);
        // The raw path is compared because a decoded one would show %2F as a plain slash and hide
        // the difference.
        QCOMPARE(roster.received().first().rawPath, rawPath);
    }

    // A write is done only when the service says so; a refusal reaches the caller with the
    // service's own words.
    void aWriteIsDoneOnlyWhenAccepted_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QVariant>("refusal");
        QTest::addColumn<bool>("done");
        // These names are passed to setRefusal() and also choose the call in the test, where
        // anything other than the first three goes to setResponseTeamActive().
        const QStringList actions{"create", "edit", "delete", "activate", "deactivate"};
        for (const QString& action : actions) {
            const QByteArray name = action.toUtf8();
            // An invalid QVariant stands for no refusal, and the double answers as usual.
            QTest::newRow(name + ", accepted") << action << QVariant() << true;
            QTest::newRow(name + ", 400 with an error envelope")
                << action
                << QVariant::fromValue(
                       CannedReply::envelope(QJsonValue::Undefined, 400, "Bad team", 400))
                << false;
            QTest::newRow(name + ", 403 with an error envelope")
                << action
                << QVariant::fromValue(
                       CannedReply::envelope(QJsonValue::Undefined, 403, "Access denied", 403))
                << false;
            // The HTTP status is 200 here, so only the code 9 tells the caller that the write was
            // not done.
            QTest::newRow(name + ", a refusal inside a 200")
                << action << QVariant::fromValue(CannedReply::envelope(QJsonValue::Null, 9, "No"))
                << false;
            QTest::newRow(name + ", 502")
                << action << QVariant::fromValue(CannedReply::text(502, "gateway")) << false;
        }
    }
    void aWriteIsDoneOnlyWhenAccepted()
    {
        QFETCH(QString, action);
        QFETCH(QVariant, refusal);
        QFETCH(bool, done);
        Roster roster;
        // Set before the write starts, so that the double already knows its answer when the
        // request arrives.
        if (refusal.isValid())
            roster.teams().setRefusal(action, refusal.value<CannedReply>());
        const QJsonObject body{{"callSign", "Беркут-99"}};
        QFuture<void> write;
        if (action == "create")
            write = roster.api().createResponseTeam(kCompany, body);
        else if (action == "edit")
            write = roster.api().editResponseTeam(kCompany, "g-1001", body);
        else if (action == "delete")
            write = roster.api().deleteResponseTeam(kCompany, "g-1001");
        else
            write = roster.api().setResponseTeamActive(kCompany, "g-1001", action == "activate");
        QVERIFY(await(write));
        const std::optional<HttpFailure> failure = failureOf<HttpFailure>(write);
        QCOMPARE(!failure.has_value(), done);
        // The refusals in an envelope carry the service's words, which must reach the caller. The
        // 502 row answers with plain text and no envelope, so it is left out of this check.
        if (failure && failure->status() < 500)
            QVERIFY(!failure->message().isEmpty());
    }

    void theSwitchNamesTheTeamTwice_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("path");
        // The id g-1008 stands in the path here and twice more in the body, as id and as groupId.
        QTest::newRow("activate") << true << "company/c-100/group/g-1008/activate";
        QTest::newRow("deactivate") << false << "company/c-100/group/g-1008/deactivate";
    }
    void theSwitchNamesTheTeamTwice()
    {
        QFETCH(bool, active);
        QFETCH(QString, path);
        Roster roster;
        // Awaited so that the request has been made before the list of sent ones is read.
        QVERIFY(await(roster.api().setResponseTeamActive(kCompany, "g-1008", active)));
        const auto sent = roster.console.service.requestsTo(path);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().json(),
                 QJsonValue(QJsonObject{{"id", "g-1008"}, {"groupId", "g-1008"}}));
    }
};

ZT_TEST_MAIN(ResponseTeamsApiTest)
#include "ResponseTeamsApiTest.moc"
