/*
 * Checks how the company profile is read from JSON whose fields may be missing, null or of an
 * unexpected type. Each row pairs raw JSON with the CompanyDetails it should give, and one test
 * parses the former and compares the two as a whole, so a field filled by mistake fails as well.
 */
#include "areas/company/CompanyDetails.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

#include <QtCore/QJsonObject>

using namespace zt;
using namespace zt::testing;

Q_DECLARE_METATYPE(CompanyDetails)

namespace {

// Starts from an empty profile, so a row names only the fields it expects to be filled.
CompanyDetails with(const std::function<void(CompanyDetails&)>& change)
{
    CompanyDetails details;
    change(details);
    return details;
}

} // namespace

class CompanyDetailsReadingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsTheProfile_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<CompanyDetails>("expected");

        QTest::newRow("no key is required") << QByteArray("{}") << CompanyDetails{};
        // The phone is trimmed, null and the empty text are dropped, and the number 5 becomes the
        // text "5", so four entries give two.
        QTest::newRow("phones: a number in blanks, null, an empty text and 5 give two")
            << QByteArray("{\"phones\": [\" +7 701 000 00 00 \", null, \"\", 5]}")
            << with([](CompanyDetails& d) {
                   d.phones = {"+7 701 000 00 00", "5"};
               });
        // A list needs a real array, so the object gives no phones. The single text field is more
        // lenient: an array there is kept as its JSON text.
        QTest::newRow("phones given as an object are no list")
            << QByteArray("{\"phones\": {\"0\": \"+7 701\"}, \"contactPhone\": [\"+7 702\"]}")
            << with([](CompanyDetails& d) { d.contactPhone = "[\"+7 702\"]"; });
        // The word null written as a text counts as no value, just like a real null.
        QTest::newRow("a website of the text null stays absent")
            << QByteArray("{\"website\": \"null\"}") << CompanyDetails{};
        QTest::newRow("a website of blanks stays absent")
            << QByteArray("{\"website\": \"   \"}") << CompanyDetails{};
        // Blanks are removed before the check for null, so " null " leaves the address absent.
        QTest::newRow("texts lose their surrounding blanks")
            << QByteArray("{\"name\": \"  Qorgan \", \"address\": \" null \"}")
            << with([](CompanyDetails& d) { d.name = "Qorgan"; });
        // An empty text counts as missing, so the older key is used, and its number 25 is turned
        // into text.
        QTest::newRow("an empty employee count falls back to the older key")
            << QByteArray("{\"employeeCount\": \"\", \"employee_quantity\": 25}")
            << with([](CompanyDetails& d) { d.employeeCount = "25"; });
        QTest::newRow("a null employee count falls back to the older key")
            << QByteArray("{\"employeeCount\": null, \"employee_quantity\": \"11—30\"}")
            << with([](CompanyDetails& d) { d.employeeCount = "11—30"; });
        QTest::newRow("an employee count wins over the older key")
            << QByteArray("{\"employeeCount\": \"31—100\", \"employee_quantity\": 25}")
            << with([](CompanyDetails& d) { d.employeeCount = "31—100"; });
        QTest::newRow("service regions given as a text are no list")
            << QByteArray("{\"serviceRegions\": \"Алматы\"}") << CompanyDetails{};
        QTest::newRow("service regions given as an object are no list")
            << QByteArray("{\"serviceRegions\": {\"a\": \"Алматы\"}}") << CompanyDetails{};
        // 77000000000 does not fit in 32 bits and must come out without an exponent or lost
        // digits; 1.5 keeps its fraction.
        QTest::newRow("numbers keep all their digits")
            << QByteArray("{\"id\": 42, \"contactPhone\": 77000000000, \"regNumber\": 1.5}")
            << with([](CompanyDetails& d) {
                   d.id = "42";
                   d.contactPhone = "77000000000";
                   d.regNumber = "1.5";
               });
        QTest::newRow("the type label and the logo under their own keys")
            << QByteArray(
                   "{\"companyTypeLabel\": \"Агентство\", \"logoUrl\": \"https://cdn/l.png\"}")
            << with([](CompanyDetails& d) {
                   d.companyTypeLabelRaw = "Агентство";
                   d.logoUrl = "https://cdn/l.png";
               });
    }
    void readsTheProfile()
    {
        QFETCH(QByteArray, json);
        QFETCH(CompanyDetails, expected);
        const CompanyDetails parsed = parseCompanyDetails(jsonObject(json));
        // Prints the parsed profile on failure, since a bare comparison would not show which field
        // differs.
        QVERIFY2(parsed == expected, qPrintable(parsed.toString()));
    }
};

ZT_TEST_MAIN(CompanyDetailsReadingTest)
#include "CompanyDetailsReadingTest.moc"
