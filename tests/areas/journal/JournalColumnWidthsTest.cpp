#include "app/prefs/PreferenceStoreProvider.h"
#include "areas/journal/JournalColumnWidthsNotifier.h"
#include "areas/journal/JournalKeys.h"
#include "support/TestMain.h"

using namespace zt;

class JournalColumnWidthsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
        QTest::newRow("some columns")
            << QVariant(R"({"event": 420.5, "address": "wide"})") << 420.5 << 110.0 << 200.0;
        QTest::newRow("bounded") << QVariant(R"({"event": 5000, "eventAt": 10})") << 900.0 << 80.0
                                 << 200.0;
    }
    void firstStateComesFromTheStoredWidths()
    {
        QFETCH(QVariant, stored);
        QFETCH(double, event);
        QFETCH(double, eventAt);
        QFETCH(double, address);
        PreferenceMap entries;
        if (stored.typeId() == QMetaType::QString)
            entries.insert(prefkeys::journalColumnWidths, stored.toString());
        else if (stored.isValid())
            entries.insert(prefkeys::journalColumnWidths, stored.toDouble());
        ProviderScope scope(
            {preferenceStoreProvider.overrideWithValue(PreferenceStore::inMemory(entries))});
        const auto& widths = scope.read(journalColumnWidthsProvider).widths;
        QCOMPARE(widths.size(), 7);
        QCOMPARE(widths.value(JournalColumn::event), event);
        QCOMPARE(widths.value(JournalColumn::eventAt), eventAt);
        QCOMPARE(widths.value(JournalColumn::address), address);
        QCOMPARE(widths.value(JournalColumn::hubId), 130.0);
    }
};

ZT_TEST_MAIN(JournalColumnWidthsTest)
#include "JournalColumnWidthsTest.moc"
