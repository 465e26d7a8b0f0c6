/*
 * Checks that two contact keys count as equal just when all their fields agree, and that a hash
 * table finds entries by the same rule. One table of key pairs feeds both tests: the first
 * compares the operators and the hash directly, the second stores a value under one key and looks
 * it up with the other.
 */
#include "areas/monitoring/IncidentContactsKey.h"
#include "support/TestMain.h"

using namespace zt;

namespace {

// The base key with every field set. Most of the unequal rows change a single field of it, so a
// failing row points to the field that comparison ignores.
IncidentContactsKey partitionKey()
{
    return IncidentContactsKey{QStringLiteral("virtual-object"), QStringLiteral("d-1"), 2,
                               QStringLiteral("vo-9")};
}

} // namespace

class IncidentContactsKeyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void equality_data()
    {
        QTest::addColumn<IncidentContactsKey>("left");
        QTest::addColumn<IncidentContactsKey>("right");
        QTest::addColumn<bool>("expected");
        QTest::newRow("same fields") << partitionKey() << partitionKey() << true;
        QTest::newRow("device keys without partition")
            << IncidentContactsKey{"noda-device", "d-1", {}, {}}
            << IncidentContactsKey{"noda-device", "d-1", {}, {}} << true;
        QTest::newRow("kind differs")
            << partitionKey() << IncidentContactsKey{"noda-device", "d-1", 2, "vo-9"} << false;
        QTest::newRow("device differs")
            << partitionKey() << IncidentContactsKey{"virtual-object", "d-2", 2, "vo-9"} << false;
        QTest::newRow("partition differs")
            << partitionKey() << IncidentContactsKey{"virtual-object", "d-1", 3, "vo-9"} << false;
        // Partition 0 is a real value and must not be taken for an absent one.
        QTest::newRow("partition 0 against none")
            << IncidentContactsKey{"virtual-object", "d-1", 0, "vo-9"}
            << IncidentContactsKey{"virtual-object", "d-1", {}, "vo-9"} << false;
        QTest::newRow("virtual object absent on one side")
            << partitionKey() << IncidentContactsKey{"virtual-object", "d-1", 2, {}} << false;
        // An empty id and no id stay two different keys, so entries under them are cached apart.
        QTest::newRow("empty virtual object against none")
            << IncidentContactsKey{"virtual-object", "d-1", 2, ""}
            << IncidentContactsKey{"virtual-object", "d-1", 2, {}} << false;
    }
    void equality()
    {
        QFETCH(IncidentContactsKey, left);
        QFETCH(IncidentContactsKey, right);
        QFETCH(bool, expected);
        QCOMPARE(left == right, expected);
        QCOMPARE(left != right, !expected);
        // Equal keys must hash alike or QHash would miss the entry. Nothing is checked for unequal
        // keys, whose hashes may collide.
        if (expected)
            QCOMPARE(qHash(left), qHash(right));
    }

    // The contacts cache is keyed by these: an incident read again must find its bundle.
    void cacheLookup_data() { equality_data(); }
    // Exercises qHash and operator== together, as a QHash lookup picks a bucket by hash and then
    // compares the keys in it.
    void cacheLookup()
    {
        QFETCH(IncidentContactsKey, left);
        QFETCH(IncidentContactsKey, right);
        QFETCH(bool, expected);
        QHash<IncidentContactsKey, int> cache;
        cache.insert(left, 1);
        QCOMPARE(cache.contains(right), expected);
    }
};

ZT_TEST_MAIN(IncidentContactsKeyTest)
#include "IncidentContactsKeyTest.moc"
