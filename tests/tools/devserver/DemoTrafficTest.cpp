/*
 * Steps the demo traffic by hand with tick() and checks each step from two sides: the frames
 * pushed to connected alert clients and the incident list or journal fetched over HTTP. init()
 * builds the test bed first, then the live state on the bed's alerts channel, then the traffic on
 * top of both, and cleanup() takes them down in reverse. Pushed frames arrive asynchronously, so a
 * test calls settle() on a stream before it judges what the client got. The traffic's clock is
 * pinned, which lets a creation time be compared exactly.
 */
#include "devserver/DemoTraffic.h"
#include "AlertsTestBed.h"
#include "areas/journal/JournalEvent.h"
#include "areas/monitoring/Incident.h"
#include "areas/monitoring/IncidentObject.h"
#include "areas/relay/model/RegisteredObjects.h"
#include "areas/relay/translation/EventTranslator.h"
#include "devserver/AlertsChannel.h"
#include "devserver/DemoJournal.h"
#include "devserver/DemoJournalEntries.h"
#include "devserver/DemoLiveState.h"
#include "devserver/DemoRelay.h"
#include "devserver/DevPki.h"
#include "support/DemoAccounts.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QSet>

#include <memory>

using namespace zt::dev;
using zt::testing::kOperator;

class DemoTrafficTest : public QObject
{
    Q_OBJECT

private:
    // Declared first because the live state and the traffic are built from its channel and
    // incidents: members are destroyed in reverse order, so the bed goes last even when cleanup()
    // has not run.
    std::unique_ptr<AlertsTestBed> m_bed;
    std::unique_ptr<DemoLiveState> m_live;
    std::unique_ptr<DemoTraffic> m_traffic;
    // The operator's access token, obtained once per test in init() and sent with the HTTP
    // requests made here.
    QString m_token;

    AlertsChannel& channel() { return m_bed->demo().alerts(); }

    // Replaces the traffic with a new one that differs from the default settings only in the cap.
    // A test that needs another cap calls this again after init(), as fullQueueWaitsForATake()
    // does with 3.
    void makeTraffic(int newIncidentCap)
    {
        DemoTrafficSettings settings;
        settings.newIncidentCap = newIncidentCap;
        m_traffic =
            std::make_unique<DemoTraffic>(m_bed->demo().incidents(), channel(), *m_live, settings);
        // stepRaisesAnIncidentForTheCompany() compares an incident's createDate with this exact
        // time, which a running clock would make impossible.
        m_traffic->setClock([] {
            return QDateTime::fromString(QStringLiteral("2027-03-01T10:00:00Z"), Qt::ISODate);
        });
    }

    // The new-incidents list as the console fetches it.
    QJsonArray newIncidents()
    {
        QUrl url = m_bed->server().url(QStringLiteral("api/v1/web/incidents/status/new"));
        // One page of 50 holds the whole queue, as the caps used here are 12 and 3, so the size of
        // the returned array is the number of waiting incidents.
        url.setQuery(QStringLiteral("page=0&size=50"));
        // The outer data belongs to the reply's envelope, the inner one holds the incidents of the
        // page.
        return m_bed->client().get(url, m_token).json()[u"data"][u"data"].toArray();
    }

    // Sends a frame behind everything pushed so far and waits for it, so that nothing else is
    // still on its way to the client.
    bool settle(AlertsClient& client, int stream)
    {
        channel().sendTo(stream, QStringLiteral("after"));
        return QTest::qWaitFor(
            [&] { return !client.messages.isEmpty() && client.messages.last() == u"after"; });
    }

    // Takes a waiting incident into work through the same HTTP interface the console uses, so that
    // it leaves the new-incidents list. The caller sees the effect in the size of newIncidents().
    void take(const QString& id)
    {
        m_bed->client().sendJson("POST",
                                 m_bed->server().url(QStringLiteral("api/v1/web/incidents/") + id +
                                                     QStringLiteral("/take/work")),
                                 QJsonObject{}, m_token);
    }

private Q_SLOTS:
    void init()
    {
        // Checked before the bed is built, so that a certificate problem shows up with its own
        // error text. A check that fails in init() makes Qt Test skip the test function.
        QVERIFY2(DevPki::forTests().isValid(), qPrintable(DevPki::forTests().errorString()));
        m_bed = std::make_unique<AlertsTestBed>();
        QVERIFY(m_bed->isListening());
        m_live = std::make_unique<DemoLiveState>(channel());
        m_live->withDemoData();
        m_token = m_bed->accessTokenOf(kOperator);
        // Two incidents wait from the start and no test with this cap ticks more than nine times,
        // so at most 11 wait and the cap never holds a step back.
        makeTraffic(12);
    }

    // The traffic was given the live state and the channel, and the live state the channel, so
    // both must go before the bed that provides it.
    void cleanup()
    {
        m_traffic.reset();
        m_live.reset();
        m_bed.reset();
    }

    // A step raises an incident the console can read, lists it where the console fetches the
    // queue, and pushes it with its journal entry to the company's streams only; the device's
    // change goes to the stream subscribed to it.
    void stepRaisesAnIncidentForTheCompany()
    {
        AlertsClient own;
        const int ownStream = m_bed->open(own, kOperator, QStringLiteral("c-100"));
        // The number names the stream in later calls such as sendTo() and isSubscribed(); zero
        // counts as a failure to open.
        QVERIFY(ownStream);
        AlertsClient other;
        const int otherStream =
            m_bed->open(other, AlertsTestBed::secondCompanyOperator, QStringLiteral("c-200"));
        QVERIFY(otherStream);
        own.sendJson({{QStringLiteral("type"), QStringLiteral("SUBSCRIBE_NODA_DEVICE")},
                      {QStringLiteral("deviceId"), QStringLiteral("n-20")},
                      {QStringLiteral("requestId"), QStringLiteral("req-state-n-20")}});
        // The subscription travels over the connection, so the step has to wait until the server
        // knows it. Ticking earlier could lose the NODA_ZONE_STATE_UPDATED frame expected below.
        QTRY_VERIFY(m_live->isSubscribed(ownStream, QStringLiteral("n-20")));

        m_traffic->tick();
        QVERIFY(settle(own, ownStream));
        QVERIFY(settle(other, otherStream));
        // That nothing was pushed to the other company can only be told once its marker has
        // arrived: the marker must then be its sole message.
        QCOMPARE(other.messages, QStringList{"after"});
        // The order is part of the check: the incident comes before the journal entry that refers
        // to it, and the device's change follows both.
        QCOMPARE(own.types(), (QStringList{"INCIDENT_CREATED", "JOURNAL_ENTRY_CREATED",
                                           "NODA_ZONE_STATE_UPDATED", "after"}));

        const QJsonObject payload =
            own.messagesOfType(QStringLiteral("INCIDENT_CREATED")).first()[u"payload"].toObject();
        const zt::Incident incident = zt::Incident::fromJson(payload);
        QCOMPARE(incident.status, u"NEW");
        QCOMPARE(incident.createDate, u"2027-03-01T10:00:00Z");
        QVERIFY(!incident.description.isEmpty());
        QVERIFY(!incident.objectNumber.isEmpty());
        QVERIFY(!incident.objectName.isEmpty());
        QVERIFY(!incident.address.isEmpty());
        QCOMPARE(incident.events.size(), 1);
        QVERIFY(incident.events.first().journalId.has_value());
        QVERIFY(zt::objectLabel(incident) != u"—");

        const QJsonObject entry = own.messagesOfType(QStringLiteral("JOURNAL_ENTRY_CREATED"))
                                      .first()[u"payload"]
                                      .toObject();
        // The incident's event and the journal entry point at each other: the event holds the
        // entry's id, the entry holds the incident's id, and code, object number and address
        // agree.
        QCOMPARE(entry[u"id"].toString(), *incident.events.first().journalId);
        QCOMPARE(entry[u"incidentId"].toString(), incident.id);
        QCOMPARE(entry[u"eventCode"].toString(), incident.events.first().code);
        QCOMPARE(entry[u"hubNumber"].toString(), incident.objectNumber);
        QCOMPARE(entry[u"address"].toString(), incident.address);

        const QJsonArray listed = newIncidents();
        // Two incidents wait from the start and the step adds one.
        QCOMPARE(listed.size(), 3);
        // contains() compares whole JSON values, so the pushed payload and the listed incident
        // must agree in every field.
        QVERIFY(listed.contains(payload));
    }

    void stepsCoverSeveralKindsAndObjects()
    {
        QSet<QString> codes;
        QSet<QString> objects;
        QSet<QString> sources;
        for (int step = 0; step < 8; ++step) {
            m_traffic->tick();
            // Relies on a new incident being put at the end of the queue, so last() is the one
            // this step raised.
            const zt::Incident incident =
                zt::Incident::fromJson(m_bed->demo().incidents().newIncidents().last());
            codes.insert(incident.events.first().code);
            objects.insert(incident.objectNumber);
            sources.insert(zt::incidentSourceKind(incident));
        }
        // Eight steps must give eight different codes, but only seven object numbers: one object
        // is hit twice.
        QCOMPARE(codes.size(), 8);
        QCOMPARE(objects.size(), 7);
        QCOMPARE(sources, (QSet<QString>{"hub", "noda-device", "virtual-object"}));
        // Only these four codes are fixed by name; the rest of the eight are free to change. A
        // missing one is named in the failure message.
        for (const char* code : {"ALARM_FIRE", "ALARM_PANIC", "ALARM_INTRUSION", "POWER_LOST"})
            QVERIFY2(codes.contains(QLatin1String(code)), code);
    }

    // The demo forwards its journal entries to the demo receiver: each must translate for the
    // objects the demo registers there, or a newcomer would see only refusals.
    void theDemoJournalEntriesAreForwardableToTheDemoReceiver()
    {
        AlertsClient own;
        const int ownStream = m_bed->open(own, kOperator, QStringLiteral("c-100"));
        QVERIFY(ownStream);
        // Nine steps raise nine incidents with an entry each, and the steps that add an event to a
        // waiting incident push further entries, hence the lower bound of 9 below.
        for (int step = 0; step < 9; ++step)
            m_traffic->tick();
        QVERIFY(settle(own, ownStream));
        QList<zt::RegisteredObject> registered;
        for (const QJsonValue& object : DemoRelay::demoRegisteredObjects())
            registered.append(zt::RegisteredObject::fromJson(object.toObject()));
        zt::TranslationContext context;
        context.registeredObjects = zt::RegisteredObjects(registered);
        const QList<QJsonObject> entries =
            own.messagesOfType(QStringLiteral("JOURNAL_ENTRY_CREATED"));
        QVERIFY(entries.size() >= 9);
        // A code without a Contact ID rule is the table's choice; anything else would be the
        // demo's fault.
        int forwarded = 0;
        for (const QJsonObject& message : entries) {
            const QJsonObject entry = message[u"payload"].toObject();
            const zt::TranslationResult result = zt::translateEvent(context, entry);
            // The one refusal let through is a code the table does not forward. A refusal for
            // another reason, such as an object that is not registered, fails and prints the
            // entry's hubId.
            QVERIFY2(result.event || result.refusal == zt::TranslationRefusal::codeNotForwarded,
                     qPrintable(entry[u"hubId"].toString() + u' ' + result.toString()));
            forwarded += result.event ? 1 : 0;
        }
        // At least half must be forwarded, written as a product to avoid rounding: of 9 entries 5
        // are enough (10 >= 9) and 4 are not (8 < 9).
        QVERIFY(forwarded * 2 >= int(entries.size()));
    }

    // The live entries carry what the journal shows (category, code, severity, place, incident)
    // and, kept by the journal, lead its first page from then on.
    void liveJournalEntriesReadAsJournalEntriesAndStayInTheJournal()
    {
        auto& journal = m_bed->demo().area<DemoJournal>();
        // Hands each entry the traffic writes to the journal that the filter request below reads.
        // The lambda holds a reference into the bed, which works because cleanup() drops the
        // traffic first.
        m_traffic->setJournalEntryWritten(
            [&journal](const QString& companyId, const QJsonObject& entry) {
                journal.addEntry(companyId, entry);
            });
        AlertsClient own;
        const int ownStream = m_bed->open(own, kOperator, QStringLiteral("c-100"));
        QVERIFY(ownStream);
        // Taken from the demo journal's own list of types, so a live entry under a category the
        // journal does not know fails.
        QSet<QString> categories;
        for (const QJsonValue& type : DemoJournalEntries::types())
            categories.insert(type[u"name"].toString());
        for (int step = 0; step < 6; ++step)
            m_traffic->tick();
        QVERIFY(settle(own, ownStream));
        const QList<QJsonObject> live = own.messagesOfType(QStringLiteral("JOURNAL_ENTRY_CREATED"));
        QVERIFY(live.size() >= 6);
        for (const QJsonObject& message : live) {
            const zt::JournalEvent entry =
                zt::JournalEvent::fromJson(message[u"payload"].toObject());
            QVERIFY2(categories.contains(entry.typeName.value_or(QString())),
                     qPrintable(entry.toString()));
            QVERIFY(entry.typeDescription.has_value());
            QVERIFY(entry.eventCode.has_value() && entry.severity.has_value());
            QVERIFY(entry.latitude.has_value() && entry.longitude.has_value());
            QVERIFY(entry.incidentId.has_value());
            QVERIFY(!entry.event.isEmpty() && !entry.hubNumber.isEmpty());
            QVERIFY(QDateTime::fromString(entry.createDate, Qt::ISODate).isValid());
        }
        // A page of one entry returns just the head of the journal, which must be the entry pushed
        // last.
        const QJsonArray first =
            m_bed->client()
                .sendJson("POST", m_bed->server().url(QStringLiteral("api/v1/journal/filter")),
                          QJsonObject{{QStringLiteral("page"), 0}, {QStringLiteral("size"), 1}},
                          m_token)
                .json()[u"data"][u"data"]
                .toArray();
        QCOMPARE(first.size(), 1);
        QCOMPARE(first.first()[u"id"].toString(), live.last()[u"payload"][u"id"].toString());
    }

    void everyThirdStepAddsAnEventToAWaitingIncident()
    {
        AlertsClient own;
        const int ownStream = m_bed->open(own, kOperator, QStringLiteral("c-100"));
        QVERIFY(ownStream);
        // Kept to tell afterwards which incident the event went to and how many events it had.
        const QJsonArray before = newIncidents();

        for (int step = 0; step < 3; ++step)
            m_traffic->tick();
        QVERIFY(settle(own, ownStream));
        // Each step raises an incident, and the third one then adds an event as well, with a
        // journal entry of its own.
        QCOMPARE(own.types(),
                 (QStringList{"INCIDENT_CREATED", "JOURNAL_ENTRY_CREATED", "INCIDENT_CREATED",
                              "JOURNAL_ENTRY_CREATED", "INCIDENT_CREATED", "JOURNAL_ENTRY_CREATED",
                              "INCIDENT_EVENT_ADDED", "JOURNAL_ENTRY_CREATED", "after"}));

        const QJsonObject updated = own.messagesOfType(QStringLiteral("INCIDENT_EVENT_ADDED"))
                                        .first()[u"payload"]
                                        .toObject();
        const zt::Incident incident = zt::Incident::fromJson(updated);
        QCOMPARE(incident.status, u"NEW");
        const auto old = std::find_if(before.begin(), before.end(), [&](const QJsonValue& item) {
            return item[u"id"].toString() == incident.id;
        });
        // Found in the earlier list, so the event went to an incident that waited before the first
        // step and not to one of the three just raised.
        QVERIFY(old != before.end());
        QCOMPARE(incident.events.size(), (*old)[u"events"].toArray().size() + 1);
        // The journal entry that follows is the new event's.
        QCOMPARE(own.messagesOfType(QStringLiteral("JOURNAL_ENTRY_CREATED"))
                     .last()[u"payload"][u"id"]
                     .toString(),
                 *incident.events.last().journalId);
        QVERIFY(newIncidents().contains(updated));
    }

    // A queue at its cap gets no new incident until one is taken into work.
    void fullQueueWaitsForATake()
    {
        // With two incidents waiting, a cap of 3 leaves room for exactly one more.
        makeTraffic(3);
        AlertsClient own;
        const int ownStream = m_bed->open(own, kOperator, QStringLiteral("c-100"));
        QVERIFY(ownStream);
        QCOMPARE(newIncidents().size(), 2);

        // The first step takes the queue from 2 to 3, the second finds it full, so the client must
        // see a single INCIDENT_CREATED.
        m_traffic->tick();
        m_traffic->tick();
        QCOMPARE(newIncidents().size(), 3);
        QVERIFY(settle(own, ownStream));
        QCOMPARE(own.messagesOfType(QStringLiteral("INCIDENT_CREATED")).size(), 1);

        // Frees one place (3 to 2), which the next step fills again.
        take(QStringLiteral("inc-1"));
        QCOMPARE(newIncidents().size(), 2);
        m_traffic->tick();
        QCOMPARE(newIncidents().size(), 3);
        QVERIFY(settle(own, ownStream));
        QCOMPARE(own.messagesOfType(QStringLiteral("INCIDENT_CREATED")).size(), 2);

        // Left alone for long, the waiting incidents stop gathering events too.
        for (int step = 0; step < 90; ++step)
            m_traffic->tick();
        const QJsonArray waiting = newIncidents();
        QCOMPARE(waiting.size(), 3);
        for (const QJsonValue& incident : waiting)
            QCOMPARE(incident[u"events"].toArray().size(), 8);
    }
};

// The moc output is included after this because the class with Q_OBJECT is defined in a .cpp file
// and not in a header.
ZT_TEST_MAIN(DemoTrafficTest)
#include "DemoTrafficTest.moc"
