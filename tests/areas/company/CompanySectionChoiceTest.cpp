/*
 * Checks that the remembered company section falls back to general when nothing is stored or the
 * stored value has another type, and that a section once remembered is read back.
 */
#include "areas/company/CompanySectionChoice.h"
#include "app/UiChoicesNotifier.h"
#include "areas/company/CompanyKeys.h"
#include "support/TestMain.h"

using namespace zt;

class CompanySectionChoiceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sectionIsGeneralUntilOneIsChosen()
    {
        // A fresh scope holds no choice yet, so the first read sees the default.
        ProviderScope scope;
        auto& choices = scope.notifier(uiChoicesProvider);
        QCOMPARE(rememberedCompanySection(choices), CompanySection::general);
        // A value of another type under the key is no section.
        choices.setUiChoice(uichoice::companySection, QStringLiteral("employees"));
        QCOMPARE(rememberedCompanySection(choices), CompanySection::general);
        rememberCompanySection(choices, CompanySection::employees);
        QCOMPARE(rememberedCompanySection(choices), CompanySection::employees);
    }
};

ZT_TEST_MAIN(CompanySectionChoiceTest)
#include "CompanySectionChoiceTest.moc"
