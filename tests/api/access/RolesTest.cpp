/*
 * Follows the role texts of a session to the parts of the console they open. Claims are first
 * split and translated into roles, then the roles are turned into a set of areas, and finally
 * whole sign-in states are sorted into personal, read-only and installer-only accounts. No service
 * is involved. Expected lists are in the order in which the parsed roles and area sets are walked,
 * so a row checks order as well as content.
 */
#include "api/access/Roles.h"
#include "support/ScriptedAuth.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

namespace {

// Keeps the order in which the set is walked, which the expected lists must follow.
QStringList names(const AreaSet& areas)
{
    QStringList out;
    for (AppArea area : areas)
        out << enumName(area);
    return out;
}
} // namespace

class RolesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roleTextsBecomeRoles_data()
    {
        QTest::addColumn<QStringList>("claims");
        QTest::addColumn<QStringList>("roles");
        QTest::newRow("two roles in one claim") << QStringList{"ROLE_OWNER, operator"}
                                                << QStringList{"AppRole.owner", "AppRole.operator"};
        // With the prefix removed nothing is left, yet the claim still counts as an unknown role.
        // An empty claim list, in the last row, gives no role at all.
        QTest::newRow("prefix only") << QStringList{"ROLE_"} << QStringList{"AppRole.unknown"};
        // Case does not matter, for the prefix or the name, and admin is another word for owner.
        QTest::newRow("lower case with prefix")
            << QStringList{"role_admin"} << QStringList{"AppRole.owner"};
        // The value's C++ spelling dodges a keyword; the service never sends it.
        QTest::newRow("keyword spelling is no alias")
            << QStringList{"OPERATOR_"} << QStringList{"AppRole.unknown"};
        QTest::newRow("hyphen is no alias")
            << QStringList{"HEAD-OF-PCN"} << QStringList{"AppRole.unknown"};
        // Semicolons, blanks and tabs separate names, and empty pieces between them vanish. Three
        // words give two roles, so repeats fold together, and engineerPcn comes before gbr
        // although GBR was written first.
        QTest::newRow("semicolons and blanks") << QStringList{" GBR;;SECURITY\tCMS_ENGINEER "}
                                               << QStringList{"AppRole.engineerPcn", "AppRole.gbr"};
        QTest::newRow("nothing") << QStringList{} << QStringList{};
    }
    void roleTextsBecomeRoles()
    {
        QFETCH(QStringList, claims);
        QFETCH(QStringList, roles);
        QStringList parsed;
        for (AppRole role : parseRoles(claims))
            parsed << enumText(role);
        QCOMPARE(parsed, roles);
    }

    void rolesOpenAreas_data()
    {
        QTest::addColumn<QStringList>("roles");
        QTest::addColumn<QStringList>("areas");
        const QStringList all = {"monitoring", "journal", "objects", "trash",
                                 "company",    "tickets", "map",     "relay"};
        // What an account gets with no role or with an unknown one.
        const QStringList standard = {"monitoring", "journal", "objects", "company", "relay"};
        QTest::newRow("owner and operator") << QStringList{"ROLE_OWNER, operator"} << all;
        QTest::newRow("no roles") << QStringList{} << standard;
        QTest::newRow("unknown role") << QStringList{"JANITOR"} << standard;
        QTest::newRow("head of operators")
            << QStringList{"HEAD_OF_OPERATORS"}
            << QStringList{"monitoring", "journal", "objects", "company", "tickets", "relay"};
        // This role does not build on the standard areas: monitoring and journal are missing, and
        // trash is added.
        QTest::newRow("head of installation")
            << QStringList{"HEAD_OF_INSTALLATION"}
            << QStringList{"objects", "trash", "company", "relay"};
        QTest::newRow("response team") << QStringList{"GBR"} << QStringList{"map"};
        // Areas of several roles are joined. The response team alone has only the map; the unknown
        // role adds the standard areas, and map takes its place before relay.
        QTest::newRow("response team and unknown")
            << QStringList{"GBR", "X"}
            << QStringList{"monitoring", "journal", "objects", "company", "map", "relay"};
    }
    void rolesOpenAreas()
    {
        QFETCH(QStringList, roles);
        QFETCH(QStringList, areas);
        QCOMPARE(names(areasForRoles(parseRoles(roles))), areas);
    }

    void accountKinds()
    {
        // Either the personal claim, given as the second argument, or the PERSONAL_USER role makes
        // an account personal.
        QVERIFY(isPersonalAccount(signedInAs({"OPERATOR"}, true)));
        QVERIFY(isPersonalAccount(signedInAs({"PERSONAL_USER"})));
        QVERIFY(!isPersonalAccount(AuthState::signedOut()));
        QVERIFY(isReadonlyOperator(signedInAs({"READONLY_OPERATOR"})));
        QVERIFY(isInstallerOnly(signedInAs({"INSTALLATION_ENGINEER"})));
        // One further role is enough to end the installer-only state.
        QVERIFY(!isInstallerOnly(signedInAs({"INSTALLATION_ENGINEER", "OPERATOR"})));
    }
};

ZT_TEST_MAIN(RolesTest)
#include "RolesTest.moc"
