/*
 * Checks the company creation form without widgets or a service: which inputs count as valid, and
 * which bytes the request body consists of. Rows fill a CompanyCreationForm directly, then call
 * isCreateFormValid() or newCompany().requestBody() on it. The last test pins the list of tax
 * regimes, whose first entry has to be the default one.
 */
#include "areas/company/CompanyCreationForm.h"
#include "support/TestMain.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

using namespace zt;

namespace {

// A form that is valid whenever the number is, so a row that changes one field fails for that
// field alone.
CompanyCreationForm filled(const QString& binIin)
{
    return {.name = "Qorgan", .binIin = binIin, .address = "Almaty, Abay 1"};
}

} // namespace

// Lets the form travel through QVariant, which addColumn() and QFETCH need for a type of one's
// own.
Q_DECLARE_METATYPE(CompanyCreationForm)

class CompanyCreationFormTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The name and the address not blank, the BIN/IIN trimmed of 12 to 20 ASCII digits.
    void theFormTakesOnlyANameAnAddressAndAPlainNumber_data()
    {
        QTest::addColumn<CompanyCreationForm>("form");
        QTest::addColumn<bool>("valid");
        // Twelve and twenty are the inclusive limits; the rows with eleven and twenty-one digits
        // lie just outside them.
        QTest::newRow("twelve digits") << filled("123456789012") << true;
        QTest::newRow("twenty digits") << filled("12345678901234567890") << true;
        QTest::newRow("blanks around twelve digits") << filled(" \t123456789012  ") << true;
        QTest::newRow("eleven digits") << filled("12345678901") << false;
        QTest::newRow("twenty-one digits") << filled("123456789012345678901") << false;
        // Trimming reaches only the ends, so a blank between the digits remains and spoils the
        // number.
        QTest::newRow("a blank inside") << filled("123456 789012") << false;
        // Eleven digits and a letter make twelve characters, so the length is right and only the
        // letter can cause the refusal. The row with a sign works the same way.
        QTest::newRow("a letter") << filled("12345678901A") << false;
        QTest::newRow("a sign") << filled("+12345678901") << false;
        // QChar::isDigit() accepts these characters, so a check built on it would let them
        // through. The number has to consist of 0 to 9.
        QTest::newRow("full-width digits") << filled("１２３４５６７８９０１２") << false;
        QTest::newRow("Arabic-Indic digits") << filled("١٢٣٤٥٦٧٨٩٠١٢") << false;
        QTest::newRow("no number") << filled("") << false;
        CompanyCreationForm blankName = filled("123456789012");
        blankName.name = " \t ";
        QTest::newRow("a name of blanks") << blankName << false;
        CompanyCreationForm blankAddress = filled("123456789012");
        blankAddress.address = "   ";
        QTest::newRow("an address of blanks") << blankAddress << false;
        CompanyCreationForm optionalsBlank = filled("123456789012");
        optionalsBlank.phone = "  ";
        optionalsBlank.promoCode = "  ";
        QTest::newRow("the optional fields blank") << optionalsBlank << true;
    }
    void theFormTakesOnlyANameAnAddressAndAPlainNumber()
    {
        QFETCH(CompanyCreationForm, form);
        QFETCH(bool, valid);
        QCOMPARE(form.isCreateFormValid(), valid);
    }

    // The body's keys in the service's order; the optional ones only when given, the phone as
    // typed, and the regime left untouched "GENERAL".
    void theBodyKeepsTheServicesOrder_data()
    {
        QTest::addColumn<CompanyCreationForm>("form");
        QTest::addColumn<QByteArray>("body");
        // Surrounding blanks are trimmed, and a phone or promo code of blanks alone leaves its key
        // out instead of sending an empty text.
        QTest::newRow("the required ones only")
            << CompanyCreationForm{.name = " Qorgan ",
                                   .binIin = " 123456789012 ",
                                   .address = " Almaty ",
                                   .phone = "   ",
                                   .promoCode = "\t"}
            << QByteArray(R"({"name":"Qorgan","biniin":"123456789012","address":"Almaty",)"
                          R"("taxRegime":"GENERAL"})");
        // The promo code precedes the phone in the body, although the form lists them the other
        // way round. The phone loses its outer blanks but keeps the inner ones.
        QTest::newRow("all five and a regime")
            << CompanyCreationForm{.name = "Qorgan",
                                   .binIin = "123456789012",
                                   .address = "Almaty",
                                   .phone = " 8 701 000 00 00 ",
                                   .promoCode = " SPRING ",
                                   .taxRegime = "ASTANA_HUB"}
            << QByteArray(R"({"name":"Qorgan","biniin":"123456789012","address":"Almaty",)"
                          R"("taxRegime":"ASTANA_HUB","promoCode":"SPRING",)"
                          R"("contactPhone":"8 701 000 00 00"})");
        QTest::newRow("quotes, a backslash and Cyrillic")
            << CompanyCreationForm{.name = "ТОО \"Қорған\\1\"",
                                   .binIin = "123456789012",
                                   .address = "Астана",
                                   .taxRegime = "SIMPLIFIED"}
            << QByteArray("{\"name\":\"ТОО \\\"Қорған\\\\1\\\"\",\"biniin\":\"123456789012\","
                          "\"address\":\"Астана\",\"taxRegime\":\"SIMPLIFIED\"}");
        // Here the regime is set to an empty text, not left untouched, and still becomes
        // "GENERAL".
        QTest::newRow("no regime is the general one")
            << CompanyCreationForm{.name = "Q",
                                   .binIin = "123456789012",
                                   .address = "A",
                                   .taxRegime = ""}
            << QByteArray(R"({"name":"Q","biniin":"123456789012","address":"A",)"
                          R"("taxRegime":"GENERAL"})");
    }
    void theBodyKeepsTheServicesOrder()
    {
        QFETCH(CompanyCreationForm, form);
        QFETCH(QByteArray, body);
        const QByteArray sent = form.newCompany().requestBody();
        // The whole text is compared because QJsonObject sorts its keys, so a parsed body could
        // not show their order. Converting to QString keeps Cyrillic readable in a failure
        // message.
        QCOMPARE(QString::fromUtf8(sent), QString::fromUtf8(body));
        QVERIFY(QJsonDocument::fromJson(sent).isObject());
    }

    // A phone of a thousand characters goes as it is.
    void aLongPhoneGoesWhole()
    {
        CompanyCreationForm form = filled("123456789012");
        form.phone = QString(1000, u'7');
        const QJsonObject body = QJsonDocument::fromJson(form.newCompany().requestBody()).object();
        QCOMPARE(body.value("contactPhone").toString(), QString(1000, u'7'));
    }

    void theRegimesInTheirOrder()
    {
        QStringList codes;
        for (const TaxRegime& regime : taxRegimes())
            codes << QString::fromLatin1(regime.code);
        // The extra parentheses stop the preprocessor from splitting the macro's arguments at the
        // commas in the list.
        QCOMPARE(codes, (QStringList{"GENERAL", "SIMPLIFIED", "ASTANA_HUB"}));
        QCOMPARE(codes.first(), kDefaultTaxRegime);
    }
};

ZT_TEST_MAIN(CompanyCreationFormTest)
#include "CompanyCreationFormTest.moc"
