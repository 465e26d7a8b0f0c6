/*
 * Checks how the journal's column widths are read from the preference store, changed by a drag and
 * written back. Each test fills an in-memory store and opens a ProviderScope over it, so the
 * notifier builds its first state from the stored JSON. Widths are kept from 80 to 900, and a
 * column without a usable number takes its default. The store outlives a scope, which lets a
 * second scope stand in for a restart.
 */
#include "app/prefs/PreferenceStoreProvider.h"
#include "areas/journal/JournalColumnWidthsNotifier.h"
#include "areas/journal/JournalKeys.h"
#include "support/TestMain.h"

using namespace zt;

class JournalColumnWidthsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Text that is not a JSON object leaves all the columns at their defaults, while inside an
    // object the fallback is per column.
    void firstStateComesFromTheStoredWidths_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<double>("event");
        QTest::addColumn<double>("eventAt");
        QTest::addColumn<double>("address");
        QTest::newRow("nothing stored") << QVariant() << 300.0 << 110.0 << 200.0;
        QTest::newRow("empty text") << QVariant("") << 300.0 << 110.0 << 200.0;
        QTest::newRow("not json") << QVariant("{event: 5") << 300.0 << 110.0 << 200.0;
        QTest::newRow("json but no object") << QVariant("[400]") << 300.0 << 110.0 << 200.0;
        QTest::newRow("stored as another type") << QVariant(12.0) << 300.0 << 110.0 << 200.0;
        // The valid 420.5 is kept although "address" in the same object holds text. That column
        // falls back to 200, and the absent "eventAt" to 110.
        QTest::newRow("some columns")
            << QVariant(R"({"event": 420.5, "address": "wide"})") << 420.5 << 110.0 << 200.0;
        QTest::newRow("bounded") << QVariant(R"({"event": 5000, "eventAt": 10})") << 900.0 << 80.0
                                 << 200.0;
        // 1e308 is still a finite number, so it is cut to 900 like any other large width. The text
        // "150" is not converted, and its column takes the default 110.
        QTest::newRow("huge number and numeric text")
            << QVariant(R"({"event": 1e308, "eventAt": "150"})") << 900.0 << 110.0 << 200.0;
    }
    void firstStateComesFromTheStoredWidths()
    {
        QFETCH(QVariant, stored);
        QFETCH(double, event);
        QFETCH(double, eventAt);
        QFETCH(double, address);
        PreferenceMap entries;
        // An invalid QVariant inserts nothing, which keeps a missing key distinct from a stored
        // empty text. The number is inserted as a double, so the key exists but holds a type the
        // reader does not expect.
        if (stored.typeId() == QMetaType::QString)
            entries.insert(prefkeys::journalColumnWidths, stored.toString());
        else if (stored.isValid())
            entries.insert(prefkeys::journalColumnWidths, stored.toDouble());
        ProviderScope scope(
            {preferenceStoreProvider.overrideWithValue(PreferenceStore::inMemory(entries))});
        const auto& widths = scope.read(journalColumnWidthsProvider).widths;
        // The map holds all seven columns whatever was stored. No row mentions hubId, so it must
        // show its default of 130 each time.
        QCOMPARE(widths.size(), 7);
        QCOMPARE(widths.value(JournalColumn::event), event);
        QCOMPARE(widths.value(JournalColumn::eventAt), eventAt);
        QCOMPARE(widths.value(JournalColumn::address), address);
        QCOMPARE(widths.value(JournalColumn::hubId), 130.0);
    }

    // dx is added to the current width and the sum is then bounded: 100 - 50 = 50 becomes 80, and
    // 880 + 100 = 980 becomes 900. A save is expected when the bounded width differs from the one
    // before.
    void resizingKeepsTheBoundsAndSavesOnlyChanges_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("saved");
        QTest::newRow("wider") << 300.0 << 25.5 << 325.5 << true;
        QTest::newRow("narrower") << 300.0 << -40.0 << 260.0 << true;
        QTest::newRow("stops at 80") << 100.0 << -50.0 << 80.0 << true;
        // 80 - 10 = 70 is bounded back to 80, the width it already had, so nothing is written.
        QTest::newRow("at 80 nothing more") << 80.0 << -10.0 << 80.0 << false;
        QTest::newRow("stops at 900") << 880.0 << 100.0 << 900.0 << true;
        QTest::newRow("no movement") << 300.0 << 0.0 << 300.0 << false;
        // A NaN has to be turned away explicitly: it compares unequal to everything, itself
        // included, so a plain "has it changed" test would take it for a new width.
        QTest::newRow("not a number") << 300.0 << qQNaN() << 300.0 << false;
    }
    void resizingKeepsTheBoundsAndSavesOnlyChanges()
    {
        QFETCH(double, start);
        QFETCH(double, dx);
        QFETCH(double, width);
        QFETCH(bool, saved);
        PreferenceMap entries;
        const QString stored = QStringLiteral(R"({"event": %1})").arg(start);
        entries.insert(prefkeys::journalColumnWidths, stored);
        auto store = PreferenceStore::inMemory(entries);
        ProviderScope scope({preferenceStoreProvider.overrideWithValue(store)});
        scope.notifier(journalColumnWidthsProvider).resizeJournalColumn(JournalColumn::event, dx);
        QCOMPARE(scope.read(journalColumnWidthsProvider).widths.value(JournalColumn::event), width);
        const QString after = store->getString(prefkeys::journalColumnWidths).value_or(QString());
        // Saving is detected by comparing the stored text with the original. An unchanged width
        // must leave that text exactly as it was, not rewrite it with the other columns added.
        QCOMPARE(after != stored, saved);

        // What was saved is what the next start of the console reads.
        ProviderScope restarted({preferenceStoreProvider.overrideWithValue(store)});
        QCOMPARE(restarted.read(journalColumnWidthsProvider),
                 scope.read(journalColumnWidthsProvider));
    }
};

ZT_TEST_MAIN(JournalColumnWidthsTest)
#include "JournalColumnWidthsTest.moc"
