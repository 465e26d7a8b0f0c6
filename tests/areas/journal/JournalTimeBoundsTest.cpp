/*
 * Checks which journal entries a date and time range lets through, with the zone forced to
 * Europe/Berlin for the whole run. Every row fills a JournalState, reads its bounds once and asks
 * them twice: with the parsed QDateTime and with the raw creation text. Both answers must equal
 * the expected one, so the text route cannot drift from the QDateTime route. initTestCase() has to
 * set the zone before any row runs, and cleanupTestCase() puts the former environment back.
 */
#include "areas/journal/JournalTimeBounds.h"
#include "areas/journal/JournalState.h"
#include "base/TimeTexts.h"
#include "support/TestMain.h"

using namespace zt;

// A creation text is admitted by the range as its QDateTime is, whether or not its instant is
// read without one; in a zone with daylight time, so that bounds and entries near its changes
// are among the rows.
class JournalTimeBoundsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_zone = qgetenv("TZ");
        // qgetenv() gives an empty array both for an empty TZ and for one that is not set, so the
        // difference is kept apart for the clean-up.
        m_hadZone = qEnvironmentVariableIsSet("TZ");
        qputenv("TZ", "Europe/Berlin");
    }
    void cleanupTestCase()
    {
        if (m_hadZone)
            qputenv("TZ", m_zone);
        else
            qunsetenv("TZ");
    }

    void createDatesAreAdmittedAsTheirTimes_data()
    {
        QTest::addColumn<QString>("fromDate");
        QTest::addColumn<QString>("fromTime");
        QTest::addColumn<QString>("toDate");
        QTest::addColumn<QString>("toTime");
        QTest::addColumn<QString>("created");
        QTest::addColumn<bool>("admitted");
        // Takes plain C strings so that a row stays short. They are read as Latin-1, so rows must
        // keep to that range.
        const auto row = [](const char* name, const char* from, const char* fromTime,
                            const char* to, const char* toTime, const char* created,
                            bool admitted) {
            QTest::newRow(name) << QString::fromLatin1(from) << QString::fromLatin1(fromTime)
                                << QString::fromLatin1(to) << QString::fromLatin1(toTime)
                                << QString::fromLatin1(created) << admitted;
        };
        row("local inside", "2024-05-01", "00:00", "2024-05-07", "23:59", "2024-05-03T10:00:00",
            true);
        // The start is inclusive: 08:30:00 is in, and in the next row one millisecond less is out.
        row("local at the start", "2024-05-01", "08:30", "2024-05-07", "23:59",
            "2024-05-01T08:30:00", true);
        row("local just before the start", "2024-05-01", "08:30", "2024-05-07", "23:59",
            "2024-05-01T08:29:59.999", false);
        // The end is given in minutes but covers its whole minute: with 18:15, 18:15:59 is in and
        // 18:16:00 is out.
        row("local in the end's last minute", "2024-05-01", "00:00", "2024-05-07", "18:15",
            "2024-05-07T18:15:59", true);
        row("local past the end's minute", "2024-05-01", "00:00", "2024-05-07", "18:15",
            "2024-05-07T18:16:00", false);
        // Berlin is two hours ahead of UTC in May, so 06:00:00Z is 08:00 local, exactly the start.
        // One second earlier, in the next row, is 07:59:59 local and out.
        row("UTC inside by its instant", "2024-05-01", "08:00", "2024-05-07", "23:59",
            "2024-05-01T06:00:00Z", true);
        row("UTC before by its instant", "2024-05-01", "08:00", "2024-05-07", "23:59",
            "2024-05-01T05:59:59Z", false);
        // 23:30 at -01:00 is 00:30 UTC on 8 May, or 02:30 in Berlin. Comparing the written digits
        // alone would wrongly admit it.
        row("offset past the end by its instant", "2024-05-01", "00:00", "2024-05-07", "23:59",
            "2024-05-07T23:30:00-01:00", false);
        row("a range across the spring change", "2024-03-28", "00:00", "2024-04-03", "23:59",
            "2024-03-31T12:00:00", true);
        // A wall-clock time the zone skips is no time, and no range holds it.
        row("in the spring gap", "2024-03-28", "00:00", "2024-04-03", "23:59",
            "2024-03-31T02:30:00", false);
        // Clocks go back from 03:00 to 02:00 on this day, so 02:30 and 02:45 both occur twice.
        // Bound and entry must be resolved to the same pass for the order to hold.
        row("a start in the autumn fold", "2024-10-27", "02:30", "2024-11-03", "23:59",
            "2024-10-27T02:45:00", true);
        // Start and entry have different UTC offsets, +2 and +1. The next row swaps the seasons,
        // so one offset used for both bounds and entries is not enough.
        row("winter entry, summer start", "2024-10-20", "12:00", "2024-11-10", "23:59",
            "2024-11-05T11:00:00", true);
        row("summer entry, winter end", "2024-10-20", "12:00", "2024-11-10", "10:00",
            "2024-10-21T11:00:00", true);
        // What cannot be read does not filter: an entry with an unreadable time stays in the list,
        // unlike the time in the spring gap, which is rejected. The same holds for an unreadable
        // start in the next row.
        row("an unreadable entry time", "2024-05-01", "00:00", "2024-05-07", "23:59", "soon", true);
        row("an unreadable start", "garbage", "00:00", "2024-05-07", "23:59", "2024-05-03T10:00:00",
            true);
    }
    void createDatesAreAdmittedAsTheirTimes()
    {
        QFETCH(QString, fromDate);
        QFETCH(QString, fromTime);
        QFETCH(QString, toDate);
        QFETCH(QString, toTime);
        QFETCH(QString, created);
        QFETCH(bool, admitted);
        JournalState state;
        state.fromDate = fromDate;
        state.fromTime = fromTime;
        state.toDate = toDate;
        state.toTime = toTime;
        // Keeps the end at toDate. The day passed to read() below is later than most of the ends,
        // so an end that followed it would admit the rows expected to fall past theirs.
        state.endFollowsToday = false;
        const JournalTimeBounds bounds = JournalTimeBounds::read(state, QDate(2024, 12, 1));
        // The parsed time is checked first, so a failure here points at the range itself, and one
        // on the next line alone points at the reading of the text.
        QCOMPARE(bounds.admits(parseIsoDateTime(created)), admitted);
        QCOMPARE(bounds.admitsCreateDate(created), admitted);
    }

private:
    QByteArray m_zone;
    bool m_hadZone = false;
};

ZT_TEST_MAIN(JournalTimeBoundsTest)
#include "JournalTimeBoundsTest.moc"
