/*
 * Plays the dispatcher's console against a running demo server and checks the lists, the access
 * rules and the auto-assignment. Answers may wrap their list in several ways, so replies are first
 * reduced to a plain array and then to lists of texts that can be compared. Tests set up special
 * cases directly on the dispatcher object and look at the result through HTTP, through the object
 * or on the team-locations stream. Each test and each data row gets its own bed, so changed
 * shapes, refusals and assignments don't carry over.
 */
#include "devserver/DemoDispatcher.h"
#include "AlertsTestBed.h"
#include "devserver/DemoTeamLocations.h"
#include "devserver/DevPki.h"
#include "support/DemoAccounts.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtTest/QSignalSpy>

#include <memory>

using namespace zt::dev;
using zt::testing::kDispatcher;
using zt::testing::kOperator;

namespace demodispatcher {

using Call = DemoDispatcher::Call;
using Shape = DemoDispatcher::Shape;

// The list inside a dispatcher answer as the console finds it: a bare array; else the first of
// "content", "data", "items", "alarms" that is an array or an object with a "data" or a
// "content" array. Nothing when no list is found, so that a shape the console would read as
// empty fails here.
std::optional<QJsonArray> consoleList(const QJsonValue& body)
{
    // A bare array is taken at once. Any other value that is no object, such as a number or null,
    // holds no list.
    if (body.isArray())
        return body.toArray();
    if (!body.isObject())
        return std::nullopt;
    // The order decides when several keys are present. For {"data":{"content":[1]}} the key
    // content is missing at the top, data is an object without an inner data array, and so its
    // content array is returned.
    for (const char* key : {"content", "data", "items", "alarms"}) {
        const QJsonValue value = body[QLatin1String(key)];
        if (value.isArray())
            return value.toArray();
        if (value[u"data"].isArray())
            return value[u"data"].toArray();
        if (value[u"content"].isArray())
            return value[u"content"].toArray();
    }
    return std::nullopt;
}

// A body that can't be parsed becomes an empty object. The list reader then finds nothing in it,
// so a broken answer fails a test in the same way as an unknown shape.
QJsonValue bodyOf(const ClientReply& reply)
{
    const QJsonDocument doc = QJsonDocument::fromJson(reply.body);
    return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
}

// Collects one text per element. The fallback key is used when the first is missing or null, but
// not when it holds an empty string. Elements with neither key still add an entry, so positions
// and counts match those of the list.
QStringList textsOf(const QJsonArray& list, const char* key, const char* fallback = nullptr)
{
    QStringList texts;
    for (const QJsonValue& element : list) {
        QJsonValue value = element[QLatin1String(key)];
        if ((value.isUndefined() || value.isNull()) && fallback)
            value = element[QLatin1String(fallback)];
        texts.append(demo_dispatcher::idText(value));
    }
    return texts;
}

} // namespace demodispatcher

using namespace demodispatcher;

// Lets a Call stand in a test data column and be fetched back by type. The macro has to be used
// outside any namespace, hence the full names.
Q_DECLARE_METATYPE(zt::dev::DemoDispatcher::Call)
Q_DECLARE_METATYPE(zt::dev::DemoDispatcher::Shape)

// The dispatcher's calls of the double, over real sockets: the demo lists in the shapes the
// console reads, each company's own, ids as one path segment, the history when the active list
// is off, and the auto-assignment that moves an alarm to a free team's tasks and tells the
// team-locations streams.
class DemoDispatcherTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AlertsTestBed> m_bed;
    QString m_token;

    DemoDispatcher& dispatcher() { return m_bed->demo().dispatcher(); }
    // Appends the path as raw text and parses it strictly, so an escaped id stays escaped. Ids
    // with special characters must be encoded before they are passed in.
    QUrl api(const QString& rawPath) const
    {
        return QUrl(m_bed->server().url("api/v1/").toString() + rawPath, QUrl::StrictMode);
    }
    // Takes the token as an argument so that a test can call as someone else. An empty one leaves
    // the header out, which is how the caller who isn't signed in is played.
    ClientReply call(const QByteArray& method, const QString& rawPath, const QString& token)
    {
        HttpHeaders headers;
        if (!token.isEmpty())
            headers.append({"Authorization", "Bearer " + token.toUtf8()});
        return m_bed->client().send(method, api(rawPath), {}, headers);
    }
    ClientReply get(const QString& rawPath) { return call("GET", rawPath, m_token); }
    // Asks as the current user for the alarm to be assigned. The id goes into the path as it is,
    // so callers encode it first when it needs that.
    ClientReply assign(const QString& rawAlarmId)
    {
        return call("POST",
                    "dispatcher/alarms/" + rawAlarmId + "/auto-assign?topK=3&useMatrix=false",
                    m_token);
    }
    // Builds the path of a list call for a company. Auto-assignment has no list and is addressed
    // by alarm, so it yields an empty path here and has its own helper. The history asks for up to
    // 100 entries, more than the demo holds, to get them all on one page.
    static QString pathOf(Call call, const QString& company)
    {
        switch (call) {
        case Call::queue:
            return "dispatcher/alarms/unassigned/" + company;
        case Call::teams:
            return "dispatcher/alarms/gbrs/" + company + "/active";
        case Call::active:
            return "dispatcher/alarms/active/" + company;
        case Call::history:
            return "dispatcher/alarms/history/" + company + "?size=100";
        case Call::autoAssign:
            break;
        }
        return {};
    }
    // Reads a list of the first company as the signed-in user. A refused call and an unreadable
    // shape both give an empty list, so comparisons with the expected entries fail on them.
    QJsonArray listOf(Call call)
    {
        const ClientReply reply = get(pathOf(call, "c-100"));
        if (reply.status != 200)
            return {};
        return consoleList(bodyOf(reply)).value_or(QJsonArray{});
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY2(DevPki::forTests().isValid(), qPrintable(DevPki::forTests().errorString()));
        m_bed = std::make_unique<AlertsTestBed>();
        QVERIFY(m_bed->isListening());
        m_token = m_bed->accessTokenOf(kDispatcher);
        QVERIFY(!m_token.isEmpty());
    }

    void cleanup() { m_bed.reset(); }

    void everyShapeIsOneTheConsoleReads_data()
    {
        QTest::addColumn<Call>("call");
        // -1 for the demo's own shape of that call.
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("size");
        // The demo's own mix first, then each shape on one call.
        QTest::newRow("queue as the demo answers") << Call::queue << -1 << 5;
        QTest::newRow("teams as the demo answers") << Call::teams << -1 << 5;
        QTest::newRow("tasks as the demo answers") << Call::active << -1 << 4;
        QTest::newRow("history as the demo answers") << Call::history << -1 << 7;
        const QList<std::pair<const char*, Shape>> shapes{{"bare array", Shape::bareArray},
                                                          {"content", Shape::content},
                                                          {"data", Shape::data},
                                                          {"items", Shape::items},
                                                          {"alarms", Shape::alarms},
                                                          {"page in data", Shape::dataContent},
                                                          {"data in data", Shape::dataData}};
        // Tries each shape on the queue, whose five alarms must be found whatever the wrapping.
        for (const auto& [name, shape] : shapes)
            QTest::newRow(name) << Call::queue << int(shape) << 5;
    }
    void everyShapeIsOneTheConsoleReads()
    {
        QFETCH(Call, call);
        QFETCH(int, shape);
        QFETCH(int, size);
        // Changes the shape before the request, and leaves the demo's own in place for -1.
        if (shape >= 0)
            dispatcher().setShape(call, Shape(shape));
        const ClientReply reply = get(pathOf(call, "c-100"));
        QCOMPARE(reply.status, 200);
        const auto list = consoleList(bodyOf(reply));
        QVERIFY(list);
        // The teams call lists one record without a user id besides the five teams.
        QCOMPARE(list->size(), call == Call::teams ? size + 1 : size);
        for (const QJsonValue& element : *list)
            QVERIFY(element.isObject());
    }

    void theDemoListsShowEveryCase()
    {
        const QJsonArray queue = listOf(Call::queue);
        // The last id has no prefix like the others. Comparing texts lets the check work whatever
        // JSON type an id has.
        QCOMPARE(textsOf(queue, "id"), (QStringList{"a-101", "a-102", "a-103", "a-104", "105"}));
        QCOMPARE(textsOf(queue, "level").count("HIGH"), 2);
        int placed = 0;
        for (const QJsonValue& alarm : queue)
            placed += demo_dispatcher::alarmPlace(alarm.toObject()) ? 1 : 0;
        // Four of the five alarms have a place. The one without it, a-103, is used again in the
        // assignment test.
        QCOMPARE(placed, 4);
        // Counts the alarms with neither an address nor a hub address: there must be exactly one,
        // so the console's handling of a missing address has something to show.
        QCOMPARE(textsOf(queue, "address", "hubAddress").count(QString()), 1);

        const QJsonArray teams = listOf(Call::teams);
        // The sixth record has no user id under either key and therefore gives an empty text. The
        // next check shows that even this record carries a call sign.
        QCOMPARE(textsOf(teams, "userId", "id"),
                 (QStringList{"u-3001", "u-3002", "u-3003", "u-3004", "u-3005", ""}));
        QCOMPARE(textsOf(teams, "callSign", "gbrGroupCallSign").count(QString()), 0);

        const QJsonArray tasks = listOf(Call::active);
        QCOMPARE(textsOf(tasks, "status"),
                 (QStringList{"IN_PROGRESS", "ARRIVED", "RECOMMENDED", "ASSIGNED"}));
        // Who holds a task may stand under either key. The last task names nobody and has no
        // arrival time either, although its status is ASSIGNED.
        QCOMPARE(textsOf(tasks, "gbrUserId", "assignedGbrUserId"),
                 (QStringList{"u-3005", "u-3003", "u-3002", ""}));
        // The third time is a fraction, so a reader that expects whole seconds would not get this
        // value.
        QCOMPARE(textsOf(tasks, "etaSeconds"), (QStringList{"240", "0", "90.9", ""}));

        // The history starts with the four active tasks in the same order and adds the closed
        // ones. The last status is in small letters, so a reader can't rely on capitals.
        QCOMPARE(textsOf(listOf(Call::history), "status"),
                 (QStringList{"IN_PROGRESS", "ARRIVED", "RECOMMENDED", "ASSIGNED", "COMPLETED",
                              "CANCELLED", "assigned"}));
    }

    void aCallerReadsOnlyItsOwnCompany_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("company");
        QTest::addColumn<int>("status");
        QTest::newRow("not signed in") << QString() << "c-100" << 401;
        QTest::newRow("another company") << kOperator << "c-200" << 403;
        // An empty company leaves an empty path segment, and that is answered as not found, unlike
        // a real company of someone else, which is forbidden.
        QTest::newRow("an empty company") << kDispatcher << "" << 404;
        QTest::newRow("second company's operator")
            << AlertsTestBed::secondCompanyOperator << "c-200" << 200;
        QTest::newRow("own company") << kOperator << "c-100" << 200;
    }
    void aCallerReadsOnlyItsOwnCompany()
    {
        QFETCH(QString, login);
        QFETCH(QString, company);
        QFETCH(int, status);
        const QString token = login.isEmpty() ? QString() : m_bed->accessTokenOf(login);
        // The same rule must hold for all four list calls, so a check left out of a single one
        // shows up here.
        for (Call each : {Call::queue, Call::teams, Call::active, Call::history}) {
            const ClientReply reply = call("GET", pathOf(each, company), token);
            QCOMPARE(reply.status, status);
            // A refusal repeats its HTTP status as the code in the body.
            if (status != 200)
                QCOMPARE(reply.json()[u"code"].toInt(), status);
        }
    }

    void anEncodedIdIsOneSegment_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("slash") << "c/100";
        // A whole ".." segment never leaves the client: Qt decodes "%2E" and drops the dot
        // segment, so the console has to refuse such an id itself.
        QTest::newRow("dots") << "a..b";
        QTest::newRow("question mark and hash") << "c?1#2";
        QTest::newRow("percent and blank") << "50% off";
    }
    void anEncodedIdIsOneSegment()
    {
        QFETCH(QString, id);
        const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(id));
        // Company, account and lists are stored under the plain id, while requests carry the
        // encoded one. A match proves that the server decodes the segment once and doesn't split
        // it: c/100 travels as c%2F100.
        m_bed->demo().addCompany({id, "Odd"});
        DemoService::Account odd;
        odd.login = "odd@zorvel.test";
        odd.password = "odd";
        odd.role = "OWNER";
        odd.companyIds = {id};
        m_bed->demo().addAccount(odd);
        // The account has to exist before its token is requested. Replacing the member token makes
        // the get and assign helpers call as this owner.
        m_token = m_bed->accessTokenOf(odd.login);
        // The alarm gets the same odd id as the company, so one value tests both the company
        // segment and the alarm segment.
        dispatcher().setQueue(id, {QJsonObject{{"id", id}, {"level", "HIGH"}}});
        dispatcher().setTeams(id, {QJsonObject{{"userId", "u-odd"}}});

        const ClientReply queue = get("dispatcher/alarms/unassigned/" + encoded);
        QCOMPARE(queue.status, 200);
        QCOMPARE(textsOf(consoleList(bodyOf(queue)).value_or(QJsonArray{}), "id"), QStringList{id});
        QCOMPARE(get("dispatcher/alarms/gbrs/" + encoded + "/active").status, 200);
        QCOMPARE(get("dispatcher/alarms/active/" + encoded).status, 200);

        const ClientReply assigned = assign(encoded);
        QCOMPARE(assigned.status, 200);
        QCOMPARE(assigned.json()[u"alarmId"].toString(), id);
        QCOMPARE(assigned.json()[u"gbrUserId"].toString(), u"u-odd");
        // Compares the path as it arrived, before decoding, to make sure the client sent the
        // escapes and didn't tidy them away. The query that the helper adds isn't part of this
        // path.
        QCOMPARE(m_bed->server().received().last().rawPath,
                 ("/api/v1/dispatcher/alarms/" + encoded + "/auto-assign").toLatin1());
    }

    void theHistoryAnswersWhenTheActiveListIsOff()
    {
        dispatcher().setActiveListOn(false);
        const ClientReply active = get(pathOf(Call::active, "c-100"));
        QCOMPARE(active.status, 404);
        QCOMPARE(active.json()[u"code"].toInt(), 404);
        QCOMPARE(listOf(Call::history).size(), 7);
        // Paged by "size", the active tasks first.
        const auto page = consoleList(bodyOf(get("dispatcher/alarms/history/c-100?size=2")));
        QCOMPARE(textsOf(page.value_or(QJsonArray{}), "alarmId", "id"),
                 (QStringList{"a-090", "a-091"}));
        // Switching the list back on must show the same four tasks, so the switch hides them and
        // doesn't drop them.
        dispatcher().setActiveListOn(true);
        QCOMPARE(listOf(Call::active).size(), 4);
    }

    void aScriptedRefusalAnswersItsCallOnly()
    {
        // A scripted refusal belongs to one call: the queue answers 403 while the teams call goes
        // on as before.
        dispatcher().setRefusal(
            Call::queue, CannedReply::envelope(QJsonValue::Undefined, 403, "Forbidden", 403));
        QCOMPARE(get(pathOf(Call::queue, "c-100")).status, 403);
        QCOMPARE(get(pathOf(Call::teams, "c-100")).status, 200);
        // This refusal comes with HTTP status 200 and a code of 5 in the body, so a client that
        // looks at the status alone would take it for a success.
        dispatcher().setRefusal(Call::autoAssign,
                                CannedReply::envelope(QJsonValue::Undefined, 5, "Refused", 200));
        const ClientReply refused = assign("a-101");
        QCOMPARE(refused.status, 200);
        QCOMPARE(refused.json()[u"code"].toInt(), 5);
        // Read from the object, because the queue call itself is still refused at this point. All
        // five alarms must be there: a refused assignment takes nothing out of the queue.
        QCOMPARE(dispatcher().queue("c-100").size(), 5);
        // An empty value removes the refusal and the call answers normally again.
        dispatcher().setRefusal(Call::queue, std::nullopt);
        QCOMPARE(get(pathOf(Call::queue, "c-100")).status, 200);
    }

    void anAutoAssignGivesTheAlarmToTheNearestFreeTeam_data()
    {
        QTest::addColumn<QStringList>("finished");
        QTest::addColumn<QString>("alarm");
        QTest::addColumn<QString>("team");
        QTest::addColumn<QString>("status");
        // At the start only «Беркут-1» is free and heard ("Барс-4" is silent, the others busy).
        QTest::newRow("the one free team") << QStringList() << "a-101"
                                           << "u-3001"
                                           << "ASSIGNED";
        // Finishing a-091 frees u-3003, so there are two free teams, and the one nearer to a-104
        // must get it.
        QTest::newRow("the nearer of two") << QStringList{"a-091"} << "a-104"
                                           << "u-3003"
                                           << "ASSIGNED";
        // Without a place no distance can be compared, so of the same two free teams the one
        // listed first is taken.
        QTest::newRow("an alarm without a place: the first free") << QStringList{"a-091"} << "a-103"
                                                                  << "u-3001"
                                                                  << "ASSIGNED";
    }
    void anAutoAssignGivesTheAlarmToTheNearestFreeTeam()
    {
        QFETCH(QStringList, finished);
        QFETCH(QString, alarm);
        QFETCH(QString, team);
        QFETCH(QString, status);
        // Done before the listener connects, so that the task message caused by finishing isn't
        // among those counted below.
        for (const QString& done : finished)
            QVERIFY(dispatcher().completeTask("c-100", done));
        AlertsClient listener;
        QUrl address = m_bed->server().baseUrl();
        address.setScheme("wss");
        address.setPath(DemoTeamLocations::path);
        address.setQuery("token=" + QUrl::toPercentEncoding(m_token));
        listener.socket.open(address);
        // Waits for the snapshot first. An assignment made before the stream is up could go
        // unheard.
        QTRY_COMPARE(listener.messagesOfType(DemoTeamLocations::snapshotType).size(), 1);

        const ClientReply reply = assign(alarm);
        QCOMPARE(reply.status, 200);
        const QJsonObject task = reply.json();
        // The default of -1 keeps a missing code from being read as 0, the code for success.
        QCOMPARE(task[u"code"].toInt(-1), 0);
        QCOMPARE(task[u"alarmId"].toString(), alarm);
        QCOMPARE(task[u"gbrUserId"].toString(), team);
        QCOMPARE(task[u"status"].toString(), status);
        // An arrival time needs a distance, so it is a number except for a-103, the alarm without
        // a place.
        QCOMPARE(task[u"etaSeconds"].isDouble(), alarm != u"a-103");
        // The alarm must have left the queue and stand among the active tasks, so it is moved and
        // not copied.
        QVERIFY(!textsOf(listOf(Call::queue), "id").contains(alarm));
        QVERIFY(textsOf(listOf(Call::active), "alarmId", "id").contains(alarm));
        // One assignment must lead to one message on the stream, and its list has to contain the
        // new task.
        QTRY_COMPARE(listener.messagesOfType(DemoTeamLocations::tasksType).size(), 1);
        const QJsonArray told =
            listener.messagesOfType(DemoTeamLocations::tasksType).last()[u"items"].toArray();
        QVERIFY(textsOf(told, "alarmId", "id").contains(alarm));

        // Once given, the alarm is no longer the queue's.
        QCOMPARE(assign(alarm).status, 409);
    }

    void anAutoAssignWithoutAFreeTeamLeavesTheAlarmWaiting()
    {
        // Uses up the one free team, so that the second request finds nobody.
        QCOMPARE(assign("a-101").json()[u"gbrUserId"].toString(), u"u-3001");
        const ClientReply reply = assign("a-102");
        // Finding no team is no error: the answer is 200 with a null team, and the alarm stays in
        // the queue for a later try. An unknown alarm is a different case and gets 404.
        QCOMPARE(reply.status, 200);
        QVERIFY(reply.json()[u"gbrUserId"].isNull());
        QVERIFY(textsOf(listOf(Call::queue), "id").contains("a-102"));
        QCOMPARE(assign("no-such-alarm").status, 404);
    }

    void newDemoAlarmsJoinTheQueueUpToTheCap()
    {
        // The second argument caps the queue. It starts with five alarms, so the first two calls
        // bring it to 7 and the third returns nothing.
        const auto first = dispatcher().addGeneratedAlarm("c-100", 7);
        QVERIFY(first);
        QVERIFY(dispatcher().addGeneratedAlarm("c-100", 7));
        QVERIFY(!dispatcher().addGeneratedAlarm("c-100", 7));
        const QJsonArray queue = listOf(Call::queue);
        QCOMPARE(queue.size(), 7);
        // Position 5 is the first after the original five, so new alarms join at the end and the
        // returned id is the one listed.
        QCOMPARE(textsOf(queue, "id").at(5), *first);
        // A generated alarm has a place, which the choice of the nearest team depends on.
        QVERIFY(demo_dispatcher::alarmPlace(queue.at(5).toObject()));
    }
};

ZT_TEST_MAIN(DemoDispatcherTest)
#include "DemoDispatcherTest.moc"
