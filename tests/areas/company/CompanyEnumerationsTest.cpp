#include "areas/company/CompanySection.h"
#include "kit/SvgIconNames.h"
#include "support/TestMain.h"

using namespace zt;

class CompanyEnumerationsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The remembered section is the value itself, and the navigation labels follow the fixed
    // indexes, so name, index and icon are checked together, in declaration order.
    void sections_data()
    {
        QTest::addColumn<CompanySection>("section");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("icon");
        using S = CompanySection;
        const auto row = [](S section, const char* text, int index, const char* icon) {
            QTest::newRow(text) << section << text << index << icon;
        };
        row(S::general, "CompanySection.general", 0, "general-settings-green");
        row(S::monitoring, "CompanySection.monitoring", 3, "monitoring-green");
        row(S::installers, "CompanySection.installers", 4, "installer-green");
        row(S::cms, "CompanySection.cms", 5, "ethernet-green");
        row(S::accessRights, "CompanySection.accessRights", 6, "account-security-settings-green");
        row(S::employees, "CompanySection.employees", 7, "user-green");
        row(S::gbr, "CompanySection.gbr", 9, "groups-green");
        row(S::hubs, "CompanySection.hubs", 10, "jeweller-green");
        row(S::readonly, "CompanySection.readonly", 13, "account-security-settings-green");
    }
    void sections()
    {
        QFETCH(CompanySection, section);
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(QString, icon);
        QCOMPARE(enumText(section), text);
        QCOMPARE(enumIndex(section), index);
        QCOMPARE(companySectionIcon(section), icon);
    }

    // A name outside the icon table would silently fall back to a file of that name.
    void everySectionDrawsAnIconOfTheTable()
    {
        for (CompanySection section : enumValues<CompanySection>())
            QVERIFY2(svgIconTableNames().contains(companySectionIcon(section)),
                     qPrintable(enumText(section)));
    }
};

ZT_TEST_MAIN(CompanyEnumerationsTest)
#include "CompanyEnumerationsTest.moc"
