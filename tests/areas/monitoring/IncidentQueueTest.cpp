/*
 * Drives the queue of new incidents and the list of those in work against a double of the service:
 * a test puts incidents into the double, lets a notifier fetch them and compares the state that
 * results. Further tests apply live messages, which change the lists at once and then ask the
 * service for its totals, and cover the selected tab and the reset at sign-out. Replies and
 * request counts belong to a path, not to a caller, so a test must let earlier requests finish
 * before it queues a reply or takes a count.
 */
#include "MonitoringSession.h"
#include "app/state/ProviderRegistry.h"
#include "areas/journal/JournalFilterNotifier.h"
#include "areas/monitoring/IncidentContactsNotifier.h"
#include "areas/monitoring/IncidentsApi.h"
#include "areas/monitoring/MonitoringLive.h"
#include "support/TestMain.h"

#include <algorithm>

using namespace zt;
using namespace zt::testing;
using namespace zt::testing::monitoring;
using dev::CannedReply;

namespace {

// Lets the same test body run against either list through the helpers below, since the two have
// separate notifiers and state types.
enum class QueueList
{
    fresh,
    inWork,
};

QJsonObject incidentMessage(const QString& type, const QJsonValue& payload)
{
    return QJsonObject{{"type", type}, {"payload", payload}};
}

// The flag and the total are set apart from the items, so a test can have the service claim more
// than it sends and see which of the three the state follows.
QJsonObject pageReply(const QJsonArray& items, bool hasNext, int total)
{
    return QJsonObject{{"data", items}, {"hasNext", hasNext}, {"elementsSize", total}};
}

// Both lists of the double emptied: the demo incidents taken and completed.
void emptyTheDoubleQueues(MonitoringSession& session)
{
    // The order matters: taking all first moves the new incidents into work, where completing then
    // clears everything. The other way round, the incidents just taken would remain.
    IncidentsApi& api = session.scope->read(incidentsApiProvider);
    // qFatal ends the run, because a QVERIFY here would return only from this helper and let the
    // test go on with filled lists.
    if (!await(api.takeAllIncidentsIntoWork()) || !await(api.completeAllInWork("1")))
        qFatal("the double's lists did not empty");
    // Drops the requests recorded so far, so that later counts hold only what the test itself
    // caused.
    session.service.server().clearReceived();
}

// "p00", "p01", … created a minute apart, in the double's queue of new incidents.
void addNumberedIncidents(MonitoringSession& session, int count, int firstMinute = 0)
{
    // The name comes from the minute and not from the loop index: a count of 21 from minute 30
    // gives p30 to p50. A second batch thus needs a start beyond the first, or the ids would
    // repeat.
    for (int i = 0; i < count; ++i) {
        const int minute = firstMinute + i;
        session.incidents().addIncident(
            queueIncidentJson(QStringLiteral("p%1").arg(minute, 2, 10, QChar(u'0')), minute));
    }
}

QFuture<void> reloadList(MonitoringSession& session, QueueList list)
{
    return list == QueueList::fresh ? session.queue().reloadNewIncidents()
                                    : session.inWork().reloadInWorkIncidents();
}

QFuture<void> loadMoreOf(MonitoringSession& session, QueueList list)
{
    return list == QueueList::fresh ? session.queue().loadMoreNewIncidents()
                                    : session.inWork().loadMoreInWorkIncidents();
}

// The fields the tests need from both states, under one type. It is a copy and does not follow
// later changes, so it has to be taken again after each step.
struct QueueListView
{
    QList<Incident> items;
    int page = 0;
    bool hasNext = false;
    bool busy = false;
};

QueueListView viewOf(MonitoringSession& session, QueueList list)
{
    // The lambda is generic because the two states are different types that share these member
    // names. Each row is dereferenced, so the incidents are copied by value.
    const auto view = [](const auto& state) {
        QList<Incident> items;
        for (const IncidentRow& row : state.items)
            items.append(*row);
        return QueueListView{items, state.page, state.hasNext, state.busy()};
    };
    if (list == QueueList::fresh)
        return view(session.queueState());
    return view(session.inWorkState());
}

QString pathOf(QueueList list)
{
    return list == QueueList::fresh ? kQueueNewPath : kQueueWorkPath;
}

int pageRequests(MonitoringSession& session, QueueList list, int page)
{
    int count = 0;
    // Each comparison adds 0 or 1. Pages are numbered from 0, so page 1 is the first one a request
    // for more asks for.
    for (const dev::ReceivedRequest& request : session.service.requestsTo(pathOf(list)))
        count += request.query.queryItemValue("page") == QString::number(page);
    return count;
}

// The list loaded from the double, with the counts refresh that an in-work reload starts
// already answered, so that nothing in flight can take a reply meant for the test.
void reloadAndSettle(MonitoringSession& session, QueueList list)
{
    // A failed check here returns only from this helper; the test is marked as failed but its
    // remaining lines still run.
    QVERIFY(await(reloadList(session, list)));
    if (list == QueueList::inWork) {
        // The in-work total comes first and the new total second. Both are taken from the double,
        // so the wait ends when the state has caught up with it.
        const IncidentCounts expected{int(session.incidents().inWorkIncidents().size()),
                                      int(session.incidents().newIncidents().size())};
        QTRY_COMPARE(session.queueState().counts, expected);
    }
}

// Sorting by text works only because the numbers are padded to two digits; "p100" would sort below
// "p11".
QStringList newestFirst(QStringList ids)
{
    // The numbered incidents are created in the order of their names.
    std::sort(ids.begin(), ids.end(), std::greater<>());
    return ids;
}

// The fetches that have to survive a failing reply, as values, so that one data table can name
// them.
enum class FetchStep
{
    reloadNew,
    loadMoreNew,
    merge,
    counts,
    causes,
    reloadInWork,
    loadMoreInWork,
};

QFuture<void> runFetch(MonitoringSession& session, FetchStep step)
{
    // There is no default branch, so a compiler can warn when a step is added to the enum but not
    // here. The return after the switch serves only a value outside the enum.
    switch (step) {
    case FetchStep::reloadNew:
        return session.queue().reloadNewIncidents();
    case FetchStep::loadMoreNew:
        return session.queue().loadMoreNewIncidents();
    case FetchStep::merge:
        return session.queue().mergeNewIncidentsFromServer();
    case FetchStep::counts:
        return session.queue().refreshIncidentCounts();
    case FetchStep::causes:
        return session.queue().loadIncidentCausesOnce();
    case FetchStep::reloadInWork:
        return session.inWork().reloadInWorkIncidents();
    case FetchStep::loadMoreInWork:
        return session.inWork().loadMoreInWorkIncidents();
    }
    return {};
}

} // namespace

class IncidentQueueTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The double holds inc-1 and inc-2 (new) and inc-3 (in work, selected).
    void aLiveMessageMovesTheIncidentBetweenTheLists_data()
    {
        QTest::addColumn<QJsonValue>("payload");
        // -1 leaves the answer to the double; 0 or more is sent as the total of new incidents in
        // its place.
        QTest::addColumn<int>("servedNewTotal");
        QTest::addColumn<QStringList>("queue");
        QTest::addColumn<int>("newCount");
        QTest::addColumn<QStringList>("working");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("refreshes");

        const QStringList asLoaded{"inc-2", "inc-1"};
        QJsonObject replaced = queueIncidentJson("inc-1", 1);
        replaced.insert("description", "Replaced");
        // Its new date puts it first.
        QTest::newRow("new again: replaced, the count stays")
            << QJsonValue(replaced) << -1 << QStringList{"inc-1", "inc-2"} << 2
            << QStringList{"inc-3"} << "inc-3" << true;
        // The count goes from 2 to 3 without waiting for the service.
        QTest::newRow("new and unlisted: counted at once")
            << QJsonValue(queueIncidentJson("inc-9", 9)) << -1
            << QStringList{"inc-9", "inc-2", "inc-1"} << 3 << QStringList{"inc-3"} << "inc-3"
            << true;
        // The new count drops to 1. The in-work list is ordered by creation, so inc-1 from minute
        // 1 goes behind inc-3 from minute 3, and the selection does not move to the newcomer.
        QTest::newRow("taken into work: from the queue to the in-work list")
            << QJsonValue(queueIncidentJson("inc-1", 1, "TAKE_INTO_WORK")) << -1
            << QStringList{"inc-2"} << 1 << QStringList{"inc-3", "inc-1"} << "inc-3" << true;
        // The incident was never in the queue, so there is nothing to take off the new count and
        // it stays at 2.
        QTest::newRow("taken into work, in neither list before")
            << QJsonValue(queueIncidentJson("inc-8", 8, "TAKE_INTO_WORK")) << -1 << asLoaded << 2
            << QStringList{"inc-8", "inc-3"} << "inc-3" << true;
        // With its only incident gone the in-work list has nothing left to select, and the empty
        // text stands for an absent selection.
        QTest::newRow("closed while in work: the list and its selection empty")
            << QJsonValue(queueIncidentJson("inc-3", 3, "CLOSED")) << -1 << asLoaded << 2
            << QStringList{} << "" << true;
        QTest::newRow("closed while queued")
            << QJsonValue(queueIncidentJson("inc-2", 2, "CLOSED")) << -1 << QStringList{"inc-1"}
            << 1 << QStringList{"inc-3"} << "inc-3" << true;
        // The service claims 0 new incidents while listing two. Removing one would bring the count
        // to -1 if it were not held at 0.
        QTest::newRow("a count of 0 stays 0")
            << QJsonValue(queueIncidentJson("inc-2", 2, "CLOSED")) << 0 << QStringList{"inc-1"} << 0
            << QStringList{"inc-3"} << "inc-3" << true;
        QTest::newRow("a payload that is no object") << QJsonValue("inc-1") << -1 << asLoaded << 2
                                                     << QStringList{"inc-3"} << "inc-3" << false;
        QTest::newRow("an incident without id")
            << QJsonValue(QJsonObject{{"status", "NEW"}, {"createDate", "2026-12-01T10:00:00Z"}})
            << -1 << asLoaded << 2 << QStringList{"inc-3"} << "inc-3" << false;
        // The status is CLOSED on purpose: had the message been used despite its broken events,
        // inc-1 would have left the queue.
        QJsonObject unreadable = queueIncidentJson("inc-1", 1, "CLOSED");
        unreadable.insert("events", "not a list");
        QTest::newRow("a payload that does not read as an incident")
            << QJsonValue(unreadable) << -1 << asLoaded << 2 << QStringList{"inc-3"} << "inc-3"
            << false;
    }
    void aLiveMessageMovesTheIncidentBetweenTheLists()
    {
        QFETCH(QJsonValue, payload);
        QFETCH(int, servedNewTotal);
        QFETCH(QStringList, queue);
        QFETCH(int, newCount);
        QFETCH(QStringList, working);
        QFETCH(QString, selected);
        QFETCH(bool, refreshes);
        MonitoringSession session;
        session.incidents().addIncident(queueIncidentJson("inc-3", 3));
        QVERIFY(await(session.scope->read(incidentsApiProvider).takeIncidentIntoWork("inc-3")));
        // Loading the in-work list selects inc-3. Settling comes before the canned reply is
        // queued, because the counts refresh also asks for the path of new incidents and could use
        // that reply up.
        reloadAndSettle(session, QueueList::inWork);
        if (servedNewTotal >= 0) {
            QJsonArray served;
            // The double's own incidents are sent back unchanged, so only the total differs from
            // its normal answer.
            for (const QJsonObject& incident : session.incidents().newIncidents())
                served.append(incident);
            session.service.server().enqueue(
                "GET", "/api/v1/" + kQueueNewPath,
                CannedReply::envelope(pageReply(served, false, servedNewTotal)));
        }
        QVERIFY(await(session.queue().reloadNewIncidents()));
        // Taken after all loading, so that any growth from here on is due to the live message.
        const int workRequests = session.sent(kQueueWorkPath);

        // The incident as monitoring's live handlers read it, once, from the message.
        if (const auto incident =
                incidentOfLiveMessage(incidentMessage("INCIDENT_UPDATED", payload)))
            applyIncidentToQueues(*session.scope, *incident);

        // Before the counts refresh has answered.
        QCOMPARE(queueIds(session.queueState().items), queue);
        QCOMPARE(session.queueState().counts.newCount, newCount);
        // The in-work count stays at 1 in every row, even where the list has just grown to two or
        // become empty; only the refresh brings it up to date.
        QCOMPARE(session.queueState().counts.inWork, 1);
        QCOMPARE(queueIds(session.inWorkState().items), working);
        QCOMPARE(session.inWorkState().selectedId.value_or(QString()), selected);
        if (refreshes) {
            // The listed incident is the message's, not the one loaded before.
            const QJsonObject applied = payload.toObject();
            QList<Incident> lists;
            for (const IncidentRow& row : session.queueState().items)
                lists.append(*row);
            for (const IncidentRow& row : session.inWorkState().items)
                lists.append(*row);
            for (const Incident& listed : lists) {
                // A closed incident is in neither list, so this compares nothing for it; for the
                // others it shows that the message replaced the older copy.
                if (listed.id == applied.value("id").toString())
                    QCOMPARE(listed.description, applied.value("description").toString());
            }
            // The back end's totals replace the live guess.
            QTRY_COMPARE(session.sent(kQueueWorkPath), workRequests + 1);
            // The messages never reached the double, so its totals remain 1 in work and 2 new
            // whatever the lists show. That is how the refresh is told from the guess, which was 3
            // for inc-9.
            QTRY_COMPARE(session.queueState().counts, (IncidentCounts{1, 2}));
        } else {
            // Nothing should be sent, and that cannot be waited for directly. A full round trip
            // for the causes gives a refresh that was started anyway the time to show up in the
            // count.
            QVERIFY(await(session.queue().loadIncidentCausesOnce()));
            QCOMPARE(session.sent(kQueueWorkPath), workRequests);
        }
    }

    void aTakeSeenLiveShowsTheInWorkTabOnceTheChannelHasSettled_data()
    {
        QTest::addColumn<QJsonValue>("payload");
        QTest::addColumn<qint64>("openForMs");
        QTest::addColumn<QString>("tab");
        const QJsonValue taken = queueIncidentJson("inc-1", 1, "TAKE_INTO_WORK");
        // The limit is inclusive: 10,000 ms switches the tab and 9,999 ms does not.
        QTest::newRow("taken 10,000 ms after the channel opened") << taken << 10000LL << "active";
        QTest::newRow("taken 9,999 ms after") << taken << 9999LL << "incidents";
        QTest::newRow("a new incident")
            << QJsonValue(queueIncidentJson("inc-1", 1)) << 60000LL << "incidents";
        // This row and the ones after it use 60,000 ms, far past the limit, so that only the
        // payload can be the reason for staying on the tab.
        QTest::newRow("taken, without id")
            << QJsonValue(QJsonObject{{"status", "TAKE_INTO_WORK"}}) << 60000LL << "incidents";
        QTest::newRow("a payload that is no object")
            << QJsonValue(QJsonArray{taken}) << 60000LL << "incidents";
        QJsonObject unreadable = taken.toObject();
        // The status still says taken, but a text where seconds belong makes the whole incident
        // unreadable, and the message is then passed over.
        unreadable.insert("timeToWorkSeconds", "soon");
        QTest::newRow("a payload that does not read")
            << QJsonValue(unreadable) << 60000LL << "incidents";
    }
    void aTakeSeenLiveShowsTheInWorkTabOnceTheChannelHasSettled()
    {
        QFETCH(QJsonValue, payload);
        QFETCH(qint64, openForMs);
        QFETCH(QString, tab);
        // A scope of its own starts on the incidents tab, which is therefore the expected value
        // wherever nothing may happen.
        ProviderScope scope;
        // Both times are passed in, so the limit can be met to the millisecond without waiting or
        // reading the clock.
        const qint64 connectedAtMs = 1'700'000'000'000;
        if (const auto incident =
                incidentOfLiveMessage(incidentMessage("INCIDENT_UPDATED", payload)))
            switchToInWorkTabOnTake(scope, *incident, connectedAtMs + openForMs, connectedAtMs);
        QCOMPARE(scope.read(monitoringTabProvider), tab);
    }

    void onlyTheThreeTabsCanBeSelected_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("tab");
        QTest::newRow("active") << "active"
                                << "active";
        QTest::newRow("incidents") << "incidents"
                                   << "incidents";
        QTest::newRow("history is no tab") << "history"
                                           << "sleep";
        QTest::newRow("case counts") << "Active"
                                     << "sleep";
        QTest::newRow("empty") << ""
                               << "sleep";
    }
    void onlyTheThreeTabsCanBeSelected()
    {
        QFETCH(QString, asked);
        QFETCH(QString, tab);
        ProviderScope scope;
        // Starts from sleep and not from the initial tab, so that a refused request, which keeps
        // sleep, can be told from a fall back to the default.
        scope.notifier(monitoringTabProvider).selectTab("sleep");
        scope.notifier(monitoringTabProvider).selectTab(asked);
        QCOMPARE(scope.read(monitoringTabProvider), tab);
    }

    void aFurtherPageFollowsUntilTheLastOne_data()
    {
        QTest::addColumn<QueueList>("list");
        QTest::newRow("new incidents") << QueueList::fresh;
        QTest::newRow("incidents in work") << QueueList::inWork;
    }
    void aFurtherPageFollowsUntilTheLastOne()
    {
        QFETCH(QueueList, list);
        MonitoringSession session;
        emptyTheDoubleQueues(session);
        // 27 incidents make a full page of 20 and a last one of 7, which is the least that shows
        // both a further page and its end.
        addNumberedIncidents(session, 27);
        QStringList all;
        // The ids are collected while the incidents are still new, since taking them into work
        // removes them from this list.
        for (const QJsonObject& incident : session.incidents().newIncidents())
            all.append(incident.value("id").toString());
        if (list == QueueList::inWork)
            QVERIFY(await(session.scope->read(incidentsApiProvider).takeAllIncidentsIntoWork()));
        reloadAndSettle(session, list);
        QCOMPARE(viewOf(session, list).items.size(), 20);
        QVERIFY(viewOf(session, list).hasNext);

        // A view asks again on every scroll step; only one request leaves.
        const QFuture<void> more = loadMoreOf(session, list);
        const QFuture<void> again = loadMoreOf(session, list);
        QVERIFY(again.isFinished());
        QVERIFY(await(more));
        QCOMPARE(pageRequests(session, list, 1), 1);
        const QueueListView loaded = viewOf(session, list);
        // Nothing is lost or doubled where the pages meet: the joined list is all 27 ids, newest
        // first.
        QCOMPARE(queueIds(loaded.items), newestFirst(all));
        QCOMPARE(loaded.page, 1);
        QVERIFY(!loaded.hasNext);
        QVERIFY(!loaded.busy);
        // The count is the service's total, not the 7 items of the page just added.
        if (list == QueueList::fresh)
            QCOMPARE(session.queueState().counts.newCount, 27);

        // After the last page a call finishes at once and asks for nothing; the round trip for the
        // causes then gives a stray request time to show up.
        const QFuture<void> past = loadMoreOf(session, list);
        QVERIFY(past.isFinished());
        QVERIFY(await(session.queue().loadIncidentCausesOnce()));
        QCOMPARE(pageRequests(session, list, 2), 0);
        QCOMPARE(queueIds(viewOf(session, list).items), newestFirst(all));
    }

    void aFurtherPageAddsOnlyTheIncidentsNotListed_data()
    {
        QTest::addColumn<QueueList>("list");
        QTest::newRow("new incidents") << QueueList::fresh;
        QTest::newRow("incidents in work") << QueueList::inWork;
    }
    void aFurtherPageAddsOnlyTheIncidentsNotListed()
    {
        QFETCH(QueueList, list);
        MonitoringSession session;
        emptyTheDoubleQueues(session);
        // The double serves p00 to p19 as the first page, so p20, although the newest, is left for
        // the next one. The checks below hold the test to that.
        addNumberedIncidents(session, 21);
        if (list == QueueList::inWork)
            QVERIFY(await(session.scope->read(incidentsApiProvider).takeAllIncidentsIntoWork()));
        reloadAndSettle(session, list);
        const QStringList first = queueIds(viewOf(session, list).items);
        QCOMPARE(first.size(), 20);
        QVERIFY(first.contains("p05"));
        QVERIFY(!first.contains("p20"));

        QJsonObject repeated = queueIncidentJson("p05", 5);
        repeated.insert("description", "Repeated");
        // p05 comes twice in this answer and is already listed, so it covers both a repeat across
        // pages and one within a page.
        const QJsonArray further{repeated, queueIncidentJson("p20", 20), repeated};
        session.service.server().enqueue("GET", "/api/v1/" + pathOf(list),
                                         CannedReply::envelope(pageReply(further, true, 40)));
        QVERIFY(await(loadMoreOf(session, list)));

        const QueueListView loaded = viewOf(session, list);
        // Just one incident is added, and it goes to the front by its date instead of to the end
        // where the page arrived.
        QCOMPARE(queueIds(loaded.items), QStringList{"p20"} + first);
        const auto kept = std::find_if(loaded.items.cbegin(), loaded.items.cend(),
                                       [](const Incident& item) { return item.id == "p05"; });
        // The listed copy wins over the repeated one when a page is added; a merge does the
        // opposite and takes the newer data. Reading through the iterator relies on the comparison
        // above, which ends the test if p05 is gone.
        QCOMPARE(kept->description, "Alarm p05");
        QCOMPARE(loaded.page, 1);
        QVERIFY(loaded.hasNext);
        // A page of the queue brings its total along, 40. A page of the in-work list must leave
        // the new count alone, and that is 0 here because all incidents were taken.
        QCOMPARE(session.queueState().counts.newCount, list == QueueList::fresh ? 40 : 0);
    }

    void aMergeBringsFreshDataAndKeepsTheRest()
    {
        MonitoringSession session;
        QVERIFY(await(session.queue().reloadNewIncidents()));
        QCOMPARE(queueIds(session.queueState().items), (QStringList{"inc-2", "inc-1"}));
        // The answer holds a changed inc-1 and an unlisted m-5 but not inc-2, one incident for
        // each outcome: replaced, added and kept.
        QJsonObject fresh = session.incidents().incident("inc-1").value();
        fresh.insert("description", "With snapshots");
        session.service.server().enqueue(
            "GET", "/api/v1/" + kQueueNewPath,
            CannedReply::envelope(pageReply({fresh, queueIncidentJson("m-5", 5)}, true, 9)));

        QVERIFY(await(session.queue().mergeNewIncidentsFromServer()));

        const IncidentQueueState& state = session.queueState();
        // inc-2 stays although the answer lacks it, which is where a merge differs from a reload,
        // and m-5 goes to the front by its date.
        QCOMPARE(queueIds(state.items), (QStringList{"m-5", "inc-2", "inc-1"}));
        QCOMPARE(state.items.at(2)->description, "With snapshots");
        // The flag and the total follow the answer even though it holds only two incidents, while
        // the page number stays at 0.
        QVERIFY(state.hasNext);
        QCOMPARE(state.counts.newCount, 9);
        QCOMPARE(state.page, 0);
        QVERIFY(!state.loading);
    }

    void theInWorkSelectionStaysWhileItsIncidentIsListed_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("select");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("selected");
        QTest::newRow("still listed: kept")
            << QStringList{"p01", "p02"} << "p01" << QStringList{"p01", "p02", "p03"} << "p01";
        QTest::newRow("gone: the newest")
            << QStringList{"p01", "p02"} << "p01" << QStringList{"p02", "p03"} << "p03";
        QTest::newRow("none yet: the newest")
            << QStringList{} << "" << QStringList{"p01", "p02"} << "p02";
        // An emptied reload keeps the id p01 without an incident behind it. This differs from a
        // live message that closes the selected incident, which clears the selection.
        QTest::newRow("an emptied list keeps it")
            << QStringList{"p01", "p02"} << "p01" << QStringList{} << "p01";
    }
    void theInWorkSelectionStaysWhileItsIncidentIsListed()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, select);
        QFETCH(QStringList, after);
        QFETCH(QString, selected);
        MonitoringSession session;
        emptyTheDoubleQueues(session);
        IncidentsApi& api = session.scope->read(incidentsApiProvider);
        // Ids the double already knows are skipped, so the second call with the longer list adds
        // only the newcomers. The number in the name gives the minute, 3 for p03, so names and
        // dates run in the same order.
        const auto putInWork = [&](const QStringList& ids) {
            for (const QString& id : ids) {
                if (!session.incidents().incident(id)) {
                    session.incidents().addIncident(queueIncidentJson(id, id.mid(1).toInt()));
                    QVERIFY(await(api.takeIncidentIntoWork(id)));
                }
            }
        };
        putInWork(before);
        reloadAndSettle(session, QueueList::inWork);
        if (!select.isEmpty())
            session.inWork().selectInWorkIncident(select);
        // Incidents that must be gone after the second load are completed through the api and not
        // the notifier, so the state learns of it only from the reload.
        for (const QString& id : before) {
            if (!after.contains(id))
                QVERIFY(await(api.completeIncident(id, "1")));
        }
        putInWork(after);

        reloadAndSettle(session, QueueList::inWork);

        QCOMPARE(queueIds(session.inWorkState().items), newestFirst(after));
        QCOMPARE(session.inWorkState().selectedId.value_or(QString()), selected);
        // With an empty list the kept id finds no incident, so there is nothing to dereference.
        if (!after.isEmpty())
            QCOMPARE(session.inWorkState().findSelectedIncident()->id, selected);
    }

    void aFailedFetchLeavesTheStateAsItWas_data()
    {
        QTest::addColumn<FetchStep>("step");
        QTest::addColumn<QString>("failing");
        QTest::newRow("reload of the queue") << FetchStep::reloadNew << kQueueNewPath;
        QTest::newRow("further page of the queue") << FetchStep::loadMoreNew << kQueueNewPath;
        QTest::newRow("merge") << FetchStep::merge << kQueueNewPath;
        // The two totals come from two requests, and each gets a turn at failing while the other
        // succeeds.
        QTest::newRow("counts, the in-work total failing") << FetchStep::counts << kQueueWorkPath;
        QTest::newRow("counts, the new total failing") << FetchStep::counts << kQueueNewPath;
        QTest::newRow("causes") << FetchStep::causes << kQueueCausesPath;
        QTest::newRow("reload of the in-work list") << FetchStep::reloadInWork << kQueueWorkPath;
        QTest::newRow("further page of the in-work list")
            << FetchStep::loadMoreInWork << kQueueWorkPath;
    }
    void aFailedFetchLeavesTheStateAsItWas()
    {
        QFETCH(FetchStep, step);
        QFETCH(QString, failing);
        MonitoringSession session;
        // More than a page in each list.
        addNumberedIncidents(session, 21);
        // These are the 21 numbered incidents and the two the double starts with, which gives the
        // 23 in work expected below.
        QVERIFY(await(session.scope->read(incidentsApiProvider).takeAllIncidentsIntoWork()));
        // Starting at minute 30 gives p30 to p50, clear of the names p00 to p20 already in use.
        addNumberedIncidents(session, 21, 30);
        reloadAndSettle(session, QueueList::inWork);
        reloadAndSettle(session, QueueList::fresh);
        // Copies and not references, because they have to hold the state from before the failure
        // for the comparison at the end.
        const IncidentQueueState queue = session.queueState();
        const InWorkIncidentsState inWork = session.inWorkState();
        // Without a further page in both lists, the steps that load more would return at once and
        // never meet the failing reply.
        QVERIFY(queue.hasNext && inWork.hasNext);
        QCOMPARE(queue.counts, (IncidentCounts{23, 21}));
        // The back end moves on; a half-applied answer would show it.
        session.incidents().addIncident(queueIncidentJson("late", 59));
        // The reply is queued after both lists have settled, so the step under test is the one
        // that receives it. If only the in-work total fails, applying the other would show 22 new
        // incidents instead of 21.
        session.service.server().enqueue("GET", "/api/v1/" + failing,
                                         CannedReply::text(500, "down"));
        const int requests = session.sent(failing);

        const QFuture<void> done = runFetch(session, step);
        QVERIFY(await(done));
        // The failure stays inside the notifier: the future finishes without an exception, so
        // callers need not catch one.
        QVERIFY(!failureOf<std::exception>(done));
        // Proves that the step reached the service; unchanged state would mean nothing if no
        // request had been sent.
        QVERIFY(session.sent(failing) > requests);
        QCOMPARE(session.queueState(), queue);
        QCOMPARE(session.inWorkState(), inWork);
    }

    void countRefreshesAskedForMeanwhileShareOneMore()
    {
        MonitoringSession session;
        IncidentQueueNotifier& queue = session.queue();
        // Left running on purpose, so that the five calls in the loop all arrive while it is under
        // way.
        const QFuture<void> first = queue.refreshIncidentCounts();
        QList<QFuture<void>> meanwhile;
        for (int i = 0; i < 5; ++i)
            meanwhile.append(queue.refreshIncidentCounts());
        // An incident arrives at the double after the first refresh left.
        session.incidents().addIncident(
            QJsonObject{{"id", "late"}, {"createDate", "2030-01-01T00:00:00Z"}});
        // Requests that came too late for the first refresh must not finish with its answer, which
        // may predate them, but with that of the one that follows.
        for (const QFuture<void>& later : meanwhile)
            QVERIFY(await(later));
        QVERIFY(first.isFinished());
        // Six calls lead to two requests for each path: the first refresh and one shared by the
        // other five.
        QCOMPARE(session.sent(kQueueNewPath), 2);
        QCOMPARE(session.sent(kQueueWorkPath), 2);
        QCOMPARE(session.queueState().counts.newCount,
                 int(session.incidents().newIncidents().size()));
    }

    void theCausesAreFetchedUntilSomeArrive()
    {
        MonitoringSession session;
        // An empty answer does not count as loaded, or a console that once got no causes would
        // stay without them.
        session.incidents().setCauses({});
        QVERIFY(await(session.queue().loadIncidentCausesOnce()));
        QVERIFY(session.queueState().causes.isEmpty());

        session.incidents().setCauses(dev::DemoIncidents::demoCauses());
        QVERIFY(await(session.queue().loadIncidentCausesOnce()));
        QCOMPARE(session.queueState().causes.size(), 2);
        QCOMPARE(session.queueState().causes.first().id, "1");

        // Once causes are there, a call finishes at once and sends nothing, so the total remains
        // at the two requests made above.
        QVERIFY(session.queue().loadIncidentCausesOnce().isFinished());
        QCOMPARE(session.sent(kQueueCausesPath), 2);
    }

    void theQueuesGoWithTheSessionAndTheTabStays()
    {
        MonitoringSession session;
        QVERIFY(await(session.queue().reloadNewIncidents()));
        reloadAndSettle(session, QueueList::inWork);
        // Set to a tab other than the initial one; otherwise a tab that was reset would look the
        // same as one that stayed.
        session.scope->notifier(monitoringTabProvider).selectTab("active");
        // Makes sure there is something to clear, so the empty queue after sign-out means a reset.
        QVERIFY(!session.queueState().items.isEmpty());

        QVERIFY(await(session.scope->notifier(authProvider).forceSignOut()));

        QCOMPARE(session.queueState(), IncidentQueueState{});
        QCOMPARE(session.inWorkState(), InWorkIncidentsState{});
        QCOMPARE(session.scope->read(monitoringTabProvider), "active");
    }

    // The journal's live feed goes before the queues, the object contacts after them.
    void theQueuesAreResetInTheirPlace()
    {
        const auto order = ProviderRegistry::resetBy(SessionChange::signOut);
        const auto position = [&order](const void* provider) {
            const auto found =
                std::find_if(order.begin(), order.end(), [provider](const auto& entry) {
                    // An entry may stand for a single provider or for a family of them, so the
                    // address is compared with both.
                    return entry.provider == provider || entry.family == provider;
                });
            // -1 marks a provider that is not reset at sign-out at all.
            return found == order.end() ? -1 : int(found - order.begin());
        };
        const int queue = position(&incidentQueueProvider);
        const int inWork = position(&inWorkIncidentsProvider);
        // Needed before the comparison below, since the -1 of a missing provider would also be
        // less than the queue's position. With this one present, the chain of comparisons proves
        // the others present too.
        QVERIFY(position(&journalFilterProvider) >= 0);
        QVERIFY(position(&journalFilterProvider) < queue);
        QVERIFY(queue < inWork);
        QVERIFY(inWork < position(&incidentContactsProvider));
        // The tab has no place in the order because it outlives the session, and the provider
        // itself says the same.
        QCOMPARE(position(&monitoringTabProvider), -1);
        QVERIFY(!monitoringTabProvider.session());
    }
};

ZT_TEST_MAIN(IncidentQueueTest)

#include "IncidentQueueTest.moc"
