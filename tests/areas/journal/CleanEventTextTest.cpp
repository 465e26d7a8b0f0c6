/*
 * Feeds raw event texts to cleanEventText and compares the whole result. The rows together fix an
 * order: set phrases go first, runs of blanks shrink to one, one run of punctuation goes at each
 * edge, outer blanks are trimmed last, and an empty rest becomes a long dash. Because the trim
 * follows the edge runs, a blank at an edge protects the punctuation behind it. A last test
 * repeats this on a very long text.
 */
#include "areas/journal/CleanEventText.h"
#include "support/TestMain.h"

using namespace zt;

class CleanEventTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textsAreCleaned_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cleaned");
        QTest::newRow("phrase, then the colon before and the dash after")
            << "ОПАСНАЯ ТРЕВОГА: Зона 1 -"
            << "Зона 1";
        QTest::newRow("a phrase in any case") << "опасная Тревога, пожар"
                                              << "пожар";
        QTest::newRow("ОПАСНАЯ ОПЕРАЦИЯ") << "ОПАСНАЯ ОПЕРАЦИЯ: снятие с охраны"
                                          << "снятие с охраны";
        // Without the phrase the text is " | снятие": the start run must begin at the first
        // character, which is a blank, so the bar stays and the trim takes only the blank.
        QTest::newRow("a blank after the phrase shields the start run")
            << "ОПАСНАЯ ОПЕРАЦИЯ | снятие"
            << "| снятие";
        // Removing both phrases leaves two blanks in the middle, which shrink to one, and one at
        // the end, which is trimmed.
        QTest::newRow("ЭКСТРЕННАЯ ОПЕРАЦИЯ anywhere, every time")
            << "Вызов ЭКСТРЕННАЯ ОПЕРАЦИЯ ГБР ЭКСТРЕННАЯ ОПЕРАЦИЯ"
            << "Вызов ГБР";
        QTest::newRow("phrases are literal, not patterns") << "ОПАСНАЯ.ТРЕВОГА зона"
                                                           << "ОПАСНАЯ.ТРЕВОГА зона";
        QTest::newRow("runs of blanks become one") << "Потеря  \t связи   с хабом"
                                                   << "Потеря связи с хабом";
        QTest::newRow("a single line break stays") << "Потеря\nсвязи"
                                                   << "Потеря\nсвязи";
        QTest::newRow("no-break blanks count as blanks") << "Зона\u00A0\u00A01"
                                                         << "Зона 1";
        QTest::newRow("one run at each edge, all the characters") << ",.;:|/-Зона 3-/|:;.,"
                                                                  << "Зона 3";
        QTest::newRow("punctuation inside stays") << "Зона 1 - вход/выход"
                                                  << "Зона 1 - вход/выход";
        QTest::newRow("only one run at the start") << "-- -- Зона"
                                                   << "-- Зона";
        QTest::newRow("a trailing blank shields the last run") << "Зона 1 - "
                                                               << "Зона 1 -";
        // Unlike a trailing blank, a last line break doesn't protect the dash before it.
        QTest::newRow("the end run before a last line break") << "Зона 1 -\n"
                                                              << "Зона 1 -";
        QTest::newRow("dashes only") << "---"
                                     << "—";
        QTest::newRow("the phrase only") << "ОПАСНАЯ ТРЕВОГА"
                                         << "—";
        QTest::newRow("blanks only") << "  \t "
                                     << "—";
        QTest::newRow("empty") << ""
                               << "—";
        QTest::newRow("plain text unchanged") << "Armed by user 3"
                                              << "Armed by user 3";
    }
    void textsAreCleaned()
    {
        QFETCH(QString, text);
        QFETCH(QString, cleaned);
        QCOMPARE(cleanEventText(text), cleaned);
    }

    void aMegabyteOfTextIsCleanedWhole()
    {
        const QString text = QStringLiteral("ОПАСНАЯ ТРЕВОГА: ") +
                             QStringLiteral("зона  ").repeated(1 << 17) + QStringLiteral("конец -");
        const QString cleaned = cleanEventText(text);
        QVERIFY(cleaned.startsWith(QStringLiteral("зона зона ")));
        QVERIFY(cleaned.endsWith(QStringLiteral("зона конец")));
        // Each of the 131,072 repeats keeps four letters and one blank, and "конец" adds five:
        // 655,365 characters.
        QCOMPARE(cleaned.size(), qsizetype(5 * (1 << 17) + 5));
    }
};

ZT_TEST_MAIN(CleanEventTextTest)

#include "CleanEventTextTest.moc"
