/*
 * Checks which role id responseTeamInviteRoleId returns for a list of role objects. Each data row
 * holds the roles as JSON text and the id expected back, and rolesOf turns that text into the list
 * the function takes. The rows cover the choice by label, the fallback to the first role, and the
 * order in which the keys for a label and for an id are tried.
 */
#include "areas/company/employees/InviteRoles.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

using namespace zt;
using namespace zt::testing;

namespace {

// The rows give the elements without enclosing brackets, and an empty text for no roles.
QList<QJsonObject> rolesOf(QByteArrayView json)
{
    QList<QJsonObject> roles;
    for (const QJsonValue& role : jsonList(json))
        roles.append(role.toObject());
    return roles;
}

} // namespace

class InviteRolesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The response-team role is the first whose label in upper case holds "GBR" or "ГБР"; with
    // none, the first role; with no roles, nothing to invite with.
    void theResponseTeamRole_data()
    {
        QTest::addColumn<QByteArray>("roles");
        QTest::addColumn<QString>("id");
        QTest::newRow("no roles") << QByteArray() << "";
        QTest::newRow("none names the teams, the first")
            << QByteArray(R"({"id":"r-1","description":"Оператор"},{"id":"r-2","name":"X"})")
            << "r-1";
        // Both r-2 and r-3 match, so the order of the list decides.
        QTest::newRow("the second holds ГБР")
            << QByteArray(R"({"id":"r-1","description":"Оператор"},
                             {"id":"r-2","description":"Группа ГБР"},
                             {"id":"r-3","description":"ГБР запас"})")
            << "r-2";
        QTest::newRow("in lower case")
            << QByteArray(R"({"id":"r-1"},{"id":"r-2","name":"gbr crew"})") << "r-2";
        QTest::newRow("Cyrillic lower case")
            << QByteArray(R"({"id":"r-1"},{"id":"r-2","title":"Экипаж гбр"})") << "r-2";
        // Neither role has a label key, so the id itself is searched, and the second one matches.
        QTest::newRow("the id as the label")
            << QByteArray(R"({"id":"OPERATOR"},{"id":"GBR_CREW"})") << "GBR_CREW";
        QTest::newRow("a numeric id") << QByteArray(R"({"id":7,"roleName":"GBR"})") << "7";
        // The second role matches by name; with no id and no roleId, its statusId 5 is returned as
        // text.
        QTest::newRow("the id under roleId, then statusId")
            << QByteArray(R"({"roleId":"a","name":"x"},{"statusId":5,"name":"ГБР"})") << "5";
        QTest::newRow("a null id falls through")
            << QByteArray(R"({"id":null,"roleId":"b","name":"GBR"})") << "b";
        // The match stands although it has no id: the result is empty and does not go back to r-1.
        QTest::newRow("the chosen role without an id")
            << QByteArray(R"({"id":"r-1"},{"name":"ГБР"})") << "";
        // An empty label counts as given: the name under it is not read.
        QTest::newRow("an empty description hides the name")
            << QByteArray(R"({"id":"r-1"},{"id":"r-2","description":"","name":"ГБР"})") << "r-1";
        // Null counts as missing, unlike the empty text in the row above, so the name is read and
        // matches.
        QTest::newRow("a null description does not")
            << QByteArray(R"({"id":"r-1"},{"id":"r-2","description":null,"name":"ГБР"})") << "r-2";
        QTest::newRow("a label that is a number")
            << QByteArray(R"({"id":"r-1","description":12},{"id":"r-2","name":"GBR"})") << "r-2";
    }
    void theResponseTeamRole()
    {
        QFETCH(QByteArray, roles);
        QFETCH(QString, id);
        QCOMPARE(responseTeamInviteRoleId(rolesOf(roles)), id);
    }
};

ZT_TEST_MAIN(InviteRolesTest)
#include "InviteRolesTest.moc"
