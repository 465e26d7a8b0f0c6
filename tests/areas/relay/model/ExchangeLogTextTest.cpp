/*
 * Checks how exchange log entries become text for the clipboard. Table rows pin down which
 * characters are written out as hex and how several entries are joined, and a last test runs 500
 * binary frames through the same path. The entries are built by one helper with a fixed date, hour
 * and minute, so the expected texts can be spelled out exactly.
 */
#include "areas/relay/model/ExchangeLogText.h"
#include "areas/relay/channel/FrameHex.h"
#include "support/TestMain.h"

using namespace zt;

namespace exchange_log_text_test {

// The second has to stay within 0 to 59, or QTime is invalid. A count of 1, the default, leaves
// the text without a repeat mark.
ExchangeLogEntry line(int second, const QString& receiver, const QString& text, int count = 1)
{
    return ExchangeLogEntry{QDateTime(QDate(2024, 5, 1), QTime(9, 5, second)), receiver, text,
                            false, count};
}

struct Lines
{
    QList<ExchangeLogEntry> newestFirst;
};

// Category Other_Control covers C0, delete and C1. U+2028 and U+2029 have separator categories of
// their own, so they are compared by value.
bool holdsControlCharacter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
               c == QChar::ParagraphSeparator;
    });
}

} // namespace exchange_log_text_test

Q_DECLARE_METATYPE(exchange_log_text_test::Lines)

using namespace exchange_log_text_test;

class ExchangeLogTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesControlCharactersOut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "→ 5011 18 1234E13001005"
                               << "→ 5011 18 1234E13001005";
        // The form is made of printable characters, so text that already holds it passes through
        // unchanged instead of being written out twice.
        QTest::newRow("the engine's hex form stays") << "← <0x06> ×3"
                                                     << "← <0x06> ×3";
        QTest::newRow("line feed") << "No connection:\nrefused"
                                   << "No connection:<0x0a>refused";
        QTest::newRow("CR LF") << "a\r\nb"
                               << "a<0x0d><0x0a>b";
        QTest::newRow("tab and bell") << QString("a\tb\x07") << "a<0x09>b<0x07>";
        // The NUL comes from a QChar because a C string literal would end at it.
        QTest::newRow("nul") << QString(QChar(0)) + "x"
                             << "<0x00>x";
        QTest::newRow("delete and C1") << QString("\x7f") + QChar(0x85) << "<0x7f><0x85>";
        // A code above 0xff is written with four digits, where the others take two.
        QTest::newRow("line separator") << QString("a") + QChar(0x2028) + "b"
                                        << "a<0x2028>b";
        QTest::newRow("Cyrillic and Kazakh stay") << "Пульт «Әлем» қосылды"
                                                  << "Пульт «Әлем» қосылды";
    }

    void writesControlCharactersOut()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(visibleLogText(text), shown);
    }

    // Oldest first, CR LF between lines and none after the last, the repeat mark only from two.
    void copiesTheLogOldestFirst_data()
    {
        QTest::addColumn<Lines>("log");
        QTest::addColumn<QString>("copied");
        QTest::newRow("empty") << Lines{} << "";
        QTest::newRow("one line") << Lines{{line(7, "Пульт 1", "Channel opened")}}
                                  << "09:05:07  Пульт 1  Channel opened";
        QTest::newRow("newest shown first, copied last")
            << Lines{{line(9, "B", "← <0x06>", 3), line(8, "A", "→ frame"),
                      line(7, "A", "Connecting…")}}
            << "09:05:07  A  Connecting…\r\n09:05:08  A  → frame\r\n09:05:09  B  ← <0x06> ×3";
        // The receiver name is written out like the text; a raw line feed in it would split one
        // entry into two lines.
        QTest::newRow("control characters in a name and a text")
            << Lines{{line(8, "Пульт\n2", "Send error: broken\r\npipe"), line(7, "A", "ok")}}
            << "09:05:07  A  ok\r\n09:05:08  Пульт<0x0a>2  Send error: broken<0x0d><0x0a>pipe";
    }

    void copiesTheLogOldestFirst()
    {
        QFETCH(Lines, log);
        QFETCH(QString, copied);
        QCOMPARE(exchangeLogClipboardText(log.newestFirst), copied);
    }

    // A full log of binary replies: one line each, every byte that is not printable as the hex
    // form, nothing between the lines but CR LF.
    void copiesAFullLogOfBinaryFramesWithoutControlCharacters()
    {
        QList<ExchangeLogEntry> log;
        for (int i = 0; i < 500; ++i) {
            // 13 and 256 share no factor, so the 64 bytes of a frame all differ, and the step of 7
            // per frame moves the start through every byte value. Frame 0 begins 0, 13, 26, so a
            // raw CR is there at once.
            QByteArray frame;
            for (int b = 0; b < 64; ++b)
                frame.append(char((i * 7 + b * 13) % 256));
            // The seconds wrap every 60 entries, so the times are not in order. Only reversing the
            // list gives the expected ends; sorting by time would not.
            log.append(line(i % 60, "Пульт", QStringLiteral("← ") + formatFrameHex(frame)));
        }
        const QString copied = exchangeLogClipboardText(log);
        // The count of 500 also fails on a CR LF left inside a frame or added after the last line.
        const QStringList lines = copied.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 500);
        // A lone CR or LF survives the split and is caught here.
        for (const QString& copiedLine : lines)
            QVERIFY2(!holdsControlCharacter(copiedLine), qPrintable(copiedLine));
        QCOMPARE(lines.first(), log.last().toString());
        QCOMPARE(lines.last(), log.first().toString());
    }
};

ZT_TEST_MAIN(ExchangeLogTextTest)
#include "ExchangeLogTextTest.moc"
