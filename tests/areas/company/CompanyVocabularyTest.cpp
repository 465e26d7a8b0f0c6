/*
 * Pins down the texts and derived values a company profile is shown with: legal form, company type
 * and section names in Russian, Kazakh and English, the joined name, phone and region texts, the
 * website address, and the ordered fields of a save. Tests that depend on the language call
 * setCurrentTexts first, and cleanup puts Russian back. Many rows use an empty text for an unset
 * field, which the test then leaves out of the CompanyDetails it builds.
 */
#include "areas/company/profile/CompanyVocabulary.h"
#include "areas/company/CompanyDetails.h"
#include "areas/company/CompanyProfileFields.h"
#include "areas/company/CompanySection.h"
#include "areas/company/profile/CompanyWebsite.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

using namespace zt;

// Lets QTest::addColumn and QFETCH carry these types through QVariant. The macro has to stand
// outside any namespace and before the types are first used as a column.
Q_DECLARE_METATYPE(zt::CompanyDetails)
Q_DECLARE_METATYPE(const zt::AppTexts*)

namespace vocabulary {

// Builds details inside an expression, so a data row can hold its own value. The change runs on a
// fresh object, so whatever it does not set stays unset.
CompanyDetails with(const std::function<void(CompanyDetails&)>& change)
{
    CompanyDetails details;
    change(details);
    return details;
}

// Codes and labels are compared apart because the codes must be the same in each language while
// the labels change with it.
QStringList codes(const CompanyOptions& options)
{
    QStringList codes;
    for (const auto& option : options)
        codes.append(option.first);
    return codes;
}

QStringList labels(const CompanyOptions& options)
{
    QStringList labels;
    for (const auto& option : options)
        labels.append(option.second);
    return labels;
}

// Uses the language current at the time of the call, so setCurrentTexts has to come first.
QStringList sectionLabels(const QList<CompanySection>& sections)
{
    QStringList labels;
    for (CompanySection section : sections)
        labels.append(companySectionLabel(section));
    return labels;
}

} // namespace vocabulary

using namespace vocabulary;

class CompanyVocabularyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test and each data row, also after a failed one, so a row in Kazakh or
    // English leaves no language behind for the next.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // Each row lists labels only, in the order of the codes checked in the test below: the first
    // form stands for LLP, the fourth for PRIVATE_INSTITUTION. Moving or adding an entry means
    // changing the codes once and the labels in three rows.
    void theTablesKeepTheirOrderInEachLanguage_data()
    {
        QTest::addColumn<const AppTexts*>("texts");
        QTest::addColumn<QStringList>("forms");
        QTest::addColumn<QStringList>("types");
        QTest::newRow("ru") << &AppTextsRu
                            << QStringList{"ТОО",
                                           "АО",
                                           "ИП",
                                           "Частное учреждение",
                                           "Государственное учреждение",
                                           "Общественное объединение",
                                           "Производственный кооператив",
                                           "Крестьянское хозяйство",
                                           "Филиал",
                                           "Представительство",
                                           "Другое"}
                            << QStringList{
                                   "Охранная компания (установка, мониторинг, и/или реагирование)",
                                   "Дистрибьютор (оптовые продажи)",
                                   "Реселлер или интернет-магазин (опт, розница)",
                                   "Компания по пожарной безопасности",
                                   "Корпоративный клиент (владелец бизнеса, служба безопасности)",
                                   "Системный интегратор или консультант по безопасности",
                                   "Конечный пользователь",
                                   "Другое"};
        QTest::newRow("kk") << &AppTextsKk
                            << QStringList{"ЖШС",
                                           "АҚ",
                                           "ЖК",
                                           "Жеке мекеме",
                                           "Мемлекеттік мекеме",
                                           "Қоғамдық бірлестік",
                                           "Өндірістік кооператив",
                                           "Шаруа қожалығы",
                                           "Филиал",
                                           "Өкілдік",
                                           "Басқа"}
                            << QStringList{
                                   "Күзет компаниясы (орнату, мониторинг және/немесе ден қою)",
                                   "Дистрибьютор (көтерме сату)",
                                   "Реселлер немесе интернет-дүкен (көтерме, бөлшек)",
                                   "Өрт қауіпсіздігі компаниясы",
                                   "Корпоративтік клиент (бизнес иесі, қауіпсіздік қызметі)",
                                   "Жүйелік интегратор немесе қауіпсіздік бойынша кеңесші",
                                   "Соңғы пайдаланушы",
                                   "Басқа"};
        QTest::newRow("en") << &AppTextsEn
                            << QStringList{"LLP",
                                           "JSC",
                                           "Sole trader",
                                           "Private institution",
                                           "State institution",
                                           "Public association",
                                           "Production cooperative",
                                           "Farm enterprise",
                                           "Branch",
                                           "Representative office",
                                           "Other"}
                            << QStringList{"Security company (installation, monitoring and/or "
                                           "response)",
                                           "Distributor (wholesale)",
                                           "Reseller or online shop (wholesale, retail)",
                                           "Fire safety company",
                                           "Corporate client (business owner, security service)",
                                           "System integrator or security consultant",
                                           "End user",
                                           "Other"};
    }
    void theTablesKeepTheirOrderInEachLanguage()
    {
        QFETCH(const AppTexts*, texts);
        QFETCH(QStringList, forms);
        QFETCH(QStringList, types);
        setCurrentTexts(*texts);
        // Read after the switch of language, and the codes stay put: IE keeps its code though its
        // label is "ИП", "ЖК" or "Sole trader".
        QCOMPARE(codes(legalFormLabels()),
                 (QStringList{"LLP", "JSC", "IE", "PRIVATE_INSTITUTION", "STATE_INSTITUTION",
                              "PUBLIC_ASSOCIATION", "PRODUCTION_COOPERATIVE", "FARM", "BRANCH",
                              "REPRESENTATIVE_OFFICE", "OTHER"}));
        QCOMPARE(labels(legalFormLabels()), forms);
        QCOMPARE(codes(companyTypeLabels()),
                 (QStringList{"SECURITY_COMPANY", "DISTRIBUTOR", "RESELLER", "FIRE_SAFETY",
                              "CORPORATE_CLIENT", "SYSTEM_INTEGRATOR", "END_USER", "OTHER"}));
        QCOMPARE(labels(companyTypeLabels()), types);
        // The brackets hold no translated words, so one list serves the three languages.
        const QStringList brackets{"1—10", "11—30", "31—50", "51—100", "101—500", "501+"};
        QCOMPARE(employeeCountOptions(), brackets);
        // Checks the dash by its code point, since a hyphen or a shorter dash looks much the same
        // in an editor. mid(0, 5) stops before "501+", which has no dash.
        for (const QString& bracket : brackets.mid(0, 5))
            QVERIFY2(bracket.contains(QChar(0x2014)), qPrintable(bracket));
    }

    // The order the rows lay down: the service's own label, then the company types, then the legal
    // forms, then the code as it came, then an empty text. Codes are matched without regard to
    // case, so "llp" finds the label of LLP.
    void theTypeLabelTakesItsSourcesInOrder_data()
    {
        QTest::addColumn<const AppTexts*>("texts");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a known code in lower case")
            << &AppTextsEn << "security_company"
            << ""
            << "Security company (installation, monitoring and/or response)";
        QTest::newRow("a legal form in Russian") << &AppTextsRu << "LLP"
                                                 << ""
                                                 << "ТОО";
        QTest::newRow("a legal form in Kazakh") << &AppTextsKk << "llp"
                                                << ""
                                                << "ЖШС";
        QTest::newRow("OTHER is a type before a form") << &AppTextsEn << "OTHER"
                                                       << ""
                                                       << "Other";
        // Matching ignores case, but a code that matches nothing is not turned to upper case,
        // unlike companyType in the profile form.
        QTest::newRow("an unknown code stays as it came") << &AppTextsEn << "monitoring_center"
                                                          << ""
                                                          << "monitoring_center";
        // Here the code is in the table as well, so this row fails if the table is asked first.
        QTest::newRow("the service's label wins over a known code")
            << &AppTextsEn << "SECURITY_COMPANY"
            << "Охранное агентство"
            << "Охранное агентство";
        QTest::newRow("nothing at all") << &AppTextsEn << ""
                                        << ""
                                        << "";
    }
    void theTypeLabelTakesItsSourcesInOrder()
    {
        QFETCH(const AppTexts*, texts);
        QFETCH(QString, type);
        QFETCH(QString, label);
        QFETCH(QString, shown);
        setCurrentTexts(*texts);
        // Empty columns leave the optional fields unset, so the last row covers details with
        // neither a code nor a label.
        const CompanyDetails details = with([&](CompanyDetails& d) {
            if (!type.isEmpty())
                d.companyType = type;
            if (!label.isEmpty())
                d.companyTypeLabelRaw = label;
        });
        QCOMPARE(typeDisplayLabel(details), shown);
    }

    // The parts go lastName, firstName, surName, whatever order they are set in, joined by single
    // blanks.
    void theDirectorsNameLeavesOutWhatIsEmpty_data()
    {
        QTest::addColumn<CompanyDetails>("details");
        QTest::addColumn<QString>("name");
        QTest::newRow("all three, last name first") << with([](CompanyDetails& d) {
            d.firstName = "Ерлан";
            d.lastName = "Жумабаев";
            d.surName = "Маратович";
        }) << "Жумабаев Ерлан Маратович";
        QTest::newRow("the first name alone")
            << with([](CompanyDetails& d) { d.firstName = "Марина"; }) << "Марина";
        // firstName is set but empty here, which must count the same as unset: the result has one
        // blank between the two names, not two.
        QTest::newRow("an empty middle") << with([](CompanyDetails& d) {
            d.lastName = "Ким";
            d.firstName = "";
            d.surName = "Олеговна";
        }) << "Ким Олеговна";
        QTest::newRow("none") << CompanyDetails{} << "";
    }
    void theDirectorsNameLeavesOutWhatIsEmpty()
    {
        QFETCH(CompanyDetails, details);
        QFETCH(QString, name);
        QCOMPARE(directorFullName(details), name);
    }

    // The rule behind the rows: the contact phone leads, an entry of phones equal to it is
    // skipped, and the rest keep their order.
    void thePhonesPutTheContactPhoneFirst_data()
    {
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QStringList>("phones");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("the contact phone repeated is listed once")
            << "+7 727 300 10 00" << QStringList{"+7 727 300 10 00", "+7 701 1"}
            << QStringList{"+7 727 300 10 00", "+7 701 1"};
        // Only a repeat of the contact phone is dropped: "+7 2" appears twice among the phones and
        // stays twice.
        QTest::newRow("other repeats stay")
            << "+7 1" << QStringList{"+7 2", "+7 2"} << QStringList{"+7 1", "+7 2", "+7 2"};
        QTest::newRow("no contact phone")
            << "" << QStringList{"+7 3", "+7 2"} << QStringList{"+7 3", "+7 2"};
        QTest::newRow("only the contact phone") << "8701" << QStringList{} << QStringList{"8701"};
        // Phones are compared as written, blanks included, so both spellings of this number are
        // listed.
        QTest::newRow("the same digits written otherwise are another phone")
            << "+77273001000" << QStringList{"+7 727 300 10 00"}
            << QStringList{"+77273001000", "+7 727 300 10 00"};
        QTest::newRow("none") << "" << QStringList{} << QStringList{};
    }
    void thePhonesPutTheContactPhoneFirst()
    {
        QFETCH(QString, contact);
        QFETCH(QStringList, phones);
        QFETCH(QStringList, listed);
        const CompanyDetails details = with([&](CompanyDetails& d) {
            if (!contact.isEmpty())
                d.contactPhone = contact;
            d.phones = phones;
        });
        QCOMPARE(phoneList(details), listed);
    }

    void theCountryAndRegionsShareOneText_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QStringList>("regions");
        QTest::addColumn<QString>("text");
        // A line break parts the country from the regions, and a comma with a blank parts the
        // regions.
        QTest::newRow("both") << "KZ" << QStringList{"Алматы", "Алматинская область"}
                              << "KZ\nАлматы, Алматинская область";
        // With no country the line break goes too, so the text does not begin with an empty line.
        QTest::newRow("regions alone, on one line")
            << "" << QStringList{"Астана", "Акмолинская область"} << "Астана, Акмолинская область";
        QTest::newRow("the country alone") << "Казахстан" << QStringList{} << "Казахстан";
        QTest::newRow("neither") << "" << QStringList{} << "";
    }
    void theCountryAndRegionsShareOneText()
    {
        QFETCH(QString, country);
        QFETCH(QStringList, regions);
        QFETCH(QString, text);
        const CompanyDetails details = with([&](CompanyDetails& d) {
            if (!country.isEmpty())
                d.country = country;
            d.serviceRegions = regions;
        });
        QCOMPARE(countryAndRegionsText(details), text);
    }

    void theWebsiteOpensOnlyAsAWebAddress_data()
    {
        QTest::addColumn<QString>("website");
        QTest::addColumn<QString>("opened");
        QTest::newRow("without a scheme") << "zorvel.test"
                                          << "https://zorvel.test";
        QTest::newRow("https as it stands") << "https://zorvel.test/about"
                                            << "https://zorvel.test/about";
        QTest::newRow("http as it stands") << "http://zorvel.test"
                                           << "http://zorvel.test";
        QTest::newRow("blanks around") << "  zorvel.test "
                                       << "https://zorvel.test";
        QTest::newRow("another scheme is a host with a colon, refused") << "javascript:alert(1)"
                                                                        << "";
        QTest::newRow("a file address") << "file:///etc/passwd"
                                        << "";
        QTest::newRow("a mail address would be a user at a host") << "mailto:a@zorvel.test"
                                                                  << "";
        QTest::newRow("a user name in a web address") << "https://user@zorvel.test"
                                                      << "";
        QTest::newRow("begins with http but is no address") << "httpzorvel"
                                                            << "";
        QTest::newRow("http without a host") << "http://"
                                             << "";
        // Only the blanks around the text are trimmed; one inside makes it no address.
        QTest::newRow("blanks inside") << "zorvel test.kz"
                                       << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void theWebsiteOpensOnlyAsAWebAddress()
    {
        QFETCH(QString, website);
        QFETCH(QString, opened);
        const std::optional<QUrl> address = companyWebsiteAddress(website);
        // No address becomes an empty text, so accepted and refused rows share one comparison.
        QCOMPARE(address ? address->toString() : QString(), opened);
    }

    void theProfileFieldsKeepTheirOrder()
    {
        CompanyProfileFields fields;
        fields.set("biniin", "1");
        fields.set("name", "Z \"Q\"");
        fields.set("phones", QJsonArray{"+71", "+72"});
        fields.set("employeeCount", "");
        // Setting a key again replaces its value but keeps its place: name stays second, and the
        // quoted text set first does not reach the JSON.
        fields.set("name", "Zorvel");
        // Keys come in the order they were first set. Sorted by name, as QJsonObject keeps them,
        // employeeCount would come before name and phones.
        QCOMPARE(fields.keys(), (QStringList{"biniin", "name", "phones", "employeeCount"}));
        QCOMPARE(fields.toJson(),
                 QByteArray(R"({"biniin":"1","name":"Zorvel","phones":["+71","+72"],)"
                            R"("employeeCount":""})"));
        // A key that was never set is told apart from one set to an empty text: employeeCount is
        // written as "", while companyType is absent and reads as undefined.
        QVERIFY(!fields.contains("companyType"));
        QVERIFY(fields.value("companyType").isUndefined());
    }

    // Of the roles in these rows only the owner gets the full list. The others, alone or together,
    // and even an empty set get the general section, so there is something to show in each case.
    void anOwnerIsOfferedNineSectionsInTheirOwnOrder_data()
    {
        QTest::addColumn<RoleSet>("roles");
        QTest::addColumn<QList<CompanySection>>("sections");
        using S = CompanySection;
        // The names in theSectionsAreNamedInEachLanguage_data follow this same order and are
        // paired with the sections by place alone, so a section moved here has to move there too.
        const QList<S> nine{S::general, S::monitoring, S::installers,   S::employees, S::gbr,
                            S::hubs,    S::cms,        S::accessRights, S::readonly};
        QTest::newRow("an owner") << RoleSet{AppRole::owner} << nine;
        // A second role neither adds a section nor repeats one.
        QTest::newRow("an owner who is also a head")
            << RoleSet{AppRole::owner, AppRole::headOfPcn} << nine;
        QTest::newRow("an operator") << RoleSet{AppRole::operator_} << QList<S>{S::general};
        QTest::newRow("the heads")
            << RoleSet{AppRole::headOfOperators, AppRole::headOfPcn, AppRole::headOfInstallation}
            << QList<S>{S::general};
        QTest::newRow("a read-only operator")
            << RoleSet{AppRole::readonlyOperator} << QList<S>{S::general};
        QTest::newRow("nobody") << RoleSet{} << QList<S>{S::general};
    }
    void anOwnerIsOfferedNineSectionsInTheirOwnOrder()
    {
        QFETCH(RoleSet, roles);
        QFETCH(QList<CompanySection>, sections);
        QCOMPARE(visibleCompanySections(roles), sections);
    }

    void theSectionsAreNamedInEachLanguage_data()
    {
        QTest::addColumn<const AppTexts*>("texts");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("ru") << &AppTextsRu
                            << QStringList{"Общие сведения",
                                           "Мониторинг",
                                           "Работа инженеров монтажа",
                                           "Сотрудники",
                                           "Группы реагирования (ГБР)",
                                           "Хабы",
                                           "Подключение к ПЦН",
                                           "Права доступа",
                                           "Read-only доступ"};
        QTest::newRow("kk") << &AppTextsKk
                            << QStringList{"Жалпы мәліметтер",
                                           "Мониторинг",
                                           "Монтаж инженерлерінің жұмысы",
                                           "Қызметкерлер",
                                           "Ден қою топтары (ЖШТ)",
                                           "Хабтар",
                                           "ОБП-ға қосылу",
                                           "Қатынау құқықтары",
                                           "Read-only қатынау"};
        QTest::newRow("en") << &AppTextsEn << QStringList{"General information",    "Monitoring",
                                                          "Installation engineers", "Employees",
                                                          "Response teams",         "Hubs",
                                                          "CMS connection",         "Access rights",
                                                          "Read-only access"};
    }
    void theSectionsAreNamedInEachLanguage()
    {
        QFETCH(const AppTexts*, texts);
        QFETCH(QStringList, names);
        setCurrentTexts(*texts);
        // The owner is used because that role is offered all nine sections, so each name is
        // checked.
        QCOMPARE(sectionLabels(visibleCompanySections({AppRole::owner})), names);
    }
};

ZT_TEST_MAIN(CompanyVocabularyTest)
#include "CompanyVocabularyTest.moc"
