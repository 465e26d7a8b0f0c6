/*
 * Checks the two loads of the object card, journal events and incident history, by what they send
 * and by what they leave in the card's state. Each test owns a fresh Card, a signed-in session
 * with its own double, so the request counts start from zero. A load raises its loading flag
 * before it returns its future, and the future finishes even when the service refuses, so failures
 * are read from the state and not from the future. Tests that expect an empty list fill it first,
 * to show that it was emptied.
 */
#include "app/state/ProviderRegistry.h"
#include "areas/objects/card/ObjectCardNotifier.h"
#include "devserver/CannedReply.h"
#include "devserver/DemoObjectHistory.h"
#include "devserver/DemoService.h"
#include "support/Await.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

using namespace zt;
using namespace zt::testing;

namespace object_card_loads_test {

// The full path, as the server's reply queue wants it; requestsTo takes only the part after
// /api/v1/.
const QString kHistoryPath = QStringLiteral("/api/v1/web/incidents/history");

struct Card
{
    ObjectCardNotifier& notifier() { return console.scope->notifier(objectCardProvider); }
    // Read from the scope on each call, so a check made after a load sees the state which that
    // load left.
    const ObjectCardState& state() { return console.scope->read(objectCardProvider); }
    QList<dev::ReceivedRequest> historyRequests()
    {
        return console.service.requestsTo(QStringLiteral("web/incidents/history"));
    }

    SignedIn console;
};

} // namespace object_card_loads_test

using namespace object_card_loads_test;

// The journal is asked for by a POST-style JSON body and the history by a query string, which is
// why the tests inspect json() for one and query for the other.
class ObjectCardLoadsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The card asks for the first 50 entries of its object's number and lists what the double
    // keeps for that number; nothing else rides along in the body.
    void theJournalEntriesOfAHubAreLoaded()
    {
        Card card;
        QFuture<void> loaded = card.notifier().loadHubJournalEvents(QStringLiteral("1001"));
        // Checked before anything is awaited: the flag has to be up as soon as the call returns.
        QVERIFY(card.state().hubEventsLoading);
        QVERIFY(await(loaded));
        QVERIFY(!card.state().hubEventsLoading);
        QVERIFY(!card.state().hubEvents.isEmpty());
        QVERIFY(card.state().hubEvents.size() <= ObjectCardNotifier::hubEventsPageSize);
        // The number only has to occur within the entry's hubNumber; equality is not required.
        for (const JournalEvent& entry : card.state().hubEvents)
            QVERIFY2(entry.hubNumber.contains(QStringLiteral("1001")), qPrintable(entry.id));

        const auto sent = card.console.service.requestsTo(QStringLiteral("journal/filter"));
        QCOMPARE(sent.size(), 1);
        const QJsonObject body = sent.first().json().toObject();
        QCOMPARE(body.value(QStringLiteral("hubNumber")).toString(), QStringLiteral("1001"));
        // The fallback of -1 matters: with the usual 0 a body without a page would pass as the
        // first page.
        QCOMPARE(body.value(QStringLiteral("page")).toInt(-1), 0);
        // The literal pins the size that goes over the wire, so a change of hubEventsPageSize
        // shows up here.
        QCOMPARE(body.value(QStringLiteral("size")).toInt(), 50);
        QVERIFY(!body.contains(QStringLiteral("eventCodes")));
    }

    // Without a number there is nothing to ask for: the lists are emptied at once.
    void anEmptyNumberAsksForNothing()
    {
        // Both lists are filled with real loads first, so the empty lists at the end are the work
        // of the calls without a number.
        Card card;
        QVERIFY(await(card.notifier().loadHubJournalEvents(QStringLiteral("1001"))));
        QVERIFY(await(card.notifier().loadHubIncidentHistory(QStringLiteral("1001"))));
        QVERIFY(await(card.notifier().loadHubJournalEvents(QString())));
        QVERIFY(await(card.notifier().loadHubIncidentHistory(QString())));
        QCOMPARE(card.state().hubEvents, QList<JournalEvent>());
        QCOMPARE(card.state().incidentHistory, QList<HubIncidentHistoryItem>());
        // The single request of each kind belongs to the first pair of calls; the empty number
        // added none.
        QCOMPARE(card.console.service.requestsTo(QStringLiteral("journal/filter")).size(), 1);
        QCOMPARE(card.historyRequests().size(), 1);
    }

    // The period goes only when both days are given, as whole days.
    void theHistoryAsksForAPeriodOnlyWithBothDays_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("sentStart");
        QTest::addColumn<QString>("sentEnd");
        QTest::newRow("none") << QString() << QString() << QString() << QString();
        // The start day gets T00:00:00 and the end day T23:59:59, so 2026-12-01 to 2026-12-10
        // covers both days in full.
        QTest::newRow("both") << "2026-12-01"
                              << "2026-12-10"
                              << "2026-12-01T00:00:00"
                              << "2026-12-10T23:59:59";
        // One day alone is dropped rather than sent as an open period, so both sent values are
        // expected to be empty.
        QTest::newRow("only the start") << "2026-12-01" << QString() << QString() << QString();
        QTest::newRow("only the end") << QString() << "2026-12-10" << QString() << QString();
        // The service answers whatever it makes of a reversed period.
        QTest::newRow("end before start") << "2026-12-10"
                                          << "2026-12-01"
                                          << "2026-12-10T00:00:00"
                                          << "2026-12-01T23:59:59";
    }
    void theHistoryAsksForAPeriodOnlyWithBothDays()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, sentStart);
        QFETCH(QString, sentEnd);
        Card card;
        QVERIFY(await(card.notifier().loadHubIncidentHistory(QStringLiteral("1001"), start, end)));
        const auto sent = card.historyRequests();
        QCOMPARE(sent.size(), 1);
        const QUrlQuery& query = sent.first().query;
        QCOMPARE(query.queryItemValue(QStringLiteral("hubNumber")), QStringLiteral("1001"));
        QCOMPARE(query.queryItemValue(QStringLiteral("start")), sentStart);
        QCOMPARE(query.queryItemValue(QStringLiteral("end")), sentEnd);
        // queryItemValue gives an empty text both for a missing key and for an empty one. This
        // tells them apart: without a period the start key must be absent.
        QCOMPARE(query.hasQueryItem(QStringLiteral("start")), !sentStart.isEmpty());
    }

    // A hub number from the service is one query value, whatever it holds.
    void theHubNumberIsOneQueryValue()
    {
        Card card;
        // Sent raw, the ampersand would begin a second query item and the hash would cut the query
        // off.
        const QString odd = QStringLiteral("10&01+x=2#3");
        QVERIFY(await(card.notifier().loadHubIncidentHistory(odd, QString(), QString())));
        const auto sent = card.historyRequests();
        QCOMPARE(sent.size(), 1);
        // Comparing the whole item list also proves that the empty start and end were not sent as
        // keys.
        QCOMPARE(sent.first().query.queryItems(QUrl::FullyDecoded),
                 (QList<QPair<QString, QString>>{{"hubNumber", odd}}));
    }

    // The whole history of the double's hub arrives with its alarms and technical events, in
    // the service's order, an untitled entry among them.
    void aHubsHistoryIsLoaded()
    {
        Card card;
        QFuture<void> loaded = card.notifier().loadHubIncidentHistory(QStringLiteral("1001"));
        QVERIFY(card.state().incidentHistoryLoading);
        QVERIFY(await(loaded));
        const ObjectCardState& state = card.state();
        QVERIFY(!state.incidentHistoryLoading);
        // Taken straight from the double, so the size and the order are compared with its own data
        // and not with numbers fixed in the test.
        const QJsonArray expected =
            card.console.service.service().area<dev::DemoObjectHistory>().historyOf("1001");
        QCOMPARE(state.incidentHistory.size(), expected.size());
        // Compared position by position, so a reordered list fails even when it holds the same
        // entries.
        for (qsizetype i = 0; i < expected.size(); ++i)
            QCOMPARE(state.incidentHistory.at(i),
                     HubIncidentHistoryItem::fromJson(expected.at(i).toObject()));
        const auto hasType = [&](const QString& type) {
            return std::any_of(state.incidentHistory.begin(), state.incidentHistory.end(),
                               [&](const HubIncidentHistoryItem& e) { return e.type == type; });
        };
        QVERIFY(hasType(QStringLiteral("ALARM")));
        QVERIFY(hasType(QStringLiteral("TECHNICAL")));
        QVERIFY(std::any_of(state.incidentHistory.begin(), state.incidentHistory.end(),
                            [](const HubIncidentHistoryItem& e) { return e.title.isEmpty(); }));
    }

    // Whatever shape the answer takes, the history holds only the entries that are objects, and
    // a failed load leaves it empty with the flag cleared.
    void aHistoryOfTheWrongShapeKeepsOnlyItsEntries_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("data is an object")
            << QByteArray(R"({"title":"x"})") << 200 << QStringList();
        QTest::newRow("data is a text") << QByteArray(R"("none")") << 200 << QStringList();
        QTest::newRow("numbers and lists among entries")
            << QByteArray(R"([1, [2], {"title": "Kept", "type": "ALARM"}, null, "x"])") << 200
            << QStringList{QStringLiteral("Kept")};
        // An entry that is an object stays even if its fields have the wrong kinds; the number 7
        // is read as the text "7".
        QTest::newRow("an entry of the wrong kinds")
            << QByteArray(R"([{"title": 7, "message": [1], "createdBy": true}])") << 200
            << QStringList{QStringLiteral("7")};
        // The refusal carries an entry in its data, which must not reach the history.
        QTest::newRow("a refusal") << QByteArray(R"([{"title": "x"}])") << 403 << QStringList();
        QTest::newRow("a server error")
            << QByteArray(R"([{"title": "x"}])") << 500 << QStringList();
    }
    void aHistoryOfTheWrongShapeKeepsOnlyItsEntries()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, status);
        QFETCH(QStringList, titles);
        Card card;
        // This load has to precede the enqueue below, or it would take the prepared reply itself.
        // It also leaves entries behind for the second load to replace.
        QVERIFY(await(card.notifier().loadHubIncidentHistory(QStringLiteral("1001"))));
        QVERIFY(!card.state().incidentHistory.isEmpty());
        // QJsonDocument parses only an object or an array at the top level, so a bare value such
        // as "none" is wrapped in a list and taken out again.
        const QJsonValue value = QJsonDocument::fromJson("[" + data + "]").array().first();
        // The envelope's code is 0 for a 200 and otherwise repeats the HTTP status, so a refusal
        // is marked in both places.
        card.console.service.server().enqueue(
            "GET", kHistoryPath,
            dev::CannedReply::envelope(value, status == 200 ? 0 : status, QStringLiteral("no"),
                                       status));
        QVERIFY(await(card.notifier().loadHubIncidentHistory(QStringLiteral("1001"))));
        QVERIFY(!card.state().incidentHistoryLoading);
        QStringList read;
        for (const HubIncidentHistoryItem& entry : card.state().incidentHistory)
            read.append(entry.title);
        QCOMPARE(read, titles);
    }

    // The card belongs to the session and company it was opened in: signing out or switching
    // company starts it empty.
    void aSessionChangeForgetsTheCard_data()
    {
        QTest::addColumn<SessionChange>("change");
        QTest::newRow("sign-out") << SessionChange::signOut;
        QTest::newRow("company switch") << SessionChange::companySwitch;
    }
    void aSessionChangeForgetsTheCard()
    {
        QFETCH(SessionChange, change);
        Card card;
        // Both loads are needed, so that the reset has journal entries as well as history to
        // clear.
        QVERIFY(await(card.notifier().loadHubJournalEvents(QStringLiteral("1001"))));
        QVERIFY(await(card.notifier().loadHubIncidentHistory(QStringLiteral("1001"))));
        QVERIFY(!card.state().incidentHistory.isEmpty());
        QVERIFY(!card.state().hubEvents.isEmpty());
        // Resets the providers directly with the kind of change, without going through a real
        // sign-out or company switch.
        resetSessionProviders(*card.console.scope, change);
        // Compared with a default-built state as a whole, not just the two lists filled above.
        QCOMPARE(card.state(), ObjectCardState());
    }
};

ZT_TEST_MAIN(ObjectCardLoadsTest)
#include "ObjectCardLoadsTest.moc"
