/*
 * Drives the employees notifier against a local double of the service and checks both the state it
 * shows and the requests it sends. A test signs in through Owner, usually loads the list, then
 * sets the double's next replies and calls the notifier. Request counts taken before and after a
 * call show whether the list was reloaded. The order matters: replies that should fail are set
 * after the first good load, so that there is something to keep or lose.
 */
#include "areas/company/employees/EmployeesNotifier.h"
#include "api/http/HttpFailure.h"
#include "areas/company/CompanyNotifier.h"
#include "areas/company/texts/EmployeesTexts.h"
#include "devserver/DemoObjectPhotos.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/LogRecorder.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace employeesnotifiertest {

// A signed-in session with shortcuts to the notifier, its state and the employees part of the
// service double. Each test makes its own, so request counts and demo data start afresh.
struct Owner : SignedIn
{
    // The list is asked for by company id, so a test may start only once the company is known.
    Owner() : SignedIn({.login = kDispatcher})
    {
        QTRY_VERIFY_WITH_TIMEOUT(!scope->notifier(companyProvider).currentCompanyId().isEmpty(),
                                 10000);
    }

    EmployeesNotifier& notifier() { return scope->notifier(employeesProvider); }
    const EmployeesState& state() { return notifier().state(); }
    // The trailing underscore is there because double is a keyword.
    dev::DemoCompanyEmployees& double_()
    {
        return service.service().area<dev::DemoCompanyEmployees>();
    }
    void load()
    {
        // await() reports that the future ended, not that it succeeded, so load() also serves the
        // tests where the list fails; those look at the state afterwards.
        QFuture<void> loaded = notifier().loadEmployees();
        QVERIFY(await(loaded));
    }
    // The pointer leads into the list of the current state, so look the employee up again after
    // anything that reloads it. An unknown id gives nullptr.
    const CompanyEmployee* find(const QString& id)
    {
        for (const CompanyEmployee& employee : state().employees) {
            if (employee.id == id)
                return &employee;
        }
        return nullptr;
    }
    // Counts every list request of the session, so tests compare it with an earlier count rather
    // than with a fixed number.
    int loads() const { return int(service.requestsTo("company/employee/by-company").size()); }
};

// The failure's message, or "" when the future did not fail.
QString refusalOf(QFuture<void> future)
{
    // A timeout gets a text of its own; returning "" here would pass it off as success.
    if (!await(future))
        return QStringLiteral("not finished");
    try {
        // The future has already ended, so this does not block; it is called because it rethrows
        // the exception the future holds.
        future.waitForFinished();
    } catch (const HttpFailure& failure) {
        return failure.message();
    } catch (...) {
        // A failure of another type still gives a non-empty text, so a test that expects success
        // cannot pass by it.
        return QStringLiteral("another failure");
    }
    return {};
}

// For calls that answer with a value. A timeout gives T{}, which is false for a bool, and result()
// rethrows if the future failed, so a call expected to answer false must not throw.
template <class T> T answerOf(QFuture<T> future)
{
    if (!await(future))
        return T{};
    return future.result();
}

} // namespace employeesnotifiertest

using namespace employeesnotifiertest;

class EmployeesNotifierTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test and data row. The role labels and failure texts expected below are
    // the English ones, and cleanup() puts the Russian texts back.
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // The list of the current company, then the roles that an employee may be given.
    void theListThenTheRoles()
    {
        Owner session;
        session.load();
        QCOMPARE(session.state().employees.size(), 30);
        QVERIFY(!session.state().loading);
        const QList<dev::ReceivedRequest> listed =
            session.service.requestsTo("company/employee/by-company");
        // last() on an empty list is not allowed, so the check comes first.
        QVERIFY(!listed.isEmpty());
        QCOMPARE(listed.last().query.queryItemValue("companyId"), QStringLiteral("c-100"));
        // The role without an id is dropped; the labels come once, "*" first.
        QCOMPARE(session.state().roles.size(), 10);
        // Ten labels follow "*", one for each role kept. The last stays Russian under English
        // texts, as a company's own role is shown by its description rather than by a translated
        // label.
        QCOMPARE(session.state().roleOptions,
                 (QStringList{"*", "Company owner", "Head of CMS", "CMS engineer", "Response team",
                              "Head of operators", "Operator", "Head of installation",
                              "Installation engineer", "Operator (read-only)", "Ночная смена"}));
        const CompanyEmployee* other = session.find("e-3");
        QVERIFY(other);
        // The server's port is known only while it runs, so the expected address is built with it.
        QCOMPARE(other->photoUrl,
                 dev::DemoObjectPhotos::withServedPort(dev::DemoObjectPhotos::otherHostAddress(),
                                                       session.service.server().port())
                     .toString());
        QCOMPARE(other->roleIds, QStringList{"role-operator"});
    }

    // A list that fails or cannot be read keeps the one shown, and the roles are not asked.
    void aBadListKeepsTheOldOne_data()
    {
        QTest::addColumn<CannedReply>("reply");
        // hasAccess must be a boolean; a text in its place makes the whole list unreadable, not
        // just this employee.
        QTest::newRow("an access that is a text")
            << CannedReply::envelope(QJsonArray{QJsonObject{{"id", "x"}, {"hasAccess", "yes"}}});
        QTest::newRow("data an object") << CannedReply::envelope(QJsonObject{{"id", "x"}});
        QTest::newRow("a refusal") << CannedReply::envelope(QJsonValue::Undefined, 403, "No", 403);
        // The HTTP status is 200 here, and the code 5 in the envelope alone makes it a refusal.
        QTest::newRow("a refusal inside 200")
            << CannedReply::envelope(QJsonArray{}, 5, "Компания заблокирована");
        QTest::newRow("a server error") << CannedReply::json(500, QJsonObject{});
    }
    void aBadListKeepsTheOldOne()
    {
        QFETCH(CannedReply, reply);
        LogRecorder log;
        Owner session;
        session.load();
        const QList<CompanyEmployee> before = session.state().employees;
        // Counted after the good load, which asked for the roles itself, so an equal count at the
        // end means the second load did not.
        const qsizetype roleCalls =
            session.service.requestsTo("company/employee/invite/roles").size();
        // Set only now, since the first load has to succeed to give a list that can be kept.
        session.double_().setEmployeesReply(reply);
        session.load();
        QCOMPARE(session.state().employees, before);
        QVERIFY(!session.state().loading);
        QCOMPARE(session.service.requestsTo("company/employee/invite/roles").size(), roleCalls);
    }

    // What the roles answer gives; a text or a list body keeps what was there.
    void theRolesAnswer_data()
    {
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("roles");
        // The labels of the demo roles from the first load, expected wherever the new answer
        // cannot be read.
        const QStringList kept{"*",
                               "Company owner",
                               "Head of CMS",
                               "CMS engineer",
                               "Response team",
                               "Head of operators",
                               "Operator",
                               "Head of installation",
                               "Installation engineer",
                               "Operator (read-only)",
                               "Ночная смена"};
        // A refusal is not treated like an unreadable answer: it clears the roles and leaves "*"
        // alone. An empty body does the same.
        QTest::newRow("an error envelope")
            << CannedReply::envelope(QJsonValue::Undefined, 403, "No", 403) << QStringList{"*"}
            << 0;
        QTest::newRow("an empty body") << CannedReply::text(200, "") << QStringList{"*"} << 0;
        QTest::newRow("a text body") << CannedReply::json(200, QJsonValue("roles")) << kept << 10;
        QTest::newRow("a list body") << CannedReply::json(200, QJsonArray{}) << kept << 10;
        // One bad element spoils the whole answer; the readable role "a" before it is not taken
        // over.
        QTest::newRow("an element no object")
            << CannedReply::envelope(QJsonArray{QJsonObject{{"id", "a"}}, 5}) << kept << 10;
        // Of four roles the one with an empty id goes, which leaves 3. " Смена " and "Смена"
        // become one label after trimming, and the blank name of "c" gives none, so "*" and
        // "Смена" remain.
        QTest::newRow("labels trimmed, repeats once, empty ids dropped")
            << CannedReply::envelope(
                   QJsonArray{QJsonObject{{"id", "a"}, {"name", "X"}, {"description", " Смена "}},
                              QJsonObject{{"id", "b"}, {"name", "Y"}, {"description", "Смена"}},
                              QJsonObject{{"id", ""}, {"name", "OPERATOR"}},
                              QJsonObject{{"id", "c"}, {"name", " "}}})
            << QStringList{"*", "Смена"} << 3;
    }
    void theRolesAnswer()
    {
        QFETCH(CannedReply, reply);
        QFETCH(QStringList, options);
        QFETCH(int, roles);
        LogRecorder log;
        Owner session;
        session.load();
        // Chosen while its label is still offered, so the last check can show that losing the
        // label does not reset the filter.
        session.notifier().setEmployeeRoleFilter("Operator");
        session.double_().setRolesReply(reply);
        // Asks for the roles alone; going through load() would mix in the list.
        QFuture<void> loaded = session.notifier().loadInviteRoles();
        QVERIFY(await(loaded));
        QCOMPARE(session.state().roleOptions, options);
        QCOMPARE(session.state().roles.size(), qsizetype(roles));
        // The filter stays even when its label has gone.
        QCOMPARE(session.state().roleFilter, QStringLiteral("Operator"));
    }

    // Each change the service took reloads the list; a refused one fails and reloads nothing.
    void theChanges_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<std::optional<int>>("refusal");
        // The expected failure text, "" for success. Delete and update fail with the notifier's
        // own message, while an access change answers false, written here as "false".
        QTest::addColumn<QString>("failure");
        QTest::newRow("delete") << "delete" << std::optional<int>() << "";
        QTest::newRow("delete refused") << "delete" << std::optional<int>(403)
                                        << EmployeesTexts::deleteFailed.in(AppLocale::en);
        QTest::newRow("access off") << "off" << std::optional<int>() << "";
        QTest::newRow("access on") << "on" << std::optional<int>() << "";
        QTest::newRow("access refused") << "off" << std::optional<int>(500) << "false";
        QTest::newRow("update") << "update" << std::optional<int>() << "";
        QTest::newRow("update refused") << "update" << std::optional<int>(400)
                                        << EmployeesTexts::updateFailed.in(AppLocale::en);
    }
    void theChanges()
    {
        QFETCH(QString, change);
        QFETCH(std::optional<int>, refusal);
        QFETCH(QString, failure);
        LogRecorder log;
        Owner session;
        session.load();
        // Taken after the first load, so the difference below counts just the reload that the
        // change causes.
        const int loads = session.loads();
        session.double_().setWriteRefusal(refusal);
        // The access check at the end proves something only if the employee starts with the
        // opposite access, so switching on needs a different employee from switching off.
        const QString id = change == "on" ? QStringLiteral("e-5") : QStringLiteral("e-2");
        QString failed;
        if (change == "delete") {
            failed = refusalOf(session.notifier().deleteEmployee(id));
        } else if (change == "update") {
            failed = refusalOf(session.notifier().updateEmployee(id, std::nullopt, std::nullopt,
                                                                 QStringLiteral("Бауыржан"),
                                                                 std::nullopt, {"role-head-pcn"}));
        } else {
            // Turns the bool into the same form as the other two changes, so that one comparison
            // serves them all.
            failed = answerOf(session.notifier().setEmployeeAccess(id, change == "on"))
                         ? QString()
                         : QStringLiteral("false");
        }
        QCOMPARE(failed, failure);
        // One reload more after success, none after a refusal.
        QCOMPARE(session.loads(), loads + (failure.isEmpty() ? 1 : 0));
        // Looked up after the change, as the reload replaces the list that an earlier pointer
        // would lead into.
        const CompanyEmployee* shown = session.find(id);
        // A refused change, a delete included, must leave the employee in the list; the checks of
        // new values below do not apply then.
        if (!failure.isEmpty()) {
            QVERIFY(shown);
            return;
        }
        if (change == "delete")
            QVERIFY(!shown);
        else if (change == "update")
            QCOMPARE(shown->firstName, QStringLiteral("Бауыржан"));
        else
            QCOMPARE(shown->hasAccess, change == "on");
    }

    // Only the fields given go out, in their order, and the role ids always.
    void theUpdateBody_data()
    {
        QTest::addColumn<std::optional<QString>>("phone");
        QTest::addColumn<std::optional<QString>>("email");
        // QJsonObject::keys() returns the keys sorted, so the expected names stand in alphabetical
        // order.
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("roles alone")
            << std::optional<QString>() << std::optional<QString>() << QStringList{"roleIds"};
        // An empty text is a value and is sent, which is how an e-mail is cleared; std::nullopt
        // leaves the field out.
        QTest::newRow("an emptied e-mail") << std::optional<QString>() << std::optional<QString>("")
                                           << QStringList{"email", "roleIds"};
        QTest::newRow("phone and e-mail")
            << std::optional<QString>("+7 1") << std::optional<QString>("new@zorvel.test")
            << QStringList{"contactPhone", "email", "roleIds"};
    }
    void theUpdateBody()
    {
        QFETCH(std::optional<QString>, phone);
        QFETCH(std::optional<QString>, email);
        QFETCH(QStringList, keys);
        Owner session;
        // No list is loaded first: an update needs the id alone, not the employee in the state.
        QCOMPARE(refusalOf(session.notifier().updateEmployee("e-8", phone, email, std::nullopt,
                                                             std::nullopt, {})),
                 QString());
        const QJsonObject body = session.double_().updates().last().body;
        QCOMPARE(body.keys(), keys);
        // No roles goes out as an empty array. Leaving the key out would not say the same thing.
        QCOMPARE(body.value("roleIds"), QJsonValue(QJsonArray{}));
        const QList<dev::ReceivedRequest> sent =
            session.service.requestsTo("web/user/employee/e-8/admin-update");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("PUT"));
    }

    // An e-mail another employee has is refused with 409, which the caller can tell.
    void aTakenEmail()
    {
        // refusalOf() is not used here because it keeps the message alone, and this test needs the
        // status.
        LogRecorder log;
        Owner session;
        QFuture<void> saved = session.notifier().updateEmployee(
            "e-8", std::nullopt, QStringLiteral("owner@zorvel.test"), std::nullopt, std::nullopt,
            {"role-night"});
        QVERIFY(await(saved));
        try {
            // Expected to throw, so QFAIL is reached only when the service took the e-mail.
            saved.waitForFinished();
            QFAIL("saved");
        } catch (const HttpFailure& failure) {
            // response() can be empty, so it is checked before the status is read through it.
            QVERIFY(failure.response());
            QCOMPARE(failure.response()->status, 409);
        }
    }

    // One invite per role in order; after a refusal the granted ones show, as the list reloads.
    void invitations_data()
    {
        // The place of the invite to refuse, counted from 1; 0 refuses none. With 2, the first
        // role is granted and the second fails, so one invitation remains.
        QTest::addColumn<int>("refused");
        QTest::addColumn<int>("granted");
        QTest::addColumn<QString>("failure");
        QTest::newRow("both taken") << 0 << 2 << "";
        QTest::newRow("the second refused")
            << 2 << 1 << EmployeesTexts::inviteFailed.in(AppLocale::en);
        QTest::newRow("the first refused")
            << 1 << 0 << EmployeesTexts::inviteFailed.in(AppLocale::en);
    }
    void invitations()
    {
        QFETCH(int, refused);
        QFETCH(int, granted);
        QFETCH(QString, failure);
        LogRecorder log;
        Owner session;
        session.load();
        if (refused > 0)
            session.double_().refuseInvite(refused);
        const int loads = session.loads();
        QCOMPARE(refusalOf(session.notifier().inviteExistingEmployee(
                     QStringLiteral("  new.person@zorvel.test\n"), {"role-head", "role-operator"})),
                 failure);
        // Sending stops at the first refusal: refusing the first invite leaves 1 request, while
        // the other two rows send 2.
        QCOMPARE(session.service.requestsTo("company/employee/invite/existing").size(),
                 qsizetype(refused == 1 ? 1 : 2));
        QCOMPARE(session.double_().invitations().size(), qsizetype(granted));
        // Exactly one reload follows in every row, even when nothing was granted, and not one for
        // each role.
        QCOMPARE(session.loads(), loads + 1);
        const QJsonObject first = session.service.requestsTo("company/employee/invite/existing")
                                      .first()
                                      .json()
                                      .toObject();
        // The e-mail goes out as given, spaces and line break included; the notifier does not trim
        // it.
        QCOMPARE(first.value("email").toString(), QStringLiteral("  new.person@zorvel.test\n"));
        QCOMPARE(first.value("roleId").toString(), QStringLiteral("role-head"));
        // Both roles go to one e-mail, so two granted invites still add one person: 30 becomes 31.
        QCOMPARE(session.state().employees.size(), qsizetype(granted > 0 ? 31 : 30));
    }

    // A taken photo raises the revision once, before the reload; any failure gives false.
    void aPhoto_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("taken");
        // Just the first row is accepted. An empty file and a missing one both answer false and
        // throw nothing.
        QTest::newRow("a png") << dev::DemoObjectPhotos::solidPng(8, 8, 0xFF0000) << true << true;
        QTest::newRow("an empty file") << QByteArray() << true << false;
        QTest::newRow("no such file") << QByteArray() << false << false;
    }
    void aPhoto()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, exists);
        QFETCH(bool, taken);
        LogRecorder log;
        Owner session;
        session.load();
        QTemporaryDir folder;
        // Quotes and Cyrillic letters in the file name must not upset the upload.
        const QString path = folder.filePath(QStringLiteral("фото \"новое\".png"));
        // The block ends before the upload, so the QFile is closed and its bytes are written out
        // by then.
        if (exists) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        const int loads = session.loads();
        // -1 means that no reload was seen, which differs from a reload at revision 0.
        int revisionAtReload = -1;
        Subscription watch = session.scope->listen(
            employeesProvider, [&](const EmployeesState& before, const EmployeesState& after) {
                // loading going from false to true marks the start of a reload. The revision noted
                // there must already be 1; if it were raised later, the reloaded list would first
                // be shown under the old revision.
                if (!before.loading && after.loading)
                    revisionAtReload = after.photoRevision;
            });
        QCOMPARE(answerOf(session.notifier().uploadEmployeePhoto("e-1", path)), taken);
        QCOMPARE(session.state().photoRevision, taken ? 1 : 0);
        QCOMPARE(session.loads(), loads + (taken ? 1 : 0));
        if (taken) {
            QCOMPARE(revisionAtReload, 1);
            // The double must hold the very bytes of the file, under the path made from the
            // employee id and "png".
            QCOMPARE(session.double_().photo(dev::DemoCompanyEmployees::photoPath("e-1", "png")),
                     bytes);
        }
    }

    // A new company id loads the list again, for that company; the same id again does not.
    void followsTheCompany()
    {
        LogRecorder log;
        Owner session;
        // Called for its effect: the notifier must exist before the company changes, or nothing
        // would be there to follow it. Creating it does not load the list, as the count of 0 below
        // shows.
        session.notifier();
        // Counts list requests for one company, so a request for the wrong company cannot pass for
        // the right one.
        const auto askedFor = [&session](const QString& companyId) {
            int asked = 0;
            for (const dev::ReceivedRequest& request :
                 session.service.requestsTo("company/employee/by-company"))
                asked += request.query.queryItemValue("companyId") == companyId ? 1 : 0;
            return asked;
        };
        QFuture<void> same = session.scope->notifier(companyProvider).loadCompany();
        QVERIFY(await(same));
        // A request that should not come cannot be awaited, so a stray one gets 50 ms to arrive
        // before the count is checked.
        QTest::qWait(50);
        QCOMPARE(askedFor("c-100"), 0);
        // The company's next profile answer carries a new id, and that change is what sets off the
        // load.
        session.service.server().enqueue(
            "GET", "/api/v1/company/public-profile",
            CannedReply::envelope(QJsonObject{{"id", "c-200"}, {"name", "Steppe Guard"}}));
        QFuture<void> other = session.scope->notifier(companyProvider).loadCompany();
        QVERIFY(await(other));
        // The notifier starts this load by itself and the test holds no future for it, so the
        // count is polled.
        QVERIFY(awaitUntil([&] { return askedFor("c-200") == 1; }));
    }

    // The search is kept as typed and the filter as chosen; neither asks the service.
    void theQueryAndTheFilterAsGiven()
    {
        Owner session;
        EmployeesNotifier& notifier = session.notifier();
        // No list was loaded in this test; what matters is that the count stays the same after
        // both setters.
        const int loads = session.loads();
        // The setter returns the new state. The leading space stays, since the search treats it as
        // part of the text.
        QCOMPARE(notifier.setEmployeeQuery(" Ann").query, QStringLiteral(" Ann"));
        QCOMPARE(notifier.setEmployeeRoleFilter("Operator").roleFilter, QStringLiteral("Operator"));
        QCOMPARE(session.loads(), loads);
    }
};

ZT_TEST_MAIN(EmployeesNotifierTest)
#include "EmployeesNotifierTest.moc"
