/*
 * Drives the rights notifier of a signed-in session against the demo service and checks its state
 * beside what the service received and holds. RightsOwner signs in and waits for the first load,
 * so a test body starts from a filled matrix. A test then scripts the service double, calls the
 * notifier, awaits the future it returns and compares. The script has to be set before the call it
 * is meant for.
 */
#include "areas/company/rights/RightsMatrixNotifier.h"
#include "areas/company/CompanyNotifier.h"
#include "areas/company/texts/RightsMatrixTexts.h"
#include "support/Await.h"
#include "support/LogRecorder.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonObject>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace rightsnotifiertest {

struct RightsOwner : SignedIn
{
    RightsOwner() : SignedIn({.login = kDispatcher})
    {
        // The returned reference is dropped: the call is made for its effect, and the next line
        // waits for the load to end.
        notifier();
        // Keeps the event loop running for up to 10 seconds, since the load is asynchronous and
        // needs it to finish.
        QTRY_VERIFY_WITH_TIMEOUT(!state().isLoading, 10000);
    }
    RightsMatrixNotifier& notifier() { return scope->notifier(rightsMatrixProvider); }
    const RightsMatrixState& state() { return notifier().state(); }
    dev::DemoCompanyRights& double_() { return service.service().area<dev::DemoCompanyRights>(); }
    // The result is empty when the role or the privilege is not listed, which keeps "missing"
    // apart from "off". The loops do not stop at a match, so for a privilege listed in two groups
    // the last entry counts.
    std::optional<bool> shown(const QString& roleId, const QString& privilegeId)
    {
        std::optional<bool> found;
        for (const CompanyRole& role : state().roles) {
            for (const CompanyPrivilege& privilege : role.privileges) {
                if (role.id == roleId && privilege.id == privilegeId)
                    found = privilege.enabled;
            }
        }
        return found;
    }
};

bool flipped(QFuture<bool> future)
{
    // The short circuit matters: result() is read only once await() has reported true.
    return await(future) && future.result();
}

} // namespace rightsnotifiertest

using namespace rightsnotifiertest;

class RightsMatrixNotifierTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The first load waits for the company, then reads the demo matrix and chooses the first role.
    void theFirstLoad()
    {
        RightsOwner session;
        QCOMPARE(session.state().roles.size(), 6);
        QCOMPARE(session.state().selectedRoleId, std::optional<QString>("role-owner"));
        QCOMPARE(session.state().error, std::nullopt);
        QCOMPARE(session.shown("role-night", "p-audio"), std::optional<bool>(false));
        QCOMPARE(session.service.requestsTo("company/c-100/roles/rights-matrix").size(), 1);
    }

    // A flip shows at once with its spinner; the service's answer keeps or turns it back.
    void aFlip_data()
    {
        QTest::addColumn<std::optional<int>>("refusal");
        QTest::addColumn<bool>("stored");
        // An empty refusal leaves the double accepting the change.
        QTest::newRow("stored") << std::optional<int>() << true;
        QTest::newRow("refused") << std::optional<int>(403) << false;
        QTest::newRow("a server error") << std::optional<int>(500) << false;
    }
    void aFlip()
    {
        QFETCH(std::optional<int>, refusal);
        QFETCH(bool, stored);
        LogRecorder log;
        RightsOwner session;
        session.double_().refusePrivilegeChanges(refusal);
        // The future is not awaited yet, so the checks down to updatingPrivileges see the state
        // between the flip and the service's answer.
        QFuture<bool> flip = session.notifier().togglePrivilege(false, "p-phones", "role-operator");
        // Listed in two groups: both show the new value at once.
        int both = 0;
        for (const CompanyRole& role : session.state().roles) {
            for (const CompanyPrivilege& privilege : role.privileges) {
                if (role.id == "role-operator" && privilege.id == "p-phones") {
                    QVERIFY(!privilege.enabled);
                    ++both;
                }
            }
        }
        // Without this count the loop would also pass when it met no matching entry.
        QCOMPARE(both, 2);
        // The key is the role id, a bar and the privilege id.
        QVERIFY(session.state().updatingPrivileges.contains("role-operator|p-phones"));
        QCOMPARE(flipped(flip), stored);
        QVERIFY(session.state().updatingPrivileges.isEmpty());
        // The flip asks for false, so a stored one shows false and a refused one is back at true:
        // in both cases the opposite of stored.
        QCOMPARE(session.shown("role-operator", "p-phones"), std::optional<bool>(!stored));
        // The double's own copy has to agree with the screen.
        QCOMPARE(session.double_().enabled("c-100", "role-operator", "p-phones"),
                 std::optional<bool>(!stored));
        const dev::ReceivedRequest sent =
            session.service.requestsTo("company/c-100/roles/role-operator/privileges/p-phones")
                .last();
        QCOMPARE(sent.method, QByteArray("PATCH"));
        QCOMPARE(sent.json().toObject(), (QJsonObject{{"enabled", false}}));
    }

    // The choice survives reloads, also when its role has gone; a failed reload keeps the roles.
    void reloads()
    {
        LogRecorder log;
        RightsOwner session;
        // Not the first role, so that falling back to the default choice would be noticed.
        session.notifier().selectRole("role-night");
        session.double_().setMatrixReply(
            CannedReply::envelope(QJsonValue::Undefined, 500, "Сбой", 500));
        // The load completes even when the service fails; the failure is read from the state's
        // error.
        QVERIFY(await(session.notifier().loadCompanyRoles()));
        QCOMPARE(session.state().roles.size(), 6);
        QCOMPARE(session.state().error, std::optional<QString>(RightsMatrixTexts::loadFailed()));
        QCOMPARE(session.state().selectedRoleId, std::optional<QString>("role-night"));
        session.double_().setMatrixReply(CannedReply::envelope(
            QJsonObject{{"roles", QJsonArray{QJsonObject{{"id", "only"}, {"name", "OPERATOR"}}}}}));
        QVERIFY(await(session.notifier().loadCompanyRoles()));
        QCOMPARE(session.state().error, std::nullopt);
        // The chosen id stays although the new matrix lacks that role; shownRole() then falls back
        // to the first one, "only".
        QCOMPARE(session.state().selectedRoleId, std::optional<QString>("role-night"));
        QCOMPARE(shownRole(session.state())->id, QStringLiteral("only"));
        // A list where an object is expected reads as no roles and, unlike a failed load, replaces
        // the earlier ones.
        session.double_().setMatrixReply(CannedReply::envelope(QJsonArray{}));
        QVERIFY(await(session.notifier().loadCompanyRoles()));
        QVERIFY(session.state().roles.isEmpty());
    }
};

ZT_TEST_MAIN(RightsMatrixNotifierTest)
#include "RightsMatrixNotifierTest.moc"
