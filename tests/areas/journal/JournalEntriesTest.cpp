/*
 * Checks JournalEntries, a list value that grows at the front and can share its storage with older
 * values. Prepending returns a new value and leaves the old one reading as before. Sharing works
 * while the value being extended is the newest of its store; extending an older one gives a
 * separate store. Equality depends on the entries and their order, not on where they are held.
 */
#include "areas/journal/JournalEntries.h"
#include "base/TextForm.h"
#include "support/TestMain.h"

using namespace zt;

namespace {

// Builds the event text from the id, so two entries made with the same id compare equal and "a"
// can be recognised later as "event a".
JournalEvent entry(const char* id)
{
    JournalEvent event;
    event.id = QString::fromUtf8(id);
    event.event = QStringLiteral("event ") + event.id;
    return event;
}

QStringList ids(const JournalEntries& entries)
{
    QStringList out;
    for (const JournalEvent& listed : entries)
        out.append(listed.id);
    return out;
}

} // namespace

class JournalEntriesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aListReadsNewestFirstAsGiven()
    {
        const JournalEntries entries({entry("c"), entry("b"), entry("a")});
        QCOMPARE(ids(entries), QStringList({"c", "b", "a"}));
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries.first().id, "c");
        QCOMPARE(entries.at(2).event, "event a");
        QCOMPARE(entries.toList(), QList<JournalEvent>({entry("c"), entry("b"), entry("a")}));
        // The text form is that of the plain list, so nothing about the shared storage shows in
        // it.
        QCOMPARE(entries.toString(),
                 textValue(QList<JournalEvent>({entry("c"), entry("b"), entry("a")})));
        QVERIFY(JournalEntries().isEmpty());
        QCOMPARE(JournalEntries(), JournalEntries(QList<JournalEvent>()));
    }

    // The older value still views what it held, and the two share their entries.
    void anEntryPutBeforeLeavesTheOlderValueAsItWas()
    {
        const JournalEntries older = JournalEntries().prepended(entry("a")).prepended(entry("b"));
        // Remembers the address of "a" to show that prepending neither copies nor moves it. The
        // same object is at index 1 in the older value and at index 2 in the newer one.
        const JournalEvent* oldest = &older.at(1);
        const JournalEntries newer = older.prepended(entry("c"));

        QCOMPARE(ids(older), QStringList({"b", "a"}));
        QCOMPARE(ids(newer), QStringList({"c", "b", "a"}));
        QVERIFY(newer.sharesStoreWith(older));
        QCOMPARE(&newer.at(2), oldest);
        QVERIFY(newer.containsId("c") && newer.containsId("a"));
        // The shared store does hold "c" by now, but a lookup by id must stop at what the older
        // value views.
        QVERIFY(!older.containsId("c"));
        QVERIFY(older != newer);
    }

    // Another entry put before a value that is no longer the newest of its store leaves the
    // newer value alone.
    void anOlderValueBranchesIntoAStoreOfItsOwn()
    {
        const JournalEntries older = JournalEntries().prepended(entry("a"));
        const JournalEntries newer = older.prepended(entry("b"));
        // The store already continues from "a" to "b", so "x" cannot take that place without
        // changing what the newer value reads. The branch therefore gets its own store with "x"
        // before "a".
        const JournalEntries branch = older.prepended(entry("x"));

        QCOMPARE(ids(newer), QStringList({"b", "a"}));
        QCOMPARE(ids(branch), QStringList({"x", "a"}));
        QVERIFY(!branch.sharesStoreWith(newer));
        QVERIFY(!newer.containsId("x") && !branch.containsId("b"));
        // A branch can grow in its turn: "y", "x" and "a" make three.
        QCOMPARE(branch.prepended(entry("y")).size(), 3);
    }

    void equalEntriesAreEqualWhereverTheyAreHeld()
    {
        // One list is grown by prepending and the other built at once, so they are equal by
        // content alone. The reversed and the shorter list show that order and length count as
        // well.
        const JournalEntries grown = JournalEntries().prepended(entry("a")).prepended(entry("b"));
        QCOMPARE(grown, JournalEntries({entry("b"), entry("a")}));
        QVERIFY(grown != JournalEntries({entry("a"), entry("b")}));
        QVERIFY(grown != JournalEntries({entry("b")}));
    }
};

ZT_TEST_MAIN(JournalEntriesTest)
#include "JournalEntriesTest.moc"
