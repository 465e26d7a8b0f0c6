/*
 * Checks a device's time zone from the table of offsets to the write of a new one. The first tests
 * are pure: offsets, names in three languages, reading "tz" from live data and the clock face. The
 * rest drive the notifier against a service double, where select() sets the offset, save() posts
 * it, and the state then holds the finished message. Two things are shared by the whole process
 * and set on purpose: the TZ variable, once at the start, and the current texts, which several
 * tests switch and cleanup() puts back to English.
 */
#include "api/ApiClients.h"
#include "areas/devices/settings/TimeZoneNotifier.h"
#include "areas/devices/settings/TimeZoneTable.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/JsonTesting.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QTimeZone>

#include <ctime>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace time_zone_test {

// Makes an optional comparable in a test column. No value becomes an invalid QVariant, which
// differs from QVariant(0), so a missing offset cannot pass for UTC.
QVariant asVariant(const std::optional<int>& value)
{
    return value ? QVariant(*value) : QVariant();
}

const QString kZoneDevice = QStringLiteral("n-12");
// Contains the same device id as kZoneDevice; the two have to change together.
const QString kZonePath = QStringLiteral("/api/v1/noda/n-12/timezone");

// Shortens the receive timeout to 300 ms so that the row with a reply delayed by 900 ms runs into
// it without slowing the suite.
std::unique_ptr<ProviderScope> zoneScaledScope(ServiceDouble& service)
{
    return service.start({deviceSettingsApiProvider.overrideWith([](Ref& ref) {
        return std::make_shared<DeviceSettingsApi>(ref.read(httpClientProvider),
                                                   RequestOptions{.receiveTimeoutMs = 300});
    })});
}

// Reads the provider afresh, so the state seen is the one at the time of the call.
const TimeZoneState& zoneStateOf(ProviderScope& scope)
{
    return scope.read(timeZoneProvider(kZoneDevice));
}

} // namespace time_zone_test

using namespace time_zone_test;

// The offsets a device can take, what it reports of its own, its clock, and the write of a new
// offset against the double over real sockets.
class TimeZoneTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        setCurrentTexts(AppTextsEn);
        // Far from UTC, with daylight saving: none of it may leak into the device's clock.
        qputenv("TZ", "America/St_Johns");
        // Has to follow the change of TZ: it makes the C library take over the new value. Both run
        // before any test builds a local time.
        tzset();
    }
    void cleanup() { setCurrentTexts(AppTextsEn); }

    // Both ends are included, so 14 down to -12 gives 14 + 12 + 1 = 27 entries, with 0 among them.
    // The loop proves steps of exactly one hour, without gaps or duplicates.
    void theTableRunsFromPlusFourteenDownToMinusTwelve()
    {
        const QList<int> offsets = timeZoneOffsets();
        QCOMPARE(offsets.size(), 27);
        QCOMPARE(offsets.first(), 14);
        QCOMPARE(offsets.last(), -12);
        for (int i = 1; i < offsets.size(); ++i)
            QCOMPARE(offsets[i], offsets[i - 1] - 1);
    }

    void namesAndLabels_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("ru");
        QTest::addColumn<QString>("kk");
        QTest::newRow("+14") << 14 << "UTC+14"
                             << "Pacific/Kiritimati"
                             << "Тихий океан/Киритимати"
                             << "Тынық мұхит/Киритимати";
        QTest::newRow("+7") << 7 << "UTC+7"
                            << "Asia/Novosibirsk"
                            << "Азия/Новосибирск"
                            << "Азия/Новосібір";
        QTest::newRow("+5") << 5 << "UTC+5"
                            << "Asia/Almaty"
                            << "Азия/Алматы"
                            << "Азия/Алматы";
        QTest::newRow("+3") << 3 << "UTC+3"
                            << "Europe/Moscow"
                            << "Европа/Москва"
                            << "Еуропа/Мәскеу";
        // Zero is written as plain "UTC", without a sign or a number.
        QTest::newRow("0") << 0 << "UTC"
                           << "Europe/London"
                           << "Европа/Лондон"
                           << "Еуропа/Лондон";
        QTest::newRow("-1") << -1 << "UTC-1"
                            << "Atlantic/Azores"
                            << "Атлантика/Азорские острова"
                            << "Атлантика/Азор аралдары";
        QTest::newRow("-5") << -5 << "UTC-5"
                            << "America/New York"
                            << "Америка/Нью-Йорк"
                            << "Америка/Нью-Йорк";
        QTest::newRow("-12") << -12 << "UTC-12"
                             << "Pacific/Baker"
                             << "Тихий океан/Бейкер"
                             << "Тынық мұхит/Бейкер";
        // An offset without a table entry has no place name, so the name falls back to the label,
        // the same in all three languages.
        QTest::newRow("+20, outside the table") << 20 << "UTC+20"
                                                << "UTC+20"
                                                << "UTC+20"
                                                << "UTC+20";
        QTest::newRow("-13, outside the table") << -13 << "UTC-13"
                                                << "UTC-13"
                                                << "UTC-13"
                                                << "UTC-13";
    }
    void namesAndLabels()
    {
        QFETCH(int, offset);
        QFETCH(QString, label);
        QFETCH(QString, en);
        QFETCH(QString, ru);
        QFETCH(QString, kk);
        QCOMPARE(utcOffsetLabel(offset), label);
        // The name is looked up in the current texts at the time of the call, hence the switch
        // before each check. The label is compared again under Russian to show that it does not
        // depend on the language.
        setCurrentTexts(AppTextsEn);
        QCOMPARE(timeZoneName(offset), en);
        setCurrentTexts(AppTextsRu);
        QCOMPARE(timeZoneName(offset), ru);
        QCOMPARE(utcOffsetLabel(offset), label);
        setCurrentTexts(AppTextsKk);
        QCOMPARE(timeZoneName(offset), kk);
    }

    // Devices report "tz" as a number or as a text, and both are accepted. Whatever cannot be read
    // as a whole offset gives no value, not zero, because zero is a valid offset.
    void theReportedOffset_data()
    {
        QTest::addColumn<QString>("live");
        QTest::addColumn<QVariant>("reported");
        QTest::newRow("a number") << R"({"tz": 3})" << QVariant(3);
        QTest::newRow("a fraction is cut") << R"({"tz": 3.7})" << QVariant(3);
        // Cutting goes towards zero: -3.7 gives -3, where rounding down would give -4.
        QTest::newRow("a negative fraction towards zero") << R"({"tz": -3.7})" << QVariant(-3);
        QTest::newRow("a text") << R"({"tz": "3"})" << QVariant(3);
        QTest::newRow("a text with blanks") << R"({"tz": " 3 "})" << QVariant(3);
        QTest::newRow("a text with a plus") << R"({"tz": "+3"})" << QVariant(3);
        QTest::newRow("a negative text") << R"({"tz": "-4"})" << QVariant(-4);
        // A text is stricter than a number: 3.7 as a number is cut to 3, but "3.5" as a text is
        // refused altogether.
        QTest::newRow("a fraction in a text") << R"({"tz": "3.5"})" << QVariant();
        QTest::newRow("a word") << R"({"tz": "Asia/Almaty"})" << QVariant();
        QTest::newRow("an empty text") << R"({"tz": ""})" << QVariant();
        // A reported offset is not clamped to the table, unlike one that is picked, so 30 comes
        // through as 30.
        QTest::newRow("beyond the table") << R"({"tz": 30})" << QVariant(30);
        // The value does not fit an int, so the range has to be checked before the conversion; in
        // C++ converting such a double is undefined behaviour.
        QTest::newRow("beyond an int") << R"({"tz": 1e20})" << QVariant();
        QTest::newRow("digits beyond an int") << R"({"tz": "99999999999"})" << QVariant();
        QTest::newRow("null") << R"({"tz": null})" << QVariant();
        QTest::newRow("an object") << R"({"tz": {"offset": 3}})" << QVariant();
        // A boolean does not count as the number 1.
        QTest::newRow("a flag") << R"({"tz": true})" << QVariant();
        QTest::newRow("absent") << R"({"net": {}})" << QVariant();
    }
    void theReportedOffset()
    {
        QFETCH(QString, live);
        QFETCH(QVariant, reported);
        QCOMPARE(asVariant(reportedTimeZone(jsonValue(live.toUtf8()).toObject())), reported);
    }

    // UTC moved by whole hours; the computer's own zone (far from UTC here, with daylight
    // saving) plays no part, and around midnight the date moves a day either way.
    void theClockFace_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("date");
        const QTimeZone utc = QTimeZone::utc();
        QTest::newRow("midday at +5")
            << QDateTime(QDate(2026, 3, 4), QTime(7, 5, 9), utc) << 5 << "12:05:09"
            << "04.03.2026";
        // 22:30 plus three hours is 25:30, so the face shows 01:30 and day, month and year all
        // roll over.
        QTest::newRow("before midnight, +3 into the next day")
            << QDateTime(QDate(2026, 12, 31), QTime(22, 30, 0), utc) << 3 << "01:30:00"
            << "01.01.2027";
        // Two o'clock minus five hours is 21:00 the day before; 2026 is not a leap year, so that
        // day is 28 February.
        QTest::newRow("after midnight, -5 into the day before")
            << QDateTime(QDate(2026, 3, 1), QTime(2, 0, 0), utc) << -5 << "21:00:00"
            << "28.02.2026";
        QTest::newRow("at UTC") << QDateTime(QDate(2026, 7, 9), QTime(0, 0, 0), utc) << 0
                                << "00:00:00"
                                << "09.07.2026";
        // Clocks in St. John's jump from 02:00 to 03:00 on this day, which is 05:30 UTC, the very
        // moment of this row. A calculation that passed through local time would be likely to show
        // it here.
        QTest::newRow("the local daylight saving change does not count")
            << QDateTime(QDate(2026, 3, 8), QTime(5, 30, 0), utc) << 0 << "05:30:00"
            << "08.03.2026";
        // The moment carries an offset of 3600 seconds, so 20:00 is 19:00 UTC, and five hours more
        // give midnight of the next day. Adding the offset to the given wall time would show
        // 01:00.
        QTest::newRow("a moment given in local time")
            << QDateTime(QDate(2026, 1, 10), QTime(20, 0, 0), QTimeZone(3600)) << 5 << "00:00:00"
            << "11.01.2026";
    }
    void theClockFace()
    {
        QFETCH(QDateTime, now);
        QFETCH(int, offset);
        QFETCH(QString, time);
        QFETCH(QString, date);
        const DeviceClockFace face = deviceClockFace(now, offset);
        QCOMPARE(face.time, time);
        QCOMPARE(face.date, date);
    }

    // A pick beyond either end is moved to the nearest end, 20 to 14 and -20 to -12, while the
    // ends themselves pass unchanged.
    void aPickIsKeptWithinTheRange_data()
    {
        QTest::addColumn<int>("picked");
        QTest::addColumn<int>("kept");
        QTest::newRow("20") << 20 << 14;
        QTest::newRow("14") << 14 << 14;
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("-12") << -12 << -12;
        QTest::newRow("-20") << -20 << -12;
    }
    void aPickIsKeptWithinTheRange()
    {
        QFETCH(int, picked);
        QFETCH(int, kept);
        ServiceDouble service;
        auto scope = service.start();
        TimeZoneNotifier& zone = scope->notifier(timeZoneProvider(kZoneDevice));
        QCOMPARE(zoneStateOf(*scope).deviceId, kZoneDevice);
        // Nothing is selected at the start: the absence of a pick is a state of its own, and
        // save() depends on it.
        QVERIFY(!zoneStateOf(*scope).selectedOffset);
        zone.select(picked);
        QCOMPARE(zoneStateOf(*scope).selectedOffset, std::optional<int>(kept));
    }

    void nothingIsSentWithoutAPick()
    {
        ServiceDouble service;
        auto scope = service.start();
        // Empties the record first, so that the check below sees just what save() itself causes.
        service.server().clearReceived();
        auto saved = scope->notifier(timeZoneProvider(kZoneDevice)).save();
        QVERIFY(await(saved));
        QCOMPARE(saved.result(), false);
        // Gives the event loop time to deliver a request that was sent by mistake; without the
        // wait the empty record would prove little.
        QTest::qWait(50);
        QVERIFY(service.requestsTo("noda/n-12/timezone").isEmpty());
        // Saving without a pick returns false silently: it is not reported to the user as a
        // failure.
        QVERIFY(!zoneStateOf(*scope).message);
    }

    void theOutcomeOfAWrite_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        // The reply says 1 whatever was sent, yet the rows expect the name of the picked offset.
        // The message is therefore built from the pick and not from the answer.
        const CannedReply fine = CannedReply::json(200, QJsonObject{{"tz", 1}});
        QTest::newRow("+3") << 3 << fine << true << "Device time zone: Europe/Moscow (UTC+3)";
        QTest::newRow("+5") << 5 << fine << true << "Device time zone: Asia/Almaty (UTC+5)";
        QTest::newRow("0") << 0 << fine << true << "Device time zone: Europe/London (UTC)";
        QTest::newRow("-3") << -3 << fine << true << "Device time zone: America/Sao Paulo (UTC-3)";
        // A 204 has no JSON to parse and still counts as success, so the body must not be
        // required.
        QTest::newRow("204 without a body")
            << 1 << CannedReply::text(204, {}) << true << "Device time zone: Europe/Berlin (UTC+1)";
        QTest::newRow("400") << 3 << CannedReply::json(400, QJsonObject{}) << false
                             << "Invalid time zone offset";
        QTest::newRow("401") << 3 << CannedReply::json(401, QJsonObject{}) << false
                             << "Not enough permissions to change the time zone";
        QTest::newRow("403") << 3 << CannedReply::json(403, QJsonObject{}) << false
                             << "Not enough permissions to change the time zone";
        QTest::newRow("404") << 3 << CannedReply::json(404, QJsonObject{}) << false
                             << "Device not found";
        QTest::newRow("408") << 3 << CannedReply::json(408, QJsonObject{}) << false
                             << "The device did not respond — check that it is online";
        QTest::newRow("409") << 3 << CannedReply::json(409, QJsonObject{}) << false
                             << "Disarm the device to change the time zone.";
        QTest::newRow("422") << 3 << CannedReply::json(422, QJsonObject{}) << false
                             << "Failed to change the time zone";
        // 500 and above arrive as the client's failure with the answer: read by its status.
        QTest::newRow("500") << 3 << CannedReply::json(500, QJsonObject{}) << false
                             << "Failed to change the time zone";
        // 502 has a text of its own, while the 500 above shares the general one with 422. Both
        // statuses must therefore survive the trip through the client's failure.
        QTest::newRow("502") << 3 << CannedReply::json(502, QJsonObject{}) << false
                             << "The device rejected the command: wrong master PIN";
        QTest::newRow("a dropped connection")
            << 3 << CannedReply::drop() << false << "No connection to the server";
        // The reply would be a success, but it comes after 900 ms against a timeout of 300 ms, so
        // the outcome is the same as for a dropped connection.
        QTest::newRow("a stall beyond the time-out")
            << 3 << CannedReply::json(200, QJsonObject{}).delayed(900) << false
            << "No connection to the server";
    }
    void theOutcomeOfAWrite()
    {
        QFETCH(int, offset);
        QFETCH(CannedReply, reply);
        QFETCH(bool, ok);
        QFETCH(QString, message);
        ServiceDouble service;
        auto scope = zoneScaledScope(service);
        // The client sends a write again again when the connection drops before an answer.
        for (int i = 0; i < 4; ++i)
            service.server().enqueue("POST", kZonePath, reply);
        TimeZoneNotifier& zone = scope->notifier(timeZoneProvider(kZoneDevice));
        zone.select(offset);
        auto saved = zone.save();
        // Saving is visible as soon as save() returns, before any reply, and no message is shown
        // meanwhile.
        QVERIFY(zoneStateOf(*scope).saving);
        QVERIFY(!zoneStateOf(*scope).message);
        QVERIFY(await(saved));
        QCOMPARE(saved.result(), ok);
        const TimeZoneState& state = zoneStateOf(*scope);
        QVERIFY(!state.saving);
        QCOMPARE(state.message, std::optional<QString>(message));
        // The pick stays either way: after a success until the device reports it, after a
        // failure for another try.
        QCOMPARE(state.selectedOffset, std::optional<int>(offset));
        const QList<dev::ReceivedRequest> sent = service.requestsTo("noda/n-12/timezone");
        // The number of requests is left open because a dropped connection may be repeated. The
        // first one is enough to check the body, which must be exactly {"tz": offset} with the
        // offset as a number.
        QVERIFY(!sent.isEmpty());
        QCOMPARE(QJsonDocument::fromJson(sent.first().body).object(),
                 (QJsonObject{{"tz", offset}}));
    }

    void aSecondWriteWhileOneRunsIsDropped()
    {
        ServiceDouble service;
        auto scope = service.start();
        // The delay of 200 ms keeps the first write running while the second call is made and
        // finishes.
        service.server().enqueue("POST", kZonePath,
                                 CannedReply::json(200, QJsonObject{}).delayed(200));
        TimeZoneNotifier& zone = scope->notifier(timeZoneProvider(kZoneDevice));
        zone.select(4);
        auto first = zone.save();
        // Comes back with false at once instead of waiting in line, and it does not disturb the
        // first write, which still succeeds. One recorded request shows that nothing was sent for
        // it.
        auto second = zone.save();
        QVERIFY(await(second));
        QCOMPARE(second.result(), false);
        QVERIFY(await(first));
        QCOMPARE(first.result(), true);
        QCOMPARE(service.requestsTo("noda/n-12/timezone").size(), 1);
    }

    // In the language column 0 stands for Russian and 1 for Kazakh. The rows cover the three kinds
    // of message: a success with a zone name inside, a refusal by status and a lost connection.
    void theResultIsInTheCurrentLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<QString>("message");
        QTest::newRow("ru, success") << 0 << CannedReply::json(200, QJsonObject{})
                                     << "Часовой пояс прибора: Европа/Москва (UTC+3)";
        QTest::newRow("kk, success") << 1 << CannedReply::json(200, QJsonObject{})
                                     << "Аспаптың уақыт белдеуі: Еуропа/Мәскеу (UTC+3)";
        QTest::newRow("ru, 409") << 0 << CannedReply::json(409, QJsonObject{})
                                 << "Снимите прибор с охраны, чтобы сменить часовой пояс.";
        QTest::newRow("kk, no connection") << 1 << CannedReply::drop() << "Сервермен байланыс жоқ";
    }
    void theResultIsInTheCurrentLanguage()
    {
        QFETCH(int, language);
        QFETCH(CannedReply, reply);
        QFETCH(QString, message);
        // Set before the save because the state holds the message as finished text, worded when
        // the result arrives.
        setCurrentTexts(language == 0 ? AppTextsRu : AppTextsKk);
        ServiceDouble service;
        auto scope = service.start();
        // Four copies again, since the row with a dropped connection may use up more than one.
        for (int i = 0; i < 4; ++i)
            service.server().enqueue("POST", kZonePath, reply);
        TimeZoneNotifier& zone = scope->notifier(timeZoneProvider(kZoneDevice));
        zone.select(3);
        auto saved = zone.save();
        QVERIFY(await(saved));
        QCOMPARE(zoneStateOf(*scope).message, std::optional<QString>(message));
    }
};

ZT_TEST_MAIN(TimeZoneTest)
#include "TimeZoneTest.moc"
