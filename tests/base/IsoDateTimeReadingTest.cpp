/*
 * Checks three readers of ISO date-time text, parseIsoDateTime, isoDateTimeMsecs and
 * knownIsoInstant, against QDateTime and against each other. Each row gives a text, a reference
 * spelling for QDateTime::fromString and whether knownIsoInstant has to answer. A row without a
 * reference must be refused by all three. The time zone is set before the first row and put back
 * after the last, because texts without an offset are read as local time.
 */
#include "base/IsoInstant.h"
#include "base/TimeTexts.h"
#include "support/TestMain.h"

#include <QtCore/QDateTime>

using namespace zt;

// Date-time texts read by hand against QDateTime's own reading, in a zone with daylight time so
// that local times near its changes are among them.
class IsoDateTimeReadingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the data function and the rows, so each local time below is read in the
    // zone set here. The old value has to be saved before it is overwritten.
    void initTestCase()
    {
        m_zone = qgetenv("TZ");
        // qgetenv gives an empty array both for an unset and for an empty variable; the flag keeps
        // the two apart for the restore.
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

    void textsReadAsQDateTimeReadsThem_data()
    {
        QTest::addColumn<QString>("text");
        // What QDateTime::fromString reads as the same time (Qt::ISODateWithMs); empty where the
        // text names no time.
        QTest::addColumn<QString>("reference");
        // Whether the instant is known without a QDateTime.
        QTest::addColumn<bool>("known");
        // For texts QDateTime reads correctly as they stand: the text is its own reference.
        const auto same = [](const char* name, const char* text, bool known) {
            QTest::newRow(name) << QString::fromLatin1(text) << QString::fromLatin1(text) << known;
        };
        // For spellings checked through another form of the same time, which is given as the
        // reference.
        const auto as = [](const char* name, const char* text, const char* reference, bool known) {
            QTest::newRow(name) << QString::fromLatin1(text) << QString::fromLatin1(reference)
                                << known;
        };
        // The empty reference marks the text as one that has to be refused.
        const auto none = [](const char* name, const char* text) {
            QTest::newRow(name) << QString::fromLatin1(text) << QString() << false;
        };
        same("Z with milliseconds", "2024-05-01T10:20:30.123Z", true);
        same("Z without milliseconds", "2024-05-01T10:20:30Z", true);
        as("lower-case z", "2024-05-01T10:20:30z", "2024-05-01T10:20:30Z", true);
        as("a space before Z", "2024-05-01T10:20:30 Z", "2024-05-01T10:20:30Z", true);
        same("offset with milliseconds", "2024-05-01T10:20:30.5+03:00", true);
        same("negative offset", "2024-05-01T10:20:30-01:30", true);
        as("offset without colon", "2024-05-01T10:20:30-0130", "2024-05-01T10:20:30-01:30", true);
        as("offset of hours alone", "2024-05-01T10:20:30+05", "2024-05-01T10:20:30+05:00", true);
        // Fourteen hours is the limit and is itself allowed, in both directions; one minute more
        // is refused below.
        same("the widest offset east", "2024-05-01T10:00:00+14:00", true);
        same("the widest offset west", "2024-05-01T10:00:00-14:00", true);
        none("an offset beyond any zone's", "2024-05-01T10:00:00+14:01");
        none("offset minutes past 59", "2024-05-01T10:00:00+03:60");
        same("local with milliseconds", "2024-05-01T10:20:30.123", true);
        same("local without milliseconds", "2024-05-01T10:20:30", true);
        same("local in winter", "2024-01-15T08:00:00", true);
        as("local minutes only", "2024-05-01T10:20", "2024-05-01T10:20:00", true);
        // Digits past the third are dropped, not rounded: .123987 gives 123 ms, not 124.
        as("microseconds are cut", "2024-05-01T10:20:30.123987", "2024-05-01T10:20:30.123", true);
        as("one fraction digit", "2024-05-01T10:20:30.5Z", "2024-05-01T10:20:30.500Z", true);
        // The digits are a decimal fraction, not a count of milliseconds: ",25" is 250 ms.
        as("a comma before the fraction", "2024-05-01T10:20:30,25", "2024-05-01T10:20:30.250",
           true);
        as("basic form", "20240501T102030", "2024-05-01T10:20:30", true);
        as("basic form with Z", "20240501T102030Z", "2024-05-01T10:20:30Z", true);
        as("basic offset", "20240501T102030+0300", "2024-05-01T10:20:30+03:00", true);
        as("a space for T", "2024-05-01 10:20:30", "2024-05-01T10:20:30", true);
        as("a date alone", "2024-05-01", "2024-05-01T00:00:00", true);
        as("a basic date alone", "20240501", "2024-05-01T00:00:00", true);
        // A line break at the end is accepted, unlike the trailing space and the leading space
        // among the refused texts below.
        as("a line break at the end", "2024-05-01T10:20:30Z\n", "2024-05-01T10:20:30Z", true);
        // Near a change of offset the local time is left to QDateTime, gaps and folds alike.
        same("in the spring gap", "2024-03-31T02:30:00", false);
        same("just after the spring gap", "2024-03-31T03:00:00", false);
        // 02:30 exists just once on this day, yet it is left to QDateTime: the margin around a
        // change reaches at least a day back. A week away, as in the next row, the instant is
        // known again.
        same("the day before the spring change", "2024-03-30T02:30:00", false);
        same("a week before the spring change", "2024-03-24T02:30:00", true);
        // Berlin's clocks go from 03:00 back to 02:00 on this date, so 02:30 happens twice, at
        // +02:00 and at +01:00.
        same("in the autumn fold", "2024-10-27T02:30:00", false);
        same("a week after the autumn change", "2024-11-03T02:30:00", true);
        // The limits on years concern local times only; the same moment with a Z is known, as the
        // row after next shows.
        same("before 1970", "1969-07-20T20:17:00", false);
        same("after 2037", "2038-06-01T12:00:00", false);
        same("before 1970 with Z", "1969-07-20T20:17:00Z", true);
        none("empty", "");
        none("words", "yesterday");
        none("month 13", "2024-13-01T00:00:00Z");
        none("hour 25", "2024-05-01T25:00:00Z");
        none("minute 60", "2024-05-01T10:60:00");
        none("30 February", "2024-02-30");
        // QDate has no year 0, so there is no date to return.
        none("year 0", "0000-01-01");
        none("a zone without a time", "2024-05-01Z");
        none("one digit of minutes", "2024-05-01T10:2");
        none("a fraction without digits", "2024-05-01T10:20:30.");
        none("a T without a time", "2024-05-01T");
        none("trailing words", "2024-05-01T10:20:30Z later");
        none("a leading space", " 2024-05-01T10:20:30Z");
        none("a trailing space", "2024-05-01T10:20:30 ");
    }
    void textsReadAsQDateTimeReadsThem()
    {
        QFETCH(QString, text);
        QFETCH(QString, reference);
        QFETCH(bool, known);
        const std::optional<QDateTime> parsed = parseIsoDateTime(text);
        const std::optional<IsoInstant> instant = knownIsoInstant(text);
        // No reference means no time: each of the three readers has to come back empty.
        if (reference.isEmpty()) {
            QVERIFY2(!parsed, qPrintable(parsed ? parsed->toString(Qt::ISODateWithMs) : ""));
            QVERIFY(!instant);
            QCOMPARE(isoDateTimeMsecs(text), std::nullopt);
            return;
        }
        const QDateTime expected = QDateTime::fromString(reference, Qt::ISODateWithMs);
        QVERIFY(parsed);
        // Validity is compared rather than demanded, since a local time inside the spring gap may
        // give an invalid QDateTime. The fields are compared only when there is a valid time to
        // compare.
        QCOMPARE(parsed->isValid(), expected.isValid());
        // Only local or not local is compared here; the offset itself is checked below.
        QCOMPARE(parsed->timeSpec() == Qt::LocalTime, expected.timeSpec() == Qt::LocalTime);
        if (expected.isValid()) {
            QCOMPARE(parsed->toMSecsSinceEpoch(), expected.toMSecsSinceEpoch());
            QCOMPARE(parsed->offsetFromUtc(), expected.offsetFromUtc());
            QCOMPARE(parsed->date(), expected.date());
            QCOMPARE(parsed->time(), expected.time());
        }
        // Checked both ways: an instant given for a row marked as not known is a failure as well.
        QCOMPARE(bool(instant), known);
        if (instant) {
            // The instant has to carry the same facts as the QDateTime. For 2024-05-01T10:20:30 in
            // Berlin that is local, an offset of 7200 seconds and daylight time.
            QCOMPARE(instant->msecs, parsed->toMSecsSinceEpoch());
            QCOMPARE(instant->local, parsed->timeSpec() == Qt::LocalTime);
            QCOMPARE(instant->offsetSeconds, parsed->offsetFromUtc());
            QCOMPARE(instant->daylightTime, parsed->isDaylightTime());
        }
        // The milliseconds must be there even when no instant is known, as for local times before
        // 1970.
        QCOMPARE(isoDateTimeMsecs(text), std::optional<qint64>(parsed->toMSecsSinceEpoch()));
    }

private:
    QByteArray m_zone;
    bool m_hadZone = false;
};

ZT_TEST_MAIN(IsoDateTimeReadingTest)
#include "IsoDateTimeReadingTest.moc"
