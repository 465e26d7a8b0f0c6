#include "api/access/Roles.h"
#include "support/ScriptedAuth.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

namespace {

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
        QTest::newRow("prefix only") << QStringList{"ROLE_"} << QStringList{"AppRole.unknown"};
        QTest::newRow("lower case with prefix")
            << QStringList{"role_admin"} << QStringList{"AppRole.owner"};
        // The value's C++ spelling dodges a keyword; the service never sends it.
        QTest::newRow("keyword spelling is no alias")
            << QStringList{"OPERATOR_"} << QStringList{"AppRole.unknown"};
        QTest::newRow("hyphen is no alias")
            << QStringList{"HEAD-OF-PCN"} << QStringList{"AppRole.unknown"};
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
        const QStringList standard = {"monitoring", "journal", "objects", "company", "relay"};
        QTest::newRow("owner and operator") << QStringList{"ROLE_OWNER, operator"} << all;
        QTest::newRow("no roles") << QStringList{} << standard;
        QTest::newRow("unknown role") << QStringList{"JANITOR"} << standard;
        QTest::newRow("head of operators")
            << QStringList{"HEAD_OF_OPERATORS"}
            << QStringList{"monitoring", "journal", "objects", "company", "tickets", "relay"};
        QTest::newRow("head of installation")
            << QStringList{"HEAD_OF_INSTALLATION"}
            << QStringList{"objects", "trash", "company", "relay"};
        QTest::newRow("response team") << QStringList{"GBR"} << QStringList{"map"};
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

    void guardSendsEveryLocationWhereItBelongs_data()
    {
        QTest::addColumn<QVariant>("who");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("redirect");
        const QVariant out;
        auto as = [](QStringList roles, bool personal = false) {
            return QVariant::fromValue(signedInAs(std::move(roles), personal));
        };
        QTest::newRow("signed out, sign-in stays") << out << "/"
                                                   << "";
        QTest::newRow("signed out, registration stays") << out << "/register"
                                                        << "";
        QTest::newRow("signed out, section goes to sign-in") << out << "/monitoring"
                                                             << "/";
        QTest::newRow("signed out, unknown path goes to sign-in") << out << "/nowhere"
                                                                  << "/";
        QTest::newRow("operator on sign-in goes home") << as({"OPERATOR"}) << "/"
                                                       << "/monitoring";
        QTest::newRow("operator on registration goes home") << as({"OPERATOR"}) << "/register"
                                                            << "/monitoring";
        QTest::newRow("operator stays in the journal") << as({"OPERATOR"}) << "/journal"
                                                       << "";
        QTest::newRow("operator has no trash") << as({"OPERATOR"}) << "/trash"
                                               << "/monitoring";
        QTest::newRow("response team goes to the map") << as({"GBR"}) << "/monitoring"
                                                       << "/navigation-map";
        QTest::newRow("personal user goes to objects") << as({"PERSONAL_USER"}) << "/journal"
                                                       << "/objects";
        QTest::newRow("personal claim alone keeps the role's areas")
            << as({"OPERATOR"}, true) << "/journal"
            << "";
        QTest::newRow("engineer below objects")
            << as({"INSTALLATION_ENGINEER"}) << "/objects/h-1/devices"
            << "";
        QTest::newRow("engineer has no trash") << as({"INSTALLATION_ENGINEER"}) << "/trash"
                                               << "/objects";
        QTest::newRow("further prefix of objects")
            << as({"INSTALLATION_ENGINEER"}) << "/engineer-devices/77"
            << "";
        QTest::newRow("further prefix, no objects area") << as({"GBR"}) << "/engineer-devices/77"
                                                         << "/navigation-map";
        QTest::newRow("route prefix needs a slash") << as({"GBR"}) << "/objectsX"
                                                    << "";
        QTest::newRow("unknown location stays for the signed in") << as({"GBR"}) << "/nowhere"
                                                                  << "";
    }
    void guardSendsEveryLocationWhereItBelongs()
    {
        QFETCH(QVariant, who);
        QFETCH(QString, location);
        QFETCH(QString, redirect);
        const AuthState state = who.isValid() ? who.value<AuthState>() : AuthState::signedOut();
        QCOMPARE(authRedirect(state, location).value_or(QString()), redirect);
    }

    void accountKinds()
    {
        QVERIFY(isPersonalAccount(signedInAs({"OPERATOR"}, true)));
        QVERIFY(isPersonalAccount(signedInAs({"PERSONAL_USER"})));
        QVERIFY(!isPersonalAccount(AuthState::signedOut()));
        QVERIFY(isReadonlyOperator(signedInAs({"READONLY_OPERATOR"})));
        QVERIFY(isInstallerOnly(signedInAs({"INSTALLATION_ENGINEER"})));
        QVERIFY(!isInstallerOnly(signedInAs({"INSTALLATION_ENGINEER", "OPERATOR"})));
        QCOMPARE(homeLocation(AuthState::signedOut()), QString("/monitoring"));
        QCOMPARE(homeLocation(signedInAs({"HEAD_OF_INSTALLATION"})), QString("/objects"));
    }
};

ZT_TEST_MAIN(RolesTest)
#include "RolesTest.moc"
