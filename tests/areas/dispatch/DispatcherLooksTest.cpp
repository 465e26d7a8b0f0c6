/*
 * Checks the functions that turn dispatcher data into what the screen shows: labels, minutes,
 * colours, badges and titles for teams, their tasks, alarms and the link. Small builders make a
 * team, task, alarm or location with only the fields a look depends on. The current time is passed
 * in, so the online state does not depend on the clock of the machine. The words come from the
 * texts set for the whole process, which are put to English before each run and back to Russian
 * after it.
 */
#include "areas/dispatch/AlarmRowLook.h"
#include "areas/dispatch/DispatcherLinkLook.h"
#include "areas/dispatch/TeamRowLook.h"
#include "areas/dispatch/TeamTaskText.h"
#include "base/Palette.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

#include <QtCore/QDateTime>

#include <climits>

using namespace zt;

namespace {

// Milliseconds since the epoch. Ages are subtracted from it, so a row "59 s ago" is exactly that
// old however slowly the test runs.
constexpr qint64 kLooksNow = 1'700'000'000'000;
// Passed in as the caller's accent, which the icon of an online row takes. An offline icon is
// muted instead, so the two cannot be confused.
constexpr quint32 kLooksAccent = palette::accentRed;

// LLONG_MIN stands for "no estimate". It lies outside the range of int, so INT_MIN and INT_MAX
// remain usable as real values in the rows.
std::optional<int> looksEta(qint64 seconds)
{
    return seconds == LLONG_MIN ? std::nullopt : std::optional<int>(int(seconds));
}

// The time of receipt is what the online state and the last-seen line are worked out from.
TeamLocation looksLocation(qint64 receivedAtMs)
{
    TeamLocation location;
    location.userId = QStringLiteral("u1");
    location.receivedAtMs = receivedAtMs;
    return location;
}

// The address and estimate may be left empty; the ids are fixed, as no look here is checked for
// them.
AlarmAssignment looksTask(const QString& status, const QString& address, std::optional<int> eta)
{
    AlarmAssignment task;
    task.gbrUserId = QStringLiteral("u1");
    task.alarmId = QStringLiteral("a1");
    task.address = address;
    task.status = status;
    task.etaSeconds = eta;
    return task;
}

DispatcherAlarm looksAlarm(const QString& level, const QString& address = {})
{
    DispatcherAlarm alarm;
    alarm.id = QStringLiteral("a1");
    alarm.level = level;
    alarm.address = address;
    return alarm;
}

// An age gives the row a location received that long before kLooksNow; nullopt leaves it with no
// location, as for a team never heard from.
DispatcherTeam looksRow(const QString& callSign, const QString& vehicle, const QString& number,
                        std::optional<qint64> ageMs)
{
    DispatcherTeam row;
    row.userId = QStringLiteral("u1");
    row.name = QStringLiteral("Alpha");
    row.callSign = callSign;
    row.vehicle = vehicle;
    row.vehicleNumber = number;
    if (ageMs)
        row.location = looksLocation(kLooksNow - *ageMs);
    return row;
}

} // namespace

class DispatcherLooksTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every row, so a test that switches the language does not have to
    // switch it back.
    void init() { setCurrentTexts(AppTextsEn); }
    // Runs after a failed compare as well, so the language set by one row does not leak into later
    // ones.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void taskStatusesHaveTheirLabels_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("ru");
        QTest::newRow("ARRIVED") << "ARRIVED"
                                 << "ARRIVED"
                                 << "НА МЕСТЕ";
        QTest::newRow("ASSIGNED") << "ASSIGNED"
                                  << "ASSIGNED"
                                  << "НАЗНАЧЕНА";
        QTest::newRow("RECOMMENDED") << "RECOMMENDED"
                                     << "RECOMMENDED"
                                     << "РЕКОМЕНДОВАНА";
        // The label is not the code itself here: English says EN ROUTE for IN_PROGRESS.
        QTest::newRow("IN_PROGRESS is en route") << "IN_PROGRESS"
                                                 << "EN ROUTE"
                                                 << "В ПУТИ";
        // A code without a label of its own is shown unchanged in both languages, so a new status
        // from the service stays visible.
        QTest::newRow("another code as it came") << "DONE"
                                                 << "DONE"
                                                 << "DONE";
        // Lower case makes it an unknown code, hence no translation in Russian either.
        QTest::newRow("compared exactly") << "arrived"
                                          << "arrived"
                                          << "arrived";
        QTest::newRow("no status") << ""
                                   << "TASK"
                                   << "ЗАДАЧА";
    }
    void taskStatusesHaveTheirLabels()
    {
        QFETCH(QString, status);
        QFETCH(QString, en);
        QFETCH(QString, ru);
        QCOMPARE(teamStatusLabel(status), en);
        // The label is looked up on each call, so the same status gives the other language's word
        // straight after the switch.
        setCurrentTexts(AppTextsRu);
        QCOMPARE(teamStatusLabel(status), ru);
    }

    // Rounds towards the larger number, not away from zero: 61 s is 1.02 minutes and gives 2,
    // while -61 s is -1.02 and gives -1.
    void minutesToArrivalRoundUp_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("shown");
        QTest::newRow("61 s") << qint64(61) << "2 min";
        QTest::newRow("60 s") << qint64(60) << "1 min";
        QTest::newRow("1 s") << qint64(1) << "1 min";
        QTest::newRow("0 s") << qint64(0) << "0 min";
        QTest::newRow("negative") << qint64(-61) << "-1 min";
        // 2147483647 / 60 is 35791394.1, so 35791395. Adding 59 before dividing would overflow an
        // int here.
        QTest::newRow("the largest") << qint64(INT_MAX) << "35791395 min";
        // -2147483648 / 60 is -35791394.1, and rounding up drops the fraction.
        QTest::newRow("the smallest") << qint64(INT_MIN) << "-35791394 min";
        // No estimate gives an empty text, which keeps it apart from "0 min".
        QTest::newRow("none") << qint64(LLONG_MIN) << "";
    }
    void minutesToArrivalRoundUp()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, shown);
        QCOMPARE(etaText(looksEta(seconds)), shown);
    }

    void minutesAreRussianAndKazakhToo()
    {
        setCurrentTexts(AppTextsKk);
        // A minute and a half rounds up to 2; the unit must come from the Kazakh texts set above.
        QCOMPARE(etaText(90), QStringLiteral("2 мин"));
    }

    // Any status but ARRIVED, known or not, keeps the red.
    void theTaskCardIsBlueOnlyOnArrival_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<quint32>("colour");
        QTest::newRow("arrived") << "ARRIVED" << palette::accentBlue;
        QTest::newRow("en route") << "IN_PROGRESS" << palette::accentRed;
        QTest::newRow("assigned") << "ASSIGNED" << palette::accentRed;
        QTest::newRow("another") << "DONE" << palette::accentRed;
    }
    void theTaskCardIsBlueOnlyOnArrival()
    {
        QFETCH(QString, status);
        QFETCH(quint32, colour);
        // 125 s is just over two minutes, so 3 min. The minutes and address are expected for all
        // the statuses, as only the colour depends on them.
        const TeamTaskLook look = teamTaskLook(looksTask(status, QStringLiteral("Abai 10"), 125));
        QCOMPARE(look.colour, colour);
        QCOMPARE(look.minutes, QStringLiteral("3 min"));
        QCOMPARE(look.address, QStringLiteral("Abai 10"));
    }

    // The parts that are present are joined by a middle dot, and empty ones leave no stray
    // separator. A vehicle number says nothing by itself, so alone it gives an empty line.
    void theSecondLineNeedsACallSignOrAVehicle_data()
    {
        QTest::addColumn<QString>("callSign");
        QTest::addColumn<QString>("vehicle");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("details");
        QTest::newRow("all three") << "A-1"
                                   << "UAZ"
                                   << "123"
                                   << "A-1 · UAZ · 123";
        QTest::newRow("a call sign alone") << "A-1"
                                           << ""
                                           << ""
                                           << "A-1";
        QTest::newRow("a vehicle and its number") << ""
                                                  << "UAZ"
                                                  << "123"
                                                  << "UAZ · 123";
        QTest::newRow("a number alone makes none") << ""
                                                   << ""
                                                   << "123"
                                                   << "";
        QTest::newRow("nothing") << ""
                                 << ""
                                 << ""
                                 << "";
    }
    void theSecondLineNeedsACallSignOrAVehicle()
    {
        QFETCH(QString, callSign);
        QFETCH(QString, vehicle);
        QFETCH(QString, number);
        QFETCH(QString, details);
        // An age of 0, no task and no selection are the same for all rows, so only the three texts
        // can change the line.
        const TeamRowLook look = teamRowLook(looksRow(callSign, vehicle, number, 0), std::nullopt,
                                             false, kLooksNow, {}, kLooksAccent);
        QCOMPARE(look.details, details);
    }

    void onlineAndOfflineRowsLookApart_data()
    {
        QTest::addColumn<qint64>("ageMs");
        QTest::addColumn<bool>("hasLocation");
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<quint32>("badgeColour");
        QTest::addColumn<quint32>("iconColour");
        QTest::addColumn<bool>("lastSeen");
        // This row and the next put the online limit between 59 and 61 seconds; what happens at
        // exactly 60 is not fixed by the rows.
        QTest::newRow("heard 59 s ago") << qint64(59'000) << true << true << "ONLINE"
                                        << palette::accentBlue << kLooksAccent << false;
        QTest::newRow("heard 61 s ago") << qint64(61'000) << true << false << "OFFLINE"
                                        << palette::accentRed << palette::mutedText << true;
        // The age is a filler: without a location it is not used. No time is known, so there is no
        // last-seen line either.
        QTest::newRow("never heard") << qint64(0) << false << false << "OFFLINE"
                                     << palette::accentRed << palette::mutedText << false;
        // An age equal to kLooksNow makes the stamp kLooksNow - kLooksNow = 0. Such a stamp counts
        // as no time at all: the row is offline, without a last-seen line that would show the
        // epoch.
        QTest::newRow("a position stamped 0") << kLooksNow << true << false << "OFFLINE"
                                              << palette::accentRed << palette::mutedText << false;
    }
    void onlineAndOfflineRowsLookApart()
    {
        QFETCH(qint64, ageMs);
        QFETCH(bool, hasLocation);
        QFETCH(bool, online);
        QFETCH(QString, badge);
        QFETCH(quint32, badgeColour);
        QFETCH(quint32, iconColour);
        QFETCH(bool, lastSeen);
        // The flag is needed because an age of 0 is a real value, "heard just now", and cannot
        // itself mean "never".
        const DispatcherTeam row =
            looksRow("A-1", "", "", hasLocation ? std::optional<qint64>(ageMs) : std::nullopt);
        const TeamRowLook look = teamRowLook(row, std::nullopt, false, kLooksNow, {}, kLooksAccent);
        QCOMPARE(look.online, online);
        QCOMPARE(look.badge, badge);
        QCOMPARE(look.badgeColour, badgeColour);
        QCOMPARE(look.iconColour, iconColour);
        // Only whether the line is there is checked; its wording has its own test.
        QCOMPARE(!look.lastSeen.isEmpty(), lastSeen);
        QVERIFY(!look.task);
    }

    void lastSeenIsTheLocalTimeOfDay_data()
    {
        // The locale travels as an int and is cast back when the look is made.
        QTest::addColumn<int>("locale");
        QTest::addColumn<bool>("twentyFourHour");
        QTest::addColumn<QString>("shown");
        QTest::newRow("24-hour") << int(AppLocale::en) << true << "Last seen: 14:05";
        // The short time format comes from Qt's locale data, so the row asks the same locale for
        // it instead of fixing its exact spelling.
        QTest::newRow("English without the 24-hour clock")
            << int(AppLocale::en) << false
            << "Last seen: " +
                   qtLocaleOf(AppLocale::en).toString(QTime(14, 5), QLocale::ShortFormat);
        // Russian shows 14:05 even with the 24-hour flag off. The words stay English, because the
        // locale passed here governs the time alone and the words follow the current texts.
        QTest::newRow("Russian") << int(AppLocale::ru) << false << "Last seen: 14:05";
    }
    void lastSeenIsTheLocalTimeOfDay()
    {
        QFETCH(int, locale);
        QFETCH(bool, twentyFourHour);
        QFETCH(QString, shown);
        // Built from local time, so 14:05 is expected in whatever time zone the test runs. The 40
        // seconds show that the minute is cut, not rounded to 14:06.
        const qint64 heard = QDateTime(QDate(2026, 12, 18), QTime(14, 5, 40)).toMSecsSinceEpoch();
        DispatcherTeam row = looksRow("", "", "", std::nullopt);
        row.location = looksLocation(heard);
        // The current time is an hour after the stamp, well past the online limit; an online row
        // would have no last-seen line to compare.
        const TeamRowLook look = teamRowLook(row, std::nullopt, false, heard + 3'600'000,
                                             {AppLocale(locale), twentyFourHour}, kLooksAccent);
        QCOMPARE(look.lastSeen, shown);
    }

    void aRowCarriesItsTask()
    {
        const AlarmAssignment task = looksTask(QStringLiteral("IN_PROGRESS"), {}, 61);
        const TeamRowLook look =
            teamRowLook(looksRow("A-1", "", "", 0), task, true, kLooksNow, {}, kLooksAccent);
        QVERIFY(look.selected);
        // The row must carry the same look as the task card gives alone. An empty optional fails
        // this compare and leaves the slot, so the two lines below do not read from nothing.
        QCOMPARE(look.task, teamTaskLook(task));
        QCOMPARE(look.task->label, QStringLiteral("EN ROUTE"));
        QCOMPARE(look.task->minutes, QStringLiteral("2 min"));
    }

    // The level is compared exactly, without trimming or folding case: "HIGH " and "high" fall to
    // amber and MED along with any other code, even CRITICAL.
    void onlyHighIsRed_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<quint32>("colour");
        QTest::addColumn<QString>("pill");
        QTest::newRow("HIGH") << "HIGH" << palette::accentRed << "HIGH";
        QTest::newRow("CRITICAL") << "CRITICAL" << palette::warningAmber << "MED";
        QTest::newRow("high in lower case") << "high" << palette::warningAmber << "MED";
        QTest::newRow("HIGH with a blank") << "HIGH " << palette::warningAmber << "MED";
        QTest::newRow("no level") << "" << palette::warningAmber << "MED";
    }
    void onlyHighIsRed()
    {
        QFETCH(QString, level);
        QFETCH(quint32, colour);
        QFETCH(QString, pill);
        const AlarmRowLook look = alarmRowLook(looksAlarm(level), false);
        QCOMPARE(look.colour, colour);
        QCOMPARE(look.priority, pill);
    }

    void anAlarmWithoutAnAddressSaysSo()
    {
        // The address itself is the title. This alarm is selected and the next is not, which makes
        // no difference to the title.
        QCOMPARE(alarmRowLook(looksAlarm({}, QStringLiteral("Abai 10")), true).title,
                 QStringLiteral("Abai 10"));
        QCOMPARE(alarmRowLook(looksAlarm({}), false).title, QStringLiteral("No address"));
        setCurrentTexts(AppTextsRu);
        const AlarmRowLook russian = alarmRowLook(looksAlarm(QStringLiteral("HIGH")), false);
        QCOMPARE(russian.title, QStringLiteral("Без адреса"));
        QCOMPARE(russian.priority, QStringLiteral("КРИТ"));
    }

    // The link has two wordings, a sentence-case text and a badge in capitals, which need not
    // match: connecting gives "Connecting…" but WAITING.
    void theLinkHasItsWordsAndColours_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<quint32>("colour");
        QTest::newRow("connected") << int(WsStatus::connected) << "Online"
                                   << "ONLINE" << palette::accentBlue;
        QTest::newRow("connecting") << int(WsStatus::connecting) << "Connecting…"
                                    << "WAITING" << palette::warningAmber;
        QTest::newRow("disconnected") << int(WsStatus::disconnected) << "No connection"
                                      << "OFFLINE" << palette::accentRed;
    }
    void theLinkHasItsWordsAndColours()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        QFETCH(QString, badge);
        QFETCH(quint32, colour);
        // The three functions are asked separately with the same status, so a row keeps text,
        // badge and colour in step.
        QCOMPARE(linkStatusText(WsStatus(status)), text);
        QCOMPARE(linkBadgeText(WsStatus(status)), badge);
        QCOMPARE(linkStatusColour(WsStatus(status)), colour);
    }
};

ZT_TEST_MAIN(DispatcherLooksTest)
#include "DispatcherLooksTest.moc"
