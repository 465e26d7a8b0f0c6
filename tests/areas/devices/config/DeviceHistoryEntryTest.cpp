/*
 * Reads single event history entries from JSON and checks the time, the warning, the descriptive
 * fields and the severity tone taken from them. Most tests are tables: a _data slot adds rows, and
 * the slot of the same name runs once for each. Two settings are shared by the whole process, the
 * TZ variable and the current texts. They are set before the first test and must hold while the
 * times are read, since the expected clocks are local and the expected warning is English. A test
 * that switches the language therefore has to switch it back.
 */
#include "areas/devices/config/DeviceHistoryEntry.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

#include <QtCore/QJsonDocument>
#include <QtTest/QTest>

using namespace zt;

// Lets the enum be stored in a QVariant, as a test column requires. The macro has to stand outside
// any namespace, hence the qualified name.
Q_DECLARE_METATYPE(zt::SeverityTone)

namespace device_history_entry_test {

// Text that does not parse gives a null document and so an empty object. A typing error in a row
// would then look like an entry without keys.
QJsonObject entryOf(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

// Must equal the English text word for word, and is only the right expectation while AppTextsEn is
// current.
const QString kNotSynchronised = QStringLiteral("The device time is not synchronised");

} // namespace device_history_entry_test

using namespace device_history_entry_test;

// How a device's event history entry is read: its time in every form a device writes one,
// the fields from their alternative keys, and the tone of its severity. The local zone is fixed
// at three hours east of UTC, without daylight time.
class DeviceHistoryEntryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Read before the variable is overwritten, so that cleanupTestCase can put it back.
        m_zone = qgetenv("TZ");
        // An unset variable and an empty one both read as an empty array, so this flag keeps them
        // apart.
        m_hadZone = qEnvironmentVariableIsSet("TZ");
        // The sign in the Etc zones is reversed: GMT-3 lies three hours ahead of UTC, so 10:00 UTC
        // is 13:00 here.
        qputenv("TZ", "Etc/GMT-3");
        setCurrentTexts(AppTextsEn);
    }
    void cleanupTestCase()
    {
        // A variable that was not set is removed again, because an empty TZ does not mean the same
        // as none.
        if (m_hadZone)
            qputenv("TZ", m_zone);
        else
            qunsetenv("TZ");
        setCurrentTexts(AppTextsRu);
    }

    void theTime_data()
    {
        QTest::addColumn<QByteArray>("entry");
        // Empty for the warning.
        QTest::addColumn<QString>("date");
        // Compared only when the date is not empty, so rows that expect the warning leave it
        // blank.
        QTest::addColumn<QString>("clock");
        // 2024-05-01 10:00:00 UTC is 13:00:00 here.
        QTest::newRow("milliseconds") << QByteArray(R"({"ts":1714557600000})") << "01.05.2024"
                                      << "13:00:00";
        // The same instant as the row before, with a value a thousand times smaller. The entry
        // does not name the unit, so it has to follow from the size of the number.
        QTest::newRow("seconds") << QByteArray(R"({"createdAt":1714557600})") << "01.05.2024"
                                 << "13:00:00";
        // Rounding would give 13:00:01.
        QTest::newRow("a fraction of a second is dropped")
            << QByteArray(R"({"createdAt":1714557600.9})") << "01.05.2024"
            << "13:00:00";
        QTest::newRow("digits of milliseconds")
            << QByteArray(R"({"receivedAt":"1714557600000"})") << "01.05.2024"
            << "13:00:00";
        QTest::newRow("digits of seconds with blanks around")
            << QByteArray(R"({"eventTime":"  1714557600 "})") << "01.05.2024"
            << "13:00:00";
        QTest::newRow("ISO in UTC")
            << QByteArray(R"({"timestamp":"2024-05-01T10:00:00Z"})") << "01.05.2024"
            << "13:00:00";
        // 23:45:10 at five hours east is 18:45:10 UTC, which is 21:45:10 at three hours east.
        QTest::newRow("ISO with an offset")
            << QByteArray(R"({"dateTime":"2024-05-01T23:45:10+05:00"})") << "01.05.2024"
            << "21:45:10";
        QTest::newRow("ISO without an offset is local as given")
            << QByteArray(R"({"time":"2024-05-02T08:00:00"})") << "02.05.2024"
            << "08:00:00";
        // 10^9 seconds after 1970 is 01:46:40 UTC on 9 September 2001. One second more and three
        // hours east give 04:46:41.
        QTest::newRow("just above 10^9 seconds")
            << QByteArray(R"({"ts":1000000001})") << "09.09.2001"
            << "04:46:41";
        // Blank text and null both count as unset, so the search goes on to ts.
        QTest::newRow("a blank first key leaves it to a later one")
            << QByteArray(R"({"createdAt":"   ","receivedAt":null,"ts":1714557600000})")
            << "01.05.2024"
            << "13:00:00";
        // "soon" is not blank, so the search ends there and the good ts is not tried.
        QTest::newRow("the first set key decides over a later valid one")
            << QByteArray(R"({"createdAt":"soon","ts":1714557600000})") << QString() << QString();
        // 86400 seconds is 2 January 1970, what a clock counting from its own start would send.
        QTest::newRow("a day after the device started")
            << QByteArray(R"({"time":86400})") << QString() << QString();
        // The lower limit is exclusive: this value is refused, while the row with one second more
        // is accepted.
        QTest::newRow("exactly 10^9 is no date")
            << QByteArray(R"({"ts":1000000000})") << QString() << QString();
        // Digits in a text are held to the same lower limit as a number.
        QTest::newRow("digits of 86400")
            << QByteArray(R"({"ts":"86400"})") << QString() << QString();
        QTest::newRow("a word") << QByteArray(R"({"ts":"soon"})") << QString() << QString();
        QTest::newRow("negative") << QByteArray(R"({"ts":-1714557600000})") << QString()
                                  << QString();
        // Beyond what a 64-bit integer holds, about 9.2 * 10^18. Converting such a double is
        // undefined in C++, so the range has to be checked before any conversion.
        QTest::newRow("10^20") << QByteArray(R"({"ts":1e20})") << QString() << QString();
        // One millisecond past 100 million days from 1970. The value is below 2^53, so a JSON
        // double still holds it exactly.
        QTest::newRow("just beyond the widest date")
            << QByteArray(R"({"ts":8640000000000001})") << QString() << QString();
        QTest::newRow("digits beyond any number")
            << QByteArray(R"({"ts":"999999999999999999999999999999"})") << QString() << QString();
        // The usable number inside is not searched for, and the same goes for the list below.
        QTest::newRow("an object")
            << QByteArray(R"({"createdAt":{"ms":1714557600000}})") << QString() << QString();
        QTest::newRow("a list") << QByteArray(R"({"createdAt":[1714557600000]})") << QString()
                                << QString();
        QTest::newRow("a flag") << QByteArray(R"({"createdAt":true})") << QString() << QString();
        QTest::newRow("a month that is none")
            << QByteArray(R"({"createdAt":"2024-13-01T00:00:00Z"})") << QString() << QString();
        QTest::newRow("no time at all") << QByteArray(R"({"event":"x"})") << QString() << QString();
    }
    void theTime()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, date);
        QFETCH(QString, clock);
        const EntryTime time = readEntryTime(entryOf(entry.constData()));
        // An empty date marks a row that expects the warning.
        if (date.isEmpty()) {
            // The extra parentheses keep the macro from splitting the braces at their commas.
            QCOMPARE(time, (EntryTime{"-", "-", kNotSynchronised}));
            QVERIFY(!time.valid());
        } else {
            // A good time carries an empty warning, so the warning field is checked here as well.
            QCOMPARE(time, (EntryTime{date, clock, QString()}));
            QVERIFY(time.valid());
        }
    }

    // The text is picked when the entry is read, so two reads under different languages differ. A
    // word and a number that is too small lead to the same warning.
    void theWarningIsInTheCurrentLanguage()
    {
        setCurrentTexts(AppTextsKk);
        QCOMPARE(readEntryTime(entryOf(R"({"ts":"soon"})")).warning,
                 QStringLiteral("Құрылғы уақыты синхрондалмаған"));
        setCurrentTexts(AppTextsRu);
        QCOMPARE(readEntryTime(entryOf(R"({"ts":86400})")).warning,
                 QStringLiteral("Время устройства не синхронизировано"));
        // theTime expects the English warning, so English must be current again for any slot that
        // runs after this one.
        setCurrentTexts(AppTextsEn);
    }

    // What is missing shows differently by field: a long dash for the title, a hyphen for
    // partition and zone, and empty text for severity and device.
    void theFields_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("severity");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("partition");
        QTest::addColumn<QString>("zone");
        QTest::newRow("only an event") << QByteArray(R"({"event":"Тест сирены"})") << "Тест сирены"
                                       << ""
                                       << ""
                                       << "-"
                                       << "-";
        // Three title keys are tried before "Дым" is found. The number 2 becomes text, and a null
        // zoneNum is passed over like a blank one.
        QTest::newRow("blank keys pass to the next, the title trimmed")
            << QByteArray(R"({"decodedEvent":"","event":"  ","message":"  Дым  ",
                             "deviceId":" ","device":"n-20","partitionId":"",
                             "partitionNum":2,"zoneNum":null,"zone":"5"})")
            << "Дым"
            << ""
            << "n-20"
            << "2"
            << "5";
        // A key's place in the search decides, not its type: partitionId "7" goes before the
        // number 1, and zoneNum 3 before zone 4.
        QTest::newRow("the first keys win")
            << QByteArray(R"({"decodedEvent":"A","event":"B","deviceId":"d-1","device":"d-2",
                             "partitionId":"7","partition":1,"zoneNum":3,"zone":4})")
            << "A"
            << ""
            << "d-1"
            << "7"
            << "3";
        QTest::newRow("a topic alone") << QByteArray(R"({"topic":"device/boot"})") << "device/boot"
                                       << ""
                                       << ""
                                       << "-"
                                       << "-";
        // The severity comes back in capitals, whatever case the device used.
        QTest::newRow("nothing to call it") << QByteArray(R"({"severity":"warning"})") << "—"
                                            << "WARNING"
                                            << ""
                                            << "-"
                                            << "-";
        // Zero is a real value, so a test for "not zero" would wrongly turn it into a hyphen.
        QTest::newRow("partition 0 is a partition") << QByteArray(R"({"partitionNum":0})") << "—"
                                                    << ""
                                                    << ""
                                                    << "0"
                                                    << "-";
        QTest::newRow("severity as a number") << QByteArray(R"({"severity":3})") << "—"
                                              << "3"
                                              << ""
                                              << "-"
                                              << "-";
        QTest::newRow("a blank severity is none") << QByteArray(R"({"severity":"   "})") << "—"
                                                  << ""
                                                  << ""
                                                  << "-"
                                                  << "-";
    }
    void theFields()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, title);
        QFETCH(QString, severity);
        QFETCH(QString, device);
        QFETCH(QString, partition);
        QFETCH(QString, zone);
        const DeviceHistoryEntry read = readHistoryEntry(entryOf(entry.constData()));
        QCOMPARE(read.title, title);
        QCOMPARE(read.severity, severity);
        QCOMPARE(read.device, device);
        QCOMPARE(read.partition, partition);
        QCOMPARE(read.zone, zone);
    }

    void theSeverityTone_data()
    {
        QTest::addColumn<QString>("severity");
        QTest::addColumn<SeverityTone>("tone");
        // Words are compared without regard to case, so lower case here and capitals in the next
        // row both give danger.
        QTest::newRow("error") << "error" << SeverityTone::danger;
        QTest::newRow("critical") << "CRITICAL" << SeverityTone::danger;
        QTest::newRow("warning") << "warning" << SeverityTone::warning;
        // Blanks around the word are ignored.
        QTest::newRow("info") << " Info " << SeverityTone::info;
        QTest::newRow("notice") << "notice" << SeverityTone::plain;
        QTest::newRow("a number") << "3" << SeverityTone::plain;
        // The whole word has to match; a test of its beginning would take this one for a warning.
        QTest::newRow("a longer word") << "WARNINGS" << SeverityTone::plain;
    }
    void theSeverityTone()
    {
        QFETCH(QString, severity);
        QFETCH(SeverityTone, tone);
        QCOMPARE(severityTone(severity), tone);
    }

private:
    // The value of TZ from before the tests, meaningful only when m_hadZone is true.
    QByteArray m_zone;
    bool m_hadZone = false;
};

ZT_TEST_MAIN(DeviceHistoryEntryTest)
#include "DeviceHistoryEntryTest.moc"
