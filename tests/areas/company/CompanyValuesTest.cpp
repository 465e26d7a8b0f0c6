/*
 * Fixes how the company value types print themselves and when two of them are equal: details,
 * privileges, roles and the exception for a monitoring request. The builders at the top supply a
 * role with two privileges that both tests share. Each test is a table: one compares a printed
 * text with the expected one, the other holds pairs of values with the expected answer.
 */
#include "areas/company/CompanyDetails.h"
#include "areas/company/CompanyRole.h"
#include "areas/company/MonitoringRequestException.h"
#include "support/TestMain.h"
#include "support/ValueTesting.h"

using namespace zt;
using namespace zt::testing;

namespace {

// The arguments go by position, in the order of the printed form: id, authority, title, type,
// typeCode, enabled, enforced. The two flags stand side by side, so swapping them would still
// compile.
CompanyPrivilege armPrivilege(bool enabled)
{
    return CompanyPrivilege{QStringLiteral("p-1"),
                            QStringLiteral("ARM_OBJECT"),
                            QStringLiteral("Arming"),
                            QStringLiteral("Objects"),
                            QStringLiteral("OBJECTS"),
                            enabled,
                            true};
}

// Leaves title and type empty, so the printed role shows that an empty text prints as nothing, not
// as null.
CompanyPrivilege photoPrivilege()
{
    return CompanyPrivilege{QStringLiteral("p-2"),
                            QStringLiteral("VIEW_ALARM_PHOTO"),
                            QString(),
                            QString(),
                            QStringLiteral("PRIVACY"),
                            false,
                            false};
}

// The order of the privileges matters: the arming one is at index 0, which the toggled and swapped
// rows of equality_data rely on.
CompanyRole headOfPcn()
{
    return CompanyRole{QStringLiteral("r-1"),
                       QStringLiteral("HEAD_OF_PCN"),
                       QString(),
                       {armPrivilege(true), photoPrivilege()}};
}

} // namespace

class CompanyValuesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textForm_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");

        CompanyDetails sparse;
        sparse.id = QStringLiteral("c-5");
        sparse.name = QStringLiteral("Qorgan");
        sparse.phones = {QStringLiteral("+7 701 000 00 00"), QStringLiteral("+7 727 000 00 00")};
        sparse.employeeCount = QStringLiteral("11—30");
        // An absent optional field prints null, an empty list prints [], and texts stand without
        // quotation marks. The fields come in a fixed order, so moving one changes the expected
        // text.
        QTest::newRow("CompanyDetails prints all 21 fields, absent ones as null")
            << sparse.toString()
            << "CompanyDetails(id: c-5, biniin: null, name: Qorgan, fullName: null, firstName: "
               "null, lastName: null, surName: null, email: null, clientEmail: null, techEmail: "
               "null, contactPhone: null, phones: [+7 701 000 00 00, +7 727 000 00 00], address: "
               "null, website: null, regNumber: null, employeeCount: 11—30, companyType: null, "
               "companyTypeLabelRaw: null, country: null, serviceRegions: [], logoUrl: null)";
        CompanyDetails empty;
        empty.id = QString();
        // Only the part before the first comma is compared. An id set to an empty text ends it
        // right after the colon and blank, where an unset one would read null.
        QTest::newRow("CompanyDetails, an empty id is not null")
            << empty.toString().section(u',', 0, 0) << "CompanyDetails(id: ";

        QTest::newRow("CompanyPrivilege")
            << armPrivilege(true).toString()
            << "CompanyPrivilege(id: p-1, authority: ARM_OBJECT, title: Arming, type: Objects, "
               "typeCode: OBJECTS, enabled: true, enforced: true)";
        QTest::newRow("CompanyRole prints its privileges in their own form")
            << headOfPcn().toString()
            << "CompanyRole(id: r-1, name: HEAD_OF_PCN, description: , privileges: "
               "[CompanyPrivilege(id: p-1, authority: ARM_OBJECT, title: Arming, type: Objects, "
               "typeCode: OBJECTS, enabled: true, enforced: true), CompanyPrivilege(id: p-2, "
               "authority: VIEW_ALARM_PHOTO, title: , type: , typeCode: PRIVACY, enabled: false, "
               "enforced: false)])";
        QTest::newRow("CompanyRole offered for an invitation")
            << CompanyRole{QStringLiteral("r-2"),
                           QStringLiteral("OPERATOR"),
                           QStringLiteral("Оператор"),
                           {}}
                   .toString()
            << "CompanyRole(id: r-2, name: OPERATOR, description: Оператор, privileges: [])";

        const QString m = QStringLiteral("Заявка уже обработана");
        QTest::newRow("MonitoringRequestException, code 14 without a server message")
            << MonitoringRequestException(14, m).toString()
            << "MonitoringRequestException(14): Заявка уже обработана";
        // The server's message is a suffix in square brackets, left out entirely when there is
        // none, as the row above shows.
        QTest::newRow("MonitoringRequestException with a server message")
            << MonitoringRequestException(14, m, QStringLiteral("already approved")).toString()
            << "MonitoringRequestException(14): Заявка уже обработана [server: already approved]";
        QTest::newRow("MonitoringRequestException without an envelope code")
            << MonitoringRequestException(0, m).toString()
            << "MonitoringRequestException(0): Заявка уже обработана";
        // what() returns bytes, so the Cyrillic message has to be UTF-8 there to come back
        // unchanged through fromUtf8, in the same form as toString.
        QTest::newRow("MonitoringRequestException caught as std::exception")
            << QString::fromUtf8(MonitoringRequestException(14, m).what())
            << "MonitoringRequestException(14): Заявка уже обработана";
    }
    void textForm()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void equality_data()
    {
        pairColumns();

        CompanyDetails a;
        a.id = QStringLiteral("c-5");
        a.phones = {QStringLiteral("1"), QStringLiteral("2")};
        a.serviceRegions = {QStringLiteral("Алматы")};
        CompanyDetails b = a;
        // Has to come before b.phones is changed, while b is still a plain copy of a.
        addPair("CompanyDetails, same content", a, b, true);
        b.phones = {QStringLiteral("2"), QStringLiteral("1")};
        addPair("CompanyDetails, phones in another order", a, b, false);
        // A logoUrl set to an empty text is not equal to an unset one, in line with the printed
        // form, where only an unset field reads null.
        CompanyDetails emptyLogo = a;
        emptyLogo.logoUrl = QString();
        addPair("CompanyDetails, empty logo against none", a, emptyLogo, false);
        // Differs in the last printed field alone, so a comparison that stops early would be
        // caught.
        CompanyDetails lastDiffers = a;
        lastDiffers.logoUrl = QStringLiteral("https://cdn/logo.png");
        addPair("CompanyDetails, last field differs", a, lastDiffers, false);

        // Two separate calls build two separate lists, so equality has to go through the contents
        // of the privileges.
        addPair("CompanyRole, privileges by content", headOfPcn(), headOfPcn(), true);
        CompanyRole toggled = headOfPcn();
        toggled.privileges[0] = armPrivilege(false);
        addPair("CompanyRole, one privilege toggled", headOfPcn(), toggled, false);
        CompanyRole swapped = headOfPcn();
        swapped.privileges.swapItemsAt(0, 1);
        addPair("CompanyRole, privileges in another order", headOfPcn(), swapped, false);
        addPair(
            "CompanyPrivilege, enforced differs", photoPrivilege(),
            [] {
                CompanyPrivilege p = photoPrivilege();
                p.enforced = true;
                return p;
            }(),
            false);

        addPair("MonitoringRequestException, same fields",
                MonitoringRequestException(14, "m", QStringLiteral("s")),
                MonitoringRequestException(14, "m", QStringLiteral("s")), true);
        // The code and message match, so the server message alone decides.
        addPair("MonitoringRequestException, server message absent on one side",
                MonitoringRequestException(14, "m", QStringLiteral("s")),
                MonitoringRequestException(14, "m"), false);
    }
    void equality() { checkPair(); }
};

ZT_TEST_MAIN(CompanyValuesTest)
#include "CompanyValuesTest.moc"
