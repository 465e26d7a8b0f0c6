/*
 * Runs IncidentObjectEventsView against a scripted server and checks what it shows, what it asks
 * for and when it offers a retry. JSON fragments are joined into an incident, a FeedAnswer picks
 * the server's reply, and shownFeedOf reduces the view's current feed widget to a kind and a list
 * of short row texts that can be compared. Replies are queued before the step that asks for them,
 * and checks on an answered request wait until it has arrived. The last test takes the longer way,
 * clicking demo incidents in the queue and reading the panel that opens.
 */
#include "areas/monitoring/widgets/EventFeedModel.h"
#include "areas/monitoring/widgets/EventFeedView.h"
#include "areas/monitoring/widgets/EventHistoryModel.h"
#include "areas/monitoring/widgets/EventHistoryView.h"
#include "areas/monitoring/widgets/IncidentObjectEventsView.h"
#include "areas/monitoring/widgets/IncidentQueueModel.h"
#include "areas/monitoring/widgets/IncidentQueueTable.h"
#include "areas/monitoring/widgets/IncidentQueueView.h"
#include "areas/monitoring/widgets/MonitoringFrame.h"
#include "areas/monitoring/widgets/PanelMessage.h"
#include "areas/monitoring/widgets/QueueIncidentPanel.h"
#include "devserver/CannedReply.h"
#include "devserver/DemoIncidents.h"
#include "devserver/DevServer.h"
#include "kit/widgets/SmallLoadingIndicator.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace incident_object_feed {

// The fake clock of the frame stands at 2023-11-14 22:13:20 UTC.
const QByteArray kFeedOwnEvents = R"("events": [
    {"eventCode": "ALARM_PANIC", "occurredAt": "2023-10-20T10:00:00Z", "journalId": "j-7"},
    {"eventCode": "TAMPER_OPEN", "occurredAt": "2023-11-14T12:00:00Z"},
    {"eventCode": "ZZ_NO_SUCH_CODE", "occurredAt": "not a date"}])";
// The one event carries journalId j-7, the id of an entry in kFeedFetched. With that page it
// highlights the entry; without it the event gives no row of its own, so these incidents count as
// having nothing to show but their history.
const QByteArray kFeedJournaledEvents = R"("events": [
    {"eventCode": "ALARM_PANIC", "occurredAt": "2023-10-20T10:00:00Z", "journalId": "j-7"}])";
// With no occurredAt there is no date to place the event by, so the view still goes to its
// timeline but the timeline ends up without event rows.
const QByteArray kFeedUndatedEvents = R"("events": [{"eventCode": "ALARM_FIRE"}])";
// Stands in only where no log answer was received and the incident has no events of its own to
// show; once an empty page has come, the view says "No events" instead.
const QByteArray kFeedHistory = R"("historyList": [
    {"message": "Operator called the object", "created_at": "2023-11-14T12:05:00Z"}])";
// The deviceId ends up in the request path, noda/n-5/commands/logs.
const QByteArray kFeedDevice = R"("noda": {"deviceId": "n-5"})";
// A hub's log is asked by POST to one common path, so the hubId is not part of the address as a
// device's id is.
const QByteArray kFeedHub = R"("hub": {"hubId": "h-5"})";

// The page of the object's log: today's entry, the incident's own journal entry older than the
// two weeks, an older plain one and one without a date.
const QJsonArray kFeedFetched = jsonList(R"(
    {"id": "e-1", "createDate": "2023-11-14T10:00:00Z", "event": "Armed"},
    {"id": "j-7", "createDate": "2023-10-20T10:00:00Z", "event": "Panic button"},
    {"id": "e-old", "createDate": "2023-10-19T09:00:00Z", "event": "Disarmed"},
    {"id": "e-undated", "event": "Link restored"})");

// Builds the incident's JSON text from ready "key": value fragments, so a test names only the
// members it cares about. With no parts the result still has an id and a createDate.
QByteArray feedIncidentJson(std::initializer_list<QByteArray> parts)
{
    QByteArrayList members{R"("id": "i-1", "createDate": "2023-11-14T12:00:00Z")"};
    for (const QByteArray& part : parts)
        members.append(part);
    return "{" + members.join(", ") + "}";
}

// How the server treats the request for the log. The values also steer the test body: none means
// that no request may be made at all, while never means that a request is made and stays open.
enum class FeedAnswer
{
    none,
    page,
    emptyPage,
    notAPage,
    refused,
    never,
};

// Turns the chosen answer into a reply for the server's queue. The page cases differ in shape: a
// proper page is an object with the entries under "data", while notAPage sends the same entries as
// a bare array, so its rows must not appear although they are readable.
CannedReply feedReplyOf(FeedAnswer answer)
{
    switch (answer) {
    case FeedAnswer::page:
        return CannedReply::envelope(QJsonObject{{"data", kFeedFetched}});
    case FeedAnswer::emptyPage:
        return CannedReply::envelope(QJsonObject{{"data", QJsonArray{}}});
    case FeedAnswer::notAPage:
        return CannedReply::envelope(QJsonValue(kFeedFetched));
    case FeedAnswer::refused:
        // Undefined leaves the refusal without any payload, so whatever the view shows afterwards
        // has to come from the incident itself.
        return CannedReply::envelope(QJsonValue::Undefined, 403, "Access denied", 403);
    case FeedAnswer::never:
    // The test queues nothing for none, so this branch matters for never: the reply hangs and
    // keeps the view in its loading state for as long as the test looks.
    case FeedAnswer::none:
        break;
    }
    return CannedReply::hang();
}

// What the view shows, as a kind and its rows: the history's event rows newest first (an id,
// or "*" and the code of a row of the incident's own; "!" when highlighted), the plain feed's
// texts.
struct ShownFeed
{
    QString kind;
    QStringList rows;
};

// Tells the kinds apart by the run-time type of the feed widget. A dynamic_cast of a null pointer
// gives null, so a view without a feed falls through every test to "nothing" instead of failing.
ShownFeed shownFeedOf(const IncidentObjectEventsView& view)
{
    QWidget* feed = view.feed();
    if (auto* history = dynamic_cast<EventHistoryView*>(feed)) {
        QStringList rows;
        const EventHistoryModel* model = history->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            // The history model mixes headers with events in one row sequence; headers are skipped
            // before eventAt is called, so the result holds events alone.
            if (model->isHeader(row))
                continue;
            const QJsonObject& event = model->eventAt(row);
            const QString id = event.value("id").toString();
            // Fetched entries have an id and are named by it. Rows made from the incident's own
            // events have none, so they fall back to the event code: a highlighted TAMPER_OPEN
            // becomes "*TAMPER_OPEN!", the fetched journal entry j-7 becomes "j-7!".
            rows.append((id.isEmpty() ? "*" + event.value("__incidentEventCode").toString() : id) +
                        (model->isHighlighted(row) ? "!" : ""));
        }
        return {"history", rows};
    }
    if (auto* plain = dynamic_cast<EventFeedView*>(feed)) {
        QStringList rows;
        for (const EventFeedRow& row : plain->model()->rows())
            rows.append(row.text);
        return {"feed", rows};
    }
    if (auto* message = dynamic_cast<PanelMessage*>(feed))
        return {"message", {message->text()}};
    if (dynamic_cast<SmallLoadingIndicator*>(feed))
        return {"loading", {}};
    return {"nothing", {}};
}

// Gives an empty list for any kind other than the history, so a wait on the number of rows can
// poll through the loading state without mistaking a message or a plain feed for events.
QStringList feedHistoryRowsOf(const IncidentObjectEventsView& view)
{
    const ShownFeed shown = shownFeedOf(view);
    return shown.kind == "history" ? shown.rows : QStringList{};
}

} // namespace incident_object_feed

using namespace incident_object_feed;

// Makes the enum known to Qt's meta-type system, through which the test table stores its columns.
// The macro specialises a Qt template, so it stands outside the namespace and spells the full
// name.
Q_DECLARE_METATYPE(incident_object_feed::FeedAnswer)

class IncidentObjectFeedTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the incident, the expected request path, the server's answer, and the kind,
    // rows and retry button that must result. An empty path goes with FeedAnswer::none.
    void theFeedShowsWhatItHas_data()
    {
        QTest::addColumn<QByteArray>("incident");
        QTest::addColumn<QString>("path");
        QTest::addColumn<FeedAnswer>("answer");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("retry");
        const QString device = "/api/v1/noda/n-5/commands/logs";
        const QString hub = "/api/v1/journal/filter";
        // TAMPER_OPEN at 12:00 stands above e-1 at 10:00 the same day. Two weeks before the fake
        // clock is October 31, so e-old falls out, yet j-7 of October 20 stays because ALARM_PANIC
        // names it, and it replaces that event's own row. The entry without a date and the event
        // dated "not a date" are dropped.
        const QStringList merged{"*TAMPER_OPEN!", "e-1", "j-7!"};
        QTest::newRow("fetched and own rows of a device")
            << feedIncidentJson({kFeedDevice, kFeedOwnEvents}) << device << FeedAnswer::page
            << "history" << merged << false;
        QTest::newRow("a hub known by its hubId")
            << feedIncidentJson({kFeedHub, kFeedOwnEvents}) << hub << FeedAnswer::page << "history"
            << merged << false;
        // The incident does have a history text here, but an answer that came back empty is an
        // answer: the message wins over the history, and there is nothing to retry.
        QTest::newRow("empty, and every event in the journal")
            << feedIncidentJson({kFeedDevice, kFeedJournaledEvents, kFeedHistory}) << device
            << FeedAnswer::emptyPage << "message" << QStringList{"No events"} << false;
        QTest::newRow("empty: only the incident's own")
            << feedIncidentJson({kFeedDevice, kFeedOwnEvents}) << device << FeedAnswer::emptyPage
            << "history" << QStringList{"*TAMPER_OPEN!"} << false;
        // An answer of the wrong shape is handled as an empty one, not as a failure, hence no
        // retry button. Compare the refused rows below, which show the same event with the button.
        QTest::newRow("not a page: only the incident's own")
            << feedIncidentJson({kFeedDevice, kFeedOwnEvents}) << device << FeedAnswer::notAPage
            << "history" << QStringList{"*TAMPER_OPEN!"} << false;
        QTest::newRow("not a page, nothing of its own")
            << feedIncidentJson({kFeedDevice, kFeedJournaledEvents, kFeedHistory}) << device
            << FeedAnswer::notAPage << "message" << QStringList{"No events"} << false;
        // Rows whose dates do not read are dropped by the timeline, which then says so.
        QTest::newRow("only own rows without a date")
            << feedIncidentJson({kFeedDevice, kFeedUndatedEvents}) << device
            << FeedAnswer::emptyPage << "history" << QStringList{} << false;
        // The incident has both an event of its own and a history text. The event takes precedence
        // and the history text is not shown.
        QTest::newRow("refused: the incident's own stand in")
            << feedIncidentJson({kFeedDevice, kFeedOwnEvents, kFeedHistory}) << device
            << FeedAnswer::refused << "history" << QStringList{"*TAMPER_OPEN!"} << true;
        // Here the only event points into the journal and gives no row, so the history text is
        // next in line, shown as a plain feed and no longer as a timeline.
        QTest::newRow("refused: the history stands in")
            << feedIncidentJson({kFeedDevice, kFeedJournaledEvents, kFeedHistory}) << device
            << FeedAnswer::refused << "feed" << QStringList{"Operator called the object"} << true;
        QTest::newRow("loading") << feedIncidentJson({kFeedDevice, kFeedOwnEvents}) << device
                                 << FeedAnswer::never << "loading" << QStringList{} << false;
        QTest::newRow("no object: its own rows")
            << feedIncidentJson({kFeedOwnEvents, kFeedHistory}) << QString() << FeedAnswer::none
            << "history" << QStringList{"*TAMPER_OPEN!"} << false;
        // The hub is present but has no hubId to filter by, so the view must behave as if there
        // were no object and send no request.
        QTest::newRow("hub without an id: its own rows")
            << feedIncidentJson({R"("hub": {"facilityName": "Bank"})", kFeedOwnEvents}) << QString()
            << FeedAnswer::none << "history" << QStringList{"*TAMPER_OPEN!"} << false;
        QTest::newRow("no object: its history")
            << feedIncidentJson({kFeedJournaledEvents, kFeedHistory}) << QString()
            << FeedAnswer::none << "feed" << QStringList{"Operator called the object"} << false;
        // Nothing was asked and nothing is known, which gives an empty plain feed, not the "No
        // events" message that follows an empty answer.
        QTest::newRow("no object and nothing")
            << feedIncidentJson({}) << QString() << FeedAnswer::none << "feed" << QStringList{}
            << false;
    }
    void theFeedShowsWhatItHas()
    {
        QFETCH(QByteArray, incident);
        QFETCH(QString, path);
        QFETCH(FeedAnswer, answer);
        QFETCH(QString, kind);
        QFETCH(QStringList, rows);
        QFETCH(bool, retry);
        MonitoringFrame f;
        // The reply is queued before the view exists, so it is waiting whenever the view asks. The
        // hub's path, ending in "filter", is the one asked by POST.
        if (answer != FeedAnswer::none)
            f.double_.server().enqueue(path.endsWith("filter") ? "POST" : "GET", path,
                                       feedReplyOf(answer));
        auto* view = f.show(
            new IncidentObjectEventsView(*f.scope, Incident::fromJson(jsonObject(incident))));
        if (answer == FeedAnswer::never) {
            // A hanging reply never ends the loading state, so the wait is for the request itself.
            // mid(8) cuts the eight characters of "/api/v1/" and leaves the form requestsTo takes,
            // such as noda/n-5/commands/logs.
            QVERIFY(awaitUntil([&] { return !f.double_.requestsTo(path.mid(8)).isEmpty(); }));
        } else if (answer != FeedAnswer::none) {
            QVERIFY(awaitUntil([&] { return shownFeedOf(*view).kind != "loading"; }));
        }
        // For FeedAnswer::none there was no wait before this point: the incident's own rows have
        // to be there as soon as the view is shown.
        const ShownFeed shown = shownFeedOf(*view);
        QCOMPARE(shown.kind, kind);
        QCOMPARE(shown.rows, rows);
        QCOMPARE(view->retryButton() != nullptr, retry);
        // Other requests may have reached the server, so only the two log addresses are ruled out,
        // and a failure prints the offending path.
        if (answer == FeedAnswer::none) {
            for (const dev::ReceivedRequest& request : f.double_.server().received())
                QVERIFY2(!request.path.contains("commands/logs") &&
                             !request.path.contains("journal/filter"),
                         qPrintable(request.path));
        }
        // Empty rows alone would also fit a blank timeline; the view must tell the operator in
        // words that there is nothing.
        if (kind == "history" && rows.isEmpty())
            QVERIFY(dynamic_cast<EventHistoryView*>(view->feed())->showsEmptyMessage());
    }

    // After a refusal "Retry" asks again, from the keyboard too, and the answer takes the
    // place of what stood in.
    void retryAsksAgain()
    {
        MonitoringFrame f;
        const QString path = "/api/v1/noda/n-5/commands/logs";
        // Only the refusal is queued at first. The page follows once the retry button is there, so
        // the first request cannot pick it up.
        f.double_.server().enqueue("GET", path, feedReplyOf(FeedAnswer::refused));
        auto* view = f.show(new IncidentObjectEventsView(
            *f.scope,
            Incident::fromJson(jsonObject(feedIncidentJson({kFeedDevice, kFeedOwnEvents})))));
        QVERIFY(awaitUntil([&] { return view->retryButton() != nullptr; }));
        QCOMPARE(feedHistoryRowsOf(*view), QStringList{"*TAMPER_OPEN!"});
        // StrongFocus lets the button be reached by Tab as well as by click; the key press below
        // would otherwise prove nothing about keyboard use.
        QCOMPARE(view->retryButton()->focusPolicy(), Qt::StrongFocus);
        f.double_.server().enqueue("GET", path, feedReplyOf(FeedAnswer::page));
        view->retryButton()->setFocus();
        QTest::keyClick(view->retryButton(), Qt::Key_Space);
        QVERIFY(awaitUntil([&] { return feedHistoryRowsOf(*view).size() == 3; }));
        QCOMPARE(feedHistoryRowsOf(*view), (QStringList{"*TAMPER_OPEN!", "e-1", "j-7!"}));
        QVERIFY(!view->retryButton());
        // One request from showing the view and one from the key press: the refusal alone must not
        // have led to further attempts.
        QCOMPARE(f.double_.requestsTo("noda/n-5/commands/logs").size(), 2);
    }

    // Another incident of the same object reads the kept feed; one of another object asks for
    // its own.
    void anIncidentOfTheSameObjectReadsTheKeptFeed()
    {
        MonitoringFrame f;
        f.double_.server().enqueue("GET", "/api/v1/noda/n-5/commands/logs",
                                   feedReplyOf(FeedAnswer::page));
        auto* view = f.show(new IncidentObjectEventsView(
            *f.scope,
            Incident::fromJson(jsonObject(feedIncidentJson({kFeedDevice, kFeedOwnEvents})))));
        QVERIFY(awaitUntil([&] { return feedHistoryRowsOf(*view).size() == 3; }));
        // The second incident has the same device but only the journaled event, so the TAMPER_OPEN
        // row must leave with the first incident while j-7 stays highlighted.
        view->setIncident(Incident::fromJson(
            jsonObject(feedIncidentJson({R"("id": "i-2")", kFeedDevice, kFeedJournaledEvents}))));
        // Compared without waiting, since a kept feed has to show at once, and the request count
        // below stays at 1.
        QCOMPARE(feedHistoryRowsOf(*view), (QStringList{"e-1", "j-7!"}));
        QCOMPARE(f.double_.requestsTo("noda/n-5/commands/logs").size(), 1);
        // The id is n-5 again, but it belongs to a virtual object, which has a log address of its
        // own. A feed kept by the bare id would wrongly be reused here. The incident names no
        // partition, and the request goes to partition 1.
        view->setIncident(Incident::fromJson(jsonObject(feedIncidentJson(
            {R"("virtualObject": {"nodaDeviceId": "n-5"})", kFeedJournaledEvents}))));
        QVERIFY(awaitUntil([&] { return shownFeedOf(*view).kind != "loading"; }));
        QCOMPARE(f.double_.requestsTo("noda/virtual-objects/n-5/partition/1/commands/logs").size(),
                 1);
    }

    // Over the double: each demo incident's object shows its feed with the incident's own
    // events highlighted among it, a code without a look of its own as the unknown one.
    void eachDemoIncidentShowsItsFeed_data()
    {
        // "own" lists events that appear as rows without an id, "linked" the fetched entries an
        // event points to by journalId; together they are all that may be highlighted.
        QTest::addColumn<QString>("incidentId");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QStringList>("own");
        QTest::addColumn<QStringList>("linked");
        QTest::newRow("hub by its hubId")
            << "inc-1"
            << "journal/filter" << QStringList{"*TAMPER_OPEN!"} << QStringList{"j-1!"};
        QTest::newRow("device") << "inc-2"
                                << "noda/n-20/commands/logs"
                                << QStringList{"*SMOKE_CHAMBER_DIRTY!", "*ALARM_FIRE!"}
                                << QStringList{};
        QTest::newRow("virtual object without a partition")
            << "inc-4"
            << "noda/virtual-objects/n-20/partition/1/commands/logs"
            << QStringList{"*SHELF_WEIGHT_CHANGED!", "*ALARM_INTRUSION!"} << QStringList{};
    }
    void eachDemoIncidentShowsItsFeed()
    {
        QFETCH(QString, incidentId);
        QFETCH(QString, asked);
        QFETCH(QStringList, own);
        QFETCH(QStringList, linked);
        MonitoringFrame f;
        // Added before the queue view is created, so the incident is part of the first load the
        // test waits for.
        f.double_.service().incidents().addStoreRoomIncident();
        IncidentQueueView* queue = f.showAfterFirstLoad(new IncidentQueueView(*f.scope, {}));
        QVERIFY(queue);
        const int row = queue->model().rowOf(incidentId);
        QVERIFY(row >= 0);
        IncidentQueueTable* table = queue->table();
        const QModelIndex cell = queue->model().index(row, IncidentQueueModel::objectColumn);
        // Goes through a real click on the object's cell, so that selecting the row, opening the
        // panel and loading the feed are exercised together.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
        // The panel may not exist yet, so it is checked first. More rows than own and linked ones
        // are demanded because the incident's own rows could show without the log: for inc-1 at
        // least three, so one entry must come from the fetched log alone.
        QVERIFY(awaitUntil([&] {
            return queue->incidentPanel() && queue->incidentPanel()->incident().id == incidentId &&
                   feedHistoryRowsOf(*queue->incidentPanel()->objectEventsView()).size() >
                       own.size() + linked.size();
        }));
        const QStringList rows = feedHistoryRowsOf(*queue->incidentPanel()->objectEventsView());
        QStringList highlighted;
        for (const QString& shown : rows) {
            if (shown.endsWith('!'))
                highlighted.append(shown);
        }
        // The feed is dated from the double's start, the incidents on fixed days.
        QStringList expected = own + linked;
        // Both lists are sorted, so the check is about which rows are highlighted and not where
        // they stand; an extra highlighted row fails it as much as a missing one.
        expected.sort();
        highlighted.sort();
        QCOMPARE(highlighted, expected);
        QCOMPARE(f.double_.requestsTo(asked).size(), 1);
        // A device's id can be seen in the path, a hub's cannot, so the request body is read to
        // see that the right hub was asked for.
        if (asked == "journal/filter")
            QCOMPARE(f.double_.requestsTo(asked).first().json()["hubIds"].toArray(),
                     QJsonArray{"h-10"});
    }
};

ZT_WIDGET_TEST_MAIN(IncidentObjectFeedTest)
#include "IncidentObjectFeedTest.moc"
