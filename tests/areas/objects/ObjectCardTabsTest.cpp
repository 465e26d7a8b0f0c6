/*
 * Checks the rules behind an object's card: which tabs a kind of object gets, which tab a
 * remembered index leads to, which ids are unsubscribed, and when a new value counts as a
 * different object. All four are plain functions of their arguments, so the tests are tables whose
 * rows give the input and the expected answer. The tab labels depend on the current texts, which
 * are set around each test.
 */
#include "areas/objects/ObjectCardTabs.h"
#include "areas/objects/MonitoredObject.h"
#include "areas/objects/card/ObjectCardDevices.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

using namespace zt;

namespace objectcardtabs {

QStringList labelsOf(const QList<ObjectCardTab>& tabs)
{
    QStringList labels;
    for (const ObjectCardTab& tab : tabs)
        labels.append(tab.label);
    return labels;
}

// Fills just the fields that the id and identity rules are tested with; the rest keep their
// defaults, so a test that needs another field sets it on the result.
MonitoredObject objectWith(const QString& id, const QString& techId,
                           MonitoredObjectType type = MonitoredObjectType::noda)
{
    MonitoredObject object;
    object.id = id;
    object.techId = techId;
    object.type = type;
    return object;
}

} // namespace objectcardtabs

using namespace objectcardtabs;

class ObjectCardTabsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The expected labels are English, while visibleTabs takes its labels from the current texts.
    // Without this switch the label rows would be compared with another language.
    void init() { setCurrentTexts(AppTextsEn); }
    // Runs after a failed row as well, so the English texts do not leak out of this class.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void eachKindListsItsTabsInOrder_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("allObjectsAccess");
        QTest::addColumn<QStringList>("labels");
        const QStringList hub{"Control",  "Equipment", "About",   "Security companies",
                              "Photos",   "Events",    "History", "Notes",
                              "Overview", "Users",     "Zones",   "Groups",
                              "Commands", "Services"};
        const QStringList noda{
            "Control", "About",           "Security companies", "Photos",       "Events",
            "Notes",   "Contact persons", "Response team",      "Users",        "Zones",
            "Groups",  "Commands",        "Engineers",          "Client users", "Services"};
        // The Engineers tab depends on the second argument: a noda object has 15 tabs with
        // narrowed reach and 14 when all objects are reachable. The hub rows expect the same 14
        // tabs either way.
        QStringList nodaWithoutEngineers = noda;
        nodaWithoutEngineers.removeAll("Engineers");
        const QStringList virtualObject{"About", "Security companies", "Photos", "Events",
                                        "Notes", "Response team",      "Zones",  "Services"};
        QTest::newRow("hub") << int(MonitoredObjectType::hub) << false << hub;
        QTest::newRow("hub, all objects reachable") << int(MonitoredObjectType::hub) << true << hub;
        QTest::newRow("noda, reach narrowed") << int(MonitoredObjectType::noda) << false << noda;
        QTest::newRow("noda, all objects reachable")
            << int(MonitoredObjectType::noda) << true << nodaWithoutEngineers;
        QTest::newRow("virtual") << int(MonitoredObjectType::virtual_) << false << virtualObject;
    }
    void eachKindListsItsTabsInOrder()
    {
        QFETCH(int, type);
        QFETCH(bool, allObjectsAccess);
        QFETCH(QStringList, labels);
        // The lists are compared in order, so moving a tab fails here just as dropping one does.
        // Remembered tabs are positions, which is why the order matters.
        QCOMPARE(labelsOf(visibleTabs(MonitoredObjectType(type), allObjectsAccess)), labels);
    }

    void aRememberedIndexOutsideTheTabsShowsTheFirstAndHighlightsNone_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("highlighted");
        QTest::newRow("first") << 0 << 14 << 0 << 0;
        QTest::newRow("last") << 13 << 14 << 13 << 13;
        // With Engineers present, Services is the fifteenth tab at index 14. Once Engineers is
        // gone the valid indexes are 0 to 13, so 14 shows tab 0 and highlights nothing.
        QTest::newRow("one past the end, the engineers gone") << 14 << 14 << 0 << -1;
        QTest::newRow("negative") << -3 << 14 << 0 << -1;
        QTest::newRow("huge") << std::numeric_limits<int>::max() << 8 << 0 << -1;
    }
    void aRememberedIndexOutsideTheTabsShowsTheFirstAndHighlightsNone()
    {
        QFETCH(int, index);
        QFETCH(int, count);
        QFETCH(int, shown);
        QFETCH(int, highlighted);
        QCOMPARE(shownTabPosition(index, count), shown);
        // No highlight is an empty optional, and -1 stands for it in the table. That keeps it
        // apart from 0, which means the first tab is highlighted.
        QCOMPARE(highlightedTabPosition(index, count).value_or(-1), highlighted);
    }

    void eachNonEmptyIdIsUnsubscribedOnce_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("techId");
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<QStringList>("unsubscribed");
        QTest::newRow("id equals techId") << "n-1"
                                          << "n-1" << QStringList{"n-1"} << QStringList{"n-1"};
        // The order is the techId, the object's own id, then the devices as listed. The second d-1
        // is dropped because its first occurrence is already in the result.
        QTest::newRow("a hub and its devices") << "h-1"
                                               << "HUB1" << QStringList{"d-1", "d-2", "d-1"}
                                               << QStringList{"HUB1", "h-1", "d-1", "d-2"};
        // An empty techId and an empty device id are both skipped, which leaves v-1 and d-3.
        QTest::newRow("empty ids dropped")
            << "v-1"
            << "" << QStringList{"", "d-3"} << QStringList{"v-1", "d-3"};
        QTest::newRow("nothing at all") << ""
                                        << "" << QStringList{} << QStringList{};
    }
    void eachNonEmptyIdIsUnsubscribedOnce()
    {
        QFETCH(QString, id);
        QFETCH(QString, techId);
        QFETCH(QStringList, devices);
        QFETCH(QStringList, unsubscribed);
        QCOMPARE(cardUnsubscribeIds(objectWith(id, techId), devices), unsubscribed);
    }

    void anotherObjectIsAnotherIdKindOrDevice_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("techId");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("other");
        // Each row is compared with the noda object n-1 with device D1. Here just the name
        // differs, so it is still the same object; the rows below change one identifying field
        // each.
        QTest::newRow("a fresher copy")
            << "n-1"
            << "D1" << int(MonitoredObjectType::noda) << "Renamed" << false;
        QTest::newRow("another id") << "n-2"
                                    << "D1" << int(MonitoredObjectType::noda) << "" << true;
        QTest::newRow("another kind") << "n-1"
                                      << "D1" << int(MonitoredObjectType::hub) << "" << true;
        QTest::newRow("another device") << "n-1"
                                        << "D2" << int(MonitoredObjectType::noda) << "" << true;
    }
    void anotherObjectIsAnotherIdKindOrDevice()
    {
        QFETCH(QString, id);
        QFETCH(QString, techId);
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(bool, other);
        MonitoredObject next = objectWith(id, techId, MonitoredObjectType(type));
        next.name = name;
        // The name is set after objectWith because the helper does not take one. The left side
        // keeps an empty name.
        QCOMPARE(ObjectCardDevices::isOtherObject(objectWith("n-1", "D1"), next), other);
    }
};

ZT_TEST_MAIN(ObjectCardTabsTest)
#include "ObjectCardTabsTest.moc"
