/*
 * Checks the list of sleeping objects from loading to waking, against a service double and a clock
 * that moves only when told to. Building the provider starts the first load; later loads come from
 * direct calls, the ten-second timer or a journal entry. Replies that replace the double's own
 * must therefore be queued before the provider is first used. The last test covers the formatting
 * of the waking time and needs no session.
 */
#include "areas/monitoring/FormatSleepUntil.h"
#include "areas/monitoring/MonitoringLive.h"
#include "areas/monitoring/SleepingObjectsNotifier.h"
#include "areas/monitoring/texts/SleepModeTexts.h"
#include "areas/objects/ObjectSleep.h"
#include "base/TimeTexts.h"
#include "devserver/DemoObjects.h"
#include "support/Await.h"
#include "support/FakeTime.h"
#include "support/JsonTesting.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QTimeZone>

using namespace zt;
using namespace zt::testing;

namespace sleepingobjects {

const QString kUnifiedPath = QStringLiteral("hub/getObjects/unified");

// The operator signed in on the double with time standing still, the double's sleeps counted
// by the same clock, and monitoring's live handlers in place.
struct SleepSession : SignedIn
{
    // The live handlers are what carries a delivered journal entry to the list; without them the
    // journal test would see no reload.
    SleepSession() : SignedIn({.live = monitoringLiveHandlers(), .stillTime = true})
    {
        // The four objects behind the demo incidents, without the generated ones and their sleeps.
        demo().setRows(dev::DemoObjects::demoRows());
        // Captures a copy of the time handle and not the session itself, so the clock doesn't
        // depend on the session's address.
        demo().sleep().setClock([time = this->time] { return time->now(); });
        // The demo's sleeps, again on this clock: the store room for 45 minutes in
        // milliseconds, the warehouse for two hours in seconds.
        const qint64 now = time->nowMs();
        // The last value picks the form in which the time is sent: true for milliseconds, false
        // for seconds.
        demo().sleep().sleep("c-100", "v-21", {now + 45 * 60'000, "Stocktaking", true});
        demo().sleep().sleep("c-100", "h-30", {now + 2 * 3'600'000, "Renovation works", false});
    }

    dev::DemoObjects& demo() { return service.service().area<dev::DemoObjects>(); }
    SleepingObjectsNotifier& sleeping() { return scope->notifier(sleepingObjectsProvider); }
    const SleepingObjectsState& state() { return scope->read(sleepingObjectsProvider); }
    qsizetype listRequests() const { return service.requestsTo(kUnifiedPath).size(); }

    // The provider built and its first visible load over.
    bool loaded()
    {
        // Asking for the notifier builds the provider and so starts the load. The wait relies on
        // loading being set from that moment; a false result means the load did not end in time.
        sleeping();
        return awaitUntil([this] { return !state().loading; });
    }
};

QStringList idsOf(const QList<MonitoredObject>& objects)
{
    // Keeps the order of the list, so comparisons of these ids check the order too.
    QStringList ids;
    for (const MonitoredObject& object : objects)
        ids << object.id;
    return ids;
}

} // namespace sleepingobjects

using namespace sleepingobjects;

class SleepingObjectsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theFirstLoadListsTheSleepingObjectsInSecondsAndMilliseconds()
    {
        SleepSession session;
        QVERIFY(session.loaded());
        const SleepingObjectsState& state = session.state();
        QCOMPARE(idsOf(state.items), (QStringList{"v-21", "h-30"}));
        QCOMPARE(state.count, 2);
        QVERIFY(!state.error);
        const QJsonObject asked = session.service.requestsTo(kUnifiedPath).last().json().toObject();
        // The whole body is compared, so an extra or missing field fails as well.
        QCOMPARE(asked, jsonObject(R"({"filter":"SLEEP","search":"","page":0,"size":100})"));
        // Both forms read as the same kind of time: 45 minutes and two hours from now.
        const qint64 now = session.time->nowMs();
        // Thirteen digits are milliseconds and ten are seconds for present-day times. The object
        // keeps the form it was sent, and only parsing brings the two together.
        QCOMPARE(objectSleepUntil(state.items.at(0))->size(), 13);
        QCOMPARE(objectSleepUntil(state.items.at(1))->size(), 10);
        QCOMPARE(parseEpochOrIsoDate(*objectSleepUntil(state.items.at(0)))->toMSecsSinceEpoch(),
                 now + 45 * 60'000);
        // A time sent in seconds has no milliseconds, so this equality needs the still clock to
        // stand on a whole second.
        QCOMPARE(parseEpochOrIsoDate(*objectSleepUntil(state.items.at(1)))->toMSecsSinceEpoch(),
                 now + 2 * 3'600'000);
        QCOMPARE(*objectSleepReason(state.items.at(1)), QString("Renovation works"));
    }

    void theCountIsTheServicesOrTheObjectsReceived_data()
    {
        QTest::addColumn<QString>("counts");
        QTest::addColumn<int>("count");
        QTest::newRow("the service's count") << R"({"SLEEP":7,"ALL":9})" << 7;
        // With no SLEEP count the single object received is counted; the 9 under ALL is not used
        // in its place.
        QTest::newRow("no count of sleep") << R"({"ALL":9})" << 1;
    }
    void theCountIsTheServicesOrTheObjectsReceived()
    {
        QFETCH(QString, counts);
        QFETCH(int, count);
        SleepSession session;
        // Queued before loaded(), which triggers the request. The counts text is spliced into the
        // reply, giving for example an ending of "counts":{"ALL":9}} after the one item.
        session.service.server().enqueue(
            "POST", "/api/v1/" + kUnifiedPath,
            dev::CannedReply::envelope(jsonObject(
                R"({"items":[{"rowType":"HUB","object":{"id":"h-1","sleepUntil":"1"}}],"counts":)" +
                (counts + "}").toUtf8())));
        QVERIFY(session.loaded());
        QCOMPARE(session.state().count, count);
    }

    // A refused answer must not read as "no objects in sleep mode": their alarms are suppressed.
    void aRefusedLoadIsAFailedLoad_data()
    {
        QTest::addColumn<QVariant>("reply");
        QTest::newRow("4xx") << QVariant::fromValue(
            dev::CannedReply::envelope(QJsonValue::Undefined, 403, "No", 403));
        // The HTTP status is 200, so only the code 1001 in the body marks this as refused.
        QTest::newRow("an error code inside a 200") << QVariant::fromValue(
            dev::CannedReply::envelope(QJsonValue::Undefined, 1001, "Refused", 200));
        QTest::newRow("a server error") << QVariant::fromValue(dev::CannedReply::text(502, "down"));
    }
    void aRefusedLoadIsAFailedLoad()
    {
        QFETCH(QVariant, reply);
        SleepSession session;
        // Each call queues one reply for one request, so every load that is to fail needs its own.
        const auto refuse = [&] {
            session.service.server().enqueue("POST", "/api/v1/" + kUnifiedPath,
                                             reply.value<dev::CannedReply>());
        };
        refuse();
        QVERIFY(session.loaded());
        // value_or keeps a missing error a readable mismatch instead of reading an empty optional.
        QCOMPARE(session.state().error.value_or("none"), SleepModeTexts::loadFailed());
        QVERIFY(session.state().items.isEmpty());

        // A quiet load that fails leaves the error where it was; one that goes through ends it.
        refuse();
        // The future of a quiet load finishes even when the load is refused; the outcome shows
        // only in the state.
        QVERIFY(await(session.sleeping().reloadSleepingObjectsQuietly()));
        QCOMPARE(session.state().error.value_or("none"), SleepModeTexts::loadFailed());
        // Nothing is queued this time, so the double answers with its own two sleeping objects.
        QVERIFY(await(session.sleeping().reloadSleepingObjectsQuietly()));
        QVERIFY(!session.state().error);
        QCOMPARE(session.state().items.size(), 2);
    }

    void loadsNeverOverlapAndTheListReloadsEveryTenSeconds()
    {
        SleepSession session;
        QVERIFY(session.loaded());
        const qsizetype first = session.listRequests();
        QCOMPARE(first, 1);
        // A tick during a load adds nothing: the second asks while the first runs.
        QFuture<void> running = session.sleeping().loadSleepingObjects();
        QFuture<void> dropped = session.sleeping().reloadSleepingObjectsQuietly();
        // The skipped call gives back a finished future, so a caller who waits for it is not held
        // up.
        QVERIFY(dropped.isFinished());
        QVERIFY(await(running));
        // One request from the first load and one from the running load; the skipped call sent
        // none.
        QCOMPARE(session.listRequests(), 2);

        // The awaited loads used up none of the ten seconds, since the clock stands still. One
        // millisecond short of 10,000 there must be no reload, and the next step completes the
        // interval.
        session.time->advanceMs(9'999);
        QCOMPARE(session.listRequests(), 2);
        session.time->advanceMs(1);
        // The timer only starts the request, so its arrival at the double has to be waited for.
        QVERIFY(awaitUntil([&] { return session.listRequests() == 3; }));
        // Quiet: the tick shows no loading.
        QVERIFY(!session.state().loading);
    }

    void aSelectionGoesWithItsObject()
    {
        SleepSession session;
        QVERIFY(session.loaded());
        session.sleeping().select(session.state().items.at(1));
        QCOMPARE(session.state().selected()->id, QString("h-30"));
        // A reload replaces the items, yet the selection stays because it is held by id and h-30
        // is still listed.
        QVERIFY(await(session.sleeping().reloadSleepingObjectsQuietly()));
        QCOMPARE(session.state().selectedId.value_or("none"), QString("h-30"));
        // Wakes the object in the double behind the notifier's back, so only the reload can reveal
        // that it is gone.
        session.demo().sleep().wake("c-100", "h-30");
        QVERIFY(await(session.sleeping().reloadSleepingObjectsQuietly()));
        // The id itself must be cleared, not just fail to find an object, or the selection would
        // return if the object fell asleep again.
        QVERIFY(!session.state().selectedId);
        QVERIFY(!session.state().selected());
    }

    void wakingAnObject_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("techId");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<bool>("woken");
        // Status 0 queues no reply, so the double handles the request and really wakes the object.
        QTest::newRow("by its device") << "v-21"
                                       << "n-20" << 0 << QByteArray("noda/n-20/sleep") << true;
        // An empty techId makes the path fall back to the object's own id.
        QTest::newRow("by its own id without a device")
            << "v-21"
            << "" << 200 << QByteArray("noda/v-21/sleep") << true;
        // The slash must travel as %2F; left as it is, it would split the id into two path
        // segments.
        QTest::newRow("an id that would leave its segment")
            << "v-21"
            << "n/20" << 200 << QByteArray("noda/n%2F20/sleep") << true;
        QTest::newRow("refused") << "v-21"
                                 << "n-20" << 403 << QByteArray("noda/n-20/sleep") << false;
    }
    void wakingAnObject()
    {
        QFETCH(QString, id);
        QFETCH(QString, techId);
        QFETCH(int, status);
        QFETCH(QByteArray, path);
        QFETCH(bool, woken);
        SleepSession session;
        QVERIFY(session.loaded());
        // A copy, so its device id can be changed per row without touching the list in the state.
        MonitoredObject object = session.state().items.at(0);
        QCOMPARE(object.id, id);
        object.techId = techId;
        session.sleeping().select(object);
        // A canned 200 reports success without waking anything in the double, so a later load can
        // list the object again. That is why the check on the list below applies only to status 0.
        if (status != 0) {
            // The queued path is given in decoded form: noda/n%2F20/sleep becomes noda/n/20/sleep.
            // The encoded form is checked further down, on the raw path.
            session.service.server().enqueue(
                "DELETE", "/api/v1/" + QString::fromUtf8(QByteArray::fromPercentEncoding(path)),
                dev::CannedReply::envelope({}, 0, "", status));
        }
        // Held by value, because a reference could follow the state as it changes and the
        // comparison after a refusal would prove nothing.
        const SleepingObjectsState before = session.state();
        const QFuture<bool> done = session.sleeping().wakeUpObject(object);
        QVERIFY(await(done));
        QCOMPARE(done.result(), woken);
        QList<QByteArray> deletes;
        for (const dev::ReceivedRequest& request : session.service.server().received()) {
            if (request.method == "DELETE")
                deletes << request.rawPath;
        }
        // Exactly one DELETE is expected, so a repeated request fails the test as well.
        QCOMPARE(deletes, QList<QByteArray>{"/api/v1/" + path});
        if (!woken) {
            // A refusal must leave the whole state as it was, the list and the selection included.
            QCOMPARE(session.state(), before);
            return;
        }
        // Gone at once, the selection with it, whatever the quiet load after it found.
        QVERIFY(!idsOf(session.state().items).contains(id) || status != 0);
        QVERIFY(!session.state().selectedId);
    }

    void aSleepModeJournalEntryReloadsTheListQuietly_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("sleep started") << R"({"eventCode":"SLEEP_MODE_ON"})" << true;
        // The code is read from "code" as well as "eventCode", and its case does not matter.
        QTest::newRow("written in lower case") << R"({"code":"sleep_mode_off"})" << true;
        // The code must begin with SLEEP_MODE; containing it later is not enough.
        QTest::newRow("the code further on") << R"({"eventCode":"ALARM_SLEEP_MODE"})" << false;
        // The payload is a bare JSON text, so there is no field to read a code from and the entry
        // is ignored.
        QTest::newRow("no payload object") << R"("SLEEP_MODE")" << false;
    }
    void aSleepModeJournalEntryReloadsTheListQuietly()
    {
        QFETCH(QString, payload);
        QFETCH(bool, reloads);
        SleepSession session;
        QVERIFY(session.loaded());
        const qsizetype before = session.listRequests();
        session.deliver(
            jsonObject((R"({"type":"JOURNAL_ENTRY_CREATED","payload":)" + payload + "}").toUtf8()));
        // The clock is still, so no timer tick can add a request and an extra one comes from the
        // entry. Rows that expect a reload wait up to 5000 ms; the others must run out their 300
        // ms without one.
        QVERIFY(awaitUntil([&] { return session.listRequests() > before; }, reloads ? 5000 : 300) ==
                reloads);
        QVERIFY(!session.state().loading);
    }

    void theWakingTimeInTheThreeLanguages_data()
    {
        QTest::addColumn<QString>("until");
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("text");
        // 2024-12-07 09:05 local time, in seconds, in milliseconds and as ISO text.
        const QDateTime local(QDate(2024, 12, 7), QTime(9, 5));
        // The moment is built in local time and shown in local time, so the expected 09:05 does
        // not depend on the machine's time zone.
        const QString seconds = QString::number(local.toSecsSinceEpoch());
        const QString ms = QString::number(local.toMSecsSinceEpoch());
        QTest::newRow("ru") << seconds << int(AppLocale::ru) << "7 декабря, 09:05";
        QTest::newRow("kk") << ms << int(AppLocale::kk) << "7 желтоқсан, 09:05";
        // For a local time this ISO text carries no offset, so it has to be read back as local
        // too.
        QTest::newRow("en") << local.toString(Qt::ISODate) << int(AppLocale::en)
                            << "7 December, 09:05";
        // Text that is no time gives an empty result, the same as no time at all.
        QTest::newRow("unreadable") << "soon" << int(AppLocale::en) << "";
        QTest::newRow("none") << "" << int(AppLocale::en) << "";
    }
    void theWakingTimeInTheThreeLanguages()
    {
        QFETCH(QString, until);
        QFETCH(int, locale);
        QFETCH(QString, text);
        QCOMPARE(formatSleepUntil(until, AppLocale(locale)), text);
    }
};

ZT_TEST_MAIN(SleepingObjectsTest)
#include "SleepingObjectsTest.moc"
