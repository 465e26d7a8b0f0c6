/*
 * Checks how one JSON entry becomes an EventPolicyItem, and how items are then grouped, sorted and
 * titled for display. The reading tests are table-driven: a _data slot fills rows with raw JSON
 * bytes and the expected fields, and Qt Test runs the slot of the same name once per row, which
 * parses the bytes and hands the object to readEventPolicyItem with a source kind. The grouping
 * tests skip JSON and build an EventPolicyState in memory. The slots share no state, so each can
 * run alone or in any order.
 */
#include "api/envelope/JsonShapeFailure.h"
#include "areas/company/policies/EventPolicyItem.h"
#include "areas/company/policies/EventPolicyState.h"
#include "areas/company/texts/EventPolicyTexts.h"
#include "support/TestMain.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

using namespace zt;

namespace eventpolicyreading {

// Malformed JSON gives an empty object here, not an error, so a typo in a row shows up as an entry
// with nothing in it.
QJsonObject parsed(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// Builds an item without going through JSON. The group label is left unset, and without a
// description the item is labelled by its code.
EventPolicyItem item(const QString& kind, const QString& code, const QString& group,
                     const QString& description = {}, bool incident = true)
{
    EventPolicyItem made;
    made.sourceKind = kind;
    made.eventCode = code;
    made.groupKey = group;
    made.description = description;
    made.createIncident = incident;
    return made;
}

// Keeps the order of the groups, so comparing the result checks the sorting as well as the keys.
QStringList keysOf(const QList<EventPolicyGroup>& groups)
{
    QStringList keys;
    for (const EventPolicyGroup& group : groups)
        keys << group.key;
    return keys;
}

} // namespace eventpolicyreading

using namespace eventpolicyreading;

class EventPolicyReadingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The group of an entry: its group object, its group text, or what its code or category
    // word says.
    void theGroupOfAnEntry_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("label");
        // With all four fields present, "name" beats "code" for the key and "displayName" beats
        // "label" for the label.
        QTest::newRow("an object by name and displayName")
            << QByteArray(R"({"code":"E1","group":{"name":"FIRE","code":"X","displayName":"Дым",
                             "label":"L"}})")
            << "FIRE"
            << "Дым";
        QTest::newRow("an object by code and label")
            << QByteArray(R"({"code":"E1","group":{"code":"FIRE","label":"Own"}})") << "FIRE"
            << "Own";
        // "groupLabel" wins over "groupName"; the next row shows the latter used when it stands
        // alone.
        QTest::newRow("a text with groupLabel")
            << QByteArray(R"({"code":"E1","group":"LEAK","groupLabel":"Протечки",
                             "groupName":"N"})")
            << "LEAK"
            << "Протечки";
        QTest::newRow("a text with groupName")
            << QByteArray(R"({"code":"E1","group":"LEAK","groupName":"N"})") << "LEAK"
            << "N";
        // The code is looked up without regard to case and before the category: "e137" gives ALARM
        // although the category says power.
        QTest::newRow("a lower-case code of the table")
            << QByteArray(R"({"code":"e137","category":"power"})") << "ALARM"
            << "";
        // E999 gives no group by its code, so the category word decides, again in any case.
        QTest::newRow("a category word in capitals")
            << QByteArray(R"({"code":"E999","category":"FIRE"})") << "FIRE"
            << "";
        // An empty group text counts as no group, so the category is asked. The word "service"
        // leads to MALFUNCTION, while the SERVICE group is reached by "test" in the next row.
        QTest::newRow("service is a fault")
            << QByteArray(R"({"code":"E999","group":"","category":"Service"})") << "MALFUNCTION"
            << "";
        QTest::newRow("test is service")
            << QByteArray(R"({"code":"E999","category":"test"})") << "SERVICE"
            << "";
        QTest::newRow("nothing known")
            << QByteArray(R"({"code":"E999","category":"weather"})") << "OTHER_ALARM"
            << "";
        // An object with no usable name or code does not end the search: the entry falls through
        // to its code, and AC_LOSS gives POWER.
        QTest::newRow("an empty group object")
            << QByteArray(R"({"code":"AC_LOSS","group":{}})") << "POWER"
            << "";
        // A number is taken in its text form and used as the key, with no check against the known
        // groups.
        QTest::newRow("a numeric group") << QByteArray(R"({"code":"E1","group":7})") << "7"
                                         << "";
    }
    void theGroupOfAnEntry()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, key);
        QFETCH(QString, label);
        const EventPolicyItem read = readEventPolicyItem(
            eventpolicyreading::parsed(entry.constData()), QStringLiteral("HUB"));
        QCOMPARE(read.groupKey, key);
        QCOMPARE(read.groupLabel, label);
    }

    // The flags: absent and null take their defaults, a boolean stands, anything else fails.
    void theFlags_data()
    {
        // In the failing rows the last three columns are fillers, since reading throws before they
        // are compared.
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("alarm");
        QTest::addColumn<bool>("incident");
        QTest::addColumn<bool>("configured");
        QTest::newRow("absent") << QByteArray(R"({"code":"E1"})") << false << true << true << false;
        QTest::newRow("null") << QByteArray(
                                     R"({"code":"E1","createAlarm":null,"createIncident":null,
                             "configured":null})")
                              << false << true << true << false;
        QTest::newRow("given") << QByteArray(
                                      R"({"code":"E1","createAlarm":false,"createIncident":true,
                             "configured":true})")
                               << false << false << true << true;
        // The text "true" is not converted to a boolean. Flags are stricter than text fields,
        // where the number 137 is accepted as "137".
        QTest::newRow("a text") << QByteArray(R"({"code":"E1","createIncident":"true"})") << true
                                << false << false << false;
        QTest::newRow("a number") << QByteArray(R"({"code":"E1","configured":1})") << true << false
                                  << false << false;
    }
    void theFlags()
    {
        QFETCH(QByteArray, entry);
        QFETCH(bool, fails);
        QFETCH(bool, alarm);
        QFETCH(bool, incident);
        QFETCH(bool, configured);
        try {
            const EventPolicyItem read = readEventPolicyItem(
                eventpolicyreading::parsed(entry.constData()), QStringLiteral("HUB"));
            // Reached only when reading did not throw, so a row that should fail is caught here.
            // An exception of another type than JsonShapeFailure is not handled and leaves the
            // test.
            QVERIFY(!fails);
            QCOMPARE(read.createAlarm, alarm);
            QCOMPARE(read.createIncident, incident);
            QCOMPARE(read.configured, configured);
        } catch (const JsonShapeFailure&) {
            QVERIFY(fails);
        }
    }

    // The code from "code", else "eventCode"; the key joins the kind and the code; the label
    // is the description, else the code. Texts take other values in their text form.
    void codeKeyAndLabel_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("label");
        QTest::newRow("code") << QByteArray(R"({"code":"E1","eventCode":"E2","description":"D"})")
                              << "E1"
                              << "D";
        // An empty "code" is treated like a missing one, so "eventCode" is used, and with no
        // description it becomes the label too.
        QTest::newRow("eventCode") << QByteArray(R"({"code":"","eventCode":"E2"})") << "E2"
                                   << "E2";
        QTest::newRow("a number") << QByteArray(R"({"code":137})") << "137"
                                  << "137";
        // Without a code the key is still built and ends in the separator: "A & B|".
        QTest::newRow("none") << QByteArray(R"({"description":"D"})") << ""
                              << "D";
        QTest::newRow("markup stays text")
            << QByteArray(R"({"code":"E1","description":"<b>x</b>"})") << "E1"
            << "<b>x</b>";
    }
    void codeKeyAndLabel()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, code);
        QFETCH(QString, label);
        const EventPolicyItem read = readEventPolicyItem(
            eventpolicyreading::parsed(entry.constData()), QStringLiteral("A & B"));
        QCOMPARE(read.eventCode, code);
        QCOMPARE(read.label(), label);
        // The kind goes into the key unchanged, spaces and ampersand included, with "|" before the
        // code.
        QCOMPARE(read.key(), QStringLiteral("A & B|") + code);
        QCOMPARE(read.sourceKind, QStringLiteral("A & B"));
    }

    // Groups by rank, unlisted keys last, equal ranks by title; items in state order.
    void groupsInDisplayOrder()
    {
        EventPolicyState state;
        // ALARM, FIRE and SERVICE come out in rank order although the state lists them
        // differently. The unlisted keys follow by title, which for them is the key itself,
        // compared by case: "Alpha", "alpha", "zeta". Keys that differ only in case stay separate
        // groups.
        state.items = {item("HUB", "1", "zeta"),   item("HUB", "2", "SERVICE"),
                       item("HUB", "3", "alpha"),  item("HUB", "4", "FIRE"),
                       item("NODA", "5", "ALARM"), item("NODA", "6", "FIRE"),
                       item("NODA", "7", "Alpha")};
        const QList<EventPolicyGroup> groups = groupEventPolicies(state);
        QCOMPARE(keysOf(groups),
                 (QStringList{"ALARM", "FIRE", "SERVICE", "Alpha", "alpha", "zeta"}));
        // Index 1 is FIRE, as the comparison above has established. Its items 4 and 6 come from
        // different source kinds, so a group spans kinds and keeps the state's order.
        QCOMPARE(groups.at(1).items.size(), 2);
        QCOMPARE(groups.at(1).items.at(0).key(), QStringLiteral("HUB|4"));
        QCOMPARE(groups.at(1).items.at(1).key(), QStringLiteral("NODA|6"));
        QVERIFY(groupEventPolicies(EventPolicyState{}).isEmpty());
    }

    // A group's items by label, capitals before small letters.
    void itemsOfAGroupByLabel()
    {
        EventPolicyState state;
        // E1 belongs to FIRE and is dropped. The NODA item has no description and sorts by its
        // code, so the labels b, B, E0, a become B, E0, a, b by character value.
        state.items = {item("HUB", "E3", "ALARM", "b"), item("HUB", "E1", "FIRE", "A"),
                       item("HUB", "E2", "ALARM", "B"), item("NODA", "E0", "ALARM"),
                       item("HUB", "E9", "ALARM", "a")};
        QStringList labels;
        for (const EventPolicyItem& one : itemsOfGroup(state, QStringLiteral("ALARM")))
            labels << one.label();
        QCOMPARE(labels, (QStringList{"B", "E0", "a", "b"}));
    }

    // The title is the group's own label if there is one, else the table's text for the key, else
    // the key itself.
    void theTitleOfAGroup_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("title");
        QTest::newRow("its own label") << "FIRE"
                                       << "Дым"
                                       << "Дым";
        // The table is searched without regard to case, so "fire" finds the title of FIRE.
        QTest::newRow("the table's") << "fire"
                                     << "" << EventPolicyTexts::fire();
        QTest::newRow("the key") << "LEAK"
                                 << ""
                                 << "LEAK";
    }
    void theTitleOfAGroup()
    {
        QFETCH(QString, key);
        QFETCH(QString, label);
        QFETCH(QString, title);
        QCOMPARE(eventGroupTitle(key, label), title);
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file;
// without it the meta-object code would be missing at link time.
ZT_TEST_MAIN(EventPolicyReadingTest)
#include "EventPolicyReadingTest.moc"
