/*
 * Checks how an employee, and a list of them, is read from the service's JSON. The rows of
 * oneEmployee pair an object with the CompanyEmployee expected from it and pin down which key wins
 * when several are present. The rows of theList check the shapes of a whole answer: some give an
 * empty list, others throw JsonShapeFailure. A last test passes long text and markup through
 * unchanged.
 */
#include "api/envelope/JsonShapeFailure.h"
#include "areas/company/employees/CompanyEmployee.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

using namespace zt;

// Lets CompanyEmployee be a column of test data, which Qt stores by its meta type. The macro has
// to stand outside any namespace, hence the full name.
Q_DECLARE_METATYPE(zt::CompanyEmployee)

namespace employeereadingtest {

// Text that does not parse gives an empty object, not an error, so a mistyped row would be read
// like "{}".
QJsonObject parsed(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

// Starts from a default employee, so a row names only the fields that differ from it. A row whose
// change does nothing expects every field at its default.
CompanyEmployee expected(std::function<void(CompanyEmployee&)> change)
{
    CompanyEmployee employee;
    change(employee);
    return employee;
}

} // namespace employeereadingtest

using namespace employeereadingtest;

class CompanyEmployeeReadingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneEmployee_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<CompanyEmployee>("employee");
        // The id comes from roleId or id and the name from description or name. Ids keep the order
        // of the list, and names are joined with a comma and a space.
        QTest::newRow("role objects of both forms")
            << parsed(R"({"id":"e1","name":"Ann","roles":[{"roleId":"r1","description":"Head"},
                          {"id":"r2","name":"OPERATOR"}]})")
            << expected([](CompanyEmployee& e) {
                   e.id = "e1";
                   e.name = "Ann";
                   e.roleIds = {"r1", "r2"};
                   e.roleName = "Head, OPERATOR";
               });
        // Plain texts carry no ids, so the single roleId is still needed. They do give names, so
        // roleName is not read; the empty text is skipped and the number 5 becomes text.
        QTest::newRow("plain texts give names, the single id the id")
            << parsed(R"({"roles":["Оператор","", 5],"roleId":"r9","roleName":"ignored"})")
            << expected([](CompanyEmployee& e) {
                   e.roleIds = {"r9"};
                   e.roleName = "Оператор, 5";
               });
        QTest::newRow("a role object alone")
            << parsed(R"({"role":{"id":"r3","description":"Инженер"}})")
            << expected([](CompanyEmployee& e) {
                   e.roleIds = {"r3"};
                   e.roleName = "Инженер";
               });
        // Being present is what counts, not having text: the empty roleId and roleName stop the
        // search, and the empty id is not added to the list.
        QTest::newRow("an empty roleId is present: the role object is not read")
            << parsed(R"({"roleId":"","roleName":"","role":{"id":"r3","description":"X"}})")
            << expected([](CompanyEmployee&) {});
        // The same object with nulls in place of empty texts: null counts as missing, so the role
        // object gives both id and name.
        QTest::newRow("a null roleId falls back")
            << parsed(R"({"roleId":null,"roleName":null,"role":{"id":"r3","description":"X"}})")
            << expected([](CompanyEmployee& e) {
                   e.roleIds = {"r3"};
                   e.roleName = "X";
               });
        // The role in the list has no name, and its id is not used as one, so roleName stays
        // empty.
        QTest::newRow("ids in a role's list win over the single one")
            << parsed(R"({"roles":[{"roleId":"r1"}],"roleId":"r9"})")
            << expected([](CompanyEmployee& e) { e.roleIds = {"r1"}; });
        // A numeric id is read as text, and roleName is taken before name.
        QTest::newRow("a role name key in the list")
            << parsed(R"({"roles":[{"id":7,"roleName":"Seven","name":"no"}]})")
            << expected([](CompanyEmployee& e) {
                   e.roleIds = {"7"};
                   e.roleName = "Seven";
               });
        // An object in place of the list is not taken as a single role: its r1 is dropped, and the
        // name comes from roleName as if there were no list.
        QTest::newRow("roles as an object are none")
            << parsed(R"({"roles":{"id":"r1"},"roleName":"Оператор"})")
            << expected([](CompanyEmployee& e) { e.roleName = "Оператор"; });
        QTest::newRow("roles as a text are none")
            << parsed(R"({"roles":"OPERATOR"})") << expected([](CompanyEmployee&) {});
        // This row and the next two walk the order for the name: name, fullName, username, email.
        // The email field is filled whichever of them gives the name.
        QTest::newRow("the full name when no name")
            << parsed(R"({"fullName":"Ann Lee","username":"ann","email":"a@z.test"})")
            << expected([](CompanyEmployee& e) {
                   e.name = "Ann Lee";
                   e.email = "a@z.test";
               });
        QTest::newRow("the user name next")
            << parsed(R"({"name":null,"username":"ann","email":"a@z.test"})")
            << expected([](CompanyEmployee& e) {
                   e.name = "ann";
                   e.email = "a@z.test";
               });
        QTest::newRow("the e-mail last")
            << parsed(R"({"email":"a@z.test"})") << expected([](CompanyEmployee& e) {
                   e.name = "a@z.test";
                   e.email = "a@z.test";
               });
        // The empty name is present, so fullName is not tried and the name stays empty.
        QTest::newRow("an empty name is kept")
            << parsed(R"({"name":"","fullName":"Ann"})") << expected([](CompanyEmployee&) {});
        // Spaces at both ends are kept. With only firstName and lastName given, name stays empty:
        // the two are not joined into it.
        QTest::newRow("the contact phone, texts not trimmed")
            << parsed(R"({"contactPhone":" +7 700 ","firstName":" Ann","lastName":"Lee ",
                          "photoUrl":"/p.png","id":42})")
            << expected([](CompanyEmployee& e) {
                   e.id = "42";
                   e.phone = " +7 700 ";
                   e.firstName = " Ann";
                   e.lastName = "Lee ";
                   e.photoUrl = "/p.png";
               });
        // Neither text nor number, the id becomes empty and does not fail the reading, unlike an
        // access value of the wrong type.
        QTest::newRow("an id object reads empty")
            << parsed(R"({"id":{"v":1}})") << expected([](CompanyEmployee&) {});
        QTest::newRow("enabled false") << parsed(R"({"enabled":false})")
                                       << expected([](CompanyEmployee& e) { e.hasAccess = false; });
        // The nulls are passed over and active is the first key with a value, so its false wins
        // over the true in isActive.
        QTest::newRow("the first present access key")
            << parsed(R"({"hasAccess":null,"enabled":null,"active":false,"isActive":true})")
            << expected([](CompanyEmployee& e) { e.hasAccess = false; });
        // The default employee has access; only a false flag takes it away.
        QTest::newRow("no access key is access")
            << parsed("{}") << expected([](CompanyEmployee&) {});
    }
    void oneEmployee()
    {
        QFETCH(QJsonObject, json);
        QFETCH(CompanyEmployee, employee);
        QCOMPARE(readCompanyEmployee(json), employee);
    }

    // A list of another shape, or an access that is no flag, fails the whole list.
    void theList_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("fails");
        QTest::newRow("in data") << QByteArray(R"({"data":[{"id":"1"},{"id":"2"}]})") << 2 << false;
        QTest::newRow("a bare list") << QByteArray(R"([{"id":"1"}])") << 1 << false;
        // An object without data, or with null there, is an empty list; data of another type is a
        // failure.
        QTest::newRow("no data") << QByteArray(R"({"code":0})") << 0 << false;
        QTest::newRow("null data") << QByteArray(R"({"data":null})") << 0 << false;
        QTest::newRow("data an object") << QByteArray(R"({"data":{"id":"1"}})") << 0 << true;
        QTest::newRow("an element no object")
            << QByteArray(R"({"data":[{"id":"1"},"x"]})") << 0 << true;
        QTest::newRow("access as a text")
            << QByteArray(R"({"data":[{"hasAccess":"yes"}]})") << 0 << true;
        QTest::newRow("access as a number")
            << QByteArray(R"({"data":[{"enabled":1}]})") << 0 << true;
    }
    void theList()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, count);
        QFETCH(bool, fails);
        // The body has to be tested for an array first: object() on a document that holds an array
        // gives an empty object, and the bare list would be lost.
        const QJsonValue json = QJsonDocument::fromJson(body).isArray()
                                    ? QJsonValue(QJsonDocument::fromJson(body).array())
                                    : QJsonValue(QJsonDocument::fromJson(body).object());
        bool failed = false;
        // Stays 0 when the reading throws, as the assignment is not reached. That is why failing
        // rows expect a count of 0.
        qsizetype read = 0;
        try {
            read = readCompanyEmployees(json).size();
        } catch (const JsonShapeFailure&) {
            failed = true;
        }
        QCOMPARE(failed, fails);
        QCOMPARE(read, qsizetype(count));
    }

    // Outside text stays text: markup and long names are read as they are.
    void outsideTextAsItIs()
    {
        // Long enough to show a cut if the reader shortened names. The e-mail begins with a
        // right-to-left letter, which must also come through unchanged.
        const QString longName(10000, u'я');
        const QJsonObject json{{"name", "<b>" + longName + "</b>"}, {"email", "\u05D0@z.test"}};
        const CompanyEmployee employee = readCompanyEmployee(json);
        QCOMPARE(employee.name, "<b>" + longName + "</b>");
        QCOMPARE(employee.email, QStringLiteral("\u05D0@z.test"));
    }
};

ZT_TEST_MAIN(CompanyEmployeeReadingTest)
#include "CompanyEmployeeReadingTest.moc"
