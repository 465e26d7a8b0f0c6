/*
 * Checks the rules that turn loosely shaped responder records into what the screen shows: joined
 * texts, list entries for contacts and teams, the lists an incident brings itself, and the lookup
 * of a status option. The functions are called directly on JSON literals, without a session or a
 * server.
 */
#include "areas/monitoring/Incident.h"
#include "areas/monitoring/IncidentResponders.h"
#include "areas/monitoring/ResponderEntry.h"
#include "areas/monitoring/ResponderText.h"
#include "areas/monitoring/StatusOption.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

class ResponderRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void joinedTexts_data()
    {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QString>("joined");
        // The empty text and the null are dropped and the phone number is trimmed, so the
        // separator stands only between the two texts that remain.
        QTest::newRow("a list with an empty element")
            << jsonObject(R"({"phones": ["", " +7 701 ", null], "email": "a@b.test"})")
            << "+7 701 · a@b.test";
        // Name and description are taken from the object in that order, and the number 42 is
        // turned into text.
        QTest::newRow("an object's own name, title and description")
            << jsonObject(R"({"phones": {"name": " Duty ", "description": "night"},
                              "phone": 42})")
            << "Duty · night · 42";
        QTest::newRow("absent and blank add nothing")
            << jsonObject(R"({"phone": "  ", "email": null})") << "";
        // The rule repeats on nested objects: email holds a title, which holds a name, which gives
        // "deep".
        QTest::newRow("a nested object by the same rule")
            << jsonObject(R"({"email": {"title": {"name": "deep"}}})") << "deep";
    }
    void joinedTexts()
    {
        QFETCH(QJsonObject, record);
        QFETCH(QString, joined);
        // The order of the keys in this list sets the order of the text. QJsonObject sorts its own
        // keys, so email precedes phones in the record, yet phones come first in the result.
        QCOMPARE(joinedResponderText(record, {"phones", "phone", "email"}), joined);
    }

    void entriesOfContactsAndTeams_data()
    {
        QTest::addColumn<bool>("team");
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<ResponderEntry>("entry");
        // Without an id the entry is keyed by its row: the test passes index 2, which counts from
        // zero, and gets idx2.
        QTest::newRow("a contact without id in the third row")
            << false << jsonObject(R"({"firstName": "Асель", "lastName": "Н", "phone": "1"})")
            << ResponderEntry{"contact", "idx2", "user", "Асель · Н", "1"};
        QTest::newRow("a contact's id as text")
            << false << jsonObject(R"({"id": 17, "name": "Guard"})")
            << ResponderEntry{"contact", "17", "user", "Guard", ""};
        // The call sign serves as both id and title when the team has neither an id nor a name.
        QTest::newRow("a team with only a call sign")
            << true << jsonObject(R"({"callSign": "Беркут-1"})")
            << ResponderEntry{"group", "Беркут-1", "wheel", "Беркут-1", ""};
        QTest::newRow("a team's details")
            << true << jsonObject(R"({"id": "t-1", "name": "ГБР", "number": "12",
                              "employeeName": "Серик", "dislocationAddress": "Абая 52"})")
            << ResponderEntry{"group", "t-1", "wheel", "ГБР", "12 · Серик · Абая 52"};
    }
    void entriesOfContactsAndTeams()
    {
        QFETCH(bool, team);
        QFETCH(QJsonObject, record);
        QFETCH(ResponderEntry, entry);
        // Only a contact takes a row index, here fixed at 2 for all rows.
        QCOMPARE(team ? teamEntry(record) : contactEntry(record, 2), entry);
    }

    void aHubIncidentBringsItsOwnListsWithoutBackups()
    {
        // The 5 among the contacts is not an object and is dropped, so one contact remains.
        const Incident hub = Incident::fromJson(jsonObject(R"({"id": "i-1",
            "hub": {"hubId": "h-1", "contacts": [{"id": "c-1"}, 5], "groups": [{"id": "t-1"}]}})"));
        const auto own = incidentOwnResponders(hub);
        QVERIFY(own);
        QCOMPARE(own->contacts, (QList<QJsonObject>{jsonObject(R"({"id": "c-1"})")}));
        QCOMPARE(own->activeGroups, (QList<QJsonObject>{jsonObject(R"({"id": "t-1"})")}));
        QVERIFY(own->reserveGroups.isEmpty());

        // Contacts that are not a list still give a bundle, an empty one, because the incident has
        // a hub.
        const Incident noList = Incident::fromJson(
            jsonObject(R"({"id": "i-2", "hub": {"hubId": "h-1", "contacts": "none"}})"));
        QCOMPARE(incidentOwnResponders(noList), std::optional(ObjectContactsBundle{}));

        // Contacts under a device are not taken: the result is no bundle at all, which callers can
        // tell from an empty one.
        const Incident device = Incident::fromJson(jsonObject(
            R"({"id": "i-3", "noda": {"deviceId": "n-1", "contacts": [{"id": "c-9"}]}})"));
        QCOMPARE(incidentOwnResponders(device), std::nullopt);
    }

    void theCurrentOptionIsTheLastWithTheCode()
    {
        QList<StatusOption> options = teamStatusOptions();
        // Adds a second option with a code the list already has; the lookup must return this later
        // one.
        options.append({"sent", "Again", 1});
        QCOMPARE(currentStatusOption(options, "sent")->label, QString("Again"));
        // Codes are matched with case, so SENT finds nothing.
        QCOMPARE(currentStatusOption(options, "SENT"), std::nullopt);
        // The option exists for teams but not for contacts, so the two lists can't be swapped.
        QCOMPARE(currentStatusOption(contactStatusOptions(), "arrived"), std::nullopt);
    }
};

ZT_TEST_MAIN(ResponderRulesTest)

#include "ResponderRulesTest.moc"
