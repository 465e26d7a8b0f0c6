/*
 * Exercises employee invitations and the loading of their roles against a service double, signed
 * in as a dispatcher. Each test builds a session, replaces the double's reply where its own will
 * not do, calls the API or the notifier and waits for the future. The outcome is checked from the
 * caller's side, as a list or a failure message, and in the invitation tests also from what the
 * double received. A special reply has to be in place before the call that should meet it.
 */
#include "api/http/HttpFailure.h"
#include "areas/company/CompanyApi.h"
#include "areas/company/employees/EmployeesNotifier.h"
#include "areas/company/employees/InviteRoles.h"
#include "areas/company/texts/EmployeesTexts.h"
#include "support/Await.h"
#include "support/LogRecorder.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace employeeinvitation {

struct Invitation : SignedIn
{
    Invitation() : SignedIn({.login = kDispatcher}) {}

    EmployeesNotifier& notifier() { return scope->notifier(employeesProvider); }
    // The trailing underscore keeps the name apart from the keyword. The reference points into the
    // session's service, so it must not outlive the session.
    dev::DemoCompanyEmployees& double_()
    {
        return service.service().area<dev::DemoCompanyEmployees>();
    }
    QList<QJsonObject> roles()
    {
        QFuture<QList<QJsonObject>> roles = scope->read(companyApiProvider).fetchInviteRoles();
        // A load that does not finish gives an empty list, which the caller's size check catches;
        // one that finished with an exception throws it again from result().
        if (!await(roles))
            return {};
        return roles.result();
    }
    QStringList sentRoles()
    {
        // The ids come from the recorded request bodies, so refused requests count too. A body
        // without a roleId adds an empty string, which keeps one entry per request.
        QStringList ids;
        for (const dev::ReceivedRequest& request :
             service.requestsTo("company/employee/invite/existing"))
            ids << request.json().toObject().value("roleId").toString();
        return ids;
    }
};

// The failure's message, or "" when the future did not fail.
QString failureOf(QFuture<void> future)
{
    // A timeout needs a text of its own, or it would read as the "" of success.
    if (!await(future))
        return QStringLiteral("not finished");
    try {
        // waitForFinished() rethrows the exception stored in the future; a void future has no
        // result to ask for it.
        future.waitForFinished();
    } catch (const HttpFailure& failure) {
        return failure.message();
    } catch (...) {
        return QStringLiteral("another failure");
    }
    return {};
}

} // namespace employeeinvitation

using namespace employeeinvitation;

class EmployeeInvitationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The demo company's roles: the response-team role is not the first, and it is the one chosen.
    void theRolesLoadAndTheTeamRoleIsChosen()
    {
        Invitation session;
        const QList<QJsonObject> roles = session.roles();
        QCOMPARE(roles.size(), 11);
        QCOMPARE(responseTeamInviteRoleId(roles), QStringLiteral("role-gbr"));
    }

    // A role list in another shape gives no roles; a server failure fails the load.
    void oddRoleListsGiveNoRoles_data()
    {
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<int>("roles");
        QTest::addColumn<bool>("fails");
        QTest::newRow("data as an object")
            << CannedReply::envelope(QJsonObject{{"id", "r-1"}}) << 0 << false;
        // Of the three elements the number and the text are dropped, so one role is left.
        QTest::newRow("elements that are no objects left out")
            << CannedReply::envelope(QJsonArray{1, "r", QJsonObject{{"id", "r-1"}}}) << 1 << false;
        // The list holds an object, yet counts as none because it is not wrapped in an envelope.
        QTest::newRow("a bare list")
            << CannedReply::json(200, QJsonArray{QJsonObject{}}) << 0 << false;
        QTest::newRow("a refusal lists nothing")
            << CannedReply::envelope(QJsonValue::Undefined, 403, "Forbidden", 403) << 0 << false;
        QTest::newRow("500") << CannedReply::json(500, QJsonObject{}) << 0 << true;
    }
    void oddRoleListsGiveNoRoles()
    {
        QFETCH(CannedReply, reply);
        QFETCH(int, roles);
        QFETCH(bool, fails);
        LogRecorder log;
        Invitation session;
        // Set before the fetch, which would otherwise get the double's own roles.
        session.double_().setRolesReply(reply);
        QFuture<QList<QJsonObject>> loaded =
            session.scope->read(companyApiProvider).fetchInviteRoles();
        QVERIFY(await(loaded));
        bool failed = false;
        QList<QJsonObject> listed;
        try {
            // A failed load throws here and leaves listed empty, so a row that expects a failure
            // has to expect 0 roles as well.
            listed = loaded.result();
        } catch (...) {
            failed = true;
        }
        QCOMPARE(failed, fails);
        QCOMPARE(listed.size(), roles);
    }

    // One request per role, in order, with the e-mail as given; the double records each.
    void anInvitationGoesOutPerRole_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QStringList>("roleIds");
        QTest::newRow("one role") << "crew@zorvel.test" << QStringList{"role-gbr"};
        QTest::newRow("two roles in order")
            << "crew@zorvel.test" << QStringList{"role-gbr", "role-operator"};
        // 1000 letters plus the 12 characters of the domain part: the 1012 must arrive uncut.
        QTest::newRow("a long address as typed")
            << QString(1000, u'a') + "@zorvel.test" << QStringList{"role-gbr"};
        QTest::newRow("no roles, nothing sent") << "crew@zorvel.test" << QStringList{};
    }
    void anInvitationGoesOutPerRole()
    {
        QFETCH(QString, email);
        QFETCH(QStringList, roleIds);
        Invitation session;
        // Waits for the whole invitation, so the requests and the double's list are complete when
        // read below.
        QCOMPARE(failureOf(session.notifier().inviteExistingEmployee(email, roleIds)), QString());
        QCOMPARE(session.sentRoles(), roleIds);
        const QList<dev::DemoCompanyEmployees::Invitation>& taken = session.double_().invitations();
        // Guards the loop: a differing size ends the test here, before roleIds.at(i) could run out
        // of range.
        QCOMPARE(taken.size(), roleIds.size());
        for (qsizetype i = 0; i < taken.size(); ++i) {
            QCOMPARE(taken.at(i).email, email);
            QCOMPARE(taken.at(i).roleId, roleIds.at(i));
            QCOMPARE(taken.at(i).companyId, QStringLiteral("c-100"));
        }
    }

    // The first refusal fails the invitation with its message; the roles after it are not sent.
    void aRefusalStopsTheInvitation_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QStringList>("roleIds");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("an unknown address")
            << dev::DemoCompanyEmployees::unknownAddress() << QStringList{"role-gbr", "role-head"}
            << QStringList{"role-gbr"};
        // role-none appears among the sent ids because the refusal is the answer to its request;
        // role-head would have come next and is never asked for.
        QTest::newRow("the second role refused")
            << "crew@zorvel.test" << QStringList{"role-gbr", "role-none", "role-head"}
            << QStringList{"role-gbr", "role-none"};
    }
    void aRefusalStopsTheInvitation()
    {
        QFETCH(QString, email);
        QFETCH(QStringList, roleIds);
        QFETCH(QStringList, sent);
        LogRecorder log;
        Invitation session;
        // The caller sees the area's own text, the same for both rows, whatever was refused.
        QCOMPARE(failureOf(session.notifier().inviteExistingEmployee(email, roleIds)),
                 EmployeesTexts::inviteFailed());
        QCOMPARE(session.sentRoles(), sent);
    }

    // A refusal inside a 200 answer is a refusal too.
    void aRefusalInsideASuccess()
    {
        LogRecorder log;
        Invitation session;
        // A reply queued for this one path, so signing in and other calls do not use it up. The
        // envelope carries code 409 without an HTTP status of its own.
        session.service.server().enqueue(
            "POST", "/api/v1/company/employee/invite/existing",
            CannedReply::envelope(QJsonValue::Undefined, 409, "Already an employee"));
        QCOMPARE(failureOf(session.notifier().inviteExistingEmployee("crew@zorvel.test",
                                                                     {"role-gbr", "role-head"})),
                 EmployeesTexts::inviteFailed());
        // The second role stays unsent, just as after a refusal by status.
        QCOMPARE(session.sentRoles(), QStringList{"role-gbr"});
    }
};

ZT_TEST_MAIN(EmployeeInvitationTest)
#include "EmployeeInvitationTest.moc"
