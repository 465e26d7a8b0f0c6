/*
 * Sends arming, partial arming and schedule changes through the object card's notifier, then
 * compares the requests the double received with the row the list holds afterwards. Each test
 * builds an OpenHub, which seeds the hub rows, loads the list and selects one hub for the card to
 * act on. A reply that has to fail is put in place after that and before the action. Actions go
 * through OpenHub::run, which waits for the result and leaves the busy flag's changes in
 * busyFlags. In the data tables an invalid QVariant means that the double answers by its own
 * rules.
 */
#include "areas/objects/HubSchedule.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/card/ObjectCardNotifier.h"
#include "devserver/DemoCompanyHubs.h"
#include "devserver/DemoObjects.h"
#include "support/Await.h"
#include "support/JsonTesting.h"
#include "support/LogRecorder.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtTest/QTest>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace hubcardactions {

// The row's id and hubId differ on purpose of lookup: listed() finds a row by its techId, which is
// the hubId given here, not the id with the "obj-" prefix. The number is a 9 followed by the id's
// hash modulo 1000, so two ids could share one and no test here relies on it.
dev::DemoObjectRow hubRow(const QString& hubId, const QString& statusName,
                          const QJsonObject& extra = {})
{
    QJsonObject object{{"id", QStringLiteral("obj-") + hubId},
                       {"hubId", hubId},
                       {"hubNumber", QStringLiteral("9") + QString::number(qHash(hubId) % 1000)},
                       {"facilityName", QStringLiteral("Hub ") + hubId},
                       {"connected", true},
                       {"statusName", statusName}};
    // Inserted after the defaults, so a key in extra replaces the default of the same name.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        object.insert(it.key(), it.value());
    return {QJsonObject{{"rowType", "HUB"}, {"object", object}}, {QStringLiteral("ALL")}};
}

// Hubs in each status, one with a stored schedule, and ids that are no plain path segment.
QList<dev::DemoObjectRow> hubRows()
{
    // The zone offset of hub-on is stored as the text "6", while theScheduleGoesWhole expects the
    // number 6 in the body, so reading the row has to convert it. The other hubs carry no schedule
    // keys at all and show the defaults.
    return {hubRow("hub-off", "SECURITY_DISABLED"),
            hubRow("hub-on", "SECURITY_ACTIVE",
                   QJsonObject{{"isScheduleEnabled", true},
                               {"armTime", "20:00:00"},
                               {"disarmTime", "08:00:00"},
                               {"timezoneOffset", "6"}}),
            hubRow("hub-sleep", "SLEEP_MODE"),
            hubRow("hub-stay", "STAY_HOME"),
            hubRow("a/b", "SECURITY_DISABLED"),
            hubRow("q?x#1", "SECURITY_DISABLED"),
            hubRow(" sp ace ", "SECURITY_DISABLED"),
            hubRow("..", "SECURITY_DISABLED")};
}

// Signed in on the double with those hubs listed and one of them open in the card.
struct OpenHub : SignedIn
{
    OpenHub(const QString& hubId, const QString& login = kOperator)
        : SignedIn(SignedInOptions{.login = login, .prepare = [](ServiceDouble& service) {
                                       // The rows have to be in the double before the list is
                                       // loaded in the constructor's body, or listed() would not
                                       // find the hub.
                                       service.service().area<dev::DemoObjects>().setRows(
                                           hubRows());
                                   }})
    {
        // Loading comes before selecting, because listed() searches the items already in the
        // notifier's state.
        QVERIFY(await(list().loadObjectsList()));
        list().selectObject(listed(hubId));
    }

    ObjectsListNotifier& list() { return scope->notifier(objectsListProvider); }
    ObjectCardNotifier& card() { return scope->notifier(objectCardProvider); }
    dev::DemoObjects& objects() { return service.service().area<dev::DemoObjects>(); }

    // Returns a copy, so the caller can keep the row as it was while an action reloads the list.
    MonitoredObject listed(const QString& hubId)
    {
        for (const MonitoredObject& item : list().state().items) {
            if (item.techId == hubId)
                return item;
        }
        // Ends the whole test process, so a mistyped hub id in a data row stops the run here
        // instead of selecting nothing.
        qFatal("no hub %s listed", qPrintable(hubId));
    }
    // Needs a selection, which the constructor makes. Tests that compare with the earlier row copy
    // it before they run an action.
    const MonitoredObject& selected() { return *list().state().selected; }

    // Runs the action, noting the card's busy flag as it changes.
    bool run(const std::function<QFuture<bool>()>& action)
    {
        QList<bool> flags;
        // Listening starts before the action is called, so a flag raised synchronously inside the
        // call is noted too.
        auto watch = scope->listen(objectCardProvider, [&flags](const ObjectCardState& before,
                                                                const ObjectCardState& after) {
            // Other changes of the card's state arrive here as well; only a flip of the flag is
            // recorded, so an action that raises and clears it once gives exactly true, false.
            if (before.actionInProgress != after.actionInProgress)
                flags << after.actionInProgress;
        });
        QFuture<bool> done = action();
        const bool finished = await(done);
        busyFlags = flags;
        // The result is read only when the wait succeeded, because QFuture::result() blocks until
        // there is one. A wait that fails therefore counts as a failed action.
        return finished && done.result();
    }

    // Holds the last run only: each run replaces the list rather than adding to it.
    QList<bool> busyFlags;
    // As a member of the derived struct it is built after the SignedIn base and before the
    // constructor's body, so it exists when the objects list is loaded.
    LogRecorder log;
};

// One change of the card, by the name of the value it changes.
HubScheduleChange changeOf(const QString& field, const QVariant& value)
{
    if (field == QLatin1String("enabled"))
        return {.enabled = value.toBool()};
    if (field == QLatin1String("armTime"))
        return {.armTime = value.toString()};
    if (field == QLatin1String("disarmTime"))
        return {.disarmTime = value.toString()};
    // Any other name lands here, so a misspelt field in a data row would be taken as a zone
    // change, with 0 for a text that is no number. The members not named in a change stay unset.
    return {.timezoneOffset = value.toInt()};
}

// The id is kept as text, in line with the string statusId that the change request carries.
QJsonObject statusOf(const char* id, const char* name)
{
    return QJsonObject{{"id", QLatin1String(id)}, {"name", QLatin1String(name)}};
}

} // namespace hubcardactions

using namespace hubcardactions;

// The hub's actions of the object card against the service double over real sockets: what
// each sends, that the card shows the reloaded row, and that a refusal of any kind ends false
// with the status as it was.
class HubCardActionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Only SECURITY_ACTIVE leads to disarming. Every other status in the table, the sleeping and
    // the partially armed one included, leads to full arming.
    void armingGoesToTheOtherSide_data()
    {
        QTest::addColumn<QString>("hub");
        QTest::addColumn<QString>("statusId");
        QTest::addColumn<QString>("after");
        QTest::newRow("a disarmed hub armed") << "hub-off"
                                              << "1"
                                              << "SECURITY_ACTIVE";
        QTest::newRow("an armed hub disarmed") << "hub-on"
                                               << "2"
                                               << "SECURITY_DISABLED";
        QTest::newRow("a sleeping hub armed") << "hub-sleep"
                                              << "1"
                                              << "SECURITY_ACTIVE";
        QTest::newRow("a partially armed hub armed") << "hub-stay"
                                                     << "1"
                                                     << "SECURITY_ACTIVE";
    }
    // The toggle takes two requests: it fetches the status list, picks the id of the target status
    // by name, and posts that id. For hub-off the target is SECURITY_ACTIVE, so the body is
    // {"statusId": "1"}; for hub-on it is SECURITY_DISABLED and the id is "2".
    void armingGoesToTheOtherSide()
    {
        QFETCH(QString, hub);
        QFETCH(QString, statusId);
        QFETCH(QString, after);
        OpenHub session(hub);
        // A copy, since the selection is replaced by the reloaded row during the run.
        const MonitoredObject before = session.selected();
        QVERIFY(session.run(
            [&] { return session.card().toggleArming(before.techId, before.statusName); }));
        QCOMPARE(session.busyFlags, (QList<bool>{true, false}));
        const QList<dev::ReceivedRequest> statuses = session.service.requestsTo("hub/statuses");
        QCOMPARE(statuses.size(), 1);
        QVERIFY(statuses.first().body.isEmpty());
        const QList<dev::ReceivedRequest> changes =
            session.service.requestsTo("hub/" + hub + "/status/change");
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().method, "POST");
        QCOMPARE(changes.first().json(), QJsonValue(QJsonObject{{"statusId", statusId}}));
        // The card shows what the reloaded list reports.
        QCOMPARE(session.selected().statusName, after);
    }

    // The rows fall into two groups. Either the status list yields no usable id and the change is
    // never posted (changeSent is false), or the change is posted once and refused.
    void aFailedArmingChangesNothing_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QVariant>("statuses");
        QTest::addColumn<QVariant>("change");
        QTest::addColumn<bool>("changeSent");
        const auto reply = [](const CannedReply& canned) { return QVariant::fromValue(canned); };
        // The hub is disarmed, so the toggle looks for SECURITY_ACTIVE, and the only entry offered
        // is SECURITY_DISABLED.
        QTest::newRow("no entry of the target")
            << kOperator
            << reply(CannedReply::envelope(QJsonArray{statusOf("2", "SECURITY_DISABLED")}))
            << QVariant() << false;
        QTest::newRow("a data that is no list")
            << kOperator << reply(CannedReply::envelope(QJsonObject{{"id", 1}})) << QVariant()
            << false;
        // The first entry with the target's name decides. Its id is an object and so unusable, and
        // the valid "1" in the second entry must not be taken instead.
        QTest::newRow("the first entry of the target without an id")
            << kOperator
            << reply(CannedReply::envelope(
                   QJsonArray{QJsonObject{{"name", "SECURITY_ACTIVE"}, {"id", QJsonObject{}}},
                              statusOf("1", "SECURITY_ACTIVE")}))
            << QVariant() << false;
        QTest::newRow("the status list fails")
            << kOperator << reply(CannedReply::text(500, "down")) << QVariant() << false;
        // The name matches, so the id "99" is posted as it came; the refusal is the double's own
        // answer to the change.
        QTest::newRow("an id the service does not know is refused with 400")
            << kOperator
            << reply(CannedReply::envelope(QJsonArray{statusOf("99", "SECURITY_ACTIVE")}))
            << QVariant() << true;
        // Neither reply is replaced here: the status list is served as usual, and the double
        // refuses the change because of the account.
        QTest::newRow("an account without the right to arm is refused with 403")
            << kWithoutArm << QVariant() << QVariant() << true;
        // The HTTP status is 200 but the envelope's code is 7, so a nonzero code has to count as a
        // failure even when the transport reports success.
        QTest::newRow("a refusal inside a 200")
            << kOperator << QVariant()
            << reply(CannedReply::envelope(QJsonValue::Undefined, 7, "Hub is offline", 200))
            << true;
        QTest::newRow("a server error")
            << kOperator << QVariant() << reply(CannedReply::text(502, "bad gateway")) << true;
    }
    void aFailedArmingChangesNothing()
    {
        QFETCH(QString, login);
        QFETCH(QVariant, statuses);
        QFETCH(QVariant, change);
        QFETCH(bool, changeSent);
        OpenHub session(QStringLiteral("hub-off"), login);
        if (statuses.isValid())
            session.service.service().area<dev::DemoCompanyHubs>().setStatusesReply(
                statuses.value<CannedReply>());
        // Queued for this one method and path, so signing in and the list load, which have already
        // happened, cannot use it up.
        if (change.isValid())
            session.service.server().enqueue("POST", "/api/v1/hub/hub-off/status/change",
                                             change.value<CannedReply>());
        const MonitoredObject before = session.selected();
        QVERIFY(!session.run(
            [&] { return session.card().toggleArming(before.techId, before.statusName); }));
        QCOMPARE(session.busyFlags, (QList<bool>{true, false}));
        // At least one status request is enough here, while the change is counted exactly: a
        // refused change must not be posted a second time.
        QVERIFY(!session.service.requestsTo("hub/statuses").isEmpty());
        QCOMPARE(session.service.requestsTo("hub/hub-off/status/change").size(),
                 changeSent ? 1 : 0);
        // The selection and the row in the list are checked separately, because an update made
        // ahead of the answer could alter either one.
        QCOMPARE(session.selected().statusName, "SECURITY_DISABLED");
        QCOMPARE(session.listed("hub-off").statusName, "SECURITY_DISABLED");
    }

    // The hub is armed, so the missing target is SECURITY_DISABLED. The log has to name that
    // status, not the one the service did offer.
    void aStatusWithoutTheTargetIsLogged()
    {
        OpenHub session(QStringLiteral("hub-on"));
        session.service.service().area<dev::DemoCompanyHubs>().setStatusesReply(
            CannedReply::envelope(QJsonArray{statusOf("1", "SECURITY_ACTIVE")}));
        QVERIFY(
            !session.run([&] { return session.card().toggleArming("hub-on", "SECURITY_ACTIVE"); }));
        QVERIFY(!session.log.matching("SECURITY_DISABLED").isEmpty());
    }

    // stayHome is the hub's present state, not the wanted one: false calls arm-stay-home and true
    // calls disarm-stay-home.
    void partialArmingFromAnyStatus_data()
    {
        QTest::addColumn<QString>("hub");
        QTest::addColumn<bool>("stayHome");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("after");
        QTest::newRow("on from disarmed") << "hub-off" << false << "hub/hub-off/arm-stay-home"
                                          << "STAY_HOME";
        QTest::newRow("on from armed") << "hub-on" << false << "hub/hub-on/arm-stay-home"
                                       << "STAY_HOME";
        QTest::newRow("off") << "hub-stay" << true << "hub/hub-stay/disarm-stay-home"
                             << "SECURITY_DISABLED";
    }
    void partialArmingFromAnyStatus()
    {
        QFETCH(QString, hub);
        QFETCH(bool, stayHome);
        QFETCH(QString, call);
        QFETCH(QString, after);
        OpenHub session(hub);
        QVERIFY(session.run([&] { return session.card().toggleStayHome(hub, stayHome); }));
        const QList<dev::ReceivedRequest> sent = session.service.requestsTo(call);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, "POST");
        QVERIFY(sent.first().body.isEmpty());
        // The two paths name the action themselves, so unlike toggleArming no status id has to be
        // looked up first.
        QVERIFY(session.service.requestsTo("hub/statuses").isEmpty());
        QCOMPARE(session.selected().statusName, after);
    }

    void aRefusedPartialArmingFails_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QVariant>("reply");
        QTest::newRow("a read-only operator, 403") << kReadonlyOperator << QVariant();
        QTest::newRow("a 404 of a hub the service lost")
            << kOperator
            << QVariant::fromValue(
                   CannedReply::envelope(QJsonValue::Undefined, 404, "Hub not found", 404));
        QTest::newRow("a refusal inside a 200")
            << kOperator << QVariant::fromValue(CannedReply::envelope(QJsonValue::Null, 3, "no"));
        QTest::newRow("a server error")
            << kOperator << QVariant::fromValue(CannedReply::text(503, "busy"));
    }
    void aRefusedPartialArmingFails()
    {
        QFETCH(QString, login);
        QFETCH(QVariant, reply);
        OpenHub session(QStringLiteral("hub-off"), login);
        // Without a reply in the row nothing is queued, and the double's own 403 for the read-only
        // account is what the card sees.
        if (reply.isValid())
            session.service.server().enqueue("POST", "/api/v1/hub/hub-off/arm-stay-home",
                                             reply.value<CannedReply>());
        QVERIFY(!session.run([&] { return session.card().toggleStayHome("hub-off", false); }));
        QCOMPARE(session.busyFlags, (QList<bool>{true, false}));
        QCOMPARE(session.selected().statusName, "SECURITY_DISABLED");
    }

    // One field is changed in each row, yet all five fields are expected in the body, the
    // untouched ones taken from the row or from the defaults.
    void theScheduleGoesWhole_data()
    {
        QTest::addColumn<QString>("hub");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArray>("body");
        // The row has no schedule keys, so 20:00, 08:00 and the offset 5 are the defaults that
        // hubScheduleOf fills in.
        QTest::newRow("switched on for a hub without schedule keys")
            << "hub-off"
            << "enabled" << QVariant(true)
            << QByteArray(R"({"hubId": "hub-off", "isScheduleEnabled": true, "armTime": "20:00",
                             "disarmTime": "08:00", "timezoneOffset": 5})");
        // The stored "20:00:00" keeps its seconds and the picked "07:05" gets none, so the two
        // times in one body may differ in form.
        QTest::newRow("a disarm time picked, the stored arm time sent back uncut")
            << "hub-on"
            << "disarmTime" << QVariant("07:05")
            << QByteArray(R"({"hubId": "hub-on", "isScheduleEnabled": true, "armTime": "20:00:00",
                             "disarmTime": "07:05", "timezoneOffset": 6})");
        QTest::newRow("the zone changed")
            << "hub-on"
            << "timezoneOffset" << QVariant(3)
            << QByteArray(R"({"hubId": "hub-on", "isScheduleEnabled": true, "armTime": "20:00:00",
                             "disarmTime": "08:00:00", "timezoneOffset": 3})");
        QTest::newRow("an id with a slash, unchanged in the body")
            << "a/b"
            << "armTime" << QVariant("21:00")
            << QByteArray(R"({"hubId": "a/b", "isScheduleEnabled": false, "armTime": "21:00",
                             "disarmTime": "08:00", "timezoneOffset": 5})");
    }
    void theScheduleGoesWhole()
    {
        QFETCH(QString, hub);
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(QByteArray, body);
        OpenHub session(hub);
        // Built from the selected row, with the single change laid over it.
        const HubSchedule schedule =
            changedHubSchedule(hubScheduleOf(session.selected()), changeOf(field, value));
        QVERIFY(session.run([&] { return session.card().updateHubSchedule(hub, schedule); }));
        const QList<dev::ReceivedRequest> sent = session.service.requestsTo("hub/update-schedule");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, "POST");
        // Both sides are compared as parsed JSON, so the line breaks, spaces and key order of the
        // expected text do not matter.
        QCOMPARE(sent.first().json(), QJsonValue(jsonObject(body)));
        // The card reads what the service stored on the row.
        QCOMPARE(hubScheduleOf(session.selected()).toString(), schedule.toString());
    }

    void aRefusedScheduleFails_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QVariant>("reply");
        QTest::newRow("a read-only operator, 403") << kReadonlyOperator << QVariant();
        QTest::newRow("a refusal inside a 200")
            << kOperator << QVariant::fromValue(CannedReply::envelope(QJsonValue::Null, 9, "no"));
        QTest::newRow("a server error")
            << kOperator << QVariant::fromValue(CannedReply::text(500, "down"));
    }
    void aRefusedScheduleFails()
    {
        QFETCH(QString, login);
        QFETCH(QVariant, reply);
        OpenHub session(QStringLiteral("hub-off"), login);
        if (reply.isValid())
            session.service.server().enqueue("POST", "/api/v1/hub/update-schedule",
                                             reply.value<CannedReply>());
        QVERIFY(!session.run([&] {
            return session.card().updateHubSchedule("hub-off",
                                                    HubSchedule{true, "20:00", "08:00", 5});
        }));
        QCOMPARE(session.busyFlags, (QList<bool>{true, false}));
        // The refused schedule had the switch on and the row has no schedule keys, so a true here
        // would mean the card kept a value the service did not accept.
        QVERIFY(!hubScheduleEnabled(session.selected()));
    }

    // Left as they are, a slash would add a path segment, a question mark would start the query
    // and a hash the fragment. Each has to be percent-encoded: "a/b" becomes a%2Fb and "q?x#1"
    // becomes q%3Fx%231.
    void theHubIdIsOnePathSegment_data()
    {
        QTest::addColumn<QString>("hub");
        QTest::addColumn<QByteArray>("rawPath");
        QTest::newRow("a slash") << "a/b" << QByteArray("/api/v1/hub/a%2Fb/arm-stay-home");
        QTest::newRow("a query and a fragment")
            << "q?x#1" << QByteArray("/api/v1/hub/q%3Fx%231/arm-stay-home");
        QTest::newRow("blanks") << " sp ace "
                                << QByteArray("/api/v1/hub/%20sp%20ace%20/arm-stay-home");
    }
    void theHubIdIsOnePathSegment()
    {
        QFETCH(QString, hub);
        QFETCH(QByteArray, rawPath);
        OpenHub session(hub);
        QVERIFY(session.run([&] { return session.card().toggleStayHome(hub, false); }));
        // The lookup uses the decoded path, where an encoded slash and a plain one look alike;
        // rawPath is what tells them apart.
        const QList<dev::ReceivedRequest> sent =
            session.service.requestsTo("hub/" + hub + "/arm-stay-home");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().rawPath, rawPath);
        QCOMPARE(session.selected().statusName, "STAY_HOME");
    }

    // Percent-encoding leaves dots unchanged, so ".." would still mean the parent segment and turn
    // hub/../arm-stay-home into arm-stay-home. Both actions have to end false without posting
    // anything.
    void aHubIdThatWalksThePathIsNotSent()
    {
        OpenHub session(QStringLiteral(".."));
        QVERIFY(!session.run([&] { return session.card().toggleStayHome("..", false); }));
        QVERIFY(!session.run([&] { return session.card().toggleArming("..", "SECURITY_ACTIVE"); }));
        // Searches all received requests for fragments of the paths, because a path shortened by
        // ".." would no longer match the full one.
        for (const dev::ReceivedRequest& request : session.service.server().received())
            QVERIFY2(!request.path.contains("stay-home") && !request.path.contains("status/change"),
                     request.rawPath.constData());
    }
};

// The .moc include that follows is required: a Q_OBJECT class defined in a .cpp file needs its
// generated code in the same translation unit.
ZT_TEST_MAIN(HubCardActionsTest)

#include "HubCardActionsTest.moc"
