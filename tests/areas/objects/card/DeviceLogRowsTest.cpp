/*
 * Checks how a device log is built up: which live events join a page, how live and paged rows
 * merge, how rows group by day, what each cell, icon and map button reads, and which HTTP request
 * each kind of object sends. Most tests come in pairs: a slot ending in _data declares typed
 * columns and named rows, and Qt Test runs the slot of the same name once for each row. The
 * helpers build inputs from short literals and flatten results to lists of text, so that one
 * comparison checks content and order together. Requests are built and inspected, and responses
 * are made by hand.
 */
#include "areas/objects/card/DeviceLogRows.h"
#include "api/http/HttpRequest.h"
#include "api/http/HttpResponse.h"
#include "areas/objects/MonitoredObject.h"
#include "areas/objects/card/DeviceLogPageRequest.h"
#include "areas/objects/card/DeviceLogRowLook.h"
#include "areas/objects/card/ObjectLogsTabState.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtTest/QTest>

using namespace zt;
using namespace zt::testing;

namespace device_log_rows_test {

// The id "o-1" and the techId "d-1" differ on purpose in every test: the expected values show
// which of the two the code used, such as "o-1" in a hub's "hubIds" and "d-1" in a device's path.
MonitoredObject objectOf(MonitoredObjectType type, const QString& number = QString(),
                         QJsonObject raw = {})
{
    MonitoredObject object;
    object.id = QStringLiteral("o-1");
    object.techId = QStringLiteral("d-1");
    object.type = type;
    object.number = number;
    object.raw = std::move(raw);
    return object;
}

// Going through QVariant lets a number id read as text, so {"id":7} gives "7".
// QJsonValue::toString alone would give an empty text for it. A missing id also gives an empty
// text, which keeps the row countable in the expected list.
QStringList idsOf(const QList<QJsonObject>& rows)
{
    QStringList ids;
    for (const QJsonObject& row : rows)
        ids.append(row.value(QStringLiteral("id")).toVariant().toString());
    return ids;
}

// A literal that does not parse, or whose top level is no object, gives an empty object and no
// error, so a typo here shows up only as a row without its keys.
QJsonObject row(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

// Titles and the ids under them: "#TITLE" for a title line.
QStringList linesOf(const DeviceLogView& view)
{
    QStringList lines;
    // A line that is no header carries an index into view.rows, the view's own list, so an id must
    // be looked up there and not in the list that was passed in.
    for (const JournalListItem& line : view.lines)
        lines.append(line.isHeader() ? u'#' + line.dayHeader
                                     : view.rows.at(line.event)[u"id"].toString());
    return lines;
}

// Items keep the order in which they stand in the query, so comparing this list also checks the
// order of the parameters. Values are decoded: a date shows its colons as they are.
QStringList queryOf(const HttpRequest& request)
{
    QStringList items;
    for (const auto& [key, value] : request.query.queryItems(QUrl::FullyDecoded))
        items.append(key + u'=' + value);
    return items;
}

HttpResponse answer(int status, const QByteArray& body)
{
    HttpResponse response;
    response.status = status;
    response.body = body;
    return response;
}

} // namespace device_log_rows_test

using namespace device_log_rows_test;

// The class is handed to ZT_TEST_MAIN at the end. The tests share no members, so each one builds
// what it needs and they can run in any order.
class DeviceLogRowsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Which live events belong to the object: its device id or id, or its number in
    // "hubNumber"; a virtual object's partition; both period days whole.
    void liveRowsBelongToTheObject_data()
    {
        // The enum travels as an int and is cast back in the test. The type named in QFETCH must
        // be the one named in addColumn, and the values of a row must follow in the order of the
        // columns.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QJsonObject>("raw");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("typeId");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("ids");
        const int noda = int(MonitoredObjectType::noda);
        const int virt = int(MonitoredObjectType::virtual_);
        // A default QDate is invalid, which the test below takes as "leave this end of the period
        // open".
        const QDate none;
        // The object has no number here, so the "h-9" list gives nothing: its key is neither "d-1"
        // nor "o-1", and an empty number must not match.
        QTest::newRow("device id and id, lists in map order")
            << noda << "" << QJsonObject() << 0 << "" << none << none
            << QStringList{"a1", "a2", "b1", "p2", "p1", "pn", "late", "next"};
        // The h rows sit under the foreign key "h-9" and come in by "hubNumber" alone: 2002,
        // "2002" and " 2002 " match, while "20021" does not, because the whole value is compared
        // and not its beginning.
        QTest::newRow("the number, as a number or a text")
            << noda << "2002" << QJsonObject() << 0 << "" << none << none
            << QStringList{"a1", "a2", "h1", "h2", "h3", "b1", "p2", "p1", "pn", "late", "next"};
        // The same object on page 0 gets eleven rows in the case above; only the page number
        // differs.
        QTest::newRow("no live rows past page 0")
            << noda << "2002" << QJsonObject() << 1 << "" << none << none << QStringList{};
        QTest::newRow("no live rows for one type")
            << noda << "2002" << QJsonObject() << 0 << "5" << none << none << QStringList{};
        // The partition filter drops "p1" (another partition) and "pn" ("abc"). Rows with no
        // "partitionNum", or with null as in "late", stay, and the text "2" equals the number 2.
        QTest::newRow("virtual object of partition 2")
            << virt << "" << QJsonObject{{"partitionNum", 2}} << 0 << "" << none << none
            << QStringList{"a1", "a2", "b1", "p2", "late", "next"};
        // The fallback concerns the object, not the rows: "p1" now passes and "p2" does not, while
        // "pn" with its unreadable "abc" is still left out.
        QTest::newRow("virtual object without a partition is partition 1")
            << virt << "" << QJsonObject() << 0 << "" << none << none
            << QStringList{"a1", "a2", "b1", "p1", "late", "next"};
        // "late" at 23:59:59 on 14 March stays and "next" at 00:00:00 on 15 March goes. An end
        // bound taken as the midnight that opens 14 March would keep only "b1" of the dated rows.
        QTest::newRow("the last second of the end day counts, the next day not")
            << noda << "" << QJsonObject() << 0 << "" << none << QDate(2026, 3, 14)
            << QStringList{"a1", "a2", "b1", "p2", "p1", "pn", "late"};
        // "next" falls exactly on the bound and counts, so the start is inclusive. "a2" has
        // "garbage" for a date and passes, as a row that can't be dated is not held against the
        // period.
        QTest::newRow("the start day from its midnight; undated rows pass")
            << noda << "" << QJsonObject() << 0 << "" << QDate(2026, 3, 15) << none
            << QStringList{"a2", "next"};
    }
    void liveRowsBelongToTheObject()
    {
        QFETCH(int, type);
        QFETCH(QString, number);
        QFETCH(QJsonObject, raw);
        QFETCH(int, page);
        QFETCH(QString, typeId);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, ids);
        const MonitoredObject object = objectOf(MonitoredObjectType(type), number, raw);
        ObjectLogsTabState state;
        state.page = page;
        // An empty typeId column leaves the state as it was constructed, so "no type chosen" is
        // tested as the real default and not as an empty text.
        if (!typeId.isEmpty())
            state.typeId = typeId;
        // Each end of the period is set on its own, which is how the cases get a period open on
        // one side.
        if (from.isValid())
            state.startDate = from;
        if (to.isValid())
            state.endDate = to;
        // The keys stand in sorted order, d-1, h-9, o-1, and the expected ids follow it. Inside a
        // list the rows keep their given order and are not sorted by time: the times fall in "h-9"
        // and rise in "o-1".
        const DeviceEventLists events{
            {"d-1",
             {row(R"({"id":"a1","createDate":"2026-03-14T10:00:00"})"),
              row(R"({"id":"a2","createDate":"garbage"})")}},
            {"h-9",
             {row(R"({"id":"h1","hubNumber":2002,"createDate":"2026-03-14T09:00:00"})"),
              row(R"({"id":"h2","hubNumber":"2002","createDate":"2026-03-14T08:00:00"})"),
              row(R"({"id":"h3","hubNumber":" 2002 ","createDate":"2026-03-14T07:00:00"})"),
              row(R"({"id":"h4","hubNumber":"20021","createDate":"2026-03-14T07:00:00"})")}},
            {"o-1",
             {row(R"({"id":"b1","createDate":"2026-03-14T00:00:00"})"),
              row(R"({"id":"p2","partitionNum":"2","createDate":"2026-03-14T01:00:00"})"),
              row(R"({"id":"p1","partitionNum":1,"createDate":"2026-03-14T01:00:00"})"),
              row(R"({"id":"pn","partitionNum":"abc","createDate":"2026-03-14T01:00:00"})"),
              row(R"({"id":"late","partitionNum":null,"createDate":"2026-03-14T23:59:59"})"),
              row(R"({"id":"next","createDate":"2026-03-15T00:00:00"})")}},
        };
        QCOMPARE(idsOf(deviceLogLiveRows(object, state, events)), ids);
    }

    // Live rows first; a page row whose id a live row has is left out; blank ids never match.
    void visibleRowsPutLiveOnesFirst_data()
    {
        QTest::addColumn<QList<QJsonObject>>("live");
        QTest::addColumn<QList<QJsonObject>>("page");
        QTest::addColumn<QStringList>("ids");
        // Four kinds of id in one page: a number, a text, a blank text and none at all. The last
        // two both show as an empty text in the expected lists.
        const QList<QJsonObject> page{row(R"({"id":7})"), row(R"({"id":"8"})"), row(R"({"id":""})"),
                                      row(R"({"x":1})")};
        // The two rows without a usable id both stay: blank ids must not count as duplicates of
        // each other within the page.
        QTest::newRow("no live rows")
            << QList<QJsonObject>() << page << QStringList{"7", "8", "", ""};
        // The live "7" is a text and the page's 7 a number, yet they are the same event, so the
        // page's copy goes. The live 9 has no partner and is simply added, which gives 7, 9, 8 and
        // the two blank rows.
        QTest::newRow("a live row with the id of a page row, number or text")
            << QList<QJsonObject>{row(R"({"id":"7"})"), row(R"({"id":9})")} << page
            << QStringList{"7", "9", "8", "", ""};
        // Two live rows and all four page rows make six. If blank ids were matched, the page's
        // last two rows would vanish behind the live ones.
        QTest::newRow("blank live ids hide nothing")
            << QList<QJsonObject>{row(R"({"id":""})"), row(R"({"y":1})")} << page
            << QStringList{"", "", "7", "8", "", ""};
    }
    void visibleRowsPutLiveOnesFirst()
    {
        QFETCH(QList<QJsonObject>, live);
        QFETCH(QList<QJsonObject>, page);
        QFETCH(QStringList, ids);
        QCOMPARE(idsOf(deviceLogVisibleRows(live, page)), ids);
    }

    // Days newest first in the UI language's capitals (Qt's Kazakh data included), rows with
    // no readable "createDate" in every form last under "NO DATE".
    void rowsGroupByDay_data()
    {
        // The order of ids is the same in all three languages; only the header lines change.
        // Locale must therefore affect the wording of a day and never its place.
        QTest::addColumn<int>("locale");
        QTest::addColumn<QStringList>("lines");
        // On 5 May the rows run from late to early: z at 23:00, n at 13:00, e at 12:00. The
        // undated g, a, l, o, b keep the order in which they were given, so sorting must be stable
        // for them.
        QTest::newRow("ru") << int(AppLocale::ru)
                            << QStringList{"#ВТОРНИК, 5 МАЙ 2026 Г.",
                                           "z",
                                           "n",
                                           "e",
                                           "#ПОНЕДЕЛЬНИК, 4 МАЙ 2026 Г.",
                                           "y",
                                           "#БЕЗ ДАТЫ",
                                           "g",
                                           "a",
                                           "l",
                                           "o",
                                           "b"};
        QTest::newRow("kk") << int(AppLocale::kk)
                            << QStringList{"#СЕЙСЕНБІ, 2026 Ж. 5 МАМЫР",
                                           "z",
                                           "n",
                                           "e",
                                           "#ДҮЙСЕНБІ, 2026 Ж. 4 МАМЫР",
                                           "y",
                                           "#КҮНСІЗ",
                                           "g",
                                           "a",
                                           "l",
                                           "o",
                                           "b"};
        QTest::newRow("en") << int(AppLocale::en)
                            << QStringList{"#TUESDAY, 5 MAY 2026",
                                           "z",
                                           "n",
                                           "e",
                                           "#MONDAY, 4 MAY 2026",
                                           "y",
                                           "#NO DATE",
                                           "g",
                                           "a",
                                           "l",
                                           "o",
                                           "b"};
    }
    void rowsGroupByDay()
    {
        QFETCH(int, locale);
        QFETCH(QStringList, lines);
        // QDateTime is in local time here, so "e" falls at noon on 5 May in whatever time zone the
        // test runs. A fixed number of milliseconds would move to another hour, or even another
        // day, elsewhere.
        const qint64 noonMay5 = QDateTime(QDate(2026, 5, 5), QTime(12, 0)).toMSecsSinceEpoch();
        // The input is shuffled on purpose. Readable dates come with a "T", with a space and as
        // milliseconds since the epoch; the unreadable ones are a word, a missing key, a list,
        // null and blanks. The list holds a proper date text and still counts as no date.
        const QList<QJsonObject> rows{
            row(R"({"id":"g","createDate":"garbage"})"),
            row(R"({"id":"y","createDate":"2026-05-04T10:00:00"})"),
            row(R"({"id":"a"})"),
            QJsonObject{{"id", "e"}, {"createDate", double(noonMay5)}},
            row(R"({"id":"z","createDate":"2026-05-05T23:00:00"})"),
            row(R"({"id":"l","createDate":["2026-05-05"]})"),
            row(R"({"id":"n","createDate":"2026-05-05 13:00:00"})"),
            row(R"({"id":"o","createDate":null})"),
            row(R"({"id":"b","createDate":"   "})"),
        };
        QCOMPARE(linesOf(groupDeviceLogByDay(rows, AppLocale(locale))), lines);
    }

    // Equality with a default view means that no rows also give no header, not even the one for
    // undated rows.
    void anEmptyLogHasNoLines()
    {
        QCOMPARE(groupDeviceLogByDay({}, AppLocale::en), DeviceLogView());
    }

    // The page number counts from 0 inside and from 1 on screen: page 2 of 5 reads "Page 3 of 5".
    // Kazakh puts the total first, so the text can't be put together from parts in one fixed
    // order.
    void pageTextKnowsTheCount_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("text");
        QTest::newRow("en, no count") << int(AppLocale::en) << 0 << 0 << "Page 1";
        QTest::newRow("en, 3 of 5") << int(AppLocale::en) << 2 << 5 << "Page 3 of 5";
        QTest::newRow("ru, 3 of 5") << int(AppLocale::ru) << 2 << 5 << "Страница 3 из 5";
        QTest::newRow("kk, 3 of 5") << int(AppLocale::kk) << 2 << 5 << "5 ішінен 3 бет";
        QTest::newRow("kk, no count") << int(AppLocale::kk) << 4 << 0 << "5 бет";
        // A count below zero is treated like 0, that is as unknown, and must not produce "Page 1
        // of -3".
        QTest::newRow("a negative count") << int(AppLocale::en) << 0 << -3 << "Page 1";
    }
    void pageTextKnowsTheCount()
    {
        QFETCH(int, locale);
        QFETCH(int, page);
        QFETCH(int, total);
        QFETCH(QString, text);
        QCOMPARE(deviceLogPageText(page, total, AppLocale(locale)), text);
    }

    // The first rule whose word occurs in the row's words wins.
    void theLookFollowsTheFirstRule_data()
    {
        // The cases pin the order of the rules as much as their words. Moving a rule up or down
        // changes the look of rows that hold words of two rules, and several cases below are such
        // rows.
        QTest::addColumn<QJsonObject>("row");
        QTest::addColumn<quint32>("colour");
        QTest::addColumn<QString>("icon");
        // The text holds a word for fire and a word for alarm, so this passes only while the fire
        // rule is tried before the alarm rule.
        QTest::newRow("a fire alarm is a fire")
            << row(R"({"event":"Пожарная тревога"})") << 0xFFFF9500u << "fire";
        // A "type" may be an object, and then its "name" is searched. The event "Зона 2" has no
        // word of its own, as the last case shows, so the look comes from the name.
        QTest::newRow("alarm in the type's name")
            << row(R"({"type":{"name":"ALARM"},"event":"Зона 2"})") << 0xFFFF3B30u << "login";
        // The title is searched too, even though this row has no event.
        QTest::newRow("movement") << row(R"({"title":"Движение в зоне"})") << 0xFFFF3B30u
                                  << "login";
        QTest::newRow("armed") << row(R"({"type":"SECURITY","event":"Поставлен"})") << 0xFF37D6A0u
                               << "lock";
        // Words are found inside longer words: "disarmed" contains "armed", whose rule comes
        // first, so the row gets the lock.
        QTest::newRow("disarmed reads as armed first")
            << row(R"({"event":"Disarmed by key"})") << 0xFF37D6A0u << "lock";
        QTest::newRow("disarming")
            << row(R"({"event":"Снятие с охраны"})") << 0xFF98989Du << "recordCircle";
        // "category" is searched along with the type, the title and the event.
        QTest::newRow("normal category")
            << row(R"({"category":"NORMAL"})") << 0xFF4CD964u << "checkCircle";
        QTest::newRow("camera") << row(R"({"event":"Камера 2"})") << 0xFF37D6A0u << "videocamera";
        QTest::newRow("relay") << row(R"({"event":"Реле 1 включено"})") << 0xFFC084FCu << "cpu";
        // A "type" that is a number adds no words, and "Батарея" belongs to no rule, so the row
        // falls through to the default look.
        QTest::newRow("nothing known")
            << row(R"({"event":"Батарея","type":7})") << 0xFF636366u << "bolt";
        QTest::newRow("no words") << QJsonObject() << 0xFF636366u << "bolt";
        // The order of the rules decides, not the key in which a word stands: fire in the type
        // wins over "Тревога" in the event.
        QTest::newRow("a fire type beats an alarm in the event")
            << row(R"({"type":{"name":"FIRE"},"event":"Тревога в зоне 2"})") << 0xFFFF9500u
            << "fire";
        // Here the words of two rules sit in different keys, and the earlier rule wins again, just
        // as in the case above with fire and alarm.
        QTest::newRow("an English disarm with a Russian stay word")
            << row(R"({"event":"Disarmed","category":"снят"})") << 0xFF37D6A0u << "lock";
        // The list does contain "FIRE", but only a text or an object with a "name" is read, so
        // this row looks the same as one with no words.
        QTest::newRow("a type that is a list carries no word")
            << row(R"({"type":["FIRE"],"event":"Зона 2"})") << 0xFF636366u << "bolt";
    }
    void theLookFollowsTheFirstRule()
    {
        // This local hides the helper row(), so the helper can't be called inside this test.
        QFETCH(QJsonObject, row);
        QFETCH(quint32, colour);
        QFETCH(QString, icon);
        // The extra parentheses are needed: the preprocessor doesn't treat braces as grouping, so
        // the comma in {colour, icon} would otherwise split the macro's argument in two.
        QCOMPARE(deviceLogRowLook(row), (DeviceLogRowLook{colour, icon}));
    }

    void cellsReadTheirKeys_data()
    {
        QTest::addColumn<QJsonObject>("row");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("initiator");
        QTest::addColumn<QString>("time");
        // Both an event and a title are present and the event wins. The blanks around "Armed" and
        // "Key 1" are trimmed, and the time is the clock part of "createDate".
        QTest::newRow("all there") << row(R"({"event":"  Armed ","title":"T","user":" Key 1 ",
                       "createDate":"2026-05-05T07:08:09"})")
                                   << "Armed"
                                   << "Key 1"
                                   << "07:08:09";
        // A text of blanks counts as missing, which is why the title steps in. With no user and no
        // date the other two cells show the dash instead of staying empty.
        QTest::newRow("a blank event gives the title")
            << row(R"({"event":"  ","title":" Title "})") << "Title"
            << "—"
            << "—";
        // null, blanks and an unreadable date all end in the same dash, so a cell never shows raw
        // content that could not be read.
        QTest::newRow("neither") << row(R"({"event":null,"user":"  ","createDate":"x"})") << "—"
                                 << "—"
                                 << "—";
    }
    void cellsReadTheirKeys()
    {
        QFETCH(QJsonObject, row);
        QFETCH(QString, event);
        QFETCH(QString, initiator);
        QFETCH(QString, time);
        QCOMPARE(deviceLogEventText(row), event);
        QCOMPARE(deviceLogInitiator(row), initiator);
        QCOMPARE(deviceLogTimeText(row), time);
    }

    // Shortening a long text is not this function's work: all 10000 letters must come back.
    void aLongEventTextStaysWhole()
    {
        const QString text(10000, u'ж');
        QCOMPARE(deviceLogEventText(QJsonObject{{"event", text}}), text);
    }

    // A map button only for a real place: numbers or texts of numbers, finite, on the earth
    // and not both 0.
    void onlyARealPlaceIsShown_data()
    {
        // The keys are read one by one, so a row may mix a number and a text. Each refused case
        // spoils one coordinate and leaves the other good, except the one where both are 0.
        QTest::addColumn<QJsonObject>("row");
        QTest::addColumn<bool>("shown");
        QTest::newRow("numbers") << row(R"({"latitude":43.2,"longitude":76.9})") << true;
        QTest::newRow("texts") << row(R"({"latitude":" 43.2","longitude":"76.9"})") << true;
        // Latitude 0 is the equator and a real place, so a zero is refused only when the other
        // value is zero as well.
        QTest::newRow("one of them 0") << row(R"({"latitude":0,"longitude":76.9})") << true;
        // One zero is a number and the other the text "0.0": the check has to come after both are
        // turned into numbers.
        QTest::newRow("both 0") << row(R"({"latitude":0,"longitude":"0.0"})") << false;
        // Comparisons with NaN are false, so a check that only asks "below the minimum or above
        // the maximum?" would let it through. It needs a test of its own.
        QTest::newRow("NaN") << row(R"({"latitude":"NaN","longitude":76.9})") << false;
        QTest::newRow("1e999") << row(R"({"latitude":43.2,"longitude":"1e999"})") << false;
        QTest::newRow("inf") << row(R"({"latitude":"inf","longitude":76.9})") << false;
        QTest::newRow("latitude out of range")
            << row(R"({"latitude":91,"longitude":76.9})") << false;
        QTest::newRow("longitude out of range")
            << row(R"({"latitude":43.2,"longitude":-180.5})") << false;
        QTest::newRow("a word") << row(R"({"latitude":"north","longitude":76.9})") << false;
        QTest::newRow("one missing") << row(R"({"latitude":43.2})") << false;
        QTest::newRow("a flag") << row(R"({"latitude":true,"longitude":76.9})") << false;
        // "43,25" must be refused whole. Reading it as 43 or as 4325 would put the button on a
        // wrong place or hide it for the wrong reason.
        QTest::newRow("a decimal comma")
            << row(R"({"latitude":"43,25","longitude":76.9})") << false;
    }
    void onlyARealPlaceIsShown()
    {
        QFETCH(QJsonObject, row);
        QFETCH(bool, shown);
        // Only the presence of a point is compared here; the coordinates themselves are not
        // checked.
        QCOMPARE(deviceLogRowPoint(row).has_value(), shown);
    }

    // The page request of each kind with its size; a hub always sends its filter keys, a
    // device only those set and not blank.
    void eachKindAsksItsPage_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QJsonObject>("raw");
        QTest::addColumn<bool>("filtered");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("query");
        QTest::addColumn<QJsonObject>("body");
        // Unset filters go as empty texts and page and size as numbers. All of it is in the body,
        // so the query is empty, and "hubIds" holds the object's id, not its techId.
        QTest::newRow("hub, nothing set")
            << int(MonitoredObjectType::hub) << QJsonObject() << false << "journal/filter"
            << QStringList{} << QJsonObject{{"typeId", ""},    {"from", ""},
                                            {"to", ""},        {"hubIds", QJsonArray{"o-1"}},
                                            {"hubNumber", ""}, {"user", ""},
                                            {"page", 2},       {"size", 10}};
        // Dates without a time widen to whole days: 1 May starts at 00:00:00 and 5 May ends at
        // 23:59:59, the same reading of the period that the live rows follow.
        QTest::newRow("hub, filtered") << int(MonitoredObjectType::hub) << QJsonObject() << true
                                       << "journal/filter" << QStringList{}
                                       << QJsonObject{{"typeId", "5"},
                                                      {"from", "2026-05-01T00:00:00"},
                                                      {"to", "2026-05-05T23:59:59"},
                                                      {"hubIds", QJsonArray{"o-1"}},
                                                      {"hubNumber", ""},
                                                      {"user", ""},
                                                      {"page", 2},
                                                      {"size", 10}};
        // A device is addressed by its techId and asks for 50 rows, where a hub and a virtual
        // object ask for 10.
        QTest::newRow("device, nothing set")
            << int(MonitoredObjectType::noda) << QJsonObject() << false << "noda/d-1/commands/logs"
            << QStringList{"page=2", "size=50"} << QJsonObject();
        // The filters follow page and size in the order from, to, typeId, and the list comparison
        // holds them to it.
        QTest::newRow("device, filtered")
            << int(MonitoredObjectType::noda) << QJsonObject() << true << "noda/d-1/commands/logs"
            << QStringList{"page=2", "size=50", "from=2026-05-01T00:00:00",
                           "to=2026-05-05T23:59:59", "typeId=5"}
            << QJsonObject();
        // With no "partitionNum" the path names partition 1, the same fallback the live rows use,
        // so both sources speak of one partition.
        QTest::newRow("virtual object without a partition")
            << int(MonitoredObjectType::virtual_) << QJsonObject() << false
            << "noda/virtual-objects/d-1/partition/1/commands/logs"
            << QStringList{"page=2", "size=10"} << QJsonObject();
        QTest::newRow("virtual object of partition 3 as a text")
            << int(MonitoredObjectType::virtual_) << QJsonObject{{"partitionNum", "3"}} << false
            << "noda/virtual-objects/d-1/partition/3/commands/logs"
            << QStringList{"page=2", "size=10"} << QJsonObject();
    }
    void eachKindAsksItsPage()
    {
        QFETCH(int, type);
        QFETCH(QJsonObject, raw);
        QFETCH(bool, filtered);
        QFETCH(QString, path);
        QFETCH(QStringList, query);
        QFETCH(QJsonObject, body);
        ObjectLogsTabState state;
        state.page = 2;
        if (filtered) {
            state.startDate = QDate(2026, 5, 1);
            state.endDate = QDate(2026, 5, 5);
            state.typeId = QStringLiteral("5");
        }
        // deviceLogQueryOf turns the tab's state into a query, with the dates already written out
        // as texts, and deviceLogPageRequest picks the endpoint by the object's type.
        const HttpRequest request = deviceLogPageRequest(
            objectOf(MonitoredObjectType(type), QString(), raw), deviceLogQueryOf(state));
        QCOMPARE(request.path, path);
        QCOMPARE(queryOf(request), query);
        // Compared as objects, so the order of the keys is not seen here. A request without a body
        // parses to an empty object, which is what the GET cases expect.
        QCOMPARE(QJsonDocument::fromJson(request.body).object(), body);
        // The method follows from the expected body: the hub's journal is posted, and the logs
        // with nothing in the body are fetched.
        QCOMPARE(request.method, body.isEmpty() ? QByteArray("GET") : QByteArray("POST"));
    }

    // The journal's filter goes with its members in their documented order.
    void theHubBodyKeepsItsOrder()
    {
        // The body is compared byte for byte. QJsonObject sorts its keys and would start with
        // "from", so a body written through it would fail. The unset "to" still appears, as an
        // empty text.
        const DeviceLogQuery query{.page = 1,
                                   .from = QStringLiteral("2026-05-01T00:00:00"),
                                   .to = std::nullopt,
                                   .typeId = QStringLiteral("5")};
        const QByteArray expected = "{\"typeId\":\"5\",\"from\":\"2026-05-01T00:00:00\","
                                    "\"to\":\"\",\"hubIds\":[\"h-1\"],\"hubNumber\":\"\","
                                    "\"user\":\"\",\"page\":1,\"size\":10}";
        QCOMPARE(hubJournalPageRequest(QStringLiteral("h-1"), query, 10).body, expected);
    }

    // A blank type goes unsent; an id with "/" or "#" stays one path segment.
    void aDeviceIdStaysOneSegment()
    {
        const DeviceLogQuery query{
            .page = 0, .from = std::nullopt, .to = std::nullopt, .typeId = QStringLiteral("  ")};
        // Unencoded, "?" would begin the query, "#" the fragment and "/" a new segment, and the
        // request would go to another address. They become %3F, %23 and %2F.
        const HttpRequest request = deviceCommandLogPageRequest(QStringLiteral("a/b?c#d"), query);
        QCOMPARE(request.path, QStringLiteral("noda/a%2Fb%3Fc%23d/commands/logs"));
        QCOMPARE(queryOf(request), (QStringList{"page=0", "size=50"}));
    }

    // The page reads whatever the status; a body without a page reads as the empty one, and
    // never more rows than asked are kept.
    void aPageReadsWhatCame_data()
    {
        // The rows lie two levels deep, in "data" inside "data". Where that shape is missing the
        // result is no rows, no next page and 0 pages, never an error.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("items");
        QTest::addColumn<bool>("hasNext");
        QTest::addColumn<int>("totalPage");
        // "totalPage" may come as a text: "4" reads as 4.
        QTest::newRow("a page") << 200
                                << QByteArray(R"({"code":0,"data":{"data":[{"id":1},{"id":2}],
                                       "hasNext":true,"totalPage":"4"}})")
                                << 2 << true << 4;
        // The types are read with different strictness: "hasNext" must be a real true, while
        // "totalPage" takes any number and drops its fraction, 2.9 to 2.
        QTest::newRow("hasNext as a text is no next page")
            << 200 << QByteArray(R"({"data":{"data":[{"id":1}],"hasNext":"true","totalPage":2.9}})")
            << 1 << false << 2;
        QTest::newRow("a refusal")
            << 403 << QByteArray(R"({"code":403,"message":"Нет доступа"})") << 0 << false << 0;
        QTest::newRow("data not a page")
            << 200 << QByteArray(R"({"data":[{"id":1}]})") << 0 << false << 0;
        QTest::newRow("no JSON") << 200 << QByteArray("<html>") << 0 << false << 0;
        // Of the four items only {"id":1} is an object; the others are dropped without spoiling
        // the page.
        QTest::newRow("items that are not objects")
            << 200 << QByteArray(R"({"data":{"data":[1,"x",{"id":1},null]}})") << 1 << false << 0;
    }
    void aPageReadsWhatCame()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, items);
        QFETCH(bool, hasNext);
        QFETCH(int, totalPage);
        // The limit of 50 lies above the row count of each case, so these cases test the reading
        // and not the cut.
        const JsonPage page = readDeviceLogPage(answer(status, body), 50);
        QCOMPARE(page.items.size(), items);
        QCOMPARE(page.hasNext, hasNext);
        QCOMPARE(page.totalPage, totalPage);
    }

    // The server sends 500 rows for a request of 10. Without the cut a server that ignores the
    // size would fill the list with far more rows than a page is meant to hold.
    void aLongPageIsCutToTheAsked()
    {
        QJsonArray rows;
        for (int i = 0; i < 500; ++i)
            rows.append(QJsonObject{{"id", i}});
        const QByteArray body =
            QJsonDocument(QJsonObject{{"data", QJsonObject{{"data", rows}}}}).toJson();
        QCOMPARE(readDeviceLogPage(answer(200, body), 10).items.size(), 10);
    }
};

ZT_TEST_MAIN(DeviceLogRowsTest)
#include "DeviceLogRowsTest.moc"
