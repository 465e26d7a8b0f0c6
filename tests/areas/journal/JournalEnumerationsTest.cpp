/*
 * Pins down the journal's enumerations: the order and names of their values, and the constants
 * attached to export formats and columns. Each table row gives the expected texts or numbers, and
 * the matching test asks the enumeration helpers for the actual ones. Renaming, moving, adding or
 * removing a value breaks a row here, which is the cue to look at the code and stored data that
 * depend on it.
 */
#include "areas/journal/IncidentEventKind.h"
#include "areas/journal/JournalColumn.h"
#include "areas/journal/JournalExportFormat.h"
#include "areas/journal/LogTone.h"
#include "support/TestMain.h"
#include "support/ValueTesting.h"

using namespace zt;
using namespace zt::testing;

class JournalEnumerationsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Both columns are lists of qualified names, so a failing row shows which enumerator is out of
    // place. The expected lists are written out by hand and must be changed together with the
    // declarations.
    void declarationOrder_data()
    {
        QTest::addColumn<QStringList>("actual");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("JournalExportFormat")
            << declared<JournalExportFormat>()
            << qualified("JournalExportFormat", {"xlsx", "csv", "pdf", "docx"});
        // The same seven names serve as keys in the stored widths, so changing one here affects
        // more than the order.
        QTest::newRow("JournalColumn")
            << declared<JournalColumn>()
            << qualified("JournalColumn", {"notifiedAt", "hubId", "objectNumber", "objectName",
                                           "event", "address", "eventAt"});
        QTest::newRow("IncidentEventKind")
            << declared<IncidentEventKind>()
            << qualified("IncidentEventKind",
                         {"panicButton", "fire",       "smoke",        "gas",
                          "temperature", "leak",       "battery",      "power",
                          "connection",  "tamper",     "motion",       "securityZone",
                          "door",        "alarm",      "duress",       "intrusion",
                          "hubOffline",  "powerFault", "networkFault", "deviceFault",
                          "unknownCode", "generic"});
        QTest::newRow("LogTone") << declared<LogTone>()
                                 << qualified("LogTone", {"ok", "warn", "alarm", "muted"});
    }
    void declarationOrder()
    {
        QFETCH(QStringList, actual);
        QFETCH(QStringList, expected);
        QCOMPARE(actual, expected);
    }

    // Code sent to the server, file extension, menu label.
    void exportFormats_data()
    {
        // The three texts stand in the order in which the test collects them. Code and extension
        // are equal in each row, yet they come from separate functions and are compared
        // separately, so one can change without hiding a slip in the other.
        QTest::addColumn<JournalExportFormat>("format");
        QTest::addColumn<QStringList>("constants");
        QTest::newRow("xlsx") << JournalExportFormat::xlsx
                              << QStringList{"xlsx", "xlsx", "Excel (.xlsx)"};
        QTest::newRow("csv") << JournalExportFormat::csv << QStringList{"csv", "csv", "CSV (.csv)"};
        QTest::newRow("pdf") << JournalExportFormat::pdf << QStringList{"pdf", "pdf", "PDF (.pdf)"};
        QTest::newRow("docx") << JournalExportFormat::docx
                              << QStringList{"docx", "docx", "Word (.docx)"};
    }
    void exportFormats()
    {
        QFETCH(JournalExportFormat, format);
        QFETCH(QStringList, constants);
        const QStringList actual{journalExportCode(format), journalExportExtension(format),
                                 journalExportLabel(format)};
        QCOMPARE(actual, constants);
    }

    // The widths are stored under the column names, so both are checked together.
    void columnDefaults_data()
    {
        // These are the widths a column falls back to when nothing usable is stored, for example
        // 300 for "event" and 110 for "eventAt".
        QTest::addColumn<JournalColumn>("column");
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<int>("width");
        QTest::newRow("notifiedAt") << JournalColumn::notifiedAt << "notifiedAt" << 120;
        QTest::newRow("hubId") << JournalColumn::hubId << "hubId" << 130;
        QTest::newRow("objectNumber") << JournalColumn::objectNumber << "objectNumber" << 110;
        QTest::newRow("objectName") << JournalColumn::objectName << "objectName" << 170;
        QTest::newRow("event") << JournalColumn::event << "event" << 300;
        QTest::newRow("address") << JournalColumn::address << "address" << 200;
        QTest::newRow("eventAt") << JournalColumn::eventAt << "eventAt" << 110;
    }
    void columnDefaults()
    {
        QFETCH(JournalColumn, column);
        QFETCH(QString, storedName);
        QFETCH(int, width);
        // The name is checked in both directions, since saving turns a column into text and
        // loading turns the text back. If an enumerator were renamed, widths stored under its old
        // name would no longer find their column.
        QCOMPARE(enumName(column), storedName);
        // The reverse lookup returns an optional, so the expected column is wrapped in one to
        // compare like with like.
        QCOMPARE(enumFromName<JournalColumn>(storedName), std::optional(column));
        QCOMPARE(defaultColumnWidth(column), width);
    }
};

ZT_TEST_MAIN(JournalEnumerationsTest)
#include "JournalEnumerationsTest.moc"
