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
        const QList<CompanySection> all = enumValues<CompanySection>();
        QCOMPARE(all.size(), 9);
        const auto row = [&all](qsizetype at, const char* text, int index, const char* icon) {
            QTest::newRow(text) << all.at(at) << text << index << icon;
        };
        row(0, "CompanySection.general", 0, "general-settings-green");
        row(1, "CompanySection.monitoring", 3, "monitoring-green");
        row(2, "CompanySection.installers", 4, "installer-green");
        row(3, "CompanySection.cms", 5, "ethernet-green");
        row(4, "CompanySection.accessRights", 6, "account-security-settings-green");
        row(5, "CompanySection.employees", 7, "user-green");
        row(6, "CompanySection.gbr", 9, "groups-green");
        row(7, "CompanySection.hubs", 10, "jeweller-green");
        row(8, "CompanySection.readonly", 13, "account-security-settings-green");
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
        // A name outside the icon table would silently fall back to a file of that name.
        QVERIFY(svgIconTableNames().contains(icon));
    }
};

ZT_TEST_MAIN(CompanyEnumerationsTest)
#include "CompanyEnumerationsTest.moc"
