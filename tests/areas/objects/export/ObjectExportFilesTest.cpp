/*
 * Checks how objects become export rows in three languages and how those rows are written as XML
 * and as a workbook, along with the file name and the timestamp. XML is compared as text or bytes,
 * while a workbook is saved to a temporary folder, and its sheet is read back from the zip as
 * cells. The language is one global setting that the row builder reads, so a test that depends on
 * it sets it through a guard before building rows, and the guard puts Russian back.
 */
#include "areas/objects/MonitoredObject.h"
#include "areas/objects/export/ObjectExportFailure.h"
#include "areas/objects/export/ObjectExportFile.h"
#include "areas/objects/export/ObjectExportRow.h"
#include "areas/objects/export/ObjectsXlsx.h"
#include "areas/objects/export/ObjectsXml.h"
#include "l10n/AppTexts.h"
#include "support/ExportedFiles.h"
#include "support/TestMain.h"

#include <QtCore/QTemporaryDir>

using namespace zt;
using namespace zt::testing;

namespace exportfiles {

// The address, contract and hub ID may be left out; they then stay empty, which the rows show as a
// dash.
MonitoredObject exportObject(MonitoredObjectType type, bool online, const QString& number,
                             const QString& name, const QString& address = {},
                             const QString& contract = {}, const QString& techId = {})
{
    MonitoredObject object;
    object.type = type;
    object.online = online;
    object.number = number;
    object.name = name;
    object.address = address;
    object.contract = contract;
    object.techId = techId;
    return object;
}

// Sets the language for one test and puts Russian back after it.
struct ExportLanguage
{
    explicit ExportLanguage(const AppTexts& texts) { setCurrentTexts(texts); }
    // Runs also when a failed check returns early from the test, so the language does not leak
    // into the next one.
    ~ExportLanguage() { setCurrentTexts(AppTextsRu); }
};

// Codes other than "en" and "kk" give Russian.
const AppTexts& textsOf(const QString& code)
{
    return code == u"en" ? AppTextsEn : code == u"kk" ? AppTextsKk : AppTextsRu;
}

// Joins a row into one line such as "Status=Online|Type=Hub", so one comparison covers the keys,
// the values and their order.
QString rowText(const ObjectExportRow& row)
{
    QStringList parts;
    for (const ObjectExportEntry& entry : row.entries)
        parts << entry.key + u'=' + entry.value;
    return parts.join(u'|');
}

// The sheet of a workbook built from the rows: its names and its cells.
struct ReadSheet
{
    // Zip paths of the worksheets found, kept as a list so that a second sheet would show up in
    // the comparison.
    QStringList entries;
    QStringList sheetNames;
    // Rows of cell texts from the first sheet, with the header as row 0.
    QList<QStringList> cells;
};

// Writes the bytes to a file because the zip helpers take a path. The sheet is filled before the
// temporary folder goes away at the end of the function. If the file cannot be opened the result
// is empty, and the callers' checks on the number of rows fail.
ReadSheet readXlsx(const QByteArray& bytes)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("read.xlsx"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(bytes);
    // Closing flushes the buffered bytes to disk; without it the helpers could read a cut-off
    // archive.
    file.close();
    ReadSheet sheet;
    sheet.entries = zipEntryNames(path).filter(QStringLiteral("worksheets/sheet"));
    sheet.sheetNames = xlsxSheetNames(zipEntry(path, QStringLiteral("xl/workbook.xml")));
    sheet.cells = xlsxSheetCells(zipEntry(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    return sheet;
}

// The columns in export order, joined with the same sign the test uses to join the header cells.
const QString kHeaderEn = QStringLiteral("Status|Type|Number|Object name|Address|Contract|Hub ID");

} // namespace exportfiles

using namespace exportfiles;

class ObjectExportFilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsInEachLanguage_data()
    {
        QTest::addColumn<QString>("language");
        // The type travels through the table as an int and is cast back to the enum in the test.
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("row");
        QTest::newRow("en online hub") << "en" << int(MonitoredObjectType::hub) << true
                                       << "Status=Online|Type=Hub|Number=1001|Object "
                                          "name=Bank|Address=—|Contract=—|Hub ID=h-1";
        QTest::newRow("ru offline device")
            << "ru" << int(MonitoredObjectType::noda) << false
            << "Статус=Оффлайн|Тип=Устройство|Номер=1001|Имя объекта=Bank|Адрес=—|Договор=—|"
               "ID хаба=h-1";
        QTest::newRow("kk virtual object")
            << "kk" << int(MonitoredObjectType::virtual_) << false
            << "Күй=Офлайн|Түрі=Виртуалды нысан|Нөмірі=1001|Нысан атауы=Bank|Мекенжай=—|"
               "Шарт=—|Хаб ID=h-1";
    }
    void rowsInEachLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, type);
        QFETCH(bool, online);
        QFETCH(QString, row);
        // Must stand before the rows are built: column names, statuses and types are all taken
        // from the current language.
        ExportLanguage texts(textsOf(language));
        const QList<ObjectExportRow> rows = buildObjectExportRows(
            {exportObject(MonitoredObjectType(type), online, "1001", "Bank", {}, {}, "h-1")});
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rowText(rows.first()), row);
    }

    // An empty number, name, address, contract or hub ID becomes a dash, and the rows follow the
    // order of the objects given. Columns are looked up by their name in the current language,
    // here English, and a name the row does not have gives an empty string rather than a dash.
    void emptyValuesExportAsDashAndOrderIsKept()
    {
        ExportLanguage texts(AppTextsEn);
        const QList<ObjectExportRow> rows = buildObjectExportRows(
            {exportObject(MonitoredObjectType::hub, true, "", ""),
             exportObject(MonitoredObjectType::noda, true, "2", "B", "A 1", "C-2", "n-2")});
        QCOMPARE(rowText(rows.at(0)), "Status=Online|Type=Hub|Number=—|Object name=—|Address=—|"
                                      "Contract=—|Hub ID=—");
        QCOMPARE(rows.at(1).valueOf("Address"), "A 1");
        QCOMPARE(rows.at(1).valueOf("Hub ID"), "n-2");
        QCOMPARE(rows.at(1).valueOf("No such column"), QString());
    }

    void fileNames_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("name");
        QTest::newRow("xlsx") << int(ObjectExportFormat::excel) << QDate(2026, 1, 5)
                              << "objects_export_2026-01-05.xlsx";
        QTest::newRow("pdf") << int(ObjectExportFormat::pdf) << QDate(2026, 12, 31)
                             << "objects_export_2026-12-31.pdf";
        // A year below 1000 is padded to four digits, 999 to "0999", so the date part keeps its
        // width.
        QTest::newRow("xml") << int(ObjectExportFormat::xml) << QDate(999, 3, 9)
                             << "objects_export_0999-03-09.xml";
    }
    void fileNames()
    {
        QFETCH(int, format);
        QFETCH(QDate, day);
        QFETCH(QString, name);
        QCOMPARE(objectExportFileName(ObjectExportFormat(format), day), name);
    }

    void timestampOfTheDateLine()
    {
        // Milliseconds are padded to three digits, so 8 is written as "008".
        QCOMPARE(objectExportTimestamp(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 8))),
                 "2026-03-04 05:06:07.008");
    }

    // Fixes the whole document, with indents and line ends. Values follow the language, here
    // Kazakh, but element names stay the same English words, so a program reading the export does
    // not depend on the user's language. The name of the first object holds the five characters
    // that have predefined entities in XML, and all five are escaped.
    void xmlDocumentByteForByte()
    {
        ExportLanguage texts(AppTextsKk);
        const QList<ObjectExportRow> rows = buildObjectExportRows(
            {exportObject(MonitoredObjectType::hub, true, "1001", "Bank & <Co> \"A\" 'B'", "",
                          "C-1", "h-1"),
             exportObject(MonitoredObjectType::virtual_, false, "7", "Қойма")});
        const QByteArray expected =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<objects>\n"
            "  <object>\n"
            "    <status>Онлайн</status>\n"
            "    <type>Хаб</type>\n"
            "    <number>1001</number>\n"
            "    <name>Bank &amp; &lt;Co&gt; &quot;A&quot; &apos;B&apos;</name>\n"
            "    <address>—</address>\n"
            "    <contract>C-1</contract>\n"
            "    <hubId>h-1</hubId>\n"
            "  </object>\n"
            "  <object>\n"
            "    <status>Офлайн</status>\n"
            "    <type>Виртуалды нысан</type>\n"
            "    <number>7</number>\n"
            "    <name>Қойма</name>\n"
            "    <address>—</address>\n"
            "    <contract>—</contract>\n"
            "    <hubId>—</hubId>\n"
            "  </object>\n"
            "</objects>\n";
        QCOMPARE(objectsXmlBytes(rows), expected);
        // The output begins directly with the XML declaration, with no UTF-8 byte order mark
        // before it.
        QVERIFY(!objectsXmlBytes(rows).startsWith("\xEF\xBB\xBF"));
    }

    // Elements are named by the place of an entry, not by its key: the key "g" in seventh place is
    // written as hubId. An entry past the seven known columns falls back to the name field, so its
    // value is not lost. No rows still give a document with an empty root element.
    void xmlOfRowsWithMoreEntriesAndNone()
    {
        ObjectExportRow row{{{"a", "1"},
                             {"b", "2"},
                             {"c", "3"},
                             {"d", "4"},
                             {"e", "5"},
                             {"f", "6"},
                             {"g", "7"},
                             {"h", "8"}}};
        const QString xml = buildObjectsXml({row});
        QVERIFY(xml.contains("    <hubId>7</hubId>\n    <field>8</field>\n"));
        QCOMPARE(buildObjectsXml({}),
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<objects>\n</objects>\n");
    }

    // What XML 1.0 cannot carry is left out; everything else, however odd, stays as it was.
    void xmlValuesOfBadInput_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("written");
        // The characters 0x00, 0x01 and 0x1F are dropped without a replacement, while 0x7F is
        // allowed by XML 1.0 and stays. The value is put together from single QChars because a
        // plain literal would end at the zero character.
        QTest::newRow("control characters")
            << QString("a") + QChar(0x1) + "b" + QChar(0x0) + "c" + QChar(0x1F) + "d" + QChar(0x7F)
            << QString("abcd") + QChar(0x7F);
        QTest::newRow("tab, line feed and carriage return stay") << "a\tb\nc\rd"
                                                                 << "a\tb\nc\rd";
        QTest::newRow("right-to-left text") << QString::fromUtf16(u"\u05E9\u05DC\u05D5\u05DD 12")
                                            << QString::fromUtf16(u"\u05E9\u05DC\u05D5\u05DD 12");
        QTest::newRow("emoji") << QString::fromUtf16(u"Дом \U0001F3E0")
                               << QString::fromUtf16(u"Дом \U0001F3E0");
        // 0xD83C is the first half of a surrogate pair and means nothing alone, unlike the full
        // pair of the emoji row above. The non-characters 0xFFFE and 0xFFFF lie outside the range
        // XML 1.0 allows. Only the letters around them remain.
        QTest::newRow("a lone surrogate and the non-characters")
            << QString(QChar(0xD83C)) + "x" + QChar(0xFFFE) + QChar(0xFFFF) + "y"
            << "xy";
        QTest::newRow("10,000 characters stay whole")
            << QString(10000, u'Ә') << QString(10000, u'Ә');
    }
    void xmlValuesOfBadInput()
    {
        QFETCH(QString, value);
        QFETCH(QString, written);
        // The single entry stands first in its row, so it is written as status although its key is
        // "k".
        const QString xml = buildObjectsXml({ObjectExportRow{{{"k", value}}}});
        QCOMPARE(xml, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<objects>\n  <object>\n"
                      "    <status>" +
                          written + "</status>\n  </object>\n</objects>\n");
        // Any reader takes it.
        QXmlStreamReader reader(xml.toUtf8());
        // The loop also ends on a malformed document, because the reader reports its end after an
        // error; the check below tells the two cases apart.
        while (!reader.atEnd())
            reader.readNext();
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    }

    // Read back as a reader of workbooks would: one sheet, named in the language, text cells.
    void xlsxReadBack_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("header");
        QTest::newRow("en") << "en"
                            << "Objects" << kHeaderEn;
        QTest::newRow("ru") << "ru"
                            << "Объекты"
                            << "Статус|Тип|Номер|Имя объекта|Адрес|Договор|ID хаба";
        QTest::newRow("kk") << "kk"
                            << "Нысандар"
                            << "Күй|Түрі|Нөмірі|Нысан атауы|Мекенжай|Шарт|Хаб ID";
    }
    void xlsxReadBack()
    {
        QFETCH(QString, language);
        QFETCH(QString, sheet);
        QFETCH(QString, header);
        ExportLanguage texts(textsOf(language));
        const QList<ObjectExportRow> rows = buildObjectExportRows(
            {exportObject(MonitoredObjectType::hub, true, "0012", "Bank & <Co>", "", "C-1", "h-1"),
             exportObject(MonitoredObjectType::noda, false, "2", "Қазақ Әә Ғғ")});
        const ReadSheet read = readXlsx(buildObjectsXlsx(rows));
        QCOMPARE(read.entries, QStringList{"xl/worksheets/sheet1.xml"});
        QCOMPARE(read.sheetNames, QStringList{sheet});
        // One header row and two object rows.
        QCOMPARE(read.cells.size(), 3);
        QCOMPARE(read.cells.at(0).join(u'|'), header);
        // "0012" stays a text, with its zeros, and the signs are as they were.
        QCOMPARE(read.cells.at(1).mid(2, 2), (QStringList{"0012", "Bank & <Co>"}));
        QCOMPARE(read.cells.at(2).at(3), "Қазақ Әә Ғғ");
        // Column 4 is the address, which the second object leaves out, so the dash reaches the
        // workbook as well.
        QCOMPARE(read.cells.at(2).at(4), "—");
    }

    void xlsxCellsOfBadInput_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("cell");
        QTest::newRow("10,000 characters stay whole")
            << QString(10000, u'Ұ') << QString(10000, u'Ұ');
        QTest::newRow("a value longer than a cell is cut to 32,767")
            << QString(40000, u'x') << QString(32767, u'x');
        // The emoji takes two UTF-16 units, the 32,767th and the 32,768th. A plain cut at 32,767
        // would keep its first half and leave a broken character, so the text ends one unit
        // earlier, at 32,766, and the emoji goes together with the tail.
        QTest::newRow("the cut keeps a pair whole")
            << QString(32766, u'x') + QString::fromUtf16(u"\U0001F3E0") + "tail"
            << QString(32766, u'x');
        QTest::newRow("right-to-left text") << QString::fromUtf16(u"\u05E9\u05DC\u05D5\u05DD")
                                            << QString::fromUtf16(u"\u05E9\u05DC\u05D5\u05DD");
        QTest::newRow("emoji") << QString::fromUtf16(u"\U0001F525 Fire")
                               << QString::fromUtf16(u"\U0001F525 Fire");
        QTest::newRow("line breaks and tabs") << "a\nb\tc"
                                              << "a\nb\tc";
    }
    void xlsxCellsOfBadInput()
    {
        QFETCH(QString, value);
        QFETCH(QString, cell);
        const ReadSheet read = readXlsx(buildObjectsXlsx({ObjectExportRow{{{"k", value}}}}));
        // Row 0 is the header with the key "k", row 1 holds the value.
        QCOMPARE(read.cells.size(), 2);
        // Taking the cell with value(0) gives an empty string if the row has no cells, so the test
        // fails on the comparison instead of stopping on an index out of range.
        QCOMPARE(read.cells.at(1).value(0), cell);
    }

    // Leaves open what becomes of the control characters themselves. The workbook must still be
    // readable, with both rows present and the text on either side of the characters kept.
    void xlsxWithControlCharactersStaysReadable()
    {
        const ReadSheet read = readXlsx(
            buildObjectsXlsx({ObjectExportRow{{{"k", QString::fromUtf16(u"a\u0001b\u001Fc")}}}}));
        QCOMPARE(read.cells.size(), 2);
        QVERIFY(read.cells.at(1).value(0).startsWith("a"));
        QVERIFY(read.cells.at(1).value(0).endsWith("c"));
    }
};

ZT_TEST_MAIN(ObjectExportFilesTest)
#include "ObjectExportFilesTest.moc"
