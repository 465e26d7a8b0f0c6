/*
 * Checks that the monitoring preferences start from defaults, that a changed flag is found again
 * after a restart, and how the value prints. The first two tests read the preferences through
 * their provider, over a store in memory or on a temporary file.
 */
#include "app/prefs/PreferenceFile.h"
#include "app/prefs/PreferenceStoreProvider.h"
#include "areas/monitoring/MonitoringKeys.h"
#include "areas/monitoring/MonitoringPrefsNotifier.h"
#include "support/PreferenceScopes.h"
#include "support/TestMain.h"

#include <QtCore/QTemporaryDir>

using namespace zt;
using namespace zt::testing;

class MonitoringPrefsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void monitoringPrefsStartFromDefaults_data()
    {
        QTest::addColumn<bool>("wrongTypes");
        QTest::newRow("empty store") << false;
        QTest::newRow("values of other types") << true;
    }
    void monitoringPrefsStartFromDefaults()
    {
        QFETCH(bool, wrongTypes);
        PreferenceMap entries;
        if (wrongTypes) {
            // Each entry has a type its key does not hold: text for a flag, a number for a sound
            // name, text for a list. All three must give way to the defaults.
            entries.insert(prefkeys::vestaDesktop, QStringLiteral("false"));
            entries.insert(prefkeys::sound, qint64(2));
            entries.insert(prefkeys::customSounds, QStringLiteral("/a.mp3"));
        }
        auto scope = scopeWith(PreferenceStore::inMemory(entries));
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(scope->read(monitoringPrefsProvider), (MonitoringPrefs{true, "sound_1", {}}));
    }

    void vestaDesktopFlagSurvivesARestart()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("prefs.json");
        {
            // The inner block ends this scope before the next one opens the same path, which plays
            // the restart.
            auto scope = scopeWith(storeAt(path));
            scope->notifier(monitoringPrefsProvider).setVestaDesktop(false);
            QCOMPARE(scope->read(monitoringPrefsProvider).vestaDesktopHandling, false);
        }
        auto scope = scopeWith(storeAt(path));
        QCOMPARE(scope->read(monitoringPrefsProvider).vestaDesktopHandling, false);
        // Saving the flag leaves the sound at its default.
        QCOMPARE(scope->read(monitoringPrefsProvider).sound, QString("sound_1"));
    }

    void monitoringPrefsPrintTheirFields()
    {
        QCOMPARE((MonitoringPrefs{false, "sound_2", {"/a.mp3"}}).toString(),
                 QString("MonitoringPrefs(vestaDesktopHandling: false, sound: sound_2, "
                         "customSounds: [/a.mp3])"));
    }
};

ZT_TEST_MAIN(MonitoringPrefsTest)
#include "MonitoringPrefsTest.moc"
