/*
 * Checks how long texts are made to fit: cutToRoom shortens a text to a number of UTF-16 units,
 * breakableText puts invisible breaks into long runs, and roomText is expected to do both.
 * Expected texts are spelled out for short inputs, while the megabyte word is checked by its
 * properties.
 */
#include "base/TextRoom.h"
#include "support/TestMain.h"

using namespace zt;

namespace {

// The zero-width space: a line may break there, but nothing is drawn.
const QChar kBreak(0x200B);
const QString kEllipsis(QChar(0x2026));
// "𝔸", one character in two halves.
const QString kPair = QString::fromUtf16(u"\U0001D538");

// The lengths of the runs between spaces and breaks.
QList<qsizetype> runLengths(const QString& text)
{
    QList<qsizetype> lengths;
    qsizetype run = 0;
    for (const QChar c : text) {
        // isSpace() does not count U+200B as a space, so the break is tested for separately.
        if (c.isSpace() || c == kBreak) {
            lengths.append(run);
            run = 0;
        } else {
            ++run;
        }
    }
    // The last run has no separator after it and is added here; an empty text gives a single 0.
    lengths.append(run);
    return lengths;
}

} // namespace

class TextRoomTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aTextIsCutToItsRoom_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fits") << "Abay St 5" << 20 << "Abay St 5";
        QTest::newRow("exactly the room") << "abcde" << 5 << "abcde";
        // The ellipsis takes one unit of the room, which leaves four for letters.
        QTest::newRow("one over") << "abcdef" << 5 << "abcd" + kEllipsis;
        QTest::newRow("empty") << "" << 5 << "";
        // Four units would be "abc" and the first half of the pair. The half is dropped as well,
        // so the result is 4 units long in a room of 5.
        QTest::newRow("a pair at the cut goes whole")
            << "abc" + kPair + "defg" << 5 << "abc" + kEllipsis;
        QTest::newRow("a pair before the cut stays")
            << "ab" + kPair + "defg" << 5 << "ab" + kPair + kEllipsis;
    }

    void aTextIsCutToItsRoom()
    {
        QFETCH(QString, text);
        QFETCH(int, room);
        QFETCH(QString, expected);
        const QString cut = cutToRoom(text, room);
        QCOMPARE(cut, expected);
        QVERIFY(cut.size() <= room);
    }

    void onlyRunsLongerThanAWordGetBreaks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Forty units is the longest run left whole. At 41 the run is split into chunks of 20,
        // which gives 20, 20 and 1.
        const QString word40(40, u'x');
        QTest::newRow("words") << "Almaty, Abay St 150/230, flat 12"
                               << "Almaty, Abay St 150/230, flat 12";
        QTest::newRow("a run as long as a word") << word40 << word40;
        QTest::newRow("one longer")
            << QString(41, u'x') << QString(20, u'x') + kBreak + QString(20, u'x') + kBreak + "x";
        // The short word beside the long run keeps its letters together.
        QTest::newRow("only the long run") << QString(30, u'a') + " " + QString(45, u'b')
                                           << QString(30, u'a') + " " + QString(20, u'b') + kBreak +
                                                  QString(20, u'b') + kBreak + QString(5, u'b');
        // A break after 20 units would fall between the halves, so it moves behind the pair and
        // the first chunk is 21 units long.
        QTest::newRow("a pair is not parted")
            << QString(19, u'x') + kPair + QString(30, u'x')
            << QString(19, u'x') + kPair + kBreak + QString(20, u'x') + kBreak + QString(10, u'x');
        // The accent belongs to the twentieth letter, so the break waits until after it.
        QTest::newRow("nor a mark from its letter")
            << QString(20, u'e') + QChar(0x0301) + QString(30, u'e')
            << QString(20, u'e') + QChar(0x0301) + kBreak + QString(20, u'e') + kBreak +
                   QString(10, u'e');
    }

    void onlyRunsLongerThanAWordGetBreaks()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const QString broken = breakableText(text);
        QCOMPARE(broken, expected);
        // Taking the breaks out must give back the input: nothing else may be added or lost.
        QCOMPARE(QString(broken).remove(kBreak), text);
    }

    // A megabyte in one word: what a panel shows is its room, in chunks a line can break.
    void aMegabyteWordFitsItsRoomInChunks()
    {
        const QString word(1 << 20, u'w');
        const QString shown = roomText(word, text_room::panel);
        // Without its breaks the shown text equals the plain cut, so the breaks come on top of the
        // room and do not use it up.
        QCOMPARE(QString(shown).remove(kBreak), cutToRoom(word, text_room::panel));
        // The word has no pairs or accents to stretch a chunk, so 20 is a strict limit here.
        for (const qsizetype run : runLengths(shown))
            QVERIFY2(run <= 20, qPrintable(QString::number(run)));
    }
};

ZT_TEST_MAIN(TextRoomTest)
#include "TextRoomTest.moc"
