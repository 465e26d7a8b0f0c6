/*
 * Checks the two ways a role's code is read: roleDisplayName turns a CompanyRole into the label
 * shown, and appRoleOfCode turns a code into an AppRole. They differ in strictness: the label
 * ignores only the case of the code, while appRoleOfCode also trims spaces and removes one "ROLE_"
 * prefix. The label depends on the current texts, which all tests here share, so a test sets its
 * language before asking. The last test checks that parseRoles knows the same aliases.
 */
#include "areas/company/CompanyRoleLabel.h"
#include "api/access/Roles.h"
#include "areas/company/CompanyRole.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

using namespace zt;

// Needed for AppRole to be a column of test data.
Q_DECLARE_METATYPE(zt::AppRole)

class CompanyRoleLabelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after each test function and each data row, so the language one of them
    // sets does not carry over to the next.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void theLabelOfARole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("english");
        // A known code gives the app's own text, and the description is not shown.
        QTest::newRow("a known code") << "HEAD_OF_PCN"
                                      << "Senior"
                                      << "Head of CMS";
        QTest::newRow("the owner's code in small letters") << "owner"
                                                           << ""
                                                           << "Company owner";
        QTest::newRow("admin is the owner too") << "ADMIN"
                                                << "Boss"
                                                << "Company owner";
        // With its prefix this is no known code here, so the company's description is shown.
        // appRoleOfCode below reads the same code as the owner.
        QTest::newRow("a prefix is not removed") << "ROLE_ADMIN"
                                                 << "Administrator"
                                                 << "Administrator";
        QTest::newRow("a prefix and no description") << "ROLE_ADMIN"
                                                     << ""
                                                     << "ROLE_ADMIN";
        // The name is not trimmed before it is looked up, so it is unknown and comes back with its
        // spaces.
        QTest::newRow("spaces stay") << " OPERATOR "
                                     << ""
                                     << " OPERATOR ";
        QTest::newRow("a company's own role") << "NIGHT_SHIFT"
                                              << "Ночная смена"
                                              << "Ночная смена";
        // Case is ignored only for the lookup: the name shown keeps its own letters.
        QTest::newRow("no description, the name unchanged") << "night_Shift"
                                                            << ""
                                                            << "night_Shift";
        QTest::newRow("read-only") << "READONLY_OPERATOR"
                                   << ""
                                   << "Operator (read-only)";
        QTest::newRow("response team") << "gbr"
                                       << ""
                                       << "Response team";
    }
    void theLabelOfARole()
    {
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, english);
        setCurrentTexts(AppTextsEn);
        CompanyRole role;
        role.name = name;
        role.description = description;
        QCOMPARE(roleDisplayName(role), english);
    }

    // The same role is asked twice with only the texts changed in between, so a label remembered
    // from the first call would fail the second check.
    void theLabelFollowsTheLanguage()
    {
        CompanyRole role;
        role.name = QStringLiteral("HEAD_OF_INSTALLATION");
        setCurrentTexts(AppTextsKk);
        QCOMPARE(roleDisplayName(role), QStringLiteral("Монтаж жетекшісі"));
        setCurrentTexts(AppTextsRu);
        QCOMPARE(roleDisplayName(role), QStringLiteral("Руководитель монтажа"));
    }

    void theAppRoleOfACode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<AppRole>("role");
        QTest::newRow("owner") << "OWNER" << AppRole::owner;
        QTest::newRow("prefixed admin") << "ROLE_ADMIN" << AppRole::owner;
        // Spaces go, the letters are raised, and HEAD_OF_CMS is then an alias of the role that
        // HEAD_OF_PCN names.
        QTest::newRow("trimmed and upper-cased") << "  head_of_cms " << AppRole::headOfPcn;
        QTest::newRow("cms engineer") << "CMS_ENGINEER" << AppRole::engineerPcn;
        QTest::newRow("installation") << "INSTALLATION_ENGINEER" << AppRole::installationEngineer;
        QTest::newRow("operator") << "operator" << AppRole::operator_;
        QTest::newRow("read-only") << "READONLY_OPERATOR" << AppRole::readonlyOperator;
        QTest::newRow("user is a team member") << "USER" << AppRole::gbr;
        QTest::newRow("personal") << "PERSONAL_USER" << AppRole::personalUser;
        // Removing one prefix leaves "ROLE_ADMIN", which is not a code by itself.
        QTest::newRow("only one prefix removed") << "ROLE_ROLE_ADMIN" << AppRole::unknown;
        // A code is taken whole here; splitting at commas is left to parseRoles.
        QTest::newRow("not split") << "OPERATOR,ADMIN" << AppRole::unknown;
        QTest::newRow("empty") << "   " << AppRole::unknown;
        // Nothing is left once the prefix is gone, which reads as unknown, just like a text of
        // spaces.
        QTest::newRow("the prefix alone") << "ROLE_" << AppRole::unknown;
        QTest::newRow("a company's own") << "NIGHT_SHIFT" << AppRole::unknown;
    }
    void theAppRoleOfACode()
    {
        QFETCH(QString, code);
        QFETCH(AppRole, role);
        QCOMPARE(appRoleOfCode(code), role);
    }

    // The sign-in's claims are read with the same aliases.
    void aSignInReadsTheSameAliases()
    {
        // One claim holds two codes: it is split at the comma, and then the prefix, the space and
        // the small letters are dealt with in each part.
        QCOMPARE(parseRoles({"ROLE_HEAD_OF_CMS, operator"}),
                 (RoleSet{AppRole::headOfPcn, AppRole::operator_}));
    }
};

ZT_TEST_MAIN(CompanyRoleLabelTest)
#include "CompanyRoleLabelTest.moc"
