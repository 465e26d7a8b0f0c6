/*
 * Checks how raw JSON events become what the operator reads: a history grouped by day, day labels
 * in three languages, and the icon, colour, text and time of a single row in the history and in
 * the feed. The tests pass JSON objects to free functions and compare the results, with the
 * current moment handed in as a fixed value so that age limits do not depend on the clock. Group
 * labels and some fallback texts follow the current language, which a guard sets for the length of
 * a test and then returns to Russian.
 */
#include "areas/monitoring/EventDayLabel.h"
#include "areas/monitoring/EventFeedRow.h"
#include "areas/monitoring/EventHistoryGroup.h"
#include "areas/monitoring/EventHistoryRowLook.h"
#include "base/Palette.h"
#include "l10n/AppTexts.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QTimeZone>

using namespace zt;
using namespace zt::testing;

namespace {

// Noon UTC, so that no day boundary of the local zone is near.
const QDateTime kNow(QDate(2026, 12, 17), QTime(12, 0), QTimeZone::utc());

// The key picks the field that carries the time, so a test can use any of the names the reader
// accepts. Qt::ISODate writes whole seconds, and a UTC time gets a trailing Z.
QJsonObject eventAt(const QString& id, const QDateTime& at, const char* key = "createDate")
{
    return {{"id", id}, {QLatin1String(key), at.toString(Qt::ISODate)}};
}

// Keeps the order of the days and of the events within each day, so one comparison checks both
// levels of sorting.
QList<QStringList> groupedIds(const QList<EventHistoryGroup>& groups)
{
    QList<QStringList> ids;
    for (const EventHistoryGroup& group : groups) {
        QStringList day;
        for (const QJsonObject& event : group.events)
            day.append(event.value("id").toString());
        ids.append(day);
    }
    return ids;
}

// Restoring in the destructor matters because QCOMPARE returns from the test on failure, which
// would skip a plain call at the end. It goes back to Russian, not to the language set before, so
// guards should not be nested.
struct LanguageGuard
{
    explicit LanguageGuard(AppLocale locale) { setCurrentTexts(appTextsFor(locale)); }
    ~LanguageGuard() { setCurrentTexts(AppTextsRu); }
};

} // namespace

class EventTimelineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anOldEventStaysOnlyWhenItIsTheIncidents_data()
    {
        QTest::addColumn<QJsonObject>("old");
        QTest::addColumn<bool>("shown");
        const QDateTime fifteenDaysAgo = kNow.addDays(-15);
        QTest::newRow("plain") << eventAt("j-9", fifteenDaysAgo) << false;
        QTest::newRow("its id is the incident's") << eventAt("j-1", fifteenDaysAgo) << true;
        // The id is empty, so the flag alone can keep this event.
        QJsonObject synthetic = eventAt("", fifteenDaysAgo);
        synthetic.insert("__incidentSynthetic", true);
        QTest::newRow("synthetic") << synthetic << true;
        QJsonObject notQuite = eventAt("", fifteenDaysAgo);
        // The text "true" is not the boolean true, and the event is dropped like a plain one.
        notQuite.insert("__incidentSynthetic", "true");
        QTest::newRow("synthetic only as a boolean") << notQuite << false;
        // The limit is inclusive. This id is not the incident's, so the event stays purely by age:
        // 14 days to the second is kept, while the 15 days of the other rows need an exemption.
        QTest::newRow("exactly 14 days old") << eventAt("j-8", kNow.addDays(-14)) << true;
    }
    void anOldEventStaysOnlyWhenItIsTheIncidents()
    {
        QFETCH(QJsonObject, old);
        QFETCH(bool, shown);
        const QJsonObject recent = eventAt("r-1", kNow.addSecs(-60));
        // The recent event is within the limit in every row, so the old one decides between one
        // group and two. It is passed in first and must still come out last.
        const auto groups = groupEventsByDay({old, recent}, {"j-1"}, kNow);
        QCOMPARE(groups.size(), shown ? 2 : 1);
        QCOMPARE(groups.first().events, QList<QJsonObject>{recent});
        if (shown)
            QCOMPARE(groups.last().events, QList<QJsonObject>{old});
    }

    void daysSplitAtMidnightNewestFirst()
    {
        // This and the next time are two seconds apart but on different dates, so grouping by
        // elapsed time instead of by calendar day would put them together.
        const QDateTime lateOn16th(QDate(2026, 12, 16), QTime(23, 59, 59), QTimeZone::utc());
        const QDateTime early17th(QDate(2026, 12, 17), QTime(0, 0, 1), QTimeZone::utc());
        // The input order is late, noon, early; the result is noon and early on the 17th, then
        // late on the 16th. The early event carries its time in created_at, so the two field names
        // must sort together.
        const auto groups =
            groupEventsByDay({eventAt("late", lateOn16th), eventAt("noon", kNow.addSecs(-1)),
                              eventAt("early", early17th, "created_at")},
                             {}, kNow);
        QCOMPARE(groupedIds(groups), (QList<QStringList>{{"noon", "early"}, {"late"}}));
    }

    void anEventWithoutATimeIsNeverShown_data()
    {
        QTest::addColumn<QJsonObject>("event");
        QTest::newRow("no time") << QJsonObject{{"id", "j-1"}};
        // A field that is present but cannot be parsed counts the same as a missing one.
        QTest::newRow("unreadable times")
            << QJsonObject{{"id", "j-1"}, {"createDate", "yesterday"}, {"date", ""}};
        QTest::newRow("synthetic without time")
            << QJsonObject{{"id", ""}, {"__incidentSynthetic", true}};
    }
    // The id "j-1" is passed as the incident's own, which lifts the age limit but not the need for
    // a time. Without one there is no day to put the event under.
    void anEventWithoutATimeIsNeverShown()
    {
        QFETCH(QJsonObject, event);
        QVERIFY(groupEventsByDay({event}, {"j-1"}, kNow).isEmpty());
    }

    void theTimeIsTheFirstThatReads()
    {
        // The unreadable createDate is passed over, and created_at wins over date because it is
        // tried earlier. Both of these parse, so the result shows the order of the fields.
        const QJsonObject event{{"createDate", "soon"},
                                {"created_at", "2026-12-17T08:00:00Z"},
                                {"date", "2026-12-01T08:00:00Z"}};
        QCOMPARE(eventHistoryTime(event),
                 std::optional(QDateTime(QDate(2026, 12, 17), QTime(8, 0), QTimeZone::utc())));
        // Written with an offset, shown in UTC: the day is UTC's.
        const QJsonObject offset{{"createDate", "2026-12-17T01:30:00+03:00"}};
        // 01:30 at +03:00 is 22:30 UTC on the day before, so the event belongs to the 16th.
        QCOMPARE(eventHistoryTime(offset)->date(), QDate(2026, 12, 16));
        QCOMPARE(eventHistoryTime(offset)->time(), QTime(22, 30));
    }

    void dayLabelsInTheThreeLanguages_data()
    {
        QTest::addColumn<AppLocale>("locale");
        QTest::addColumn<QString>("label");
        QTest::newRow("ru") << AppLocale::ru << QString("Четверг, 17 декабрь 2026 г.");
        // The Kazakh label puts the year ahead of the day, so the order of the parts depends on
        // the language as well as the words.
        QTest::newRow("kk") << AppLocale::kk << QString("Бейсенбі, 2026 ж. 17 Желтоқсан");
        QTest::newRow("en") << AppLocale::en << QString("Thursday, 17 December 2026");
    }
    // The label function is told its locale, while the grouping uses the current texts. The guard
    // must therefore stand before the grouping call, and both ways have to give the same label.
    void dayLabelsInTheThreeLanguages()
    {
        QFETCH(AppLocale, locale);
        QFETCH(QString, label);
        QCOMPARE(eventDayLabel(QDate(2026, 12, 17), locale), label);
        LanguageGuard language(locale);
        QCOMPARE(groupEventsByDay({eventAt("a", kNow)}, {}, kNow).first().label, label);
    }

    void aRowOfACodeTakesTheCodesLook_data()
    {
        QTest::addColumn<QJsonObject>("event");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<quint32>("colour");
        QTest::addColumn<bool>("muted");
        // The code is matched in lower case here and outranks the message, which on its own speaks
        // of disarming.
        QTest::newRow("fire code whatever the text")
            << jsonObject(R"({"__incidentEventCode": "alarm_fire", "message": "Disarmed"})")
            << "Fire-M" << palette::fireOrange << false;
        // A code that is not listed still gets the amber notification look and is not muted,
        // unlike an event about which nothing is known.
        QTest::newRow("unlisted code") << jsonObject(R"({"__incidentEventCode": "SLEEP_MODE"})")
                                       << "Notifications-M" << palette::warningAmber << false;
        // The type may be an object, whose name is then read, or a plain string as in the next
        // row. Fire recognised from text is red, while the fire code above gives orange.
        QTest::newRow("type object's name")
            << jsonObject(R"({"type": {"name": "Пожар"}, "message": "Зона 4"})") << "Fire-M"
            << palette::accentRed << false;
        QTest::newRow("plain type") << jsonObject(R"({"type": "battery", "title": "Hub"})")
                                    << "BatteryError-M" << palette::warningAmber << false;
        QTest::newRow("category counts") << jsonObject(R"({"category": "Night mode"})")
                                         << "NightMode-M" << palette::accentBlue << false;
        // The cast is needed because Qt Test requires the value's type to match the column's, and
        // the bare literal would be an int.
        QTest::newRow("nothing known: muted") << jsonObject(R"({"message": "Тест"})")
                                              << "Notifications-M" << quint32(0x26FFFFFF) << true;
    }
    void aRowOfACodeTakesTheCodesLook()
    {
        QFETCH(QJsonObject, event);
        QFETCH(QString, icon);
        QFETCH(quint32, colour);
        QFETCH(bool, muted);
        const EventHistoryRowLook look = eventHistoryRowLook(event);
        // An indicator found from the code takes precedence; without one, the icon worked out from
        // the text is used.
        QCOMPARE(look.codeIndicator ? look.codeIndicator->icon : look.textIcon.icon, icon);
        QCOMPARE(look.colour, colour);
        QCOMPARE(look.muted, muted);
    }

    void aRowsTextsAndTime_data()
    {
        QTest::addColumn<QJsonObject>("event");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("main");
        QTest::addColumn<QString>("user");
        // The event field is preferred to message, and the spaces around it and around the user's
        // name are trimmed.
        QTest::newRow("UTC shown as written")
            << jsonObject(R"({"createDate": "2026-12-17T08:05:09Z", "event": " Тревога ",
                              "message": "x", "user": " Оператор "})")
            << "08:05:09"
            << "Тревога"
            << "Оператор";
        // A time without an offset is local and is printed unchanged, so the expected value holds
        // in any time zone. An event field of blanks counts as empty, and the message takes over.
        QTest::newRow("local shown as written")
            << jsonObject(R"({"created_at": "2026-12-17T23:15:00", "event": "  ",
                              "message": "Снятие"})")
            << "23:15:00"
            << "Снятие"
            << "";
        // Time and main text fall back to a dash, but a missing user stays empty.
        QTest::newRow("nothing") << QJsonObject{} << "—"
                                 << "—"
                                 << "";
    }
    void aRowsTextsAndTime()
    {
        QFETCH(QJsonObject, event);
        QFETCH(QString, time);
        QFETCH(QString, main);
        QFETCH(QString, user);
        const EventHistoryRowLook look = eventHistoryRowLook(event);
        QCOMPARE(look.time, time);
        QCOMPARE(look.mainText, main);
        QCOMPARE(look.userText, user);
    }

    void feedRows_data()
    {
        QTest::addColumn<QJsonObject>("event");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("icon");
        // A JSON null counts as no message. The time is cut to minutes and stays in UTC.
        QTest::newRow("null message: the description")
            << jsonObject(R"({"message": null, "description": "Hub не в сети",
                              "created_at": "2026-03-05T09:07:00Z"})")
            << "Hub не в сети"
            << "05.03.2026 09:07"
            << "dangerCircle";
        // A time that cannot be parsed is shown as it was written, whereas a missing one, as in
        // the rows below, gives an empty string.
        QTest::newRow("neither: Event") << jsonObject(R"({"createdAt": "later"})") << "Event"
                                        << "later"
                                        << "recordCircle";
        // "Disconnected" contains "connected", so a search for the online words must not be
        // allowed to claim it.
        QTest::newRow("disconnected is lost")
            << jsonObject(R"({"message": "Disconnected"})") << "Disconnected"
            << ""
            << "dangerCircle";
        // The text matches both kinds, and the recovery decides the icon.
        QTest::newRow("online beats alarm")
            << jsonObject(R"({"message": "Online after alarm"})") << "Online after alarm"
            << ""
            << "checkCircle";
        QTest::newRow("alarm") << jsonObject(R"({"message": "Движение в зоне"})")
                               << "Движение в зоне"
                               << ""
                               << "dangerTriangle";
    }
    void feedRows()
    {
        QFETCH(QJsonObject, event);
        QFETCH(QString, text);
        QFETCH(QString, time);
        QFETCH(QString, icon);
        // The fallback "Event" comes from the current texts, so the language must be set before
        // the row is built.
        LanguageGuard english(AppLocale::en);
        QCOMPARE(eventFeedRow(event), (EventFeedRow{icon, text, time}));
    }
};

// As this class too is defined in a source file, the .moc include that follows has to stay.
ZT_TEST_MAIN(EventTimelineTest)

#include "EventTimelineTest.moc"
