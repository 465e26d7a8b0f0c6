/*
 * Checks the functions that turn the rights matrix's JSON into roles and prepare them for display:
 * reading, grouping, labels, titles, a local flip, who may switch what and which role is shown.
 * They run on plain values, without a service or a session. Most tests come in pairs, where the
 * _data method fills a table and its partner runs once for each row. The current language is
 * shared state: some tests change it, and cleanup() puts Russian back.
 */
#include "areas/company/rights/RightsMatrixReading.h"
#include "areas/company/rights/PrivilegeGroups.h"
#include "areas/company/rights/RightsMatrixState.h"
#include "areas/company/rights/RolePrivilegeRights.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

using namespace zt;

namespace rightsreadingtest {

QJsonValue parsed(const QByteArray& json)
{
    // Text that does not parse gives a null document, which comes out of the next line as an empty
    // array.
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    return doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
}

// Each role as "id=privilege:e/-:s/h,..." (e enabled, s shown).
QStringList shapeOf(const QList<CompanyRole>& roles)
{
    // Order and duplicates are kept, so comparing shapes checks them too. A role without
    // privileges gives just "a=".
    QStringList shapes;
    for (const CompanyRole& role : roles) {
        QStringList privileges;
        for (const CompanyPrivilege& privilege : role.privileges)
            privileges.append(privilege.id + u':' + (privilege.enabled ? u'e' : u'-') +
                              (privilege.enforced ? u's' : u'h'));
        shapes.append(role.id + u'=' + privileges.join(u','));
    }
    return shapes;
}

// The type is the group's title and the typeCode its name. The enabled flag keeps its default,
// which aLocalFlip expects to be off.
CompanyPrivilege privilege(const QString& id, const QString& type, const QString& typeCode,
                           bool enforced = true)
{
    CompanyPrivilege made;
    made.id = id;
    made.type = type;
    made.typeCode = typeCode;
    made.enforced = enforced;
    return made;
}

CompanyRole roleNamed(const QString& name)
{
    // The id is the same for each role made here, so tests with several roles must set their own.
    CompanyRole role;
    role.id = QStringLiteral("r");
    role.name = name;
    return role;
}

} // namespace rightsreadingtest

using namespace rightsreadingtest;

// Lets a test data column hold a RoleSet. The macro specialises a Qt template and therefore stands
// outside the test's namespace.
Q_DECLARE_METATYPE(zt::RoleSet)

class RightsMatrixReadingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test function and each data row, so English texts set by one
    // test do not leak into the next.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void theRolesRead_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("roles");
        QTest::newRow("no data") << QByteArray(R"({"code":0})") << QStringList{};
        QTest::newRow("data a list") << QByteArray(R"({"data":[]})") << QStringList{};
        // The reader expects an object at the top, so a list gives no roles even when its element
        // looks like an answer.
        QTest::newRow("a bare list") << QByteArray(R"([{"data":{}}])") << QStringList{};
        // Roles come from their own list, so they exist before a group mentions them.
        QTest::newRow("roles without groups")
            << QByteArray(R"({"data":{"roles":[{"id":"a"},{"id":"b"}]}})")
            << QStringList{"a=", "b="};
        // A malformed groups value costs the privileges, not the roles.
        QTest::newRow("groups not a list")
            << QByteArray(R"({"data":{"roles":[{"id":"a"}],"groups":{"privileges":[]}}})")
            << QStringList{"a="};
        // Only the JSON value true enables: p2's text "true", p3's 1 and p4's missing key all read
        // as off. Only the JSON value false hides: p2 is hidden, while p3's text "false", p4's
        // null and p1's missing key leave them shown.
        QTest::newRow("enabled only for true, hidden only for false")
            << QByteArray(R"({"data":{"roles":[{"id":"a"}],"groups":[{"name":"G","privileges":[
                 {"id":"p1","roles":[{"roleId":"a","enabled":true}]},
                 {"id":"p2","enforced":false,"roles":[{"roleId":"a","enabled":"true"}]},
                 {"id":"p3","enforced":"false","roles":[{"roleId":"a","enabled":1}]},
                 {"id":"p4","enforced":null,"roles":[{"roleId":"a"}]}]}]}})")
            << QStringList{"a=p1:es,p2:-h,p3:-s,p4:-s"};
        // Only "a" has an id, so {"name":"X"} and "junk" give no role. The privilege with the
        // empty id is skipped although it is enabled for "a". In "p" the entry for the unlisted
        // "zz" is ignored, which leaves "a=p:-s".
        QTest::newRow("no id skipped, unregistered roles ignored, no-id roles dropped")
            << QByteArray(R"({"data":{"roles":[{"id":"a"},{"name":"X"},"junk"],"groups":[
                 {"privileges":[{"id":"","roles":[{"roleId":"a","enabled":true}]},
                                {"id":"p","roles":[{"roleId":"zz","enabled":true},
                                                   {"roleId":"a","enabled":false},"junk"]}]}]}})")
            << QStringList{"a=p:-s"};
        // The number 1 and the text "1" name the same role, so it collects 10 from the first group
        // and 11 from the second. Privilege 10 mentions role 2 first, yet the result keeps the
        // order of the roles list.
        QTest::newRow("group order, then privilege order, numeric ids as text")
            << QByteArray(R"({"data":{"roles":[{"id":1},{"id":"2"}],"groups":[
                 {"privileges":[{"id":10,"roles":[{"roleId":"2","enabled":true},
                                                  {"roleId":1,"enabled":true}]}]},
                 {"privileges":[{"id":"11","roles":[{"roleId":"1","enabled":false}]}]}]}})")
            << QStringList{"1=10:es,11:-s", "2=10:es"};
        // Duplicates are not merged: each group needs its own entry to show the privilege under
        // its heading.
        QTest::newRow("one privilege in two groups")
            << QByteArray(R"({"data":{"roles":[{"id":"a"}],"groups":[
                 {"privileges":[{"id":"p","roles":[{"roleId":"a","enabled":true}]}]},
                 {"privileges":[{"id":"p","roles":[{"roleId":"a","enabled":true}]}]}]}})")
            << QStringList{"a=p:es,p:es"};
    }
    void theRolesRead()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, roles);
        QCOMPARE(shapeOf(readRightsMatrix(parsed(body))), roles);
    }

    // The group's title wins whenever the key holds a value, an empty text included.
    void aGroupsTitle_data()
    {
        QTest::addColumn<QByteArray>("group");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("typeCode");
        QTest::newRow("title") << QByteArray(R"("title":"Камеры","name":"CAM")") << "Камеры"
                               << "CAM";
        // The type stays empty here instead of taking the name; choosing a readable label is left
        // to privilegeGroupLabel().
        QTest::newRow("empty title") << QByteArray(R"("title":"","name":"AUDIO_ACCESS")") << ""
                                     << "AUDIO_ACCESS";
        // Null counts as no value, so the name serves as both type and typeCode.
        QTest::newRow("null title")
            << QByteArray(R"("title":null,"name":"AUDIO_ACCESS")") << "AUDIO_ACCESS"
            << "AUDIO_ACCESS";
        QTest::newRow("no title") << QByteArray(R"("name":"PRIVACY")") << "PRIVACY"
                                  << "PRIVACY";
    }
    void aGroupsTitle()
    {
        QFETCH(QByteArray, group);
        QFETCH(QString, type);
        QFETCH(QString, typeCode);
        // The row's text is pasted between an opening brace and a comma, so it must hold at least
        // one key and no trailing comma.
        const QByteArray body = R"({"data":{"roles":[{"id":"a","name":"OPERATOR"}],"groups":[{)" +
                                group +
                                R"(,"privileges":[{"id":"p","authority":"A","title":"T",
                                   "roles":[{"roleId":"a","enabled":true}]}]}]}})";
        const QList<CompanyRole> roles = readRightsMatrix(parsed(body));
        // The sizes are compared before indexing: QCOMPARE leaves the test on a mismatch, so
        // roles[0] is not reached on an empty list.
        QCOMPARE(roles.size(), 1);
        QCOMPARE(roles[0].name, QStringLiteral("OPERATOR"));
        QCOMPARE(roles[0].privileges.size(), 1);
        QCOMPARE(roles[0].privileges[0].type, type);
        QCOMPARE(roles[0].privileges[0].typeCode, typeCode);
        QCOMPARE(roles[0].privileges[0].authority, QStringLiteral("A"));
        QCOMPARE(roles[0].privileges[0].title, QStringLiteral("T"));
    }

    void theGroupLabel_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("typeCode");
        QTest::addColumn<QString>("label");
        // A title beats the code, whatever the code says.
        QTest::newRow("the service's title") << "Камеры"
                                             << "AUDIO"
                                             << "Камеры";
        // The code is looked up regardless of case, so "audio_access" finds the heading of
        // AUDIO_ACCESS.
        QTest::newRow("a code's label, any case") << ""
                                                  << "audio_access"
                                                  << "Access to audio recordings";
        QTest::newRow("own cameras") << ""
                                     << "AJAX_VIDEO"
                                     << "Video surveillance with own cameras";
        // A code without a heading is shown as it came, so a new group still gets a name.
        QTest::newRow("an unknown code") << ""
                                         << "BILLING"
                                         << "BILLING";
        // With neither title nor code the general heading is used, so the label is not blank.
        QTest::newRow("nothing at all") << ""
                                        << ""
                                        << "Access rights";
    }
    void theGroupLabel()
    {
        QFETCH(QString, type);
        QFETCH(QString, typeCode);
        QFETCH(QString, label);
        // The expected labels are English, while cleanup() leaves Russian between tests.
        setCurrentTexts(AppTextsEn);
        QCOMPARE(privilegeGroupLabel(privilege("p", type, typeCode)), label);
    }

    // The headings of the language come first, in their order; others after, by appearance.
    void theGroupsOrder_data()
    {
        QTest::addColumn<const AppTexts*>("texts");
        QTest::addColumn<QStringList>("labels");
        // The role lists Billing first and PRIVACY fourth. The known headings move to the front as
        // Privacy, Arming control and audio; Billing, AUDIO_X and the group with its own title
        // follow in the order they first appear.
        QTest::newRow("en") << &AppTextsEn
                            << QStringList{
                                   "Privacy", "Arming control", "Access to audio recordings",
                                   "Billing", "AUDIO_X",        "Свой раздел"};
        QTest::newRow("ru") << &AppTextsRu << QStringList{"Приватность",
                                                          "Управление охраной",
                                                          "Доступ к аудиозаписям",
                                                          "Billing",
                                                          "AUDIO_X",
                                                          "Свой раздел"};
    }
    void theGroupsOrder()
    {
        QFETCH(const AppTexts*, texts);
        QFETCH(QStringList, labels);
        setCurrentTexts(*texts);
        CompanyRole role = roleNamed("OPERATOR");
        // Privilege 5 is hidden and must not bring up a "hidden" heading. Privileges 2 and 8 share
        // a code and end up in one group. Privilege 7 goes by its title, not by its code X.
        role.privileges = {
            privilege("1", "Billing", ""),       privilege("2", "", "AUDIO_ACCESS"),
            privilege("3", "", "AUDIO_X"),       privilege("4", "", "PRIVACY"),
            privilege("5", "", "hidden", false), privilege("6", "", "SECURITY_MANAGEMENT"),
            privilege("7", "Свой раздел", "X"),  privilege("8", "", "AUDIO_ACCESS")};
        const QList<PrivilegeGroup> groups = groupPrivileges(role);
        QStringList shown;
        for (const PrivilegeGroup& group : groups)
            shown.append(group.label);
        QCOMPARE(shown, labels);
        // Index 2 is the audio group in both languages. It holds 2 and 8 in the role's order
        // although five others stand between them.
        QCOMPARE(groups[2].privileges.size(), 2);
        QCOMPARE(groups[2].privileges[1].id, QStringLiteral("8"));
    }

    // A heading must not be left standing with nothing under it, so hiding a role's last shown
    // privilege removes the group as well.
    void aRoleWithEveryPrivilegeHiddenHasNoGroups()
    {
        CompanyRole role = roleNamed("OPERATOR");
        role.privileges = {privilege("1", "", "PRIVACY", false)};
        QVERIFY(groupPrivileges(role).isEmpty());
    }

    void theTitleOfARow()
    {
        CompanyPrivilege shown;
        shown.authority = QStringLiteral("CAN_ARM");
        // Without a title the row falls back to the authority; once a title is set, it wins.
        QCOMPARE(privilegeDisplayTitle(shown), QStringLiteral("CAN_ARM"));
        shown.title = QStringLiteral("Arming");
        QCOMPARE(privilegeDisplayTitle(shown), QStringLiteral("Arming"));
    }

    // A flip changes that privilege of that role, in every group it is listed in, and nothing
    // else.
    void aLocalFlip()
    {
        CompanyRole a = roleNamed("A");
        a.id = "a";
        // "p" is listed in two groups and "q" stands between them, so a flip that stopped at the
        // first match or touched a neighbour would show in the shape.
        a.privileges = {privilege("p", "", "G"), privilege("q", "", "G"), privilege("p", "", "H")};
        // Role b has the same privilege ids, which proves that the flip also matches on the role.
        CompanyRole b = a;
        b.id = "b";
        const QList<CompanyRole> flipped = withPrivilege({a, b}, "a", "p", true);
        QCOMPARE(shapeOf(flipped), (QStringList{"a=p:es,q:-s,p:es", "b=p:-s,q:-s,p:-s"}));
    }

    // Owners switch everything; the heads' rules are kept although nobody but owners opens the
    // page today.
    void whoSwitchesWhat_data()
    {
        QTest::addColumn<RoleSet>("signedIn");
        QTest::addColumn<QString>("roleName");
        QTest::addColumn<QString>("typeCode");
        QTest::addColumn<bool>("allowed");
        using R = AppRole;
        // For an owner neither the role's name nor the group matters.
        QTest::newRow("owner, any role") << RoleSet{R::owner} << "HEAD_OF_PCN"
                                         << "X" << true;
        // Being an owner outweighs the head's rule: the same head without the owner role is
        // refused on OPERATOR two rows below.
        QTest::newRow("owner with a head role too") << RoleSet{R::owner, R::headOfPcn} << "OPERATOR"
                                                    << "X" << true;
        QTest::newRow("CMS head, an engineer") << RoleSet{R::headOfPcn} << "ROLE_CMS_ENGINEER"
                                               << "X" << true;
        QTest::newRow("CMS head, an operator") << RoleSet{R::headOfPcn} << "OPERATOR"
                                               << "X" << false;
        // Rights of several head roles are not added up. The operators' head alone may switch
        // OPERATOR, as the next row shows, but here the other head's rule is met first and
        // refuses.
        QTest::newRow("the first head rule decides")
            << RoleSet{R::headOfPcn, R::headOfOperators} << "OPERATOR"
            << "X" << false;
        // The role's name is matched without its outer blanks and regardless of case.
        QTest::newRow("operators' head, an operator") << RoleSet{R::headOfOperators} << " operator "
                                                      << "X" << true;
        // This head's rule looks at the group's code as well as the role, and the code matches in
        // lower case too. The next row keeps the role, changes the group and is refused.
        QTest::newRow("installation head, changing objects")
            << RoleSet{R::headOfInstallation} << "INSTALLATION_ENGINEER"
            << "change_object" << true;
        QTest::newRow("installation head, another group")
            << RoleSet{R::headOfInstallation} << "INSTALLATION_ENGINEER"
            << "PRIVACY" << false;
        QTest::newRow("an operator") << RoleSet{R::operator_} << "OPERATOR"
                                     << "X" << false;
        // An empty set matches no rule, and the answer without a rule is no.
        QTest::newRow("nobody") << RoleSet{} << "OPERATOR"
                                << "X" << false;
    }
    void whoSwitchesWhat()
    {
        QFETCH(RoleSet, signedIn);
        QFETCH(QString, roleName);
        QFETCH(QString, typeCode);
        QFETCH(bool, allowed);
        QCOMPARE(canEditRolePrivileges(roleNamed(roleName), privilege("p", "", typeCode), signedIn),
                 allowed);
    }

    void theShownRole()
    {
        RightsMatrixState state;
        // With no roles there is nothing to point at, so callers must check for null.
        QCOMPARE(shownRole(state), nullptr);
        CompanyRole a = roleNamed("A");
        // Both roles come from roleNamed() with the id "r"; they need different ids for the
        // selection to tell them apart.
        a.id = "a";
        CompanyRole b = roleNamed("B");
        b.id = "b";
        state.roles = {a, b};
        QCOMPARE(shownRole(state)->id, QStringLiteral("a"));
        state.selectedRoleId = QStringLiteral("b");
        QCOMPARE(shownRole(state)->id, QStringLiteral("b"));
        state.selectedRoleId = QStringLiteral("gone");
        // A selection whose role is gone behaves like no selection, so the page still has a role
        // to show.
        QCOMPARE(shownRole(state)->id, QStringLiteral("a"));
    }
};

ZT_TEST_MAIN(RightsMatrixReadingTest)
#include "RightsMatrixReadingTest.moc"
