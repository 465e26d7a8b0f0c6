/*
 * Checks how texts turn into instants and how instants read back as clocks: ISO and epoch dates on
 * one side, an elapsed time and a countdown on the other. Qt Test runs a slot once for each row of
 * its _data partner, and QFETCH picks the row's columns by name. The parsing tests compare
 * milliseconds since the epoch, with one marker value for texts that must be refused. The clock
 * tests pass kNow as the present, so their rows are offsets from that fixed instant.
 */
#include "base/TimeTexts.h"
#include "support/TestMain.h"

#include <QtCore/QTimeZone>

using namespace zt;

namespace {

const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1'700'000'000);

// The text must carry its own zone, as in a final Z: Qt reads an ISO text without one as local
// time.
qint64 utcMs(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs).toMSecsSinceEpoch();
}

// Uses the zone of the machine that runs the test, so rows built with it hold in any zone.
qint64 localMs(QDate date, QTime time)
{
    return QDateTime(date, time).toMSecsSinceEpoch();
}

// An ISO text of the instant that many milliseconds away from kNow.
QString isoFromNow(qint64 ms)
{
    // UTC puts a Z at the end, so the text names one instant in any zone, and the milliseconds
    // survive: -1'999 gives 2023-11-14T22:13:18.001Z.
    return kNow.addMSecs(ms).toUTC().toString(Qt::ISODateWithMs);
}

} // namespace

class TimeTextsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void isoDateTimesAreRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("expectedMs");
        // Marks a row whose text must be refused. Zero would not do, since it is a real instant,
        // the epoch itself.
        const qint64 none = std::numeric_limits<qint64>::min();
        QTest::newRow("UTC") << "2024-05-01T10:20:30Z" << utcMs("2024-05-01T10:20:30Z");
        QTest::newRow("offset and a fraction")
            << "2024-05-01T10:20:30.5+03:00" << utcMs("2024-05-01T07:20:30.500Z");
        // A negative offset is added to reach UTC: 10:20:30 plus 1:30 is 11:50:30.
        QTest::newRow("offset without colon")
            << "2024-05-01T10:20:30-0130" << utcMs("2024-05-01T11:50:30Z");
        // Rounding would give .124 here, so this row tells cutting from rounding.
        QTest::newRow("microseconds are cut to milliseconds")
            << "2024-05-01T10:20:30.123987Z" << utcMs("2024-05-01T10:20:30.123Z");
        QTest::newRow("basic form") << "20240501T102030Z" << utcMs("2024-05-01T10:20:30Z");
        QTest::newRow("space for T, local")
            << "2024-05-01 10:20:30" << localMs(QDate(2024, 5, 1), QTime(10, 20, 30));
        QTest::newRow("minutes only") << "2024-05-01T10:20Z" << utcMs("2024-05-01T10:20:00Z");
        QTest::newRow("date alone is local midnight")
            << "2024-05-01" << localMs(QDate(2024, 5, 1), QTime(0, 0));
        QTest::newRow("empty") << "" << none;
        QTest::newRow("words") << "yesterday" << none;
        QTest::newRow("month 13") << "2024-13-01T00:00:00Z" << none;
        QTest::newRow("hour 25") << "2024-05-01T25:00:00Z" << none;
        // 2024 is a leap year, so even its February ends at 29.
        QTest::newRow("30 February") << "2024-02-30T00:00:00Z" << none;
        QTest::newRow("the widest offset a zone has")
            << "2024-05-01T10:00:00+14:00" << utcMs("2024-04-30T20:00:00Z");
        // With the row above, this puts the limit between 14 and 15 hours.
        QTest::newRow("an offset beyond any zone's") << "2024-05-01T10:00:00+15:00" << none;
        // Sixty minutes are refused, not carried over into +04:00.
        QTest::newRow("offset minutes past 59") << "2024-05-01T10:00:00+03:60" << none;
        QTest::newRow("trailing words") << "2024-05-01T10:20:30Z later" << none;
        QTest::newRow("leading space") << " 2024-05-01T10:20:30Z" << none;
    }
    void isoDateTimesAreRead()
    {
        QFETCH(QString, text);
        QFETCH(qint64, expectedMs);
        const auto parsed = parseIsoDateTime(text);
        if (expectedMs == std::numeric_limits<qint64>::min()) {
            // On failure this shows what the text was read as; the inner check keeps an empty
            // result from being dereferenced.
            QVERIFY2(!parsed, qPrintable(parsed ? parsed->toString(Qt::ISODateWithMs) : ""));
            return;
        }
        QVERIFY(parsed);
        QCOMPARE(parsed->toMSecsSinceEpoch(), expectedMs);
    }

    void epochOrIsoDatesAreRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("expectedMs");
        const qint64 none = std::numeric_limits<qint64>::min();
        QTest::newRow("seconds") << "1700000000" << 1'700'000'000'000LL;
        // The unit is chosen by size. 100'000'000'000 still counts as seconds and is multiplied by
        // 1000; the next number up is taken as milliseconds unchanged.
        QTest::newRow("the largest count of seconds") << "100000000000" << 100'000'000'000'000LL;
        QTest::newRow("one more is milliseconds") << "100000000001" << 100'000'000'001LL;
        QTest::newRow("milliseconds") << "1700000000123" << 1'700'000'000'123LL;
        QTest::newRow("before the epoch") << "-5" << -5'000LL;
        QTest::newRow("ISO") << "2024-05-01T10:20:30Z" << utcMs("2024-05-01T10:20:30Z");
        QTest::newRow("empty") << "" << none;
        QTest::newRow("digits and letters") << "12abc" << none;
        QTest::newRow("hexadecimal is no decimal") << "0x1F" << none;
        // Twenty nines do not fit a qint64, so the number is refused and not clamped.
        QTest::newRow("too large for any count") << "99999999999999999999" << none;
    }
    void epochOrIsoDatesAreRead()
    {
        QFETCH(QString, text);
        QFETCH(qint64, expectedMs);
        const auto parsed = parseEpochOrIsoDate(text);
        if (expectedMs == std::numeric_limits<qint64>::min()) {
            QVERIFY(!parsed);
            return;
        }
        QVERIFY(parsed);
        QCOMPARE(parsed->toMSecsSinceEpoch(), expectedMs);
        // Equal milliseconds would not show the zone, so it is checked apart: even a text ending
        // in Z comes back in local time.
        QCOMPARE(parsed->timeSpec(), Qt::LocalTime);
    }

    void elapsedTimeReadsAsAClock_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<bool>("ticking");
        QTest::newRow("29 s") << isoFromNow(-29'000) << "00:00:29" << false << true;
        QTest::newRow("30 s turns to warning") << isoFromNow(-30'000) << "00:00:30" << true << true;
        QTest::newRow("part seconds are cut") << isoFromNow(-1'999) << "00:00:01" << false << true;
        // A start after the present is held at zero and goes on ticking, so a clock that runs
        // slightly behind shows no negative time.
        QTest::newRow("in the future") << isoFromNow(5'000) << "00:00:00" << false << true;
        QTest::newRow("hours are not capped")
            << isoFromNow(-(123LL * 3600 + 4 * 60 + 5) * 1000) << "123:04:05" << true << true;
        QTest::newRow("empty") << ""
                               << "—" << false << false;
        QTest::newRow("unreadable") << "soon"
                                    << "—" << false << false;
        // The countdown below does accept epoch numbers; this reading takes ISO texts alone.
        QTest::newRow("epoch numbers are no ISO") << "1700000000"
                                                  << "—" << false << false;
    }
    void elapsedTimeReadsAsAClock()
    {
        QFETCH(QString, start);
        QFETCH(QString, text);
        QFETCH(bool, warning);
        QFETCH(bool, ticking);
        QCOMPARE(readElapsed(start, kNow), (ElapsedReading{text, warning, ticking}));
    }

    void sleepCountdownReadsTheTimeLeft_data()
    {
        QTest::addColumn<QString>("until");
        QTest::addColumn<QString>("text");
        QTest::newRow("59 min 59 s") << isoFromNow(3'599'000) << "59:59";
        // The hours appear from exactly 3'600 s on; one second less is still minutes and seconds.
        QTest::newRow("one hour") << isoFromNow(3'600'000) << "1:00:00";
        QTest::newRow("part seconds are cut") << isoFromNow(3'599'999) << "59:59";
        QTest::newRow("minutes keep two digits") << isoFromNow(545'000) << "09:05";
        // 3'723 s is 1 h, 2 min and 3 s; the minutes keep their zero behind the hours.
        QTest::newRow("hours without leading zero") << isoFromNow(3'723'000) << "1:02:03";
        QTest::newRow("more than a day") << isoFromNow(26LL * 3'600'000) << "26:00:00";
        QTest::newRow("at the end") << isoFromNow(0) << "00:00";
        QTest::newRow("the last part-second") << isoFromNow(-500) << "00:00";
        QTest::newRow("after the end") << isoFromNow(-3'600'000) << "00:00";
        QTest::newRow("epoch seconds") << QString::number(kNow.toSecsSinceEpoch() + 65) << "01:05";
        // About 1.7 million million is past the limit for seconds, so it is read as milliseconds,
        // two hours ahead of kNow.
        QTest::newRow("epoch milliseconds")
            << QString::number(kNow.toMSecsSinceEpoch() + 7'200'000) << "2:00:00";
        QTest::newRow("empty") << ""
                               << "—";
        QTest::newRow("unreadable") << "tomorrow"
                                    << "—";
    }
    void sleepCountdownReadsTheTimeLeft()
    {
        QFETCH(QString, until);
        QFETCH(QString, text);
        QCOMPARE(sleepCountdownText(until, kNow), text);
    }
};

ZT_TEST_MAIN(TimeTextsTest)
#include "TimeTextsTest.moc"
