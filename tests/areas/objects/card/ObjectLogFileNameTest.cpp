/*
 * Checks how a file name to propose for a saved log is taken from a Content-Disposition header.
 * Each row pairs a header with the expected name, and one test passes the header and a fixed
 * fallback to parseObjectLogFileName. Together the rows cover finding the first name, decoding it,
 * cutting off folders, dropping control characters and outer blanks, and falling back when nothing
 * is left.
 */
#include "areas/journal/ContentDispositionFileName.h"
#include "support/TestMain.h"

#include <QtTest/QTest>

using namespace zt;

class ObjectLogFileNameTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The first name in the header, in either form, decoded; made safe to propose; the fallback
    // when nothing usable is left.
    void theProposedNameIsTheFirstUsableOne_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain quoted")
            << QByteArray(R"(attachment; filename="log 1.xlsx")") << QStringLiteral("log 1.xlsx");
        QTest::newRow("plain bare")
            << QByteArray("attachment; filename=log.csv") << QStringLiteral("log.csv");
        // The percent codes are UTF-8 bytes, two to a letter here: %D0%96 gives "Ж".
        QTest::newRow("starred UTF-8")
            << QByteArray("attachment; filename*=UTF-8''%D0%96%D1%83%D1%80%D0%BD%D0%B0%D0%BB.pdf")
            << QStringLiteral("Журнал.pdf");
        QTest::newRow("any letter case")
            << QByteArray(R"(Attachment; FILENAME="A.csv")") << QStringLiteral("A.csv");
        // The first match wins, not the starred form as the journal's own export prefers.
        QTest::newRow("plain before starred")
            << QByteArray(R"(attachment; filename="first.xlsx"; filename*=UTF-8''second.xlsx)")
            << QStringLiteral("first.xlsx");
        QTest::newRow("plain name percent-decoded")
            << QByteArray(R"(attachment; filename="log%201.xlsx")") << QStringLiteral("log 1.xlsx");
        QTest::newRow("trimmed") << QByteArray(R"(attachment; filename="  log.csv  ")")
                                 << QStringLiteral("log.csv");
        QTest::newRow("a path") << QByteArray(R"(attachment; filename="/etc/cron.d/log.csv")")
                                << QStringLiteral("log.csv");
        // Backslashes separate folders too, whatever platform the test runs on.
        QTest::newRow("a windows path")
            << QByteArray(R"(attachment; filename="..\..\Startup\run.docx")")
            << QStringLiteral("run.docx");
        // Decoding has to come before the folders are cut: the text holds no slash until it
        // becomes "../../.bashrc". The dot that begins the last part stays.
        QTest::newRow("an encoded path")
            << QByteArray("attachment; filename*=UTF-8''..%2F..%2F.bashrc")
            << QStringLiteral(".bashrc");
        // %0A and %07 decode to a line feed and a bell, which are removed while the letters around
        // them join up.
        QTest::newRow("control characters")
            << QByteArray("attachment; filename*=UTF-8''lo%0Ag%07.csv")
            << QStringLiteral("log.csv");
        // Nothing follows the last slash, so the fallback is used.
        QTest::newRow("only a folder")
            << QByteArray(R"(attachment; filename="reports/")") << QStringLiteral("journal_7.pdf");
        // There is no slash to cut at, so ".." has to be turned down as a name in itself.
        QTest::newRow("dot dot") << QByteArray(R"(attachment; filename="..")")
                                 << QStringLiteral("journal_7.pdf");
        QTest::newRow("no name") << QByteArray("attachment") << QStringLiteral("journal_7.pdf");
        QTest::newRow("empty header") << QByteArray() << QStringLiteral("journal_7.pdf");
        QTest::newRow("empty name")
            << QByteArray(R"(attachment; filename="")") << QStringLiteral("journal_7.pdf");
    }
    void theProposedNameIsTheFirstUsableOne()
    {
        QFETCH(QByteArray, header);
        QFETCH(QString, name);
        QCOMPARE(parseObjectLogFileName(header, QStringLiteral("journal_7.pdf")), name);
    }
};

ZT_TEST_MAIN(ObjectLogFileNameTest)
#include "ObjectLogFileNameTest.moc"
