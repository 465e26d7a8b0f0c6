/*
 * Checks the two conversions between company details as held and the editable profile form:
 * companyProfileForm fills the form, and saveProfile turns it back into ordered fields to send.
 * Phones lose the +7 code on the way in and regain it on the way out, held texts pass untouched
 * while typed ones are trimmed, and the option lists grow by a held value they lack. Where a test
 * has a _data twin, Qt Test runs that first to build the table, then the test once per row.
 */
#include "areas/company/profile/CompanyProfileForm.h"
#include "areas/company/CompanyDetails.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

using namespace zt;

namespace profileformtest {

// A value that is not an array gives an empty list, so a missing key and an empty array look the
// same here. The comparison of keys in anUneditedSaveSendsWhatIsHeld is what tells them apart.
QStringList strings(const QJsonValue& value)
{
    QStringList out;
    for (const QJsonValue& element : value.toArray())
        out.append(element.toString());
    return out;
}

// The starting point of the save tests. The blanks in firstName and regNumber have to stay: they
// show whether a save trims what nobody typed. Fields not set here, such as surName and
// employeeCount, stay unset.
CompanyDetails held()
{
    CompanyDetails details;
    details.id = "c-1";
    details.name = "Zorvel";
    details.firstName = " Ерлан";
    details.lastName = "Жумабаев";
    details.regNumber = " 12-TOO ";
    details.email = "office@zorvel.test";
    return details;
}

} // namespace profileformtest

using namespace profileformtest;

class CompanyProfileFormTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test and each data row, so the English texts set by
    // theListsGainWhatTheyLack do not carry over into the next one.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void thePhoneRowsBeginWithoutTheCountryCode_data()
    {
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QStringList>("phones");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("\"+7\", a blank and ten digits")
            << "+7 7011234567" << QStringList{} << QStringList{"7011234567"};
        QTest::newRow("one starting with 8 as it is")
            << "87011234567" << QStringList{} << QStringList{"87011234567"};
        QTest::newRow("a foreign number as it is")
            << "" << QStringList{"+49 30 123"} << QStringList{"+49 30 123"};
        // "+77011" is both the contact phone and the first of the phones, yet gives one row. Then
        // "+77011" shows as "7011" and "+7 7022" as "7022", the blank going with the code.
        QTest::newRow("the contact phone first, its repeat gone")
            << "+77011" << QStringList{"+77011", "+7 7022"} << QStringList{"7011", "7022"};
        QTest::newRow("none is one empty row") << "" << QStringList{} << QStringList{""};
    }
    void thePhoneRowsBeginWithoutTheCountryCode()
    {
        QFETCH(QString, contact);
        QFETCH(QStringList, phones);
        QFETCH(QStringList, rows);
        CompanyDetails details;
        // An empty column stands for a contact phone that is unset, not for one set to an empty
        // text.
        if (!contact.isEmpty())
            details.contactPhone = contact;
        details.phones = phones;
        QCOMPARE(companyProfileForm(details).phoneRows, rows);
    }

    void theSavedPhonesTakeTheCountryCode_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QStringList>("others");
        QTest::newRow("ten digits") << QStringList{"7011234567"} << "+77011234567" << QStringList{};
        QTest::newRow("starting with 8 gets the code too")
            << QStringList{"87011234567"} << "+787011234567" << QStringList{};
        QTest::newRow("a number with its own code goes as it is")
            << QStringList{"+49 30 123"} << "+49 30 123" << QStringList{};
        QTest::newRow("all empty") << QStringList{"", "  "} << "" << QStringList{};
        // Rows are trimmed and blank ones dropped: " " goes, "702 " becomes "+7702", and the first
        // row left is the contact phone, so it is not repeated among the others.
        QTest::newRow("a blank middle row drops out")
            << QStringList{"701", " ", "702 "} << "+7701" << QStringList{"+7702"};
        QTest::newRow("the first empty, the next is the contact")
            << QStringList{"", "703", "+1 555"} << "+7703" << QStringList{"+1 555"};
    }
    void theSavedPhonesTakeTheCountryCode()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, contact);
        QFETCH(QStringList, others);
        CompanyProfileForm form = companyProfileForm(held());
        form.phoneRows = rows;
        const CompanyProfileFields fields = saveProfile(held(), form);
        QCOMPARE(fields.value("contactPhone").toString(), contact);
        QCOMPARE(strings(fields.value("phones")), others);
    }

    void anUneditedSaveSendsWhatIsHeld()
    {
        const CompanyProfileFields fields = saveProfile(held(), companyProfileForm(held()));
        // The order of the keys counts as well as their presence. companyType is missing because
        // neither the details nor the form has one; typedTextsAreTrimmedNotChecked shows it coming
        // last once chosen.
        QCOMPARE(
            fields.keys(),
            (QStringList{"biniin", "name", "fullName", "firstName", "lastName", "surName", "email",
                         "clientEmail", "techEmail", "contactPhone", "phones", "address", "website",
                         "regNumber", "employeeCount", "country", "serviceRegions"}));
        // As held, blanks and all; nothing is validated.
        QCOMPARE(fields.value("firstName").toString(), " Ерлан");
        QCOMPARE(fields.value("regNumber").toString(), " 12-TOO ");
        // An unset field is sent as an empty text under its key rather than left out.
        QCOMPARE(fields.value("surName").toString(), "");
        QCOMPARE(fields.value("employeeCount").toString(), "");
        QCOMPARE(strings(fields.value("serviceRegions")), QStringList{});
    }

    void typedTextsAreTrimmedNotChecked()
    {
        CompanyProfileForm form = companyProfileForm(held());
        form.email = "  not an e-mail ";
        form.website = " ftp://odd ";
        // Only " Алматы " has text in it, so one trimmed region is left of the three rows.
        form.regionRows = {" Алматы ", "", "  "};
        form.companyType = "security_company";
        form.employeeCount = "11—30";
        const CompanyProfileFields fields = saveProfile(held(), form);
        QCOMPARE(fields.value("email").toString(), "not an e-mail");
        QCOMPARE(fields.value("website").toString(), "ftp://odd");
        QCOMPARE(strings(fields.value("serviceRegions")), QStringList{"Алматы"});
        QCOMPARE(fields.value("companyType").toString(), "SECURITY_COMPANY");
        QCOMPARE(fields.keys().last(), "companyType");
        QCOMPARE(fields.value("employeeCount").toString(), "11—30");
    }

    void theListsGainWhatTheyLack_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("types");
        QTest::addColumn<QString>("lastTypeLabel");
        QTest::addColumn<int>("counts");
        QTest::newRow("known values") << "DISTRIBUTOR"
                                      << ""
                                      << "501+" << 8 << "Other" << 6;
        // The label held with the code names the added ninth entry. "11-30" has a plain hyphen
        // while the built-in bracket "11—30" has a long dash, so it counts as a seventh option.
        QTest::newRow("a type outside the table with its label") << "monitoring_center"
                                                                 << "ПЦН"
                                                                 << "11-30" << 9 << "ПЦН" << 7;
        QTest::newRow("a legal form as the type") << "llp"
                                                  << ""
                                                  << "" << 9 << "LLP" << 6;
    }
    void theListsGainWhatTheyLack()
    {
        QFETCH(QString, type);
        QFETCH(QString, label);
        QFETCH(QString, count);
        QFETCH(int, types);
        QFETCH(QString, lastTypeLabel);
        QFETCH(int, counts);
        // Must come before the lists are built, as the expected labels are English.
        setCurrentTexts(AppTextsEn);
        CompanyDetails details;
        details.companyType = type;
        if (!label.isEmpty())
            details.companyTypeLabelRaw = label;
        if (!count.isEmpty())
            details.employeeCount = count;
        const CompanyProfileForm form = companyProfileForm(details);
        QCOMPARE(form.companyType, type.toUpper());
        const CompanyOptions items = companyTypeItems(details, form.companyType);
        QCOMPARE(items.size(), types);
        QCOMPARE(items.last().second, lastTypeLabel);
        QCOMPARE(employeeCountItems(details).size(), counts);
        if (!count.isEmpty())
            QVERIFY(employeeCountItems(details).contains(count));
    }
};

ZT_TEST_MAIN(CompanyProfileFormTest)
#include "CompanyProfileFormTest.moc"
