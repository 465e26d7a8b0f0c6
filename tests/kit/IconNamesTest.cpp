/*
 * Checks how an icon name becomes the path of its drawing, and that the table behind the mapping
 * repeats neither a name nor a file. Table-driven slots come in pairs: the one ending in _data
 * fills the rows, and Qt Test runs its partner once for each row, which fetches the columns by
 * name. The table check walks the names the library itself lists, so a new entry is covered
 * without a new row here. AppIconData follows a rule of its own, under assets/icons, and is
 * checked apart.
 */
#include "kit/AppIconData.h"
#include "kit/SvgIconNames.h"
#include "support/TestMain.h"
#include "support/ValueTesting.h"

#include <QtCore/QSet>

using namespace zt;
using namespace zt::testing;

class IconNamesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesChooseTheirDrawing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain name") << "bell"
                                    << "assets/svg/bell.svg";
        // The ending alone decides nothing: this name goes into the path unchanged, colour word
        // included.
        QTest::newRow("plain name with a colour word stays plain")
            << "download-green"
            << "assets/svg/download-green.svg";
        QTest::newRow("settings icon") << "cellular-data-green"
                                       << "assets/svg/CellularData-L.svg";
        QTest::newRow("settings icon of many words")
            << "two-factor-authentication-settings-green"
            << "assets/svg/TwoFactorAuthenticationSettings-L.svg";
        QTest::newRow("gsm in capitals") << "gsm-green"
                                         << "assets/svg/GSM-L.svg";
        QTest::newRow("sip in capitals") << "sip-green"
                                         << "assets/svg/SIP-L.svg";
        QTest::newRow("wifi spelled WiFi") << "wifi-green"
                                           << "assets/svg/WiFi-L.svg";
        // The gray ending picks the "-dis-L" drawing, where green picks plain "-L" for the same
        // stem.
        QTest::newRow("disabled wifi") << "wifi-gray"
                                       << "assets/svg/WiFi-dis-L.svg";
        QTest::newRow("disabled of two words") << "jeweller-fibra-gray"
                                               << "assets/svg/JewellerFibra-dis-L.svg";
        QTest::newRow("named file") << "status-fire"
                                    << "assets/svg/emb/FireFilled-M.svg";
        // This row and the next share a stem: the bare name gives the M drawing, the green one the
        // L drawing.
        QTest::newRow("named file beside a settings name") << "jeweller"
                                                           << "assets/svg/Jeweller-M.svg";
        QTest::newRow("settings name beside a named file") << "jeweller-green"
                                                           << "assets/svg/Jeweller-L.svg";
        QTest::newRow("named file outside emb") << "warring-circle-yellow"
                                                << "assets/svg/Warning-L.svg";
        QTest::newRow("not in the table") << "flag"
                                          << "assets/svg/flag.svg";
        QTest::newRow("a colour word does not make a settings icon") << "flag-green"
                                                                     << "assets/svg/flag-green.svg";
        QTest::newRow("disabled form only for the listed ones") << "contract-gray"
                                                                << "assets/svg/contract-gray.svg";
    }
    void namesChooseTheirDrawing()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QCOMPARE(svgIconFile(name), file);
    }

    void tableHasEveryNameOnceAndNoTwoShareAFile()
    {
        const QStringList& names = svgIconTableNames();
        // A set drops repeats, so the sizes agree only when no name is listed twice.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
        QSet<QString> files;
        for (const QString& name : names)
            files.insert(svgIconFile(name));
        // Two names leading to one file would leave fewer files than names.
        QCOMPARE(files.size(), names.size());
    }

    void appIconDataIsItsName_data()
    {
        // Columns must exist before the first row is added, so this call comes ahead of addPair.
        pairColumns();
        addPair("same name", AppIconData{"bell"}, AppIconData{"bell"}, true);
        addPair("other name", AppIconData{"bell"}, AppIconData{"bellOff"}, false);
        addPair("names differ in case", AppIconData{"home"}, AppIconData{"Home"}, false);
    }
    void appIconDataIsItsName() { checkPair(); }

    void appIconFileIsUnderIcons()
    {
        QCOMPARE(AppIconData{"checkCircle"}.file(), QString("assets/icons/checkCircle.svg"));
    }
};

ZT_TEST_MAIN(IconNamesTest)
#include "IconNamesTest.moc"
