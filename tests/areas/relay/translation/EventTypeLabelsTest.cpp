/*
 * Checks the table of Russian labels for event codes, both by single lookups and as a whole. The
 * lookup rows set a UI language first and then expect the same Russian label, or none for a key
 * that differs in any character. The last test walks the table and compares its keys with the
 * built-in event rules, so a rule added without a label fails here.
 */
#include "areas/relay/translation/EventTypeLabels.h"
#include "areas/relay/translation/BuiltInCidTables.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

#include <QtCore/QSet>

using namespace zt;

// Lets Qt Test keep an AppLocale in a data column, which is stored as a QVariant.
Q_DECLARE_METATYPE(AppLocale)

class EventTypeLabelsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once after the last test. The rows need no reset in between because each sets its own
    // language.
    void cleanupTestCase() { setCurrentTexts(AppTextsRu); }

    // The whole key, exactly: no case folding, no trimming, and the UI language changes nothing.
    void looksUpTheWholeKeyExactly_data()
    {
        QTest::addColumn<AppLocale>("locale");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fire, English UI") << AppLocale::en << "ALARM_FIRE"
                                          << "Тревога: пожар";
        QTest::newRow("fire, Kazakh UI") << AppLocale::kk << "ALARM_FIRE"
                                         << "Тревога: пожар";
        QTest::newRow("a key without a built-in rule") << AppLocale::ru << "INCIDENT_CREATED"
                                                       << "Инцидент создан";
        QTest::newRow("the last of the table") << AppLocale::en << "PIN_UPDATED"
                                               << "Обновлён PIN-код";
        // Event translation folds and trims codes, but this lookup does not, so a caller has to
        // pass the key already in its final form.
        QTest::newRow("lower case") << AppLocale::en << "alarm_fire"
                                    << "none";
        QTest::newRow("blanks around") << AppLocale::en << " ALARM_FIRE "
                                       << "none";
        // E110 is what ALARM_FIRE is sent as, but the labels are keyed by event code only.
        QTest::newRow("a Contact ID key") << AppLocale::en << "E110"
                                          << "none";
        QTest::newRow("empty") << AppLocale::en << ""
                               << "none";
    }

    void looksUpTheWholeKeyExactly()
    {
        QFETCH(AppLocale, locale);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        setCurrentTexts(appTextsFor(locale));
        // value_or() turns a missing label into "none", so found and missing keys share one
        // comparison.
        QCOMPARE(eventTypeLabels(key).value_or(QStringLiteral("none")), expected);
    }

    // 58 keys, each once, and a label for every code that has a built-in rule.
    void coversEveryBuiltInEventCode()
    {
        const auto& table = eventTypeLabelTable();
        QCOMPARE(table.size(), 58);
        QSet<QString> keys;
        for (const auto& [key, label] : table) {
            QVERIFY2(!label.isEmpty(), qPrintable(key));
            keys.insert(key);
        }
        // A set drops repeats, so with 58 rows in the table a repeated key would leave 57 here.
        QCOMPARE(keys.size(), 58);
        QCOMPARE(table.first().first, QStringLiteral("INCIDENT_CREATED"));
        // Collects the missing codes instead of stopping at the first one.
        QStringList unlabelled;
        for (auto it = builtInEventRules().constBegin(); it != builtInEventRules().constEnd(); ++it)
            if (!keys.contains(it.key()))
                unlabelled.append(it.key());
        QCOMPARE(unlabelled, QStringList());
    }
};

ZT_TEST_MAIN(EventTypeLabelsTest)
#include "EventTypeLabelsTest.moc"
