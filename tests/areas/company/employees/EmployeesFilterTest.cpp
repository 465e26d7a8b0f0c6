/*
 * Checks which employees visibleEmployees() lets through for a role filter and a search text. Each
 * data row puts the same four-person roster into a fresh EmployeesState, sets the two inputs and
 * compares the ids that come back, so order counts as well as membership. No notifier or service
 * takes part.
 */
#include "areas/company/employees/EmployeesState.h"
#include "support/TestMain.h"

using namespace zt;

namespace employeesfilter {

CompanyEmployee employee(const QString& id, const QString& name, const QString& roleName,
                         const QString& email, const QString& phone)
{
    CompanyEmployee made;
    made.id = id;
    made.name = name;
    made.roleName = roleName;
    made.email = email;
    made.phone = phone;
    return made;
}

// The odd spacing, letter case and empty fields are what the rows below rely on, so a tidied value
// here can make a row prove nothing.
QList<CompanyEmployee> roster()
{
    return {
        employee("1", "anna Lee", "Оператор", "anna@z.test", "+7 700 111"),
        employee("2", "Boris", "Head of CMS , CMS engineer", "BORIS@Z.TEST", "+7 700 222"),
        employee("3", "Carl", "", "carl@z.test", ""),
        employee("4", " Dana", "оператор,Инженер монтажа", "", "8 777"),
    };
}

QStringList idsOf(const QList<CompanyEmployee>& employees)
{
    QStringList ids;
    for (const CompanyEmployee& employee : employees)
        ids.append(employee.id);
    return ids;
}

} // namespace employeesfilter

using namespace employeesfilter;

class EmployeesFilterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theVisibleEmployees_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("everyone") << "*"
                                  << "" << QStringList{"1", "2", "3", "4"};
        QTest::newRow("capitals find small letters") << "*"
                                                     << "ANNA" << QStringList{"1"};
        // Matches inside "Boris"; no other name, e-mail or phone in the roster holds "or".
        QTest::newRow("part of a word") << "*"
                                        << "or" << QStringList{"2"};
        QTest::newRow("the e-mail in any case") << "*"
                                                << "boris@z" << QStringList{"2"};
        QTest::newRow("the phone") << "*"
                                   << "700" << QStringList{"1", "2"};
        // Trimming the query would find "anna Lee", whose name has no space in front.
        QTest::newRow("a leading space is not trimmed") << "*"
                                                        << " anna" << QStringList{};
        QTest::newRow("a leading space found where it is") << "*"
                                                           << " dana" << QStringList{"4"};
        QTest::newRow("roles are not searched") << "*"
                                                << "инженер" << QStringList{};
        // The role text is cut at commas and each part trimmed: "Head of CMS , CMS engineer" gives
        // "Head of CMS" and "CMS engineer".
        QTest::newRow("a role among others, any case, spaces around") << "Head of CMS"
                                                                      << "" << QStringList{"2"};
        QTest::newRow("the second part") << "cms ENGINEER"
                                         << "" << QStringList{"2"};
        QTest::newRow("a role in two rows") << "Оператор"
                                            << "" << QStringList{"1", "4"};
        QTest::newRow("filter and search together") << "Оператор"
                                                    << "dana" << QStringList{"4"};
        QTest::newRow("a label nobody has") << "Response team"
                                            << "" << QStringList{};
        // Carl has no role, yet an empty filter does not match him; "*" is the value that lets
        // everyone pass.
        QTest::newRow("no role never passes a filter") << ""
                                                       << "" << QStringList{};
    }
    void theVisibleEmployees()
    {
        QFETCH(QString, filter);
        QFETCH(QString, query);
        QFETCH(QStringList, ids);
        EmployeesState state;
        state.employees = roster();
        state.roleFilter = filter;
        state.query = query;
        QCOMPARE(idsOf(visibleEmployees(state)), ids);
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it, or the
// Q_OBJECT members stay undefined.
ZT_TEST_MAIN(EmployeesFilterTest)
#include "EmployeesFilterTest.moc"
