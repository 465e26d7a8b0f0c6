/*
 * Checks saving a responder's status on three levels: the API call and its failures, the record
 * kept by the service double, and the page's overrides, which show a status before the service
 * answers. Refusals are staged by queueing a canned reply for the status path before the call is
 * made. Where nothing is queued, the double handles the request itself.
 */
#include "areas/monitoring/Incident.h"
#include "areas/monitoring/IncidentsApi.h"
#include "areas/monitoring/ResponderStatusOverrides.h"
#include "areas/monitoring/texts/IncidentPanelTexts.h"
#include "base/Failure.h"
#include "support/Await.h"
#include "support/JsonTesting.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace {

// The full path, as enqueue takes it; requestsTo is given only the part below /api/v1/.
const QString kStatusPath =
    QStringLiteral("/api/v1/web/incidents/inc-2/responders/group/team-1/status");

// A null status leaves the whole responderStatuses list out, so the incident says nothing about
// the team.
Incident incidentWithTeamStatus(const char* status)
{
    QJsonObject json{{"id", "inc-2"}};
    if (status)
        json.insert(
            "responderStatuses",
            QJsonArray{QJsonObject{{"kind", "group"}, {"entityId", "team-1"}, {"status", status}}});
    return Incident::fromJson(json);
}

} // namespace

class ResponderStatusTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aRefusedStatusFailsWithItsText_data()
    {
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<bool>("fails");
        QTest::newRow("stored") << QVariant::fromValue(CannedReply::envelope(QJsonValue::Null))
                                << false;
        QTest::newRow("403") << QVariant::fromValue(
                                    CannedReply::envelope(QJsonValue::Undefined, 403, "No", 403))
                             << true;
        QTest::newRow("404") << QVariant::fromValue(CannedReply::text(404, "gone")) << true;
        // No HTTP status is passed here, so the failure has to come from the code 5 in the body.
        QTest::newRow("an error code inside a 200")
            << QVariant::fromValue(CannedReply::envelope(QJsonValue::Null, 5, "Closed")) << true;
    }
    void aRefusedStatusFailsWithItsText()
    {
        QFETCH(QVariant, reply);
        QFETCH(bool, fails);
        SignedIn session;
        session.service.server().enqueue("POST", kStatusPath, reply.value<CannedReply>());
        const QFuture<void> sent = session.scope->read(incidentsApiProvider)
                                       .setResponderStatus("inc-2", "group", "team-1", "sent");
        // This must hold in the failing rows too: await tells that the future finished, and
        // failureOf then tells whether it failed.
        QVERIFY(await(sent));
        const auto failure = failureOf<Failure>(sent);
        QCOMPARE(bool(failure), fails);
        // The same panel text is expected for each refusal, whatever message the reply carried.
        if (fails)
            QCOMPARE(failure->message(), IncidentPanelTexts::statusSaveFailed());
    }

    void theDoubleRecordsAStatus()
    {
        SignedIn session;
        QVERIFY(await(session.scope->read(incidentsApiProvider)
                          .setResponderStatus("inc-1", "contact", "hc-2", "accepted")));
        // Reads the incident from the double itself, so the check covers what was stored and not
        // only what was sent.
        const auto incident = session.service.service().incidents().incident("inc-1");
        QVERIFY(incident);
        // Statuses are keyed by kind and entity id, joined by a colon.
        QCOMPARE(Incident::fromJson(*incident).responderStatuses.value("contact:hc-2"),
                 QString("accepted"));
    }

    // The status shows before the service answers; a refusal puts back what showed before.
    void aStatusShowsAtOnceAndGoesBackWhenRefused_data()
    {
        QTest::addColumn<bool>("earlierChoice");
        QTest::addColumn<QByteArray>("incidentStatus");
        QTest::addColumn<QString>("afterRefusal");
        // Neither the page nor the incident has a status, so the refusal must lead back to an
        // empty text.
        QTest::newRow("to not contacted") << false << QByteArray() << "";
        QTest::newRow("to the incident's own") << false << QByteArray("arrived") << "arrived";
        // Both sources have a status here. The page's own choice ranks above the incident's
        // "arrived", so "unavailable" is what returns.
        QTest::newRow("to the page's earlier choice")
            << true << QByteArray("arrived") << "unavailable";
    }
    void aStatusShowsAtOnceAndGoesBackWhenRefused()
    {
        QFETCH(bool, earlierChoice);
        QFETCH(QByteArray, incidentStatus);
        QFETCH(QString, afterRefusal);
        SignedIn session;
        // An empty column has to become a null pointer, because data() on an empty array would
        // pass an empty text and add a status entry.
        const Incident incident =
            incidentWithTeamStatus(incidentStatus.isEmpty() ? nullptr : incidentStatus.data());
        ResponderStatusOverrides overrides;
        const QString key = ResponderStatusOverrides::key("inc-2", "group", "team-1");
        if (earlierChoice)
            overrides.set(key, QString("unavailable"));
        int changes = 0;
        // Subscribes after the earlier choice is set, so only the changes made by the save are
        // counted.
        overrides.subscribe([&] { ++changes; });
        session.service.server().enqueue(
            "POST", kStatusPath, CannedReply::envelope(QJsonValue::Undefined, 409, "No", 409));

        const QFuture<bool> saved =
            saveResponderStatus(overrides, session.scope->read(incidentsApiProvider), "inc-2",
                                "group", "team-1", "sent");
        // Nothing has been awaited yet, so "sent" can only be the value put in place ahead of the
        // answer.
        QCOMPARE(overrides.statusOf(incident, "group", "team-1"), QString("sent"));
        QCOMPARE(changes, 1);
        QVERIFY(await(saved));
        // A refusal ends this future normally with false, unlike setResponderStatus, whose future
        // carries the failure.
        QCOMPARE(saved.result(), false);
        QCOMPARE(overrides.statusOf(incident, "group", "team-1"), afterRefusal);
        // The first change showed the new status, the second put the old one back.
        QCOMPARE(changes, 2);
    }

    void aStoredStatusStays()
    {
        SignedIn session;
        ResponderStatusOverrides overrides;
        const QFuture<bool> saved =
            saveResponderStatus(overrides, session.scope->read(incidentsApiProvider), "inc-2",
                                "group", "team-1", "arrived");
        QVERIFY(await(saved));
        QVERIFY(saved.result());
        // After a success the override is kept, under incident id, kind and entity id joined by
        // colons.
        QCOMPARE(overrides.values(), (QMap<QString, QString>{{"inc-2:group:team-1", "arrived"}}));
        QCOMPARE(session.service.requestsTo("web/incidents/inc-2/responders/group/team-1/status")
                     .first()
                     .json(),
                 jsonValue(R"({"status": "arrived"})"));
    }
};

ZT_TEST_MAIN(ResponderStatusTest)

#include "ResponderStatusTest.moc"
