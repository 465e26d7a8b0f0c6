/*
 * Checks the two rules behind ticking an employee's roles: how roleCheckboxRows() shows each role,
 * and which ids expandRoleIds() makes of a selection. Both take plain values and return lists, so
 * the data rows hold all the input. A head role brings its engineer or operator along, and the
 * read-only operator goes with no other role. shown() packs each row into a short mark so that
 * whole lists can be compared at once.
 */
#include "areas/company/employees/RoleSelection.h"
#include "areas/company/texts/EmployeesTexts.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

using namespace zt;

// Lets QTest carry QList<CompanyRole> as a column; Qt derives the list's metatype from that of the
// element.
Q_DECLARE_METATYPE(zt::CompanyRole)

namespace roleselectiontest {

// The code goes into the name field, which is where the selection rules read it.
CompanyRole role(const QString& id, const QString& code)
{
    CompanyRole made;
    made.id = id;
    made.name = code;
    return made;
}

// Rows come out in this order, and so do the subordinates added by expandRoleIds(). One head is
// written in small letters to show that heads are matched in any case.
const QList<CompanyRole>& companyRoles()
{
    static const QList<CompanyRole> roles = {
        role("own", "OWNER"),
        role("hp", "HEAD_OF_PCN"),
        role("ep", "ENGINEER_PCN"),
        role("ho", "HEAD_OF_OPERATORS"),
        role("op", "OPERATOR"),
        role("ro", "READONLY_OPERATOR"),
        role("hi", "head_of_installation"),
        role("ie", "INSTALLATION_ENGINEER"),
    };
    return roles;
}

// Each row as "id:t" ticked, "d" disabled, "L" locked hint, "A" read-only alone, "C" clear it.
QStringList shown(const QList<RoleCheckboxRow>& rows)
{
    // A row for "ep" that is ticked and disabled without a hint gives "ep:td"; one for "ro"
    // disabled with the read-only hint gives "ro:dA".
    QStringList marks;
    for (const RoleCheckboxRow& row : rows) {
        QString mark = row.role.id + u':';
        if (row.ticked)
            mark += u't';
        if (row.disabled)
            mark += u'd';
        // Hints are compared as texts in the current language, so the language must be set before
        // the rows are built. An empty hint equals none of them and adds no letter.
        if (row.hint == EmployeesTexts::ownerLocked())
            mark += u'L';
        else if (row.hint == EmployeesTexts::readonlyAlone())
            mark += u'A';
        else if (row.hint == EmployeesTexts::clearReadonly())
            mark += u'C';
        else if (row.hint)
            mark += u'?';
        marks.append(mark);
    }
    return marks;
}

} // namespace roleselectiontest

using namespace roleselectiontest;

class RoleSelectionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theRows_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<bool>("ownerLocked");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("nothing ticked")
            << QStringList{} << false
            << QStringList{"own:", "hp:", "ep:", "ho:", "op:", "ro:", "hi:", "ie:"};
        // Ticking "hp" ticks "ep" too and disables it, as it cannot be dropped while its head
        // stays. "ro" is disabled because another role is now chosen.
        QTest::newRow("a head brings its engineer, locked")
            << QStringList{"hp"} << false
            << QStringList{"own:", "hp:t", "ep:td", "ho:", "op:", "ro:dA", "hi:", "ie:"};
        QTest::newRow("a head in small letters brings its engineer")
            << QStringList{"hi"} << false
            << QStringList{"own:", "hp:", "ep:", "ho:", "op:", "ro:dA", "hi:t", "ie:td"};
        QTest::newRow("read-only excludes every other role")
            << QStringList{"ro"} << false
            << QStringList{"own:dC", "hp:dC", "ep:dC", "ho:dC", "op:dC", "ro:t", "hi:dC", "ie:dC"};
        // Both sides exclude each other here: "op" is blocked by read-only and "ro" by "op", so
        // both are ticked and disabled, each with its own hint.
        QTest::newRow("read-only with another role locks every row")
            << QStringList{"ro", "op"} << false
            << QStringList{"own:dC", "hp:dC",  "ep:dC", "ho:dC",
                           "op:tdC", "ro:tdA", "hi:dC", "ie:dC"};
        QTest::newRow("the owner locked, with its own hint only")
            << QStringList{"own"} << true
            << QStringList{"own:tdL", "hp:", "ep:", "ho:", "op:", "ro:dA", "hi:", "ie:"};
        // A lock does not tick a row: "own" is disabled but unticked, and its own hint wins over
        // the one about read-only.
        QTest::newRow("locked under read-only keeps the locked hint")
            << QStringList{"ro"} << true
            << QStringList{"own:dL", "hp:dC", "ep:dC", "ho:dC", "op:dC", "ro:t", "hi:dC", "ie:dC"};
        QTest::newRow("an engineer ticked by hand stays with its head")
            << QStringList{"op", "ho"} << false
            << QStringList{"own:", "hp:", "ep:", "ho:t", "op:td", "ro:dA", "hi:", "ie:"};
    }
    void theRows()
    {
        QFETCH(QStringList, selected);
        QFETCH(bool, ownerLocked);
        QFETCH(QStringList, rows);
        // Must come before ownerLocked() is called for the hint, so that it and the hints in the
        // rows are in one language.
        setCurrentTexts(AppTextsEn);
        const QSet<QString> locked = ownerLocked ? ownerRoleCodes() : QSet<QString>{};
        const std::optional<QString> hint =
            ownerLocked ? std::optional<QString>(EmployeesTexts::ownerLocked()) : std::nullopt;
        QCOMPARE(shown(roleCheckboxRows(companyRoles(), selected, locked, hint)), rows);
    }

    // Without a read-only role in the list, any selection counts as another role; a code in
    // small letters is not the read-only one.
    void readOnlyIsTheExactCode()
    {
        // Were the small-letter code taken for read-only, the second row would come out as
        // "op:dC".
        const QList<CompanyRole> roles = {role("ro", "readonly_operator"), role("op", "OPERATOR")};
        QCOMPARE(shown(roleCheckboxRows(roles, {"ro"}, {}, std::nullopt)),
                 (QStringList{"ro:t", "op:"}));
    }

    void theIdsSent_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QList<CompanyRole>>("roles");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("a head and its engineer")
            << QStringList{"hp"} << companyRoles() << QStringList{"hp", "ep"};
        // "op2" is no role in the list and still passes through. "ep" comes before "op" although
        // "ho" was chosen before "hp", because additions follow the role list.
        QTest::newRow("the selection's order, then subordinates in role order")
            << QStringList{"ho", "op2", "hp"} << companyRoles()
            << QStringList{"ho", "op2", "hp", "ep", "op"};
        QTest::newRow("a subordinate already chosen is not repeated")
            << QStringList{"op", "ho"} << companyRoles() << QStringList{"op", "ho"};
        QTest::newRow("no engineer in the company: the head alone")
            << QStringList{"hp"} << QList<CompanyRole>{role("hp", "HEAD_OF_PCN")}
            << QStringList{"hp"};
        // Codes are compared in any case, so "OPERATOR" and "operator" are one code, and the later
        // id "op2" replaces "op1".
        QTest::newRow("of two equal codes the later wins")
            << QStringList{"ho"}
            << QList<CompanyRole>{role("ho", "HEAD_OF_OPERATORS"), role("op1", "OPERATOR"),
                                  role("op2", "operator")}
            << QStringList{"ho", "op2"};
        QTest::newRow("nothing chosen") << QStringList{} << companyRoles() << QStringList{};
    }
    void theIdsSent()
    {
        QFETCH(QStringList, selected);
        QFETCH(QList<CompanyRole>, roles);
        QFETCH(QStringList, ids);
        QCOMPARE(expandRoleIds(selected, roles), ids);
    }
};

ZT_TEST_MAIN(RoleSelectionTest)
#include "RoleSelectionTest.moc"
